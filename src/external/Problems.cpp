/*
 * Runs the checks of a page, its spelling or a whole site as jobs and lists their findings in a
 * dock pane whose rows lead to their place in the text. A check first copies its input from the
 * document; the job works on that copy, and a show method then fills the tree and the note.
 * checked_ is the page the rows belong to, and showDocument must bind it and marks_ before addRows
 * sets marks. While pages are checked live, a typing timer starts the checks and shiftRows moves
 * the listed rows with the edits.
 */
#include "external/Problems.h"

#include "document/ChildWeb.h"
#include "external/PageCheck.h"
#include "external/PagePart.h"
#include "external/PageWatch.h"
#include "external/SiteCheck.h"
#include "external/Spelling.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace bv {

// ---- the pane ----

namespace {

// The order is that of the header labels and of the strings problemRow puts together, so the three
// change together.
enum Column { LineColumn, ColumnColumn, KindColumn, MessageColumn, FileColumn };
constexpr int HandleRole = Qt::UserRole;
constexpr int FileRole = Qt::UserRole + 1; // a site check's row: the file it names
constexpr int LineRole = Qt::UserRole + 2; // the row's line (0-based), as changes moved it
constexpr int KindRole = Qt::UserRole + 3; // the row's kind as the check named it, untranslated

// A row without the role, as in a site check, gives 0.
qsizetype rowLine(const QTreeWidgetItem* row) {
    return row->data(LineColumn, LineRole).toLongLong();
}

// The list is emptied as well, so that it can be filled anew without keeping dead connections.
void disconnectAll(QList<QMetaObject::Connection>& connections) {
    for (const QMetaObject::Connection& c : connections)
        QObject::disconnect(c);
    connections.clear();
}

QString problemsText(const char* text) {
    return QCoreApplication::translate("bv::TProblems", text);
}

// How the note counts problems.
std::array<QString, 3> problemWords() {
    return {problemsText(QT_TRANSLATE_NOOP("bv::TProblems", "No problems found in ")),
            problemsText(QT_TRANSLATE_NOOP("bv::TProblems", "1 problem in ")),
            problemsText(QT_TRANSLATE_NOOP("bv::TProblems", "%1 problems in "))};
}

// A row's kind as the user reads it: the checks name their kinds in English.
QString problemKind(const QString& kind) {
    // The kind itself is the key of the lookup; one without a translation comes back in English.
    return QCoreApplication::translate("Problems", kind.toUtf8().constData());
}

// Whether a row is a spelling check's: by the kind as the check named it, since the column
// shows it translated.
bool isSpellingRow(const QTreeWidgetItem* row) {
    return row->data(KindColumn, KindRole).toString() == QLatin1String("Spelling");
}

// A row of the list: line, column, kind and message (and, for a site, the file), the numbers
// aligned right.
QTreeWidgetItem* problemRow(const Problem& p, const QStringList& more = {}) {
    auto* row = new QTreeWidgetItem(QStringList{QString::number(p.line), QString::number(p.column),
                                                problemKind(p.kind), p.message} +
                                    more);
    // The column's text is translated, so the kind is kept beside it in English for isSpellingRow
    // to compare.
    row->setData(KindColumn, KindRole, p.kind);
    row->setTextAlignment(LineColumn, Qt::AlignRight);
    row->setTextAlignment(ColumnColumn, Qt::AlignRight);
    return row;
}

// The note's words before the page or site checked (none, one or how many found, in the
// counted words) and after it (how many of them are listed).
std::pair<QString, QString> countWords(qsizetype listed, qsizetype unlisted,
                                       const std::array<QString, 3>& counted) {
    // With 10000 listed and 250 unlisted, the words are "10250 problems in " before the name and "
    // (the first 10000 are listed)" after it.
    const qsizetype found = listed + unlisted;
    const QString before = found == 0   ? counted[0]
                           : found == 1 ? counted[1]
                                        : counted[2].arg(found);
    QString after;
    if (unlisted > 0)
        after = problemsText(QT_TRANSLATE_NOOP("bv::TProblems", " (the first %1 are listed)"))
                    .arg(listed);
    return {before, after};
}

} // namespace

