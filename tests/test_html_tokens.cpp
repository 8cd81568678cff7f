// The live colouring's tokenizer, on plain bytes.
#include "document/HtmlTokens.h"

#include <QTest>

using bv::HtmlScan;
using bv::HtmlSpan;
using bv::HtmlToken;

namespace {

// The switch has no default, so compilers that warn about unhandled enumerators can point here
// when a kind is added. The "?" is for a value outside those listed.
const char* kindName(HtmlToken k) {
    switch (k) {
    case HtmlToken::Tag:
        return "tag";
    case HtmlToken::AttributeName:
        return "name";
    case HtmlToken::AttributeValue:
        return "value";
    case HtmlToken::CharacterReference:
        return "ref";
    case HtmlToken::Comment:
        return "comment";
    case HtmlToken::Script:
        return "script";
    case HtmlToken::Style:
        return "style";
    }
    return "?";
}

// The spans as "kind[text]" pieces, so a case reads as the page does.
QString described(const QByteArray& text, const HtmlScan& scan) {
    // Bytes without a span, such as plain text, the blanks between attributes and the "=", do not
    // show up here at all, so an expected text of "" means that nothing is coloured.
    QStringList out;
    for (const HtmlSpan& s : scan.spans)
        out << QStringLiteral("%1[%2]").arg(QLatin1String(kindName(s.kind)),
                                            QString::fromUtf8(text.mid(s.start, s.length)));
    return out.join(QLatin1Char(' '));
}

// A page with every kind of piece, over lines that begin in every kind of state.
const QByteArray SamplePage = "<!DOCTYPE html>\r\n"
                              "<HTML><HEAD><TITLE>Caf\xC3\xA9 &amp; more</TITLE>\r\n"
                              "<STYLE type=\"text/css\">\r\n"
                              "  p { color: red }\r\n"
                              "</STYLE>\r\n"
                              "<SCRIPT>\r\n"
                              "  if (a < b && c > d) x = '</p>';\r\n"
                              "</script>\r\n"
                              "</HEAD>\r\n"
                              "<BODY BGCOLOR=\"#FF0000\"\r\n"
                              "      TEXT='multi\r\n"
                              "line' onload=go()>\r\n"
                              "<!-- a comment\r\n"
                              "     over lines <B>not a tag</B> -->\n"
                              "<P class=x>&#169; &#xA9; &copy &; a < b > c</P>\r"
                              "<IMG SRC=a.png/><BR/>\r\n"
                              "</BODY></HTML>\r\n";

} // namespace

