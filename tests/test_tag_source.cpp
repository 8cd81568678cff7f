// Start tags as they stand in the source: reading them, finding the one at the caret, and
// changing attributes while every other byte stays.
#include "document/TagSource.h"

#include <QTest>

// Declared before any use, as an optimised build instantiates the type's id where first used.
Q_DECLARE_METATYPE(bv::AttributeChange)

using namespace bv;

namespace {

// A page with the caret written as "|": the page without it, and the caret's byte offset.
std::pair<QByteArray, qsizetype> withCaret(const QByteArray& marked) {
    // The marked text must hold a bar: without one indexOf gives -1, which is no usable offset.
    // Only the first bar is taken out. "x|<hr>" becomes a page of five bytes with the caret at 1,
    // the offset of the "<".
    const qsizetype caret = marked.indexOf('|');
    QByteArray page = marked;
    page.remove(caret, 1);
    return {page, caret};
}

// The attributes of a tag as "name=value" (decoded), "name" for a bare one.
QStringList described(QByteArrayView page, const StartTag& tag) {
    QStringList out;
    // Names keep the case and order of the source, and duplicates stay, so a row shows exactly
    // what was read. A bare attribute has no equals sign, which tells it from one with an empty
    // value.
    for (const TagAttribute& a : tag.attributes)
        out << QString::fromUtf8(a.name) +
                   (a.hasValue ? QLatin1Char('=') + attributeValue(page, a) : QString());
    return out;
}

// Elements that count when the caret is merely in their content. The rows find lower-case tags
// with these upper-case names, so the finder must compare names without regard to case.
const std::vector<QByteArray> Containers{"A", "FONT"};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once for each row.
class TagSourceTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("attributes");
        // One past the closing ">", counted in bytes from the start of the page. The first row's
        // tag is 29 bytes long, so its last character is at 28 and its end is 29.
        QTest::addColumn<int>("end"); // -1: no tag
        QTest::newRow("quotes of both kinds and none")
            << QByteArray("<a href=\"x\" title='y z' id=z>") << "a"
            << QStringList{"href=x", "title=y z", "id=z"} << 29;
        QTest::newRow("spaces around the equals sign")
            << QByteArray("<A HREF = \"x\" >") << "A" << QStringList{"HREF=x"} << 15;
        // Values are compared decoded, but the end counts the source bytes: the five references
        // take 29 bytes there. The unknown one comes through as it is written.
        QTest::newRow("character references")
            << QByteArray("<a title=\"a&amp;b&#65;&#x42;&lt;&bogus;\">") << "a"
            << QStringList{"title=a&bAB<&bogus;"} << 41;
        QTest::newRow("duplicate attributes") << QByteArray("<a href=\"1\" HREF=\"2\">") << "a"
                                              << QStringList{"href=1", "HREF=2"} << 21;
        // The ">" at offset 11 belongs to the value. A reader that stopped at the first ">" would
        // end the tag at 12 and lose the href.
        QTest::newRow("a > inside a quoted value") << QByteArray("<a title=\"a>b\" href=x>") << "a"
                                                   << QStringList{"title=a>b", "href=x"} << 22;
        QTest::newRow("over several lines") << QByteArray("<a\r\nhref=\"x\"\r\n\ttarget=_top\r\n>")
                                            << "a" << QStringList{"href=x", "target=_top"} << 29;
        QTest::newRow("bare attributes") << QByteArray("<input checked disabled>") << "input"
                                         << QStringList{"checked", "disabled"} << 24;
        // The slash is neither part of the value nor an attribute of its own, yet the end still
        // lies behind the ">".
        QTest::newRow("self-closing")
            << QByteArray("<img src=\"x\"/>") << "img" << QStringList{"src=x"} << 14;
        // é takes two bytes and the emoji four, so the end is 22 although the tag has only 18
        // characters.
        QTest::newRow("multi-byte value")
            << QByteArray("<a title=\"caf\xc3\xa9 \xf0\x9f\x98\x80\">") << "a"
            << QStringList{QString::fromUtf8("title=caf\xc3\xa9 \xf0\x9f\x98\x80")} << 22;
        // The quote is never closed, so the ">" is part of the value and no tag ends here. Rows
        // with -1 leave name and attributes empty, as the test returns before comparing them.
        QTest::newRow("unclosed quote") << QByteArray("<a href=\"x>") << "" << QStringList{} << -1;
        QTest::newRow("unclosed tag") << QByteArray("<a href=x") << "" << QStringList{} << -1;
        QTest::newRow("no letter behind <") << QByteArray("< a>") << "" << QStringList{} << -1;
    }
    void reading() {
        QFETCH(QByteArray, page);
        QFETCH(QString, name);
        QFETCH(QStringList, attributes);
        QFETCH(int, end);
        const auto tag = startTagAt(page, 0);
        // A failed QCOMPARE leaves the function, so past the next line there is a tag and its
        // fields can be read.
        QCOMPARE(tag.has_value(), end >= 0);
        if (!tag) return;
        QCOMPARE(QString::fromUtf8(tag->name), name);
        QCOMPARE(tag->end, end);
        QCOMPARE(described(page, *tag), attributes);
    }

    void theFirstOfDuplicatesCounts() {
        const QByteArray page("<a href=\"1\" HREF=\"2\">");
        const auto tag = startTagAt(page, 0);
        QVERIFY(tag);
        // "Href" is written like neither attribute, so the lookup has to ignore case, and it gives
        // the one that comes first in the source, with the value 1. A name that is not there gives
        // a null pointer.
        QCOMPARE(attributeValue(page, *tag->attribute("Href")), QStringLiteral("1"));
        QVERIFY(tag->attribute("title") == nullptr);
    }

    void atTheCaret_data() {
        QTest::addColumn<QByteArray>("marked");
        // No tag is zero bytes long, so an empty value can stand for "none" without being mistaken
        // for a result.
        QTest::addColumn<QByteArray>("found"); // the start tag's bytes; empty: none
        // The paragraph does hold the caret, but P is not among the containers, so its content
        // does not count.
        QTest::newRow("in a paragraph") << QByteArray("<p>te|xt</p>") << QByteArray();
        QTest::newRow("in a link's text")
            << QByteArray("<p><a href=x>li|nk</a></p>") << QByteArray("<a href=x>");
        // Both the font and the link are open at the caret, and the nearer one wins. Two rows on,
        // the link is closed before the caret and the font is found instead.
        QTest::newRow("the innermost container")
            << QByteArray("<font color=red><A HREF=x>l|</A></font>") << QByteArray("<A HREF=x>");
        QTest::newRow("behind a closed link")
            << QByteArray("<a href=x>l</a> af|ter") << QByteArray();
        QTest::newRow("in a font around a closed link")
            << QByteArray("<font size=2><a href=x>l</a> a|</font>") << QByteArray("<font size=2>");
        QTest::newRow("in an image tag") << QByteArray("<img s|rc=x>") << QByteArray("<img src=x>");
        // The caret's place runs from the "<" up to, but not including, the offset behind the ">":
        // here caret and tag both start at 1, while in the next row caret and end are both 4. HR
        // is no container, so only the tag itself can hold the caret.
        QTest::newRow("on the <") << QByteArray("x|<hr>") << QByteArray("<hr>");
        QTest::newRow("behind the >") << QByteArray("<hr>|x") << QByteArray();
        QTest::newRow("in a comment") << QByteArray("<!-- <a href=x> | --> ") << QByteArray();
        QTest::newRow("a link in a comment")
            << QByteArray("<!-- <a href=x> --> te|xt") << QByteArray();
        // "<b" has a letter behind it and would look like a start tag if the script's content were
        // read as markup.
        QTest::newRow("in a script") << QByteArray("<script>if (a<b) {|}</script>") << QByteArray();
        QTest::newRow("behind a script")
            << QByteArray("<script>x='<a href=y>'</script><b|r>") << QByteArray("<br>");
        // Looking back from the caret, the nearest ">" is the one in the title's value. It must
        // not be taken for the end of the tag.
        QTest::newRow("a > in a value before the caret")
            << QByteArray("<a title=\"x>y\" hr|ef=z>") << QByteArray("<a title=\"x>y\" href=z>");
        // The link still holds the caret while it stands inside the link's own end tag.
        QTest::newRow("in an end tag")
            << QByteArray("<a href=x>l</a|>") << QByteArray("<a href=x>");
        // A container counts only when its end tag is found; a link never closed does not claim
        // the text behind it.
        QTest::newRow("a link without an end tag") << QByteArray("<a href=x>l|") << QByteArray();
        QTest::newRow("in an unclosed tag") << QByteArray("<a href=\"x|") << QByteArray();
        // The first end tag closes the inner link, so the second belongs to the outer one. Pairing
        // by name alone, without counting the depth, would get this wrong.
        QTest::newRow("nested links of one name")
            << QByteArray("<a name=o><a href=i>x</a> |</a>") << QByteArray("<a name=o>");
    }
    void atTheCaret() {
        QFETCH(QByteArray, marked);
        QFETCH(QByteArray, found);
        const auto [page, caret] = withCaret(marked);
        const auto tag = tagAtCaret(page, caret, Containers);
        QCOMPARE(tag.has_value(), !found.isEmpty());
        if (tag) QCOMPARE(page.sliced(tag->start, tag->end - tag->start), found);
    }

    // The finder looks no further than its reach, however large the page.
    void reach() {
        const QByteArray link("<a href=x>");
        // The link takes 10 bytes and the filler 200, so the caret is at 210: a reach of 1000 gets
        // back to the link, one of 100 does not.
        const QByteArray page = link + QByteArray(200, 'w') + "|</a>";
        const auto [text, caret] = withCaret(page);
        QVERIFY(tagAtCaret(text, caret, Containers, 1000));
        QVERIFY(!tagAtCaret(text, caret, Containers, 100));
        const auto tag = startTagAt(text, 0);
        // endTagOf gives the offset of the end tag's "<". The bar stood right before it, so that
        // offset equals the caret. The same two reaches are tried going forward.
        QCOMPARE(endTagOf(text, *tag, 1000), std::optional<qsizetype>(caret));
        QCOMPARE(endTagOf(text, *tag, 100), std::nullopt);
    }

    void changes_data() {
        using K = AttributeChange::Kind;
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QList<AttributeChange>>("changes");
        QTest::addColumn<QByteArray>("expected");
        // Two spaces, a line break, a name in mixed case and three ways of writing a value:
        // anything tidied up by the way would show in the result.
        const QByteArray mixed("<a  href='x'\r\n Target=_top onclick=\"go()\">");
        QTest::newRow("no change") << mixed << QList<AttributeChange>{} << mixed;
        QTest::newRow("the same values")
            << mixed << QList<AttributeChange>{{"HREF", K::Set, "x"}, {"target", K::Set, "_top"}}
            << mixed;
        // The attribute is found without regard to case, and its name stays as it was written:
        // href does not turn into the HREF of the change.
        QTest::newRow("one value, its quotes kept")
            << mixed << QList<AttributeChange>{{"HREF", K::Set, "y.htm"}}
            << QByteArray("<a  href='y.htm'\r\n Target=_top onclick=\"go()\">");
        // With a space in it the value can't stay bare. The quotes are those of href, not the
        // double ones of onclick.
        QTest::newRow("a bare value that needs quotes")
            << mixed << QList<AttributeChange>{{"TARGET", K::Set, "a b"}}
            << QByteArray("<a  href='x'\r\n Target='a b' onclick=\"go()\">");
        QTest::newRow("added in the tag's case and quotes")
            << mixed << QList<AttributeChange>{{"TITLE", K::Set, "t"}}
            << QByteArray("<a  href='x'\r\n Target=_top onclick=\"go()\" title='t'>");
        QTest::newRow("added to an upper-case tag")
            << QByteArray("<A HREF=\"x\">") << QList<AttributeChange>{{"target", K::Set, "_blank"}}
            << QByteArray("<A HREF=\"x\" TARGET=\"_blank\">");
        // With no quoted value to follow, double quotes are used, and SIZE is written in the lower
        // case of the tag.
        QTest::newRow("added to a tag without attributes")
            << QByteArray("<hr>") << QList<AttributeChange>{{"SIZE", K::Set, "2"}}
            << QByteArray("<hr size=\"2\">");
        QTest::newRow("removed with its space")
            << QByteArray("<hr size=2 noshade width=\"50%\">")
            << QList<AttributeChange>{{"NOSHADE", K::Remove, {}}}
            << QByteArray("<hr size=2 width=\"50%\">");
        // Removing only the first would bring the second to life, since the first of a name is the
        // one that counts.
        QTest::newRow("every one of a name removed")
            << QByteArray("<a id=1 ID=\"2\" href=x>")
            << QList<AttributeChange>{{"id", K::Remove, {}}} << QByteArray("<a href=x>");
        QTest::newRow("a missing one removed")
            << QByteArray("<hr>") << QList<AttributeChange>{{"SIZE", K::Remove, {}}}
            << QByteArray("<hr>");
        QTest::newRow("bare, added and kept")
            << QByteArray("<HR NOSHADE>")
            << QList<AttributeChange>{{"NOSHADE", K::Bare, {}}, {"CHECKED", K::Bare, {}}}
            << QByteArray("<HR NOSHADE CHECKED>");
        // Only the kind of quote around the value could end it early, so each value here has its
        // own kind written as a reference.
        QTest::newRow("quotes and ampersands written as references")
            << QByteArray("<a title=\"x\" alt='y'>")
            << QList<AttributeChange>{{"title", K::Set, "a\"b&c"}, {"alt", K::Set, "it's"}}
            << QByteArray("<a title=\"a&quot;b&amp;c\" alt='it&#39;s'>");
        // The value given is plain text, so the ampersand is neither written bare nor escaped a
        // second time.
        QTest::newRow("a reference read as its character is no change")
            << QByteArray("<a title=\"a&amp;b\">")
            << QList<AttributeChange>{{"title", K::Set, "a&b"}}
            << QByteArray("<a title=\"a&amp;b\">");
        QTest::newRow("into a self-closing tag")
            << QByteArray("<img src=\"x\"/>") << QList<AttributeChange>{{"ALT", K::Set, "a"}}
            << QByteArray("<img src=\"x\" alt=\"a\"/>");
        QTest::newRow("a value for a bare attribute")
            << QByteArray("<input checked>") << QList<AttributeChange>{{"CHECKED", K::Set, "1"}}
            << QByteArray("<input checked=\"1\">");
        // The removed attribute was the last, so the new one has to go behind href with a single
        // space, not behind text that is gone.
        QTest::newRow("the last removed and one added")
            << QByteArray("<a href=x target=y>")
            << QList<AttributeChange>{{"TARGET", K::Remove, {}}, {"NAME", K::Set, "n"}}
            << QByteArray("<a href=x name=\"n\">");
    }
    void changes() {
        QFETCH(QByteArray, tag);
        QFETCH(QList<AttributeChange>, changes);
        QFETCH(QByteArray, expected);
        const QByteArray page = "before " + tag + " after";
        // "before " is seven bytes long, so the tag starts at 7. The result holds the tag alone,
        // without the text around it, and is therefore read again from 0 below.
        const auto parsed = startTagAt(page, 7);
        QVERIFY(parsed);
        const QByteArray changed =
            changedTag(page, *parsed, std::vector<AttributeChange>(changes.begin(), changes.end()));
        QCOMPARE(changed, expected);
        // What was set reads back as it was given.
        const auto again = startTagAt(changed, 0);
        QVERIFY(again);
        for (const AttributeChange& c : changes) {
            const TagAttribute* a = again->attribute(c.name);
            // A removed name must be gone, while a set or bare one must be there. The value is
            // compared only for a set one.
            QCOMPARE(a != nullptr, c.kind != AttributeChange::Kind::Remove);
            if (a != nullptr && c.kind == AttributeChange::Kind::Set)
                QCOMPARE(attributeValue(changed, *a), c.value);
        }
    }

    void references_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("numbers") << "&#65;&#x42;&#X43;"
                                 << "ABC";
        // 128512 is U+1F600, which takes two UTF-16 units in a QString, so one number has to
        // become a surrogate pair.
        QTest::newRow("outside the basic plane") << "&#128512;" << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("names") << "&lt;&gt;&amp;&quot;&apos;&nbsp;"
                               << "<>&\"'\u00a0";
        // 55296 is D800 in hexadecimal, half of a surrogate pair and no character, so it stays as
        // written like those without digits.
        QTest::newRow("unknown and broken kept") << "&bogus; &#; &#xZZ; &#55296; & ;"
                                                 << "&bogus; &#; &#xZZ; &#55296; & ;";
        QTest::newRow("without a semicolon") << "a &amp b"
                                             << "a &amp b";
    }
    void references() {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(decodeReferences(text), decoded);
    }
};

// The class is defined in this .cpp file, so its moc output has to be included below; without it
// the meta-object that Qt Test reads the slots from would be missing at link time.
QTEST_MAIN(TagSourceTest)
#include "test_tag_source.moc"
