// The site in the program: its pane, find and replace across it with the undo, renames that
// mend links, and the check of the whole site, through the menus and windows.
#include "app/Docks.h"
#include "app/SitePane.h"
#include "app/SiteSearch.h"
#include "document/EditorSearch.h"
#include "external/Problems.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"
#include "platform/SettingsFile.h"

#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <sys/stat.h>

using namespace bv;
using bvtest::readAll;
using bvtest::writeAll;

namespace {

// The names of a menu's items in order, separators as "-".
QStringList itemsOf(QMenu* menu) {
    // Object names are taken, not captions, so the order can be checked apart from the wording.
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

// The files of a site that Replace all must be careful with.
struct Site {
    // Two folders, so that the link made below points to a file that is not in the site.
    QTemporaryDir dir;
    QTemporaryDir outside;
    QString path(const QString& name) const { return dir.filePath(name); }
    Site() {
        QDir(dir.path()).mkpath(QStringLiteral("img"));
        // UTF-8 with a byte-order mark and a euro sign of three bytes; a replace has to keep both
        // as they are.
        writeAll(path("bom.htm"), "\xEF\xBB\xBF<p>old \xE2\x82\xAC</p>\n");
        writeAll(path("plain.html"), "<p>old</p>\n<p>OLD</p>\n");
        // The byte E9 is an e with acute in Latin-1 and is not valid UTF-8 here, so this page has
        // to be read and written in a single-byte encoding.
        writeAll(path("win.htm"), "<p>caf\xE9 old</p>\r\n");
        // CRLF, LF and a lone CR in one file. A replace that evened out the line breaks would
        // change bytes nobody asked for.
        writeAll(path("mixed.htm"), "old\r\nx\nold\r");
        // The length keeps the NUL and the second "old"; without it the array would end after
        // three bytes.
        writeAll(path("nul.htm"), QByteArray("old\0old", 7));
        // Written first and made read-only by the chmod that follows, since the write itself needs
        // the permission.
        writeAll(path("readonly.htm"), "old\n");
        ::chmod(QFile::encodeName(path("readonly.htm")).constData(), 0444);
        writeAll(path("open.htm"), "<p>old</p>\n");
        writeAll(path("changed.htm"), "<p>old</p>\n");
        writeAll(outside.filePath("target.htm"), "old\n");
        QFile::link(outside.filePath("target.htm"), path("link.htm"));
        // Holds NUL bytes too, hence the length of 12. Its name fits none of the search's file
        // patterns.
        writeAll(path("img/logo.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\r", 12));
    }
};

TSiteSearch& findInSite(bvtest::Program& p, const QString& folder) {
    // The answer has to be queued before the command is triggered, because the command asks for
    // the folder while it runs.
    p.platform().folderAnswers.push_back(folder);
    p.trigger(QStringLiteral("Findinsite1"));
    return p.main().siteSearchWindow();
}

// Fills in the text, clicks Find and returns when the search has finished. A failed QVERIFY leaves
// just this helper: the test is marked as failed, but the caller runs on.
void runFind(TSiteSearch& w, const QString& text) {
    // The spy is made before the click, so a finish that comes early is not lost.
    QSignalSpy done(&w, &TSiteSearch::finished);
    w.FindText->setText(text);
    w.Find->click();
    QVERIFY(done.wait(10000));
}

// Each file of the results with its count, as the list shows them.
QStringList fileRows(const TSiteSearch& w) {
    QStringList out;
    for (int i = 0; i < w.Results->topLevelItemCount(); ++i)
        out << w.Results->topLevelItem(i)->text(0);
    return out;
}

// Matches by the beginning of the row's text, since a file's row ends with its count, as in
// "win.htm (1)". It also finds headings such as "Left alone".
QStringList childRows(const TSiteSearch& w, const QString& topStartsWith) {
    QStringList out;
    for (int i = 0; i < w.Results->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = w.Results->topLevelItem(i);
        if (!top->text(0).startsWith(topStartsWith)) continue;
        for (int c = 0; c < top->childCount(); ++c)
            out << top->child(c)->text(0);
    }
    return out;
}

} // namespace

// Drives the program through its menus, panes and windows on real files in temporary folders. Each
// test builds its own bvtest::Program, whose platform object stands in for the dialogs: answers
// are queued before the action that asks, and the calls it records are checked afterwards.
// Searches and link planning finish later, through the event loop, so the tests wait for a signal
// or poll planning() before they look. Results are compared as bytes on disk, as text in the
// editor and as rows in the lists.
class TestSite : public QObject {
    Q_OBJECT
private slots:
    void commandsStandWhereTheyBelong() {
        bvtest::Program p;
        const QStringList file = itemsOf(p.main().menu(QStringLiteral("File1")));
        // The last three items are taken, so what stands further up in the menu does not matter
        // here.
        QCOMPARE(file.mid(file.size() - 3), (QStringList{"RFile41", "-", "Opensite1"}));
        const QStringList options = itemsOf(p.main().menu(QStringLiteral("Options1")));
        const qsizetype bar = options.indexOf(QStringLiteral("Searchbar1"));
        // Four items in a row from the search bar on, which fixes both their order and that
        // nothing stands between them.
        QCOMPARE(options.mid(bar, 4),
                 (QStringList{"Searchbar1", "Findinsite1", "Undositereplace1", "Gotoline1"}));
        // After Check page and Check spelling.
        const qsizetype check = options.indexOf(QStringLiteral("Checkpage1"));
        QCOMPARE(options.at(check + 1), QStringLiteral("Checkspelling1"));
        QCOMPARE(options.at(check + 2), QStringLiteral("Checksite1"));
        QCOMPARE(p.action(QStringLiteral("Opensite1"))->text(), QStringLiteral("Open site..."));
        QCOMPARE(p.action(QStringLiteral("Findinsite1"))->text(),
                 QStringLiteral("Find in site..."));
        QCOMPARE(p.action(QStringLiteral("Checksite1"))->text(), QStringLiteral("Check site"));
    }

