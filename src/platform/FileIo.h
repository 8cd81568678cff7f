// Reading and writing whole files, safely: only regular files are read, and a file is always
// replaced as a whole, so a failed or interrupted write leaves the old contents intact.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace bv {

// What tells one version of a file from another without reading it: the file itself (device
// and inode), its size and its modification time. A file replaced by another, or written in
// place, gets another stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names now (links followed); !exists when there is none.
FileStamp fileStamp(const QString& path);
// The stamp of an open regular file.
FileStamp fileStamp(int fd);

// Reads a regular file whole; nothing when it is missing, not a regular file, or unreadable.
// Never blocks on a FIFO or device. The stamp, when asked for, is that of the file as it was
// read.
std::optional<QByteArray> readRegularFile(const QString& path, FileStamp* stamp = nullptr);
// The same into an array whose memory is kept when it is large enough, for reading many files
// one after the other; false (and the array empty or as it was) when it cannot be read.
bool readRegularFileInto(const QString& path, QByteArray& into, FileStamp* stamp = nullptr);

// A regular file read piece by piece (the same files as readRegularFile reads), so that the
// reader need not hold the whole file beside what it makes of it.
class PieceReader {
public:
    PieceReader(const QString& path, qsizetype piece);
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    // Whether the file could be opened; then its stamp as it was opened.
    bool opened() const { return open_ != nullptr; }
    const FileStamp& stamp() const { return stamp_; }
    qint64 size() const { return stamp_.size; }
    // Hands the file's bytes to take in order, in pieces of the size asked for (the last one
    // shorter); false when the file could not be opened or reading it failed part way.
    bool read(const std::function<void(QByteArrayView)>& take);

private:
    struct Open;
    std::unique_ptr<Open> open_;
    FileStamp stamp_;
    qsizetype piece_;
};

// Replaces the file's contents by the bytes. Returns false on failure, with the old contents
// intact and no temporary file left behind.
//
// - A symbolic link is followed: its target is written and the link stays a link.
// - Anything but a regular file (a folder, a FIFO, a device) is never written, nor is a file
//   that the user may not write.
// - Normally the new contents go into a nameless temporary file in the same folder, which is
//   given the old file's permissions and owner and then renamed over the file: the file is
//   the old or the new version at every moment, even if the program is killed.
// - A file with more than one hard link, one whose owner cannot be kept, and one in a folder
//   that takes no new file are written in place instead, so that the links, owner and file
//   stay as they are. The space is reserved first, so a full disk fails before the file is
//   touched; a copy of the old contents is kept beside it while it is rewritten, where the
//   folder allows, and a write that fails puts the old contents back.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Replaces a file of the program's own by what fill writes into the descriptor it is handed
// (from offset 0 on), through a nameless temporary file renamed over it, as above; for files
// too large to be made in memory first. fill returns false to give up, leaving the old file.
// Files written in place (several names, another owner) are refused.
bool replaceFileBy(const QString& path, const std::function<bool(int fd)>& fill);

// Faults that tests inject into replaceFile() where the machine cannot cause them for real.
struct WriteFaults {
    qint64 spaceLeft = -1;    // bytes that writes may still put on the disk; -1: no limit
    qint64 ioErrorAfter = -1; // bytes written before the device reports an error; -1: never
    bool renameFails = false; // the final rename fails
};
WriteFaults& writeFaults();

} // namespace bv
