#include "document/ChildWeb.h"

#include "document/ColourScan.h"
#include "document/DocumentHost.h"
#include "document/OutsideChanges.h"
#include "document/RecoveryJournal.h"
#include "document/TextDiff.h"
#include "document/TextFile.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace bv {

namespace {
DocumentHost* theHost = nullptr;

QFrame* band(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFixedHeight(8);
    f->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f3a68, stop:0.5 #5b7fb8, "
        "stop:1 #1f3a68);"));
    return f;
}

// The question a save asks when a Windows-1252 page holds characters that Windows-1252 cannot
// hold: the page's path and the first of those characters.
QString unencodableQuestion(const QString& path, char32_t first) {
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(first), 4, 16, QLatin1Char('0')).toUpper();
    // A character that shows nothing by itself (a control, format or space character) is named
    // by its number only.
    const QString named = QChar::isPrint(first) && !QChar::isSpace(first)
                              ? QStringLiteral("\"") + QString::fromUcs4(&first, 1) +
                                    QStringLiteral("\" (") + code + QLatin1Char(')')
                              : code;
    return unencodableMessage(path) +
           QCoreApplication::translate("ChildWeb", ". The first is %1.").arg(named);
}

// The answers to that question, in the order of its buttons.
enum class UnencodableAnswer { SaveAsUtf8, WriteReferences, Cancel };
const QStringList& unencodableChoices() {
    static const QStringList choices{
        QCoreApplication::translate("ChildWeb", "Save as UTF-8"),
        QCoreApplication::translate("ChildWeb", "Write character references"),
        QCoreApplication::translate("ChildWeb", "Cancel")};
    return choices;
}
} // namespace

DocumentHost* documentHost() {
    return theHost;
}
void setDocumentHost(DocumentHost* host) {
    theHost = host;
}

void withActiveDocument(const std::function<void(TEditForm&)>& command) {
    if (theHost == nullptr) return;
    TEditForm* doc = theHost->activeDocument();
    if (doc == nullptr) return;
    RichEdit::UndoGroup group(doc->Editor);
    command(*doc);
}

void withActiveEditor(const std::function<void(RichEdit&)>& command) {
    withActiveDocument([&](TEditForm& doc) { command(*doc.Editor); });
}

QString activeSelection() {
    QString selected;
    withActiveEditor([&](RichEdit& e) { selected = e.selText(); });
    return selected;
}

QString initialPageText() {
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> What's the title ?? </TITLE>\r\n</HEAD>\r\n"
                          "<BODY>\r\n\r\nCreate your web here...\r\n\r\n</BODY>\r\n</HTML>\r\n");
}

bool isUntitledCaption(const QString& caption) {
    static const QRegularExpression untitled(QStringLiteral("^Untitled[0-9]+$"));
    return untitled.match(caption).hasMatch();
}

