// The tags of a page as a person types them, read by pure functions of the text: the end tag a
// start tag wants, the element a "</" closes, the partner of a tag, and where a tag or an
// attribute name is being typed; and the reach that caps each on a large page.
#include "document/TagText.h"

#include <QTest>

using namespace bv;

namespace {

// The text with "|" standing for the caret, and the caret's offset.
std::pair<QByteArray, qsizetype> withCaret(QByteArray text) {
    // Offsets are bytes, as the functions under test expect. The text needs a bar, or the caret
    // would be -1; a second bar would stay in the page.
    const qsizetype caret = text.indexOf('|');
    text.remove(caret, 1);
    return {text, caret};
}

// A span runs from its start up to, but not including, its end, so the difference is its length.
QByteArray spanText(const QByteArray& text, const TagSpan& t) {
    return text.mid(t.start, t.end - t.start);
}

} // namespace

class TagTextTest : public QObject {
    Q_OBJECT
private slots:
    void voidElements() {
        for (const char* name : {"BR", "br", "IMG", "HR", "INPUT", "META", "LINK", "Col", "wbr"})
            QVERIFY2(isVoidElement(name), name);
        // BRX begins with the name of a void element and B begins one, so a comparison of prefixes
        // in either direction would fail here.
        for (const char* name : {"P", "TABLE", "b", "LI", "BRX", "B"})
            QVERIFY2(!isVoidElement(name), name);
    }

