/*
 * Keeps a page's text recoverable in a record file: a starting text, a JSON header, then a growing
 * list of edits and renames. writeRecord() and writeRecordFromFile() create a record and
 * appendToRecord() adds to its end. readRecord() and parseRecord() take it apart again, and
 * replayEdits() builds the latest text from the base and the edits. Every entry carries its own
 * checksum, so damage costs the entries from that point on but not those before. lockRecord()
 * shows whether a running program still holds a record.
 */
#include "platform/RecoveryStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bv {

// Shared by every write in the process: put() counts killAfter down and adds the bytes it has
// written to written.
RecordFaults& recordFaults() {
    static RecordFaults faults;
    return faults;
}

namespace {

// The first bytes of every record.
constexpr char Magic[8] = {'B', 'V', 'R', 'E', 'C', 'O', 'V', '1'};
// The kind bytes are part of the file format. parseRecord() stops at a kind it does not know, so
// changing one makes the entries in existing records unreadable.
constexpr quint8 EditEntry = 'E';
constexpr quint8 NameEntry = 'N';
constexpr qint64 Chunk = 1 << 20;

// The common CRC-32 with the reflected polynomial, a byte at a time: the table holds the effect of
// eight single-bit steps for each byte value. Empty input gives 0.
quint32 crc32(QByteArrayView bytes, quint32 crc = 0) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Little-endian whatever the machine, so the bytes of a record do not depend on where it was
// written.
template <typename T> void putNumber(QByteArray& out, T value) {
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads a number and moves the position past it. If too few bytes are left it returns false and
// changes neither the position nor the value.
template <typename T> bool takeNumber(QByteArrayView in, qsizetype& at, T& value) {
    if (at + static_cast<qsizetype>(sizeof(T)) > in.size()) return false;
    value = qFromLittleEndian<T>(in.data() + at);
    at += sizeof(T);
    return true;
}

// Writes bytes at the descriptor's offset, honouring the injected kill.
bool put(int fd, QByteArrayView bytes) {
    qint64& left = recordFaults().killAfter;
    while (!bytes.isEmpty()) {
        qsizetype n = std::min<qsizetype>(bytes.size(), Chunk);
        // A negative count means no limit. With 10 left and 25 bytes to write, the first write is
        // cut to 10 bytes, and the next round finds 0 and kills the process, leaving exactly 10
        // bytes of this call written.
        if (left >= 0) {
            if (left == 0) ::raise(SIGKILL);
            n = std::min<qsizetype>(n, left);
        }
        const ssize_t done = ::write(fd, bytes.data(), static_cast<size_t>(n));
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (left >= 0) left -= done;
        recordFaults().written += done;
        // write() may take fewer bytes than asked, so the loop goes on with the rest until none is
        // left.
        bytes = bytes.sliced(done);
    }
    return true;
}

// The 64-bit numbers are stored as decimal strings, because a JSON number read as a double is
// exact only up to 2^53.
QJsonObject stampJson(const FileStamp& s) {
    return QJsonObject{{QStringLiteral("exists"), s.exists},
                       {QStringLiteral("size"), QString::number(s.size)},
                       {QStringLiteral("modified"), QString::number(s.modified)},
                       {QStringLiteral("device"), QString::number(s.device)},
                       {QStringLiteral("inode"), QString::number(s.inode)}};
}

// A missing or malformed field becomes false or 0 rather than an error.
FileStamp stampFrom(const QJsonObject& o) {
    FileStamp s;
    s.exists = o.value(QStringLiteral("exists")).toBool();
    s.size = o.value(QStringLiteral("size")).toString().toLongLong();
    s.modified = o.value(QStringLiteral("modified")).toString().toLongLong();
    s.device = o.value(QStringLiteral("device")).toString().toULongLong();
    s.inode = o.value(QStringLiteral("inode")).toString().toULongLong();
    return s;
}

// Gives the JSON's length, the JSON and its checksum: 200 bytes of JSON make 4 + 200 + 4 = 208
// bytes. The field names must match those in headerFrom().
QByteArray headerBytes(const RecordHeader& h) {
    const QJsonObject o{{QStringLiteral("caption"), h.caption},
                        {QStringLiteral("path"), h.path},
                        {QStringLiteral("stamp"), stampJson(h.stamp)},
                        {QStringLiteral("fileHash"), QString::fromLatin1(h.fileHash.toHex())},
                        {QStringLiteral("baseIsFile"), h.baseIsFile},
                        {QStringLiteral("format"), h.format},
                        {QStringLiteral("started"), h.started.toString(Qt::ISODateWithMs)}};
    const QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);
    QByteArray out;
    putNumber<quint32>(out, static_cast<quint32>(json.size()));
    out += json;
    putNumber<quint32>(out, crc32(json));
    return out;
}

// Fails only when the bytes are no JSON object; a missing field takes the empty value of its type.
std::optional<RecordHeader> headerFrom(QByteArrayView json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    RecordHeader h;
    h.caption = o.value(QStringLiteral("caption")).toString();
    h.path = o.value(QStringLiteral("path")).toString();
    h.stamp = stampFrom(o.value(QStringLiteral("stamp")).toObject());
    h.fileHash = QByteArray::fromHex(o.value(QStringLiteral("fileHash")).toString().toLatin1());
    h.baseIsFile = o.value(QStringLiteral("baseIsFile")).toBool();
    h.format = o.value(QStringLiteral("format")).toObject();
    h.started =
        QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    return h;
}

// Lays out an entry as kind, payload length, payload and checksum. Inserting "abc" gives a payload
// of 8 + 8 + 3 = 19 bytes and an entry of 1 + 4 + 19 + 4 = 28.
QByteArray entryBytes(const RecordEntry& e) {
    QByteArray payload;
    quint8 kind = EditEntry;
    if (e.renamed) {
        kind = NameEntry;
        payload = QJsonDocument(QJsonObject{{QStringLiteral("caption"), e.caption},
                                            {QStringLiteral("path"), e.path},
                                            {QStringLiteral("stamp"), stampJson(e.stamp)}})
                      .toJson(QJsonDocument::Compact);
    } else {
        payload.reserve(16 + e.inserted.size());
        putNumber<quint64>(payload, static_cast<quint64>(e.position));
        putNumber<quint64>(payload, static_cast<quint64>(e.removed));
        payload += e.inserted;
    }
    QByteArray out;
    out.reserve(payload.size() + 9);
    out.append(static_cast<char>(kind));
    putNumber<quint32>(out, static_cast<quint32>(payload.size()));
    out += payload;
    // The checksum covers the kind and the length as well as the payload; parseRecord() has to
    // check the same range.
    putNumber<quint32>(out, crc32(out));
    return out;
}

// Fills a new record: the magic, the base (written by base() after its length), the header.
bool fillRecord(int fd, const RecordHeader& header, qint64 baseLength,
                const std::function<bool(RecordHeader&)>& base) {
    // The base stands before the header because the header may hold a hash known only once the
    // base has been copied. Its length goes first, so base() must write exactly baseLength bytes.
    QByteArray start(Magic, sizeof Magic);
    putNumber<quint64>(start, static_cast<quint64>(baseLength));
    if (!put(fd, start)) return false;
    // A copy, so that base() can fill in fields before the header is written.
    RecordHeader h = header;
    if (!base(h)) return false;
    return put(fd, headerBytes(h));
}

int openReadOnly(const QString& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; O_CLOEXEC keeps the
    // descriptor out of programs started later.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

// Only names the folder and does not create it. A relative XDG_STATE_HOME is ignored, as the XDG
// rules ask, in favour of .local/state in the home folder.
QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/branvel/recovery"));
}

QString makeRecoveryFolder() {
    const QString folder = recoveryFolder();
    if (!QDir().mkpath(folder)) return QString();
    // The records hold what the user typed: only the user may read them.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Set after mkpath(), which leaves the rights to the process's defaults, and set again for a
    // folder that already existed. The execute right is what lets the owner enter it.
    QFile::setPermissions(folder, ownerOnly);
    QFile::setPermissions(QFileInfo(folder).path(), ownerOnly);
    return folder;
}

QString newRecordPath() {
    // A random UUID keeps names from colliding without asking the disk. The ending is the one
    // recordPaths() looks for, and lock files, which end in ".rec.lock", do not match it.
    return recoveryFolder() + QLatin1Char('/') +
           QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".rec");
}

