#include "document/OutsideChanges.h"

#include "document/ChildWeb.h"
#include "document/TextDiff.h"
#include "document/TextFile.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {

// How long the news of a change waits for more of it: a program writing a file in pieces
// gives several, and the page is loaded again once, when it is done.
constexpr int SettleDelay = 150;
// How long a check waits for a modal window of the program to close.
constexpr int ModalDelay = 250;

QPushButton* barButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // The bar never takes the focus: the keys being typed go on into the page, also after a
    // click on one of its buttons.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
}

} // namespace

OutsideChangeBar::OutsideChangeBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("OutsideChange"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc8));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    Message->setTextFormat(Qt::PlainText);
    Message->setFocusPolicy(Qt::NoFocus);
    ReloadButton = barButton(this, "ReloadButton", tr("Reload"),
                             tr("Load the file as the other program left it; Undo "
                                "brings back your text"));
    DifferencesButton = barButton(this, "DifferencesButton", tr("Show differences"),
                                  tr("Show how your page differs from the file, in a window of its "
                                     "own"));
    KeepButton = barButton(this, "KeepButton", tr("Keep mine"),
                           tr("Keep your text; saving asks before it overwrites the "
                              "file"));
    CloseButton = barButton(this, "CloseButton", tr("Close"), tr("Close this bar"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(Message, 1);
    row->addWidget(ReloadButton);
    row->addWidget(DifferencesButton);
    row->addWidget(KeepButton);
    row->addWidget(CloseButton);
    hide();
}

void OutsideChangeBar::tell(News news, const QString& message) {
    news_ = news;
    Message->setText(message);
    ReloadButton->setVisible(news == News::Changed || news == News::Failed);
    DifferencesButton->setVisible(news == News::Changed);
    KeepButton->setVisible(news == News::Changed || news == News::Gone || news == News::Failed);
    CloseButton->setVisible(news == News::Reloaded);
    show();
}

TDifferences::TDifferences(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TDifferences"));
    Diff = new QPlainTextEdit(this);
    Diff->setObjectName(QStringLiteral("Diff"));
    Diff->setReadOnly(true);
    Diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    Diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Diff);
    resize(720, 480);
}

void TDifferences::keyPressEvent(QKeyEvent* e) {
    // Esc closes it, as it closes a dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TDifferences::showDifferences(const QString& path, const QString& diff) {
    setWindowTitle(tr("Differences - ") + path);
    Diff->setPlainText(diff.isEmpty() ? tr("The page and the file are the same.") : diff);
}

OutsideChanges::OutsideChanges(TEditForm& form)
    : QObject(&form), form_(form), bar_(new OutsideChangeBar) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            guarded([this] { changedOnDisk(); }));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            guarded([this] { changedOnDisk(); }));
    checkTimer_.setSingleShot(true);
    connect(&checkTimer_, &QTimer::timeout, this, guarded([this] { check(); }));
    connect(bar_->ReloadButton, &QPushButton::clicked, this,
            guarded([this] { ReloadButtonClick(); }));
    connect(bar_->DifferencesButton, &QPushButton::clicked, this,
            guarded([this] { DifferencesButtonClick(); }));
    connect(bar_->KeepButton, &QPushButton::clicked, this, guarded([this] { KeepButtonClick(); }));
    connect(bar_->CloseButton, &QPushButton::clicked, this,
            guarded([this] { CloseButtonClick(); }));
}

void OutsideChanges::fileIs(const QString& path, const FileStamp& loaded,
                            const FileStamp& noticed) {
    path_ = path;
    loaded_ = loaded;
    noticed_ = noticed;
    bar_->hide(); // old news
    watch();
}

void OutsideChanges::writtenTo(const QString& path) {
    if (path != path_) return;
    loaded_ = noticed_ = fileStamp(path);
}

void OutsideChanges::recoveredOverChanged(bool fileGone) {
    tell(fileGone ? OutsideChangeBar::News::Gone : OutsideChangeBar::News::Changed);
}