class HtmlTokensTest : public QObject {
    Q_OBJECT
private slots:
    void pieces_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        // A tag with attributes gives two tag spans, one for "<" with the name and one for the
        // ">", with the names and values between them. A tag without any is one span. Quotes
        // belong to the value's span.
        QTest::newRow("tag with attributes")
            << QByteArray("<A HREF=\"x.htm\" target=_top name='n'>link</A>")
            << "tag[<A] name[HREF] value[\"x.htm\"] name[target] value[_top] name[name] "
               "value['n'] tag[>] tag[</A>]";
        QTest::newRow("comment whole, tags inside it not read")
            << QByteArray("a<!-- <B> -->b") << "comment[<!-- <B> -->]";
        // The nbsp without ";" counts, as it is one of the names known without it. A lone "&", a
        // "#" with no digits and a name that begins with a digit are left plain.
        QTest::newRow("character references")
            << QByteArray("&amp; &#169; &#xA9; &nbsp x & y &#; &1;")
            << "ref[&amp;] ref[&#169;] ref[&#xA9;] ref[&nbsp]";
        QTest::newRow("script text up to its end tag")
            << QByteArray("<SCRIPT>if (a<b) x='</p>';</Script>")
            << "tag[<SCRIPT>] script[if (a<b) x='</p>';] tag[</Script>]";
        QTest::newRow("style text up to its end tag")
            << QByteArray("<style media=all>p{}</STYLE>")
            << "tag[<style] name[media] value[all] tag[>] style[p{}] tag[</STYLE>]";
        QTest::newRow("self-closing script opens a script, as browsers read it")
            << QByteArray("<SCRIPT/><B>") << "tag[<SCRIPT/>] script[<B>]";
        QTest::newRow("a \"<\" inside a tag is an attribute's name, as browsers read it")
            << QByteArray("<A HREF <B>x") << "tag[<A] name[HREF] name[<B] tag[>]";
        QTest::newRow("a lone < and > are text") << QByteArray("a < b > c") << "";
        // The two are coloured differently: a DOCTYPE as one tag span, a processing instruction as
        // a comment, since browsers read it as a bogus comment.
        QTest::newRow("declaration and processing instruction")
            << QByteArray("<!DOCTYPE html><?xml v?>") << "tag[<!DOCTYPE html>] comment[<?xml v?>]";
        QTest::newRow("stray quote in a tag begins an attribute's name")
            << QByteArray("<A \"x>") << "tag[<A] name[\"x] tag[>]";
        QTest::newRow("non-ASCII text between tags")
            << QByteArray("<B>caf\xC3\xA9</B>") << "tag[<B>] tag[</B>]";
        QTest::newRow("unterminated comment runs to the end")
            << QByteArray("<!-- open") << "comment[<!-- open]";
    }
    void pieces() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(described(text, bv::scanHtml(text, bv::HtmlTextState)), expected);
    }

    // One state is recorded for each line break, and CRLF counts as one break. The state belongs
    // to the line that follows, so the first line has none of its own; it begins in the state
    // passed in.
    void lineStatesFollowEveryLineBreak() {
        const QByteArray text("a\r\nb\nc\rd\r\n");
        const HtmlScan scan = bv::scanHtml(text, bv::HtmlTextState);
        QCOMPARE(scan.lineStates.size(), std::size_t(4)); // CRLF, LF, CR and CRLF: four lines
        const HtmlScan open = bv::scanHtml("<!-- x\n y\n", bv::HtmlTextState);
        QCOMPARE(open.lineStates.size(), std::size_t(2));
        QVERIFY(open.lineStates[0] != bv::HtmlTextState);
        // Both breaks lie in the same open comment, so the state after the first is also the one
        // the scan ends in.
        QCOMPARE(open.lineStates[0], open.end);
    }

    // Scanning from any line with the state recorded for it gives the spans that scanning the
    // whole page gives from there: what the editor relies on when it colours only the lines
    // on screen.
    void anyLineResumesAsTheWholePage() {
        const HtmlScan whole = bv::scanHtml(SamplePage, bv::HtmlTextState);
        QVERIFY(!whole.spans.empty());
        QList<qsizetype> starts{0};
        // A CRLF is counted at its "\n" only, and a "\r" counts when no "\n" follows. This has to
        // match how scanHtml counts breaks, or the states below would be paired with the wrong
        // lines.
        for (qsizetype i = 0; i < SamplePage.size(); ++i) {
            const char c = SamplePage[i];
            if (c == '\n' ||
                (c == '\r' && (i + 1 >= SamplePage.size() || SamplePage[i + 1] != '\n')))
                starts << i + 1;
        }
        QCOMPARE(static_cast<qsizetype>(whole.lineStates.size()), starts.size() - 1);
        // The state for the line at starts[k] is lineStates[k - 1], as starts also holds the 0 of
        // the first line. The last start is the page's end, because the sample ends in a break,
        // and is left out: nothing is there to scan.
        for (qsizetype k = 1; k < starts.size() - 1; ++k) {
            const qsizetype from = starts[k];
            const HtmlScan part =
                bv::scanHtml(QByteArrayView(SamplePage).sliced(from), whole.lineStates[k - 1]);
            // The whole page's spans from this line on, cut at the line's start.
            std::vector<HtmlSpan> expected;
            // The span is taken by value, since it is trimmed below and whole.spans is needed
            // untouched for the next line.
            for (HtmlSpan s : whole.spans) {
                if (s.start + s.length <= from) continue;
                // A span that began on an earlier line keeps only its part from this line on: with
                // start 10, length 20 and from 15 it becomes start 15, length 15, and then start 0
                // once counted from the line.
                if (s.start < from) {
                    s.length -= from - s.start;
                    s.start = from;
                }
                s.start -= from;
                expected.push_back(s);
            }
            QVERIFY2(part.spans == expected, qPrintable(QStringLiteral("line %1").arg(k + 1)));
            QCOMPARE(part.end, whole.end);
        }
    }

    void sampleSpansAreInOrderAndApart() {
        const HtmlScan scan = bv::scanHtml(SamplePage, bv::HtmlTextState);
        qsizetype end = 0;
        for (const HtmlSpan& s : scan.spans) {
            QVERIFY(s.length > 0);
            // Spans may touch, as a script's text does with the tag before it, but may not overlap
            // or go back. The painter can then walk them once from front to back.
            QVERIFY(s.start >= end);
            end = s.start + s.length;
        }
        QVERIFY(end <= SamplePage.size());
        const QString d = described(SamplePage, scan);
        QVERIFY(d.contains(QStringLiteral("value['multi\r\nline']")));
        QVERIFY(d.contains(QStringLiteral("comment[<!-- a comment\r\n     over lines <B>not a "
                                          "tag</B> -->]")));
        QVERIFY(d.contains(QStringLiteral("script[\r\n  if (a < b && c > d) x = '</p>';\r\n]")));
        // Each element, quote and comment of the sample is closed by its end, so the scan has to
        // come back to plain text.
        QCOMPARE(scan.end, bv::HtmlTextState);
    }

    // A state that the lexer does not know must not stop or mislead the scan: it begins as text,
    // and the tag is found as on a fresh page.
    void unknownStateReadsAsText() {
        const HtmlScan scan = bv::scanHtml("<B>", 0x7777);
        QCOMPARE(described("<B>", scan), QStringLiteral("tag[<B>]"));
    }
};

// No application object is made: these tests work on bytes alone and need neither an event loop
// nor a display.
QTEST_APPLESS_MAIN(HtmlTokensTest)
#include "test_html_tokens.moc"
