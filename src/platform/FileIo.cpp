#include "platform/FileIo.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace bv {

WriteFaults& writeFaults() {
    static WriteFaults faults;
    return faults;
}

namespace {

constexpr qint64 Chunk = 1 << 20;

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

bool folderTakesNoFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Writes the bytes at the start of the file; honours the injected faults unless told not to.
bool writeAll(int fd, const QByteArray& bytes, bool honourFaults = true) {
    WriteFaults& faults = writeFaults();
    qint64 done = 0;
    const qint64 size = bytes.size();
    while (done < size) {
        qint64 chunk = std::min(Chunk, size - done);
        if (honourFaults && faults.spaceLeft >= 0) {
            if (faults.spaceLeft == 0) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, faults.spaceLeft);
        }
        if (honourFaults && faults.ioErrorAfter >= 0) {
            if (faults.ioErrorAfter == 0) {
                errno = EIO;
                return false;
            }
            chunk = std::min(chunk, faults.ioErrorAfter);
        }
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(chunk),
                                   static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (honourFaults && faults.spaceLeft >= 0) faults.spaceLeft -= n;
        if (honourFaults && faults.ioErrorAfter >= 0) faults.ioErrorAfter -= n;
        done += n;
    }
    return true;
}

// Reads the whole file behind a descriptor.
// Reads straight into the array, whose memory is kept when it is large enough.
bool readAllInto(int fd, qint64 sizeHint, QByteArray& data) {
    // One byte more than expected, so that the end is seen without growing; reserved first,
    // as resizing alone would round the memory up to a power of two.
    const auto expected = static_cast<qsizetype>(std::max<qint64>(4096, sizeHint + 1));
    if (data.capacity() < expected) data.reserve(expected);
    data.resize(expected);
    qsizetype have = 0;
    for (;;) {
        if (have == data.size()) data.resize(data.size() * 2);
        const ssize_t n = ::read(fd, data.data() + have, static_cast<size_t>(data.size() - have));
        if (n < 0) {
            if (errno == EINTR) continue;
            data.resize(0);
            return false;
        }
        if (n == 0) break;
        have += static_cast<qsizetype>(n);
    }
    data.resize(have);
    return true;
}

std::optional<QByteArray> readAll(int fd, qint64 sizeHint) {
    QByteArray data;
    if (!readAllInto(fd, sizeHint, data)) return std::nullopt;
    return data;
}

// Makes sure the file has room for size bytes before any of it is overwritten. A file system
// that cannot reserve space is written all the same.
bool reserveSpace(int fd, qint64 size) {
    if (size <= 0) return true;
    const WriteFaults& faults = writeFaults();
    if (faults.spaceLeft >= 0 && size > faults.spaceLeft) {
        errno = ENOSPC;
        return false;
    }
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
    return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
}

// The path with every symbolic link on its last part followed; nothing for a loop of links.
std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(n));
        if (target.front() != '/') {
            const size_t slash = path.rfind('/');
            target =
                (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
        }
        path = target;
    }
    return std::nullopt;
}

// A name for a temporary file beside base, hidden and telling which file it belongs to.
std::string tempNameFor(const std::string& base) {
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = '.' + base.substr(0, 100) + ".bvsave-";
    for (int i = 0; i < 8; ++i)
        name += digits[QRandomGenerator::global()->bounded(36)];
    return name;
}

