#include "platform/HelpViewer.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace bv {

HelpViewer& HelpViewer::instance() {
    static HelpViewer* viewer = new HelpViewer; // lives until the program ends
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Branvel Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->addAction(tr("Contents"), browser_, &QTextBrowser::home);
    bar->addAction(tr("Back"), browser_, &QTextBrowser::backward);
    bar->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
    resize(720, 640);
}

void HelpViewer::placeBesideTheProgram() {
    // Left to the window manager, the window opens at the screen's top left corner, over the
    // main window's menu bar, tool bars and the start of the page, which it then hides for as
    // long as it is in front. It opens at the right edge of the screen instead, at most half
    // the screen wide, so that the menus and the page stay in sight beside it; the user's own
    // placement is kept from then on.
    const QWidget* program = QApplication::activeWindow();
    const QScreen* screen =
        program != nullptr ? program->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    const int width = std::min(720, free.width() / 2);
    const int height = std::min(free.height() * 4 / 5, std::max(640, free.height() * 2 / 3));
    resize(width, height);
    // The frame the window manager adds is not known before the window is shown: a margin
    // leaves room for it.
    const int margin = 24;
    move(free.right() - width - margin, free.top() + (free.height() - height) / 2);
}

QStringList HelpViewer::searchDirectories() {
    const QString dir = programDirectory();
    return {dir, dir + QStringLiteral("/help"), QStringLiteral(BRANVEL_DATA_DIR "/help")};
}

QString HelpViewer::locate(const QString& helpFile, const QStringList& directories) {
    if (helpFile.isEmpty() || helpFile.contains(QLatin1Char('/'))) return {};
    QStringList names{helpFile};
    const QFileInfo info(helpFile);
    names << info.completeBaseName() + QStringLiteral(".html");
    for (const QString& dir : directories)
        for (const QString& name : names) {
            const QFileInfo candidate(QDir(dir), name);
            if (candidate.isFile() && candidate.isReadable()) return candidate.absoluteFilePath();
        }
    return {};
}

void HelpViewer::showHelpFile(const QString& helpFile) {
    const QString path = locate(helpFile, searchDirectories());
    if (path.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Branvel Help"),
                        tr("Cannot find the %1 file. Check that the file exists in "
                           "the program's folder or its help folder.")
                            .arg(helpFile),
                        QMessageBox::Ok);
        box.exec();
        return;
    }
    browser_->clearHistory();
    browser_->setSource(QUrl::fromLocalFile(path));
    if (!placed_) {
        placed_ = true;
        placeBesideTheProgram();
    }
    show();
    raise();
    activateWindow();
}

} // namespace bv
