// The main window: its whole command table, both tool bars, the status line, window
// arrangement, bar placement, help, the about window and exit.
#include "TestSupport.h"

#include <QHash>

#include "app/AboutBV.h"
#include "app/Docks.h"
#include "app/StartBV.h"
#include "app/WindowArrangement.h"
#include "external/Problems.h"
#include "platform/HelpViewer.h"
#include "platform/Platform.h"
#include "platform/ProgramValues.h"
#include "platform/SettingsFile.h"
#include "platform/WindowSystem.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace bv;

namespace {

// Each menu's items in order: "name|caption|hint", "-" for a separator, "name>" for a submenu.
const QList<std::pair<QString, QStringList>> MenuTable{
    {"&File",
     {"Newweb1|New web|Create a new web", "Openweb1|Open web|Open an excisting web",
      "Closeweb1|Close web|Close the active web", "-", "Saveweb1|Save web|Quicksave the active web",
      "Savewebas1|Save web as|Save your web as", "-", "Printweb1|Print web|Print your web",
      "Printsetup1|Printer setup|Show printer setup dialog", "-",
      "ExitBranvel1|Exit Branvel|Exit the Branvel HTML-editor", "-N14", "RFile11|RFile1|",
      "RFile21|RFile2|", "RFile31|RFile3|", "RFile41|RFile4|"}},
    {"&Edit",
     {"Undo1|Undo|Undo last change", "-", "Cut1|Cut|Cut to clipboard",
      "Copy1|Copy|Copy to clipboard", "Paste1|Paste|Paste from clipboard",
      "Delete1|Delete|Delete the selected text", "-", "Selectall1|Select all|Select all text", "-",
      "Redo1|Redo|Redo the last undone change"}},
    {"&Insert",
     {"TextFont1|Text Font|Set text font", "-",
      "ImageFigure1|Image/Figure|Insert an image or figure ",
      "Hyperlink1|Hyperlink|Create an hyperlink", "Bullet1|Bulletted list|Insert a bulletted list",
      "Horizontalline1|Horizontal line|Create an horizontal line on your web", "-",
      "Currenttime1|Current time|Insert the current time",
      "Currentdate1|Current date|Insert the current date", "-",
      "Specialcharacter1|Special character|Show the list with special characters"}},
    {"&Tags",
     {"Headings1|Headings|>", "-", "Boldtext1|Bold text|Insert Bold-tag...<B></B>",
      "Italictext1|Italic text|Insert Italic-tag...<I></I>",
      "Underlinedtext1|Underlined text|Insert Underline-tag...<U></U>", "-",
      "Subscript1|Subscript|Insert subscripttag...<SUB></SUB>",
      "Superscript1|Superscript|Insert superscripttag...<SUP></SUP>", "-",
      "Centertag1|Center tag|Center-tag...<CENTER></CENTER>",
      "Pharagraphtag1|Pharagraph tag|Pharagraph-tag...<P></P>",
      "Breakrowtag1|Breakrow tag|BreakRow-tag...<BR>", "-",
      "Listalltags1|List all tags|List all tags"}},
    {"&Special",
     {"Table1|Create Table|Create a table", "Form1|Create Form|Create a form",
      "Frame1|Use Frames|Created a webpage with frames", "-",
      "Backgroundcolor1|Background color|Set the background color",
      "Backgroundimage1|Background image|Set the background image",
      "Backgroundsound1|Background sound|Set background sound", "-",
      "Linkcolors1|Link colors|Set the link colors", "-", "Colortags2|Color tags|"}},
    {"&Options",
     {"Pagelayout1|Page layout|Change the font of your document (NOT your webpage)", "-",
      "Previewweb1|Preview web|Preview your webpage", "-",
      "LaunchFTP1|Launch FTP|Start your FTP program",
      "ChangeFTP1|Change FTP|Change the FTP program used by the FTP launcher", "-",
      "Filebar1|File bar|>", "Tagsbar1|Tags bar|>", "-", "Replacetext2|Replace text|Replace text",
      "Findtext1|Find text|Find text"}},
    {"&Window",
     {"Tile1|Tile|Tile windows", "Cascade1|Cascade|Cascade windows",
      "ArrangeIcons1|Arrange Icons|Arrange icons", "-",
      "MinimizeAll1|Minimize All|Minimize all documents"}},
    {"&Help",
     {"Showhelp1|Show help|Show help file", "HTMLintro1|HTML-intro|HTML introduction", "-",
      "AboutBranvel1|About Branvel|About Branvel HTML-editor"}},
};

// The key is the object name that menu() takes, not a caption, and the items have the same form as
// in MenuTable. A submenu named here stands in MenuTable only as an entry with ">" for its hint,
// so a new submenu needs a line in both tables.
const QList<std::pair<QString, QStringList>> SubmenuTable{
    {"Headings1",
     {"H7|H1|Insert heading1...<H1></H1>", "H8|H2|Insert heading2...<H2></H2>",
      "H9|H3|Insert heading3...<H3></H3>", "H10|H4|Insert heading4...<H4></H4>",
      "H11|H5|Insert heading5...<H5></H5>", "H12|H6|Insert heading6...<H6></H6>"}},
    {"Filebar1",
     {"Alignattop1|Align at top|Align at top", "Alignatbottom1|Align at bottom|Align at bottom"}},
    {"Tagsbar1", {"Alignright1|Align right|Align right", "Alignleft1|Align left|Align left"}},
};

// The program's own items after a menu's described ones, behind a separator.
const QHash<QString, QStringList> AddedItems{
    {"&File", {"-", "Opensite1|Open site...|Show a site's folder beside the pages"}},
    {"&Tags",
     {"-", "Edittag1|Edit tag...|Change the tag at the caret in its dialog", "-",
      "Pickcolour1|Pick colour|Change the colour at the caret in the colour dialog",
      "Expandabbreviation1|Expand abbreviation|Expand the Emmet abbreviation before the caret"}},
    {"&Options",
     {"-", "Searchbar1|Search bar|Find and replace from the caret, with options",
      "Findinsite1|Find in site...|Find and replace in every file of the site",
      "Undositereplace1|Undo site replace|Put back the files the last replace in the site changed",
      "Gotoline1|Go to line...|Move to a line by its number", "-",
      "Livepreview1|Live preview|Show the page beside its source as you type",
      "Checkpage1|Check page|List the problems of the page's HTML",
      "Checkspelling1|Check spelling|List the misspelt words of the page",
      "Checksite1|Check site|List the problems of every page of the site", "-",
      "Preferences1|Preferences...|Choose how Branvel looks and behaves"}},
};

// Items added inside a menu of the table: each list goes behind the item it names.
const QMultiHash<QString, std::pair<QString, QStringList>> InsertedItems{
    {"&Options",
     {"ChangeFTP1|Change FTP|Change the FTP program used by the FTP launcher",
      {"-",
       "Publishsettings1|Publish settings...|Where the site of the active page is published, "
       "and how to log in",
       "Publishsite1|Publish site|Send the site of the active page to its server over SFTP"}}},
    {"&File",
     {"Newweb1|New web|Create a new web",
      {"-",
       "Newfromtemplate1|New from template...|Create a new web from a built-in page or one of "
       "your templates",
       "-"}}},
    {"&File",
     {"Savewebas1|Save web as|Save your web as",
      {"Saveastemplate1|Save as template|Keep the active web as a template for new webs"}}},
};

// A menu as the table has it, with the items inserted into it and those added at its end.
QStringList expectedMenu(const std::pair<QString, QStringList>& row) {
    // A copy, so that the insertions below leave the constant table as it is for the next caller.
    QStringList items = row.second;
    // A QMultiHash keeps the entries of one key next to each other, so the walk starts at the
    // first and stops when the key changes; "&File" has two. Their order does not matter here,
    // since each goes behind a different item of the table.
    for (auto it = InsertedItems.constFind(row.first);
         it != InsertedItems.cend() && it.key() == row.first; ++it) {
        // The whole string is looked up, caption and hint included, so a change to such an item in
        // MenuTable has to be made in InsertedItems too. Without the stop, an item not found would
        // give -1 and the list would land at the top of the menu.
        const qsizetype after = items.indexOf(it->first);
        if (after < 0) qFatal("no item %s in the table", qPrintable(it->first));
        // Counting up from after + 1 keeps the list in its own order. Behind Newweb1, at index 0,
        // the separator goes to 1, Newfromtemplate1 to 2 and the second separator to 3, which
        // moves Openweb1 to 4.
        for (qsizetype i = 0; i < it->second.size(); ++i)
            items.insert(after + 1 + i, it->second[i]);
    }
    // For a menu without added items, such as "&Edit", value() gives an empty list and nothing is
    // appended.
    return items + AddedItems.value(row.first);
}

// Items that stay usable with no document window open.
const QStringList AlwaysEnabled{
    "Newweb1",     "Openweb1",         "ExitBranvel1", "RFile11",
    "RFile21",     "RFile31",          "RFile41",      "Showhelp1",
    "HTMLintro1",  "AboutBranvel1",    "Preferences1", "Opensite1",
    "Findinsite1", "Undositereplace1", "Checksite1",   "Newfromtemplate1"};

// Writes a live menu in the form the tables use, one string an item, so that a single comparison
// of lists covers names, captions, hints, separators and order, and a failure shows the first
// index that differs.
QStringList describe(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) {
            // A separator with an object name is told apart from a plain one: the one named N14
            // comes out as "-N14", as the File menu's list has it.
            out << (a->objectName().isEmpty() ? QStringLiteral("-")
                                              : QLatin1Char('-') + a->objectName());
            continue;
        }
        // An item that opens a submenu is marked by ">" in place of its status tip, so a tip set
        // on such an item would not show up in this comparison. An ordinary item without a tip
        // leaves the last field empty, as "RFile11|RFile1|" does.
        const QString hint = a->menu() ? QStringLiteral(">") : a->statusTip();
        out << a->objectName() + QLatin1Char('|') + a->text() + QLatin1Char('|') + hint;
        // No table holds a line of this kind, so the extra entry makes the comparison fail as soon
        // as an item of a menu gets a shortcut. An item meant to have one needs this line added to
        // its expected list.
        if (!a->shortcut().isEmpty()) out << QStringLiteral("shortcut on ") + a->objectName();
    }
    return out;
}