    void findListsEachFileWithItsHitsAndSkipsWhatIsNoPage() {
        const Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        QCOMPARE(w.Files->text(), QStringLiteral("*.htm;*.html;*.shtml;*.xhtml;*.css;*.js"));
        runFind(w, QStringLiteral("old"));
        // In order of name, with case ignored, so plain.html counts both "old" and "OLD". The
        // counts add up to the 9 hits of the status line, and the seven rows to its 7 files.
        // logo.png fits no pattern and is not even counted as skipped.
        QCOMPARE(fileRows(w),
                 (QStringList{"bom.htm (1)", "changed.htm (1)", "mixed.htm (2)", "open.htm (1)",
                              "plain.html (2)", "readonly.htm (1)", "win.htm (1)"}));
        // The row shows the byte E9 as the letter it stands for, so the page was decoded before it
        // was listed.
        QCOMPARE(childRows(w, QStringLiteral("win.htm")), QStringList{"1: <p>caf\u00e9 old</p>"});
        QCOMPARE(childRows(w, QStringLiteral("mixed.htm")), (QStringList{"1: old", "3: old"}));
        // The NUL file and the link are skipped and counted so.
        QVERIFY2(w.Status->text().startsWith(QStringLiteral("7 files searched, 9 hits, 2 skipped")),
                 qPrintable(w.Status->text()));
        // The match is marked in its row.
        QTreeWidgetItem* hit = w.Results->topLevelItem(6)->child(0);
        QCOMPARE(hit->text(0).mid(hit->data(0, TSiteSearch::MarkStartRole).toInt(),
                                  hit->data(0, TSiteSearch::MarkLengthRole).toInt()),
                 QStringLiteral("old"));
    }

    void theSearchBarsOptionsAndABadExpression() {
        const Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        w.MatchCase->setChecked(true);
        runFind(w, QStringLiteral("OLD"));
        QCOMPARE(fileRows(w), QStringList{"plain.html (1)"});
        w.MatchCase->setChecked(false);
        w.RegularExpression->setChecked(true);
        // The open parenthesis is not closed, so the expression does not compile.
        w.FindText->setText(QStringLiteral("(old"));
        w.Find->click();
        // Checked without waiting: a bad expression is refused within the click, and no search is
        // started.
        QVERIFY(!w.busy());
        QVERIFY(w.Status->text().contains(QStringLiteral("missing closing parenthesis")));
    }