// A new, empty file with a name of its own beside base, readable by its owner only.
int createNamedTemp(int dir, const std::string& base, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = tempNameFor(base);
        const int fd =
            ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    name.clear();
    errno = error;
    return -1;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

enum class Outcome { Done, Failed, WriteInPlace };

// Writes the bytes into a temporary file beside base and renames it over base. The temporary
// file has no name while it is written, so a program killed meanwhile leaves nothing behind.
Outcome replaceByRename(int dir, const std::string& base, const std::function<bool(int)>& fill,
                        const struct stat* old) {
    std::string tempName; // empty while the temporary file has no name
    Fd fd(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        if (folderTakesNoFile(errno)) return Outcome::WriteInPlace;
        fd.reset(createNamedTemp(dir, base, tempName)); // a file system without nameless files
        if (!fd.valid()) return folderTakesNoFile(errno) ? Outcome::WriteInPlace : Outcome::Failed;
    }
    const auto discard = [&](Outcome outcome) {
        fd.reset();
        if (!tempName.empty()) ::unlinkat(dir, tempName.c_str(), 0);
        return outcome;
    };

    if (old != nullptr) {
        struct stat made {};
        if (::fstat(fd.get(), &made) != 0) return discard(Outcome::Failed);
        // A file of another owner that cannot be given to that owner is written in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0)
            return discard(Outcome::WriteInPlace);
    }
    const mode_t mode = old != nullptr ? (old->st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd.get(), mode) != 0) return discard(Outcome::Failed);
    if (!fill(fd.get()) || ::fsync(fd.get()) != 0) return discard(Outcome::Failed);

    if (tempName.empty()) {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd.get());
        for (int attempt = 0; attempt < 100 && tempName.empty(); ++attempt) {
            const std::string candidate = tempNameFor(base);
            if (::linkat(AT_FDCWD, self, dir, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                ::linkat(fd.get(), "", dir, candidate.c_str(), AT_EMPTY_PATH) == 0)
                tempName = candidate;
            else if (errno != EEXIST)
                return discard(Outcome::Failed);
        }
        if (tempName.empty()) return discard(Outcome::Failed);
    }
    if (writeFaults().renameFails) {
        errno = EIO;
        return discard(Outcome::Failed);
    }
    if (::renameat(dir, tempName.c_str(), dir, base.c_str()) != 0) return discard(Outcome::Failed);
    tempName.clear(); // it is the file now
    ::fsync(dir);
    return Outcome::Done;
}

// Rewrites the file itself, keeping its links, owner and folder entry.
bool writeInPlace(int dir, const std::string& base, const QByteArray& bytes,
                  const struct stat& expected) {
    Fd fd(::openat(dir, base.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid()) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != expected.st_ino ||
        st.st_dev != expected.st_dev)
        return false;
    const std::optional<QByteArray> old = readAll(fd.get(), st.st_size);
    if (!old) return false;

    // A copy of the old contents stays beside the file until it has been rewritten, so that
    // not even a program killed in the middle of it loses them.
    std::string backup;
    {
        Fd copy(createNamedTemp(dir, base, backup));
        if (!copy.valid() && !folderTakesNoFile(errno)) return false;
        if (copy.valid() && (!writeAll(copy.get(), *old) || ::fsync(copy.get()) != 0)) {
            copy.reset();
            ::unlinkat(dir, backup.c_str(), 0);
            return false;
        }
    }
    const auto dropBackup = [&] {
        if (!backup.empty()) ::unlinkat(dir, backup.c_str(), 0);
    };

    if (!reserveSpace(fd.get(), bytes.size())) {
        dropBackup();
        return false;
    }
    if (writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 &&
        ::fsync(fd.get()) == 0) {
        dropBackup();
        return true;
    }
    // The old contents go back where they were; the space they take is still the file's.
    const bool restored = writeAll(fd.get(), *old, false) &&
                          ::ftruncate(fd.get(), static_cast<off_t>(old->size())) == 0 &&
                          ::fsync(fd.get()) == 0;
    if (restored) dropBackup(); // otherwise the copy beside the file is all that is left of them
    return false;
}

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.size = static_cast<qint64>(st.st_size);
    s.modified = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.device = static_cast<quint64>(st.st_dev);
    s.inode = static_cast<quint64>(st.st_ino);
    return s;
}

// Where a replaced file really is: its folder, opened, and its name in it, links followed.
struct Target {
    Fd dir;
    std::string base;
};

