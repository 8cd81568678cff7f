#include "external/Problems.h"

#include "document/ChildWeb.h"
#include "external/PageCheck.h"
#include "external/PageWatch.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Preferences.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bv {

// ---- the pane ----

namespace {

enum Column { LineColumn, ColumnColumn, KindColumn, MessageColumn };
constexpr int HandleRole = Qt::UserRole;

} // namespace

TProblems::TProblems(QWidget* parent)
    : QDockWidget(QStringLiteral("Problems"), parent), job_(new LatestJob(this)) {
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
    Problems->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Column"),
                               QStringLiteral("Kind"), QStringLiteral("Message")});
    Problems->header()->setStretchLastSection(true);
    ProblemsNote = new QLabel(body);
    ProblemsNote->setObjectName(QStringLiteral("ProblemsNote"));
    layout->addWidget(Problems);
    layout->addWidget(ProblemsNote);
    setWidget(body);
    connect(Problems, &QTreeWidget::itemActivated, this,
            guarded([this](QTreeWidgetItem* row, int) { chooseRow(row); }));
    connect(Problems, &QTreeWidget::itemClicked, this,
            guarded([this](QTreeWidgetItem* row, int) { chooseRow(row); }));
    pause_.setSingleShot(true);
    pause_.setInterval(TypingPause);
    connect(&pause_, &QTimer::timeout, this, guarded([this] { check(active_); }));
    connect(&Preferences::current(), &Preferences::changed, this, guarded([this] { watchLive(); }));
}

TProblems::~TProblems() = default;

bool TProblems::checking() const {
    return job_->busy();
}

void TProblems::check(TEditForm* document) {
    pause_.stop();
    if (document == nullptr) return;
    QByteArray text = document->Editor->pageUtf8();
    const QString folder = QFileInfo(pagePath(*document)).absolutePath();
    setNote(document, QStringLiteral("Checking "), QStringLiteral("..."));
    job_->start(
        [text = std::move(text), folder](const std::atomic_bool& cancelled) {
            return checkPage(text, folder, cancelled);
        },
        [this, d = DocumentRef(document)](const CheckResult& r) { showResult(r, d); });
}

void TProblems::follow(TEditForm* active) {
    if (active == active_) return;
    active_ = active;
    watchLive();
}

void TProblems::watchLive() {
    disconnect(typing_);
    pause_.stop();
    if (active_ == nullptr || !Preferences::current().flag(QStringLiteral("CheckAsIType"))) return;
    typing_ = connect(&active_->Editor->page(), &Page::changing, this,
                      guarded([this](const PageChange&) { pause_.start(); }));
    if (checked_ != active_ || !checking()) check(active_);
}

void TProblems::showResult(const CheckResult& result, const DocumentRef& document) {
    if (result.cancelled) return;
    Problems->clear();
    checked_ = document;
    if (document == nullptr) {
        marks_.attach(nullptr);
        setNote(nullptr, QString());
        return;
    }
    marks_.attach(document->Editor);
    // The rows go with their document.
    disconnect(gone_);
    gone_ = connect(document, &QObject::destroyed, this, guarded([this] {
                        Problems->clear();
                        setNote(nullptr, QString());
                    }));
    QList<QTreeWidgetItem*> rows;
    rows.reserve(result.problems.size());
    for (const Problem& p : result.problems) {
        auto* row = new QTreeWidgetItem(
            {QString::number(p.line), QString::number(p.column), p.kind, p.message});
        row->setData(LineColumn, HandleRole, marks_.mark(p.line - 1));
        row->setTextAlignment(LineColumn, Qt::AlignRight);
        row->setTextAlignment(ColumnColumn, Qt::AlignRight);
        rows << row;
    }
    Problems->addTopLevelItems(rows);
    const qsizetype found = result.problems.size() + result.unlisted;
    const QString before = found == 0   ? QStringLiteral("No problems found in ")
                           : found == 1 ? QStringLiteral("1 problem in ")
                                        : QStringLiteral("%1 problems in ").arg(found);
    QString after;
    if (result.unlisted > 0)
        after = QStringLiteral(" (the first %1 are listed)").arg(result.problems.size());
    setNote(document, before, after);
    emit checked();
}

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
    if (named_ == nullptr) return ProblemsNote->clear();
    ProblemsNote->setText(noteBefore_ + named_->caption() + noteAfter_);
}

void TProblems::chooseRow(QTreeWidgetItem* row) {
    if (row == nullptr || checked_ == nullptr) return;
    TEditForm* d = checked_;
    if (QMdiArea* area = d->mdiArea(); area != nullptr && area->currentSubWindow() != d)
        area->setActiveSubWindow(d);
    // The mark follows its line as lines come and go above it; once the text changed there,
    // the line the check found is taken.
    int line = marks_.lineOf(row->data(LineColumn, HandleRole).toInt());
    if (line < 0) line = row->text(LineColumn).toInt() - 1;
    RichEdit& e = *d->Editor;
    e.setSelStart(positionAt(e, line, row->text(ColumnColumn).toInt()));
    const qsizetype caret = e.page().caretByte();
    e.showPlace(caret, caret);
    e.setFocus();
}

} // namespace bv
