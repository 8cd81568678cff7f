// Emmet abbreviations and "Pick colour" through the Tags menu, on the real editor control with
// the Emmet library the build bundles.
#include "TestSupport.h"
#include "document/EditorControl.h"

#include "commands/Abbreviations.h"
#include "commands/PickColour.h"
#include "platform/Preferences.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

namespace {

// Puts text into the active page with the caret where "|" stands, and takes the "|" out; the
// page's line breaks are LFs.
void prepare(bv::RichEdit& e, QString text) {
    // The text must hold a "|"; the first one is the caret, counted in QString units.
    const qsizetype caret = text.indexOf(QLatin1Char('|'));
    text.remove(caret, 1);
    // The format goes in before the text, so the LFs in the expected strings compare equal to what
    // the page gives back.
    bv::TextFormat f = e.format();
    f.lineBreak = bv::LineBreak::LF;
    e.setFormat(f);
    e.setText(text);
    e.setSelStart(caret);
}

// The page's text with "|" at the caret.
QString withCaret(const bv::RichEdit& e) {
    // The reverse of prepare: the marker goes in at selStart, so a single comparison checks both
    // the text and the caret.
    QString text = e.text();
    text.insert(e.selStart(), QLatin1Char('|'));
    return text;
}

QString status(const bvtest::Program& p) {
    return p.main().findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text();
}

} // namespace

