/*
 * Searches a folder's files on a worker, lists the hits in a tree, and replaces what was found on
 * disk or in open windows. FindClick copies the fields and the open pages for the worker, whose
 * batches come back as queued calls into pending_; drain turns them into rows in short slices and,
 * once none wait, runs finish_, which stores the search in last_. ReplaceAllClick works from last_
 * and refuses when it no longer matches the fields. It leaves undo_ and changedInWindows_ for
 * undoReplace. Searching, replacing and undoing share job_, and each ends by emitting finished().
 */
#include "app/SiteSearch.h"

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "document/EditorSearch.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bv {

namespace {

// The hits listed for one file, and in all; beyond them hits are only counted.
constexpr qsizetype ListedPerFile = 1000;
constexpr qsizetype ListedInAll = 20000;
// How often the search hands its results to the window.
constexpr qint64 BatchMilliseconds = 30;
// How long the window takes rows into its list, or lets go of old ones, before it looks at
// its other events again.
constexpr qint64 DrainMilliseconds = 5;
// How often the progress bar moves while rows come in.
constexpr qint64 ProgressMilliseconds = 100;

// Paints a hit's line with its match marked.
class HitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Rows without MarkStartRole, such as file rows and headings, are painted by the base class.
    // For a hit, the style draws the row without its text, then the mark is filled in, and the
    // text goes on top; in another order the mark would cover the text or the row's background
    // would cover the mark.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant start = index.data(TSiteSearch::MarkStartRole);
        if (!start.isValid()) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        const int markStart = start.toInt();
        const int markLength = index.data(TSiteSearch::MarkLengthRole).toInt();
        const QRect r =
            o.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
        const QFontMetrics fm(o.font);
        // The mark's place is measured in the row's own font. With a mark start of 9, x0 lies as
        // far right as the first 9 characters are wide, "12: " and the like included.
        const int x0 = r.left() + fm.horizontalAdvance(text.left(markStart));
        const int width = fm.horizontalAdvance(text.mid(markStart, markLength));
        painter->save();
        // An expression can match nothing at all, such as the start of a line; the minimum of 2
        // pixels keeps that mark visible.
        painter->fillRect(QRect(x0, r.top(), std::max(width, 2), r.height()),
                          o.palette.color(QPalette::Highlight).lighter(160));
        painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

// What the worker counts while it searches, handed over when it ends. The error is the first one
// met; later ones are dropped.
struct TSiteSearch::Summary {
    qsizetype searched = 0;
    qsizetype skipped = 0;
    qsizetype hits = 0;
    qint64 milliseconds = 0;
    QString error;
};

// The widgets and job_ are children of the window, so Qt's parent ownership deletes them; the
// destructor deletes job_ earlier, on purpose.
TSiteSearch::TSiteSearch(TFrameForm& main)
    : QWidget(&main, Qt::Window), main_(main), job_(new LatestJob(this)) {
    setObjectName(QStringLiteral("TSiteSearch"));
    setWindowTitle(tr("Find in site"));
    FindText = makeEdit(this, "FindText", tr("The text or expression to find"));
    ReplaceText = makeEdit(this, "ReplaceText", tr("What replaces each match"));
    MatchCase = makeCheck(this, "MatchCase", tr("Match case"));
    WholeWords = makeCheck(this, "WholeWords", tr("Whole words"));
    RegularExpression = makeCheck(this, "RegularExpression", tr("Regular expression"));
    Files = makeEdit(this, "Files", tr("The files to search, as patterns such as *.htm"));
    Files->setText(QLatin1String(DefaultSitePatterns));
    Find = makeButton(this, "Find", tr("Find"), ButtonRole::Default);
    ReplaceAll = makeButton(this, "ReplaceAll", tr("Replace all"));
    Cancel = makeButton(this, "Cancel", tr("Cancel"));
    Cancel->setEnabled(false);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    Progress->hide();
    Results = new QTreeWidget(this);
    Results->setObjectName(QStringLiteral("Results"));
    Results->setHeaderHidden(true);
    Results->setUniformRowHeights(true);
    Results->setItemDelegate(new HitDelegate(Results));
    Status = makeLabel(this, "Status", QString());

    auto* form = new QGridLayout;
    auto* findLabel = makeLabel(this, "Label1", tr("Find:"));
    auto* replaceLabel = makeLabel(this, "Label2", tr("Replace with:"));
    auto* filesLabel = makeLabel(this, "Label3", tr("Files:"));
    labelFor(findLabel, FindText);
    labelFor(replaceLabel, ReplaceText);
    labelFor(filesLabel, Files);
    form->addWidget(findLabel, 0, 0);
    form->addWidget(FindText, 0, 1);
    form->addWidget(replaceLabel, 1, 0);
    form->addWidget(ReplaceText, 1, 1);
    form->addWidget(filesLabel, 2, 0);
    form->addWidget(Files, 2, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(MatchCase);
    options->addWidget(WholeWords);
    options->addWidget(RegularExpression);
    options->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addLayout(buttonRow({Find, ReplaceAll, Cancel}));
    layout->addWidget(Progress);
    layout->addWidget(Results, 1);
    layout->addWidget(Status);
    // The namespace has to be named: inside a QWidget, plain setTabOrder would find QWidget's own
    // function, which hides this one.
    bv::setTabOrder({FindText, ReplaceText, Files, MatchCase, WholeWords, RegularExpression, Find,
                     ReplaceAll, Cancel, Results});
    resize(640, 520);

    connect(Find, &QPushButton::clicked, this, guarded([this] { FindClick(); }));
    connect(ReplaceAll, &QPushButton::clicked, this, guarded([this] { ReplaceAllClick(); }));
    connect(Cancel, &QPushButton::clicked, this, guarded([this] { CancelClick(); }));
    connect(Results, &QTreeWidget::itemActivated, this,
            guarded([this](QTreeWidgetItem* item, int) { chooseHit(item); }));
}

// Left to Qt, job_ would be deleted as a child in the base class's destructor, after the members
// here are gone. The rows in discarded_ have left the tree, so nothing else would delete them.
TSiteSearch::~TSiteSearch() {
    delete job_; // waits for its worker, which hands results to this window
    qDeleteAll(discarded_);
}

// For the same folder the list and the last search stay as they were. Another folder cancels the
// running job and empties last_, so Replace all asks for a new search before it touches the new
// site.
void TSiteSearch::showFor(const QString& folder) {
    if (folder != folder_) {
        job_->cancel();
        setRunning(false);
        folder_ = folder;
        last_ = Done{};
        clearResults();
        Status->clear();
    }
    setWindowTitle(tr("Find in site - ") + QDir::toNativeSeparators(folder));
    show();
    raise();
    activateWindow();
    FindText->setFocus();
    FindText->selectAll();
}

// Built from the fields at the moment of the call; ReplaceAllClick compares it with the search
// kept in last_ to see whether the fields were edited since.
TextSearch TSiteSearch::currentSearch() const {
    return TextSearch(FindText->text(),
                      SearchOptions{MatchCase->isChecked(), WholeWords->isChecked(),
                                    RegularExpression->isChecked()});
}

// A search stays busy after its worker ends, until its rows are in the list and finish_ has run,
// because last_ isn't filled before then.
bool TSiteSearch::busy() const {
    return job_->busy() || draining_ || finish_ != nullptr;
}

QString TSiteSearch::relative(const QString& path) const {
    return QDir::toNativeSeparators(QDir(folder_).relativeFilePath(path));
}

// The comparison is exact, so the path must be absolute, as QFileInfo writes it. A page that has
// no file name yet is passed over, and null means that no window shows the file.
TEditForm* TSiteSearch::documentOf(const QString& path) const {
    for (TEditForm* d : main_.documents())
        if (!isUntitledCaption(d->caption()) && QFileInfo(d->caption()).absoluteFilePath() == path)
            return d;
    return nullptr;
}

// During a search Find stays enabled, so that another click can start over; during a replace it is
// disabled. That choice reads replacing_, which must therefore be set before this is called with
// true. A call with false also ends the replacing state.
void TSiteSearch::setRunning(bool running) {
    Find->setEnabled(!running || !replacing_);
    ReplaceAll->setEnabled(!running);
    Cancel->setEnabled(running);
    Progress->setVisible(running);
    if (!running) replacing_ = false;
}

// Also called while an earlier search runs, which it supersedes: rows, queue, finish_ and counters
// are reset before the new job starts. An empty or invalid expression returns before any of that,
// leaving the list as it is.
void TSiteSearch::FindClick() {
    if (replacing_) return;
    const TextSearch search = currentSearch();
    if (search.isEmpty()) return Status->setText(QString());
    if (!search.isValid()) return Status->setText(search.error());
    if (folder_.isEmpty()) return;
    clearResults();
    found_.clear();
    // draining_ is left as it is. If a drain is still queued from an earlier search, it takes up
    // whatever has arrived by then, or finds nothing and clears the flag itself.
    pending_.clear();
    finish_ = nullptr;
    listedHits_ = 0;
    progress_ = 0;
    sinceProgress_.invalidate();
    // What the user sees of an open page is what is searched, and later replaced.
    open_.clear();
    for (TEditForm* d : main_.documents()) {
        if (isUntitledCaption(d->caption())) continue;
        const QString path = QFileInfo(d->caption()).absoluteFilePath();
        open_.insert(path, OpenPage{d->Editor->utf8().toByteArray(), d->Editor->format()});
    }
    // Batches already queued by an older search can still arrive after a new one starts. If the
    // first search is number 1 and a second click makes it 2, a batch carrying 1 is dropped in the
    // queued call below.
    const quint64 generation = ++generation_;
    const QString folder = folder_;
    const QString files = Files->text();
    // The worker gets its own copies of everything taken from the window, since widgets may be
    // used on the user-interface thread alone.
    const OpenPages open = open_;
    QPointer<TSiteSearch> self(this);
    LatestJob* job = job_;
    // A range of 0 to 0 makes the bar show activity without an amount, until the number of files
    // is known.
    Progress->setRange(0, 0);
    Progress->setValue(0);
    setRunning(true);
    Status->setText(tr("Searching..."));
    job_->start(
        [=](const std::atomic_bool& cancelled) {
            QElapsedTimer clock;
            clock.start();
            Summary summary;
            // Hands results to the window, on its thread, while this search is the latest.
            auto post = [&](std::vector<SiteFileResult>&& batch, qsizetype total) {
                // The queued lambda's captures are const when it runs, but the vector behind the
                // pointer is not, so addResults can move the results out of it instead of copying
                // them.
                auto b = std::make_shared<std::vector<SiteFileResult>>(std::move(batch));
                QMetaObject::invokeMethod(
                    job,
                    [self, generation, b, total] {
                        // generation_ is read here, on the window's thread, where FindClick also
                        // changes it, so it needs no lock.
                        if (!self || self->generation_ != generation) return;
                        guard([&] {
                            if (total >= 0) self->Progress->setRange(0, static_cast<int>(total));
                            self->addResults(*b);
                        });
                    },
                    Qt::QueuedConnection);
            };
            const QList<SiteEntry> entries = siteFiles(folder, FilePatterns(files), &cancelled);
            // An empty batch that carries just the total: with 250 files the bar's range becomes 0
            // to 250. The other calls pass -1, which leaves the range alone.
            post({}, entries.size());
            std::vector<SiteFileResult> batch;
            QElapsedTimer sinceBatch;
            sinceBatch.start();
            bool first = true;
            searchSite(
                entries, search, open, ListedPerFile,
                [&](SiteFileResult&& r) {
                    if (r.skip != SiteSkip::None)
                        ++summary.skipped;
                    else
                        ++summary.searched;
                    summary.hits += r.count;
                    if (!r.error.isEmpty() && summary.error.isEmpty()) summary.error = r.error;
                    batch.push_back(std::move(r));
                    // The first result goes out at once, so that the list starts filling without
                    // delay. After it, results arriving 10 and 25 ms later wait, and one at 34 ms
                    // takes all three along.
                    if (first || sinceBatch.elapsed() >= BatchMilliseconds) {
                        first = false;
                        post(std::move(batch), -1);
                        // A vector that was moved from is valid but not certain to be empty, so it
                        // is cleared before it is filled again.
                        batch.clear();
                        sinceBatch.restart();
                    }
                },
                &cancelled);
            // Results gathered since the last hand-over would otherwise be lost when the search
            // ends within the 30 ms.
            post(std::move(batch), -1);
            summary.milliseconds = clock.elapsed();
            return summary;
        },
        [this, search, files, folder](const Summary& summary) {
            // Once the rows still waiting are in the list.
            finish_ = [this, search, files, folder, summary] {
                last_.valid = summary.error.isEmpty();
                last_.search = search;
                last_.files = files;
                last_.folder = folder;
                last_.open = open_;
                last_.results = found_;
                searchDone(summary);
            };
            // With no drain queued nothing else would run finish_, so drain is called directly;
            // with one queued, that one runs it after its last row.
            if (!draining_) drain();
        });
}

// draining_ keeps a single drain queued however many batches come in; a second batch merely
// lengthens the queue that the waiting drain will read.
void TSiteSearch::addResults(std::vector<SiteFileResult>& batch) {
    for (SiteFileResult& r : batch)
        pending_.push_back(std::move(r));
    if (!draining_) {
        draining_ = true;
        QTimer::singleShot(0, this, guarded([this] { drain(); }));
    }
}

void TSiteSearch::clearResults() {
    // Taken out of the list at once, and deleted a few milliseconds at a time: tens of
    // thousands of rows take longer to delete than the window may keep the user waiting.
    const QList<QTreeWidgetItem*> rows = Results->invisibleRootItem()->takeChildren();
    if (rows.isEmpty()) return;
    discarded_.insert(discarded_.end(), rows.begin(), rows.end());
    // Equal sizes mean that discarded_ was empty before, so no deletion is queued yet. With 300
    // rows still waiting and 50 added, 350 differs from 50, and the timer already queued goes on
    // to delete them all.
    if (discarded_.size() == static_cast<size_t>(rows.size()))
        QTimer::singleShot(0, this, guarded([this] { deleteDiscarded(); }));
}

// The clock is looked at between top rows, and deleting a file's row deletes its hits with it, so
// one slice can run past the limit by the time one file takes.
void TSiteSearch::deleteDiscarded() {
    QElapsedTimer clock;
    clock.start();
    while (!discarded_.empty() && clock.elapsed() < DrainMilliseconds) {
        delete discarded_.back();
        discarded_.pop_back();
    }
    if (!discarded_.empty()) QTimer::singleShot(0, this, guarded([this] { deleteDiscarded(); }));
}

// Runs in slices, queuing itself again until pending_ is empty, and then runs finish_ if the
// worker has ended. The time limit is checked between files, not between the hits of one file.
void TSiteSearch::drain() {
    // A few milliseconds of rows at a time, so that the window answers keys meanwhile.
    QElapsedTimer clock;
    clock.start();
    QList<QTreeWidgetItem*> files; // into the list together, one change of the view
    while (!pending_.empty() && clock.elapsed() < DrainMilliseconds) {
        SiteFileResult r = std::move(pending_.front());
        pending_.pop_front();
        // Counts skipped files and files without hits too, though they get no row, so that the bar
        // can reach the total.
        ++progress_;
        if (r.skip == SiteSkip::None && r.count > 0) {
            auto* file = new QTreeWidgetItem;
            file->setText(0, QStringLiteral("%1 (%2)").arg(relative(r.path)).arg(r.count));
            file->setData(0, PathRole, r.path);
            QList<QTreeWidgetItem*> hits;
            for (const SiteHit& h : r.hits) {
                // The file's row is still added, with its full count. If 19,990 hits are listed
                // and a file brings 25, its title says 25 but 10 rows stand below it.
                if (listedHits_ >= ListedInAll) break;
                ++listedHits_;
                auto* hit = new QTreeWidgetItem;
                const QString prefix = QStringLiteral("%1: ").arg(h.line);
                hit->setText(0, prefix + h.lineText);
                hit->setData(0, PathRole, r.path);
                hit->setData(0, StartRole, h.start);
                hit->setData(0, EndRole, h.end);
                hit->setData(0, MarkStartRole, static_cast<int>(prefix.size()) + h.markStart);
                hit->setData(0, MarkLengthRole, h.markLength);
                hits << hit;
            }
            file->addChildren(hits);
            files << file;
        }
        r.hits.clear(); // the rows hold them now
        // Files without a row are kept as well. Path, count, stamp, skip reason and whether the
        // page was open are what ReplaceAllClick reads later; it finds the matches anew, so it
        // doesn't need the hits.
        found_.append(std::move(r));
    }
    const int before = Results->topLevelItemCount();
    Results->addTopLevelItems(files);
    // Only the first 20 top rows are opened, and only after they are in the tree, as an item
    // outside a tree can't be expanded. With 15 rows present and 10 added, rows 15 to 19 open and
    // 20 to 24 stay closed.
    for (int i = before; i < std::min<int>(Results->topLevelItemCount(), 20); ++i)
        Results->topLevelItem(i)->setExpanded(true);
    // The bar paints itself at once when it moves: now and then, not at every file.
    if (pending_.empty() || !sinceProgress_.isValid() ||
        sinceProgress_.elapsed() >= ProgressMilliseconds) {
        Progress->setValue(static_cast<int>(progress_));
        sinceProgress_.start();
    }
    if (!pending_.empty()) {
        draining_ = true;
        QTimer::singleShot(0, this, guarded([this] { drain(); }));
        return;
    }
    draining_ = false;
    if (finish_) {
        // Taken out and cleared before it is called, because it ends by emitting finished(): a
        // receiver may start another search, whose own finish_ must not be wiped afterwards, and
        // it should find no rows waiting.
        const std::function<void()> finish = std::move(finish_);
        finish_ = nullptr;
        finish();
    }
}

// An error goes first with the counts in brackets after it. The time is the worker's own, without
// the time spent filling the list.
void TSiteSearch::searchDone(const Summary& summary) {
    setRunning(false);
    QString text = tr("%1 files searched, %2 hits").arg(summary.searched).arg(summary.hits);
    if (summary.skipped > 0) text += tr(", %1 skipped").arg(summary.skipped);
    text += tr(", %1 ms").arg(summary.milliseconds);
    if (!summary.error.isEmpty()) text = summary.error + QStringLiteral(" (") + text + ')';
    Status->setText(text);
    emit finished();
}

// A replace is merely asked to stop: its worker still returns what it has written, and replaceDone
// keeps that for undo. A search is dropped without its finish_, so the buttons are reset and
// finished() is emitted here instead.
void TSiteSearch::CancelClick() {
    if (replacing_) {
        if (stopReplace_) stopReplace_->store(true);
        return;
    }
    // A search whose worker has ended can still be cancelled while finish_ waits for the last
    // rows.
    if (!job_->busy() && !finish_) return;
    job_->cancel();
    pending_.clear();
    finish_ = nullptr;
    setRunning(false);
    Status->setText(tr("Cancelled: ") + Status->text());
    emit finished();
}

// Returns false, with count untouched, when the page's text is no longer what was searched.
// Returns true with a count of 0 when there is nothing to replace. The matches are planned over
// the whole text before the first edit, so the byte ranges all refer to the same text.
bool TSiteSearch::replaceInWindow(TEditForm& d, const OpenPage& searched, const TextSearch& s,
                                  qsizetype& count) {
    RichEdit& e = *d.Editor;
    if (e.utf8() != QByteArrayView(searched.utf8)) return false;
    const Replacement with(ReplaceText->text(), s, e.lineBreak().toUtf8());
    const ReplacementPlan plan = planReplacements(e.utf8(), s, with);
    count = static_cast<qsizetype>(plan.edits.size());
    if (plan.edits.empty()) return true;
    // Held in a named variable so that the group stays open until the function returns, and one
    // Undo takes back all the replacements in the page.
    const RichEdit::UndoGroup step(&e);
    replaceByteRanges(e, plan.edits, plan.pieces);
    return true;
}

// Nothing changes until the user has confirmed the list of files. Then open pages are changed
// right here, on the window's thread, and the remaining files are handed to the worker.
void TSiteSearch::ReplaceAllClick() {
    if (busy()) return;
    const TextSearch s = currentSearch();
    // The fields must still say what was searched for: ticking Match case after a search, for
    // example, makes the options differ, and the user is asked to search again.
    if (!last_.valid || last_.folder != folder_ || last_.files != Files->text() ||
        last_.search.pattern() != s.pattern() || !(last_.search.options() == s.options()))
        return Status->setText(tr("Find first: Replace all replaces what the search found."));
    // These point into last_.results, which must not be changed until the loop over the candidates
    // is done. They run parallel to rows, so the answer's index i is the candidate's.
    QList<const SiteFileResult*> candidates;
    QStringList rows;
    for (const SiteFileResult& r : std::as_const(last_.results)) {
        if (r.skip != SiteSkip::None || r.count == 0) continue;
        candidates.append(&r);
        rows << (r.count == 1 ? tr("%1: %2 replacement%3") : tr("%1: %2 replacements%3"))
                    .arg(relative(r.path))
                    .arg(r.count)
                    .arg(r.open ? tr(" (in its window)") : QString());
    }
    if (candidates.isEmpty()) return Status->setText(tr("Nothing to replace"));
    const auto chosen = platform().chooseItems(
        tr("Replace all"),
        tr("Replace \"%1\" with \"%2\" in these files? Clear the files to leave out.")
            .arg(s.pattern(), ReplaceText->text()),
        rows);
    if (!chosen) return;
    QList<ReplaceTarget> onDisk;
    QList<FileLeftAlone> leftAlone;
    QStringList inWindows;
    qsizetype windowReplacements = 0;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (i >= chosen->size() || !(*chosen)[i]) continue;
        const SiteFileResult& r = *candidates[i];
        if (!r.open) {
            onDisk.append({r.path, r.stamp});
            continue;
        }
        TEditForm* d = documentOf(r.path);
        qsizetype count = 0;
        // A page that was open during the search but is closed now is left alone too: its searched
        // text may never have been saved, so the file on disk is not a substitute.
        if (d == nullptr || !replaceInWindow(*d, last_.open.value(r.path), s, count)) {
            leftAlone.append({r.path, LeftAlone::ChangedOnDisk});
            continue;
        }
        if (count == 0) continue;
        windowReplacements += count;
        inWindows << r.path;
    }
    // From here on the previous replace can no longer be undone; undo covers the latest one.
    undo_.clear();
    changedInWindows_ = inWindows;
    last_.valid = false; // the files are no longer what the search found
    const QString with = ReplaceText->text();
    // A flag for this run alone, shared with the worker. CancelClick sets it instead of cancelling
    // job_, so that the outcome still arrives and the files already written are known.
    stopReplace_ = std::make_shared<std::atomic_bool>(false);
    auto stop = stopReplace_;
    // Set before setRunning, which reads it to disable Find as well.
    replacing_ = true;
    Progress->setRange(0, 0);
    setRunning(true);
    replacing_ = true;
    Status->setText(tr("Replacing..."));
    job_->start(
        [onDisk, s, with, stop](const std::atomic_bool&) {
            return replaceInSiteFiles(onDisk, s, with, stop.get());
        },
        [this, leftAlone, windowReplacements](const SiteReplaceOutcome& outcome) {
            replaceDone(outcome, leftAlone, windowReplacements);
        });
}

void TSiteSearch::replaceDone(const SiteReplaceOutcome& outcome, QList<FileLeftAlone> leftAlone,
                              qsizetype inWindows) {
    setRunning(false);
    // Kept after a cancelled replace too, so the files written before the stop can be put back.
    undo_ = outcome.written;
    leftAlone += outcome.leftAlone;
    clearResults();
    listPaths(tr("Changed in their windows, not saved"), changedInWindows_);
    listLeftAlone(tr("Left alone"), leftAlone);
    QString text = tr("%1 replacements in %2 files written")
                       .arg(outcome.replacements)
                       .arg(outcome.written.size());
    // The parameter counts replacements and changedInWindows_ counts pages, as in "12 replacements
    // in 3 files written, 4 in 2 open pages".
    if (inWindows > 0)
        text += tr(", %1 in %2 open pages").arg(inWindows).arg(changedInWindows_.size());
    if (!leftAlone.isEmpty()) text += tr(", %1 files left alone").arg(leftAlone.size());
    if (outcome.cancelled) text = tr("Cancelled: ") + text;
    Status->setText(text);
    emit finished();
}

void TSiteSearch::listLeftAlone(const QString& title, const QList<FileLeftAlone>& list) {
    if (list.isEmpty()) return;
    auto* top = new QTreeWidgetItem(Results);
    top->setText(0, QStringLiteral("%1 (%2)").arg(title).arg(list.size()));
    for (const FileLeftAlone& f : list) {
        auto* row = new QTreeWidgetItem(top);
        // ReplaceAllClick gives open pages the same reason as files changed on disk. A path among
        // the pages open during the search is told apart here and gets a wording about its window.
        const bool inWindow = f.why == LeftAlone::ChangedOnDisk && last_.open.contains(f.path);
        row->setText(
            0, QStringLiteral("%1: %2").arg(relative(f.path),
                                            inWindow ? tr("changed in its window since the search")
                                                     : leftAloneReason(f.why)));
        row->setData(0, PathRole, f.path);
    }
    top->setExpanded(true);
}

// The rows carry a path but no match, so activating one opens the page without selecting anything;
// the heading has no path and does nothing.
void TSiteSearch::listPaths(const QString& title, const QStringList& paths) {
    if (paths.isEmpty()) return;
    auto* top = new QTreeWidgetItem(Results);
    top->setText(0, QStringLiteral("%1 (%2)").arg(title).arg(paths.size()));
    for (const QString& p : paths) {
        auto* row = new QTreeWidgetItem(top);
        row->setText(0, relative(p));
        row->setData(0, PathRole, p);
    }
    top->setExpanded(true);
}

// The record is taken out before the job starts, so each replace can be undone once. Pages changed
// in their windows are not touched but listed, as their own Undo takes the change back; if there
// were no others, the status says 0 files put back.
void TSiteSearch::undoReplace() {
    if (busy()) return;
    if (!canUndo()) {
        platform().information(tr("There is no site replace to undo."));
        return;
    }
    if (isHidden()) show();
    const std::vector<WrittenFile> written = std::move(undo_);
    undo_.clear();
    const QStringList inWindows = std::move(changedInWindows_);
    changedInWindows_.clear();
    Progress->setRange(0, 0);
    setRunning(true);
    Status->setText(tr("Putting the files back..."));
    job_->start([written](const std::atomic_bool&) { return undoSiteReplace(written); },
                [this, written, inWindows](const QList<FileLeftAlone>& failed) {
                    setRunning(false);
                    clearResults();
                    listLeftAlone(tr("Not put back"), failed);
                    listPaths(tr("Changed in their windows: Undo there"), inWindows);
                    Status->setText(
                        tr("%1 files put back")
                            .arg(static_cast<qsizetype>(written.size()) - failed.size()) +
                        (failed.isEmpty() ? QString() : tr(", %1 not").arg(failed.size())));
                    emit finished();
                });
}

void TSiteSearch::chooseHit(QTreeWidgetItem* item) {
    if (item == nullptr) return;
    const QString path = item->data(0, PathRole).toString();
    if (path.isEmpty()) return;
    TEditForm* d = documentOf(path);
    if (d == nullptr) {
        main_.openFiles({path});
        // Looked up again, since opening may have failed; then there is no window and nothing to
        // select.
        d = documentOf(path);
    } else {
        main_.mdiArea()->setActiveSubWindow(d);
    }
    if (d == nullptr) return;
    const QVariant start = item->data(0, StartRole);
    if (!start.isValid()) return;
    // The page may have become shorter since the search, so both ends are held within its text: a
    // match at bytes 500 to 510 in a page now 505 bytes long selects 500 to 505.
    const auto size = static_cast<qsizetype>(d->Editor->utf8().size());
    const qsizetype from = std::min<qsizetype>(start.toLongLong(), size);
    const qsizetype to = std::min<qsizetype>(item->data(0, EndRole).toLongLong(), size);
    selectBytes(*d->Editor, from, to);
    d->Editor->setFocus();
}

} // namespace bv