TEditForm::TEditForm(QWidget* parent)
    : QMdiSubWindow(parent), Editor(new RichEdit), PopupMenu1(new QMenu(this)),
      printer_(std::make_unique<QsciPrinter>()) {
    setObjectName(QStringLiteral("TEditForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaption(QStringLiteral("Untitled1"));
    resize(327, 227);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(band(body));
    layout->addWidget(Editor, 1);
    layout->addWidget(band(body));
    setWidget(body);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const char* caption, void (*op)(RichEdit&)) {
        QAction* a = PopupMenu1->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, guarded([this, op] { contextCommand(op); }));
        return a;
    };
    Undo2 = item("Undo2", "Undo", [](RichEdit& e) { e.undoLast(); });
    PopupMenu1->addSeparator();
    Cut2 = item("Cut2", "Cut", [](RichEdit& e) { e.cutSelection(); });
    Copy2 = item("Copy2", "Copy", [](RichEdit& e) { e.copySelection(); });
    Paste2 = item("Paste2", "Paste", [](RichEdit& e) { e.pasteClipboard(); });
    PopupMenu1->addSeparator();
    Delete2 = item("Delete2", "Delete", [](RichEdit& e) { e.deleteSelection(); });
    PopupMenu1->addSeparator();
    Edittag2 = PopupMenu1->addAction(tr("Edit tag..."));
    Edittag2->setObjectName(QStringLiteral("Edittag2"));
    Edittag2->setStatusTip(tr("Change the tag at the caret in its dialog"));
    // Pick colour joins the menu, behind a separator, only while it is opened over a colour.
    auto* colourSeparator = new QAction(this);
    colourSeparator->setSeparator(true);
    Pickcolour2 = new QAction(tr("Pick colour"), this);
    Pickcolour2->setObjectName(QStringLiteral("Pickcolour2"));
    Pickcolour2->setStatusTip(tr("Change this colour in the colour dialog"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, guarded([this, colourSeparator] {
                PopupMenu1->removeAction(colourSeparator);
                PopupMenu1->removeAction(Pickcolour2);
                if (colourValueAt(Editor->utf8(), Editor->contextPosition()))
                    PopupMenu1->addActions({colourSeparator, Pickcolour2});
            }));
    Editor->setContextMenu(PopupMenu1);

    Editor->loadText(initialPageText());
}

TEditForm::~TEditForm() = default;

void TEditForm::watchOutsideChanges(OutsideChanges* watch) {
    disk_ = watch;
    // The bar stands above the editor.
    auto* layout = static_cast<QVBoxLayout*>(widget()->layout());
    layout->insertWidget(layout->indexOf(Editor), disk_->bar());
}

void TEditForm::fileIsPage(const QString& path, const FileStamp& stamp) {
    if (disk_) disk_->fileIs(path, stamp);
    if (journal_) journal_->textIsFile(path, stamp);
}

void TEditForm::keepRecoveryRecord(std::unique_ptr<RecoveryJournal> journal) {
    journal_ = std::move(journal);
    const auto named = [this] {
        journal_->setName(caption(), isUntitledCaption(caption()) ? QString() : caption());
    };
    named();
    connect(this, &QWidget::windowTitleChanged, this, guarded(named));
}

QString TEditForm::recordPath() const {
    return journal_ ? journal_->recordPath() : QString();
}

void TEditForm::contextCommand(void (*op)(RichEdit&)) {
    RichEdit::UndoGroup group(Editor);
    op(*Editor);
}

void TEditForm::FormCreate() {
    if (CommandLineFilePending) {
        CommandLineFilePending = false;
        // A file that cannot be read is reported and leaves this window "Untitled1".
        guard([&] { LoadDocument(CommandLineFile); });
    }
    CurrentFileName = QStringLiteral("Untitled");
    if (theHost != nullptr) theHost->setDocumentCommandsEnabled(true);
}

void TEditForm::FormActivate() {
    CurrentFileName = caption();
    if (disk_) disk_->activated();
}

void TEditForm::loadDecoded(const QString& path, const PageBytes& page) {
    setCaption(path);
    Editor->setFormat(page.format);
    Editor->loadUtf8(page.utf8);
    fileLoaded(path, page.stamp);
}

void TEditForm::fileLoaded(const QString& path, const FileStamp& read) {
    fileIsPage(path, read.exists ? read : fileStamp(path));
}

void TEditForm::reload() {
    reloadDecoded(loadTextFile(caption()));
}

void TEditForm::reloadDecoded(const PageBytes& page) {
    const qsizetype line = Editor->caretLine();
    bool changed = false;
    {
        // One undo step, which changes only the part of the text that differs.
        RichEdit::UndoGroup group(Editor);
        if (Editor->holding()) {
            // A form in progress ends: the text it held goes back into the page first, so
            // that Undo brings back the whole page as it was.
            Editor->releaseHeld();
            emit Editor->holdEnded();
        }
        const QByteArrayView now = Editor->utf8();
        const CommonEnds same = commonEnds(now, page.utf8);
        const qsizetype length = now.size() - same.prefix - same.suffix;
        const QByteArrayView replacement = QByteArrayView(page.utf8).sliced(
            same.prefix, page.utf8.size() - same.prefix - same.suffix);
        changed = length > 0 || !replacement.isEmpty();
        if (changed) Editor->replaceBytes(same.prefix, length, replacement);
    }
    Editor->setFormat(page.format);
    Editor->setModified(false);
    if (changed) Editor->goToLine(line);
    const FileStamp stamp = page.stamp.exists ? page.stamp : fileStamp(caption());
    fileIsPage(caption(), stamp);
}

void TEditForm::recover(const RecoveredPage& page) {
    const QString& path = page.header.path;
    if (!path.isEmpty()) setCaption(path);
    Editor->setFormat(page.format);
    Editor->loadUtf8(page.utf8);
    if (!path.isEmpty()) {
        // A save asks before it overwrites a file that changed since the record began; the
        // recovery window has already told of such a change.
        if (disk_) disk_->fileIs(path, page.header.stamp, fileStamp(path));
        if (journal_) journal_->textIsBasedOn(path, page.header.stamp);
        // The bar above the page tells of it too, where the page can be compared with the
        // file.
        if (disk_ && (page.disk == RecoveredPage::Disk::Changed ||
                      page.disk == RecoveredPage::Disk::Missing))
            disk_->recoveredOverChanged(page.disk == RecoveredPage::Disk::Missing);
    }
    Editor->setModified(true);
    if (journal_)
        journal_->flush(); // the window's own record is written before the one it came from goes
}

TEditForm::SaveWatch::SaveWatch(TEditForm& form)
    : form_(form), savePoints_(form.Editor->savePoints()), exceptions_(std::uncaught_exceptions()) {
}

TEditForm::SaveWatch::~SaveWatch() {
    if (std::uncaught_exceptions() != exceptions_) {
        if (form_.disk_)
            form_.disk_->writtenTo(form_.caption()); // a write that failed: the text is not saved
    } else if (form_.Editor->savePoints() != savePoints_)
        form_.saved();
}

void TEditForm::saved() {
    const FileStamp stamp = fileStamp(caption());
    fileIsPage(caption(), stamp);
    emit pageSaved(caption());
}

void TEditForm::LoadDocument(const QString& path) {
    // The page goes into the editor as it is read, so that a large page is never held twice
    // while it loads. A file that cannot be opened leaves the window as it was; one whose
    // reading fails part way, its text as it was.
    const QByteArray before = Editor->utf8().toByteArray();
    const std::optional<PageFormat> page = Editor->loadFile(path);
    if (!page) {
        if (Editor->utf8() != QByteArrayView(before)) Editor->loadUtf8(before);
        throw Error(format(tr("Cannot open file %s"), path));
    }
    setCaption(path);
    Editor->setFormat(page->format);
    fileLoaded(path, page->stamp);
}

bool TEditForm::save() {
    // A file another program changed is not overwritten unasked; what this save writes is no
    // change of another program's.
    if (!isUntitledCaption(caption()) && disk_ && !disk_->mayOverwrite(caption())) return false;
    const SaveWatch watch(*this);
    if (isUntitledCaption(caption())) return saveAs();
    // The whole page is written, with any text a form in progress holds out of it.
    const QString text = Editor->pageText();
    TextFormat fmt = Editor->format();
    Unencodable unencodable = Unencodable::Refuse;
    if (fmt.encoding == Encoding::Windows1252)
        if (const std::optional<char32_t> first = firstUnencodable(text)) {
            // The user decides how the page keeps what its encoding cannot hold; the encoding
            // never changes without being asked.
            const int answer =
                platform().choose(unencodableQuestion(caption(), *first), unencodableChoices(),
                                  int(UnencodableAnswer::Cancel));
            switch (UnencodableAnswer(answer)) {
            case UnencodableAnswer::SaveAsUtf8:
                fmt.encoding = Encoding::Utf8;
                fmt.byteOrderMark = false;
                break;
            case UnencodableAnswer::WriteReferences:
                unencodable = Unencodable::WriteReference;
                break;
            case UnencodableAnswer::Cancel:
            default:
                return false;
            }
        }
    CurrentFileName = caption();
    saveTextFile(caption(), text, fmt, unencodable);
    Editor->setFormat(fmt);
    Editor->setModified(false);
    return true;
}

bool TEditForm::saveAs() {
    FileDialogSpec spec{tr("Save web as"), tr("Html - files|*.htm|Text - files|*.txt"),
                        QStringLiteral("htm"), CurrentFileName};
    const auto chosen = platform().saveFileName(spec);
    if (!chosen) return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo::exists(path) &&
        platform().confirm(format(tr("OK to overwrite %s"), path)) != Answer::Yes)
        return false;
    const QString oldCaption = caption();
    const QString oldCurrentFileName = CurrentFileName;
    CurrentFileName = path;
    setCaption(path);
    if (save()) return true;
    // The user cancelled the save's own question and nothing was written: the page keeps the
    // name it had, as after any cancelled Save As.
    setCaption(oldCaption);
    CurrentFileName = oldCurrentFileName;
    return false;
}

void TEditForm::Printweb1Click() {
    if (!platform().printDialog(*printer_)) return;
    if (!Editor->printText(*printer_, CurrentFileName))
        throw Error(format(tr("Cannot print %s"), CurrentFileName));
}

void TEditForm::Printsetup() {
    platform().printerSetup(*printer_);
}

bool TEditForm::FormCloseQuery() {
    if (!Editor->modified()) return true;
    switch (platform().confirm(tr("Save changes to %1?").arg(caption()))) {
    case Answer::Yes: {
        // A cancelled Save As or a failed save keeps the window open with its changes.
        bool saved = false;
        guard([&] { saved = save(); });
        return saved;
    }
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void TEditForm::closeEvent(QCloseEvent* e) {
    if (closing_ || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    closing_ = true;
    QMdiSubWindow::closeEvent(e);
    if (e->isAccepted())
        FormClose();
    else
        closing_ = false;
}

void TEditForm::FormClose() {
    if (theHost == nullptr) return;
    bool others = false;
    for (TEditForm* d : theHost->documents())
        if (d != this) others = true;
    if (!others) theHost->setDocumentCommandsEnabled(false);
}

} // namespace bv
