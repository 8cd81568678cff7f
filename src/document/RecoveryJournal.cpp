#include "document/RecoveryJournal.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLockFile>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bv {

namespace {

std::atomic<bool> recording{true};

// The one thread that writes records, doing what it is given in order. A task that fails
// leaves its record as it was; nothing it throws leaves the thread.
class RecordWriter {
public:
    static RecordWriter& instance() {
        static RecordWriter writer;
        return writer;
    }
    void post(std::function<void()> task) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [&] { return tasks_.empty() && !busy_; });
    }
    // Ends when every task is done, so that a program that ends leaves its records right.
    ~RecordWriter() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

private:
    RecordWriter() : thread_([this] { run(); }) {}
    void run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
                busy_ = true;
            }
            try {
                task();
            } catch (...) {
                // The record stays as it was; the next change writes it again.
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

std::vector<RecoveryJournal*>& journals() {
    static std::vector<RecoveryJournal*> all;
    return all;
}

// A record's base is written again as the whole text once its journal outgrows it.
constexpr qint64 MinJournalBytes = 8 << 20;
constexpr int MaxEntries = 4000;
// A record that could not be written is tried again after this long at the earliest.
constexpr int RetryDelay = 10000;

} // namespace

// The state of a record: its path is set before the writer sees it and its status is shared;
// the rest belongs to the writer's thread alone (fromFile to the user-interface thread).
struct RecoveryJournal::Record {
    enum Status { NeedsText, Writing, Ready, Failed };
    QString path;
    std::atomic<int> status{Writing};
    bool fromFile = false; // its first write copies the page's file
    std::unique_ptr<QLockFile> lock;
    qint64 baseBytes = 0;
    qint64 journalBytes = 0;
    int entries = 0;

    // Writes the record anew with a base made by write(); the first time, takes its lock.
    void create(const std::function<bool()>& write) {
        if (!lock) {
            if (makeRecoveryFolder().isEmpty()) {
                status = Failed;
                return;
            }
            lock = lockRecord(path);
        }
        const bool ok = lock != nullptr && write();
        journalBytes = 0;
        entries = 0;
        status = ok ? Ready : Failed;
    }

    void append(const QList<RecordEntry>& batch) {
        if (status != Ready) return;
        if (!appendToRecord(path, batch)) {
            status = Failed;
            return;
        }
        for (const RecordEntry& e : batch)
            journalBytes += e.inserted.size() + 32;
        entries += static_cast<int>(batch.size());
        if (journalBytes > std::max(MinJournalBytes, baseBytes) || entries > MaxEntries) compact();
    }

    // The whole text becomes the base: the record's replay stays short. Until the new record
    // is complete, the old one stays as it was.
    void compact() {
        const std::optional<RecordContents> old = readRecord(path);
        if (!old) return;
        const QByteArray text = recordText(*old);
        RecordHeader h = old->header;
        h.baseIsFile = false;
        if (!writeRecord(path, h, text)) return;
        baseBytes = text.size();
        journalBytes = 0;
        entries = 0;
    }

    void remove() {
        removeRecord(path);
        lock.reset(); // the lock file goes with it
    }
};

void setRecoveryRecording(bool on) {
    recording = on;
    RecoveryJournal::recordingSwitched();
}

bool recoveryRecording() {
    return recording;
}

void postRecordTask(std::function<void()> task) {
    RecordWriter::instance().post(std::move(task));
}

void waitForRecordWrites() {
    RecordWriter::instance().wait();
}

QJsonObject formatJson(const TextFormat& f) {
    const char* breaks = f.lineBreak == LineBreak::LF   ? "lf"
                         : f.lineBreak == LineBreak::CR ? "cr"
                                                        : "crlf";
    return QJsonObject{{QStringLiteral("encoding"), f.encoding == Encoding::Utf8
                                                        ? QStringLiteral("utf-8")
                                                        : QStringLiteral("windows-1252")},
                       {QStringLiteral("byteOrderMark"), f.byteOrderMark},
                       {QStringLiteral("lineBreak"), QLatin1String(breaks)}};
}

TextFormat formatFromJson(const QJsonObject& json) {
    TextFormat f;
    if (json.value(QStringLiteral("encoding")).toString() == QLatin1String("utf-8"))
        f.encoding = Encoding::Utf8;
    f.byteOrderMark = json.value(QStringLiteral("byteOrderMark")).toBool();
    const QString breaks = json.value(QStringLiteral("lineBreak")).toString();
    if (breaks == QLatin1String("lf")) f.lineBreak = LineBreak::LF;
    if (breaks == QLatin1String("cr")) f.lineBreak = LineBreak::CR;
    return f;
}