    void aNewerSearchTakesThePlaceOfOneInProgressAndCancelStopsIt() {
        const Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        QSignalSpy done(&w, &TSiteSearch::finished);
        w.FindText->setText(QStringLiteral("old"));
        // No event is handled between this click and the second one, so the first search has not
        // reported yet when the next replaces it.
        w.Find->click();
        w.MatchCase->setChecked(true);
        w.FindText->setText(QStringLiteral("OLD"));
        w.Find->click();
        QVERIFY(done.wait(10000));
        // Leaves time for a late finish of the first search. A second signal would raise the
        // count, and its rows would list files without a capital "OLD".
        QTest::qWait(200);
        QCOMPARE(done.count(), 1);
        QCOMPARE(fileRows(w), QStringList{"plain.html (1)"});
        w.Find->click();
        // Cancels directly after the start. The wait that follows gives a search still running the
        // chance to add rows, and none may appear.
        w.CancelClick();
        QTest::qWait(200);
        QVERIFY(!w.busy());
        QCOMPARE(w.Results->topLevelItemCount(), 0);
        QVERIFY(w.Status->text().startsWith(QStringLiteral("Cancelled")));
    }

    void choosingAHitOpensThePageAtIt() {
        const Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        runFind(w, QStringLiteral("old"));
        QTreeWidgetItem* second = w.Results->topLevelItem(2)->child(1); // mixed.htm, line 3
        w.chooseHit(second);
        QCOMPARE(p.active()->caption(), site.path("mixed.htm"));
        QCOMPARE(selectedBytes(p.editor()).start, 7);
        QCOMPARE(p.editor().selectedText(), QStringLiteral("old"));
    }

    void replaceAllWritesOnlyTheReplacedBytesAndListsWhatItLeftAlone() {
        Site site;
        bvtest::Program p;
        p.main().openFiles({site.path("open.htm")});
        p.editor().selectWholeText();
        // The window now differs from the file on disk, so the checks below can tell which of the
        // two was replaced in.
        p.editor().insertAtCaret(QStringLiteral("<p>old, typed</p>\n"));
        TSiteSearch& w = findInSite(p, site.dir.path());
        runFind(w, QStringLiteral("old"));
        // Changed after the search has read it, so the hits found no longer describe what the file
        // holds. It still contains "old", which shows that the change itself is what stops the
        // replace.
        writeAll(site.path("changed.htm"), "<p>old, changed by another program</p>\n");
        // Kept to compare with afterwards, as both files hold bytes that a pass through text could
        // alter.
        const QByteArray nul = readAll(site.path("nul.htm"));
        // The answers below follow the order of the list, so the fifth, false, is plain.html.
        // There are five answers for seven items, and win.htm is still replaced: an item without
        // an answer counts as ticked.
        const QByteArray png = readAll(site.path("img/logo.png"));
        // plain.html is left out in the list.
        p.platform().itemAnswers.push_back(QList<bool>{true, true, true, true, false});
        // A letter outside ASCII, so that its bytes show which encoding each page was written in.
        w.ReplaceText->setText(QStringLiteral("n\u00e9w"));
        QSignalSpy done(&w, &TSiteSearch::finished);
        w.ReplaceAll->click();
        QVERIFY(done.wait(10000));
        QCOMPARE(p.platform().calls.last().kind, QStringLiteral("items"));
        // changed.htm and readonly.htm are still offered here. They are turned down when it comes
        // to writing, and then listed as left alone.
        QCOMPARE(
            p.platform().calls.last().arguments,
            (QStringList{"bom.htm: 1 replacement", "changed.htm: 1 replacement",
                         "mixed.htm: 2 replacements", "open.htm: 1 replacement (in its window)",
                         "plain.html: 2 replacements", "readonly.htm: 1 replacement",
                         "win.htm: 1 replacement"}));
        // In a UTF-8 page the new letter takes two bytes, C3 A9; the mark and the euro sign stay
        // as they were.
        QCOMPARE(readAll(site.path("bom.htm")),
                 QByteArray("\xEF\xBB\xBF<p>n\xC3\xA9w \xE2\x82\xAC</p>\n"));
        // Here the same letter is the single byte E9, like the one already in the page.
        QCOMPARE(readAll(site.path("win.htm")), QByteArray("<p>caf\xE9 n\xE9w</p>\r\n"));
        // This page was plain ASCII and gets the single-byte form as well. Its three kinds of line
        // break are unchanged.
        QCOMPARE(readAll(site.path("mixed.htm")), QByteArray("n\xE9w\r\nx\nn\xE9w\r"));
        QCOMPARE(readAll(site.path("plain.html")), QByteArray("<p>old</p>\n<p>OLD</p>\n"));
        QCOMPARE(readAll(site.path("readonly.htm")), QByteArray("old\n"));
        QCOMPARE(readAll(site.path("changed.htm")),
                 QByteArray("<p>old, changed by another program</p>\n"));
        QCOMPARE(readAll(site.path("nul.htm")), nul);
        QCOMPARE(readAll(site.path("img/logo.png")), png);
        // The link was not followed, so the file outside the site keeps its text.
        QCOMPARE(readAll(site.outside.filePath("target.htm")), QByteArray("old\n"));
        // The open page is changed in its window, one undo step, left unsaved.
        QCOMPARE(readAll(site.path("open.htm")), QByteArray("<p>old</p>\n"));
        // The replace worked on the typed text, not on the version on disk that the line above
        // still finds.
        QCOMPARE(p.editor().text(), QStringLiteral("<p>n\u00e9w, typed</p>\n"));
        QVERIFY(p.editor().modified());
        p.editor().undoLast();
        QCOMPARE(p.editor().text(), QStringLiteral("<p>old, typed</p>\n"));
        // plain.html is not among these: it was unticked by choice, not turned down.
        QCOMPARE(childRows(w, QStringLiteral("Left alone")),
                 (QStringList{"changed.htm: changed since the search", "readonly.htm: read-only"}));
    }

