// What the dialogs read from a tag on the page and write back: the region of each dialog,
// addresses split as the scheme boxes take them, list items, attributes no field knows, and
// files on disk named relative to the page.
#include "dialogs/Html5Markup.h"
#include "dialogs/TagFields.h"

#include <QTest>

using namespace bv;

// Checks the functions behind the tag dialogs by feeding them short pieces of markup and comparing
// the exact text or bytes they return. Most tests come as pairs: a slot ending in _data fills a
// table of named rows, and Qt Test runs the slot of the same name once per row, where QFETCH picks
// up the columns by name and type. The class has no members, so a row hands nothing on to the next
// and the order of the tests does not matter. Several tests also check a round trip, in which
// values that were read and not edited must give back the original text. The metatype declared
// here lets a TagDialog value be a column of such a table.
Q_DECLARE_METATYPE(bv::TagDialog)

class TagFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row serves three independent checks on the same starting style: reading the property,
    // setting it and removing it. The last two columns are therefore both derived from the first,
    // not from each other.
    void styleDeclarations_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value"); // "-": none
        QTest::addColumn<QString>("set");   // the style with the property set to "1px"
        QTest::addColumn<QString>("removed");
        // With nothing before it, the new declaration gets no leading semicolon, and removing from
        // an empty style leaves it empty.
        QTest::newRow("none") << ""
                              << "width"
                              << "-"
                              << "width:1px"
                              << "";
        // Reading takes the last duplicate, 4px. Setting writes at the place of the first one,
        // spelled as the caller gave the name, and drops the later one, so one width is left. The
        // space before color belongs to that kept declaration, which is why it survives in both
        // results.
        QTest::newRow("last one counts, case blind") << "Width: 3px ; color:red; WIDTH:4px"
                                                     << "width"
                                                     << "4px"
                                                     << "width:1px; color:red"
                                                     << " color:red";
        // A semicolon inside url('a;b') or "x;y" does not end a declaration. A plain split at
        // semicolons would cut both values in two. The value read keeps its quotes.
        QTest::newRow("a ; in quotes or parentheses")
            << "background:url('a;b') no-repeat;font-family:\"x;y\""
            << "font-family"
            << "\"x;y\""
            << "background:url('a;b') no-repeat;font-family:1px"
            << "background:url('a;b') no-repeat";
        // Names must match whole: border-width does not count as width, so reading finds nothing,
        // setting appends, and removing changes nothing.
        QTest::newRow("a name inside another's value") << "border-width:2px"
                                                       << "width"
                                                       << "-"
                                                       << "border-width:2px;width:1px"
                                                       << "border-width:2px";
        // The closing semicolon serves as the separator for the appended declaration, so none is
        // doubled. Removing a property that is not there still drops it: "color:red;" becomes
        // "color:red".
        QTest::newRow("a closing ;") << "color:red;"
                                     << "margin"
                                     << "-"
                                     << "color:red;margin:1px"
                                     << "color:red";
    }
    // A property read from a style text, and set in it with every other declaration kept.
    void styleDeclarations() {
        QFETCH(QString, style);
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, set);
        QFETCH(QString, removed);
        const auto read = bv::styleProperty(style, property);
        // A missing property is an empty optional, turned into "-" here so that it can be compared
        // with a text column.
        QCOMPARE(read.value_or(QStringLiteral("-")), value);
        QCOMPARE(bv::withStyleProperty(style, property, QStringLiteral("1px")), set);
        // Passing std::nullopt as the value asks for removal.
        QCOMPARE(bv::withStyleProperty(style, property, std::nullopt), removed);
    }

    // HTML5 start tags: lower-case names, every value quoted and escaped, bare attributes,
    // the style last.
    void html5StartTags() {
        // Tells apart the ways a field can be unset: a null value (WIDTH) leaves the attribute
        // out, an empty text (ALT) writes alt="", and the third member set to true (CHECKED)
        // writes the bare name. Names beginning with "style:" are gathered into the one style
        // attribute, where float is written and the valueless border is skipped. The extra text
        // class=x goes in as it is, ahead of the style.
        QCOMPARE(bv::html5StartTag(QStringLiteral("IMG"),
                                   {{"SRC", QStringLiteral("a\"b&<c>.gif")},
                                    {"ALT", QString()},
                                    {"WIDTH", std::nullopt},
                                    {"style:float", QStringLiteral("left")},
                                    {"CHECKED", std::nullopt, true},
                                    {"style:border", std::nullopt}},
                                   QStringLiteral("class=x")),
                 QStringLiteral("<img src=\"a&quot;b&amp;&lt;c&gt;.gif\" alt=\"\" checked class=x "
                                "style=\"float:left\">"));
        // Extra text made only of white space adds nothing, not even a space before the closing
        // bracket.
        QCOMPARE(bv::html5StartTag(QStringLiteral("hr"), {}, QStringLiteral("\r\n")),
                 QStringLiteral("<hr>"));
        // A bare number gets px, since CSS lengths need a unit; a text that already has one, like
        // 50%, is kept.
        QCOMPARE(bv::cssLength(QStringLiteral("12")), QStringLiteral("12px"));
        QCOMPARE(bv::cssLength(QStringLiteral("50%")), QStringLiteral("50%"));
        // Without the C++ escapes, it's\a.gif becomes url('it\'s\\a.gif'). The quote would
        // otherwise end the CSS string early, and the backslash would swallow the character after
        // it.
        QCOMPARE(bv::cssUrl(QStringLiteral("it's\\a.gif")),
                 QStringLiteral("url('it\\'s\\\\a.gif')"));
    }

    // The bar in the first column marks the caret and is taken out before the call. The region is
    // the text the dialog would work on; the name is the tag found, which is reported even when no
    // dialog fits it.
    void regions_data() {
        QTest::addColumn<QByteArray>("marked");
        QTest::addColumn<TagDialog>("dialog");
        QTest::addColumn<QByteArray>("region");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a link and its text")
            << QByteArray("x<a href=y>l|k</a>z") << TagDialog::Hyperlink
            << QByteArray("<a href=y>lk</a>") << QByteArray("A");
        // Without an end tag there is no telling where the link's text stops, so the region
        // shrinks to the start tag.
        QTest::newRow("a link without an end tag")
            << QByteArray("<a hr|ef=y>lk") << TagDialog::Hyperlink << QByteArray("<a href=y>")
            << QByteArray("A");
        QTest::newRow("an image") << QByteArray("<p><im|g src=a></p>") << TagDialog::Image
                                  << QByteArray("<img src=a>") << QByteArray("IMG");
        // Only white space stands beside the image, so the region widens to the whole link while
        // the name stays IMG, the tag at the caret.
        QTest::newRow("an image in a link")
            << QByteArray("<a href=y> <im|g src=a>\r\n</a>") << TagDialog::Image
            << QByteArray("<a href=y> <img src=a>\r\n</a>") << QByteArray("IMG");
        // The same pair reached from the link: its only content is an image, so the Image dialog
        // is chosen over Hyperlink, and the name is A.
        QTest::newRow("a link holding an image, at the link")
            << QByteArray("<a hr|ef=y><img src=a></a>") << TagDialog::Image
            << QByteArray("<a href=y><img src=a></a>") << QByteArray("A");
        // Text beside the image makes the link more than a frame for it, so the region stays with
        // the image tag alone.
        QTest::newRow("an image in a link with text")
            << QByteArray("<a href=y><im|g src=a> more</a>") << TagDialog::Image
            << QByteArray("<img src=a>") << QByteArray("IMG");
        // The caret is in the text, not in a tag, and the enclosing font is still found. The
        // region covers its start tag only.
        QTest::newRow("a font around the caret")
            << QByteArray("<font size=2>t|</font>") << TagDialog::Font
            << QByteArray("<font size=2>") << QByteArray("FONT");
        // Two dialogs share the body tag, and its attributes decide: with both a background and a
        // link colour, LinkColors is chosen. The next rows show a background alone giving
        // BackgroundImage, and neither giving LinkColors.
        QTest::newRow("body with link colours")
            << QByteArray("<body background=b link=r|>") << TagDialog::LinkColors
            << QByteArray("<body background=b link=r>") << QByteArray("BODY");
        QTest::newRow("body with a background")
            << QByteArray("<bo|dy background=b>") << TagDialog::BackgroundImage
            << QByteArray("<body background=b>") << QByteArray("BODY");
        QTest::newRow("a plain body") << QByteArray("<bo|dy>") << TagDialog::LinkColors
                                      << QByteArray("<body>") << QByteArray("BODY");
        // A list is taken whole, through its end tag; the " x" behind it stays outside.
        QTest::newRow("a list") << QByteArray("<o|l>\r\n<li>a\r\n</ol> x") << TagDialog::List
                                << QByteArray("<ol>\r\n<li>a\r\n</ol>") << QByteArray("OL");
        // Unlike a link, a list without an end tag gets no dialog at all, yet its name is still
        // reported.
        QTest::newRow("a list without an end tag")
            << QByteArray("<u|l><li>a") << TagDialog::None << QByteArray() << QByteArray("UL");
        // A caption that follows the table tag with only white space between belongs to the
        // region. In the next row a tr comes first, so the caption is left out.
        QTest::newRow("a table and its caption")
            << QByteArray("<tab|le>\r\n <caption>c</caption><tr>") << TagDialog::Table
            << QByteArray("<table>\r\n <caption>c</caption>") << QByteArray("TABLE");
        QTest::newRow("a table without a caption")
            << QByteArray("<tab|le><tr><caption>c</caption>") << TagDialog::Table
            << QByteArray("<table>") << QByteArray("TABLE");
        QTest::newRow("a text area")
            << QByteArray("<textarea na|me=t></textarea>") << TagDialog::Form
            << QByteArray("<textarea name=t>") << QByteArray("TEXTAREA");
        // An input without a type is a text box in HTML, so it goes to the Form dialog, while
        // type=image in the next row gets none.
        QTest::newRow("a text box without a type")
            << QByteArray("<input na|me=t>") << TagDialog::Form << QByteArray("<input name=t>")
            << QByteArray("INPUT");
        QTest::newRow("an image button") << QByteArray("<input type=image na|me=t>")
                                         << TagDialog::None << QByteArray() << QByteArray("INPUT");
        QTest::newRow("a paragraph")
            << QByteArray("<p|>") << TagDialog::None << QByteArray() << QByteArray("P");
        QTest::newRow("text") << QByteArray("te|xt") << TagDialog::None << QByteArray()
                              << QByteArray();
    }
    void regions() {
        QFETCH(QByteArray, marked);
        QFETCH(TagDialog, dialog);
        QFETCH(QByteArray, region);
        QFETCH(QByteArray, name);
        // The offset is found before the bar is removed and stays valid afterwards, because only
        // what follows the bar moves: "te|xt" gives caret 2 in "text". Each marked text needs a
        // bar, or the offset would be -1.
        const qsizetype caret = marked.indexOf('|');
        const QByteArray page = QByteArray(marked).remove(caret, 1);
        const TagRegion r = tagRegionAtCaret(page, caret);
        QCOMPARE(r.dialog, dialog);
        QCOMPARE(r.name, name);
        // The end offset is exclusive, so the length is end minus start. The offsets are compared
        // only when a dialog was found; rows with None leave the region column empty.
        if (dialog != TagDialog::None) QCOMPARE(page.sliced(r.start, r.end - r.start), region);
    }

    void notices() {
        // An empty name, as reported for a caret in plain text, gives the general wording instead
        // of an empty pair of brackets.
        QCOMPARE(noDialogNotice({}), QStringLiteral("No dialog edits the tag at the caret."));
        QCOMPARE(noDialogNotice("P"), QStringLiteral("No dialog edits the tag <P>."));
    }

    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("rest");
        QTest::newRow("an item") << "HTTP://x.org"
                                 << "HTTP://"
                                 << "x.org";
        // The scheme matches the list without regard to case but comes back in the address's own
        // spelling, so an address that was not edited does not change to capitals.
        QTest::newRow("an item in lower case, kept as written") << "mailto:a@b"
                                                                << "mailto:"
                                                                << "a@b";
        QTest::newRow("none of the items") << "https://x.org"
                                           << ""
                                           << "https://x.org";
        QTest::newRow("a relative address") << "page.htm"
                                            << ""
                                            << "page.htm";
        QTest::newRow("only the scheme") << "FTP://"
                                         << "FTP://"
                                         << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void addresses() {
        QFETCH(QString, address);
        QFETCH(QString, scheme);
        QFETCH(QString, rest);
        const QStringList schemes{"HTTP://", "MAILTO:", "NEWS:", "FTP://", "FILE://", "GOPHER://"};
        const SplitAddress split = splitAddress(address, schemes);
        QCOMPARE(split.scheme, scheme);
        QCOMPARE(split.rest, rest);
        // The rule for every row: the two parts joined give the address again, byte for byte,
        // whether a scheme was found or not.
        QCOMPARE(split.scheme + split.rest, address);
    }

    // Compares two states of the same fields in the same order. A is equal and gives no change, B
    // loses its value and C its bare name, so both are Remove, and D appears as a bare name. That
    // makes three changes, in the order of the fields.
    void changes() {
        const std::vector<FieldValue> before{{"A", QStringLiteral("1")},
                                             {"B", QStringLiteral("2")},
                                             {"C", std::nullopt, true},
                                             {"D", std::nullopt}};
        const std::vector<FieldValue> after{{"A", QStringLiteral("1")},
                                            {"B", std::nullopt},
                                            {"C", std::nullopt, false},
                                            {"D", std::nullopt, true}};
        const auto c = changesBetween(before, after);
        QCOMPARE(c.size(), std::size_t(3));
        QCOMPARE(c[0].name, QByteArray("B"));
        QCOMPARE(c[0].kind, AttributeChange::Kind::Remove);
        QCOMPARE(c[1].kind, AttributeChange::Kind::Remove);
        QCOMPARE(c[2].kind, AttributeChange::Kind::Bare);
        QVERIFY(changesBetween(before, before).empty());
        // A null text counts as no value, so a field without text leads to a missing attribute
        // rather than an empty one.
        QCOMPARE(present(QString()), std::nullopt);
    }

    void unknownAttributesOfATag() {
        const QByteArray page("<a HREF='x' class=k\r\n title=\"t\" id>");
        const auto tag = startTagAt(page, 0);
        QVERIFY(tag);
        // The known name href also covers HREF. The remaining attributes are joined with single
        // spaces, so the line break is not in the text, but quotes and the bare id are kept as
        // written.
        QCOMPARE(unknownAttributes(page, *tag, {"href"}), QStringLiteral("class=k title=\"t\" id"));
        // The same attributes again: the tag keeps its bytes, its line break too.
        QCOMPARE(withUnknownAttributes(page, {"href"}, QStringLiteral("class=k title=\"t\" id")),
                 page);
        // An empty text removes every unknown attribute together with the white space before it,
        // so no gap is left before the closing bracket.
        QCOMPARE(withUnknownAttributes(page, {"href"}, QString()), QByteArray("<a HREF='x'>"));
        // Attributes of one name, however many, go together.
        QCOMPARE(
            withUnknownAttributes("<font color=a href=x COLOR=b>", {"href"}, QStringLiteral("c=1")),
            QByteArray("<font href=x c=1>"));
        QCOMPARE(withUnknownAttributes("<a>", {"href"}, QStringLiteral("x=1")),
                 QByteArray("<a x=1>"));
    }

    // Only HREF counts as known in these rows. The text column is the complete wanted set of the
    // other attributes, so one missing from it is removed.
    void unknownAttributesInPlace_data() {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("a value changed before a known attribute")
            << QByteArray("<a class='mail' href=x title=t>") << "class='post' title=t"
            << QByteArray("<a class='post' href=x title=t>");
        QTest::newRow("a value changed behind it")
            << QByteArray("<a class='mail' href=x title=t>") << "class='mail' title=\"u v\""
            << QByteArray("<a class='mail' href=x title=\"u v\">");
        QTest::newRow("one added: behind the last attribute")
            << QByteArray("<a class=k href=x>") << "class=k id=n"
            << QByteArray("<a class=k href=x id=n>");
        // The new attribute goes behind the last one and ahead of " /", so the tag still closes
        // itself.
        QTest::newRow("one added to a tag that closes itself")
            << QByteArray("<a class=k href='x' />") << "class=k id=n"
            << QByteArray("<a class=k href='x' id=n />");
        // An attribute leaves with the white space before it, here the line break, while the space
        // before href stays.
        QTest::newRow("the first removed, with its line break")
            << QByteArray("<a\r\n class=k href=x title=t>") << "title=t"
            << QByteArray("<a href=x title=t>");
        QTest::newRow("the last removed, another added")
            << QByteArray("<a href=x class=k>") << "id=n" << QByteArray("<a href=x id=n>");
        // Attributes are matched by name, not by position in the text, so title gets its new value
        // and class does not move.
        QTest::newRow("written in another order: each stays where it stood")
            << QByteArray("<a class=k href=x title=t>") << "title=u class=k"
            << QByteArray("<a class=k href=x title=u>");
        QTest::newRow("spacing and line breaks between kept ones stay")
            << QByteArray("<a HREF='x' class=k\r\n title=\"t\" id>") << "class=j title=\"t\" id"
            << QByteArray("<a HREF='x' class=j\r\n title=\"t\" id>");
        // With a repeated name the first in the text goes to the first in the tag: c=1 meets c=1
        // and stays, then c=3 replaces c=2.
        QTest::newRow("two of one name: taken in order")
            << QByteArray("<a c=1 href=x c=2>") << "c=1 c=3" << QByteArray("<a c=1 href=x c=3>");
        // A closing bracket in the text would end the tag early and spill the rest into the page.
        // The whole text is refused, including its valid class=k.
        QTest::newRow("text that is no attributes: the tag as it was")
            << QByteArray("<a class=k href=x>") << "class=k > <b"
            << QByteArray("<a class=k href=x>");
    }
    // The attributes no field knows, changed in their text, change where they stand: the
    // known ones and the untouched ones keep their places and their bytes.
    void unknownAttributesInPlace() {
        QFETCH(QByteArray, tag);
        QFETCH(QString, text);
        QFETCH(QByteArray, result);
        QCOMPARE(withUnknownAttributes(tag, {"HREF"}, text), result);
    }

    void tableShapes_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("two by two, as the dialog writes it")
            << QByteArray("<TABLE >\r\n<TR>\r\n     <TD>  </TD>\r\n     <TD>  </TD>\r\n</TR>\r\n"
                          "<TR>\r\n     <TD>  </TD>\r\n     <TD>  </TD>\r\n</TR>\r\n</TABLE>\r\n")
            << 2 << 2;
        // Rows add up over the sections: one in thead, two in tbody and one in tfoot make 4. The
        // columns come from the three header cells of the first row, and missing end tags for
        // cells do no harm.
        QTest::newRow("lower case, header cells, sections, a caption")
            << QByteArray("<table><caption>c</caption><thead><tr><th>a<th>b<th>c</thead>"
                          "<tbody><tr><td>1<td>2<td>3<tr><td>4</tbody><tfoot><tr><td>f</tfoot>"
                          "</table>")
            << 4 << 3;
        // The inner table has three cells in its first row, yet the outer one counts 2 rows of 1
        // column. The row behind the closing table tag is left out as well.
        QTest::newRow("a table in a cell is not counted")
            << QByteArray("<table><tr><td><table><tr><td>x</td><td>y</td><td>z</td></tr><tr>"
                          "<td>w</td></tr></table></td></tr><tr><td>2</td></tr></table>"
                          "<tr><td>behind</td></tr>")
            << 2 << 1;
        // The spans of the first row add up: 2 + 3 + 1 = 6, with the unreadable colspan=x counting
        // as one column. The single cell of the second row has no effect.
        QTest::newRow("the first row's column spans")
            << QByteArray("<table><tr><td colspan=2>a</td><td COLSPAN='3'>b<td colspan=x>c</tr>"
                          "<tr><td>d</td></tr></table>")
            << 2 << 6;
        QTest::newRow("cells without a row tag make one")
            << QByteArray("<table><td>a<td>b</table>") << 1 << 2;
        QTest::newRow("tags in a comment are not counted")
            << QByteArray("<table><!-- <tr><td>x --><tr><td>y</td></tr></table>") << 1 << 1;
        // The quote opened in title='x is not closed, so everything after it belongs to that
        // unfinished tag. It does not count as a cell itself, which leaves one row with one cell.
        QTest::newRow("a tag that never ends holds the rest")
            << QByteArray("<table><tr><td>a<td title='x><tr><td>b</td></tr></table>") << 1 << 1;
        QTest::newRow("no rows") << QByteArray("<table border></table>") << 0 << 0;
        QTest::newRow("no end tag: up to the end of the text")
            << QByteArray("<table><tr><td>a<tr><td>b") << 2 << 1;
    }
    // The rows and columns of a table as a browser shows them.
    void tableShapes() {
        QFETCH(QByteArray, table);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const auto tag = startTagAt(table, 0);
        // QVERIFY leaves the test when no tag was found, so the optional is not dereferenced while
        // empty below.
        QVERIFY(tag);
        const TableShape shape = tableShape(table, *tag);
        QCOMPARE(shape.rows, rows);
        QCOMPARE(shape.columns, columns);
    }

    void listItems_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("items");
        // The closing BR and the line break are part of the layout and are cut off, but the spaces
        // around Two belong to the item and stay.
        QTest::newRow("as the dialog writes it")
            << QByteArray("<OL>\r\n  <LI>One<BR>\r\n  <LI> Two  <BR>\r\n</OL>")
            << QStringList{"One", " Two  "};
        // Items are markup, not plain text: &amp; is not decoded, so it can be written back
        // without escaping.
        QTest::newRow("by hand") << QByteArray("<ul><li>a</li><li>b &amp; c</li></ul>")
                                 << QStringList{"a", "b &amp; c"};
        // The li of the inner list starts no new item; the inner list stays whole inside the item
        // that holds it.
        QTest::newRow("a list in an item")
            << QByteArray("<ul><li>a<ul><li>in</li></ul></li><li>b</ul>")
            << QStringList{"a<ul><li>in</li></ul>", "b"};
        QTest::newRow("no items") << QByteArray("<ul>\r\n</ul>") << QStringList{};
    }
    void listItems() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, items);
        QCOMPARE(listItemsOf(list), items);
        // Equal old and new styles, here a made-up "x", mean the style was not touched. With the
        // items also as they were read, the list must come back byte for byte.
        QCOMPARE(listWithChanges(list, "x", "x", items, "\r\n"), list);
    }

    void listChanges_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QByteArray>("result");
        const QByteArray list("<UL TYPE=CIRCLE>\r\n  <LI>a<BR>\r\n  <LI>b<BR>\r\n</UL>");
        // The added item copies the layout of those already there, with the same indent, capitals
        // and closing BR.
        QTest::newRow("an item added") << list << "Circles" << QStringList{"a", "b", "c"}
                                       << QByteArray("<UL TYPE=CIRCLE>\r\n  <LI>a<BR>\r\n  "
                                                     "<LI>b<BR>\r\n  <LI>c<BR>\r\n</UL>");
        // An item goes with its whole line, so no blank line or stray BR is left behind.
        QTest::newRow("the first taken out")
            << list << "Circles" << QStringList{"b"}
            << QByteArray("<UL TYPE=CIRCLE>\r\n  <LI>b<BR>\r\n</UL>");
        QTest::newRow("the last taken out")
            << list << "Circles" << QStringList{"a"}
            << QByteArray("<UL TYPE=CIRCLE>\r\n  <LI>a<BR>\r\n</UL>");
        QTest::newRow("swapped") << list << "Circles" << QStringList{"b", "a"}
                                 << QByteArray("<UL TYPE=CIRCLE>\r\n  <LI>b<BR>\r\n  "
                                               "<LI>a<BR>\r\n</UL>");
        QTest::newRow("squares") << list << "Squares" << QStringList{"a", "b"}
                                 << QByteArray("<UL TYPE=SQUARE>\r\n  <LI>a<BR>\r\n  "
                                               "<LI>b<BR>\r\n</UL>");
        // Going from bullets to numbers renames the start and the end tag alike, in the list's own
        // lower case. The class is kept, the type is added, and the item stays without BR.
        QTest::newRow("roman numbers, lower case list")
            << QByteArray("<ul class=x><li>a</ul>") << "Roman numbers (norm)" << QStringList{"a"}
            << QByteArray("<ol class=x type=\"i\"><li>a</ol>");
        // Style names are compared with case: "circles" is not the known "Circles", and an unknown
        // style leaves both tags alone.
        QTest::newRow("a typed style keeps the tags")
            << list << "circles" << QStringList{"a", "b"} << list;
        // With no item to copy the layout from, a default is used: two spaces, LI, the text, BR
        // and the line ending passed in.
        QTest::newRow("into an empty list")
            << QByteArray("<OL>\r\n</OL>") << "Numbers" << QStringList{"x"}
            << QByteArray("<OL>\r\n  <LI>x<BR>\r\n</OL>");
    }
    void listChanges() {
        QFETCH(QByteArray, list);
        QFETCH(QString, style);
        QFETCH(QStringList, items);
        QFETCH(QByteArray, result);
        const auto tag = startTagAt(list, 0);
        // The old style is read from the list itself, so the tags change only when the row asks
        // for a different one.
        QCOMPARE(listWithChanges(list, listStyleOf(list, *tag), style, items, "\r\n"), result);
    }

    void listStyles_data() {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QString>("style");
        QTest::newRow("circles") << QByteArray("<ul type=circle>") << "Circles";
        // For bullets the case of the type is ignored, so Square is enough.
        QTest::newRow("squares") << QByteArray("<UL TYPE='Square'>") << "Squares";
        QTest::newRow("numbers") << QByteArray("<ol>") << "Numbers";
        QTest::newRow("capital letters") << QByteArray("<OL TYPE=A>") << "Capital letters";
        QTest::newRow("normal letters") << QByteArray("<ol type=a>") << "Normal letters";
        QTest::newRow("roman caps") << QByteArray("<OL TYPE=I>") << "Roman numbers (caps)";
        QTest::newRow("roman") << QByteArray("<OL TYPE=i>") << "Roman numbers (norm)";
        // A plain ul has no style name and gives an empty text. So does an explicit type=1 in the
        // next row, although an ol without a type gives Numbers.
        QTest::newRow("a disc") << QByteArray("<ul>") << "";
        QTest::newRow("numbers from 1") << QByteArray("<ol type=1>") << "";
    }
    void listStyles() {
        QFETCH(QByteArray, tag);
        QFETCH(QString, style);
        // The tag is dereferenced without a check, so every row must begin with a complete start
        // tag.
        QCOMPARE(listStyleOf(tag, *startTagAt(tag, 0)), style);
    }

    // The web prefix is what the dialog shows apart from the address; an empty one means the web
    // address is kept whole in its text.
    void sources_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("webPrefix");
        QTest::addColumn<bool>("fromDisk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("a file") << "file://C:\\a.gif"
                                << "HTTP://" << true << "C:\\a.gif"
                                << "file://";
        QTest::newRow("the image's web") << "HTTP://x/a.gif"
                                         << "HTTP://" << false << "x/a.gif"
                                         << "HTTP://";
        QTest::newRow("another web address for the image") << "https://x/a.gif"
                                                           << "HTTP://" << true << "https://x/a.gif"
                                                           << "";
        QTest::newRow("the background's web") << "https://x/a.gif"
                                              << "" << false << "https://x/a.gif"
                                              << "";
        QTest::newRow("relative") << "pics/a.gif"
                                  << "" << true << "pics/a.gif"
                                  << "";
    }
    void sources() {
        QFETCH(QString, address);
        QFETCH(QString, webPrefix);
        QFETCH(bool, fromDisk);
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        const SourceFields s = readSource(address, webPrefix);
        QCOMPARE(s.fromDisk, fromDisk);
        QCOMPARE(s.text, text);
        QCOMPARE(s.prefix, prefix);
        // Unchanged, the address comes back as it was, with the preference either way.
        for (bool relative : {false, true})
            QCOMPARE(sourceAddress(s, {s.fromDisk, s.text, {}}, webPrefix, "/w/p.htm", relative),
                     address);
    }

    void relativeFiles_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        QTest::newRow("same folder") << "/site/page.htm"
                                     << "/site/a.gif"
                                     << "a.gif";
        QTest::newRow("sub folder") << "/site/page.htm"
                                    << "/site/pics/a.gif"
                                    << "pics/a.gif";
        QTest::newRow("parent") << "/site/sub/page.htm"
                                << "/site/a.gif"
                                << "../a.gif";
        // The way up stops at the deepest shared folder: from /site/a one step up reaches /site,
        // then down into b.
        QTest::newRow("beside") << "/site/a/page.htm"
                                << "/site/b/c.gif"
                                << "../b/c.gif";
        // Where not even the first folder is shared, a full address is written instead of climbing
        // to the root.
        QTest::newRow("other root") << "/site/page.htm"
                                    << "/media/a.gif"
                                    << "FILE:///media/a.gif";
        QTest::newRow("spaces") << "/my site/page.htm"
                                << "/my site/my pics/a b.gif"
                                << "my%20pics/a%20b.gif";
        // Percent encoding works on the UTF-8 bytes, so the one letter é becomes the two escapes
        // %C3%A9.
        QTest::newRow("non-ASCII")
            << "/site/page.htm" << QString::fromUtf8("/site/caf\xc3\xa9.gif") << "caf%C3%A9.gif";
        // Left as they are, # would start a fragment, ? a query and % an escape, and the browser
        // would look for another file.
        QTest::newRow("characters a URL cannot hold") << "/site/page.htm"
                                                      << "/site/a#b?c%d&e.gif"
                                                      << "a%23b%3Fc%25d%26e.gif";
        // A relative path is taken from the page's folder and tidied first: pics/../a b.gif
        // becomes /site/a b.gif, hence a%20b.gif.
        QTest::newRow("a path relative to the page") << "/site/page.htm"
                                                     << "pics/../a b.gif"
                                                     << "a%20b.gif";
        // A page that has not been saved has no folder to start from, so the full address is used
        // even though a relative one is asked for.
        QTest::newRow("a page without a file") << ""
                                               << "/site/a.gif"
                                               << "FILE:///site/a.gif";
    }
    void relativeFiles() {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QString, url);
        QCOMPARE(diskFileUrl(file, page, true), url);
        QCOMPARE(diskFileUrl(file, page, false), QStringLiteral("FILE://") + file);
    }
};

// Supplies main() and runs every private slot as a test. The moc output has to be included here
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TagFieldsTest)
#include "test_tag_fields.moc"
