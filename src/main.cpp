// Branvel, an editor for web pages written by hand as HTML source.
#include "app/Main.h"
#include "app/GeometryLog.h"
#include "app/Language.h"
#include "app/StartBV.h"
#include "external/LivePreview.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char* argv[]) {
    bv::prepareBrowserEngine(); // before the application object, as the engine needs
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Branvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/branvel.svg")));
    // Names the desktop entry, by which a Wayland compositor finds the program's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("branvel"));
    bv::installStartLanguage(); // before any window
    bv::installGeometryLog();   // a debug aid for the desktop tests, off by default
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    std::unique_ptr<bv::TFrameForm> main(bv::startProgram(arguments));
    return QApplication::exec();
}
