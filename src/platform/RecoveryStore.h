// The recovery records of pages with unsaved changes, as files in the user's state folder:
// where they live, how one is written so that a kill at any moment leaves it readable, how it
// is read back, and the lock that tells which running program a record belongs to.
//
// A record is one file: the text it starts from (its base), a header naming the page, and a
// journal of edits appended behind them. A record appears under its name only when its base
// and header are complete (it is written as a nameless file and renamed into place); each
// journal entry carries its length and a checksum, so an entry cut short by a kill is left
// out and the record reads as it was before that entry.
#pragma once

#include "platform/FileIo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLockFile;

namespace bv {

// $XDG_STATE_HOME/branvel/recovery, or ~/.local/state/branvel/recovery; creates nothing.
QString recoveryFolder();
// The same folder, made if missing (readable by its owner only); empty when it cannot be.
QString makeRecoveryFolder();
// A path for a new record in that folder, named like no other.
QString newRecordPath();
// Every record in the folder, whoever it belongs to.
QStringList recordPaths();

// What a record tells of its page besides the text.
struct RecordHeader {
    QString caption;         // the document window's caption
    QString path;            // the page's file; empty for a page that has none yet
    FileStamp stamp;         // that file as the text was loaded from or saved to it
    QByteArray fileHash;     // SHA-256 of the file's bytes, when the record began from them
    bool baseIsFile = false; // the base is the file's bytes, to be decoded as a load does
    QJsonObject format;      // how the page is written, in its own layer's terms
    QDateTime started;       // when the record began
    bool operator==(const RecordHeader&) const = default;
};

// One journal entry: an edit of the text in bytes of its UTF-8 form (bytes [position,
// position + removed) replaced by inserted), or, when renamed is set, the page's new name.
struct RecordEntry {
    qint64 position = 0;
    qint64 removed = 0;
    QByteArray inserted;
    bool renamed = false;
    QString caption;
    QString path;
    FileStamp stamp;
};

// A record as read: the header with every renaming applied, the base and the edits in order.
struct RecordContents {
    RecordHeader header;
    QByteArray base;
    QList<RecordEntry> edits; // no renamings among them
    QDateTime lastChanged;    // when the record was last written to
    bool torn = false;        // an incomplete or damaged entry at the end was left out
};

// Writes a record whose base is the given text, replacing any record of that path as a
// whole: until the new one is complete, the old one stays as it was.
bool writeRecord(const QString& recordPath, const RecordHeader& header, QByteArrayView base);
// Writes a record whose base is a copy of the page's file, which must have the given stamp
// before and after it is copied; the header's hash is that of the bytes copied. False, and no
// record, when the file is not that version any more.
bool writeRecordFromFile(const QString& recordPath, RecordHeader header, const QString& file,
                         const FileStamp& expected);
// Adds entries to the end of a record and waits until they are on the disk. When the write
// fails, the record is cut back to what it held before.
bool appendToRecord(const QString& recordPath, const QList<RecordEntry>& entries);
// Reads a record; nothing when it is missing or not a record.
std::optional<RecordContents> readRecord(const QString& recordPath);
// The same for the bytes of a record file (its lastChanged stays unset).
std::optional<RecordContents> parseRecord(QByteArrayView bytes);
// The edits applied to a text, one after another; an edit that does not fit the text as it
// then is ends the replay there.
QByteArray replayEdits(const QByteArray& base, const QList<RecordEntry>& edits);
// Removes a record (its lock is its owner's to release).
void removeRecord(const QString& recordPath);

// The lock that a running program holds on each record it keeps or is offering: nothing when
// another running program holds it. A lock left by a program that ended without releasing it
// is taken over.
std::unique_ptr<QLockFile> lockRecord(const QString& recordPath);

// A fault that tests inject to kill the program in the middle of writing a record.
struct RecordFaults {
    qint64 killAfter = -1; // bytes that record writes may still put down before SIGKILL
    qint64 written = 0;    // bytes that record writes have put down so far
};
RecordFaults& recordFaults();

} // namespace bv
