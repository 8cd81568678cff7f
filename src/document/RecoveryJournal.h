// Recovery of unsaved pages: while a page has unsaved changes, a record of it is kept in the
// user's state folder (platform/RecoveryStore), so that a program killed at any moment loses
// at most the last half second of typing.
//
// The editor tells the page's journal of every change as it happens (position, bytes removed,
// bytes inserted), which costs the change alone. The journal gathers them and hands them to
// the record writer's thread at most twice a second; that thread appends them to the record,
// durably, and now and then writes the whole text as the record's new base. A record begins
// with the first change after a load or save: from a copy of the page's file, made by the
// writer's thread, when the file is still the one loaded or saved, and otherwise from a copy
// of the text, taken at the journal's next tick.
#pragma once

#include "document/RichEdit.h"
#include "platform/RecoveryStore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace bv {

// Whether pages keep recovery records (on, unless switched off, as the benchmark does to
// compare the cost of a key with and without them).
void setRecoveryRecording(bool on);
bool recoveryRecording();
// Runs a task on the record writer's thread, after every one asked for before it.
void postRecordTask(std::function<void()> task);
// Waits until the record writer has done every task asked for so far.
void waitForRecordWrites();

QJsonObject formatJson(const TextFormat& format);
TextFormat formatFromJson(const QJsonObject& json);

// The whole text a record holds: its base (decoded as a load decodes it, when it is a copy of
// the file) with its edits applied.
QByteArray recordText(const RecordContents& record);

// A page as its record holds it, ready to be opened.
struct RecoveredPage {
    enum class Disk { NoFile, Unchanged, Changed, Missing };
    QString recordPath;
    RecordHeader header;
    QByteArray utf8;
    TextFormat format;
    QDateTime lastChanged;
    Disk disk = Disk::NoFile; // what became of the page's file since the record began
};
std::optional<RecoveredPage> readRecoveredPage(const QString& recordPath);
// How the recovery window says what became of the file.
QString diskText(RecoveredPage::Disk disk);

class RecoveryJournal : public QObject {
    Q_OBJECT
public:
    // Changes are handed on at most this often (milliseconds).
    static constexpr int FlushDelay = 500;

    explicit RecoveryJournal(RichEdit& editor);
    // The page is closed, or the program ends: its record goes.
    ~RecoveryJournal() override;

    // The page's caption and file (empty for a page without one).
    void setName(const QString& caption, const QString& path);
    // The text is now that of the file as loaded or saved (stamp): a record begun later starts
    // from a copy of that file, if it has not changed meanwhile.
    void textIsFile(const QString& path, const FileStamp& stamp);
    // The text was based on that version of the file, but the file may hold something else:
    // a record starts from the text itself.
    void textIsBasedOn(const QString& path, const FileStamp& stamp);

    // The record kept now; empty while there is none.
    QString recordPath() const;
    // Hands the changes gathered so far to the writer now rather than at the next tick.
    void flush();

    // Switches every journal off or on with the recording.
    static void recordingSwitched();

    struct Record; // the record as the writer's thread keeps it

private:
    void begin(bool fromFile);
    void drop();
    // Writes the record anew from the whole text as it is now.
    void rewrite();
    // A change is coming or came: the record begins if there is none, and the tick is due.
    void changed();
    void add(qsizetype position, qsizetype removed, QByteArrayView inserted);
    // What the page's change stream tells (see Page).
    void pageChanging(const PageChange& change);
    void pageChanged(const PageChange& change);
    void savePoint();
    void forcedModified();
    RecordHeader header() const;

    RichEdit& editor_;
    QString caption_;
    QString path_;
    bool baseIsFile_ = false; // the text is the base file's, but for the changes since
    QString basePath_;
    FileStamp baseStamp_;
    std::shared_ptr<Record> record_;
    QList<RecordEntry> pending_; // changes not yet handed to the writer
    QTimer timer_;
    QElapsedTimer lastRewrite_;
};

} // namespace bv
