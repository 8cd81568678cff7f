// The program on a Wayland desktop: started on the Wayland platform of a headless compositor
// (tests/wayland/run.sh starts one), its main window and a dialog are shown as Wayland
// surfaces, a page opened from the command line takes typed keys and is saved byte for byte.
#include "TestSupport.h"

#include <QGuiApplication>
#include <QWindow>

class WaylandSession : public QObject {
    Q_OBJECT

private slots:
    void runsOnWayland() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void opensTypesAndSaves() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(page, QByteArray("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n"));
        bvtest::Program p({page});
        bv::TFrameForm& main = p.main();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(p.active()->caption(), page);

        bv::RichEdit& editor = p.editor();
        editor.setFocus();
        QTest::keyClicks(&editor, QStringLiteral("<P>Typed on Wayland</P>"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY(editor.modified());
        p.trigger(QStringLiteral("Saveweb1"));
        QVERIFY(!editor.modified());
        QCOMPARE(
            bvtest::readAll(page),
            QByteArray("<P>Typed on Wayland</P>\r\n<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n"));

        // A dialog is a surface of its own beside the main window.
        p.trigger(QStringLiteral("Hyperlink1"));
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("THyper")) dialog = w;
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
};

QTEST_MAIN(WaylandSession)
#include "wayland_session.moc"
