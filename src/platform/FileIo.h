// Reading and writing whole files, safely: only regular files are read, and a file is always
// replaced as a whole, so a failed or interrupted write leaves the old contents intact.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bv {

// Reads a regular file whole; nothing when it is missing, not a regular file, or unreadable.
// Never blocks on a FIFO or device.
std::optional<QByteArray> readRegularFile(const QString& path);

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

// Faults that tests inject into replaceFile() where the machine cannot cause them for real.
struct WriteFaults {
    qint64 spaceLeft = -1;    // bytes that writes may still put on the disk; -1: no limit
    qint64 ioErrorAfter = -1; // bytes written before the device reports an error; -1: never
    bool renameFails = false; // the final rename fails
};
WriteFaults& writeFaults();

} // namespace bv