// Sorted by name; as the names from newRecordPath() are random, the order says nothing about age.
QStringList recordPaths() {
    const QDir dir(recoveryFolder());
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("*.rec")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

bool writeRecord(const QString& recordPath, const RecordHeader& header, QByteArrayView base) {
    return replaceFileBy(recordPath, [&](int fd) {
        return fillRecord(fd, header, base.size(), [&](RecordHeader&) { return put(fd, base); });
    });
}

// Copies the file on disk into a new record as its base, provided the file still is the one the
// caller's stamp describes. The header is taken by value because baseIsFile and the hash are
// filled in here.
bool writeRecordFromFile(const QString& recordPath, RecordHeader header, const QString& file,
                         const FileStamp& expected) {
    const int source = openReadOnly(file);
    if (source < 0) return false;
    const auto sameFile = [&] { return fileStamp(source) == expected; };
    bool ok = sameFile();
    if (ok) {
        header.baseIsFile = true;
        ok = replaceFileBy(recordPath, [&](int fd) {
            return fillRecord(fd, header, expected.size, [&](RecordHeader& h) {
                // The hash is taken from the very bytes that are copied, so it always describes
                // the base in the record, and the file is read once.
                QCryptographicHash hash(QCryptographicHash::Sha256);
                QByteArray buffer(static_cast<qsizetype>(Chunk), Qt::Uninitialized);
                qint64 copied = 0;
                for (;;) {
                    const ssize_t n = ::read(source, buffer.data(), static_cast<size_t>(Chunk));
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0) return false;
                    // Reading goes to the real end of the file, not to the expected size, so a
                    // file that has grown shows up as a wrong count below.
                    if (n == 0) break;
                    const QByteArrayView piece(buffer.constData(), n);
                    hash.addData(piece);
                    if (!put(fd, piece)) return false;
                    copied += n;
                }
                // fillRecord() turns the header into bytes after this callback returns, so the
                // hash set here still gets into the record.
                h.fileHash = hash.result();
                // A file written meanwhile has another stamp: its copy is not the page's base.
                return copied == expected.size && sameFile();
            });
        });
    }
    ::close(source);
    return ok;
}