QByteArray recordText(const RecordContents& record) {
    if (!record.header.baseIsFile) return replayEdits(record.base, record.edits);
    return replayEdits(decodeToUtf8(record.base).utf8, record.edits);
}

std::optional<RecoveredPage> readRecoveredPage(const QString& recordPath) {
    const std::optional<RecordContents> record = readRecord(recordPath);
    if (!record) return std::nullopt;
    RecoveredPage page;
    page.recordPath = recordPath;
    page.header = record->header;
    page.utf8 = recordText(*record);
    page.format = formatFromJson(record->header.format);
    page.lastChanged = record->lastChanged;
    const RecordHeader& h = record->header;
    if (h.path.isEmpty()) {
        page.disk = RecoveredPage::Disk::NoFile;
    } else if (const FileStamp now = fileStamp(h.path); !now.exists) {
        page.disk = RecoveredPage::Disk::Missing;
    } else if (h.stamp.exists && now == h.stamp) {
        page.disk = RecoveredPage::Disk::Unchanged;
    } else {
        // Touched but holding the same bytes still counts as unchanged.
        const std::optional<QByteArray> bytes =
            h.fileHash.isEmpty() ? std::nullopt : readRegularFile(h.path);
        const bool same =
            bytes && QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) == h.fileHash;
        page.disk = same ? RecoveredPage::Disk::Unchanged : RecoveredPage::Disk::Changed;
    }
    return page;
}

QString diskText(RecoveredPage::Disk disk) {
    switch (disk) {
    case RecoveredPage::Disk::NoFile:
        return QCoreApplication::translate("RecoveryJournal", "no file yet");
    case RecoveredPage::Disk::Unchanged:
        return QCoreApplication::translate("RecoveryJournal", "unchanged");
    case RecoveredPage::Disk::Changed:
        return QCoreApplication::translate("RecoveryJournal", "changed by another program since");
    case RecoveredPage::Disk::Missing:
        return QCoreApplication::translate("RecoveryJournal", "deleted or moved since");
    }
    return QString();
}

// ---- the journal of one page ----

RecoveryJournal::RecoveryJournal(RichEdit& editor) : editor_(editor) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, guarded([this] { flush(); }));
    journals().push_back(this);
    Page& page = editor_.page();
    connect(&page, &Page::changing, this,
            guarded([this](const PageChange& c) { pageChanging(c); }));
    connect(&page, &Page::changed, this, guarded([this](const PageChange& c) { pageChanged(c); }));
    connect(&page, &Page::savedOrLoaded, this, guarded([this] { savePoint(); }));
    connect(&page, &Page::markedModified, this, guarded([this] { forcedModified(); }));
}

RecoveryJournal::~RecoveryJournal() {
    drop();
    std::erase(journals(), this);
}

void RecoveryJournal::recordingSwitched() {
    for (RecoveryJournal* j : journals()) {
        // Changes made while nobody recorded are unknown: a record starts from the text.
        j->drop();
        j->baseIsFile_ = false;
    }
}

void RecoveryJournal::setName(const QString& caption, const QString& path) {
    if (caption == caption_ && path == path_) return;
    caption_ = caption;
    path_ = path;
    if (!record_) return;
    RecordEntry e;
    e.renamed = true;
    e.caption = caption;
    e.path = path;
    if (path == basePath_) e.stamp = baseStamp_;
    pending_.append(e);
    if (!timer_.isActive()) timer_.start(FlushDelay);
}

void RecoveryJournal::textIsFile(const QString& path, const FileStamp& stamp) {
    drop();
    baseIsFile_ = true;
    basePath_ = path;
    baseStamp_ = stamp;
}

void RecoveryJournal::textIsBasedOn(const QString& path, const FileStamp& stamp) {
    textIsFile(path, stamp);
    baseIsFile_ = false;
}

QString RecoveryJournal::recordPath() const {
    return record_ ? record_->path : QString();
}

RecordHeader RecoveryJournal::header() const {
    RecordHeader h;
    h.caption = caption_;
    h.path = path_;
    if (path_ == basePath_) h.stamp = baseStamp_;
    h.format = formatJson(editor_.format());
    h.started = QDateTime::currentDateTime();
    return h;
}