    void undoSiteReplaceWithNothingToUndoSaysSo() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Undositereplace1"));
        QCOMPARE(p.platform().texts(QStringLiteral("information")),
                 QStringList{"There is no site replace to undo."});
    }

    void replaceAllNeedsTheSearchOfItsFields() {
        const Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        runFind(w, QStringLiteral("old"));
        // The results still belong to "old". Replacing now would put the new text where another
        // word was searched for, so the list is not even shown.
        w.FindText->setText(QStringLiteral("other"));
        w.ReplaceAll->click();
        QCOMPARE(p.platform().count(QStringLiteral("items")), 0);
        QVERIFY(w.Status->text().startsWith(QStringLiteral("Find first")));
        // Cancelled in the list: nothing is written.
        runFind(w, QStringLiteral("old"));
        // No answer is queued for the list this time, which the platform object takes as
        // cancelled.
        w.ReplaceAll->click();
        QCOMPARE(p.platform().count(QStringLiteral("items")), 1);
        QCOMPARE(readAll(site.path("plain.html")), QByteArray("<p>old</p>\n<p>OLD</p>\n"));
    }

    void undoSiteReplacePutsBackWhatHasNotChangedSince() {
        Site site;
        bvtest::Program p;
        TSiteSearch& w = findInSite(p, site.dir.path());
        runFind(w, QStringLiteral("old"));
        // An empty list of answers accepts the items as they stand, unlike no answer at all, which
        // cancels.
        p.platform().itemAnswers.push_back(QList<bool>{});
        // One spy serves both the replace and the undo, since each wait() looks for the next
        // signal after it is called.
        QSignalSpy done(&w, &TSiteSearch::finished);
        w.ReplaceAll->click();
        QVERIFY(done.wait(10000));
        // Written between the replace and the undo, so putting the old bytes back would destroy
        // newer work.
        writeAll(site.path("win.htm"), "changed after the replace\r\n");
        p.trigger(QStringLiteral("Undositereplace1"));
        QVERIFY(done.wait(10000));
        QCOMPARE(readAll(site.path("bom.htm")),
                 QByteArray("\xEF\xBB\xBF<p>old \xE2\x82\xAC</p>\n"));
        QCOMPARE(readAll(site.path("plain.html")), QByteArray("<p>old</p>\n<p>OLD</p>\n"));
        QCOMPARE(readAll(site.path("mixed.htm")), QByteArray("old\r\nx\nold\r"));
        QCOMPARE(readAll(site.path("win.htm")), QByteArray("changed after the replace\r\n"));
        // The reason has the same wording as after a replace, though here the change came after
        // the replace.
        QCOMPARE(childRows(w, QStringLiteral("Not put back")),
                 QStringList{"win.htm: changed since the search"});
        // Nothing more to undo.
        w.undoReplace();
        // Exactly one message in the whole test: the first undo showed none, and it used up the
        // record even though win.htm was not put back.
        QCOMPARE(p.platform().texts(QStringLiteral("information")),
                 QStringList{"There is no site replace to undo."});
    }

