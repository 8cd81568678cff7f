// Both tool bars keep every button within reach of the mouse however small the main window
// is and however large its text: a button is either shown inside the main window with nothing
// over it, or it opens beside the others through its bar's extension button; and clicking it
// where it shows runs its command. ctest runs this program a second time with the desktop's
// windows scaled to twice their size.
#include "TestSupport.h"

#include "app/WindowArrangement.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

using namespace bv;

namespace {

const char* const ExtensionButton = "qt_toolbar_ext_button";

// The bar's buttons from first to last.
QList<QToolButton*> buttonsOf(QToolBar* bar) {
    QList<QToolButton*> out;
    for (QAction* a : bar->actions())
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) out << b;
    return out;
}

// Whether the user can click the widget where it stands: shown, wholly inside the main
// window, and the widget found under its middle is the widget itself.
bool clickable(QWidget& main, QWidget* w) {
    if (w == nullptr || !w->isVisible()) return false;
    const QRect inMain(w->mapTo(&main, QPoint(0, 0)), w->size());
    return main.rect().contains(inMain) && main.childAt(inMain.center()) == w;
}

// Clicks whatever the user would hit at the middle of the widget.
void clickAt(QWidget& main, QWidget* w) {
    const QPoint centre = w->mapTo(&main, w->rect().center());
    QWidget* hit = main.childAt(centre);
    QVERIFY(hit != nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&main, centre));
    QCoreApplication::processEvents();
}

struct Reach {
    bool reached = false;          // the button can be clicked
    bool throughExtension = false; // it took the bar's extension button to get there
};

// Brings the button within reach as the user would: it is clickable where it is, or the
// bar's extension button is clickable and opens it.
Reach reach(TFrameForm& main, QToolBar* bar, QToolButton* button) {
    if (clickable(main, button)) return {true, false};
    auto* extension = bar->findChild<QToolButton*>(QLatin1String(ExtensionButton));
    if (!clickable(main, extension)) return {false, true};
    clickAt(main, extension);
    return {clickable(main, button), true};
}

// Closes the bar's extension again if it is open.
void closeExtension(TFrameForm& main, QToolBar* bar) {
    auto* extension = bar->findChild<QToolButton*>(QLatin1String(ExtensionButton));
    if (extension != nullptr && extension->isChecked()) clickAt(main, extension);
}

void showNormalAt(TFrameForm& main, const QSize& size) {
    main.showNormal();
    main.resize(size);
    QTRY_COMPARE(main.size(), size);
}

} // namespace