    void startTagEndedByTheLastCharacter_data() {
        QTest::addColumn<QByteArray>("text"); // ends with the ">" just typed
        QTest::addColumn<QByteArray>("name"); // empty: nothing to close
        QTest::newRow("paragraph") << QByteArray("x <p>") << QByteArray("p");
        // The name comes back in the case it was typed in, so that an end tag made from it can
        // match.
        QTest::newRow("attributes, as written")
            << QByteArray("<TABLE BORDER=\"1\" WIDTH='50%'>") << QByteArray("TABLE");
        QTest::newRow("a quoted value holding a >")
            << QByteArray("<A TITLE=\"a>b\">") << QByteArray("A");
        // The same tag as in the row above, cut off at the ">" inside the value. The quote is
        // still open there, so this ">" ends nothing.
        QTest::newRow("the > inside the quoted value")
            << QByteArray("<A TITLE=\"a>") << QByteArray();
        QTest::newRow("void element") << QByteArray("<BR>") << QByteArray();
        QTest::newRow("void element with attributes")
            << QByteArray("<img src=\"a.gif\">") << QByteArray();
        // The slash means no end tag is wanted here, though for a script textKindAt takes no
        // notice of it.
        QTest::newRow("self-closed") << QByteArray("<span/>") << QByteArray();
        QTest::newRow("end tag") << QByteArray("<p>x</p>") << QByteArray();
        QTest::newRow("comment") << QByteArray("<!-- a -->") << QByteArray();
        QTest::newRow("declaration") << QByteArray("<!DOCTYPE html>") << QByteArray();
        // The last ">" has a "<" before it, but a space follows that one, so no tag begins there.
        QTest::newRow("a > in the text") << QByteArray("a > b, 3 < 4 >") << QByteArray();
        // é is two bytes and the euro sign three, so the tag starts at 5, not at 2.
        QTest::newRow("multi-byte text before")
            << QByteArray("\xc3\xa9\xe2\x82\xac<em>") << QByteArray("em");
    }
    void startTagEndedByTheLastCharacter() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, name);
        // The offset is that of the ">" itself, not the one behind it: for "x <p>" it is 4, with a
        // size of 5.
        const std::optional<QByteArray> found = startTagEndedAt(text, text.size() - 1);
        QCOMPARE(found.value_or(QByteArray()), name);
    }

    void elementToCloseAtTheEnd_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("innermost") << QByteArray("<html><body><P>text") << QByteArray("P");
        QTest::newRow("closed ones passed") << QByteArray("<ul><li>a</li>") << QByteArray("ul");
        // BR, IMG and HR never get an end tag. If they counted as open, the answer would be hr and
        // not p.
        QTest::newRow("void elements left open")
            << QByteArray("<p>a<br><img src=x><hr>") << QByteArray("p");
        // The end tag of the div also closes the b and i left open inside it, so nothing is open
        // at the end.
        QTest::newRow("an end tag closes those opened inside it")
            << QByteArray("<div><b><i>x</div>") << QByteArray();
        // An end tag without an open partner is passed over. Closing the innermost element
        // whatever its name would lose the td.
        QTest::newRow("an end tag of nothing open") << QByteArray("<td>x</b>") << QByteArray("td");
        QTest::newRow("names in any case") << QByteArray("<em><B>x</b>") << QByteArray("em");
        QTest::newRow("tags inside a comment")
            << QByteArray("<div><!-- <span> -->") << QByteArray("div");
        // Both "<b" and the quoted i tag look like start tags but are script text. The script
        // itself is closed, which leaves em.
        QTest::newRow("a script's content")
            << QByteArray("<em><script>if (a<b) x='<i>';</script>") << QByteArray("em");
        QTest::newRow("everything closed") << QByteArray("<p>x</p>") << QByteArray();
        QTest::newRow("no tags") << QByteArray("plain text") << QByteArray();
    }
    void elementToCloseAtTheEnd() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, name);
        // The position is the offset behind the text, where the "</" would be typed; what is open
        // is judged from the text before it.
        QCOMPARE(elementToClose(text, text.size()).value_or(QByteArray()), name);
    }

    void matchingTags_data() {
        QTest::addColumn<QByteArray>("text"); // "|" is the caret
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("partner"); // empty: none
        // The partner's offset in the page without the bar. It tells apart partners with the same
        // text, and rows without a partner put a 0 that is not compared.
        QTest::addColumn<int>("partnerAt");
        QTest::newRow("in a start tag")
            << QByteArray("<b|>x</b>") << QByteArray("<b>") << QByteArray("</b>") << 4;
        // The outer tag takes 11 bytes and the inner one ends at 16. The end tag at 17 closes the
        // inner div, so the partner is the one at 23.
        QTest::newRow("nested of the same name")
            << QByteArray("<div c=\"1\"|><div>x</div></div>") << QByteArray("<div c=\"1\">")
            << QByteArray("</div>") << 23;
        // Going back, the inner pair is skipped in the same way, and p and P count as one name:
        // with case told apart, the lower-case pair would not have to be counted at all.
        QTest::newRow("in an end tag, back to its start")
            << QByteArray("<P>a<p>b</p>c</|P>") << QByteArray("</P>") << QByteArray("<P>") << 0;
        QTest::newRow("just behind a tag")
            << QByteArray("<i>|x</i>") << QByteArray("<i>") << QByteArray("</i>") << 4;
        // A caret touching either end of a tag is enough here, while tagHolding wants it strictly
        // inside. In "x|<i>" the caret is at 1, where the tag starts, and the partner is at 5.
        QTest::newRow("just before a tag")
            << QByteArray("x|<i>y</i>") << QByteArray("<i>") << QByteArray("</i>") << 5;
        // The end tags at 8, in the comment, and at 25, in the script, are only text. The real one
        // follows the script, at 39.
        QTest::newRow("past a comment and a script")
            << QByteArray("<p|><!-- </p> --><script>'</p>'</script></p>") << QByteArray("<p>")
            << QByteArray("</p>") << 39;
        QTest::newRow("void element") << QByteArray("<b|r>") << QByteArray() << QByteArray() << 0;
        QTest::newRow("no partner") << QByteArray("<u|>x") << QByteArray() << QByteArray() << 0;
        QTest::newRow("caret in the text")
            << QByteArray("<b>x|y</b>") << QByteArray() << QByteArray() << 0;
    }
    void matchingTags() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, partner);
        QFETCH(int, partnerAt);
        const auto [page, caret] = withCaret(text);
        const std::optional<TagPair> pair = matchingTag(page, caret);
        // A tag without a partner gives no pair at all, not a pair with an empty half.
        QCOMPARE(pair.has_value(), !partner.isEmpty());
        if (!pair) return;
        QCOMPARE(spanText(page, pair->tag), tag);
        QCOMPARE(spanText(page, pair->partner), partner);
        QCOMPARE(pair->partner.start, qsizetype(partnerAt));
    }

    // Where a caret stands inside a tag, so that nothing is written into the middle of it.
    void tagHoldingAPosition_data() {
        QTest::addColumn<QByteArray>("text"); // "|" is the position
        QTest::addColumn<QByteArray>("tag");  // empty: none
        QTest::newRow("in a start tag's name")
            << QByteArray("x<h|1>Title</h1>") << QByteArray("<h1>");
        QTest::newRow("in an end tag") << QByteArray("<h1>Title</|h1>") << QByteArray("</h1>");
        // The smallest offset that counts is one past the "<", and the largest is the ">" itself,
        // as in the next row. At the "<" or behind the ">", text can be inserted without splitting
        // the tag.
        QTest::newRow("right behind the \"<\"") << QByteArray("<|p>") << QByteArray("<p>");
        QTest::newRow("right in front of the \">\"") << QByteArray("<p|>") << QByteArray("<p>");
        // The nearest "<" before the caret is in the value, so the search can't stop there but has
        // to find where the tag really begins.
        QTest::newRow("in a value holding \">\" and \"<\"")
            << QByteArray("<a title=\"1 < 2 >|\">x</a>") << QByteArray("<a title=\"1 < 2 >\">");
        QTest::newRow("in front of the \"<\"") << QByteArray("x|<p>") << QByteArray();
        QTest::newRow("behind the \">\"") << QByteArray("<p>|x") << QByteArray();
        QTest::newRow("in the text") << QByteArray("<p>a|b</p>") << QByteArray();
        QTest::newRow("in a comment") << QByteArray("<!-- <| -->") << QByteArray();
        QTest::newRow("a \"<\" that begins no tag") << QByteArray("1 <| 2") << QByteArray();
        // Without a ">" the span would have no end, so a tag still being typed is not held to be
        // one.
        QTest::newRow("a tag never ended") << QByteArray("<p cl|ass") << QByteArray();
    }
    void tagHoldingAPosition() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, tag);
        const auto [page, at] = withCaret(text);
        const std::optional<TagSpan> held = tagHolding(page, at);
        QCOMPARE(held.has_value(), !tag.isEmpty());
        if (held) QCOMPARE(spanText(page, *held), tag);
    }

    void kindOfText_data() {
        QTest::addColumn<QByteArray>("text"); // "|" is the position
        // The numbers are the values of the enumeration textKindAt returns, cast to int in the
        // test, so changing the order of its values breaks these rows.
        QTest::addColumn<int>("kind");        // 0: markup, 1: comment, 2: raw text
        QTest::newRow("between tags") << QByteArray("<p>a|</p>") << 0;
        QTest::newRow("in a tag") << QByteArray("<p cl|ass=x>") << 0;
        // A comment that is never closed goes on to the end of the text, and the "<b" in it begins
        // no tag.
        QTest::newRow("in a comment") << QByteArray("<p><!-- <b|") << 1;
        QTest::newRow("behind a comment") << QByteArray("<!-- x -->|") << 0;
        QTest::newRow("in a comment holding \">\"") << QByteArray("<!-- a > b |-->") << 1;
        QTest::newRow("in a script") << QByteArray("<SCRIPT type=x>if (a<b && c>|") << 2;
        QTest::newRow("in a style") << QByteArray("<style>p > b {}|</style>") << 2;
        QTest::newRow("behind a script") << QByteArray("<script>x</script>|") << 0;
        // Raw text begins only behind the ">" of the script's start tag; until then the caret is
        // in a tag, which is markup.
        QTest::newRow("a script tag being typed") << QByteArray("<script|") << 0;
        // Inside a script a comment neither begins nor ends anything, so the kind is still raw
        // text behind the "-->".
        QTest::newRow("a comment in a script is script") << QByteArray("<script><!-- x --> |") << 2;
        QTest::newRow("in a title, as browsers read it") << QByteArray("<title><b>|") << 2;
        QTest::newRow("in a textarea") << QByteArray("<textarea>a<p|</textarea>") << 2;
        QTest::newRow("behind \"<script/>\", which begins a script")
            << QByteArray("<script/><b>|") << 2;
        QTest::newRow("a script's \"</\" that ends nothing") << QByteArray("<script></p>|") << 2;
        // The two hyphens serve both to open and to close it, so the comment is over after five
        // bytes.
        QTest::newRow("behind a short comment") << QByteArray("<!-->|") << 0;
    }
    void kindOfText() {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        const auto [page, at] = withCaret(text);
        QCOMPARE(int(textKindAt(page, at)), kind);
    }

    void namesBeingTyped_data() {
        QTest::addColumn<QByteArray>("text"); // the caret at the end
        QTest::addColumn<int>("kind");        // -1: none, 0: tag name, 1: attribute name
        // Offset of the name's first letter, not of the "<": in "x <ta" the "<" is at 2 and the
        // name at 3. For an end tag the slash is passed too.
        QTest::addColumn<int>("start");
        QTest::newRow("tag name") << QByteArray("x <ta") << 0 << 3;
        QTest::newRow("end tag name") << QByteArray("</ta") << 0 << 2;
        QTest::newRow("attribute") << QByteArray("<A HREF=\"x\" ta") << 1 << 12;
        QTest::newRow("attribute after the name") << QByteArray("<IMG s") << 1 << 5;
        // The space before the b is inside the open quote, so it doesn't begin a new attribute.
        QTest::newRow("inside a quoted value") << QByteArray("<A TITLE=\"a b") << -1 << 0;
        QTest::newRow("in the text") << QByteArray("<p>some wo") << -1 << 0;
        QTest::newRow("behind a closed tag") << QByteArray("<p> wo") << -1 << 0;
        QTest::newRow("a digit first") << QByteArray("<1") << -1 << 0;
    }
    void namesBeingTyped() {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(int, start);
        const std::optional<NameInProgress> typed = nameBeingTyped(text, text.size());
        QCOMPARE(typed.has_value(), kind >= 0);
        if (!typed) return;
        QCOMPARE(int(typed->kind), kind);
        QCOMPARE(typed->start, qsizetype(start));
    }

    // On a large page each function looks only so far: what stands beyond its reach is not
    // seen, however the page goes on.
    void reachIsCapped() {
        // Ten bytes more than the reach, so whatever stands on the far side of the filler is out
        // of sight from the near side.
        const QByteArray filler(ElementReach + 10, 'x');
        QVERIFY(!elementToClose("<em>" + filler, 4 + filler.size()));
        // The same page with a short filler: 4 bytes of tag and 1000 of text put the position at
        // 1004. This shows that the distance, and not the filler, hid the element above.
        QCOMPARE(*elementToClose("<em>" + filler.left(1000), 1004), QByteArray("em"));
        const QByteArray far = "<b>" + filler + "</b>";
        QVERIFY(!matchingTag(far, 1));
        // Two bytes before the end is the b of the end tag, so this search goes back while the one
        // above goes forward. Both have to stop at the cap.
        QVERIFY(!matchingTag(far, far.size() - 2));
        // A complete tag that would give "a" if it were shorter. Its "<" lies further back from
        // the ">" than one tag may reach.
        const QByteArray longTag = "<a title=\"" + QByteArray(OneTagReach + 10, 'y') + "\">";
        QVERIFY(!startTagEndedAt(longTag, longTag.size() - 1));
    }
};

QTEST_APPLESS_MAIN(TagTextTest)
#include "test_tag_text.moc"
