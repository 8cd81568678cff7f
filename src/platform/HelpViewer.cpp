#include "platform/HelpViewer.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace bv {

HelpViewer& HelpViewer::instance() {
    static HelpViewer* viewer = new HelpViewer; // lives until the program ends
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Branvel Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);
    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->addAction(QStringLiteral("Contents"), browser_, &QTextBrowser::home);
    bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    resize(720, 640);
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
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Branvel Help"),
                        QStringLiteral("Cannot find the %1 file. Check that the file exists in "
                                       "the program's folder or its help folder.")
                            .arg(helpFile),
                        QMessageBox::Ok);
        box.exec();
        return;
    }
    browser_->clearHistory();
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

} // namespace bv