// Each test that needs an editor starts a program of its own, so pages, undo steps and recorded
// platform calls do not carry over from one data row to the next.
class AbbreviationsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the page before and after the command, with "|" for the caret in both. After
    // expanding, the caret stands in the first empty place, or behind the result when there is
    // none.
    void expands_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // "*3" repeats the item and "$" becomes its number, giving item1 to item3; the caret lands
        // in the first of the three empty items.
        QTest::newRow("list with numbered items")
            << "ul>li.item$*3|"
            << "<ul>\n\t<li class=\"item1\">|</li>\n\t<li class=\"item2\"></li>\n"
               "\t<li class=\"item3\"></li>\n</ul>";
        // The abbreviation reaches back to the blank, so "<p>x</p> " stays as it is. The inner P
        // already has text, which leaves no empty place, and the caret goes behind the closing
        // DIV.
        QTest::newRow("id, class, child with text, after other text")
            << "<p>x</p> div#a.b>p{x}|"
            << "<p>x</p> <div id=\"a\" class=\"b\">\n\t<p>x</p>\n</div>|";
        // The line's two blanks are repeated in front of each new line, and the Tab of the nesting
        // comes after them; the next line of the page is not touched.
        QTest::newRow("indented line keeps its indentation")
            << "  ul>li|\nafter"
            << "  <ul>\n  \t<li>|</li>\n  </ul>\nafter";
        // Within a style sheet the same command reads CSS: "m10" becomes a margin of 10px, with
        // the caret behind the semicolon.
        QTest::newRow("CSS inside STYLE") << "<style>\np { m10|\n</style>"
                                          << "<style>\np { margin: 10px;|\n</style>";
        // The end tag switches back to HTML, even with no blank between it and the abbreviation.
        QTest::newRow("HTML right after STYLE ends") << "<style>p{}</style>p.x|"
                                                     << "<style>p{}</style><p class=\"x\">|</p>";
    }
    void expands() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, before);
        p.trigger(QStringLiteral("Expandabbreviation1"));
        QCOMPARE(withCaret(e), after);
        // A notice would mean that the library failed to load, so this also shows that the bundled
        // one was found.
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
        // One undo step gives the abbreviation back.
        e.undoLast();
        // The expansion replaces the abbreviation as a single step; were removing and inserting
        // two steps, one undo would leave the page without either text.
        QCOMPARE(e.text(), QString(before).remove(QLatin1Char('|')));
    }

    // The whole-page abbreviation: an HTML5 page in the page's own line breaks, the caret in
    // its first empty place, the BODY.
    void wholePage() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("!|"));
        // Has to follow prepare, which sets the page to LF; the expansion must then take its line
        // breaks from the format in force at that moment.
        bv::TextFormat f = e.format();
        f.lineBreak = bv::LineBreak::CRLF;
        e.setFormat(f);
        p.trigger(QStringLiteral("Expandabbreviation1"));
        const QString text = e.text();
        QVERIFY2(text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"UTF-8\">")));
        QVERIFY(text.contains(QStringLiteral("<title>Document</title>")));
        // The control characters U+0001 and U+0002 must not be left in the inserted text.
        QVERIFY(!text.contains(QChar(1)) && !text.contains(QChar(2)));
        // Finds an LF that has no CR in front of it. The pattern needs a character before the LF,
        // so it would miss one at the very start, which the startsWith check above rules out.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        QVERIFY(withCaret(e).contains(QStringLiteral("<body>\r\n\t|\r\n</body>")));
    }

    // Two ways to have nothing to insert: a blank right before the caret, and text that Emmet
    // refuses. In "a>>b" the position counts from 0, so the second ">" is at 2.
    void nothingToExpand_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("said");
        QTest::newRow("no abbreviation") << "text |"
                                         << "No abbreviation before the caret";
        QTest::newRow("rejected by Emmet") << "a>>b|"
                                           << "Not an abbreviation: Unexpected character at 2";
    }
    void nothingToExpand() {
        QFETCH(QString, before);
        QFETCH(QString, said);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, before);
        // prepare fills the page through the editor, so the flag is cleared here; the check below
        // then tells only what the command did.
        e.setModified(false);
        p.trigger(QStringLiteral("Expandabbreviation1"));
        QCOMPARE(withCaret(e), before);
        QVERIFY(!e.modified());
        QCOMPARE(status(p), said);
        // These messages go to the status bar; a notice would interrupt the user for a mere typing
        // slip.
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
    }

    // Three libraries that fail at different stages: no file at all, a file that does not parse,
    // and one that runs but lacks the functions needed.
    void libraryThatCannotLoad_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JavaScript") << QByteArray("exports.extract = function( {");
        QTest::newRow("not Emmet") << QByteArray("exports.other = 1;");
    }
    void libraryThatCannotLoad() {
        QFETCH(QByteArray, library);
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("emmet.cjs"));
        // A null array stands for the missing file, so nothing is written then; an empty but
        // non-null array would still create a file.
        if (!library.isNull()) bvtest::writeAll(path, library);
        // Built on this test's own path and passed in directly, so the library used by the menu
        // command is left alone.
        bv::Emmet broken(path);
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("ul>li|"));
        e.setModified(false);
        // The call returns an empty string here; the reason for the failure reaches the user
        // through the one notice checked below.
        QCOMPARE(bv::expandAbbreviation(e, broken), QString());
        QCOMPARE(withCaret(e), QStringLiteral("ul>li|"));
        QVERIFY(!e.modified());
        const QStringList notices = p.platform().texts(QStringLiteral("notice"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].startsWith(QStringLiteral(
            "Abbreviations cannot be expanded: the Emmet library cannot be loaded")));
    }

    // Tab expands only with the preference on, and only an abbreviation; otherwise it is a Tab.
    void tabKey_data() {
        QTest::addColumn<bool>("preference");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("off") << false << "ul>li|"
                             << "ul>li\t|";
        QTest::newRow("on") << true << "ul>li|"
                            << "<ul>\n\t<li>|</li>\n</ul>";
        // With a blank before the caret there is no abbreviation, so the key types its Tab as
        // usual.
        QTest::newRow("on, after a blank") << true << "ul |"
                                           << "ul \t|";
        // A text Emmet rejects also falls back to a Tab, and without a notice, so typing is never
        // interrupted.
        QTest::newRow("on, rejected") << true << "a>>b|"
                                      << "a>>b\t|";
    }
    void tabKey() {
        QFETCH(bool, preference);
        QFETCH(QString, before);
        QFETCH(QString, after);
        bvtest::Program p;
        // Set after the program has started, since starting it resets the program-wide values
        // first.
        bv::Preferences::current().apply(
            {{QStringLiteral("ExpandAbbreviations"),
              preference ? QStringLiteral("1") : QStringLiteral("0")}});
        bv::RichEdit& e = p.editor();
        prepare(e, before);
        e.setFocus();
        QTest::keyClick(&e, Qt::Key_Tab);
        QCOMPARE(withCaret(e), after);
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
        // The preferences are reached through current() and not through p, so the switch is put
        // back here by hand.
        bv::Preferences::current().reset();
    }

    // The marker shows where to ask. The position counts as inside once the ">" of the start tag
    // is passed, and no longer once the end tag is complete.
    void insideStyle_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("inside");
        QTest::newRow("in a style sheet") << QByteArray("<style>p{|") << true;
        // Tag names match in either case, and attributes do not hide the tag.
        QTest::newRow("right behind <style>") << QByteArray("<STYLE media=x>|") << true;
        QTest::newRow("in the style tag") << QByteArray("<style |") << false;
        QTest::newRow("after it") << QByteArray("<style>p{}</style>|") << false;
        QTest::newRow("in a script") << QByteArray("<script>|") << false;
        // A STYLE tag within a comment opens nothing, so the text behind the comment is still
        // HTML.
        QTest::newRow("a style in a comment") << QByteArray("<!-- <style> -->|") << false;
    }
    void insideStyle() {
        QFETCH(QByteArray, page);
        QFETCH(bool, inside);
        // The function takes a byte offset into the UTF-8 page, which is why these rows use byte
        // arrays and not strings.
        const qsizetype at = page.indexOf('|');
        page.remove(at, 1);
        QCOMPARE(bv::insideStyle(page, at), inside);
    }

    // ---- Pick colour ----

    // The dialog opens on the value's colour and the chosen one is written in its notation.
    void picksColour_data() {
        // The caret may stand anywhere in the value, its two ends included; afterwards it stands
        // in front of the new value.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QString>("after");
        // 33 66 99 is made of doubled digits, so it still fits the short form as #369.
        QTest::newRow("#rgb") << "<style>a{color:#f|00}</style>" << QColor(255, 0, 0)
                              << QColor(0x33, 0x66, 0x99) << "<style>a{color:|#369}</style>";
        // 12 34 56 has no doubled digits, so the short form cannot hold it and the value grows to
        // six digits.
        QTest::newRow("#rgb becomes #rrggbb")
            << "<p style=\"color: #f00|\">" << QColor(255, 0, 0) << QColor(0x12, 0x34, 0x56)
            << "<p style=\"color: |#123456\">";
        QTest::newRow("#rrggbb") << "<style>a{color:|#00FF00}</style>" << QColor(0, 255, 0)
                                 << QColor(1, 2, 3) << "<style>a{color:|#010203}</style>";
        QTest::newRow("rgb()") << "<style>a{color: rgb(1, 2|, 3)}</style>" << QColor(1, 2, 3)
                               << QColor(4, 5, 6) << "<style>a{color: |rgb(4, 5, 6)}</style>";
        // A name stays a name when the new colour has one; 1, 2, 3 in the next row has none and is
        // written as #010203.
        QTest::newRow("name") << "<style>a{color:n|avy}</style>" << QColor(0, 0, 128)
                              << QColor(255, 0, 0) << "<style>a{color:|red}</style>";
        QTest::newRow("name becomes #rrggbb")
            << "<style>a{color:navy|}</style>" << QColor(0, 0, 128) << QColor(1, 2, 3)
            << "<style>a{color:|#010203}</style>";
    }
    void picksColour() {
        QFETCH(QString, before);
        QFETCH(QColor, shown);
        QFETCH(QColor, chosen);
        QFETCH(QString, after);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, before);
        // The answer has to wait in the queue before the command runs, since the dialog is
        // answered during trigger.
        p.platform().colorAnswers.push_back(chosen);
        p.trigger(QStringLiteral("Pickcolour1"));
        QCOMPARE(p.platform().texts(QStringLiteral("color")).size(), 1);
        // The recorded call holds the colour the dialog opened on, as QColor's lower-case
        // "#rrggbb": a value of #f00 is recorded as "#ff0000".
        QCOMPARE(p.platform().calls.last().text, shown.name());
        QCOMPARE(withCaret(e), after);
        e.undoLast();
        QCOMPARE(e.text(), QString(before).remove(QLatin1Char('|')));
    }

    // A colour word counts only as a CSS value: "navy" in a paragraph, a property's own name and a
    // length are all refused, and no dialog opens.
    void noColourToPick_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("a colour name in text") << "<p>navy| blue</p>";
        QTest::newRow("a property") << "<style>a{col|or: red}</style>";
        QTest::newRow("no colour") << "<style>a{margin: 1|0px}</style>";
    }
    void noColourToPick() {
        QFETCH(QString, before);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, before);
        p.trigger(QStringLiteral("Pickcolour1"));
        QCOMPARE(p.platform().count(QStringLiteral("color")), 0);
        QCOMPARE(withCaret(e), before);
        QCOMPARE(status(p), QStringLiteral("No colour value at the caret"));
    }

    // The editor's context menu offers Pick colour over a colour value, for that value.
    void contextMenuOverAColour() {
        bvtest::Program p;
        bv::TEditForm* doc = p.active();
        bv::RichEdit& e = p.editor();
        // The caret starts at the top of the page, away from both words, so it is the point
        // clicked that decides what the menu offers.
        prepare(e, QStringLiteral("|<style>a{color:#f00}</style><p>red</p>"));
        e.show();
        const auto openAt = [&](const QString& piece) {
            // Aims one character into the piece, then converts to bytes, because Scintilla
            // positions are byte offsets and not QString indexes.
            const qsizetype at = e.indexToBytes(e.text().indexOf(piece) + 1);
            const bv::ScintillaCalls& sci = bv::controlOf(e);
            // The two pixels move the point off the line's upper edge, so that it falls within the
            // text line.
            const QPoint point(int(sci.xOfByte(at)), int(sci.yOfByte(at)) + 2);
            QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                    e.viewport()->mapToGlobal(point));
            QApplication::sendEvent(e.viewport(), &event);
            const bool shown = doc->PopupMenu1->actions().contains(doc->Pickcolour2);
            // Closed again so that the next call opens a menu of its own, with the item decided
            // afresh.
            doc->PopupMenu1->hide();
            return shown;
        };
        // The only "red" on this page is the paragraph's text, which is not a style value.
        QVERIFY(!openAt(QStringLiteral("red")));
        QVERIFY(openAt(QStringLiteral("#f00")));
        p.platform().colorAnswers.push_back(QColor(0, 0, 255));
        // The item acts on the value under the last menu opened, which is #f00; blue has doubled
        // digits and is written as #00f.
        doc->Pickcolour2->trigger();
        QCOMPARE(e.text(), QStringLiteral("<style>a{color:#00f}</style><p>red</p>"));
        QCOMPARE(e.selStart(), e.text().indexOf(QLatin1String("#00f")));
    }

    void cancelledPickChangesNothing() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("<style>a{color:re|d}</style>"));
        e.setModified(false);
        p.trigger(QStringLiteral("Pickcolour1")); // an empty queue cancels
        // The dialog did open once, so the unchanged page comes from the cancel and not from a
        // refused command.
        QCOMPARE(p.platform().count(QStringLiteral("color")), 1);
        QCOMPARE(withCaret(e), QStringLiteral("<style>a{color:re|d}</style>"));
        QVERIFY(!e.modified());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need; the moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AbbreviationsTest)
#include "test_abbreviations.moc"