    void renamingAPageMendsTheLinksToItAndItsOwnAndUndoPutsAllBack() {
        QTemporaryDir dir;
        const QString site = dir.path();
        QDir(site).mkpath(QStringLiteral("img"));
        // The two pages hold addresses in double quotes, in single quotes and without quotes, one
        // with a fragment, so that mending can be seen to leave the rest of each tag alone.
        const QByteArray index = "<a href=\"about.htm#team\">About</a> <img src=img/logo.png>\r\n";
        const QByteArray about =
            "<p><img src=\"img/logo.png\" alt=\"\"><a href='index.htm'>Home</a></p>\n";
        writeAll(dir.filePath("index.htm"), index);
        writeAll(dir.filePath("about.htm"), about);
        writeAll(dir.filePath("img/logo.png"), "png");
        bvtest::Program p;
        p.platform().folderAnswers.push_back(site);
        p.trigger(QStringLiteral("Opensite1"));
        TSite& pane = *p.main().docks().SitePane;
        QCOMPARE(pane.folder(), QDir::cleanPath(site));
        QVERIFY(!pane.isHidden());
        p.platform().itemAnswers.push_back(QList<bool>{});
        // The folder "pages" does not exist yet, so the move has to make it. The blank in the new
        // name has to become %20 in links but stay a blank on disk.
        pane.moveEntry(dir.filePath("about.htm"), dir.filePath("pages/about us.htm"));
        QTRY_VERIFY(!pane.planning());
        // The moved page is listed under its old name. Its own links need "../" because it now
        // lies one folder deeper; the link to it gets the new path and keeps "#team".
        QCOMPARE(p.platform().calls.last().arguments,
                 (QStringList{"about.htm, line 1: img/logo.png -> ../img/logo.png",
                              "about.htm, line 1: index.htm -> ../index.htm",
                              "index.htm, line 1: about.htm#team -> pages/about%20us.htm#team"}));
        QVERIFY(!QFile::exists(dir.filePath("about.htm")));
        // The image address in this page does not depend on the move and stays unquoted, and the
        // CRLF stays too.
        QCOMPARE(readAll(dir.filePath("index.htm")),
                 QByteArray(
                     "<a href=\"pages/about%20us.htm#team\">About</a> <img src=img/logo.png>\r\n"));
        QCOMPARE(
            readAll(dir.filePath("pages/about us.htm")),
            QByteArray(
                "<p><img src=\"../img/logo.png\" alt=\"\"><a href='../index.htm'>Home</a></p>\n"));
        QVERIFY(pane.UndoRename->isEnabled());
        pane.UndoRename->click();
        // Looked at directly after the click, with no wait, so the undo is done when the click
        // returns. Both pages must match their first bytes.
        QCOMPARE(readAll(dir.filePath("index.htm")), index);
        QCOMPARE(readAll(dir.filePath("about.htm")), about);
        QVERIFY(!QFile::exists(dir.filePath("pages/about us.htm")));
        // No message came up, so the undo found nothing it had to leave behind.
        QCOMPARE(p.platform().count(QStringLiteral("information")), 0);
    }

