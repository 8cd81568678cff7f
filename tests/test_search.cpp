// The search bar, driven through its controls on the real editor: next and previous from the
// caret with the wrap round the page's end, each option, regular expressions with groups and a
// bad one, replacing one match and all of them, the count, multi-byte and CRLF pages, the marks
// in view, the keys, and the standard shortcuts.
#include "TestSupport.h"

#include "commands/Findtext.h"
#include "commands/GotoLine.h"
#include "commands/SearchBar.h"
#include "document/EditorControl.h"
#include "document/EditorSearch.h"
#include "document/Indicators.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

using namespace bv;
using bvtest::control;

namespace {

using Sci = QsciScintillaBase;

// Drives the search bar of one Program by the names of its controls. It keeps a reference and a
// plain pointer, so it must not outlive the Program it was made from.
struct Bar {
    explicit Bar(bvtest::Program& program) : p(program), bar(&program.main().searchBar()) {}
    bvtest::Program& p;
    SearchBar* bar;

    QLineEdit* find() const { return control<QLineEdit>(bar, "FindText"); }
    QLineEdit* with() const { return control<QLineEdit>(bar, "ReplaceText"); }
    QCheckBox* box(const char* name) const { return control<QCheckBox>(bar, name); }
    // click() on a Qt button runs the connected slots before it returns, so a selection or a
    // changed text can be compared on the very next line.
    void click(const char* name) const { control<QPushButton>(bar, name)->click(); }
    QString status() const { return control<QLabel>(bar, "Status")->text(); }
    // Opens the bar from its menu item and sets what it looks for.
    void open(const QString& text, bool matchCase = false, bool wholeWords = false,
              bool regex = false) const {
        // The bar is shown first and filled in afterwards, so the text and the options pass
        // through the same change signals as a user's typing and ticking.
        p.trigger(QStringLiteral("Searchbar1"));
        find()->setText(text);
        // Each option is set on every call, also to false. A second open() on the same bar thus
        // starts from the given options and not from those ticked before.
        box("MatchCase")->setChecked(matchCase);
        box("WholeWords")->setChecked(wholeWords);
        box("RegularExpression")->setChecked(regex);
    }
};

// The selection as "start+length" in the editor's own positions.
QString selection(const RichEdit& e) {
    // Positions count UTF-16 units, not bytes and not visible characters: in "a😀b" the emoji is
    // "1+2", an accented letter has length 1, and a CRLF line break has length 2.
    return QStringLiteral("%1+%2").arg(e.selStart()).arg(e.selLength());
}

// The bar tells its results in its own status label, so a search must raise neither an error nor a
// notice box, not even when nothing is found or the expression is bad.
bool noMessages(const bvtest::Program& p) {
    return p.platform().count("error") + p.platform().count("notice") == 0;
}

// How far down the view the start of the selection stands, in display lines from the top.
qsizetype selectionRow(const RichEdit& e) {
    const ScintillaCalls& sci = controlOf(e);
    return sci.yOfByte(sci.selectionStartByte()) / sci.textHeight(0);
}

// The position is a byte offset in the control, unlike the positions of selection(). The two agree
// only while the text in front is plain ASCII, as on the page of the marks test.
bool marked(const RichEdit& e, int indicator, qsizetype bytes) {
    return controlOf(e).indicatorValueAtByte(indicator, bytes) != 0;
}

} // namespace

