// The page checker: HTML Tidy's findings and the missing local files of a page, listed in the
// Problems pane; choosing a row puts the caret there, the lines concerned are marked until
// their text changes, a live mode checks after typing pauses, and a newer check takes the
// place of one in progress. Checking never changes the page.
#include "TestSupport.h"

#include "app/Docks.h"
#include "document/EditorControl.h"
#include "external/LivePreview.h"
#include "external/PageCheck.h"
#include "external/PagePart.h"
#include "external/Problems.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTreeWidget>

using bv::Problem;
using Sci = QsciScintillaBase;
using bv::TProblems;

namespace {

// In milliseconds. The waits that use it poll and end as soon as their condition holds, so the
// long limit costs time only where a test is about to fail.
constexpr int Wait = 60000;

QByteArray page(const QByteArray& body) {
    return "<!DOCTYPE html>\r\n<html>\r\n<head><title>A page</title></head>\r\n<body>\r\n" + body +
           "\r\n</body>\r\n</html>\r\n";
}

// One string for each row in the order of the tree's top-level items, in the form "6:9 Error
// <blink2> is not recognized!": line, column, kind and message.
QStringList rows(const TProblems& pane) {
    return bvtest::problemRows(pane);
}

// Where a 0-based line's column (1-based, in QString units here) stands in a text, a column
// past the line's end standing for its end.
qsizetype positionOf(const QString& text, int line, int column) {
    // Walks the CRLF pairs up to the line asked for. That line has to exist and to end in a CRLF
    // itself, since indexOf gives -1 where it finds none.
    qsizetype start = 0;
    for (int i = 0; i < line; ++i)
        start = text.indexOf(QLatin1String("\r\n"), start) + 2;
    const qsizetype end = text.indexOf(QLatin1String("\r\n"), start);
    // With a line of two characters starting at 10, column 2 gives 11, while column 9 would give
    // 18 and is held to the line's end, 12.
    return std::min(start + column - 1, end);
}

// Runs Check page and waits for its rows.
TProblems& checkNow(bvtest::Program& p) {
    TProblems& pane = *p.main().docks().ProblemsPane;
    // Connected before the command is triggered, so that a check that ends at once is counted too.
    QSignalSpy checked(&pane, &TProblems::checked);
    p.trigger(QStringLiteral("Checkpage1"));
    // Only a warning: the function returns a reference and so can't use QVERIFY, which returns
    // nothing. After a timeout the caller gets the pane as it is, and its own comparisons decide.
    if (!QTest::qWaitFor([&] { return checked.count() > 0; }, Wait)) qWarning("no check ended");
    return pane;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named X_data supplies the rows for X. The
// tests up to listsAllProblemsUpToTheMost call the checker's functions directly with the bytes of
// a page. Those after it drive a whole Program and its problems pane, save the one on the
// preference list. The two kinds share the line numbering that page() fixes.
class PageCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. The preferences are shared
    // by the whole process, so without the reset the live mode switched on by one test would go on
    // checking in the tests after it.
    void init() { bv::Preferences::current().reset(); }

    void findsTheBrokenPlaces_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind");
        // The message is compared as a beginning. The rows for relative references stop after "not
        // there: ", because the path that follows depends on the folder for temporary files.
        QTest::addColumn<QString>("message"); // a row of line 5 holds it
        QTest::newRow("unclosed element") << QByteArray("<div><p>Text</p>") << "Warning"
                                          << "missing </div>";
        QTest::newRow("misnested tags") << QByteArray("<p><b><i>Text</b></i></p>") << "Warning"
                                        << "replacing unexpected b with </b>";
        QTest::newRow("unknown tag") << QByteArray("<p><blink2>Text</blink2></p>") << "Error"
                                     << "<blink2> is not recognized!";
        QTest::newRow("missing local image")
            << QByteArray("<p><img src=\"pictures/none.png\" alt=\"\"></p>") << "Missing file"
            << "SRC \"pictures/none.png\" names a file that is not there: ";
        // The address is absolute, so the path reported doesn't depend on the page's folder and
        // can be expected in full. The scheme is in capitals to show that its case doesn't matter.
        QTest::newRow("missing FILE:// image")
            << QByteArray("<p><img src=\"FILE:///no/such/dir/x.png\" alt=\"\"></p>")
            << "Missing file"
            << "SRC \"FILE:///no/such/dir/x.png\" names a file that is not there: "
               "/no/such/dir/x.png";
        // The fragment stays in the message, as the page has it, though "#part" is no part of a
        // file name.
        QTest::newRow("a missing page linked to")
            << QByteArray("<p><a href=\"next.htm#part\">Next</a></p>") << "Missing file"
            << "HREF \"next.htm#part\" names a file that is not there: ";
    }
    void findsTheBrokenPlaces() {
        QFETCH(QByteArray, body);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // Never set here, so the check runs to its end.
        const std::atomic_bool notCancelled{false};
        // The second argument is the folder where relative references start. The missing-file rows
        // need it to hold neither pictures/none.png nor next.htm.
        const bv::CheckResult r = bv::checkPage(page(body), QDir::tempPath(), notCancelled);
        QVERIFY(!r.cancelled);
        QVERIFY(!r.problems.isEmpty());
        bool found = false;
        for (const Problem& p : r.problems) {
            // The page is right but for its fifth line.
            QVERIFY2(p.line == 5, qPrintable(p.message));
            QVERIFY(p.column >= 1);
            // The broken markup may give further findings, so one match among them is enough.
            if (p.kind == kind && p.message.startsWith(message)) found = true;
        }
        QVERIFY(found);
    }