    void renamingAnImageInAnOpenPageChangesItsWindow() {
        QTemporaryDir dir;
        writeAll(dir.filePath("index.htm"), "<img src=\"logo.png\">\n");
        writeAll(dir.filePath("logo.png"), "png");
        bvtest::Program p;
        p.main().docks().SitePane->openSite(dir.path());
        // The page is opened before the move, which makes its window, not its file, the place
        // where the link is mended.
        p.main().openFiles({dir.filePath("index.htm")});
        p.platform().itemAnswers.push_back(QList<bool>{});
        p.main().docks().SitePane->moveEntry(dir.filePath("logo.png"),
                                             dir.filePath("art/logo.png"));
        QTRY_VERIFY(!p.main().docks().SitePane->planning());
        QCOMPARE(p.editor().text(), QStringLiteral("<img src=\"art/logo.png\">\n"));
        QVERIFY(p.editor().modified());
        // The file still names the old image until the user saves the page.
        QCOMPARE(readAll(dir.filePath("index.htm")), QByteArray("<img src=\"logo.png\">\n"));
        // One step takes the mended address back, so the edit went into the editor's ordinary
        // undo.
        p.editor().undoLast();
        QCOMPARE(p.editor().text(), QStringLiteral("<img src=\"logo.png\">\n"));
    }

    void aRenameCancelledInTheListMovesNothing() {
        QTemporaryDir dir;
        writeAll(dir.filePath("index.htm"), "<a href=\"a.htm\">A</a>\n");
        writeAll(dir.filePath("a.htm"), "A\n");
        bvtest::Program p;
        p.main().docks().SitePane->openSite(dir.path());
        // No answer is queued, so the list comes up once and counts as cancelled. Neither the file
        // nor its link may have changed by then.
        p.main().docks().SitePane->moveEntry(dir.filePath("a.htm"), dir.filePath("b.htm"));
        QTRY_VERIFY(!p.main().docks().SitePane->planning());
        QCOMPARE(p.platform().count(QStringLiteral("items")), 1);
        QVERIFY(QFile::exists(dir.filePath("a.htm")));
        QVERIFY(!QFile::exists(dir.filePath("b.htm")));
    }

    // The links are looked for beside the window: the move waits for them, and only the
    // latest move asked for is made, on the pages as they are when it is.
    void aMoveIsMadeOnceItsLinksAreKnownAndOnlyTheLatest() {
        QTemporaryDir dir;
        writeAll(dir.filePath("index.htm"), "<a href=\"a.htm\">A</a>\n");
        writeAll(dir.filePath("a.htm"), "A\n");
        bvtest::Program p;
        TSite& pane = *p.main().docks().SitePane;
        pane.openSite(dir.path());
        // A single answer for two moves: just one list may come up, the one of the later move.
        p.platform().itemAnswers.push_back(QList<bool>{});
        pane.moveEntry(dir.filePath("a.htm"), dir.filePath("b.htm"));
        // moveEntry returns while the links are still being looked for, which leaves room for the
        // second call to replace the first.
        QVERIFY(pane.planning());
        QVERIFY(QFile::exists(dir.filePath("a.htm"))); // nothing moves before the list
        pane.moveEntry(dir.filePath("a.htm"), dir.filePath("c.htm"));
        QTRY_VERIFY(!pane.planning());
        QCOMPARE(p.platform().count(QStringLiteral("items")), 1);
        // The link goes straight from a.htm to c.htm; b.htm, the target of the dropped move,
        // appears nowhere.
        QCOMPARE(p.platform().calls.last().arguments,
                 QStringList{"index.htm, line 1: a.htm -> c.htm"});
        QVERIFY(!QFile::exists(dir.filePath("b.htm")));
        QVERIFY(QFile::exists(dir.filePath("c.htm")));
        QCOMPARE(readAll(dir.filePath("index.htm")), QByteArray("<a href=\"c.htm\">A</a>\n"));
        // Another site drops a move being planned.
        QTemporaryDir other;
        // The move is still being planned when the other site is opened. The count checked at the
        // end stays at 1, so no list came up for it.
        pane.moveEntry(dir.filePath("c.htm"), dir.filePath("d.htm"));
        pane.openSite(other.path());
        QTest::qWait(200);
        QVERIFY(!pane.planning());
        QVERIFY(QFile::exists(dir.filePath("c.htm")));
        QCOMPARE(p.platform().count(QStringLiteral("items")), 1);
    }

