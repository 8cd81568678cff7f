// The HTML the table, form and frames dialogs build, without any window.
#include "dialogs/structures/StructureHtml.h"
#include "document/TextFile.h"
#include "platform/Error.h"

#include <QTest>

using bv::ComponentSpec;
using bv::FrameSpec;
using bv::FramesSpec;
using bv::TableSpec;

// Checks the functions that turn plain spec values into HTML text, along with the number parsing
// and table size limit that go with them. Most tests are driven by tables: a data function fills
// the rows, and the test of the same name fetches one row, calls the function and compares the
// exact result. Declaring the spec types as metatypes is what lets them travel as column values.
// Expected strings are exact down to doubled and trailing spaces, so a harmless-looking change of
// spacing fails here.
Q_DECLARE_METATYPE(TableSpec)
Q_DECLARE_METATYPE(ComponentSpec)
Q_DECLARE_METATYPE(FramesSpec)

class StructureHtmlTest : public QObject {
    Q_OBJECT
private slots:
    // Accepted text is optional leading blanks, then either a decimal number with an optional sign
    // or a dollar sign with hex digits in either case. For example "$1A" is 1 * 16 + 10 = 26.
    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("digit") << "1" << 1;
        QTest::newRow("beyond the list") << "12" << 12;
        QTest::newRow("leading blanks") << "   7" << 7;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("minus") << "-3" << -3;
        QTest::newRow("blanks then sign") << "  -0" << 0;
        QTest::newRow("hex upper") << "$1A" << 26;
        QTest::newRow("hex lower, blanks") << "  $ff" << 255;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the literal with a
        // minus in front would have a wider type.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("largest hex") << "$7FFFFFFF" << 2147483647;
        QTest::newRow("leading zeros") << "0007" << 7;
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(bv::toInteger(text), value);
    }

    // The counterpart of the accepted forms: blanks may lead but not trail, a tab is not a blank,
    // and a sign cannot be combined with the dollar. "$80000000" is 2147483648, one more than the
    // largest int, and is refused instead of wrapping to a negative number.
    void invalidIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing blank") << "1 ";
        QTest::newRow("digits then letter") << "1a";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("dollar alone") << "$";
        QTest::newRow("sign before dollar") << "-$1";
        QTest::newRow("hex digit without dollar") << "1F";
        QTest::newRow("not a hex digit") << "$1G";
        QTest::newRow("decimal point") << "2.0";
        QTest::newRow("tab in front") << "\t1";
        QTest::newRow("beyond 32 bits") << "2147483648";
        QTest::newRow("below 32 bits") << "-2147483649";
        QTest::newRow("hex beyond 31 bits") << "$80000000";
        QTest::newRow("very long") << QString(40, QLatin1Char('9'));
    }
    void invalidIntegers() {
        QFETCH(QString, text);
        try {
            bv::toInteger(text);
            QFAIL("no error raised");
        } catch (const bv::Error& e) {
            // The message quotes the input unchanged, blanks included, so three blanks appear as
            // three blanks between the quotes.
            QCOMPARE(e.message(),
                     QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
        }
    }

    // The limit is 100000 cells, with a row counting as at least one: 1000 * 100 fits, 1001 * 100
    // = 100100 does not, and 100001 rows without columns count as 100001. The first three calls
    // need no check, as an exception from them would fail the test.
    void tableSizeLimit() {
        bv::checkTableSize(1000, 100);    // exactly the limit
        bv::checkTableSize(-5000000, 50); // no rows at all
        bv::checkTableSize(100000, 0);    // rows without cells count one each
        QVERIFY_THROWS_EXCEPTION(bv::Error, bv::checkTableSize(100001, 0));
        QVERIFY_THROWS_EXCEPTION(bv::Error, bv::checkTableSize(1001, 100));
        // The product has to be computed in more than 32 bits: wrapped to 32 bits it would come
        // out as 1 and slip under the limit.
        QVERIFY_THROWS_EXCEPTION(bv::Error, bv::checkTableSize(2147483647, 2147483647));
    }

    void tables_data() {
        QTest::addColumn<TableSpec>("spec");
        QTest::addColumn<QStringList>("lines");
        const QString cell = QStringLiteral("     <TD>  </TD>");

        // A default spec is one row with one cell. The space after TABLE is written even when no
        // attribute follows.
        QTest::newRow("defaults") << TableSpec{}
                                  << QStringList{"<TABLE >", "<TR>", cell, "</TR>", "</TABLE>"};
        // The double space before BORDER comes from the empty extra HTML, which sits between the
        // tag name's space and the one that belongs to the attribute.
        TableSpec border;
        border.rows = 2;
        border.columns = 3;
        border.border = true;
        QTest::newRow("two by three with border")
            << border << QStringList{"<TABLE  BORDER>", "<TR>",    cell, cell, cell,
                                     "</TR>",           "<TR>",    cell, cell, cell,
                                     "</TR>",           "</TABLE>"};
        // Fixes the order of the attributes: extra HTML, border, width, height, spacing, padding.
        // The values go in as typed, without quotes, so "80%" stays a percentage.
        TableSpec all;
        all.extraHtml = "ID=\"x\"";
        all.border = true;
        all.caption = true;
        all.captionText = "Prices";
        all.spacing = true;
        all.spacingValue = "2";
        all.padding = true;
        all.paddingValue = "3";
        all.sizes = true;
        all.height = "50";
        all.width = "80%";
        QTest::newRow("every option")
            << all
            << QStringList{
                   "<TABLE ID=\"x\" BORDER WIDTH=80% HEIGHT=50 CELLSPACING=2 CELLPADDING=3>",
                   "<CAPTION>Prices</CAPTION>",
                   "<TR>",
                   cell,
                   "</TR>",
                   "</TABLE>"};
        // A checked option is written even if its text is empty, leaving a bare "WIDTH=" or an
        // empty caption. Zero rows drop the row tags but keep the caption and the table itself.
        TableSpec emptyValues;
        emptyValues.sizes = true;
        emptyValues.spacing = true;
        emptyValues.caption = true;
        emptyValues.rows = 0;
        QTest::newRow("checked fields left empty, no rows")
            << emptyValues
            << QStringList{"<TABLE  WIDTH= HEIGHT= CELLSPACING=>", "<CAPTION></CAPTION>",
                           "</TABLE>"};
        // The reverse case: text alone has no effect while its option is unchecked. Negative rows
        // act like zero.
        TableSpec unchecked;
        unchecked.captionText = "kept but unused";
        unchecked.width = "9";
        unchecked.paddingValue = "1";
        unchecked.rows = -4;
        QTest::newRow("texts of unchecked fields, negative rows")
            << unchecked << QStringList{"<TABLE >", "</TABLE>"};
        // Rows without columns still get their opening and closing tags, which agrees with the
        // size limit counting each such row as one.
        TableSpec noColumns;
        noColumns.rows = 2;
        noColumns.columns = 0;
        QTest::newRow("no columns")
            << noColumns << QStringList{"<TABLE >", "<TR>", "</TR>", "<TR>", "</TR>", "</TABLE>"};
        // The line break inside the extra HTML stays within the first list entry, so one entry can
        // span two lines of text. Negative columns give a row without cells.
        TableSpec multiLine;
        multiLine.extraHtml = "STYLE=x\r\n";
        multiLine.columns = -1;
        QTest::newRow("extra HTML ending in a line break, negative columns")
            << multiLine << QStringList{"<TABLE STYLE=x\r\n>", "<TR>", "</TR>", "</TABLE>"};
    }
    void tables() {
        QFETCH(TableSpec, spec);
        QFETCH(QStringList, lines);
        QCOMPARE(bv::tableLines(spec), lines);
    }

    // Where the break goes is decided anew for each line. At a line start the line is followed by
    // a break; otherwise the break comes first and none follows.
    void appendedLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("endsWithBreak");
        QTest::addColumn<QString>("added");
        QTest::newRow("at a line start") << QStringList{"a", "b"} << true << "a\r\nb\r\n";
        QTest::newRow("inside a line") << QStringList{"a", "b"} << false << "\r\na\r\nb";
        QTest::newRow("nothing") << QStringList{} << false << "";
        // The empty line adds just a break, which puts the text at a line start, so "b" is then
        // followed by its break instead of preceded by one.
        QTest::newRow("empty line inside a line") << QStringList{"", "b"} << false << "\r\nb\r\n";
        // The first line brings its own break, so the second again begins at a line start and gets
        // its break after it.
        QTest::newRow("line ending in a break")
            << QStringList{"a\r\n", "b"} << false << "\r\na\r\nb\r\n";
    }
    void appendedLines() {
        QFETCH(QStringList, lines);
        QFETCH(bool, endsWithBreak);
        QFETCH(QString, added);
        QCOMPARE(bv::appendedLines(lines, endsWithBreak, "\r\n"), added);
    }

    // The flag selects Post when true and Get when false, and the action is the prefix and the
    // address joined as they are. Extra HTML stands between two fixed spaces, so leaving it empty
    // gives a double space, and a trailing line break in it is kept.
    void formStartTags() {
        QCOMPARE(bv::formStartTag({QString(), true, "MAILTO:", "me@example.org"}),
                 QStringLiteral("<FORM  METHOD=\"Post\" ACTION=\"MAILTO:me@example.org\">"));
        QCOMPARE(bv::formStartTag({"NAME=f\r\n", false, "HTTP://", "host/cgi"}),
                 QStringLiteral("<FORM NAME=f\r\n METHOD=\"Get\" ACTION=\"HTTP://host/cgi\">"));
        QCOMPARE(bv::formStartTag({QString(), true, QString(), QString()}),
                 QStringLiteral("<FORM  METHOD=\"Post\" ACTION=\"\">"));
    }

    // One filled spec serves the different kinds, and its copy with both flags set shows which
    // kinds react to them. Text boxes, text areas and submit buttons ignore the flags.
    void components_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ComponentSpec>("spec");
        QTest::addColumn<QString>("line");
        ComponentSpec s{"n", "20", "v", false, "4", "30", false};
        ComponentSpec on = s;
        on.checked = true;
        on.multiselect = true;
        QTest::newRow("Textbox") << "Textbox" << on
                                 << "<INPUT TYPE=\"Text\" Name=\"n\" Size=\"20\">";
        QTest::newRow("Textbox empty")
            << "Textbox" << ComponentSpec{} << "<INPUT TYPE=\"Text\" Name=\"\" Size=\"\">";
        QTest::newRow("Passwordbox")
            << "Passwordbox" << s << "<INPUT TYPE=\"Password\" Name=\"n\" Size=\"20\">";
        // Unchecked buttons keep the space before the closing bracket, the place where CHECKED
        // would go.
        QTest::newRow("Radiobutton")
            << "Radiobutton" << s << "<INPUT TYPE=\"Radio\" Name=\"n\" VALUE=\"v\" >";
        QTest::newRow("Radiobutton checked")
            << "Radiobutton" << on << "<INPUT TYPE=\"Radio\" Name=\"n\" VALUE=\"v\" CHECKED>";
        QTest::newRow("Checkbox") << "Checkbox" << s
                                  << "<INPUT TYPE=\"Checkbox\" Name=\"n\" VALUE=\"v\" >";
        QTest::newRow("Checkbox checked")
            << "Checkbox" << on << "<INPUT TYPE=\"Checkbox\" Name=\"n\" VALUE=\"v\" CHECKED>";
        QTest::newRow("Textarea") << "Textarea" << on
                                  << "<TEXTAREA NAME=\"n\" ROWS=\"4\" COLS=\"30\">  </TEXTAREA>";
        // Produces just the opening tag of the list, with no options and no closing tag. The size
        // field that text boxes use supplies SIZE here.
        QTest::newRow("Listbox") << "Listbox" << s << "<SELECT NAME=\"n\" SIZE=\"20\" >";
        QTest::newRow("Listbox multiselect")
            << "Listbox" << on << "<SELECT NAME=\"n\" SIZE=\"20\" MULTIPLE>";
        // For the two buttons the name field becomes the caption in VALUE, and no name attribute
        // is written.
        QTest::newRow("Submit button")
            << "Submit button" << on << "<INPUT TYPE=\"Submit\" VALUE=\"n\">";
        QTest::newRow("Reset button")
            << "Reset button" << s << "<INPUT TYPE=\"Reset\" VALUE=\"n\">";
    }
    void components() {
        QFETCH(QString, kind);
        QFETCH(ComponentSpec, spec);
        QFETCH(QString, line);
        const auto made = bv::componentLine(kind, spec);
        // Has to come before the comparison, because dereferencing an empty optional is undefined;
        // a failed check leaves the function.
        QVERIFY(made.has_value());
        QCOMPARE(*made, line);
    }

    // Kinds match exactly, so a different case or a trailing blank gives no line. The second half
    // ties the published list to the builder: a kind added to one but not the other shows up here,
    // and the count of 8 needs changing with it.
    void unknownKinds() {
        for (const QString kind : {"textbox", "Textbox ", "", "Button"})
            QVERIFY2(!bv::componentLine(kind, ComponentSpec{}).has_value(), qPrintable(kind));
        QCOMPARE(bv::componentKinds().size(), 8);
        for (const QString& kind : bv::componentKinds())
            QVERIFY2(bv::componentLine(kind, ComponentSpec{}).has_value(), qPrintable(kind));
    }

    // An option is written without a closing tag, and empty texts still give a complete opening
    // tag.
    void options() {
        QCOMPARE(bv::optionLine("nl", "Dutch"), QStringLiteral("<OPTION VALUE=\"nl\">Dutch"));
        QCOMPARE(bv::optionLine(QString(), QString()), QStringLiteral("<OPTION VALUE=\"\">"));
    }

    // A frame spec is given as file, name, size, scrolling and resizing. The page spec puts the
    // rows flag, the percent flag and the border text before the two frames.
    void framesPages_data() {
        QTest::addColumn<FramesSpec>("spec");
        QTest::addColumn<QStringList>("middle"); // lines 5 to 7
        const FrameSpec top{"a.htm", "top", "30", "Auto", "Yes"};
        const FrameSpec bottom{"b.htm", "bottom", "70", "Auto", "Yes"};
        QTest::newRow("rows, percent")
            << FramesSpec{true, true, "Yes", top, bottom}
            << QStringList{"<FRAMESET ROWS=\"30%,70%\" >",
                           "<FRAME SRC=\"a.htm\" NAME=\"top\" SCROLLING=\"Auto\"  MARGINHEIGHT=1 "
                           "MARGINWIDTH=1 >",
                           "<FRAME SRC=\"b.htm\" NAME=\"bottom\" SCROLLING=\"Auto\"  "
                           "MARGINHEIGHT=1 MARGINWIDTH=1 >"};
        const FrameSpec left{"l.htm", "left", "100", "No", "No"};
        const FrameSpec right{"r.htm", "right", "200", "Auto", "no"};
        // Without the percent flag the sizes are written bare. The left frame's "No" for resizing
        // adds NORESIZE, while the right frame's "no" does not, as the comparison is
        // case-sensitive.
        QTest::newRow("columns, pixels, no border, one frame fixed")
            << FramesSpec{false, false, "No", left, right}
            << QStringList{
                   "<FRAMESET COLS=\"100,200\" FRAMEBORDER=\"yes\" BORDER=0>",
                   "<FRAME SRC=\"l.htm\" NAME=\"left\" SCROLLING=\"No\" FRAMEBORDER=\"yes\" "
                   "BORDER=0 MARGINHEIGHT=1 MARGINWIDTH=1 NORESIZE>",
                   "<FRAME SRC=\"r.htm\" NAME=\"right\" SCROLLING=\"Auto\" FRAMEBORDER=\"yes\" "
                   "BORDER=0 MARGINHEIGHT=1 MARGINWIDTH=1 >"};
        // The lower-case "no" does not switch the border off, so no border attributes appear.
        // Empty sizes still receive their percent signs.
        QTest::newRow("empty fields, border text in lower case")
            << FramesSpec{true, true, "no", FrameSpec{}, FrameSpec{}}
            << QStringList{
                   "<FRAMESET ROWS=\"%,%\" >",
                   "<FRAME SRC=\"\" NAME=\"\" SCROLLING=\"\"  MARGINHEIGHT=1 MARGINWIDTH=1 >",
                   "<FRAME SRC=\"\" NAME=\"\" SCROLLING=\"\"  MARGINHEIGHT=1 MARGINWIDTH=1 >"};
    }
    // Wraps the three varying lines in the four fixed lines before and the three after them, ten
    // in total, so the rows need to list only what changes.
    void framesPages() {
        QFETCH(FramesSpec, spec);
        QFETCH(QStringList, middle);
        const QStringList expected =
            QStringList{"<HTML>", "<HEAD>", "<TITLE>Framepage</TITLE>", "</HEAD>"} + middle +
            QStringList{"</FRAMESET>", "<NOFRAMES></NOFRAMES>", "</HTML>"};
        QCOMPARE(bv::framesPageLines(spec), expected);
    }
};

// Uses the main without an application object, since the functions tested work on strings and
// lists and open no window.
QTEST_APPLESS_MAIN(StructureHtmlTest)
#include "test_structures_html.moc"