void OutsideChanges::watch() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (path_.isEmpty()) return;
    // The folder too: a file replaced by another, deleted or made anew shows there.
    watcher_.addPath(QFileInfo(path_).absolutePath());
    if (QFileInfo::exists(path_)) watcher_.addPath(path_);
}

void OutsideChanges::changedOnDisk() {
    // A file replaced or deleted is no longer watched under its name.
    if (!path_.isEmpty() && !watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    checkTimer_.start(SettleDelay);
}

void OutsideChanges::activated() {
    if (path_.isEmpty() || checkTimer_.isActive()) return;
    // Looked at once the activation is over, not in the middle of it.
    checkTimer_.start(0);
}

void OutsideChanges::tell(OutsideChangeBar::News news) {
    using News = OutsideChangeBar::News;
    QString message;
    switch (news) {
    case News::Changed:
        message = tr("%s has been changed by another program. Your unsaved changes "
                     "stay as they are until you choose.");
        break;
    case News::Reloaded:
        message = tr("%s has been changed by another program and was loaded again. "
                     "Undo brings back the text as it was.");
        break;
    case News::Gone:
        message = tr("%s has been deleted or moved by another program. Save web "
                     "writes it anew.");
        break;
    case News::Failed:
        message = tr("%s has been changed by another program, and loading it again "
                     "failed: ") +
                  failure_ + QLatin1Char('.');
        break;
    }
    bar_->tell(news, format(message, path_));
}

void OutsideChanges::check() {
    using News = OutsideChangeBar::News;
    if (path_.isEmpty() || form_.caption() != path_) return;
    // Not under a modal window of the program, which may be busy with the page.
    if (QApplication::activeModalWidget() != nullptr) {
        checkTimer_.start(ModalDelay);
        return;
    }
    const FileStamp now = fileStamp(path_);
    if (now == noticed_) return;
    noticed_ = now; // told once of each change
    RichEdit& editor = *form_.Editor;
    if (!now.exists) {
        editor.setModified(true); // closing asks, and Save writes it anew
        tell(News::Gone);
        return;
    }
    std::optional<PageBytes> file;
    try {
        file = loadTextFile(path_);
    } catch (const Error& e) {
        failure_ = e.message();
    }
    if (file && file->format == editor.format() && file->utf8 == editor.pageUtf8()) {
        // The file holds the page as it is (only touched, or written with the same text):
        // nothing to tell, and nothing to ask before a save.
        if (editor.modified())
            loaded_ = file->stamp;
        else
            form_.reloadDecoded(*file);
        bar_->hide();
        return;
    }
    if (editor.modified()) {
        tell(News::Changed);
        return;
    }
    if (!file) {
        editor.setModified(true); // the text on screen is no longer the file's
        tell(News::Failed);
        return;
    }
    form_.reloadDecoded(*file);
    tell(News::Reloaded);
}

void OutsideChanges::ReloadButtonClick() {
    form_.reload(); // raises "Cannot open file %s", leaving the page and the bar as they are
    if (differences_) differences_->close();
}

void OutsideChanges::DifferencesButtonClick() {
    const PageBytes file = loadTextFile(path_);
    const QByteArray page = form_.Editor->pageUtf8();
    if (!differences_) differences_ = new TDifferences(&form_);
    differences_->showDifferences(
        path_, unifiedDiff(file.utf8, page, path_ + tr(" (the file)"), path_ + tr(" (this page)")));
    differences_->show();
    differences_->raise();
    differences_->activateWindow();
}

void OutsideChanges::KeepButtonClick() {
    form_.Editor->setModified(true); // the text on screen is no longer the file's
    bar_->hide();
}

void OutsideChanges::CloseButtonClick() {
    bar_->hide();
}

bool OutsideChanges::mayOverwrite(const QString& path) {
    if (path != path_) return true; // another file: Save As asked about it
    const FileStamp now = fileStamp(path);
    if (!now.exists || now == loaded_) return true;
    noticed_ = now;
    return platform().askYesNo(format(
        tr("%s has been changed by another program since it was opened. Overwrite it?"), path));
}

} // namespace bv