// Adds the entries in one go and returns true only once they have been synced. It needs an
// existing record, as nothing is created, and O_NOFOLLOW refuses a symbolic link in its place.
// Only one writer may use a record at a time, because a rollback cuts the file to the size it had
// at the start.
bool appendToRecord(const QString& recordPath, const QList<RecordEntry>& entries) {
    const int fd = ::open(QFile::encodeName(recordPath).constData(),
                          O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        QByteArray bytes;
        for (const RecordEntry& e : entries)
            bytes += entryBytes(e);
        // One sync serves the whole batch. If it or the write fails, the whole batch is taken
        // back: a record of 500 bytes with 10 bytes of a 28-byte entry written returns to 500.
        ok = put(fd, bytes) && ::fdatasync(fd) == 0;
        // An entry written half-way would hide every later one: the record goes back to its
        // last complete entry.
        if (!ok && ::ftruncate(fd, st.st_size) == 0) ::fdatasync(fd);
    }
    ::close(fd);
    return ok;
}

std::optional<RecordContents> readRecord(const QString& recordPath) {
    const std::optional<QByteArray> bytes = readRegularFile(recordPath);
    if (!bytes) return std::nullopt;
    std::optional<RecordContents> r = parseRecord(*bytes);
    if (r) r->lastChanged = QFileInfo(recordPath).lastModified();
    return r;
}