class ToolBarsTest : public QObject {
    Q_OBJECT
private slots:
    void everyButtonIsWithinReach_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("barsMoved"); // the file bar at the bottom, the tags bar right
        QTest::newRow("600 by 400") << QSize(600, 400) << 0 << false;
        QTest::newRow("600 by 400, large text") << QSize(600, 400) << 20 << false;
        QTest::newRow("600 by 400, bars moved") << QSize(600, 400) << 0 << true;
        QTest::newRow("420 by 300") << QSize(420, 300) << 0 << false;
        QTest::newRow("300 by 220, large text, bars moved") << QSize(300, 220) << 16 << true;
    }
    void everyButtonIsWithinReach() {
        QFETCH(QSize, size);
        QFETCH(int, fontSize);
        QFETCH(bool, barsMoved);
        const QFont before = QApplication::font();
        if (fontSize > 0) {
            QFont large = before;
            large.setPointSize(fontSize);
            QApplication::setFont(large);
        }
        {
            bvtest::Program p;
            TFrameForm& main = p.main();
            if (barsMoved) {
                p.trigger(QStringLiteral("Alignatbottom1"));
                p.trigger(QStringLiteral("Alignright1"));
            }
            showNormalAt(main, size);
            QStringList outOfReach;
            int throughExtension = 0;
            for (QToolBar* bar : {main.CoolBar, main.Buttonbar}) {
                const QList<QToolButton*> buttons = buttonsOf(bar);
                QCOMPARE(buttons.size(), bar == main.CoolBar ? 15 : 16);
                for (QToolButton* b : buttons) {
                    const Reach r = reach(main, bar, b);
                    if (r.throughExtension) ++throughExtension;
                    if (!r.reached) outOfReach << b->objectName();
                    closeExtension(main, bar);
                }
            }
            QVERIFY2(outOfReach.isEmpty(), qPrintable(outOfReach.join(QLatin1Char(' '))));
            // The window is small enough to hide buttons: the extension was really needed.
            QVERIFY(throughExtension > 0);
        }
        QApplication::setFont(before);
    }

    void theTagsBarOpensBesideItself() {
        // The hidden buttons of the tags bar open in a further column that covers the
        // document area, not the other way round; closing the extension hides them again.
        bvtest::Program p;
        TFrameForm& main = p.main();
        showNormalAt(main, QSize(600, 400));
        auto* bold = main.findChild<QToolButton*>(QStringLiteral("Bold"));
        QVERIFY(!bold->isVisible());
        QCOMPARE(main.Buttonbar->width(), 28);
        const Reach r = reach(main, main.Buttonbar, bold);
        QVERIFY(r.throughExtension);
        QVERIFY(r.reached);
        QVERIFY(main.Buttonbar->width() > 28 + 20);
        QVERIFY(main.Buttonbar->geometry().intersects(main.mdiArea()->geometry()));
        QCOMPARE(main.childAt(bold->mapTo(&main, bold->rect().center())), bold);
        closeExtension(main, main.Buttonbar);
        QVERIFY(!bold->isVisible());
        QCOMPARE(main.Buttonbar->width(), 28);
    }

    void clickingAButtonWhereItShowsRunsItsCommand_data() {
        // What the command does, seen from outside. "%1" in the text stands for the page's
        // text before the click, all of which is selected; the clipboard holds "pasted".
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");      // the page's text afterwards, or null
        QTest::addColumn<QString>("clipboard"); // the clipboard afterwards, or null
        QTest::addColumn<QString>("window");    // a window shown by the command, or null
        QTest::addColumn<QString>("call");      // what the command asked of the desktop, or null
        QTest::addColumn<int>("documents");     // document windows afterwards
        const QString none;
        auto row = [&](const char* name, const QString& text, const QString& clipboard,
                       const QString& window, const QString& call, int documents = 1) {
            QTest::newRow(name) << QString::fromLatin1(name) << text << clipboard << window << call
                                << documents;
        };
        // File bar
        row("New", none, none, none, none, 2);
        row("Open", none, none, none, "open");
        row("Save", none, none, none, "save");
        row("Print", none, none, none, "print");
        row("Cut", "", "%1", none, none);
        row("Copy", "%1", "%1", none, none);
        row("Paste", "pasted", none, none, none);
        row("Delete", "", none, none, none);
        row("undo", "%1 typed", none, none, none);
        row("TileW", none, none, "tiled", none);
        row("CascadeW", none, none, "cascaded", none);
        row("Table", none, none, "TTables", none);
        row("Form", none, none, "TFormAdd", none);
        row("Frame", none, none, "TFrames", none);
        row("Help", none, none, none, "help");
        // Tags bar
        row("prview", none, none, none, "save");
        row("Breakrow", "<BR>", none, none, none);
        row("Center", "<CENTER>%1</CENTER>", none, none, none);
        row("Image", none, none, "TImageAdd", none);
        row("Hyperlink", none, none, "THyper", none);
        row("Bullet", none, none, "TBullets", none);
        row("SpeedButton1", none, none, "THorLine", none);
        row("H1", "<H1>%1</H1>", none, none, none);
        row("H4", "<H4>%1</H4>", none, none, none);
        row("H6", "<H6>%1</H6>", none, none, none);
        row("Bold", "<B>%1</B>", none, none, none);
        row("Italic", "<I>%1</I>", none, none, none);
        row("Underline", "<U>%1</U>", none, none, none);
    }
    void clickingAButtonWhereItShowsRunsItsCommand() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, window);
        QFETCH(QString, call);
        QFETCH(int, documents);
        bvtest::Program p;
        TFrameForm& main = p.main();
        showNormalAt(main, QSize(600, 400));
        QCOMPARE(main.documents().size(), 1);

        const QString page = p.editor().text();
        if (button == QLatin1String("undo")) {
            p.editor().setSelStart(page.size());
            p.editor().insertAtCaret(QStringLiteral(" typed"));
            p.editor().insertAtCaret(QStringLiteral("!"));
        }
        p.editor().selectWholeText();
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        const qsizetype callsBefore = p.platform().calls.size();

        auto* b = main.findChild<QToolButton*>(button);
        QToolBar* bar = buttonsOf(main.CoolBar).contains(b) ? main.CoolBar : main.Buttonbar;
        QVERIFY(reach(main, bar, b).reached);
        clickAt(main, b);

        if (!text.isNull()) QCOMPARE(p.editor().text(), QString(text).replace("%1", page));
        if (!clipboard.isNull())
            QCOMPARE(QApplication::clipboard()->text(), QString(clipboard).replace("%1", page));
        QCOMPARE(main.documents().size(), documents);
        QStringList asked;
        for (qsizetype i = callsBefore; i < p.platform().calls.size(); ++i)
            if (p.platform().calls[i].kind != QLatin1String("error"))
                asked << p.platform().calls[i].kind;
        QCOMPARE(asked, call.isNull() ? QStringList() : QStringList{call});
        QMdiSubWindow* document = main.activeDocument();
        const QRect space = main.mdiArea()->viewport()->rect();
        if (window == QLatin1String("tiled")) {
            QVERIFY(!document->isMaximized());
            QCOMPARE(document->geometry(), space);
        } else if (window == QLatin1String("cascaded")) {
            QVERIFY(!document->isMaximized());
            QCOMPARE(document->geometry(), QRect(QPoint(0, 0), cascadeWindowSize(space.size())));
        } else if (!window.isNull()) {
            auto* shown = main.findChild<QWidget*>(window);
            QVERIFY(shown != nullptr);
            QVERIFY(shown->isVisible());
            shown->hide();
        } else {
            QVERIFY(document->isMaximized());
        }
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }
};

QTEST_MAIN(ToolBarsTest)
#include "test_toolbars.moc"