// The same idea as describe() for a tool bar: each button becomes "name:tool tip:width" and each
// separator "|". The width is the laid out one in pixels, so a change of button size fails the
// test as well.
QStringList buttons(QToolBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("|");
            continue;
        }
        // Relies on every action that is not a separator being shown by a QToolButton. Another
        // kind of widget in a bar would make the cast give null and needs a case of its own here.
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        out << b->objectName() + QLatin1Char(':') + b->toolTip() + QLatin1Char(':') +
                   QString::number(b->width());
    }
    return out;
}

} // namespace

// Qt Test calls each private slot as one test, and a slot whose name ends in _data fills the rows
// for the test of the same name without the ending. The tests build their program or window in
// their own body, so open documents and bar positions do not carry over from one to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menus() {
        bvtest::Program p;
        QList<QAction*> top = p.main().menuBar()->actions();
        // A failed QCOMPARE returns from the test, so the loop below can index MenuTable by the
        // menu bar's positions without running past its end.
        QCOMPARE(top.size(), MenuTable.size());
        for (qsizetype i = 0; i < top.size(); ++i) {
            QCOMPARE(top[i]->text(), MenuTable[i].first);
            QCOMPARE(describe(top[i]->menu()), expectedMenu(MenuTable[i]));
        }
        // The submenus are compared with the table as it stands; expectedMenu() is only for the
        // top menus, whose lists have insertions and additions.
        for (const auto& [name, items] : SubmenuTable)
            QCOMPARE(describe(p.main().menu(name)), items);
    }

    // Goes through three states: the document the program starts with, no document after
    // Closeweb1, and one again after Newweb1. The last step shows that the items come back and do
    // not stay disabled once they have been off.
    void enablingFollowsTheDocumentWindows() {
        bvtest::Program p;
        QList<QAction*> all;
        // This walk goes one level deep. It takes in the items that open submenus, such as
        // Headings1, but not what is inside them.
        for (QAction* top : p.main().menuBar()->actions())
            for (QAction* a : top->menu()->actions())
                if (!a->isSeparator()) all << a;
        // Adds the contents of the submenus, which the walk above does not reach.
        for (const auto& sub : SubmenuTable)
            for (QAction* a : p.main().menu(sub.first)->actions())
                all << a;
        // Redo also needs an undone step on the page, which test_redo follows.
        QAction* redo = p.action(QStringLiteral("Redo1"));
        // removeOne() gives false when the action is not in the list, so this also proves that
        // Redo1 really stands in a menu. It is taken out because a fresh page has nothing to redo,
        // and the loops below expect every item enabled.
        QVERIFY(all.removeOne(redo));
        QVERIFY(!redo->isEnabled());
        for (QAction* a : all)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        p.trigger(QStringLiteral("Closeweb1"));
        QVERIFY(p.main().documents().isEmpty());
        // Comparing the two values checks both directions: a listed item must be enabled, and an
        // item not on the list must be disabled. A new command that works without a document has
        // to be added to AlwaysEnabled.
        for (QAction* a : all)
            QCOMPARE(a->isEnabled(), AlwaysEnabled.contains(a->objectName()));
        QVERIFY(!p.main().CoolBar->isEnabled());
        QVERIFY(!p.main().Buttonbar->isEnabled());
        // Help from the menu still works; the file bar's Help button is disabled with its bar.
        p.trigger(QStringLiteral("Showhelp1"));
        // The scripted platform records the request, which shows that the menu item reached it and
        // was not merely enabled.
        QCOMPARE(p.platform().count(QStringLiteral("help")), 1);
        QVERIFY(!p.main().findChild<QToolButton*>(QStringLiteral("Help"))->isEnabled());
        p.trigger(QStringLiteral("Newweb1"));
        for (QAction* a : all)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(p.main().CoolBar->isEnabled());
    }

    void toolBars() {
        bvtest::Program p;
        // The list fixes names, tool tips, separators and order together. Table, Form and Frame
        // are 83 pixels wide, the other buttons 24.
        QCOMPARE(buttons(p.main().CoolBar), (QStringList{"New:New web:24",
                                                         "Open:Open web:24",
                                                         "Save:Save web as...:24",
                                                         "|",
                                                         "Print:Print web:24",
                                                         "|",
                                                         "Cut:Cut:24",
                                                         "Copy:Copy:24",
                                                         "Paste:Paste:24",
                                                         "|",
                                                         "Delete:Delete:24",
                                                         "undo:Undo:24",
                                                         "|",
                                                         "TileW:Tile windows:24",
                                                         "CascadeW:Cascade windows:24",
                                                         "|",
                                                         "Table:Create a table:83",
                                                         "|",
                                                         "Form:Create a form:83",
                                                         "|",
                                                         "Frame:Create a webpage with frames:83",
                                                         "|",
                                                         "Help:Show help:24"}));
        QCOMPARE(buttons(p.main().Buttonbar), (QStringList{"prview:Preview webpage:24",
                                                           "|",
                                                           "Breakrow:Breakrow tag:24",
                                                           "Center:Center tag:24",
                                                           "|",
                                                           "Image:Insert image:24",
                                                           "Hyperlink:Create hyperlink:24",
                                                           "Bullet:Insert bulletted list:24",
                                                           "SpeedButton1:Horizontal line:24",
                                                           "|",
                                                           "H1:Heading 1:24",
                                                           "H2:Heading 2:24",
                                                           "H3:Heading 3:24",
                                                           "H4:Heading 4:24",
                                                           "H5:Heading 5:24",
                                                           "H6:Heading 6:24",
                                                           "|",
                                                           "Bold:Bold tag:24",
                                                           "Italic:Italic tag:24",
                                                           "Underline:Underline tag:24"}));
        // The bar at the side is four pixels wider than its 24 pixel buttons.
        QCOMPARE(p.main().Buttonbar->width(), 28);
        QCOMPARE(p.main().toolBarArea(p.main().CoolBar), Qt::TopToolBarArea);
        QCOMPARE(p.main().toolBarArea(p.main().Buttonbar), Qt::LeftToolBarArea);
        // findChildren() also finds the extension button that Qt puts into a tool bar for actions
        // that do not fit. It has no default action and is passed over; each button that stands
        // for a command must have an icon.
        for (QToolButton* b : p.main().CoolBar->findChildren<QToolButton*>())
            if (b->defaultAction() != nullptr)
                QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        for (QToolButton* b : p.main().Buttonbar->findChildren<QToolButton*>())
            if (b->defaultAction() != nullptr)
                QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }

    // Each row names a button, the menu item with the same effect and the text that one use of
    // either inserts. The names differ on purpose of the tables above: button H1 belongs to item
    // H7, and button H6 to item H12.
    void buttonsAndMenuItemsDoTheSame_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("H1") << "H1"
                            << "H7"
                            << "<H1></H1>";
        QTest::newRow("H6") << "H6"
                            << "H12"
                            << "<H6></H6>";
        QTest::newRow("Bold") << "Bold"
                              << "Boldtext1"
                              << "<B></B>";
        QTest::newRow("Italic") << "Italic"
                                << "Italictext1"
                                << "<I></I>";
        QTest::newRow("Underline") << "Underline"
                                   << "Underlinedtext1"
                                   << "<U></U>";
        QTest::newRow("Center") << "Center"
                                << "Centertag1"
                                << "<CENTER></CENTER>";
        QTest::newRow("Breakrow") << "Breakrow"
                                  << "Breakrowtag1"
                                  << "<BR>";
    }
    // The button and then the menu item are used on one page, and the two results must stand side
    // by side before the page's own text. For the H1 row the page then starts with
    // "<H1></H1><H1></H1><HTML>". A caret left between the tags would nest the second pair in the
    // first and fail the comparison.
    void buttonsAndMenuItemsDoTheSame() {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, inserted);
        bvtest::Program p;
        // The caret goes to the start so that the insertions come before the "<HTML>" that opens a
        // new page, wherever the program had put the caret.
        p.editor().setSelStart(0);
        p.main().findChild<QToolButton*>(button)->click();
        p.trigger(item);
        QVERIFY(p.editor().text().startsWith(inserted + inserted + QStringLiteral("<HTML>")));
    }

    // The left panel follows the item under the mouse and the right one keeps the version text.
    // The test moves between items with and without a hint, so each expected text differs from the
    // one before and an unchanged panel cannot pass.
    void statusLine() {
        bvtest::Program p;
        QCOMPARE(p.main().StatusPanel1->text(), QStringLiteral("Branvel version 3.02"));
        QCOMPARE(p.main().StatusPanel1->alignment(), Qt::AlignCenter);
        QCOMPARE(p.main().StatusPanel0->width(), 500);
        QCOMPARE(p.main().StatusPanel1->width(), 200);

        QMenu* file = p.main().menu(QStringLiteral("File1"));
        // Menus open from the menu bar, as the user opens them.
        p.main().menuBar()->setActiveAction(file->menuAction());
        // The menu has to be on the screen before the mouse moves over it, or the moves would have
        // no effect on it.
        QVERIFY(QTest::qWaitForWindowExposed(file));
        auto hover = [&](QMenu* m, QAction* a) {
            // A menu follows the mouse only once it has really moved.
            const QPoint at = m->actionGeometry(a).center();
            // Three pixels left of the centre, three right of it, then the centre itself: each
            // position differs from the last, so every one is a real move, and the mouse ends on
            // the item. The short waits let the events be handled.
            for (int dx : {-3, 3, 0}) {
                QTest::mouseMove(m, at + QPoint(dx, 0));
                QTest::qWait(10);
            }
        };
        QAction* save = p.action(QStringLiteral("Saveweb1"));
        hover(file, save);
        QCOMPARE(p.main().StatusPanel0->text(), QStringLiteral("Quicksave the active web"));
        // Index 3 counts the inserted items: New web, a separator, New from template, then this
        // separator. The check on the next line catches a change of the File menu that shifts it.
        QAction* separator = file->actions().at(3);
        QVERIFY(separator->isSeparator());
        hover(file, separator);
        // The hint of Save web must go when the mouse reaches an entry without one, and not stay
        // from the item before.
        QCOMPARE(p.main().StatusPanel0->text(), QString());
        hover(file, save);
        file->close();

        QMenu* tags = p.main().menu(QStringLiteral("Tags1"));
        p.main().menuBar()->setActiveAction(tags->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(tags));
        hover(tags, p.action(QStringLiteral("Boldtext1")));
        QCOMPARE(p.main().StatusPanel0->text(), QStringLiteral("Insert Bold-tag...<B></B>"));
        // An item that opens a submenu has no hint, so the text left by Boldtext1 has to be
        // cleared here too.
        hover(tags, p.action(QStringLiteral("Headings1")));
        QCOMPARE(p.main().StatusPanel0->text(), QString());
        tags->close();
        QCOMPARE(p.main().StatusPanel1->text(), QStringLiteral("Branvel version 3.02"));
    }

    // Works on three documents, the one from the start and two new ones, and puts them through
    // tiling, cascading, minimizing and lining up. The steps build on each other: the lining up at
    // the end needs the windows minimized by the step before.
    void windowArrangement() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        p.trigger(QStringLiteral("Newweb1"));
        const QList<TEditForm*> docs = p.main().documents();
        const QRect area = p.main().mdiArea()->viewport()->rect();
        p.main().findChild<QToolButton*>(QStringLiteral("TileW"))->click();
        // y is where the next window has to begin. Each window takes the full width and starts
        // exactly where the one above ended, so neither a gap nor an overlap passes.
        int y = 0;
        for (TEditForm* d : docs) {
            QVERIFY(!d->isMaximized());
            QCOMPARE(d->geometry().x(), 0);
            QCOMPARE(d->geometry().width(), area.width());
            QCOMPARE(d->geometry().y(), y);
            y += d->geometry().height();
        }
        // The heights add up to the whole area, which means that pixels left over from dividing it
        // by three must be given to some window and not left empty at the bottom.
        QCOMPARE(y, area.height());

        // Cascading with the second window active: it comes in front, below and right of the
        // others, every window two thirds of the area.
        p.main().mdiArea()->setActiveSubWindow(docs[1]);
        p.trigger(QStringLiteral("Cascade1"));
        QVERIFY(docs[0]->geometry().topLeft() != docs[1]->geometry().topLeft());
        QVERIFY(docs[1]->geometry().x() > docs[0]->geometry().x());
        // The offset comes from the program's own function, so the test fixes the pattern of the
        // corners and not a number of pixels.
        const int step = cascadeStep(*p.main().mdiArea());
        // Multiplied before dividing, in whole numbers: a width of 1000 gives 2000 / 3 = 666. The
        // other order would give 333 * 2 = 1998 / 3 only by luck of rounding, so keep it the same
        // as the arrangement's.
        const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
        QList<QPoint> corners;
        // StackingOrder runs from the window at the back to the one in front. The corners must
        // therefore step down and right in this order, and the last entry must be the active
        // window.
        for (QMdiSubWindow* w : p.main().mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            QVERIFY(!w->isMaximized());
            QCOMPARE(w->size(), size);
            QVERIFY(area.contains(w->geometry()));
            corners << w->pos();
        }
        QCOMPARE(corners, (QList<QPoint>{{0, 0}, {step, step}, {2 * step, 2 * step}}));
        QCOMPARE(p.main().mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), docs[1]);
        QCOMPARE(p.active(), docs[1]);

        // Minimize All goes from the last window to the first.
        QStringList order;
        for (TEditForm* d : docs)
            connect(d, &QMdiSubWindow::windowStateChanged, this,
                    [&order, d](Qt::WindowStates old, Qt::WindowStates now) {
                        // The state signal also comes when a window gains or loses activation.
                        // Only the change from not minimized to minimized is counted, so each
                        // window is noted once.
                        if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
                            order << d->caption();
                    });
        p.trigger(QStringLiteral("MinimizeAll1"));
        // documents() gives the windows in the order they were made, and minimizing must run the
        // other way, from Untitled3 to Untitled1.
        QCOMPARE(order, (QStringList{"Untitled3", "Untitled2", "Untitled1"}));
        for (TEditForm* d : docs)
            QVERIFY(d->isMinimized());

        // A minimised window moved away is lined up at the bottom again, left to right, rows
        // going upwards when the area is full.
        docs[0]->move(150, 40);
        p.trigger(QStringLiteral("ArrangeIcons1"));
        int x = 0;
        // QRect::bottom() is the last row inside the rectangle, not the one after it. Both sides
        // of the comparison below use it, so they agree without a correction by one.
        int bottom = area.bottom();
        for (TEditForm* d : docs) {
            // A new row starts when the window would pass the right edge. With an area 500 wide
            // and windows 200 wide, two stand at 0 and 200; the third would end at 600 and goes to
            // 0 in the row above. The check for x > 0 keeps a window wider than the area from
            // opening a row for nothing.
            if (x > 0 && x + d->width() > area.width()) {
                x = 0;
                bottom -= d->height();
            }
            QCOMPARE(d->geometry().bottom(), bottom);
            QCOMPARE(d->geometry().x(), x);
            x += d->width();
        }
    }

    void theMainWindowFillsTheScreen_data() {
        QTest::addColumn<bool>("desktopMaximises");
        QTest::newRow("a window manager maximises it") << true;
        QTest::newRow("nothing maximises it") << false;
    }
    // Tests the function on a bare QMainWindow with both answers about the desktop, then the
    // program's own window on the desktop the tests run on.
    void theMainWindowFillsTheScreen() {
        QFETCH(bool, desktopMaximises);
        QMainWindow w;
        w.resize(614, 436);
        showMaximisedFillingTheScreen(&w, desktopMaximises);
        // Asked for maximised in either case; without a window manager to do it, the window
        // has taken the screen's available geometry before anything else could.
        QVERIFY(w.windowState().testFlag(Qt::WindowMaximized));
        const QRect available = w.screen()->availableGeometry();
        // With a desktop that maximises, the function leaves the size to it, so right after the
        // call it is still the 614 by 436 set above. Otherwise the function has set the screen's
        // available size itself.
        QCOMPARE(w.size(), desktopMaximises ? QSize(614, 436) : available.size());
        if (!desktopMaximises) QCOMPARE(w.frameGeometry().topLeft(), available.topLeft());
        // This desktop maximises by itself, and the program's main window is shown so.
        QVERIFY(desktopMaximisesWindows());
        bvtest::Program p;
        QVERIFY(p.main().isMaximized());
        // Polled, because the maximised geometry may arrive only after the window is shown.
        QTRY_COMPARE(p.main().frameGeometry(), available);
    }

    void windowMenuListsTheDocuments() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        QMenu* window = p.main().menu(QStringLiteral("Window1"));
        // The list of documents is made when the menu is about to open, so sending the signal is
        // enough and no popup has to be shown.
        emit window->aboutToShow();
        QList<QAction*> items = window->actions();
        // Five entries of the table, its separator among them, then one more entry, then the two
        // documents, which therefore stand at indexes 6 and 7.
        QCOMPARE(items.size(), 5 + 1 + 2);
        QCOMPARE(items[6]->text(), QStringLiteral("&1 Untitled1"));
        QCOMPARE(items[7]->text(), QStringLiteral("&2 Untitled2"));
        QVERIFY(!items[6]->isChecked());
        // The check mark follows the active document, which is the one made last.
        QVERIFY(items[7]->isChecked());
        items[6]->trigger();
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        // Choosing a document from the menu must also update the program's global file name, not
        // only bring the window to the front.
        QCOMPARE(CurrentFileName, QStringLiteral("Untitled1"));
        emit window->aboutToShow(); // rebuilt, not added again
        QCOMPARE(window->actions().size(), 8);
        QVERIFY(window->actions()[6]->isChecked());
    }

    void barPlacement() {
        bvtest::Program p;
        // Gives the checked placement items in a fixed order, file bar first and tags bar second.
        // Two names in the result, one for each bar, show that the choices of a bar exclude each
        // other.
        auto checks = [&] {
            QStringList on;
            for (const char* n : {"Alignattop1", "Alignatbottom1", "Alignleft1", "Alignright1"})
                if (p.action(QLatin1String(n))->isChecked()) on << QLatin1String(n);
            return on;
        };
        QCOMPARE(checks(), (QStringList{"Alignattop1", "Alignleft1"}));
        p.trigger(QStringLiteral("Alignatbottom1"));
        QCOMPARE(p.main().toolBarArea(p.main().CoolBar), Qt::BottomToolBarArea);
        p.trigger(QStringLiteral("Alignright1"));
        QCOMPARE(p.main().toolBarArea(p.main().Buttonbar), Qt::RightToolBarArea);
        QCOMPARE(checks(), (QStringList{"Alignatbottom1", "Alignright1"}));
        p.trigger(QStringLiteral("Alignright1")); // already checked: nothing changes
        QCOMPARE(checks(), (QStringList{"Alignatbottom1", "Alignright1"}));
        // Moving both bars back shows that the placement works in both directions and ends in the
        // state the program started with.
        p.trigger(QStringLiteral("Alignattop1"));
        p.trigger(QStringLiteral("Alignleft1"));
        QCOMPARE(p.main().toolBarArea(p.main().CoolBar), Qt::TopToolBarArea);
        QCOMPARE(p.main().toolBarArea(p.main().Buttonbar), Qt::LeftToolBarArea);
        QCOMPARE(checks(), (QStringList{"Alignattop1", "Alignleft1"}));
    }

    void help() {
        bvtest::Program p;
        QTemporaryDir helpDir;
        bvtest::writeAll(helpDir.filePath(QStringLiteral("BVHelp.html")), "<html></html>");
        // Only BVHelp.html is there, so the first two requests can be met and the one for the HTML
        // introduction cannot.
        p.platform().helpDirectories = {helpDir.path()};
        p.trigger(QStringLiteral("Showhelp1"));
        p.main().findChild<QToolButton*>(QStringLiteral("Help"))->click();
        p.trigger(QStringLiteral("HTMLintro1"));
        QCOMPARE(p.platform().texts(QStringLiteral("help")),
                 (QStringList{"BVHelp.HLP", "BVHelp.HLP", "HTMLintro.HLP"}));
        QCOMPARE(p.platform().calls.last().arguments.first(), QString()); // not found there
        // The call before the last is the one from the Help button. The name asked for ends in
        // .HLP, but what is found is the .html document of the same name.
        QCOMPARE(p.platform().calls.at(p.platform().calls.size() - 2).arguments.first(),
                 helpDir.filePath(QStringLiteral("BVHelp.html")));
        // The global keeps the name asked for last, even though no document was found for it.
        QCOMPARE(HelpFile, QStringLiteral("HTMLintro.HLP"));
        // A help document that is missing must not raise an error message through the platform.
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }

    void shippedHelpDocumentsAreFound() {
        bvtest::Program p;
        // The build lays the help documents out beside the program's build.
        const QString built = programDirectory() + QStringLiteral("/../help");
        // The names are the ones the menu items ask for, so this checks the names and the built
        // documents against each other. The search for a title shows that the file found has a
        // page in it.
        for (const char* name : {"BVHelp.HLP", "HTMLintro.HLP"}) {
            const QString found = HelpViewer::locate(QLatin1String(name), {built});
            QVERIFY2(!found.isEmpty(), name);
            QVERIFY(bvtest::readAll(found).contains("<title>"));
        }
    }

    void aboutWindow() {
        bvtest::Program p;
        TAboutBV* about = p.main().forms.AboutBV;
        p.trigger(QStringLiteral("AboutBranvel1"));
        QVERIFY(about->isVisible());
        // The window must leave the main window usable while it is open.
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Branvel"));
        QCOMPARE(about->PageControl1->tabText(0), QStringLiteral("Branvel"));
        // findChildren() goes through all the tabs, so the texts are found wherever their label
        // stands.
        QStringList labels;
        for (QLabel* l : about->findChildren<QLabel*>())
            labels << l->text();
        for (const char* t : {"Branvel", "version 3.02", "For the lastest version goto:",
                              "Send your comments and suggestions to:"})
            QVERIFY2(labels.contains(QLatin1String(t)), t);
        QVERIFY(about->WebSite->isReadOnly());
        QVERIFY(about->WebSite->text().contains(QStringLiteral("example.org")));
        QVERIFY(about->Email->text().endsWith(QStringLiteral("example.org")));
        // The licence of the Emmet library the program bundles, as its package gives it.
        QCOMPARE(about->PageControl1->tabText(1), QStringLiteral("Emmet"));
        const QString licence =
            about->findChild<QPlainTextEdit*>(QStringLiteral("EmmetLicence"))->toPlainText();
        QVERIFY(licence.startsWith(QStringLiteral("MIT License")));
        QVERIFY(licence.contains(QStringLiteral("Sergey Chikuyonok")));
        p.trigger(QStringLiteral("AboutBranvel1")); // already open: brought to the front
        QVERIFY(about->isVisible());
        QCOMPARE(about->BitBtn1->text(), QStringLiteral("Return to program"));
        about->BitBtn1->click();
        QVERIFY(!about->isVisible());
    }

    // The main window is made before the settings file is known (the splash reads it later):
    // the panes take their places from it when the window is shown, and keep their stored size
    // while the window takes its own.
    void panesComeBackAsTheyWereLeft() {
        QTemporaryDir dir;
        bvtest::ScriptedScope scripted;
        resetProgramValues();
        const std::unique_ptr<TFrameForm> main(new TFrameForm({}));
        // Set after the form is made and before it is shown. A form that read its panes in the
        // constructor would miss this file and fail the checks below.
        SettingsFile = dir.filePath(QStringLiteral("bvdata.ini"));
        bvtest::writeAll(SettingsFile, "[TProblems]\r\nShown=1\r\nArea=Left\r\nWidth=333\r\n"
                                       "[TLivePreview]\r\nShown=0\r\n");
        const QByteArray before = bvtest::readAll(SettingsFile);
        main->resize(1000, 700);
        main->show();
        TProblems& pane = *main->docks().ProblemsPane;
        QCOMPARE(main->dockWidgetArea(&pane), Qt::LeftDockWidgetArea);
        QVERIFY(!pane.isHidden());
        // Polled, since the layout gives the pane its stored width only after the window has been
        // shown.
        QTRY_COMPARE(pane.width(), 333);
        QVERIFY(!main->action(QStringLiteral("Livepreview1"))->isChecked());
        // The window grows by 200 pixels in width, and all of it must go to the document area: the
        // pane stays at 333.
        main->resize(1200, 800);
        QTRY_COMPARE(pane.width(), 333);
        QCOMPARE(bvtest::readAll(SettingsFile), before); // nothing is written at start
    }

    // On first use the problems take a quarter of the height; a drag of their edge is kept and
    // comes back at the next start.
    void aPaneKeepsTheSizeTheUserGaveIt() {
        // Declared outside the block so that the settings file outlives the first program. The
        // second start does not set SettingsFile again and relies on the global still holding this
        // path.
        QTemporaryDir dir;
        {
            bvtest::Program p;
            SettingsFile = dir.filePath(QStringLiteral("bvdata.ini"));
            TProblems& pane = *p.main().docks().ProblemsPane;
            p.trigger(QStringLiteral("Checkpage1"));
            // Two pixels either way allow for rounding: in a window 800 high, anything from 198 to
            // 202 passes.
            QTRY_VERIFY2(std::abs(pane.height() - p.main().height() / 4) <= 2,
                         qPrintable(QString::number(pane.height())));
            // What a drag of the edge between the document area and the pane leaves: the pane
            // resized by the main window's layout, and the mouse button let go over the window
            // (the desktop test drags the edge itself).
            p.main().resizeDocks({&pane}, {pane.height() + 60}, Qt::Vertical);
            // 60 pixels more were asked for and 30 are enough, so the check proves that the pane
            // grew without depending on the exact height the layout grants.
            QTRY_VERIFY(pane.height() > p.main().height() / 4 + 30);
            QTest::mouseClick(&p.main(), Qt::LeftButton, {},
                              QPoint(pane.geometry().center().x(), pane.geometry().top() - 2));
            // Taken from the pane after the click, because the stored value has to match the
            // height it really has and not the one asked for.
            const int dragged = pane.height();
            QTRY_COMPARE(IniFile(SettingsFile)
                             .readString(QStringLiteral("TProblems"), QStringLiteral("Height"), {}),
                         QString::number(dragged));
            // The window grows: the pane keeps the size it was given.
            p.main().showNormal();
            // The program's window starts maximised, so it is put back to normal before it can
            // grow.
            p.main().resize(p.main().width() + 100, p.main().height() + 100);
            // A fixed wait, because a polled comparison would pass at once on the old height,
            // before the layout had a chance to change it.
            QTest::qWait(50);
            QCOMPARE(pane.height(), dragged);
            p.main().close();
        }
        bvtest::ScriptedScope scripted;
        const std::unique_ptr<TFrameForm> next(new TFrameForm({}));
        // A size chosen apart from the first window's, so the pane's height has to come from the
        // file and not from the window it was saved in.
        next->resize(900, 700);
        next->show();
        TProblems& pane = *next->docks().ProblemsPane;
        QVERIFY(!pane.isHidden());
        const QString stored =
            IniFile(SettingsFile)
                .readString(QStringLiteral("TProblems"), QStringLiteral("Height"), {});
        QTRY_COMPARE(QString::number(pane.height()), stored);
    }

    // A floating pane is a window of its own: the program's end hides it with the main window,
    // not as the user would, and it comes back shown.
    void aFloatingPaneShownAtTheEndComesBack() {
        QTemporaryDir dir;
        {
            bvtest::Program p;
            SettingsFile = dir.filePath(QStringLiteral("bvdata.ini"));
            TProblems& pane = *p.main().docks().ProblemsPane;
            p.trigger(QStringLiteral("Checkpage1"));
            pane.setFloating(true);
            QTRY_COMPARE(
                IniFile(SettingsFile)
                    .readString(QStringLiteral("TProblems"), QStringLiteral("Floating"), {}),
                QStringLiteral("1"));
            // Waits for the second value as well, so that the copy of the file taken next already
            // holds what floating the pane writes.
            QTRY_VERIFY(
                !IniFile(SettingsFile)
                     .readString(QStringLiteral("TProblems"), QStringLiteral("Geometry"), {})
                     .isEmpty());
            const QByteArray before = bvtest::readAll(SettingsFile);
            p.main().close();
            QVERIFY(!pane.isVisible()); // gone with the program's windows
            // There is nothing to poll for when no write is expected; the wait gives a delayed one
            // time to happen and be noticed in the comparison.
            QTest::qWait(400);
            QCOMPARE(bvtest::readAll(SettingsFile), before); // nothing is written at exit
        }
        bvtest::ScriptedScope scripted;
        const std::unique_ptr<TFrameForm> next(new TFrameForm({}));
        next->show();
        // Both are needed: the pane has to float again, and hiding it at the end of the first
        // program must not have been stored as the user's wish.
        QVERIFY(next->docks().ProblemsPane->isFloating());
        QVERIFY(!next->docks().ProblemsPane->isHidden());
    }

    // Yes and No both end the program and differ in what happens to the page; Cancel keeps the
    // program open.
    void exitAnswers_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes") << Answer::Yes << true;
        QTest::newRow("no") << Answer::No << true;
        QTest::newRow("cancel") << Answer::Cancel << false;
    }
    void exitAnswers() {
        QFETCH(Answer, answer);
        QFETCH(bool, ends);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("p.htm"));
        bvtest::writeAll(page, "x");
        p.active()->LoadDocument(page);
        // The insertion turns "x" into "yx" and leaves the page changed, which is what makes the
        // exit ask.
        p.editor().insertAtCaret(QStringLiteral("y"));
        // The answer is queued before the exit is triggered, because the question is asked and
        // answered while trigger() runs.
        p.platform().confirmAnswers.push_back(answer);
        p.trigger(QStringLiteral("ExitBranvel1"));
        QCOMPARE(!p.main().isVisible(), ends);
        // Only Yes writes the page. After No the change is dropped, and after Cancel it is still
        // only in the editor, so the file holds "x" in both cases.
        QCOMPARE(bvtest::readAll(page), QByteArray(answer == Answer::Yes ? "yx" : "x"));
        QVERIFY(!QFileInfo::exists(SettingsFile)); // nothing is written at exit
    }
};

// Makes the application object and runs the slots of the class. The class has Q_OBJECT and stands
// in a .cpp file, so the file moc makes from it has to be included after the class.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