void RecoveryJournal::begin(bool fromFile) {
    record_ = std::make_shared<Record>();
    record_->path = newRecordPath();
    lastRewrite_.start();
    if (!fromFile) {
        // The copy of the text is taken at the next tick, when no change is under way.
        record_->status = Record::NeedsText;
        return;
    }
    // The copy of the file is the writer's work; it fails, and the text is taken instead, if
    // the file turns out to be another by then.
    const std::shared_ptr<Record> r = record_;
    r->fromFile = true;
    postRecordTask([r, h = header(), file = basePath_, stamp = baseStamp_] {
        r->baseBytes = stamp.size;
        r->create([&] { return writeRecordFromFile(r->path, h, file, stamp); });
    });
}

void RecoveryJournal::rewrite() {
    editor_.settleChanges();
    const std::shared_ptr<Record> r = record_;
    r->status = Record::Writing;
    postRecordTask([r, h = header(), text = editor_.pageUtf8()] {
        r->baseBytes = text.size();
        r->create([&] { return writeRecord(r->path, h, text); });
    });
    pending_.clear(); // the text holds them
    lastRewrite_.start();
}

void RecoveryJournal::changed() {
    if (!record_) {
        // The first change after a load or save: the record starts from the file it was, or
        // from the text.
        begin(baseIsFile_ && fileStamp(basePath_) == baseStamp_);
    }
    if (!timer_.isActive()) timer_.start(FlushDelay);
}

// The record follows the page as a whole: the held text going out and coming back leaves it
// the same, and a load makes it the file's again (savePoint).
void RecoveryJournal::pageChanging(const PageChange& c) {
    if (!c.quiet && recoveryRecording()) changed();
}

void RecoveryJournal::pageChanged(const PageChange& c) {
    if (c.quiet || !recoveryRecording()) return;
    changed();
    if (record_->status != Record::NeedsText) add(c.position, c.removed, c.insertedBytes());
}

void RecoveryJournal::add(qsizetype position, qsizetype removed, QByteArrayView inserted) {
    if (!pending_.isEmpty() && !pending_.last().renamed) {
        RecordEntry& last = pending_.last();
        const qsizetype end = last.position + last.inserted.size();
        // Typing on: an insertion right behind the last one (or behind its deletion).
        if (removed == 0 && position == end) {
            last.inserted.append(inserted);
            return;
        }
        // Backspace over what was just typed.
        if (inserted.isEmpty() && position >= last.position && position + removed == end) {
            last.inserted.chop(removed);
            return;
        }
    }
    RecordEntry e;
    e.position = position;
    e.removed = removed;
    e.inserted = inserted.toByteArray();
    pending_.append(std::move(e));
}

void RecoveryJournal::savePoint() {
    // The text is what it was at the last load or save; a record made later starts from it
    // as a whole unless the window says which file it is (textIsFile).
    drop();
    baseIsFile_ = false;
}

void RecoveryJournal::forcedModified() {
    // Modified whatever the text: nothing on disk may hold this text any more.
    if (!recoveryRecording() || record_) return;
    begin(false);
    timer_.start(FlushDelay);
}

void RecoveryJournal::flush() {
    if (!record_) return;
    editor_.settleChanges();
    if (!editor_.modified()) {
        // Undone back to the text of the last load or save: nothing is left to recover.
        drop();
        return;
    }
    switch (record_->status) {
    case Record::NeedsText:
        rewrite();
        return;
    case Record::Writing:
        timer_.start(FlushDelay / 5); // the base is still being written
        return;
    case Record::Failed:
        // A file that was another by the time it was copied: the text is taken at once.
        if (std::exchange(record_->fromFile, false)) {
            rewrite();
            return;
        }
        if (lastRewrite_.elapsed() < RetryDelay) {
            timer_.start(static_cast<int>(RetryDelay - lastRewrite_.elapsed()));
            return;
        }
        rewrite();
        return;
    default:
        break;
    }
    if (pending_.isEmpty()) return;
    postRecordTask([r = record_, batch = std::move(pending_)] { r->append(batch); });
    pending_ = {};
}

void RecoveryJournal::drop() {
    timer_.stop();
    pending_.clear();
    if (!record_) return;
    postRecordTask([r = std::move(record_)] { r->remove(); });
    record_.reset();
}

} // namespace bv
