// The live colouring's reading of style sheets and scripts inside a page, on plain bytes, and
// the colours a style sheet names.
#include "document/ColourScan.h"
#include "document/CssColour.h"

#include <QTest>

using bv::ColourKind;
using bv::ColourScan;
using bv::ColourSpan;

// Lets a ColourNotation stand in a column of a test's data table, as colourRoundTrip_data() and
// its QFETCH need.
Q_DECLARE_METATYPE(bv::ColourNotation)

namespace {

// The short name that stands for a kind in the expected strings below. The table is indexed by the
// enum's value, so its names must keep the order of ColourKind. A kind added without a name here
// leaves a null entry at the end of the table, and a name put in the wrong place shifts the ones
// after it.
const char* kindName(ColourKind k) {
    static const char* const names[bv::ColourKinds] = {
        "tag",  "name", "value", "ref",    "comment", "script", "style",    "selector",
        "prop", "cssv", "at",    "string", "keyword", "number", "template", "regex"};
    return names[static_cast<int>(k)];
}

// The spans as "kind[text]" pieces, so a case reads as the page does; the pieces that only
// carry on a script's or a style's flat colour are left out unless asked for.
QString described(const QByteArray& text, const ColourScan& scan, bool all = false) {
    QStringList out;
    for (const ColourSpan& s : scan.spans) {
        // Braces, colons, operators and plain names carry the flat kinds, so without this the
        // expected strings would be full of them.
        if (!all && (s.kind == ColourKind::Script || s.kind == ColourKind::Style)) continue;
        // The spans count bytes, so the text is cut as bytes before it is decoded. One arg() call
        // fills both places, which keeps a % in the page's text from being taken for a place
        // marker.
        out << QStringLiteral("%1[%2]").arg(QLatin1String(kindName(s.kind)),
                                            QString::fromUtf8(text.mid(s.start, s.length)));
    }
    return out.join(QLatin1Char(' '));
}

// The byte at which each line starts, the first being 0. A \r\n counts once, at its \n, and a lone
// \r ends a line too. Text that ends in a line break gets a last entry equal to its size, for the
// empty line after it: "a\r\nb\n" gives 0, 3 and 5.
QList<qsizetype> lineStarts(const QByteArray& text) {
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            starts << i + 1;
    }
    return starts;
}

// Pages whose style sheets, scripts and style attributes go over lines in every kind of
// state their tokenizers keep.
const QByteArray StylePage = "<html><head><style>\r\n"
                             "@media screen and (max-width: 600px) {\r\n"
                             "  h1.title, a:hover { color: #f00; /* a\r\n"
                             "  comment */ margin: 0 }\r\n"
                             "}\r\n"
                             "@font-face { font-family: \"My \\\r\n"
                             "Font\" }\r\n"
                             "p {\r\n"
                             "  background: rgb(10, 20, 30)\r\n"
                             "}\r\n"
                             "</style></head>\r\n"
                             "<body style=\"color: red;\r\n"
                             "  border: 1px solid navy\"><p style='margin:0'>x</p>\r\n";

// With the C++ escapes taken off, the regular expression is /a[/]b\//gi, which has one slash
// inside brackets and one behind a backslash, and neither ends it. The template holds a second
// template inside its substitution, and the string after the + goes on over a line break behind a
// backslash.
const QByteArray ScriptPage = "<script>\n"
                              "/* over\n"
                              "   lines */ const re = /a[/]b\\//gi, n = 0x1F + 1.5e-3;\n"
                              "let t = `one ${ a + { b: `in${1}ner` }.b } two\n"
                              "three ${x}`;\n"
                              "if (a / b > c) return 'it''s' + \"two\\\n"
                              "lines\"; // to the end </b>\n"
                              "x.return = 1\n"
                              "</script><p>after</p>\n";

} // namespace

class CodeTokensTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is a whole small page and the pieces expected from it, in page order. Script and
    // Style pieces are missing from the expected strings because described() drops them by
    // default.
    void pieces_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rule: selector, property, values")
            << QByteArray("<style>h1 > a.x { color: red; margin: 0 auto !important }</style>")
            << "tag[<style>] selector[h1] selector[>] selector[a.x] prop[color] cssv[red] "
               "prop[margin] cssv[0] cssv[auto] cssv[!important] tag[</style>]";
        QTest::newRow("at-rules, strings and comments")
            << QByteArray("<style>@import \"a.css\"; /* c */ @media print { p { x: 'y' } }</style>")
            << "tag[<style>] at[@import] string[\"a.css\"] comment[/* c */] at[@media] "
               "cssv[print] selector[p] prop[x] string['y'] tag[</style>]";
        // The spaces and commas between the brackets do not split a function: url(x y.png) and
        // rgb(1, 2, 3) are one piece each, while the space between the two does part them.
        QTest::newRow("a function is one value with its arguments")
            << QByteArray("<style>a{background:url(x y.png) rgb(1, 2, 3)}</style>")
            << "tag[<style>] selector[a] prop[background] cssv[url(x y.png)] "
               "cssv[rgb(1, 2, 3)] tag[</style>]";
        // Inside the attribute, what is not a property or a CSS value keeps the kind of an
        // attribute value, so the quotes, ": " and "; " show up as value pieces. The title holds
        // the same sort of text but stays one value, as only the style attribute is read as CSS.
        QTest::newRow("style attribute: declarations between its quotes")
            << QByteArray("<p style=\"color: blue; x:1\" title='color: red'>")
            << "tag[<p] name[style] value[\"] prop[color] value[: ] cssv[blue] value[; ] prop[x] "
               "value[:] cssv[1] value[\"] name[title] value['color: red'] tag[>]";
        QTest::newRow("script: keywords, strings, numbers, comments")
            << QByteArray("<script>if (a) return \"s\" + 'q' + 42; // c\n</script>")
            << "tag[<script>] keyword[if] keyword[return] string[\"s\"] string['q'] "
               "number[42] comment[// c] tag[</script>]";
        // What stands before a slash decides its meaning. After a name or a closing bracket it
        // divides and gets no piece of its own; after = it starts a regular expression, in which
        // the slash within [/] does not end it.
        QTest::newRow("regular expression or division")
            << QByteArray("<script>x = a / b / c; y = /re[/]x/g.test(s); (a) / 2</script>")
            << "tag[<script>] regex[/re[/]x/g] number[2] tag[</script>]";
        // The pieces break where a substitution opens or closes. The first } belongs to the inner
        // template's ${d}, and the second one takes up the outer template again for " e`". The
        // names b and d are flat script and so are not listed.
        QTest::newRow("template literal and its substitutions")
            << QByteArray("<script>`a ${b + `c${d}`} e`</script>")
            << "tag[<script>] template[`a ${] template[`c${] template[}`] template[} e`] "
               "tag[</script>]";
        QTest::newRow("a name after a dot is no keyword")
            << QByteArray("<script>a.if = this.new;</script>")
            << "tag[<script>] keyword[this] tag[</script>]";
        QTest::newRow("a string is no end of the script, its end tag is")
            << QByteArray("<script>s = '</p>'</script>")
            << "tag[<script>] string['</p>'] tag[</script>]";
    }
    // State 0 is that of ordinary page text, so each row is read as a page from its start.
    void pieces() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(described(text, bv::scanColours(text, 0)), expected);
    }

    // What the tokens leave of a script or a style keeps its flat colour, and nothing of the
    // text is coloured twice.
    void piecesCoverTheTextOnce() {
        for (const QByteArray& page : {StylePage, ScriptPage}) {
            const ColourScan scan = bv::scanColours(page, 0);
            // Where the span before ended. Asking each start to be at or past it proves both that
            // the spans are in order and that no two overlap; gaps are allowed, since plain page
            // text has no span.
            qsizetype end = 0;
            for (const ColourSpan& s : scan.spans) {
                QVERIFY(s.length > 0);
                QVERIFY(s.start >= end);
                end = s.start + s.length;
            }
            QVERIFY(end <= page.size());
        }
        // Shown with the flat kinds: brackets, names and the semicolon that follow one another
        // make one script piece, not one for each sign.
        const QByteArray text("<script>if(x)y();</script>");
        QCOMPARE(described(text, bv::scanColours(text, 0), true),
                 QStringLiteral("tag[<script>] keyword[if] script[(x)y();] tag[</script>]"));
    }

    // Looks for fragments of the two long pages rather than comparing them whole. The line breaks
    // must be written as the pages have them, \r\n in the style page and \n in the script page,
    // because a piece keeps them in its text.
    void overLines() {
        const QString style = described(StylePage, bv::scanColours(StylePage, 0));
        QVERIFY(style.contains(QStringLiteral("comment[/* a\r\n  comment */] prop[margin]")));
        QVERIFY(style.contains(QStringLiteral("string[\"My \\\r\nFont\"]")));
        // The rule after the group and the one after @font-face read as rules again.
        QVERIFY(style.contains(QStringLiteral("selector[p] prop[background]")));
        QVERIFY(style.contains(QStringLiteral("prop[border] value[: ] cssv[1px] value[ ] "
                                              "cssv[solid] value[ ] cssv[navy] value[\"]")));
        const QString script = described(ScriptPage, bv::scanColours(ScriptPage, 0));
        QVERIFY(script.contains(QStringLiteral("comment[/* over\n   lines */] keyword[const]")));
        QVERIFY(script.contains(QStringLiteral("regex[/a[/]b\\//gi]")));
        QVERIFY(script.contains(QStringLiteral("number[0x1F] number[1.5e-3]")));
        // One piece closes a substitution, crosses the line break and opens the next one.
        QVERIFY(script.contains(QStringLiteral("template[} two\nthree ${] template[}`]")));
        QVERIFY(script.contains(QStringLiteral("string[\"two\\\nlines\"]")));
        QVERIFY(script.contains(QStringLiteral("comment[// to the end </b>]")));
        QVERIFY(!script.contains(QStringLiteral("keyword[return] cssv")));
        // The end tag and the <p> directly behind it are both tags and touch, so they come as one
        // span. The word "after" is plain text and leaves nothing between the last two.
        QVERIFY(script.endsWith(QStringLiteral("tag[</script><p>] tag[</p>]")));
    }

    // Scanning from any line with the state recorded for it gives the pieces that scanning the
    // whole page gives from there: the editor colours only the lines on screen.
    void anyLineResumesAsTheWholePage_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("style") << StylePage;
        QTest::newRow("script") << ScriptPage;
    }
    void anyLineResumesAsTheWholePage() {
        QFETCH(QByteArray, page);
        const ColourScan whole = bv::scanColours(page, 0);
        const QList<qsizetype> starts = lineStarts(page);
        // There is one state for each line break. Both pages end in a line break, so lineStarts()
        // has one entry more than there are states.
        QCOMPARE(static_cast<qsizetype>(whole.lineStates.size()), starts.size() - 1);
        // The first line is left out, as it would only repeat the whole scan, and so is the empty
        // line after the last break. The state that line k begins in is the one recorded at the
        // end of the line before, hence lineStates[k - 1].
        for (qsizetype k = 1; k < starts.size() - 1; ++k) {
            const qsizetype from = starts[k];
            const ColourScan part =
                bv::scanColours(QByteArrayView(page).sliced(from), whole.lineStates[k - 1]);
            std::vector<ColourSpan> expected;
            // Taken by value because the span is cut and moved to match a scan that counts from
            // the line's start. A span at 10 of length 20 with from at 18 is cut to length 12 at
            // 18, then moved to 0; one that ends at or before from is dropped.
            for (ColourSpan s : whole.spans) {
                if (s.start + s.length <= from) continue;
                if (s.start < from) {
                    s.length -= from - s.start;
                    s.start = from;
                }
                s.start -= from;
                expected.push_back(s);
            }
            QVERIFY2(part.spans == expected,
                     qPrintable(QStringLiteral("line %1: %2\nwanted %3")
                                    .arg(k + 1)
                                    .arg(described(page.mid(from), part, true),
                                         described(page.mid(from), {expected, {}, {}, 0}, true))));
            QCOMPARE(part.end, whole.end);
            // Only swatches that start at or after the line are counted, and only their number is
            // compared, not their places.
            QCOMPARE(part.swatches.size(),
                     static_cast<std::size_t>(
                         std::count_if(whole.swatches.begin(), whole.swatches.end(),
                                       [&](const bv::Swatch& w) { return w.start >= from; })));
        }
    }

    // A swatch covers the whole written value, the function's brackets included. #ab has too few
    // digits, redd is no colour name and transparent gets no swatch; the word red in the paragraph
    // is page text and gets none either.
    void swatches() {
        const QByteArray text("<style>a { color: #f00; background: rgb(0 128 255) navy; "
                              "x: #ab; y: redd; z: transparent }</style>"
                              "<p style=\"color:#00FF00\">red</p>");
        const ColourScan scan = bv::scanColours(text, 0);
        QStringList found;
        for (const bv::Swatch& w : scan.swatches)
            found << QStringLiteral("%1=%2").arg(QString::fromLatin1(text.mid(w.start, w.length)),
                                                 QColor(w.rgb).name());
        QCOMPARE(found, (QStringList{"#f00=#ff0000", "rgb(0 128 255)=#0080ff", "navy=#000080",
                                     "#00FF00=#00ff00"}));
    }

    // A colour picked for a colour value is written in the notation the value had.
    void colourRoundTrip_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bv::ColourNotation>("notation");
        QTest::addColumn<QColor>("read");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QString>("expected");
        using N = bv::ColourNotation;
        // Each short digit stands for itself twice, so #0f8 reads as 00, FF, 88, which is 0, 255,
        // 136. The chosen 33, 66, 99 are all doubled digits and fit in #369.
        QTest::newRow("#rgb stays short")
            << QByteArray("#0f8") << N::ShortHex << QColor(0, 255, 136) << QColor(0x33, 0x66, 0x99)
            << "#369";
        // 12, 34 and 56 are not doubled digits, so the short form gives way to the long one.
        QTest::newRow("#rgb that cannot hold it")
            << QByteArray("#0F8") << N::ShortHex << QColor(0, 255, 136) << QColor(0x12, 0x34, 0x56)
            << "#123456";
        QTest::newRow("#rrggbb") << QByteArray("#FFEEDD") << N::LongHex << QColor(255, 238, 221)
                                 << QColor(1, 2, 3) << "#010203";
        QTest::newRow("rgb() with commas")
            << QByteArray("rgb(255, 0, 0)") << N::Function << QColor(255, 0, 0) << QColor(1, 2, 3)
            << "rgb(1, 2, 3)";
        // Only the colour's three parts are replaced: percentages become plain numbers, separated
        // by a comma and a space, while the name's capitals and the text of the alpha stay as
        // written.
        QTest::newRow("RGBA() keeps its name and alpha")
            << QByteArray("RGBA(100%,0%,0%,.5)") << N::Function << QColor(255, 0, 0)
            << QColor(4, 5, 6) << "RGBA(4, 5, 6, .5)";
        QTest::newRow("rgb() with spaces and a slash")
            << QByteArray("rgb(0 0 0 / 50%)") << N::Function << QColor(0, 0, 0) << QColor(7, 8, 9)
            << "rgb(7 8 9 / 50%)";
        QTest::newRow("name to a name")
            << QByteArray("Red") << N::Name << QColor(255, 0, 0) << QColor(0, 0, 128) << "navy";
        QTest::newRow("name kept when unchanged")
            << QByteArray("Red") << N::Name << QColor(255, 0, 0) << QColor(255, 0, 0) << "Red";
        // No name is expected for 1, 2, 3, so the value falls back to the long hex form.
        QTest::newRow("name that cannot hold it")
            << QByteArray("red") << N::Name << QColor(255, 0, 0) << QColor(1, 2, 3) << "#010203";
    }
    void colourRoundTrip() {
        QFETCH(QByteArray, written);
        QFETCH(bv::ColourNotation, notation);
        QFETCH(QColor, read);
        QFETCH(QColor, chosen);
        QFETCH(QString, expected);
        const std::optional<bv::CssColour> c = bv::readCssColour(written);
        // QVERIFY leaves the function when it fails, so the lines below do not read an empty
        // optional.
        QVERIFY(c.has_value());
        QCOMPARE(c->notation, notation);
        QCOMPARE(c->colour, read);
        QCOMPARE(bv::writeCssColour(*c, chosen), expected);
    }

    // The word is its own row name. The rows take in a wrong number of digits, a digit that is not
    // hex, too few or non-numeric arguments, a function that is not read, a name with a letter too
    // many, and empty input.
    void notColours_data() {
        QTest::addColumn<QByteArray>("word");
        for (const char* w : {"#ab", "#abcdeg", "#", "rgb(1, 2)", "rgb(a, b, c)", "hsl(1, 2%, 3%)",
                              "redd", "transparent", "10px", "url(red)", ""})
            QTest::newRow(w) << QByteArray(w);
    }
    void notColours() {
        QFETCH(QByteArray, word);
        QVERIFY(!bv::readCssColour(word).has_value());
    }

    // A state is a plain number handed back by the caller, so one the scanner does not know, large
    // or negative, must read the same as 0.
    void unknownStateReadsAsText() {
        const QByteArray text("<B>");
        QCOMPARE(described(text, bv::scanColours(text, 0x7FFFFFFF)), QStringLiteral("tag[<B>]"));
        QCOMPARE(described(text, bv::scanColours(text, -5)), QStringLiteral("tag[<B>]"));
    }

    // The border row's page is 8 + 2 + 65527 + 3 = 65540 bytes. Read back from its end in pieces
    // of 65536, the first piece starts at byte 4, which splits the tag into "<sty" and "le>".
    void rawTextStateAbove_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("startTag"); // whose next line the state is; "" for text
        QTest::addColumn<bool>("known");
        QByteArray rules;
        // These rules come to 108890 bytes, more than one piece of 64 KiB, so a tag above them is
        // found only by reading on into a further piece.
        for (int i = 0; i < 5000; ++i)
            rules += "p.c" + QByteArray::number(i) + " { margin: 0 }\n";
        const QByteArray sheet = "<STYLE media=\"print\">";
        QTest::newRow("style sheet") << "<p>x</p>" + sheet + "\n" + rules << sheet << true;
        QTest::newRow("script") << QByteArray("<script type=module>\n" + rules)
                                << QByteArray("<script type=module>") << true;
        // A closed style sheet gives a known state, that of page text, and the end tag counts even
        // with a space before its >.
        QTest::newRow("behind an end tag")
            << QByteArray("<style>\n" + rules + "</style >\n<p>x</p>\n" + rules) << QByteArray()
            << true;
        // The tag's name runs over the border of two of the pieces read back.
        QTest::newRow("over a piece's border") << "<style>\n/*" + QByteArray(65527, 'a') + "*/\n"
                                               << QByteArray("<style>") << true;
        // Here no style or script tag is met at all, and the answer is "not known" rather than the
        // state of page text.
        QTest::newRow("names that only begin so")
            << QByteArray("<styles>\n<scripting>\n<p>\n" + rules) << QByteArray() << false;
        // The spaces alone fill the whole reach, so the tag lies just outside it.
        QTest::newRow("beyond the reach")
            << QByteArray("<style>\n" + QByteArray(bv::RawTextReach, ' ') + "\n") << QByteArray()
            << false;
    }
    // The state a line inside a style sheet or script begins in, from the tags above it.
    void rawTextStateAbove() {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, startTag);
        QFETCH(bool, known);
        qsizetype reads = 0;
        // The reader is asked for a stretch by start and length. It counts the calls and returns a
        // view into the page, not a copy, so the page has to outlive the call.
        const auto state = bv::rawTextStateAbove(
            [&](qsizetype from, qsizetype length) {
                ++reads;
                return QByteArrayView(page).sliced(from, length);
            },
            page.size());
        QCOMPARE(state.has_value(), known);
        // The expected state is worked out by the scanner itself, as the one it ends in after the
        // start tag and a line break, so the test does not depend on how states are numbered.
        if (known)
            QCOMPARE(*state, startTag.isEmpty() ? 0 : bv::scanColours(startTag + "\n", 0).end);
        // For the style sheet row the page is 108920 bytes, which allows 2 + 1 = 3 reads. Pieces
        // read again would soon go over that.
        QVERIFY(reads <= 2 + page.size() / (64 * 1024)); // read back in pieces, each once
    }

    // A colour in a style sheet that began more than the colouring's lead-in above it is read
    // as a colour still.
    void colourValueInALongStyleSheet() {
        QByteArray page("<html><style>\n");
        for (int i = 0; i < 6000; ++i)
            page += "p.c" + QByteArray::number(i) + " { margin: 0 }\n";
        page += "h1 { color: #00ff00 }\n</style>\n<p>text #00ff00</p>\n";
        // The position is two bytes into the value, yet the start reported must be that of its #
        // sign. The same text in the paragraph, found by lastIndexOf(), is no style and must give
        // nothing.
        const auto value = bv::colourValueAt(page, page.indexOf("#00ff00") + 2);
        QVERIFY(value.has_value());
        QCOMPARE(value->start, page.indexOf("#00ff00"));
        QCOMPARE(value->colour.colour, QColor(0, 255, 0));
        QVERIFY(!bv::colourValueAt(page, page.lastIndexOf("#00ff00") + 2).has_value());
    }
};

// These tests work on bytes and plain values alone, so no application object is made. A test that
// needs a widget or an event loop would not work under this macro.
QTEST_APPLESS_MAIN(CodeTokensTest)
#include "test_code_tokens.moc"