std::optional<Target> targetOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.contains('\0')) return std::nullopt;
    const std::optional<std::string> target = followLinks(native.toStdString());
    if (!target) return std::nullopt;
    const size_t slash = target->rfind('/');
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : target->substr(0, std::max<size_t>(slash, 1));
    Target t;
    t.base = slash == std::string::npos ? *target : target->substr(slash + 1);
    if (t.base.empty() || t.base == "." || t.base == "..") return std::nullopt;
    t.dir.reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!t.dir.valid()) return std::nullopt;
    return t;
}

} // namespace

FileStamp fileStamp(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (native.isEmpty() || native.contains('\0') || ::stat(native.constData(), &st) != 0)
        return FileStamp{};
    return stampOf(st);
}

FileStamp fileStamp(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return FileStamp{};
    return stampOf(st);
}

namespace {

// Opens a regular file for reading, with its status; an invalid descriptor for anything else.
Fd openRegularFile(const QString& path, struct stat& st) {
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.contains('\0')) return Fd();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    Fd fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) return Fd();
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fd();
    return fd;
}

} // namespace

bool readRegularFileInto(const QString& path, QByteArray& into, FileStamp* stamp) {
    struct stat st {};
    const Fd fd = openRegularFile(path, st);
    if (!fd.valid()) return false;
    if (stamp != nullptr) *stamp = stampOf(st);
    return readAllInto(fd.get(), st.st_size, into);
}

std::optional<QByteArray> readRegularFile(const QString& path, FileStamp* stamp) {
    QByteArray bytes;
    if (!readRegularFileInto(path, bytes, stamp)) return std::nullopt;
    return bytes;
}

struct PieceReader::Open {
    Fd fd;
};

PieceReader::PieceReader(const QString& path, qsizetype piece)
    : piece_(std::max<qsizetype>(1, piece)) {
    struct stat st {};
    Fd fd = openRegularFile(path, st);
    if (!fd.valid()) return;
    open_ = std::make_unique<Open>(Open{std::move(fd)});
    stamp_ = stampOf(st);
}

PieceReader::~PieceReader() = default;

bool PieceReader::read(const std::function<void(QByteArrayView)>& take) {
    if (!open_) return false;
    QByteArray buffer(piece_, Qt::Uninitialized);
    for (;;) {
        // Each piece is filled whole but for the last, so that only the file's end is short.
        qsizetype filled = 0;
        while (filled < piece_) {
            const ssize_t n = ::read(open_->fd.get(), buffer.data() + filled,
                                     static_cast<size_t>(piece_ - filled));
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (n == 0) break;
            filled += n;
        }
        if (filled > 0) take(QByteArrayView(buffer.constData(), filled));
        if (filled < piece_) return true;
    }
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    std::optional<Target> t = targetOf(path);
    if (!t) return false;
    const int dir = t->dir.get();
    const std::string& base = t->base;
    struct stat st {};
    bool exists = false;
    if (::fstatat(dir, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // A folder, FIFO or device is never replaced, nor a file the user may not write.
        if (!S_ISREG(st.st_mode) || ::faccessat(dir, base.c_str(), W_OK, AT_EACCESS) != 0)
            return false;
        exists = true;
    } else if (errno != ENOENT) {
        return false;
    }

    // A file with several names is rewritten in place, so that all of them keep showing it.
    const auto fill = [&](int fd) { return writeAll(fd, bytes); };
    const Outcome outcome = exists && st.st_nlink > 1
                                ? Outcome::WriteInPlace
                                : replaceByRename(dir, base, fill, exists ? &st : nullptr);
    if (outcome == Outcome::WriteInPlace) return exists && writeInPlace(dir, base, bytes, st);
    return outcome == Outcome::Done;
}

bool replaceFileBy(const QString& path, const std::function<bool(int fd)>& fill) {
    std::optional<Target> t = targetOf(path);
    if (!t) return false;
    struct stat st {};
    const bool exists = ::fstatat(t->dir.get(), t->base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && (!S_ISREG(st.st_mode) || st.st_nlink > 1)) return false;
    if (!exists && errno != ENOENT) return false;
    return replaceByRename(t->dir.get(), t->base, fill, exists ? &st : nullptr) == Outcome::Done;
}

} // namespace bv