    // An open page typed in while its links were looked for is looked at again, so that the
    // edits land on the addresses it holds now.
    void aPageChangedInItsWindowWhilePlanningIsLookedAtAgain() {
        QTemporaryDir dir;
        writeAll(dir.filePath("index.htm"), "<img src=\"logo.png\">\n");
        writeAll(dir.filePath("logo.png"), "png");
        bvtest::Program p;
        TSite& pane = *p.main().docks().SitePane;
        pane.openSite(dir.path());
        p.main().openFiles({dir.filePath("index.htm")});
        p.platform().itemAnswers.push_back(QList<bool>{});
        pane.moveEntry(dir.filePath("logo.png"), dir.filePath("art/logo.png"));
        p.editor().setText(QStringLiteral("<p>new</p>\n<img src=\"logo.png\">\n"));
        QTRY_VERIFY(!pane.planning());
        QCOMPARE(p.platform().calls.last().arguments,
                 QStringList{"index.htm, line 2: logo.png -> art/logo.png"});
        QCOMPARE(p.editor().text(), QStringLiteral("<p>new</p>\n<img src=\"art/logo.png\">\n"));
    }

    void thePaneMakesFilesAndFoldersAndDeletesToTheTrash() {
        QTemporaryDir dir;
        QTemporaryDir home;
        // On Linux the trash lies under this folder. Setting it before the deletion keeps the
        // test's file out of the user's own trash and lets the check below find it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        bvtest::Program p;
        TSite& pane = *p.main().docks().SitePane;
        pane.openSite(dir.path());
        p.platform().textAnswers.push_back(QStringLiteral("pages"));
        pane.NewFolder->click();
        QVERIFY(QFileInfo(dir.filePath("pages")).isDir());
        // New files go where the chosen entry is, so the folder has to be chosen first.
        pane.choosePath(dir.filePath("pages"));
        p.platform().textAnswers.push_back(QStringLiteral("new.htm"));
        pane.NewFile->click();
        // With a file chosen, a new name counts from the folder it lies in. From "pages",
        // "../../outside.htm" goes one level above the site.
        pane.choosePath(dir.filePath("pages/new.htm"));
        QVERIFY(QFileInfo(dir.filePath("pages/new.htm")).isFile());
        // A name that leaves the site is refused.
        p.platform().textAnswers.push_back(QStringLiteral("../../outside.htm"));
        pane.NewFile->click();
        QCOMPARE(p.platform().count(QStringLiteral("error")), 1);
        pane.choosePath(dir.filePath("pages/new.htm"));
        p.platform().yesNoAnswers.push_back(true);
        pane.DeleteFile->click();
        QVERIFY(!QFile::exists(dir.filePath("pages/new.htm")));
        // The file was moved to the trash and not removed for good.
        QVERIFY(!QDir(home.path() + QStringLiteral("/Trash/files")).isEmpty());
        // The variable belongs to the process and would reach the tests that follow.
        qunsetenv("XDG_DATA_HOME");
    }

    void theSiteComesBackWhenOpenPagesDo() {
        QTemporaryDir dir;
        // Holds the settings file across the three programs below, as each is gone before the next
        // one starts.
        QTemporaryDir keep;
        const QString settings = keep.filePath(QStringLiteral("kept.ini"));
        {
            bvtest::Program p;
            SettingsFile = settings;
            p.main().docks().SitePane->openSite(dir.path());
            // The folder is already stored when openSite returns; the program does not have to end
            // first.
            QCOMPARE(
                IniFile(settings).readString(QStringLiteral("TSite"), QStringLiteral("Folder"), {}),
                QDir::cleanPath(dir.path()));
        }
        // Without the preference comes first, on the same settings file. The second round then
        // also shows that the first did not erase the stored folder.
        for (const bool wanted : {false, true}) {
            // The preferences are one shared object that outlives a program, so values of the
            // round before would carry over.
            Preferences::current().reset();
            bvtest::Program next;
            SettingsFile = settings;
            // Has to be in the file before load() reads it and before reopenSite() asks for it.
            IniFile(settings).writeString(QStringLiteral("Preferences"),
                                          QStringLiteral("ReopenPages"),
                                          wanted ? QStringLiteral("1") : QStringLiteral("0"));
            Preferences::current().load();
            next.main().docks().SitePane->reopenSite();
            QCOMPARE(next.main().docks().SitePane->folder(),
                     wanted ? QDir::cleanPath(dir.path()) : QString());
        }
        // Keeps ReopenPages, left on by the last round, from the tests that follow.
        Preferences::current().reset();
    }

