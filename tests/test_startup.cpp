// Start-up: every window in its place of the creation order, the splash and its waits, and the
// settings read.
#include "TestSupport.h"

#include "app/StartBV.h"
#include "external/FTPs.h"
#include "external/Preview.h"

#include <QApplication>
#include <QLabel>

using namespace bv;

// Starts the whole program in-process through bvtest::Program and checks the state start-up leaves
// behind. Constructing a Program runs the entire start-up, so a test prepares its conditions
// first, either by writing bvdata.ini beside the test executable or by passing a callback that
// receives the scripted platform. That platform records the waits start-up asks for and can run a
// hook at each one, which lets a test look at the screen midway. The settings file and globals
// such as FtpProgram outlive a Program, so the tests that write the file remove it at their end.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Compares two lists gathered in one pass over the main window's children, so a missing,
    // repeated or misplaced window shows up as a difference in the names.
    void createsEveryWindowInOrder() {
        QStringList created;
        QStringList titles;
        bvtest::Program p;
        const QStringList expected{"THyper",    "TAboutBV",   "THorLine",  "TStartUp", "TBackImage",
                                   "TImageAdd", "TBackSound", "TBullets",  "TFonts",   "TFontColor",
                                   "TChars2",   "TFrames",    "TFrames1",  "TFrames2", "TLinkColor",
                                   "TTables",   "TFormAdd",   "TListboxs", "TReplace", "TFind",
                                   "TFTPing",   "TXTables",   "TXForms",   "TXLinks",  "TXImages1",
                                   "TXImages2", "TTagslist"};
        // Paired by position with the names above, 27 of each, so a new window needs an entry at
        // the same index in both lists. Captions repeat: "Extra HTML" stands for the five windows
        // from TXTables to TXImages2, so only the names tell those apart.
        const QStringList captionsExpected{"Create hyperlink",
                                           "About Branvel",
                                           "Insert horizontal line",
                                           "Branvel HTML-editor v3.02",
                                           "Set the background image",
                                           "Insert image",
                                           "Set the background sound",
                                           "Insert a bulletted list",
                                           "Set text font",
                                           "Select color",
                                           "Special characters",
                                           "Create frames",
                                           "Create webpage with frames",
                                           "Create webpage with frames",
                                           "Set the link colors",
                                           "Create table",
                                           "Create a Form",
                                           "Listbox items",
                                           "Replace text",
                                           "Find text",
                                           "Change FTP program",
                                           "Extra HTML",
                                           "Extra HTML",
                                           "Extra HTML",
                                           "Extra HTML",
                                           "Extra HTML",
                                           "List all HTML tags"};
        // The dialogs are children of the main window in the order they were created.
        for (QObject* child : p.main().children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // A dialog with a parent is still a window of its own, which isWindow() separates from
            // embedded children such as bars. A window whose name is not expected is passed over,
            // so an additional one does not fail the comparison.
            if (w == nullptr || !w->isWindow() || !expected.contains(w->objectName())) continue;
            created << w->objectName();
            titles << w->windowTitle();
        }
        QCOMPARE(created, expected);
        QCOMPARE(titles, captionsExpected);
        QCOMPARE(p.main().objectName(), QStringLiteral("TFrameForm"));
        // A maximised document window shows its name in the frame's title, as MDI frames do.
        QVERIFY(p.main().windowTitle().startsWith(QStringLiteral("Branvel")));
        QVERIFY(p.main().isMaximized());
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        // No name filter here: a child window outside the expected list must be hidden after
        // start-up as well.
        for (QObject* child : p.main().children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow())
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void splashShowsItsTextsAndWaits() {
        // Declared before the Program because the wait hook, stored in the platform, keeps a
        // reference to it.
        QStringList seen; // the splash's status text and visibility at each wait
        bvtest::Program p({}, [&](ScriptedPlatform& sp) {
            sp.onWait = [&](int ms) {
                // The waits come while p is still being constructed, so p cannot be used here and
                // the splash is looked up among the application's top-level widgets. An entry
                // reads wait, status text, visible, override cursor set, with the flags as 1 or 0.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("TStartUp"))
                        seen << QStringLiteral("%1 %2 %3 %4")
                                    .arg(ms)
                                    .arg(w->findChild<QLabel*>(QStringLiteral("Status"))->text())
                                    .arg(w->isVisible())
                                    .arg(QApplication::overrideCursor() != nullptr);
                // An extra entry would break the exact comparison below, which is how the main
                // window is shown to stay hidden during both waits.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QLatin1String("TFrameForm") && w->isVisible())
                        seen << "main shown";
            };
        });
        QCOMPARE(seen, (QStringList{"1000 Initializing... 1 1", "1200 Loading program... 1 1"}));
        const QStringList waits = p.platform().texts(QStringLiteral("wait"));
        QCOMPARE(waits, (QStringList{"1000", "1200"}));
        auto* status = p.main().forms.StartUp->findChild<QLabel*>(QStringLiteral("Status"));
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(), QStringLiteral("Loading program..."));
        QVERIFY(!p.main().forms.StartUp->isVisible());
        // Null means that every override cursor set during start-up was restored.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QStringList labels;
        for (QLabel* l : p.main().forms.StartUp->findChildren<QLabel*>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("Branvel")));
        QVERIFY(labels.contains(QStringLiteral("version 3.02")));
        QVERIFY(labels.contains(QStringLiteral("Status:")));
    }

    void withoutTheStartupWindowNothingWaits() {
        // The settings file beside the test program turns the start-up window off.
        const QString beside = programDirectory() + QStringLiteral("/bvdata.ini");
        bvtest::writeAll(beside,
                         "[ftpsession]\r\nprogram=ftp\r\n[Preferences]\r\nStartupWindow=0\r\n");
        // Turned true by any wait at all, whatever is on the screen at that moment.
        bool splashShown = false;
        {
            // The inner block destroys the Program before the settings file is removed.
            bvtest::Program p(
                {}, [&](ScriptedPlatform& sp) { sp.onWait = [&](int) { splashShown = true; }; });
            QVERIFY(!splashShown);
            QVERIFY(p.platform().texts(QStringLiteral("wait")).isEmpty());
            QVERIFY(!p.main().forms.StartUp->isVisible());
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            // The settings are read all the same, and every window is made in its order.
            QCOMPARE(FtpProgram, QStringLiteral("ftp"));
            QVERIFY(p.main().isVisible());
            QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        }
        QFile::remove(beside);
    }

    void readsTheSettings() {
        // The settings file beside the test program holds an FTP program.
        const QString beside = programDirectory() + QStringLiteral("/bvdata.ini");
        // A file left from an earlier run would supply a program name and spoil the first half,
        // which needs start-up without settings.
        QFile::remove(beside);
        {
            bvtest::Program p;
            QCOMPARE(FtpProgram, QString());
            QCOMPARE(PreviewFile, programDirectory() + QStringLiteral("/preview.htm"));
        }
        // The value holds a space and an argument, and must come back whole: "/usr/bin/ftp -v",
        // not cut at the space. A second Program is needed because the settings are read at
        // start-up.
        bvtest::writeAll(beside, "[ftpsession]\r\nprogram=/usr/bin/ftp -v\r\n");
        {
            bvtest::Program p;
            QCOMPARE(FtpProgram, QStringLiteral("/usr/bin/ftp -v"));
        }
        QFile::remove(beside);
    }
};

// Supplies main(), creating the application object before the first test and running the private
// slots in the order they are declared.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
