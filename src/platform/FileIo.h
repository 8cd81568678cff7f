// Reading and writing whole files, safely: only regular files are read, and a file is always
// replaced as a whole, so a failed write leaves the old contents intact.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bv {

// Reads a regular file whole; nothing when it is missing, not a regular file, or unreadable.
// Never blocks on a FIFO or device.
std::optional<QByteArray> readRegularFile(const QString& path);

// Replaces the file's contents by the bytes: a temporary file beside it is written and renamed
// over it, keeping the old file's permissions; where the folder cannot take a temporary file,
// the file is written in place. A link is followed and stays a link. Returns false on failure,
// with the old contents intact and no temporary file left behind.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace bv