// Each test builds its own Program, so no page or bar is handed on. Statuses of the form "2 of 3"
// are awaited with QTRY_COMPARE because the count arrives after the match is selected, whereas
// "Not found", "Continued from ..." and "... replaced" are compared at once.
class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void barHoldsItsControls() {
        bvtest::Program p;
        Bar b(p);
        QVERIFY(b.bar->isHidden());
        p.trigger(QStringLiteral("Searchbar1"));
        QVERIFY(b.bar->isVisible());
        // Focus is handed over through the event loop, so it is waited for and not compared right
        // after the trigger.
        QTRY_VERIFY(b.find()->hasFocus());
        for (const auto& [name, caption] :
             {std::pair{"MatchCase", "Match case"}, std::pair{"WholeWords", "Whole words"},
              std::pair{"RegularExpression", "Regular expression"}}) {
            QCOMPARE(b.box(name)->text(), QLatin1String(caption));
            QVERIFY(!b.box(name)->isChecked());
        }
        for (const char* name : {"Next", "Previous", "Replace", "ReplaceAll", "CloseBar"})
            QVERIFY(control<QPushButton>(b.bar, name)->isVisible());
        QVERIFY(b.with()->isVisible());
        QVERIFY(b.status().isEmpty());
        // At the foot of the document area, as wide as it.
        const QRect area = p.main().mdiArea()->geometry();
        // The bar and the document area must share a parent. Only then are their geometries in the
        // same coordinates, which the comparisons of position and width below rely on.
        QCOMPARE(b.bar->parentWidget(), p.main().mdiArea()->parentWidget());
        // QRect::bottom() is top + height - 1, so a bar directly under the area has a top one more
        // than this value.
        QVERIFY(b.bar->geometry().top() >= area.bottom());
        QCOMPARE(b.bar->width(), area.width());
        // Closing and opening again keeps the options.
        b.box("WholeWords")->setChecked(true);
        b.click("CloseBar");
        QVERIFY(b.bar->isHidden());
        p.trigger(QStringLiteral("Searchbar1"));
        QVERIFY(b.box("WholeWords")->isChecked());
    }

    // The matches stand at 0, 8 and 16. The caret starts at 5, between the first two, so the first
    // Next must select the second match and not the first of the page.
    void nextAndPreviousWrapRoundThePage() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("one two one two one"));
        // The flag is cleared after the text is set, so the check at the end shows that searching
        // alone never marks the page as changed.
        e.setModified(false);
        e.setSelStart(5);
        Bar b(p);
        b.open(QStringLiteral("one"));
        b.click("Next");
        QCOMPARE(selection(e), QStringLiteral("8+3"));
        QTRY_COMPARE(b.status(), QStringLiteral("2 of 3"));
        b.click("Next");
        QCOMPARE(selection(e), QStringLiteral("16+3"));
        QTRY_COMPARE(b.status(), QStringLiteral("3 of 3"));
        // From the last match at 16 the search goes round to 0. The status then tells of the wrap
        // in place of the count.
        b.click("Next");
        QCOMPARE(selection(e), QStringLiteral("0+3"));
        QCOMPARE(b.status(), QStringLiteral("Continued from the top"));
        // The same edge in the other direction: nothing stands before 0, so Previous goes round to
        // 16.
        b.click("Previous");
        QCOMPARE(selection(e), QStringLiteral("16+3"));
        QCOMPARE(b.status(), QStringLiteral("Continued from the bottom"));
        b.click("Previous");
        QCOMPARE(selection(e), QStringLiteral("8+3"));
        QTRY_COMPARE(b.status(), QStringLiteral("2 of 3"));
        // Enter in the find field is Next, Shift+Enter Previous.
        QTest::keyClick(b.find(), Qt::Key_Return);
        QCOMPARE(selection(e), QStringLiteral("16+3"));
        QTest::keyClick(b.find(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(selection(e), QStringLiteral("8+3"));
        // Key_Enter is the key of the number pad, which Qt reports apart from Key_Return, so it
        // needs a check of its own.
        QTest::keyClick(b.find(), Qt::Key_Enter, Qt::ShiftModifier);
        QCOMPARE(selection(e), QStringLiteral("0+3"));
        QCOMPARE(e.text(), QStringLiteral("one two one two one"));
        QVERIFY(!e.modified());
        QVERIFY(noMessages(p));
    }

    void options_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("options");   // c: match case, w: whole words, r: expression
        QTest::addColumn<QStringList>("found"); // what successive Next presses select
        // Three presses reach the three matches and the fourth is back at 0, so the list covers
        // the wrap as well.
        QTest::newRow("any case") << "Cat cat CAT"
                                  << "cat"
                                  << "" << QStringList{"0+3", "4+3", "8+3", "0+3"};
        // With one match only, the second press goes round the page and selects the same place
        // again.
        QTest::newRow("match case") << "Cat cat CAT"
                                    << "cat"
                                    << "c" << QStringList{"4+3", "4+3"};
        // The "cat" at 7 ends "concat" and the one at 11 begins "cats". Both touch another letter,
        // so only 0 and 16 count as whole words.
        QTest::newRow("whole words") << "cat concat cats cat"
                                     << "cat"
                                     << "w" << QStringList{"0+3", "16+3", "0+3"};
        // Ignoring case and finding word ends must both work beyond ASCII. The word at 4 is
        // followed by "s" and is left out. The next one stands at 9 in characters, although its
        // byte offset in UTF-8 is higher.
        QTest::newRow("whole words, any case, accented")
            << "\u00e9t\u00e9 \u00c9T\u00c9s \u00c9t\u00e9"
            << "\u00c9T\u00c9"
            << "w" << QStringList{"0+3", "9+3"};
        // "</H1>" has a slash where the pattern wants the letter, and "<H7>" is outside 1-6, so
        // the matches are at 0 and 14.
        QTest::newRow("expression") << "<H1>a</H1><H7><h2>"
                                    << "<h[1-6]>"
                                    << "r" << QStringList{"0+4", "14+4", "0+4"};
        QTest::newRow("expression, case matched") << "<H1>a</H1><H7><h2>"
                                                  << "<h[1-6]>"
                                                  << "cr" << QStringList{"14+4", "14+4"};
        // The expression also fits the start of "abcd" and the end of "xabc", but there a letter
        // touches the match. Only the first word is left, and it is found again after the wrap.
        QTest::newRow("expression, whole words") << "abc abcd xabc"
                                                 << "ab\\w"
                                                 << "wr" << QStringList{"0+3", "0+3"};
        // Taken as an expression, "a.c" would also match "abc" at 4. As plain text the dot stands
        // for itself and that word is skipped.
        QTest::newRow("expression characters are plain text without the option")
            << "a.c abc a.c"
            << "a.c"
            << "" << QStringList{"0+3", "8+3", "0+3"};
    }
    void options() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, options);
        QFETCH(QStringList, found);
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(text);
        // The caret stands at the page's start, and a match that begins right at the caret counts
        // as the next one. That is why several rows expect "0+3" first.
        e.setSelStart(0);
        Bar b(p);
        b.open(find, options.contains('c'), options.contains('w'), options.contains('r'));
        QStringList seen;
        for (qsizetype i = 0; i < found.size(); ++i) {
            b.click("Next");
            seen << selection(e);
        }
        // The whole list is compared after the last press, so the presses all run even when an
        // early one selects the wrong place.
        QCOMPARE(seen, found);
        QVERIFY(noMessages(p));
    }

    void regularExpressionsWithGroups() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        const QString text = QStringLiteral("me@home\r\nyou@work\r\n");
        e.setText(text);
        e.setModified(false);
        Bar b(p);
        b.open(QStringLiteral("(\\w+)@(\\w+)"), false, false, true);
        // The field receives $2 of \1, so both ways of writing a group are covered: "me@home" has
        // the groups "me" and "home" and becomes "home of me".
        b.with()->setText(QStringLiteral("$2 of \\1"));
        b.click("ReplaceAll");
        QCOMPARE(e.text(), QStringLiteral("home of me\r\nwork of you\r\n"));
        QCOMPARE(b.status(), QStringLiteral("2 replaced"));
        // "home of me" is 10 long, its line break 2 and "work of you" 11, together 23. The final
        // line break is behind the caret.
        QCOMPARE(e.selStart(), qsizetype(23)); // behind the last text put in
        QCOMPARE(e.selLength(), 0);
        QVERIFY(e.modified());
        e.undoLast(); // one step
        QCOMPARE(e.text(), text);
        QVERIFY(noMessages(p));
    }

    void badExpressionIsToldInTheStatus() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("a[b a[b"));
        e.setSelStart(1);
        Bar b(p);
        b.open(QStringLiteral("a[b"), false, false, true);
        // The error is in the status as soon as the option is ticked, before a button is pressed.
        QVERIFY2(b.status().contains(QStringLiteral("missing terminating ]")),
                 qPrintable(b.status()));
        for (const char* button : {"Next", "Previous", "Replace", "ReplaceAll"}) {
            b.click(button);
            QVERIFY2(b.status().contains(QStringLiteral("missing terminating ]")), button);
        }
        // A bad expression must leave the caret and the text alone, whichever of the four buttons
        // was pressed.
        QCOMPARE(selection(e), QStringLiteral("1+0"));
        QCOMPARE(e.text(), QStringLiteral("a[b a[b"));
        // As plain text it is found.
        b.box("RegularExpression")->setChecked(false);
        QVERIFY(b.status().isEmpty());
        // The caret is still at 1, inside the first "a[b", so the next plain match is the one at
        // 4.
        b.click("Next");
        QCOMPARE(selection(e), QStringLiteral("4+3"));
        QVERIFY(noMessages(p));
    }

    // The nested repeats can divide the 40 letters in 2 to the power of 39 ways, and the "!" makes
    // each of them fail at "$". The matcher has to give up at a limit and say so, or the test
    // would hang.
    void runawayExpressionIsToldNotRun() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QString(40, QLatin1Char('a')) + QStringLiteral("!"));
        Bar b(p);
        b.open(QStringLiteral("(a+)+$"), false, false, true);
        b.click("Next");
        QVERIFY2(b.status().contains(QStringLiteral("too much work")), qPrintable(b.status()));
        b.click("ReplaceAll");
        QVERIFY2(b.status().contains(QStringLiteral("too much work")), qPrintable(b.status()));
        // 40 letters and the "!" make 41: the abandoned Replace all has not changed the length of
        // the page.
        QCOMPARE(e.textLength(), 41);
        QVERIFY(noMessages(p));
    }

    void replaceOneAtATime() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("cat dog cat dog cat"));
        e.setSelStart(0);
        e.setSelLength(3); // a match selected by hand is replaced
        Bar b(p);
        b.open(QStringLiteral("cat"));
        b.with()->setText(QStringLiteral("cow"));
        // Replace works on the selected match and then searches on. "cow" is as long as "cat", so
        // the later matches stay at 8 and 16.
        b.click("Replace");
        QCOMPARE(e.text(), QStringLiteral("cow dog cat dog cat"));
        QCOMPARE(selection(e), QStringLiteral("8+3")); // the next one, found
        QTest::keyClick(b.with(), Qt::Key_Return);     // Enter in the replace field is Replace
        QCOMPARE(e.text(), QStringLiteral("cow dog cow dog cat"));
        QCOMPARE(selection(e), QStringLiteral("16+3"));
        // This replaces the last match. The search that follows finds none in the whole page, so
        // the caret is left behind the new text at 19 with nothing selected.
        b.click("Replace");
        QCOMPARE(e.text(), QStringLiteral("cow dog cow dog cow"));
        QCOMPARE(b.status(), QStringLiteral("Not found"));
        QCOMPARE(selection(e), QStringLiteral("19+0"));
        e.undoLast(); // each replacement is a step of its own
        QCOMPARE(e.text(), QStringLiteral("cow dog cow dog cat"));

        // A selection that is no match is only moved on from.
        e.setText(QStringLiteral("a cat"));
        e.setSelStart(0);
        e.setSelLength(1);
        // The selected "a" does not match "cat", so Replace changes nothing and acts like Next.
        b.click("Replace");
        QCOMPARE(e.text(), QStringLiteral("a cat"));
        QCOMPARE(selection(e), QStringLiteral("2+3"));
    }

    // An empty match the bar stands on is replaced, and the bar moves on past it.
    void replaceAnEmptyMatch() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("a\r\nb\r\n"));
        e.setSelStart(0);
        Bar b(p);
        b.open(QStringLiteral("^"), false, false, true);
        b.with()->setText(QStringLiteral("> "));
        // "^" matches at 0, where the caret already is. An empty match at the caret has to be
        // passed over, or Next would never move, so the start of the second line at 3 is selected.
        b.click("Next");
        QCOMPARE(selection(e), QStringLiteral("3+0"));
        b.click("Replace");
        QCOMPARE(e.text(), QStringLiteral("a\r\n> b\r\n"));
        // The place behind the final line break is not taken as a line start, so the search goes
        // round to 0 and does not stop at the end of the page.
        QCOMPARE(selection(e), QStringLiteral("0+0")); // round to the first line
        b.click("Replace");
        QCOMPARE(e.text(), QStringLiteral("> a\r\n> b\r\n"));
    }

    void multiByteAndCrlfPages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("first"); // the selection of the first Next
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<int>("count");
        // The second match stands behind a euro sign, which takes three bytes in UTF-8. A mix-up
        // of bytes and characters would replace the wrong stretch.
        QTest::newRow("accented, any case") << "\u00e9t\u00e9\r\n\u20ac \u00c9T\u00c9"
                                            << "\u00c9t\u00e9" << false << "x"
                                            << "0+3"
                                            << "x\r\n\u20ac x" << 2;
        // The emoji takes two UTF-16 units and its replacement one, so each replacement also
        // shifts the text behind it.
        QTest::newRow("emoji") << "a\U0001F600b\U0001F600"
                               << "\U0001F600" << false << "\u4e2d"
                               << "1+2"
                               << "a\u4e2db\u4e2d" << 2;
        QTest::newRow("line breaks joined") << "one\r\ntwo\r\nthree"
                                            << "\\r?\\n"
                                            << true << " "
                                            << "3+2"
                                            << "one two three" << 2;
        // The match takes in the accented letter, both characters of the line break and the "o",
        // which gives a length of 4 from position 3.
        QTest::newRow("across a line break, multi-byte") << "caf\u00e9\r\nol\u00e9"
                                                         << "\u00e9\\r?\\no" << true << "E-O"
                                                         << "3+4"
                                                         << "cafE-Ol\u00e9" << 1;
        // With the expression option on, \n in the replacement is a line break. The page receives
        // it as CRLF, although a lone line feed was asked for.
        QTest::newRow("a line break put in, in the page's style") << "a<BR>b<BR>"
                                                                  << "<BR>" << true << "<BR>\\n"
                                                                  << "1+4"
                                                                  << "a<BR>\r\nb<BR>\r\n"
                                                                  << 2;
    }
    void multiByteAndCrlfPages() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, regex);
        QFETCH(QString, with);
        QFETCH(QString, first);
        QFETCH(QString, replaced);
        QFETCH(int, count);
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(text);
        e.setSelStart(0);
        Bar b(p);
        b.open(find, false, false, regex);
        b.click("Next");
        QCOMPARE(selection(e), first);
        // The caret was at the start, so the selected match is number 1 of the total.
        QTRY_COMPARE(b.status(), QStringLiteral("1 of %1").arg(count));
        b.with()->setText(with);
        // Next has already selected the first match. Replace all still has to cover the page from
        // its start, so the number replaced equals the full count.
        b.click("ReplaceAll");
        QCOMPARE(e.text(), replaced);
        QCOMPARE(b.status(), QStringLiteral("%1 replaced").arg(count));
        QVERIFY(noMessages(p));
    }

    void pageWithoutMatch() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        const QString page = e.text();
        // The caret is moved off the start so that the check below can tell a caret left alone
        // from one reset to 0.
        e.setSelStart(4);
        Bar b(p);
        b.open(QStringLiteral("zebra"));
        for (const char* button : {"Next", "Previous", "Replace", "ReplaceAll"}) {
            b.click(button);
            QCOMPARE(b.status(), QStringLiteral("Not found"));
        }
        QCOMPARE(selection(e), QStringLiteral("4+0"));
        QCOMPARE(e.text(), page);
        QVERIFY(!e.modified());
        // An empty field does nothing and says nothing.
        b.find()->clear();
        // The status still read "Not found" from the last press. With an empty field it must be
        // blank and the caret must not move.
        b.click("Next");
        QVERIFY(b.status().isEmpty());
        QCOMPARE(selection(e), QStringLiteral("4+0"));
    }

    // A form in progress holds the text behind its caret out of the page: the bar searches the
    // page as it is shown, as the find dialog does.
    void heldTextIsNotSearched() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("front matter\r\nback matter"));
        // "front matter" is 12 long and its line break 2, so the text from 14 on, "back matter",
        // is held out of the page.
        e.holdTail(14);
        Bar b(p);
        b.open(QStringLiteral("back"));
        b.click("Next");
        QCOMPARE(b.status(), QStringLiteral("Not found"));
        b.find()->setText(QStringLiteral("matter"));
        b.with()->setText(QStringLiteral("text"));
        b.click("ReplaceAll");
        QCOMPARE(b.status(), QStringLiteral("1 replaced"));
        // pageText() includes the held part, which shows that its "matter" was left alone while
        // the one in front was replaced.
        QCOMPARE(e.pageText(), QStringLiteral("front text\r\nback matter"));
    }

    void replaceAllKeepsDisplayAttributesOutsideTheMatches() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<B>x</B> <I>y</I>"));
        e.setSelStart(9);
        e.setSelLength(3);
        // Only the "<I>" tag at 9 is coloured. It lies outside both matches and behind them, so
        // the replacements move it.
        e.setSelAttributes(CharAttributes{{}, {}, QColor(Qt::red)});
        Bar b(p);
        b.open(QStringLiteral("B"), true);
        b.with()->setText(QStringLiteral("STRONG"));
        b.click("ReplaceAll");
        QCOMPARE(e.text(), QStringLiteral("<STRONG>x</STRONG> <I>y</I>"));
        // "STRONG" is 5 longer than "B" and stands twice in front of the tag, so the colour has to
        // move from 9 to 19.
        QCOMPARE(e.attributesAt(19).color, QColor(Qt::red));
    }

    void matchesInViewAreMarked() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("ab x ab\r\nab"));
        Bar b(p);
        b.open(QStringLiteral("ab"));
        for (qsizetype at : {0, 5, 9})
            QTRY_VERIFY2(marked(e, indicators::SearchMatch, at), qPrintable(QString::number(at)));
        // Position 3 is the "x" between two matches, so marks must cover the matches and not the
        // stretch between them.
        QVERIFY(!marked(e, indicators::SearchMatch, 3));
        b.click("Next");
        // The match the bar stands on has an indicator of its own, apart from the one that marks
        // the matches in view.
        QVERIFY(marked(e, indicators::CurrentMatch, 0));
        // A changed text marks anew; typing on in the field changes what is marked.
        b.find()->setText(QStringLiteral("x"));
        QTRY_VERIFY(marked(e, indicators::SearchMatch, 3));
        QVERIFY(!marked(e, indicators::SearchMatch, 0));
        // Esc closes the bar, takes the marks away and gives the focus to the editor.
        QTest::keyClick(b.find(), Qt::Key_Escape);
        QVERIFY(b.bar->isHidden());
        QVERIFY(!marked(e, indicators::SearchMatch, 3));
        QTRY_VERIFY(e.hasFocus());
    }

    // The count comes from a worker thread after the match is shown; a newer count replaces an
    // older one.
    void countOnALargePage() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        QString page;
        for (int i = 0; i < 50000; ++i)
            page += QStringLiteral("<TD CLASS=\"price\">%1</TD>\r\n").arg(i);
        e.setText(page);
        e.setSelStart(0);
        Bar b(p);
        // One digit or more must come before the final 0, so 0 itself does not match. The numbers
        // 10, 20 up to 49990 do, which makes 4999.
        b.open(QStringLiteral("price\">(\\d+)0<"), false, false, true);
        // Three presses follow each other without waiting for a count. The status has to settle on
        // the third match, the row of 30, and not on the result of an earlier press.
        b.click("Next");
        b.click("Next");
        b.click("Next");
        QCOMPARE(e.selText(), QStringLiteral("price\">30<"));
        QTRY_COMPARE(b.status(), QStringLiteral("3 of 4999"));
        b.with()->setText(QStringLiteral("cost\">$1<"));
        b.click("ReplaceAll");
        QCOMPARE(b.status(), QStringLiteral("4999 replaced"));
        // The group leaves out the final 0, so 49990 becomes 4999, while 49999 does not end in 0
        // and keeps its class.
        QVERIFY(e.text().contains(QStringLiteral("<TD CLASS=\"cost\">4999<")));
        QVERIFY(e.text().contains(QStringLiteral("<TD CLASS=\"price\">49999<")));
    }

    void actsOnTheActiveDocument() {
        bvtest::Program p;
        TEditForm* first = p.active();
        first->Editor->setText(QStringLiteral("x x"));
        // The new document becomes the active one, and p.editor() now means its editor. The first
        // document is kept by pointer to check that it stays as it was.
        p.trigger(QStringLiteral("Newweb1"));
        p.editor().setText(QStringLiteral("x"));
        Bar b(p);
        b.open(QStringLiteral("x"));
        b.with()->setText(QStringLiteral("y"));
        b.click("ReplaceAll");
        QCOMPARE(p.editor().text(), QStringLiteral("y"));
        QCOMPARE(first->Editor->text(), QStringLiteral("x x"));
        // With no document the buttons do nothing.
        for (TEditForm* d : p.main().documents()) {
            // With the modified flag cleared, closing has no unsaved work to ask about.
            d->Editor->setModified(false);
            d->close();
        }
        QTRY_VERIFY(p.active() == nullptr);
        QVERIFY(!p.action(QStringLiteral("Searchbar1"))->isEnabled());
        for (const char* button : {"Next", "Previous", "Replace", "ReplaceAll"})
            b.click(button);
        // The status must be empty too: the "1 replaced" from the earlier press may not remain
        // without a document.
        QVERIFY(b.status().isEmpty());
        QVERIFY(noMessages(p));
        b.click("CloseBar");
        QVERIFY(b.bar->isHidden());
    }

    void standardShortcuts() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("one two one"));
        e.setSelStart(0);
        e.setFocus();
        QTRY_VERIFY(e.hasFocus());
        Bar b(p);
        // Without the preference no key does anything of the bar's.
        QTest::keyClick(&e, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(b.bar->isHidden());
        QVERIFY(p.action(QStringLiteral("Searchbar1"))->shortcut().isEmpty());

        // The preference is changed while the window is open, so the shortcuts have to come into
        // force without a restart.
        Preferences::current().apply({{QStringLiteral("StandardShortcuts"), QStringLiteral("1")}});
        QTest::keyClick(&e, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(b.bar->isVisible());
        QTRY_VERIFY(b.find()->hasFocus());
        b.find()->setText(QStringLiteral("one"));
        // F3 is sent to the find field, so it must work while the bar has the focus and not only
        // from the editor.
        QTest::keyClick(b.find(), Qt::Key_F3);
        QCOMPARE(selection(e), QStringLiteral("0+3"));
        QTest::keyClick(b.find(), Qt::Key_F3);
        QCOMPARE(selection(e), QStringLiteral("8+3"));
        QTest::keyClick(b.find(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(selection(e), QStringLiteral("0+3"));
        for (const Qt::Key key : {Qt::Key_H, Qt::Key_R}) {
            // The focus goes back to the find field before each key. Otherwise the second key
            // would seem to work just because the first had left the focus in the replace field.
            b.find()->setFocus();
            QTest::keyClick(b.find(), key, Qt::ControlModifier);
            QTRY_VERIFY(b.with()->hasFocus());
        }
        QTest::keyClick(b.find(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(p.main().findChild<TGotoLine*>() != nullptr);
        QVERIFY(p.main().findChild<TGotoLine*>()->isVisible());
        // Turning the preference off has to take the shortcuts away again at once. It also keeps
        // the setting from staying on after this test.
        Preferences::current().apply({{QStringLiteral("StandardShortcuts"), QStringLiteral("0")}});
        QVERIFY(p.action(QStringLiteral("Findnext1"))->shortcut().isEmpty());
    }
    // Every way of going to a place shows it a third of the way down the view, unless it is
    // well in view already: then the view stays.
    void placesLandAThirdOfTheWayDown_data() {
        QTest::addColumn<QString>("how");
        for (const char* how :
             {"bar next", "bar previous", "next key", "previous key", "find dialog", "go to line"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void placesLandAThirdOfTheWayDown() {
        QFETCH(QString, how);
        bvtest::Program p;
        RichEdit& e = p.editor();
        QStringList lines;
        for (int i = 1; i <= 400; ++i)
            lines << QStringLiteral("line %1").arg(i);
        lines[249] = QStringLiteral("the ALPHA line");
        lines[251] = QStringLiteral("the BETA line");
        e.setText(lines.join(QStringLiteral("\r\n")));
        const bool backwards = how.contains(QLatin1String("previous"));
        // A backward search starts at the page's end and so meets BETA first. The other ways start
        // at the top and meet ALPHA first.
        e.setSelStart(backwards ? e.textLength() : 0);
        const ScintillaCalls& sci = controlOf(e);
        const qsizetype screen = sci.linesOnScreen();
        // A view of fewer lines would prove little. With 15 lines the target row is 5, and the
        // second place, two lines off, lands on row 7 or 3, still clear of the edges.
        QVERIFY2(screen >= 15, qPrintable(QString::number(screen)));
        Bar b(p);
        // Goes to a place in the way the row names. The searches use the word and the go-to-line
        // dialog uses the number, so both arguments must mean the same line.
        auto go = [&](const QString& word, int line) {
            if (how.startsWith(QLatin1String("bar"))) {
                b.open(word);
                b.click(backwards ? "Previous" : "Next");
            } else if (how.endsWith(QLatin1String("key"))) {
                b.open(word);
                p.trigger(backwards ? QStringLiteral("Findprevious1")
                                    : QStringLiteral("Findnext1"));
            } else if (how == QLatin1String("find dialog")) {
                p.trigger(QStringLiteral("Findtext1"));
                p.main().forms.Find->Edit1->setText(word);
                p.main().forms.Find->BitBtn1->click();
            } else {
                p.trigger(QStringLiteral("Gotoline1"));
                auto* dialog = p.main().findChild<TGotoLine*>();
                dialog->Line->setText(QString::number(line));
                dialog->OkButton->click();
            }
            // The control counts lines from 0 and the caller from 1.
            QCOMPARE(sci.lineFromByte(sci.selectionStartByte()), line - 1);
        };
        // Far away: a third of the way down, whichever way the view had to go.
        const QString first = backwards ? QStringLiteral("BETA") : QStringLiteral("ALPHA");
        go(first, backwards ? 252 : 250);
        // One row of tolerance allows for rounding: in a view of 30 lines, rows 9 to 11 are
        // accepted.
        QVERIFY2(qAbs(selectionRow(e) - screen / 3) <= 1,
                 qPrintable(QStringLiteral("row %1 of %2").arg(selectionRow(e)).arg(screen)));
        // Two lines on, well in view: the view stays where it is.
        const qsizetype top = sci.firstVisibleLine();
        go(backwards ? QStringLiteral("ALPHA") : QStringLiteral("BETA"), backwards ? 250 : 252);
        QCOMPARE(sci.firstVisibleLine(), top);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(SearchTest)
#include "test_search.moc"