// Damage in the magic, base or header makes the whole record unreadable; damage in the entries
// only sets torn and keeps those before it.
std::optional<RecordContents> parseRecord(QByteArrayView all) {
    if (!all.startsWith(QByteArrayView(Magic, sizeof Magic))) return std::nullopt;
    qsizetype at = sizeof Magic;
    quint64 baseLength = 0;
    // The length is compared with the bytes left instead of being added to the position, so a huge
    // value cannot overflow. In a record of 100 bytes 84 are left after the first 16, and a length
    // of 85 is refused.
    if (!takeNumber(all, at, baseLength) || baseLength > static_cast<quint64>(all.size() - at))
        return std::nullopt;
    RecordContents r;
    r.base = all.sliced(at, static_cast<qsizetype>(baseLength)).toByteArray();
    at += static_cast<qsizetype>(baseLength);
    quint32 headerLength = 0, headerCrc = 0;
    if (!takeNumber(all, at, headerLength) || qsizetype(headerLength) > all.size() - at)
        return std::nullopt;
    const QByteArrayView json = all.sliced(at, headerLength);
    at += headerLength;
    if (!takeNumber(all, at, headerCrc) || headerCrc != crc32(json)) return std::nullopt;
    const std::optional<RecordHeader> header = headerFrom(json);
    if (!header) return std::nullopt;
    r.header = *header;

    while (at < all.size()) {
        const qsizetype start = at;
        quint8 kind = 0;
        quint32 length = 0, crc = 0;
        bool whole = takeNumber(all, at, kind) && takeNumber(all, at, length) &&
                     qsizetype(length) <= all.size() - at;
        QByteArrayView payload;
        if (whole) {
            payload = all.sliced(at, length);
            at += length;
            // The position has moved past the checksum by now, so the 4 is its size: in a 28-byte
            // entry the sum covers the first 24 bytes.
            whole = takeNumber(all, at, crc) && crc == crc32(all.sliced(start, at - 4 - start));
        }
        RecordEntry e;
        qsizetype p = 0;
        quint64 position = 0, removed = 0;
        // An edit whose payload is shorter than its two numbers fails here and ends up as torn,
        // even if its checksum is right.
        if (whole && kind == EditEntry && takeNumber(payload, p, position) &&
            takeNumber(payload, p, removed)) {
            // A number above the signed range turns negative here; replayEdits() stops at such an
            // edit.
            e.position = static_cast<qint64>(position);
            e.removed = static_cast<qint64>(removed);
            e.inserted = payload.sliced(p).toByteArray();
            r.edits.append(std::move(e));
        } else if (whole && kind == NameEntry) {
            // A rename replaces the caption, path and stamp read from the header, so the last one
            // counts. The hash is cleared because it was taken for the file named before, and the
            // entry brings none.
            const QJsonObject o = QJsonDocument::fromJson(payload.toByteArray()).object();
            r.header.caption = o.value(QStringLiteral("caption")).toString();
            r.header.path = o.value(QStringLiteral("path")).toString();
            r.header.stamp = stampFrom(o.value(QStringLiteral("stamp")).toObject());
            r.header.fileHash.clear();
        } else {
            // Reading cannot go on behind a bad entry: its length is not reliable, and later edits
            // count on the text this one would have left.
            r.torn = true;
            break;
        }
    }
    return r;
}

// Leaves the lock file alone; QLockFile removes that itself when the lock is released.
void removeRecord(const QString& recordPath) {
    QFile::remove(recordPath);
}

// The record counts as held for as long as the returned object lives, so the caller must keep it.
// Null comes back at once, without waiting, if the lock cannot be taken.
std::unique_ptr<QLockFile> lockRecord(const QString& recordPath) {
    auto lock = std::make_unique<QLockFile>(recordPath + QStringLiteral(".lock"));
    // A lock is stale only when its program no longer runs, however long it has been held.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// Applies the edits in order, with positions and lengths in bytes of the text as it stands before
// each edit. With "hello world", removing 6 bytes at 5 and inserting "!" splits the base into 5
// and 6 bytes, drops the second piece and adds the new one, giving "hello!".
QByteArray replayEdits(const QByteArray& base, const QList<RecordEntry>& edits) {
    // The text as pieces of the base and of the inserted bytes, so that an edit costs the
    // number of pieces, not the length of the text.
    struct Piece {
        // Points into the base or an edit's inserted bytes and owns nothing; both must stay
        // unchanged until the result has been put together.
        const char* data;
        qsizetype size;
    };
    std::vector<Piece> pieces;
    if (!base.isEmpty()) pieces.push_back({base.constData(), base.size()});
    qsizetype length = base.size();
    // The index of the piece that begins at a position, splitting the one that holds it.
    const auto split = [&](qsizetype at) {
        qsizetype start = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (start == at) return i;
            const Piece p = pieces[i];
            if (at < start + p.size) {
                // Lies strictly inside the piece, since a position at its start has already
                // returned, so neither half is empty.
                const qsizetype head = at - start;
                pieces[i].size = head;
                pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              {p.data + head, p.size - head});
                return i + 1;
            }
            start += p.size;
        }
        // Reached when the position is the end of the text; the index past the last piece then
        // serves for appending.
        return pieces.size();
    };
    for (const RecordEntry& e : edits) {
        // Subtracting avoids the overflow that adding position and removed could cause. An edit
        // outside the text ends the replay, as those after it assume its result; the text so far
        // is returned.
        if (e.position < 0 || e.removed < 0 || e.position > length - e.removed) break;
        const size_t from = split(e.position);
        // Splitting at the end of the removed range comes second: it can add a piece only behind
        // index from, which therefore stays right.
        const size_t to = split(e.position + e.removed);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                     pieces.begin() + static_cast<std::ptrdiff_t>(to));
        if (!e.inserted.isEmpty())
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                          {e.inserted.constData(), e.inserted.size()});
        length += e.inserted.size() - e.removed;
    }
    QByteArray out;
    out.reserve(length);
    for (const Piece& p : pieces)
        out.append(p.data, p.size);
    return out;
}

} // namespace bv