    void aRightPageHasNoProblems() {
        QTemporaryDir dir;
        // The image has to exist in the folder given to the check, or its SRC would be listed as a
        // missing file.
        bvtest::writeAll(dir.filePath(QStringLiteral("here.png")), "png");
        const std::atomic_bool notCancelled{false};
        const QByteArray html =
            page("<p>Text with <a href=\"#top\">a link</a>, <img src=\"here.png\" alt=\"a\"> and "
                 "<a href=\"http://example.invalid/\">the web</a>.</p>");
        // The three references cover what must not be reported: a place within the page, a file
        // that is there, and a web address, which isn't looked for on disk.
        QCOMPARE(bv::checkPage(html, dir.path(), notCancelled).problems, QList<Problem>());
    }

    void html5Pages_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("html5");
        // The doctype has to be the first thing in the page, with nothing but a byte order mark
        // and blanks before it, and has to name HTML alone. Case and the number of blanks inside
        // it don't matter.
        QTest::newRow("the doctype") << QByteArray("<!DOCTYPE html>\r\n<html>") << true;
        QTest::newRow("in lower case, after a mark and blanks")
            << QByteArray("\xEF\xBB\xBF\r\n  <!doctype   HTML >") << true;
        // Begins like the HTML5 doctype, but the public identifier behind the name makes it an
        // older one.
        QTest::newRow("HTML 4.01")
            << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">") << false;
        // A doctype that comes after a tag doesn't count, and the next row shows the same for one
        // after a comment.
        QTest::newRow("no doctype") << QByteArray("<HTML>\r\n<!DOCTYPE html>") << false;
        QTest::newRow("a comment first") << QByteArray("<!-- x --><!DOCTYPE html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void html5Pages() {
        QFETCH(QByteArray, start);
        QFETCH(bool, html5);
        QCOMPARE(bv::isHtml5Page(start), html5);
    }

    void modernForms_data() {
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("shown");
        // The advice is put behind the finding's own text, as ": use ... instead", so a row still
        // starts with the words of the finding.
        QTest::newRow("FONT") << "<font> element removed from HTML5"
                              << "<font> element removed from HTML5: use <span "
                                 "style=\"font-family:...; font-size:...; color:...\"> instead";
        QTest::newRow("CENTER") << "<center> element removed from HTML5"
                                << "<center> element removed from HTML5: use "
                                   "style=\"text-align:center\" on the element instead";
        QTest::newRow("BGSOUND") << "<bgsound> is not approved by W3C"
                                 << "<bgsound> is not approved by W3C: use <audio src=\"...\" "
                                    "autoplay loop> instead";
        QTest::newRow("BGCOLOR") << "<body> attribute \"bgcolor\" not allowed for HTML5"
                                 << "<body> attribute \"bgcolor\" not allowed for HTML5: use "
                                    "style=\"background-color:...\" instead";
        // ALIGN needs the element as well as the attribute: on an image it moves the picture, so
        // the advice is float or vertical-align, while on a paragraph, in the next row, it is
        // text-align.
        QTest::newRow("ALIGN of an image floats")
            << "<img> attribute \"align\" not allowed for HTML5"
            << "<img> attribute \"align\" not allowed for HTML5: use style=\"float:left\" or "
               "float:right, or vertical-align instead";
        QTest::newRow("ALIGN of a paragraph") << "<p> attribute \"align\" not allowed for HTML5"
                                              << "<p> attribute \"align\" not allowed for HTML5: "
                                                 "use style=\"text-align:...\" instead";
        // The wording is that of the FONT and CENTER rows, so it is the element's name that
        // decides. A name without known advice leaves the text unchanged.
        QTest::newRow("no modern form known") << "<foo> element removed from HTML5"
                                              << "<foo> element removed from HTML5";
        QTest::newRow("another finding") << "missing </div>"
                                         << "missing </div>";
    }
    void modernForms() {
        QFETCH(QString, finding);
        QFETCH(QString, shown);
        QCOMPARE(bv::withModernForm(finding), shown);
    }

    void html5ModeOnDoctypePagesOnly() {
        const QByteArray body = "<center><font face=\"Arial\">x</font></center>\r\n"
                                "<bgsound src=\"a.wav\">";
        const std::atomic_bool notCancelled{false};
        // Gives each finding as "line kind message", so that one string comparison covers all
        // three; the column is left out.
        const auto messages = [&](const QByteArray& html) {
            QStringList out;
            for (const Problem& p : bv::checkPage(html, QDir::tempPath(), notCancelled).problems)
                out << QStringLiteral("%1 %2 %3").arg(p.line).arg(p.kind, p.message);
            return out;
        };
        QByteArray legacy = page(body);
        // Taking the doctype line out moves the legacy page's lines up by one. That is harmless
        // here, as its findings are only searched for words.
        legacy.replace("<!DOCTYPE html>\r\n", "");
        legacy.replace("<body>", "<body bgcolor=\"#FFFFFF\">");
        QByteArray html5 = page(body);
        html5.replace("<body>", "<body bgcolor=\"#FFFFFF\">");
        const QStringList found = messages(html5);
        // Each expected row has to be in the list. Their order, and rows beside them, are left
        // open.
        for (const char* expected :
             {"4 Warning <body> attribute \"bgcolor\" not allowed for HTML5: use "
              "style=\"background-color:...\" instead",
              "5 Warning <center> element removed from HTML5: use style=\"text-align:center\" on "
              "the element instead",
              "5 Warning <font> element removed from HTML5: use <span style=\"font-family:...; "
              "font-size:...; color:...\"> instead",
              "6 Warning <bgsound> is not approved by W3C: use <audio src=\"...\" autoplay loop> "
              "instead"})
            QVERIFY2(found.contains(QLatin1String(expected)), qPrintable(found.join('\n')));
        // The same markup on a page without the doctype is checked as before.
        const QStringList old = messages(legacy);
        // Neither the HTML5 findings nor the advice added to them may appear without the doctype.
        for (const QString& m : old) {
            QVERIFY2(!m.contains(QLatin1String("HTML5")), qPrintable(m));
            QVERIFY2(!m.contains(QLatin1String(" instead")), qPrintable(m));
        }
        // The finding about the doctype has to be there. It also proves that the list isn't empty,
        // for over an empty list the loop above would pass without testing anything.
        QVERIFY(!old.filter(QStringLiteral("DOCTYPE")).isEmpty());
    }

    void columnsCountCharacters() {
        // The three characters before the tag take 1, 2 and 4 bytes, and the last of them two
        // QString units. The tag's column is 4 when characters are counted, but would be 8 counted
        // in bytes and 5 in QString units.
        const std::atomic_bool notCancelled{false};
        // A tab, a character of two bytes and one beyond the basic plane, each one column.
        const bv::CheckResult r = bv::checkPage(
            page("\t\xc3\xa9\xf0\x9f\x98\x80<blink2>x</blink2>"), QDir::tempPath(), notCancelled);
        QVERIFY(!r.problems.isEmpty());
        // Compares the first row whole, line, column, kind and message, so the finding on the
        // unknown tag has to come before any others.
        QCOMPARE(r.problems.first(), (Problem{5, 4, "Error", "<blink2> is not recognized!"}));
    }

    void aCancelledCheckEndsEarly() {
        QByteArray body;
        // Four megabytes of faulty markup, so that a check which ignored the flag would have
        // plenty to report.
        while (body.size() < 4 * 1024 * 1024)
            body += "<p><b>x</p><foo>\r\n";
        // Set before the call, so the outcome doesn't depend on timing.
        const std::atomic_bool cancelled{true};
        const bv::CheckResult r = bv::checkPage(page(body), QDir::tempPath(), cancelled);
        QVERIFY(r.cancelled);
        // A cancelled check hands over no partial list: whatever it had found is dropped.
        QVERIFY(r.problems.isEmpty());
    }

    void listsAllProblemsUpToTheMost() {
        QByteArray body;
        // 6000 lines with three findings each make 18000, which has to stay above
        // MaxListedProblems for the cut to happen.
        for (int i = 0; i < 6000; ++i)
            body += "<foo></foo>\r\n"; // an error and two warnings each
        const std::atomic_bool notCancelled{false};
        const bv::CheckResult r = bv::checkPage(page(body), QDir::tempPath(), notCancelled);
        QCOMPARE(r.problems.size(), bv::MaxListedProblems);
        QVERIFY(r.unlisted > 0);
        // Findings beyond the limit are counted in unlisted instead of being lost, so the two
        // numbers add up to all 18000.
        QCOMPARE(r.problems.size() + r.unlisted, 3 * 6000);
    }

    void choosingARowPutsTheCaretThere() {
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("page.htm"));
        const QByteArray html =
            page("<p>One</p>\r\n<p>T\xc3\xa9xt <blink2>two</blink2></p>\r\n<p>Three</p>\r\n"
                 "\t<img src=\"gone.png\" alt=\"\">");
        bvtest::writeAll(path, html);
        // The answer has to be queued before the command runs, since the command opens the page at
        // the path it finds there.
        p.platform().openAnswers.push_back(path);
        p.trigger(QStringLiteral("Openweb1"));
        // Kept from before the check, to show afterwards that the text is the same and to look up
        // where the carets should be.
        const QString text = p.editor().text();
        TProblems& pane = checkNow(p);
        QVERIFY(pane.isVisible());
        QCOMPARE(pane.checkedDocument(), p.active());
        const QStringList listed = rows(pane);
        QVERIFY2(listed.contains(QStringLiteral("6:9 Error <blink2> is not recognized!")),
                 qPrintable(listed.join('\n')));
        // A relative name is looked for beside the page's own file, and the row ends in the full
        // path that was tried.
        QVERIFY(listed.contains(
            QStringLiteral("8:12 Missing file SRC \"gone.png\" names a file that is not there: %1")
                .arg(p.path(QStringLiteral("gone.png")))));
        QCOMPARE(pane.ProblemsNote->text(),
                 QStringLiteral("%1 problems in %2").arg(listed.size()).arg(path));
        // Checking changed nothing.
        QCOMPARE(p.editor().text(), text);
        QVERIFY(!p.editor().modified());
        // The file on disk is compared byte for byte too, so a check that saved the page on its
        // way would be noticed.
        QCOMPARE(bvtest::readAll(path), html);

        // Choosing a row: the caret goes to its line and column (é counts one).
        auto choose = [&](const QString& start) {
            for (int i = 0; i < pane.Problems->topLevelItemCount(); ++i) {
                QTreeWidgetItem* r = pane.Problems->topLevelItem(i);
                // Relies on rows() keeping the order of the tree's items, so that index i means
                // the same row in both.
                if (!rows(pane)[i].startsWith(start)) continue;
                // A row outside the view has its rectangle outside the viewport, and the click
                // would miss it. Hence the scrolling before the rectangle is asked for.
                pane.Problems->scrollToItem(r);
                QTest::mouseClick(pane.Problems->viewport(), Qt::LeftButton, {},
                                  pane.Problems->visualItemRect(r).center());
                return true;
            }
            return false;
        };
        QVERIFY(choose(QStringLiteral("6:9 Error")));
        // é is two bytes in the page but one unit in the QString, so a caret set by bytes would
        // stand one place too far.
        QCOMPARE(p.editor().selStart(), text.indexOf(QStringLiteral("<blink2>")));
        QVERIFY(choose(QStringLiteral("8:12 Missing")));
        QCOMPARE(p.editor().selStart(), text.indexOf(QStringLiteral("gone.png")));

        // The lines concerned are marked until their text changes.
        const bv::LineMarks& marks = pane.marks();
        QVERIFY(marks.marked(5));
        QVERIFY(marks.marked(7));
        QVERIFY(!marks.marked(6));
        p.editor().setSelStart(text.indexOf(QStringLiteral("two")));
        p.editor().insertAtCaret(QStringLiteral("x"));
        QVERIFY(!marks.marked(5));
        QVERIFY(marks.marked(7));
        // Lines put in above a marked one: its row still leads to it.
        p.editor().setSelStart(0);
        p.editor().insertAtCaret(QStringLiteral("<!-- new -->\r\n\r\n"));
        QVERIFY(marks.marked(9));
        // The row still reads 8:12, but the caret has to reach the file name two lines further
        // down. The mark, not the number in the row, leads there.
        QVERIFY(choose(QStringLiteral("8:12 Missing")));
        QCOMPARE(p.editor().selStart(), p.editor().text().indexOf(QStringLiteral("gone.png")));
        // A row whose line changed leads to the line the check found.
        QVERIFY(choose(QStringLiteral("6:9 Error")));
        QCOMPARE(p.editor().selStart(), positionOf(p.editor().text(), 5, 9));
    }

    void choosingARowOfAnotherWindowActivatesIt() {
        bvtest::Program p;
        p.editor().setText(QString::fromUtf8(page("<foo>")));
        bv::TEditForm* checked = p.active();
        TProblems& pane = checkNow(p);
        // The new window becomes the active one, while the rows still belong to the first.
        p.trigger(QStringLiteral("Newweb1"));
        QVERIFY(p.active() != checked);
        // Calls the pane directly, without a click. The unclosed <foo> makes sure that there is a
        // row 0.
        pane.chooseRow(pane.Problems->topLevelItem(0));
        QCOMPARE(p.active(), checked);
        // The rows go with their window.
        checked->Editor->setModified(false);
        checked->close();
        // Polls, since the rows may go only once the event loop has run after close().
        QTRY_COMPARE(pane.Problems->topLevelItemCount(), 0);
    }

    void aChosenRowsLineLandsAThirdOfTheWayDown() {
        bvtest::Program p;
        QByteArray body;
        // Two faulty lines, 250 and 252, among 400. With the four lines of the head they are 254
        // and 256 in the page, and enough text follows for the view to scroll freely.
        for (int i = 1; i <= 400; ++i)
            body += i == 250 || i == 252 ? "<foo>x</foo>\r\n" : "<p>x</p>\r\n";
        p.editor().setText(QString::fromUtf8(page(body)));
        p.editor().setSelStart(0);
        TProblems& pane = checkNow(p);
        const bv::ScintillaCalls& sci = controlOf(p.editor());
        const qsizetype screen = sci.linesOnScreen();
        // Fewer lines would make the test meaningless: with 15 a third is row 5, and two lines on,
        // row 7, is still well inside the view.
        QVERIFY2(screen >= 15, qPrintable(QString::number(screen)));
        auto choose = [&](int line) {
            for (int i = 0; i < pane.Problems->topLevelItemCount(); ++i)
                if (pane.Problems->topLevelItem(i)->text(0).toInt() == line)
                    return pane.chooseRow(pane.Problems->topLevelItem(i));
            // QFAIL returns from the lambda only. The failure is recorded, and the test goes on to
            // its next statement.
            QFAIL(qPrintable(rows(pane).join('\n')));
        };
        // The caret's height in pixels divided by the height of a line gives its row on screen, 0
        // being the topmost.
        auto caretRow = [&] { return sci.yOfByte(sci.caretByte()) / sci.textHeight(0); };
        // The page's lines are four below the body's (the page's head before them).
        choose(254);
        QCOMPARE(p.editor().caretLine(), 253);
        // One row either way is allowed for rounding.
        QVERIFY2(qAbs(caretRow() - screen / 3) <= 1,
                 qPrintable(QStringLiteral("row %1 of %2").arg(caretRow()).arg(screen)));
        // A row two lines on, well in view: the view stays.
        const qsizetype top = sci.firstVisibleLine();
        choose(256);
        QCOMPARE(p.editor().caretLine(), 255);
        // The top line has to be exactly the same, because scrolling for each nearby row would
        // make the text jump.
        QCOMPARE(sci.firstVisibleLine(), top);
    }

    void theNoteNamesThePageAsItIsCalledNow() {
        bvtest::Program p;
        p.editor().setText(QString::fromUtf8(page("<foo>")));
        bv::TEditForm* checked = p.active();
        TProblems& pane = checkNow(p);
        const QString note = pane.ProblemsNote->text();
        QVERIFY2(note.endsWith(QStringLiteral(" in Untitled1")), qPrintable(note));
        // Keeps all of the note up to the name, the count and " in " included, so each later
        // comparison needs only the new name put behind it.
        const QString found = note.chopped(QStringLiteral("Untitled1").size());
        // Saved under a name: the note follows the caption, without a new check.
        const QString first = p.path(QStringLiteral("first.htm"));
        // Queued first, because the save command takes its file name from here.
        p.platform().saveAnswers.push_back(first);
        p.trigger(QStringLiteral("Savewebas1"));
        QCOMPARE(checked->caption(), first);
        QCOMPARE(pane.ProblemsNote->text(), found + first);
        // A name holding what looks like a placeholder is shown as it stands.
        const QString odd = p.path(QStringLiteral("100%1 %2.htm"));
        p.platform().saveAnswers.push_back(odd);
        p.trigger(QStringLiteral("Savewebas1"));
        // Were the name put in before another arg() call, its %1 would be replaced by that call's
        // value. Here it has to come through untouched.
        QCOMPARE(pane.ProblemsNote->text(), found + odd);
        // Another window's new name does not change the note.
        p.trigger(QStringLiteral("Newweb1"));
        bv::TEditForm* other = p.active();
        other->Editor->setText(QString::fromUtf8(page("<p>Fine</p>")));
        const QString otherPath = p.path(QStringLiteral("other.htm"));
        p.platform().saveAnswers.push_back(otherPath);
        p.trigger(QStringLiteral("Savewebas1"));
        // The note belongs to the window that was checked, not to the active one, so a name given
        // to the other window leaves it alone.
        QCOMPARE(pane.ProblemsNote->text(), found + odd);
        // Once the other window is checked, the first one's new names no longer reach the note.
        checkNow(p);
        QCOMPARE(pane.checkedDocument(), other);
        const QString otherNote = pane.ProblemsNote->text();
        QVERIFY2(otherNote.endsWith(otherPath), qPrintable(otherNote));
        // Set directly, as the first window is no longer the active one and the save command would
        // name the other.
        checked->setCaption(p.path(QStringLiteral("renamed.htm")));
        QCOMPARE(pane.ProblemsNote->text(), otherNote);
    }

    void liveCheckingFollowsTyping() {
        bvtest::Program p;
        // Live checking is off by default. init() takes this setting back before the next test.
        bv::Preferences::current().apply({{QStringLiteral("CheckAsIType"), QStringLiteral("1")}});
        TProblems& pane = *p.main().docks().ProblemsPane;
        p.editor().setText(QString::fromUtf8(page("<p>fine</p>")));
        // Both conditions are needed. A pane that hasn't checked anything has no rows either, so
        // an empty list proves something only after this window's check has ended.
        QTRY_VERIFY_WITH_TIMEOUT(pane.checkedDocument() == p.active() && !pane.checking(), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(pane.Problems->topLevelItemCount(), 0, Wait);
        // Typing a broken tag: once typing pauses, it is listed without a command.
        p.editor().setSelStart(p.editor().text().indexOf(QStringLiteral("fine")));
        p.editor().insertAtCaret(QStringLiteral("<blink2>"));
        QTRY_VERIFY_WITH_TIMEOUT(
            rows(pane).contains(QStringLiteral("5:4 Error <blink2> is not recognized!")), Wait);
        // Another window becomes active: it is checked in its turn.
        p.trigger(QStringLiteral("Newweb1"));
        QTRY_COMPARE_WITH_TIMEOUT(pane.checkedDocument(), p.active(), Wait);
        // The rows of the window left behind have to give way to those of the new page.
        QTRY_VERIFY_WITH_TIMEOUT(!rows(pane).join(' ').contains(QLatin1String("blink2")), Wait);
    }

    // As the user types, the rows follow their lines while changes above them put lines in
    // and take lines out, before the next check and after it.
    void liveRowsFollowTheirLines() {
        bvtest::Program p;
        bv::Preferences::current().apply({{QStringLiteral("CheckAsIType"), QStringLiteral("1")}});
        TProblems& pane = *p.main().docks().ProblemsPane;
        bv::RichEdit& e = p.editor();
        e.setText(QString::fromUtf8(
            page("<p>a</p>\r\n<blink2>b</blink2>\r\n<p>c</p>\r\n<blink3>d</blink3>")));
        const QString two = QStringLiteral("6:1 Error <blink2> is not recognized!");
        const QString three = QStringLiteral("8:1 Error <blink3> is not recognized!");
        // The first check has to be complete before the edits, as the rows it made are what the
        // edits move.
        QTRY_VERIFY_WITH_TIMEOUT(rows(pane).contains(two) && rows(pane).contains(three), Wait);
        // (the rows follow once the change is complete, at the latest when the view updates)
        e.replaceBytes(0, 0, "<!-- a -->\r\n<!-- b -->\r\n");
        // Completes the change at once, so the rows can be compared without waiting for a new
        // check that would have found the right lines anyway.
        e.page().settle();
        // Two lines more at the top: 6 becomes 8, and 8 becomes 10.
        QVERIFY2(rows(pane).contains(QStringLiteral("8:1 Error <blink2> is not recognized!")),
                 qPrintable(rows(pane).join('\n')));
        QVERIFY(rows(pane).contains(QStringLiteral("10:1 Error <blink3> is not recognized!")));
        // A line taken out between them: the row below it moves up, the one above stays.
        e.replaceBytes(e.utf8().indexOf("<p>c</p>"), 10, "");
        e.page().settle();
        QVERIFY(rows(pane).contains(QStringLiteral("8:1 Error <blink2> is not recognized!")));
        QVERIFY(rows(pane).contains(QStringLiteral("9:1 Error <blink3> is not recognized!")));
        // A change within a line moves nothing; the check after the pause agrees.
        e.replaceBytes(e.utf8().indexOf("<p>a</p>") + 3, 0, "x");
        // Counts from after the edit, so the wait ends with a check that finished later. The rows
        // compared then come from that check, and have to match those moved along before.
        QSignalSpy checked(&pane, &TProblems::checked);
        QTRY_VERIFY_WITH_TIMEOUT(checked.count() > 0, Wait);
        QVERIFY(rows(pane).contains(QStringLiteral("8:1 Error <blink2> is not recognized!")));
        QVERIFY(rows(pane).contains(QStringLiteral("9:1 Error <blink3> is not recognized!")));
    }

    // A page too large to check whole as the user types is checked by the lines on screen:
    // their rows take the place of those the part had, the rows elsewhere stay.
    void aLargePageIsCheckedByThePartOnScreen() {
        bvtest::Program p;
        bv::Preferences::current().apply({{QStringLiteral("CheckAsIType"), QStringLiteral("1")}});
        TProblems& pane = *p.main().docks().ProblemsPane;
        QByteArray body = "<div>\r\n<p><blink2>near the top</blink2></p>\r\n";
        // Twice the limit, so the page is well beyond what is checked whole in live mode.
        while (body.size() < 2 * bv::CheckWholeLimit)
            body += "<p>A line of the page, long enough to make it large.</p>\r\n";
        // Each line end so far is one line of the body, and four lines of head come before them.
        // The line added next therefore has this number counted from 0, and far + 1 in the rows.
        const int far = int(body.count('\n')) + 4; // 0-based, in the page
        body += "<p><blink3>far below</blink3></p>\r\n";
        // Keeps the far line away from the page's end, so that the part checked there is cut off
        // below as well as above.
        for (int i = 0; i < 2000; ++i)
            body += "<p>A line of the page, long enough to make it large.</p>\r\n";
        body += "</div>";
        bv::RichEdit& e = p.editor();
        QSignalSpy checked(&pane, &TProblems::checked);
        e.setText(QString::fromUtf8(page(body)));
        const auto listed = [&] { return rows(pane).join('\n'); };
        QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QLatin1String("blink2")), Wait);
        // The second fault is outside the first screenful, so a row for it here would mean that
        // the whole page was checked.
        QVERIFY(!listed().contains(QLatin1String("blink3")));
        QVERIFY2(pane.ProblemsNote->text().contains(QLatin1String("lines on screen")),
                 qPrintable(pane.ProblemsNote->text()));
        // Nothing the cut makes: the elements it leaves open, the head it leaves out.
        QVERIFY2(!listed().contains(QLatin1String("missing </")), qPrintable(listed()));
        QVERIFY2(!listed().contains(QLatin1String("DOCTYPE")), qPrintable(listed()));
        // Far below, a change: its part is checked, and the row near the top stays.
        e.goToLine(far);
        checked.clear();
        // A blank at the end of the line is a change that starts a live check without moving the
        // tag's column.
        e.replaceBytes(e.page().lineEnd(far), 0, " ");
        QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QLatin1String("blink3")), Wait);
        // The row carries the line of the whole page, not that of the part cut out for the check.
        QVERIFY(rows(pane).contains(
            QStringLiteral("%1:4 Error <blink3> is not recognized!").arg(far + 1)));
        QVERIFY(rows(pane).contains(QStringLiteral("6:4 Error <blink2> is not recognized!")));
        QVERIFY2(!listed().contains(QLatin1String("missing </")), qPrintable(listed()));
        // The blink fixed: its row goes, the other stays.
        const qsizetype at = e.utf8().indexOf("<blink3>");
        e.replaceBytes(at, 8, "<b>");
        // Looked up anew, because the replacement before it made the text five bytes shorter.
        e.replaceBytes(e.utf8().indexOf("</blink3>"), 9, "</b>");
        QTRY_VERIFY_WITH_TIMEOUT(!listed().contains(QLatin1String("blink3")), Wait);
        QVERIFY(rows(pane).contains(QStringLiteral("6:4 Error <blink2> is not recognized!")));
    }

    void aNewerCheckTakesThePlaceOfOneInProgress() {
        bvtest::Program p;
        QByteArray big;
        // Eight megabytes, so that the first check is still running when the command returns; on a
        // small page the next two comparisons could come too late.
        while (big.size() < 8 * 1024 * 1024)
            big += "<p><b>x</p><big1></big1>\r\n";
        p.editor().setText(QString::fromUtf8(page(big)));
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy checked(&pane, &TProblems::checked);
        p.trigger(QStringLiteral("Checkpage1"));
        // The check runs beside the window: the command is over, its rows are still to come.
        QVERIFY(pane.checking());
        QCOMPARE(checked.count(), 0);
        p.editor().setText(QString::fromUtf8(page("<small1>")));
        p.trigger(QStringLiteral("Checkpage1"));
        // One signal for two commands: the check that was overtaken ends without announcing
        // itself.
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, Wait);
        QVERIFY(!pane.checking());
        const QString listed = rows(pane).join('\n');
        QVERIFY(listed.contains(QLatin1String("small1")));
        // Nor may it leave rows behind, either alone or mixed with those of the newer check.
        QVERIFY(!listed.contains(QLatin1String("big1")));
    }

    void preferencesOfThePreviewAndTheChecker() {
        QStringList keys;
        // Joins key, default and caption into one string, so that a change to any of the three is
        // noticed. The default 0 of CheckAsIType is why the live tests switch it on first.
        for (const bv::PreferenceSpec& s : bv::preferenceSpecs())
            keys << s.key + QLatin1Char('=') + s.defaultValue + QLatin1Char(' ') + s.caption;
        QVERIFY(keys.contains(
            QStringLiteral("PreviewRemote=0 Let the live preview load from the network")));
        QVERIFY(keys.contains(QStringLiteral("PreviewScripts=1 Run scripts in the live preview")));
        QVERIFY(keys.contains(QStringLiteral("CheckAsIType=0 Check the page as I type")));
    }

    void thePanesKeepTheirPlaceInTheSettingsFile() {
        // Declared outside the inner block, so that the settings file outlives the first program
        // and the second window can read it.
        QTemporaryDir dir;
        {
            bvtest::Program p;
            // Set before the pane is moved, so that its place is written into the test's own
            // folder.
            bv::SettingsFile = dir.filePath(QStringLiteral("bvdata.ini"));
            TProblems& pane = checkNow(p);
            QCOMPARE(p.main().dockWidgetArea(&pane), Qt::BottomDockWidgetArea);
            p.main().addDockWidget(Qt::LeftDockWidgetArea, &pane);
            // Polls, since the new place may be written only after the event loop has run.
            QTRY_COMPARE(bv::IniFile(bv::SettingsFile)
                             .readString(QStringLiteral("TProblems"), QStringLiteral("Area"), {}),
                         QStringLiteral("Left"));
            QCOMPARE(bv::IniFile(bv::SettingsFile)
                         .readString(QStringLiteral("TProblems"), QStringLiteral("Shown"), {}),
                     QStringLiteral("1"));
            // Closing the program writes nothing more.
            const QByteArray before = bvtest::readAll(bv::SettingsFile);
            p.main().close();
            // The place is saved when it changes, not on closing. While a window closes its panes
            // are hidden too, and saving that would lose the "Shown" of 1.
            QCOMPARE(bvtest::readAll(bv::SettingsFile), before);
        }
        // The next main window puts the pane where it was, shown.
        bvtest::ScriptedScope scripted;
        // Declared after the scripted scope, and so destroyed before it.
        const std::unique_ptr<bv::TFrameForm> next(new bv::TFrameForm({}));
        next->show();
        TProblems& pane = *next->docks().ProblemsPane;
        QCOMPARE(next->dockWidgetArea(&pane), Qt::LeftDockWidgetArea);
        // isHidden() tells whether the pane itself was hidden, whatever the state of the window
        // around it.
        QVERIFY(!pane.isHidden());
        // Only what was shown comes back: the preview, which was never opened, stays hidden, and
        // its menu item is unchecked to match.
        QVERIFY(next->docks().LivePreview->isHidden());
        QVERIFY(!next->action(QStringLiteral("Livepreview1"))->isChecked());
    }
};

// Makes the application object that the windows and their event loop need. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PageCheckTest)
#include "test_pagecheck.moc"