    void checkSiteListsEachPagesProblemsAndWhatNothingLinksTo() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("img"));
        writeAll(dir.filePath("index.htm"),
                 "<!DOCTYPE html>\n<html><head><title>I</title></head><body>\n"
                 "<a href=\"about.htm#team\">A</a> <a href=\"about.htm#none\">B</a>\n"
                 "<img src=\"img/gone.png\" alt=\"\"> <a href=\"#top\">T</a>\n</body></html>\n");
        // Has the id "team", which makes the first link good, and uses logo.png, which makes that
        // image a linked one.
        writeAll(dir.filePath("about.htm"),
                 "<!DOCTYPE html>\n<html><head><title>A</title></head><body>\n"
                 "<h1 id=\"team\">T</h1>\n<img src=\"img/logo.png\" alt=\"\">\n</body></html>\n");
        writeAll(dir.filePath("lost.htm"),
                 "<!DOCTYPE "
                 "html>\n<html><head><title>L</title></head><body>\n<p>\n<blink2>x</blink2></p></"
                 "body></html>\n");
        writeAll(dir.filePath("img/logo.png"), "png");
        writeAll(dir.filePath("img/unused.png"), "png");
        bvtest::Program p;
        p.main().docks().SitePane->openSite(dir.path());
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy checked(&pane, &TProblems::checked);
        p.trigger(QStringLiteral("Checksite1"));
        QVERIFY(checked.wait(20000));
        QStringList rows;
        for (int i = 0; i < pane.Problems->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = pane.Problems->topLevelItem(i);
            // Puts a row together as file, line, column and kind, as in "index.htm 3:41 Missing
            // place".
            rows << QStringLiteral("%1 %2:%3 %4")
                        .arg(r->text(4), r->text(0), r->text(1), r->text(2));
        }
        QVERIFY2(rows.contains(QStringLiteral("index.htm 3:41 Missing place")),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains(QStringLiteral("index.htm 4:11 Missing file")),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains(QStringLiteral("index.htm 4:42 Missing place")),
                 qPrintable(rows.join('\n')));
        // An unlinked file has no place of its own to point to, so it is reported at 1:1.
        QVERIFY2(rows.contains(QStringLiteral("lost.htm 1:1 Not linked")),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains(QStringLiteral("img/unused.png 1:1 Not linked")),
                 qPrintable(rows.join('\n')));
        // Checks file, line and kind but leaves the column open.
        QVERIFY2(std::any_of(rows.begin(), rows.end(),
                             [](const QString& r) {
                                 return r.startsWith(QLatin1String("lost.htm 4:")) &&
                                        r.endsWith(QLatin1String("Error"));
                             }),
                 qPrintable(rows.join('\n')));
        // Found places, linked pages and images, and the entry page make no row.
        for (const QString& r : rows) {
            QVERIFY2(!r.startsWith(QLatin1String("index.htm 3:10")), qPrintable(r));
            QVERIFY2(!r.startsWith(QLatin1String("about.htm 1:1 Not linked")), qPrintable(r));
            // No page links to index.htm either, but as the entry page it does not need one.
            QVERIFY2(!r.startsWith(QLatin1String("index.htm 1:1 Not linked")), qPrintable(r));
            QVERIFY2(!r.startsWith(QLatin1String("img/logo.png")), qPrintable(r));
        }
        // A row opens its file there.
        for (int i = 0; i < pane.Problems->topLevelItemCount(); ++i)
            if (pane.Problems->topLevelItem(i)->text(2) == QLatin1String("Missing file"))
                pane.chooseRow(pane.Problems->topLevelItem(i));
        QCOMPARE(p.active()->caption(), dir.filePath("index.htm"));
        // The caret stands at the start of the address itself, in keeping with column 11 of the
        // row, and not at the start of the tag.
        QCOMPARE(p.editor().selStart(), p.editor().text().indexOf(QStringLiteral("img/gone")));
    }
};

QTEST_MAIN(TestSite)
#include "test_site.moc"