// The page, part and site checks share job_, while the spelling check has a job of its own, so
// starting one does not take the other's place.
TProblems::TProblems(QWidget* parent)
    : QDockWidget(tr("Problems"), parent), job_(new LatestJob(this)),
      spellingJob_(new LatestJob(this)) {
    setObjectName(QStringLiteral("TProblems"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    Problems = new QTreeWidget(body);
    Problems->setObjectName(QStringLiteral("Problems"));
    Problems->setRootIsDecorated(false);
    Problems->setUniformRowHeights(true);
    Problems->setAllColumnsShowFocus(true);
    Problems->setHeaderLabels({tr("Line"), tr("Column"), tr("Kind"), tr("Message"), tr("File")});
    Problems->header()->setStretchLastSection(true);
    // The file shows only with the rows of a site check.
    Problems->setColumnHidden(FileColumn, true);
    ProblemsNote = new QLabel(body);
    ProblemsNote->setObjectName(QStringLiteral("ProblemsNote"));
    CheckProgress = new QProgressBar(body);
    CheckProgress->setObjectName(QStringLiteral("CheckProgress"));
    CheckProgress->setTextVisible(false);
    CheckProgress->hide();
    layout->addWidget(Problems);
    layout->addWidget(CheckProgress);
    layout->addWidget(ProblemsNote);
    progressTick_.setInterval(100);
    // The worker only stores its counts in atomics; this tick reads them every 100 ms on the
    // pane's own thread, and stops itself once no job is running.
    connect(&progressTick_, &QTimer::timeout, this, guarded([this] {
        if (!siteDone_ || !job_->busy()) {
            progressTick_.stop();
            CheckProgress->hide();
            return;
        }
        CheckProgress->setRange(0, static_cast<int>(siteTotal_->load()));
        CheckProgress->setValue(static_cast<int>(siteDone_->load()));
    }));
    setWidget(body);
    // A click and an activation, such as Enter on the current row, lead to the same place.
    connect(Problems, &QTreeWidget::itemActivated, this,
            guarded([this](QTreeWidgetItem* row, int) { chooseRow(row); }));
    connect(Problems, &QTreeWidget::itemClicked, this,
            guarded([this](QTreeWidgetItem* row, int) { chooseRow(row); }));
    // Each change starts the timer again, so changes at 0, 300 and 600 ms lead to one check at
    // 1100 ms.
    pause_.setSingleShot(true);
    pause_.setInterval(TypingPause);
    connect(&pause_, &QTimer::timeout, this, guarded([this] { checkLive(); }));
    // Turning live checking on or off takes effect at once, without a change of window.
    connect(&Preferences::current(), &Preferences::changed, this, guarded([this] { watchLive(); }));
}

TProblems::~TProblems() = default;

// True for a page, part or site check alike, but not for a spelling check, which has its own
// query.
bool TProblems::checking() const {
    return job_->busy();
}

// Checks the whole page, whatever its size. A waiting live check is dropped, since this one covers
// it, and the rows stop following edits because the result replaces them all.
void TProblems::check(TEditForm* document) {
    pause_.stop();
    if (document == nullptr) return;
    disconnectAll(lines_);
    QByteArray text = document->Editor->pageUtf8();
    // Relative addresses in the page are looked up from here; for a page without a file it is the
    // current folder.
    const QString folder = QFileInfo(pagePath(*document)).absolutePath();
    setNote(document, tr("Checking "), QStringLiteral("..."));
    job_->start(
        [text = std::move(text), folder](const std::atomic_bool& cancelled) {
            // The worker has its own copy of the text, so the user can go on typing meanwhile.
            return checkPage(text, folder, cancelled);
        },
        [this, d = DocumentRef(document)](const CheckResult& r) { showResult(r, d); });
}

// Picks the size of the live check: up to 512 KB the page is checked whole, above that only the
// lines on screen with a margin, whose rows showPart merges into the list.
void TProblems::checkLive() {
    pause_.stop();
    TEditForm* document = active_;
    if (document == nullptr) return;
    RichEdit& e = *document->Editor;
    if (e.page().byteLength() + e.page().held().size() <= CheckWholeLimit) {
        check(document);
        // This must come after check(), which ends the following of lines.
        followLines(document);
        return;
    }
    const ByteRange shown = e.linesOnScreen();
    PagePart part = takePart(e.page(), shown.start, shown.start + shown.length);
    // Taken before the part is moved into the worker's function, because showPart needs them to
    // know which rows to replace.
    const qsizetype first = part.firstLine;
    const qsizetype last = part.lastLine;
    const QString folder = QFileInfo(pagePath(*document)).absolutePath();
    // showPart keeps the rows outside the part, so those of another page have to go before this
    // page's edits begin to shift the list.
    if (checked_ != document) {
        Problems->clear();
        showDocument(document);
    }
    followLines(document);
    setNote(document, QStringLiteral("Checking "), QStringLiteral("..."));
    job_->start(
        [part = std::move(part), folder](const std::atomic_bool& cancelled) {
            return checkPart(part, folder, cancelled);
        },
        [this, d = DocumentRef(document), first, last](const CheckResult& r) {
            showPart(r, d, first, last);
        });
}

void TProblems::followLines(const DocumentRef& document) {
    // Earlier connections go first: with two of them in place, one edit would shift the rows
    // twice.
    disconnectAll(lines_);
    if (document == nullptr) return;
    Page& page = document->Editor->page();
    // The line and the count have to be noted before the edit is made; the difference to the count
    // afterwards tells how many lines came or went.
    lines_ << connect(&page, &Page::changing, this, guarded([this, &page](const PageChange& c) {
        changeLine_ = page.lineOfByte(c.position);
        linesBefore_ = page.lineCount();
    }));
    lines_ << connect(&page, &Page::changed, this, guarded([this, &page](const PageChange&) {
        shiftRows(changeLine_, page.lineCount() - linesBefore_);
    }));
}

void TProblems::shiftRows(qsizetype line, qsizetype delta) {
    if (delta == 0) return;
    // The lines a deletion took out join the line it began on.
    for (int i = 0; i < Problems->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = Problems->topLevelItem(i);
        const qsizetype at = rowLine(row);
        if (at <= line) continue;
        const qsizetype moved = std::max(line, at + delta);
        row->setData(LineColumn, LineRole, moved);
        row->setText(LineColumn, QString::number(moved + 1));
    }
}

// Being told of the same window again does nothing, so it starts no further check.
void TProblems::follow(TEditForm* active) {
    if (active == active_) return;
    active_ = active;
    watchLive();
}

// Sets live checking up anew for the active window, or ends it when there is none or the
// preference is off; the rows then stay listed but no longer move with the edits.
void TProblems::watchLive() {
    disconnect(typing_);
    pause_.stop();
    if (active_ == nullptr || !Preferences::current().flag(QStringLiteral("CheckAsIType"))) {
        disconnectAll(lines_);
        return;
    }
    typing_ = connect(&active_->Editor->page(), &Page::changing, this,
                      guarded([this](const PageChange&) { pause_.start(); }));
    // Other preferences lead here too, so a check under way is not begun again when the page is
    // already the one shown.
    if (checked_ != active_ || !checking()) checkLive();
}

// Makes the document the one that the marks, rows and note belong to. The callers clear the old
// rows first. A null document, as when its window closed during the check, leaves the pane bound
// to none.
void TProblems::showDocument(const DocumentRef& document) {
    Problems->setColumnHidden(FileColumn, true);
    checked_ = document;
    if (document == nullptr) {
        marks_.attach(nullptr);
        setNote(nullptr, QString());
        return;
    }
    marks_.attach(document->Editor);
    // The rows go with their document.
    disconnect(gone_);
    // Were the former connection still in place, closing a page checked earlier would wipe the
    // rows of this one.
    gone_ = connect(document, &QObject::destroyed, this, guarded([this] {
                        Problems->clear();
                        setNote(nullptr, QString());
                    }));
}

// Appends rows for the page that marks_ is attached to, so showDocument has to come first for a
// new page.
void TProblems::addRows(const QList<Problem>& problems) {
    QList<QTreeWidgetItem*> rows;
    rows.reserve(problems.size());
    for (const Problem& p : problems) {
        QTreeWidgetItem* row = problemRow(p);
        // The place is kept twice: the mark is what chooseRow asks first, and LineRole is what
        // shiftRows moves and showPart compares. Both count lines from 0, the problem from 1.
        row->setData(LineColumn, HandleRole, marks_.mark(p.line - 1));
        row->setData(LineColumn, LineRole, static_cast<qsizetype>(p.line - 1));
        rows << row;
    }
    Problems->addTopLevelItems(rows);
}

// Replaces the whole list, spelling rows included. A cancelled result changes nothing, since the
// newer check brings its own.
void TProblems::showResult(const CheckResult& result, const DocumentRef& document) {
    if (result.cancelled) return;
    Problems->clear();
    showDocument(document);
    if (document == nullptr) return;
    addRows(result.problems);
    setCountNote(document, result.problems.size(), result.unlisted, problemWords());
    emit checked();
}

void TProblems::showPart(const CheckResult& result, const DocumentRef& document,
                         qsizetype firstLine, qsizetype lastLine) {
    if (result.cancelled) return;
    if (document == nullptr || checked_ != document) {
        Problems->clear();
        showDocument(document);
        if (document == nullptr) return;
    }
    // The rows of the lines checked go; the others stay where the changes moved them. The new
    // ones go in before the first row below the part (the spelling rows stand at the end).
    for (int i = Problems->topLevelItemCount() - 1; i >= 0; --i) {
        // Going from the last row to the first keeps the indexes still to be visited valid while
        // rows are taken out.
        QTreeWidgetItem* row = Problems->topLevelItem(i);
        if (!isSpellingRow(row) && rowLine(row) >= firstLine && rowLine(row) <= lastLine)
            delete Problems->takeTopLevelItem(i);
    }
    // (finding where an earlier mark of a line stands costs a look at every line of the page)
    marks_.unmark(firstLine, lastLine);
    int at = 0;
    // The part's old rows are gone by now, so this stops at the first row below the part, at the
    // first spelling row or at the end.
    while (at < Problems->topLevelItemCount() && !isSpellingRow(Problems->topLevelItem(at)) &&
           rowLine(Problems->topLevelItem(at)) < firstLine)
        ++at;
    // addRows can only append, so the new rows are taken off the end again and put in at their
    // place. With 7 rows before and 3 new ones, rows 9, 8 and 7 are taken, and prepending restores
    // their order.
    const int before = Problems->topLevelItemCount();
    addRows(result.problems);
    QList<QTreeWidgetItem*> added;
    while (Problems->topLevelItemCount() > before)
        added.prepend(Problems->takeTopLevelItem(Problems->topLevelItemCount() - 1));
    Problems->insertTopLevelItems(at, added);
    qsizetype listed = 0;
    // Rows kept from earlier parts count too, so the note gives the number for the list and not
    // for this part alone.
    for (int i = 0; i < Problems->topLevelItemCount(); ++i)
        listed += !isSpellingRow(Problems->topLevelItem(i));
    setCountNote(document, listed, result.unlisted, problemWords(),
                 tr(" (as you type, the lines on screen are checked: lines %1 to %2 last)")
                     .arg(firstLine + 1)
                     .arg(lastLine + 1));
    emit checked();
}

bool TProblems::checkingSpelling() const {
    return spellingJob_->busy();
}

// Works on a copy of the text, as check() does, but leaves the live check's timer and the
// following of lines alone.
void TProblems::checkSpelling(TEditForm* document) {
    if (document == nullptr) return;
    QByteArray text = document->Editor->pageUtf8();
    setNote(document, tr("Checking the spelling of "), QStringLiteral("..."));
    // The fallback language and the ignored words are fetched here, when the function is made, and
    // not on the worker.
    spellingJob_->start(
        [text = std::move(text), fallback = fallbackSpellLanguage(),
         ignored = ignoredWords(*document->Editor)](const std::atomic_bool& cancelled) {
            // The bv:: is needed, as the method of the same name hides the function.
            return bv::checkSpelling(text, fallback, ignored, cancelled);
        },
        [this, d = DocumentRef(document)](const SpellingResult& r) { showSpelling(r, d); });
}

// The new rows are appended behind those of the page check, an order showPart relies on when it
// looks for the place of its own.
void TProblems::showSpelling(const SpellingResult& result, const DocumentRef& document) {
    if (result.cancelled) return;
    // The rows of the last check of the same page stay; the last spelling rows go.
    if (checked_ != document) {
        Problems->clear();
        showDocument(document);
    } else {
        for (int i = Problems->topLevelItemCount() - 1; i >= 0; --i)
            if (isSpellingRow(Problems->topLevelItem(i))) delete Problems->takeTopLevelItem(i);
    }
    if (document == nullptr) return;
    addRows(result.problems);
    QString missing;
    if (!result.missing.isEmpty())
        missing = tr("; no dictionary is installed for %1")
                      .arg(result.missing.join(QStringLiteral(", ")));
    setCountNote(
        document, result.problems.size(), result.unlisted,
        {tr("No misspelt words found in "), tr("1 misspelt word in "), tr("%1 misspelt words in ")},
        missing);
    emit spellingChecked();
}

void TProblems::setCountNote(TEditForm* document, qsizetype listed, qsizetype unlisted,
                             const std::array<QString, 3>& counted, const QString& more) {
    const auto [before, after] = countWords(listed, unlisted, counted);
    setNote(document, before, after + more);
}

// Keeps the words around the name apart from it, so that showNote can put the note together again
// after a rename. Dropping the former connection leaves one document at most to follow.
void TProblems::setNote(TEditForm* document, const QString& before, const QString& after) {
    disconnect(renamed_);
    named_ = document;
    noteBefore_ = before;
    noteAfter_ = after;
    // Save As and the other renames change the caption, which the note follows.
    if (document != nullptr)
        renamed_ =
            connect(document, &QWidget::windowTitleChanged, this, guarded([this] { showNote(); }));
    showNote();
}

void TProblems::showNote() {
    // Without a document the label is emptied, so a text of another sort must be set after
    // setNote, as the site check does.
    if (named_ == nullptr) return ProblemsNote->clear();
    ProblemsNote->setText(noteBefore_ + named_->caption() + noteAfter_);
}

// A site check's row is known by its file and is passed on as a signal, since its page need not be
// open; a page's row sets the caret in the document checked.
void TProblems::chooseRow(QTreeWidgetItem* row) {
    if (row != nullptr && !row->data(LineColumn, FileRole).toString().isEmpty()) {
        emit fileRowChosen(row->data(LineColumn, FileRole).toString(),
                           row->text(LineColumn).toInt(), row->text(ColumnColumn).toInt());
        return;
    }
    if (row == nullptr || checked_ == nullptr) return;
    TEditForm* d = checked_;
    // The window comes to the front first, so that the caret and the focus go to a page the user
    // sees.
    if (QMdiArea* area = d->mdiArea(); area != nullptr && area->currentSubWindow() != d)
        area->setActiveSubWindow(d);
    // The mark follows its line as lines come and go above it; once the text changed there,
    // the line the check found is taken.
    int line = marks_.lineOf(row->data(LineColumn, HandleRole).toInt());
    if (line < 0) line = row->text(LineColumn).toInt() - 1;
    RichEdit& e = *d->Editor;
    e.setSelStart(positionAt(e, line, row->text(ColumnColumn).toInt()));
    // setSelStart takes a QString index but showPlace a byte offset, so the caret's place is asked
    // back from the page.
    const qsizetype caret = e.page().caretByte();
    e.showPlace(caret, caret);
    e.setFocus();
}

// The list belongs to no page from here on: marks, checked_ and the connection to the last page's
// end are given up, or closing that page would clear the site's rows.
void TProblems::checkSite(const QString& folder) {
    pause_.stop();
    Problems->clear();
    marks_.attach(nullptr);
    checked_ = nullptr;
    disconnect(gone_);
    setNote(nullptr, QString());
    // Set after setNote, which empties the label.
    ProblemsNote->setText(tr("Checking the site ") + QDir::toNativeSeparators(folder) +
                          QStringLiteral("..."));
    // The worker and the pane share ownership of the counters, so they outlive whichever lets go
    // of them first.
    auto done = std::make_shared<std::atomic<qsizetype>>(0);
    auto total = std::make_shared<std::atomic<qsizetype>>(0);
    siteDone_ = done;
    siteTotal_ = total;
    // A range of 0 to 0 shows a busy bar until the first counts arrive.
    CheckProgress->setRange(0, 0);
    CheckProgress->show();
    progressTick_.start();
    job_->start(
        [folder, done, total](const std::atomic_bool& cancelled) {
            return bv::checkSite(folder, cancelled, [&](qsizetype d, qsizetype t) {
                done->store(d);
                total->store(t);
            });
        },
        [this, folder](const SiteCheckResult& r) { showSiteResult(r, folder); });
}

void TProblems::showSiteResult(const SiteCheckResult& result, const QString& folder) {
    progressTick_.stop();
    CheckProgress->hide();
    if (result.cancelled) return;
    Problems->clear();
    // The column was hidden for the rows of a single page; showDocument hides it again.
    Problems->setColumnHidden(FileColumn, false);
    const QDir dir(folder);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(result.problems.size());
    for (const SiteProblem& p : result.problems) {
        // The file is shown relative to the site: for the folder /home/user/site,
        // /home/user/site/a/b.htm reads a/b.htm.
        QTreeWidgetItem* row =
            problemRow(p.problem, {QDir::toNativeSeparators(dir.relativeFilePath(p.file))});
        // Holds the file as the check named it, for the signal; that it is not empty is what tells
        // chooseRow the row is a site's. No mark is set.
        row->setData(LineColumn, FileRole, p.file);
        rows << row;
    }
    Problems->addTopLevelItems(rows);
    const auto [before, after] =
        countWords(result.problems.size(), result.unlisted, problemWords());
    setNote(nullptr, QString());
    ProblemsNote->setText(
        before + tr("%1 pages of %2").arg(result.pages).arg(QDir::toNativeSeparators(folder)) +
        after);
    emit checked();
}

void TProblems::placeCaret(RichEdit& e, int line, int column) {
    e.setSelStart(positionAt(e, std::max(line, 1) - 1, std::max(column, 1)));
    const qsizetype caret = e.page().caretByte();
    e.showPlace(caret, caret);
    e.setFocus();
}

} // namespace bv
