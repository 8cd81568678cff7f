// The HTML that the element dialogs build, piece for piece.
#include "dialogs/elements/ElementHtml.h"

#include <QTest>

using namespace bv;

// Lets a QVariant carry the struct, which the "image" column and its QFETCH need. The macro has to
// stand outside any namespace and ahead of the first use of the type, hence the full name here.
Q_DECLARE_METATYPE(bv::ImageElement)

class ElementHtmlTest : public QObject {
    Q_OBJECT
private slots:
    // Channels are written as two upper-case hex digits each, in the order red, green, blue.
    void colours_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("html");
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("white") << 255 << 255 << 255 << "#FFFFFF";
        QTest::newRow("orange") << 255 << 128 << 0 << "#FF8000";
        // 10 must come out as 0A; without the zero the colour would shrink to "#A0FF", four digits
        // instead of six.
        QTest::newRow("below 16 gets a leading zero") << 10 << 0 << 255 << "#0A00FF";
        // A0 and 09 put the zero on different sides, so a zero added at the wrong end or digits
        // swapped would show.
        QTest::newRow("160 and 9") << 160 << 9 << 15 << "#A0090F";
        QTest::newRow("navy") << 0 << 0 << 128 << "#000080";
    }
    // Both overloads, the one with three numbers and the one with a QColor, have to give the same
    // text.
    void colours() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, html);
        QCOMPARE(htmlColor(red, green, blue), html);
        QCOMPARE(htmlColor(QColor(red, green, blue)), html);
    }

    // Scheme and address are joined with nothing between them and put in quotes; then come one
    // space, the extra HTML, the bracket and the text.
    void hyperlinks_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // The space behind the closing quote is written even when no extra HTML follows it, so
        // every row without extra HTML ends its tag in a space and a bracket.
        QTest::newRow("defaults, everything empty") << "HTTP://"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "<A HREF=\"HTTP://\" ></A>";
        // With an empty scheme the address stands alone, which gives a relative link.
        QTest::newRow("no scheme") << ""
                                   << "page2.htm"
                                   << ""
                                   << "Next"
                                   << "<A HREF=\"page2.htm\" >Next</A>";
        QTest::newRow("mail, nothing between scheme and address")
            << "MAILTO:"
            << "me@example.org"
            << ""
            << "Mail"
            << "<A HREF=\"MAILTO:me@example.org\" >Mail</A>";
        QTest::newRow("scheme typed twice stays twice")
            << "HTTP://"
            << "HTTP://www.x.org"
            << ""
            << "x"
            << "<A HREF=\"HTTP://HTTP://www.x.org\" >x</A>";
        // The link text keeps its outer spaces; nothing is trimmed.
        QTest::newRow("extra HTML between the space and the bracket")
            << "HTTP://"
            << "a.org"
            << "TARGET=_top"
            << " t "
            << "<A HREF=\"HTTP://a.org\" TARGET=_top> t </A>";
        // The line break goes into the tag unchanged, as CR and LF.
        QTest::newRow("extra HTML of two lines")
            << "FTP://"
            << "f"
            << "onClick=\"x()\"\r\nTITLE=\"y\""
            << "z"
            << "<A HREF=\"FTP://f\" onClick=\"x()\"\r\nTITLE=\"y\">z</A>";
    }
    void hyperlinks() {
        QFETCH(QString, scheme);
        QFETCH(QString, url);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(hyperlinkHtml(scheme, url, extra, text), html);
    }

    void images_data() {
        QTest::addColumn<ImageElement>("image");
        QTest::addColumn<QString>("html");
        ImageElement disk;
        disk.source = QStringLiteral("C:\\pics\\logo.gif");
        QTest::newRow("disk file, defaults")
            << disk << "<IMG SRC=\"FILE://C:\\pics\\logo.gif\"  BORDER=0 >";
        // A copy of the first image, so that the alignment is the only difference between the two
        // rows. The space behind the border's value is there in both.
        ImageElement aligned = disk;
        aligned.align = QStringLiteral("middle");
        QTest::newRow("alignment only")
            << aligned << "<IMG SRC=\"FILE://C:\\pics\\logo.gif\"  BORDER=0 ALIGN=middle>";
        ImageElement web;
        web.fromDisk = false;
        web.source = QStringLiteral("www.x.org/a.jpg");
        web.border = QStringLiteral("3");
        QTest::newRow("web source, border 3")
            << web << "<IMG SRC=\"HTTP://www.x.org/a.jpg\"  BORDER=3 >";
        // Fixes the order of the attributes: extra HTML, ALT, HEIGHT, WIDTH, HSPACE, VSPACE,
        // BORDER, ALIGN. The path brings its own slash, which makes three after "FILE:", and its
        // blank is not escaped.
        ImageElement all;
        all.source = QStringLiteral("/home/a b.gif");
        all.extraHtml = QStringLiteral("NAME=pic");
        all.alt = QStringLiteral("A picture");
        all.height = QStringLiteral("10");
        // A width set to empty text still writes "WIDTH=", whereas the rows that never set one
        // have no WIDTH at all.
        all.width = QStringLiteral("");
        // Goes with HSPACE and VSPACE, which the rows that leave it alone do not have.
        all.spacing = true;
        all.hspace = QStringLiteral("4");
        all.vspace = QStringLiteral("5");
        all.border = QStringLiteral("2");
        all.align = QStringLiteral("left");
        all.link = true;
        all.linkScheme = QStringLiteral("HTTP://");
        all.linkUrl = QStringLiteral("www.y.org");
        // The link's extra HTML is a bare line break here, and it lands between the space and the
        // bracket of the A tag, not in the IMG tag.
        all.linkExtraHtml = QStringLiteral("\r\n");
        QTest::newRow("every option")
            << all
            << "<A HREF=\"HTTP://www.y.org\" \r\n><IMG SRC=\"FILE:///home/a b.gif\" NAME=pic "
               "ALT=\"A picture\" HEIGHT=10 WIDTH= HSPACE=4 VSPACE=5 BORDER=2 ALIGN=left></A>";
        // The image's own HTML is the same as in the first row; the link only wraps it, and with
        // no extra HTML set its tag looks like those in the hyperlink rows.
        ImageElement linked = disk;
        linked.link = true;
        linked.linkScheme = QStringLiteral("HTTP://");
        linked.linkUrl = QStringLiteral("a.org");
        QTest::newRow("link without extra HTML")
            << linked
            << "<A HREF=\"HTTP://a.org\" ><IMG SRC=\"FILE://C:\\pics\\logo.gif\"  BORDER=0 ></A>";
    }
    void images() {
        QFETCH(ImageElement, image);
        QFETCH(QString, html);
        QCOMPARE(imageHtml(image), html);
    }

    // The style is the wording of a choice and picks the opening and closing tags; the item lines
    // are the same for every style.
    void lists_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("lines");
        const QStringList two{QStringLiteral("One"), QStringLiteral("Two")};
        // Frames the lines of the two shared items with the given tags, so that a row states only
        // what its style changes.
        const auto with = [&](const char* open, const char* close) {
            return QStringList{QLatin1String(open), QStringLiteral("  <LI>One<BR>"),
                               QStringLiteral("  <LI>Two<BR>"), QLatin1String(close)};
        };
        QTest::newRow("Circles") << "Circles" << two << with("<UL TYPE=CIRCLE>", "</UL>");
        QTest::newRow("Squares") << "Squares" << two << with("<UL TYPE=SQUARE>", "</UL>");
        QTest::newRow("Numbers") << "Numbers" << two << with("<OL>", "</OL>");
        // An empty style counts as plain numbering, unlike an unknown one, which gets no list
        // tags.
        QTest::newRow("empty style") << "" << two << with("<OL>", "</OL>");
        QTest::newRow("Capital letters")
            << "Capital letters" << two << with("<OL TYPE=A>", "</OL>");
        QTest::newRow("Normal letters") << "Normal letters" << two << with("<OL TYPE=a>", "</OL>");
        QTest::newRow("Roman caps")
            << "Roman numbers (caps)" << two << with("<OL TYPE=I>", "</OL>");
        QTest::newRow("Roman norm")
            << "Roman numbers (norm)" << two << with("<OL TYPE=i>", "</OL>");
        // The style is compared with its case: "circles" is not "Circles", so the items come out
        // with no list round them.
        QTest::newRow("lower-case circles: items only")
            << "circles" << two
            << QStringList{QStringLiteral("  <LI>One<BR>"), QStringLiteral("  <LI>Two<BR>")};
        // An item of nothing but spaces is still an item, and its spaces are written between <LI>
        // and <BR>.
        QTest::newRow("spaces kept")
            << "Numbers" << QStringList{QStringLiteral(" a "), QStringLiteral("   ")}
            << QStringList{QStringLiteral("<OL>"), QStringLiteral("  <LI> a <BR>"),
                           QStringLiteral("  <LI>   <BR>"), QStringLiteral("</OL>")};
        // With no items even the opening and closing tags are left out, though the style is a
        // known one.
        QTest::newRow("no items, no lines") << "Circles" << QStringList{} << QStringList{};
    }
    // The result is one string per line, without line breaks; joining them is left to the caller.
    void lists() {
        QFETCH(QString, style);
        QFETCH(QStringList, items);
        QFETCH(QStringList, lines);
        QCOMPARE(listHtmlLines(style, items), lines);
    }

    // The percent flag only adds a "%" behind the width, so 100 becomes "100%" and 400 in pixels
    // stays "400". NOSHADE appears when shading is off; shading on writes nothing.
    void horizontalLines_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("align");
        QTest::addColumn<bool>("shaded");
        QTest::addColumn<QString>("html");
        QTest::newRow("defaults") << "1"
                                  << "100" << true << "Center" << true
                                  << "<HR SIZE=1 WIDTH=100% ALIGN=Center>";
        QTest::newRow("pixels") << "3"
                                << "400" << false << "Left" << true
                                << "<HR SIZE=3 WIDTH=400 ALIGN=Left>";
        QTest::newRow("no shade") << "1"
                                  << "50" << true << "Right" << false
                                  << "<HR SIZE=1 WIDTH=50% ALIGN=Right NOSHADE>";
        // Empty fields get no default value and their attributes are not dropped; the percent sign
        // stays even without a number.
        QTest::newRow("empty fields") << ""
                                      << "" << true << "" << true << "<HR SIZE= WIDTH=% ALIGN=>";
    }
    void horizontalLines() {
        QFETCH(QString, size);
        QFETCH(QString, width);
        QFETCH(bool, percent);
        QFETCH(QString, align);
        QFETCH(bool, shaded);
        QFETCH(QString, html);
        QCOMPARE(horizontalLineHtml(size, width, percent, align, shaded), html);
    }

    void pageAttributes() {
        // The dialog puts the selected text between these two pieces, so they are checked joined
        // round a word.
        QCOMPARE(fontOpenTag(QStringLiteral("Times New Roman"), QStringLiteral("1"),
                             QStringLiteral("#000000")) +
                     QStringLiteral("Hello") + fontCloseTag(),
                 QStringLiteral("<FONT FACE=Times New Roman SIZE=1 COLOR=#000000>Hello</FONT>"));
        // The scheme comes from localFileUrl; backgroundImageHtml only quotes what it is given, as
        // the web address below shows. The result has no angle brackets of its own.
        QCOMPARE(backgroundImageHtml(localFileUrl(QStringLiteral("C:\\web\\back.gif"))),
                 QStringLiteral("BODY BACKGROUND=\"FILE://C:\\web\\back.gif\""));
        QCOMPARE(backgroundImageHtml(QStringLiteral("www.x.org/b.gif")),
                 QStringLiteral("BODY BACKGROUND=\"www.x.org/b.gif\""));
        // The first colour is for LINK and the second for VLINK; two different values would show a
        // mix-up. The trailing space is part of the result.
        QCOMPARE(linkColorsHtml(QStringLiteral("#000000"), QStringLiteral("#FFFFFF")),
                 QStringLiteral("BODY LINK=\"#000000\" VLINK=\"#FFFFFF\" "));
        // Without a loop value the LOOP attribute is missing altogether; with one it is written
        // unquoted, like the source.
        QCOMPARE(backgroundSoundHtml(QStringLiteral("FILE://a.mid"), std::nullopt),
                 QStringLiteral("<BGSOUND SRC=FILE://a.mid>"));
        QCOMPARE(backgroundSoundHtml(QStringLiteral("s.wav"), QStringLiteral("infinite")),
                 QStringLiteral("<BGSOUND SRC=s.wav LOOP=infinite>"));
    }
};

QTEST_MAIN(ElementHtmlTest)
#include "test_elements_html.moc"
