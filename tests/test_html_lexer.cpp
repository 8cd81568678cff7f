// The HTML lexer on plain bytes: what it splits a page into, as a browser's tokenizer would;
// the state it resumes a line from; its byte limit; the token at a byte and the tags of a range.
#include "LexedTokens.h"
#include "html/HtmlLexer.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <cstring>
#include <memory>

using namespace bv::html;

namespace {

// One token as a short text, so that a case reads as the page does:
//   S:name{attr='v',bare,x=1}/   start tag (self-closing), E:name end tag,
//   T"text" R"raw text" &name reference, C"comment text" D:name DOCTYPE, B"bogus text";
//   "!" behind a token: incomplete; "+" before it: continued; "*" behind an attribute: duplicate.
QString describedToken(QByteArrayView text, const Token& t, std::span<const Attribute> attributes) {
    // Offsets count from the start of text and the end is exclusive, so a token found by a lex
    // that began at byte 9 is still sliced from the whole page, not from byte 9.
    auto bytes = [&](qsizetype from, qsizetype to) {
        return QString::fromUtf8(text.sliced(from, to - from));
    };
    // Taken for each kind before the switch, so the name range has to lie inside text even for
    // kinds that never print it. For comments and bogus comments that range holds the text between
    // the delimiters.
    const QString name = bytes(t.nameStart, t.nameEnd);
    QString out = t.continued ? QStringLiteral("+") : QString();
    switch (t.kind) {
    case TokenKind::Text:
        out += QStringLiteral("T\"%1\"").arg(bytes(t.start, t.end));
        break;
    case TokenKind::RawText:
        out += QStringLiteral("R\"%1\"").arg(bytes(t.start, t.end));
        break;
    case TokenKind::CharacterReference:
        out += QLatin1Char('&') + name;
        break;
    case TokenKind::StartTag:
    case TokenKind::EndTag: {
        out += (t.kind == TokenKind::StartTag ? QStringLiteral("S:") : QStringLiteral("E:")) + name;
        QStringList list;
        // Reads the attributes handed in, not t.attributes: kept and found tokens carry their list
        // beside the token, and the one inside a found token is empty.
        for (const Attribute& a : attributes) {
            QString one = bytes(a.nameStart, a.nameEnd);
            // hasValue, not an empty range, tells "x=" from a bare "x". A quote of '\0' means
            // unquoted and prints nothing. Otherwise the closing quote is printed even when the
            // page ends before it, so a value cut off still reads as quoted.
            if (a.hasValue)
                one += QLatin1Char('=') + (a.quote ? QString(QLatin1Char(a.quote)) : QString()) +
                       bytes(a.valueStart, a.valueEnd) +
                       (a.quote ? QString(QLatin1Char(a.quote)) : QString());
            if (a.duplicate) one += QLatin1Char('*');
            list << one;
        }
        if (!list.isEmpty())
            out += QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
        // The slash comes after the braces, which keeps it apart from one that belongs to an
        // unquoted value: src=a/ prints the slash inside them.
        if (t.selfClosing) out += QLatin1Char('/');
        break;
    }
    case TokenKind::Comment:
        out += QStringLiteral("C\"%1\"").arg(name);
        break;
    case TokenKind::Doctype:
        out += QStringLiteral("D:") + name;
        break;
    case TokenKind::BogusComment:
        out += QStringLiteral("B\"%1\"").arg(name);
        break;
    }
    if (t.incomplete) out += QLatin1Char('!');
    return out;
}

// The defaults lex the whole page from its first byte as text. A limit of -1 means up to the end
// of the text; other limits are offsets into the text, not lengths.
QString described(QByteArrayView text, LexState state = TextState, qsizetype from = 0,
                  qsizetype limit = -1, LexOptions options = {}) {
    Lexer lexer(text, state, from, limit, options);
    QStringList out;
    Token t;
    // The same Token is filled again by each call, so it is turned into text before the next one.
    while (lexer.next(t))
        out << describedToken(text, t, t.attributes);
    return out.join(QLatin1Char(' '));
}

QString describedKept(QByteArrayView text, const std::vector<Kept>& tokens) {
    QStringList out;
    // The byte range is added so that two lists that would print alike still show where they part.
    // It serves the warning of the resume test.
    for (const Kept& k : tokens) {
        out << describedToken(text, k.token, k.attributes) +
                   QStringLiteral("@%1-%2").arg(k.token.start).arg(k.token.end);
    }
    return out.join(QLatin1Char(' '));
}

// The state a lex of the whole text ends in.
LexState stateAfter(QByteArrayView text) {
    Lexer lexer(text);
    Token t;
    // The loop only drains the lexer: state() is asked after next() has returned false, when the
    // last byte has been taken into account.
    while (lexer.next(t)) {
    }
    return lexer.state();
}

// A page made of pieces that put line breaks in every place a state can hold one.
QByteArray generatedPage(quint32 seed) {
    // Pieces are joined without regard to sense, so tags, quotes and comments are often left open
    // or closed twice. A piece listed twice is drawn twice as often. The longer ones near the end
    // hold a whole way into a state, such as a script's double escape with breaks between its
    // steps, which single pieces would seldom line up to.
    static const char* const pieces[] = {
        "<p>",
        "</p>",
        "text ",
        " a < b ",
        "&amp;",
        "&copy ",
        "&#169;",
        "&#x",
        "\n",
        "\r\n",
        "\r",
        "<a href=\"",
        "x\ny",
        "\">",
        "<img\nsrc='",
        "a>b'\n",
        "alt=x/>",
        "<br/>",
        "<!--",
        " c\n-- ",
        "-->",
        "--!>",
        "<!-->",
        "<!DOCTYPE",
        "\nhtml\n>",
        "<![CDATA[",
        "]]>",
        "<?x\n?>",
        "</ x\n>",
        "</>",
        "<script>",
        "if (a<b)\n",
        "<!--",
        "<script>",
        "</script>",
        "-->",
        "<style>",
        "p{}\n",
        "</style>",
        "<textarea>",
        "&lt;<b>",
        "</textarea>",
        "<title>",
        "</title\n>",
        "<b\nc\n=\nd",
        " e='\n'",
        ">",
        "<x y=\"1\" y=2 Y>",
        "=",
        "/",
        "'",
        "\"",
        "<",
        "&",
        "<noscript>",
        "</noscript>",
        "<xmp>",
        "</xmp>",
        "<a@b\n>",
        "\t\f ",
        "<script>a<!--b\n",
        "<script>\n<!--\n<script>\n",
        "\n</script>\n",
        "-->\n",
        "<plaintext>\n",
        "<script\nsrc=x\n>",
        "<title\n>",
    };
    // The seed alone decides the page, so the seed printed by a failing test is enough to build
    // the same page again.
    QRandomGenerator random(seed);
    QByteArray page;
    // bounded() leaves out its upper bound, so a page has 20 to 79 pieces, and the index drawn
    // below stays inside the array.
    const int count = 20 + random.bounded(60);
    for (int k = 0; k < count; ++k)
        page += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
    return page;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but fills the rows for the slot of the same name without the ending, which then runs once for
// each row.
class TestHtmlLexer : public QObject {
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void attributeOffsets();
    void incompleteAtTheEnd_data();
    void incompleteAtTheEnd();
    void noscriptFollowsScripting();
    void resumesFromTheStateOfEachLine();
    void givenStatesThatNoLineBeginsIn();
    void byteLimit();
    void tokenAtByte_data();
    void tokenAtByte();
    void tokenAtLooksBackNoFurtherThanAsked();
    void tagsOfARange();
};

// Many expected texts end in "!" because text that reaches the end of the page could still grow,
// so the lexer calls it incomplete. A row that ends with a finished tag or comment has no such
// mark.
void TestHtmlLexer::tokens_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("tokens");
    // The three readings the program's scanners disagreed on.
    QTest::newRow("a quote-less '<b' inside a tag is an attribute")
        << QByteArray("<a href='x' <b>c</b>") << "S:a{href='x',<b} T\"c\" E:b";
    QTest::newRow("a tag's name runs to a space") << QByteArray("<a@b x=1>") << "S:a@b{x=1}";
    QTest::newRow("a title holds no tags")
        << QByteArray("<title><b>t</b></title>") << "S:title R\"<b>t</b>\" E:title";
    // Text and references.
    QTest::newRow("a < that begins nothing is text")
        << QByteArray("a < b <3 <> c") << "T\"a < b <3 <> c\"!";
    // With its ";" a name is taken whole, even the made-up notit. What stays text is a "#x"
    // without digits, an "&" with no name, and the T of AT&T, which has neither a ";" nor a known
    // name.
    QTest::newRow("references") << QByteArray("&amp;&#169;&#xA9;x&copy &notit;&#x;&;AT&T.")
                                << "&amp &#169 &#xA9 T\"x\" &copy T\" \" &notit T\"&#x;&;AT&T.\"!";
    // The longest known name at the front is cut out and the rest goes back to text: notin gives
    // not and "in", ampx gives amp and "x". A name with no known beginning, foo, stays text with
    // its "&".
    QTest::newRow("a name without ';' counts only as browsers know it")
        << QByteArray("&notin &ampx &foo ") << "&not T\"in \" &amp T\"x &foo \"!";
    // Names are compared with their case: Eacute counts, yet Copy does not, although both copy and
    // COPY would.
    QTest::newRow("names without ';' in capitals are only the markup ones, COPY and REG")
        << QByteArray("&AMPx&REG &Eacute &Copy ")
        << "&AMP T\"x\" &REG T\" \" &Eacute T\" &Copy \"!";
    // Tags.
    QTest::newRow("values with > inside")
        << QByteArray("<a x=\"1>2\" y='3>4' z=5>6>") << "S:a{x=\"1>2\",y='3>4',z=5} T\"6>\"!";
    QTest::newRow("an unquoted value ends at > and takes quotes")
        << QByteArray("<a x=a\"b'c=d>e") << "S:a{x=a\"b'c=d} T\"e\"!";
    QTest::newRow("blanks around = and no blank between attributes")
        << QByteArray("<a x = 'v'y=\"w\"z>") << "S:a{x='v',y=\"w\",z}";
    // The ">" right behind "= " ends the tag and is not taken as a value, so x has a value that is
    // empty, unlike a bare x.
    QTest::newRow("a value left out") << QByteArray("<a x= >") << "S:a{x=}";
    // A "=" where a name should begin becomes the name's first byte, so "=x" is one name without a
    // value.
    QTest::newRow("a name beginning with =") << QByteArray("<a =x b>") << "S:a{=x,b}";
    // A repeated attribute stays in the list and is only flagged; the first one is the unflagged
    // one. A reader that wants the value in force has to skip the flagged ones itself.
    QTest::newRow("duplicates, without regard to case")
        << QByteArray("<p a=1 A=2 b a>") << "S:p{a=1,A=2*,b,a*}";
    // The slash behind src=a belongs to the unquoted value, so that tag is not self-closing. A
    // slash not followed directly by ">" is passed over, and y is still read as an attribute.
    QTest::newRow("self-closing") << QByteArray("<br/><img src=a/><x / y>")
                                  << "S:br/ S:img{src=a/} S:x{y}";
    QTest::newRow("self-closing after a quoted value") << QByteArray("<a b='c'/>") << "S:a{b='c'}/";
    QTest::newRow("end tags with attributes")
        << QByteArray("</p class=x><p>") << "E:p{class=x} S:p";
    QTest::newRow("tag names run over < and digits") << QByteArray("<h1><a<b>") << "S:h1 S:a<b";
    QTest::newRow("tags over lines")
        << QByteArray("<a\nhref\n=\n'x\ny'\r\n>") << "S:a{href='x\ny'}";
    // Comments and declarations.
    QTest::newRow("comments that end early")
        << QByteArray("<!-->a<!--->b") << "C\"\" T\"a\" C\"\" T\"b\"!";
    QTest::newRow("a comment ended by --!>") << QByteArray("<!-- a --!>b") << "C\" a \" T\"b\"!";
    // Of the three dashes before the last ">", only two close the comment; the first stays in its
    // text, which therefore ends in " c -".
    QTest::newRow("dashes inside a comment")
        << QByteArray("<!-- a - b -- c --->x") << "C\" a - b -- c -\" T\"x\"!";
    QTest::newRow("tags inside a comment") << QByteArray("<!--<b>-->") << "C\"<b>\"";
    QTest::newRow("a DOCTYPE ends at its first >")
        << QByteArray("<!doctype html public \"a>b\">") << "D:html T\"b\">\"!";
    // What is left out at the front differs: "<!" and "</" are dropped, but of "<?" the question
    // mark stays in the text. Each ends at the first ">", so the CDATA text keeps its "]]". An end
    // tag with no name still gives a token, with empty text.
    QTest::newRow("bogus comments") << QByteArray("<![CDATA[x<y]]><?php a ?></ p><!x></>")
                                    << "B\"[CDATA[x<y]]\" B\"?php a ?\" B\" p\" B\"x\" B\"\"";
    // Raw text.
    QTest::newRow("script up to its end tag") << QByteArray("<script>if (a<b) x='</p>';</SCRIPT >")
                                              << "S:script R\"if (a<b) x='</p>';\" E:SCRIPT";
    // Only a blank, "/" or ">" behind the name makes it the end tag. styles and style1 go on with
    // more name bytes and so stay in the raw text, while the slash in the third one ends it and
    // sets selfClosing.
    QTest::newRow("an end tag's name must end") << QByteArray("<style></styles></style1></style/>")
                                                << "S:style R\"</styles></style1>\" E:style/";
    // Inside the escape, a nested script start tag opens a double escape, in which the first
    // script end tag closes only that inner one. The comment's end then leaves the escape, and the
    // next end tag is the real one.
    QTest::newRow("script escapes") << QByteArray("<script><!--<script>x</script>y--></script>z")
                                    << "S:script R\"<!--<script>x</script>y-->\" E:script T\"z\"!";
    // Without the nested start tag there is no double escape, so the first end tag ends the script
    // although the comment was never closed.
    QTest::newRow("an escaped script still ends at its end tag")
        << QByteArray("<script><!-- x</script>y") << "S:script R\"<!-- x\" E:script T\"y\"!";
    QTest::newRow("a script left self-closing is still a script")
        << QByteArray("<script/>a<b></script>") << "S:script/ R\"a<b>\" E:script";
    // References break the raw text into pieces here, so one element's content may come as several
    // tokens. In a style element the same reference stays inside one raw text token.
    QTest::newRow("textarea decodes references, not tags")
        << QByteArray("<textarea>&lt;<b>&amp;</textarea>")
        << "S:textarea &lt R\"<b>\" &amp E:textarea";
    QTest::newRow("raw text elements")
        << QByteArray("<xmp><b></xmp><iframe><b></iframe><noembed><b></noembed>"
                      "<noframes><b></noframes><style>&amp;</style>")
        << "S:xmp R\"<b>\" E:xmp S:iframe R\"<b>\" E:iframe S:noembed R\"<b>\" E:noembed "
           "S:noframes R\"<b>\" E:noframes S:style R\"&amp;\" E:style";
    QTest::newRow("plaintext has no end")
        << QByteArray("<plaintext><b></plaintext>") << "S:plaintext R\"<b></plaintext>\"!";
    // Raw text is entered by a start tag alone; an end tag of the same name leaves the lexer in
    // text, so the b behind it is a tag.
    QTest::newRow("an end tag alone starts no raw text")
        << QByteArray("</script><b>") << "E:script S:b";
}

void TestHtmlLexer::tokens() {
    QFETCH(QByteArray, text);
    QFETCH(QString, tokens);
    QCOMPARE(described(text), tokens);
}

// Worked offsets: href covers 4 to 8, the blanks and "=" follow, the opening quote is byte 11, the
// value covers 12 to 15 and the closing quote is byte 15, so the attribute ends at 16. The value
// range leaves out both quotes; only end reaches past them.
void TestHtmlLexer::attributeOffsets() {
    const QByteArray text = "<a  href = \"x>y\" b=c d>";
    Lexer lexer(text);
    Token t;
    QVERIFY(lexer.next(t));
    QCOMPARE(t.kind, TokenKind::StartTag);
    QCOMPARE(t.start, 0);
    QCOMPARE(t.end, text.size());
    QCOMPARE(t.nameStart, 1);
    QCOMPARE(t.nameEnd, 2);
    QCOMPARE(t.attributes.size(), std::size_t(3));
    const Attribute& href = t.attributes[0];
    QCOMPARE(href.nameStart, 4);
    QCOMPARE(href.nameEnd, 8);
    QVERIFY(href.hasValue);
    QCOMPARE(href.quote, '"');
    QCOMPARE(text[href.valueStart - 1], '"');
    QCOMPARE(text.mid(href.valueStart, href.valueEnd - href.valueStart), QByteArray("x>y"));
    QCOMPARE(href.end, 16); // behind the closing quote
    const Attribute& b = t.attributes[1];
    QCOMPARE(text.mid(b.valueStart, b.valueEnd - b.valueStart), QByteArray("c"));
    QCOMPARE(b.quote, '\0');
    QCOMPARE(b.end, 20);
    const Attribute& d = t.attributes[2];
    // An attribute without a value has an empty value range and ends with its name, so code that
    // slices the value without asking hasValue gets an empty text.
    QVERIFY(!d.hasValue);
    QCOMPARE(d.end, d.nameEnd);
    QCOMPARE(d.valueStart, d.valueEnd);
    // The tag ends on the page's last byte, so there is nothing more to give: no empty text token
    // follows.
    QVERIFY(!lexer.next(t));
}

// The rows cut the page inside each construct. Once the lexer knows it is in a tag, comment or raw
// text, it hands out that token marked incomplete; where the bytes so far don't settle what
// begins, they stay text.
void TestHtmlLexer::incompleteAtTheEnd_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("in a tag's name") << QByteArray("<ab") << "S:ab!";
    QTest::newRow("before an attribute") << QByteArray("<a ") << "S:a!";
    QTest::newRow("in an attribute's name") << QByteArray("<a bc") << "S:a{bc}!";
    QTest::newRow("behind =") << QByteArray("<a b=") << "S:a{b=}!";
    QTest::newRow("in a quoted value") << QByteArray("<a b='x>") << "S:a{b='x>'}!";
    QTest::newRow("in an unquoted value") << QByteArray("<a b=x") << "S:a{b=x}!";
    // A slash at the very end does not make the tag self-closing, since the ">" that would confirm
    // it has not been read.
    QTest::newRow("behind /") << QByteArray("<a /") << "S:a!";
    QTest::newRow("in an end tag") << QByteArray("</a") << "E:a!";
    QTest::newRow("in a comment") << QByteArray("<!--x") << "C\"x\"!";
    // The two dashes stay in the comment's text, because without the ">" they have not closed it.
    QTest::newRow("in a comment's end") << QByteArray("<!--x--") << "C\"x--\"!";
    QTest::newRow("in a DOCTYPE") << QByteArray("<!DOCTYPE ht") << "D:ht!";
    QTest::newRow("in a bogus comment") << QByteArray("<?x") << "B\"?x\"!";
    QTest::newRow("in a script") << QByteArray("<script>x") << "S:script R\"x\"!";
    // The half-read end tag goes back into the raw text, as its name might still turn out to be
    // another one.
    QTest::newRow("in an end tag's name in a script")
        << QByteArray("<script>x</scr") << "S:script R\"x</scr\"!";
    QTest::newRow("in an escaped script") << QByteArray("<script><!--x") << "S:script R\"<!--x\"!";
    QTest::newRow("in a textarea's reference")
        << QByteArray("<textarea>&am") << "S:textarea R\"&am\"!";
    QTest::newRow("a lone <") << QByteArray("a<") << "T\"a<\"!";
    QTest::newRow("</") << QByteArray("</") << "T\"</\"!";
    QTest::newRow("<!-") << QByteArray("<!-") << "T\"<!-\"!";
    QTest::newRow("<!DOC") << QByteArray("<!DOC") << "T\"<!DOC\"!";
    QTest::newRow("&#") << QByteArray("&#") << "T\"&#\"!";
    // Unlike a known name with a blank behind it, one cut off by the end of the page is not taken
    // as a reference: a ";" or more letters might follow.
    QTest::newRow("a reference's name") << QByteArray("&amp") << "T\"&amp\"!";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestHtmlLexer::incompleteAtTheEnd() {
    QFETCH(QByteArray, text);
    QFETCH(QString, tokens);
    QCOMPARE(described(text), tokens);
}

void TestHtmlLexer::noscriptFollowsScripting() {
    const QByteArray text = "<noscript><b>x</b></noscript>";
    QCOMPARE(described(text), QStringLiteral("S:noscript R\"<b>x</b>\" E:noscript"));
    // LexOptions{false} turns scripting off, and the element's content is then lexed as ordinary
    // markup. The default options, used in the check above, read it as raw text.
    QCOMPARE(described(text, TextState, 0, -1, LexOptions{false}),
             QStringLiteral("S:noscript S:b T\"x\" E:b E:noscript"));
}

// The state a lex ends in at a line's start, given to a lex of the rest, reads the rest as the
// lex from the page's start does.
void TestHtmlLexer::resumesFromTheStateOfEachLine() {
    int lines = 0;
    QSet<LexState> states;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        const QByteArray page = generatedPage(seed);
        const std::vector<Kept> whole = lexed(page);
        for (const qsizetype cut : lineStarts(page)) {
            LexState state = TextState;
            std::vector<Kept> resumed;
            std::vector<Kept> wanted;
            const bool equal = resumesAt(page, whole, cut, &state, &resumed, &wanted);
            // A state fits in 12 bits and is never negative. Code that stores line states may
            // count on that range, so a new state that outgrows it has to fail here.
            QVERIFY(state >= 0 && state < (1 << 12));
            states.insert(state);
            // The warning comes first because QFAIL leaves the function. With the seed, the cut
            // and the state it gives all that is needed to repeat the one case.
            if (!equal) {
                qWarning("page %u, line at %lld, state %d:\n%s\nresumed: %s\nwanted:  %s", seed,
                         static_cast<long long>(cut), state, page.constData(),
                         qPrintable(describedKept(page, resumed)),
                         qPrintable(describedKept(page, wanted)));
                QFAIL("a line lexed from its state reads otherwise");
            }
            ++lines;
        }
    }
    // Guards against passing on nothing: if the generator or the search for line starts gave
    // hardly any lines, the checks in the loop would hold without testing much.
    QVERIFY(lines > 1000);
    // The pages put line breaks in text, in start and end tags (before and after an attribute's
    // name, behind "=", in both kinds of quoted value, in a raw text element's start tag), in
    // comments, DOCTYPEs, bogus comments, raw text, escapable raw text, plain text, and in a
    // script's text, its escape and its double escape.
    auto seen = [&](QByteArrayView before) { return states.contains(stateAfter(before)); };
    // Each check lexes a short prefix and asks whether the very same state number turned up at
    // some line start of the random pages. If a change to the pieces loses a state, the check for
    // it fails instead of the coverage quietly shrinking.
    QVERIFY(seen("x\n"));
    QVERIFY(seen("<a\n"));
    QVERIFY(seen("<a b\n"));
    QVERIFY(seen("<a b=\n"));
    QVERIFY(seen("<a b='\n"));
    QVERIFY(seen("<a b=\"\n"));
    // This state has to differ from the one inside an ordinary tag: the ">" on a later line must
    // still lead into script text, so the state carries which element the tag opens.
    QVERIFY(seen("<script\n"));
    QVERIFY(seen("</x\n"));
    QVERIFY(seen("<!--\n"));
    QVERIFY(seen("<!DOCTYPE\n"));
    QVERIFY(seen("<!DOCTYPE\nhtml\n"));
    QVERIFY(seen("<?\n"));
    QVERIFY(seen("<style>\n"));
    QVERIFY(seen("<textarea>\n"));
    QVERIFY(seen("<plaintext>\n"));
    // Three states for one element, since the same end tag means different things: in the script's
    // text and its escape it ends the script, in the double escape it only steps back out.
    QVERIFY(seen("<script>\n"));
    QVERIFY(seen("<script><!--\n"));
    QVERIFY(seen("<script><!--<script>\n"));
}

// The value 0x1000 lies just past the 12-bit range, but most of the others lie within it, so a
// range check alone won't do: the lexer also has to refuse combinations of bits that mean nothing.
void TestHtmlLexer::givenStatesThatNoLineBeginsIn() {
    // A state that is no state of the lexer begins in text; so does a negative one.
    for (const LexState bad : {-1, 0xF, 0x1000, 0x0F6, 0x0A3, 0xF01})
        QCOMPARE(described("<b>x", bad), QStringLiteral("S:b T\"x\"!"));
}

// Lexed up to each byte, from memory that ends there: no read past the limit, the tokens that
// are complete are those of the whole lex, and the one cut off says so.
void TestHtmlLexer::byteLimit() {
    for (quint32 seed = 500; seed < 540; ++seed) {
        const QByteArray page = generatedPage(seed);
        const std::vector<Kept> whole = lexed(page);
        // The bound is inclusive, so the last round lexes the full page, and the first one lexes
        // no bytes at all.
        for (qsizetype limit = 0; limit <= page.size(); ++limit) {
            const auto bytes = std::make_unique<char[]>(static_cast<size_t>(limit) + 1);
            std::memcpy(bytes.get(), page.constData(), static_cast<size_t>(limit));
            const QByteArrayView cut(bytes.get(), limit);
            const std::vector<Kept> part = lexed(cut);
            for (std::size_t k = 0; k < part.size(); ++k) {
                const Token& t = part[k].token;
                QVERIFY(t.end <= limit);
                // Both lexes start at byte 0, so tokens can be compared by index. One that has
                // others behind it must be finished and equal to its counterpart, which means a
                // cut never changes what was read well before it.
                if (k + 1 < part.size()) {
                    QVERIFY2(!t.incomplete, "only the last token may be cut off");
                    QVERIFY2(same(part[k], whole[k]), qPrintable(page.left(limit)));
                } else if (!t.incomplete) {
                    // A last token that ends exactly at the cut, such as a closed tag, need not be
                    // marked; then it has to equal the whole lex's token.
                    QVERIFY2(same(part[k], whole[k]), qPrintable(page.left(limit)));
                } else {
                    // The unfinished token runs up to the limit, so no bytes at the end are
                    // dropped without a token.
                    QCOMPARE(t.end, limit);
                }
            }
        }
    }
    // A lex from the middle with a limit reads only between them.
    const QByteArray text = "<p a='1'><b>two</b></p>";
    // Bytes 9 to 15 hold the b start tag and "two", and the end tag at 15 is not seen. A limit of
    // 5 stops behind the "=", and one of 7 stops just before the closing quote, which only the
    // printed form adds.
    QCOMPARE(described(text, TextState, 9, 15), QStringLiteral("S:b T\"two\"!"));
    QCOMPARE(described(text, TextState, 0, 5), QStringLiteral("S:p{a=}!"));
    QCOMPARE(described(text, TextState, 0, 7), QStringLiteral("S:p{a='1'}!"));
}

// Only tags and comments are found by a place; text, raw text and references give none. Places are
// searched for in the page, not written as numbers, so the page can change without breaking the
// rows.
void TestHtmlLexer::tokenAtByte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("token"); // empty: none
    const QByteArray page = "ab <p title=\"<b>\" x>cd<!-- <i> -->e<script><u></script>&amp;";
    const int p = static_cast<int>(page.indexOf("<p"));
    const int gt = static_cast<int>(page.indexOf(">cd"));
    QTest::newRow("in text") << page << 1 << "";
    QTest::newRow("on a tag's <") << page << p << "S:p{title=\"<b>\",x}";
    QTest::newRow("on a tag's >") << page << gt << "S:p{title=\"<b>\",x}";
    QTest::newRow("on a < inside a quoted value")
        << page << static_cast<int>(page.indexOf("<b")) << "S:p{title=\"<b>\",x}";
    QTest::newRow("behind a tag") << page << gt + 1 << "";
    QTest::newRow("on a tag inside a comment")
        << page << static_cast<int>(page.indexOf("<i")) << "C\" <i> \"";
    QTest::newRow("on a tag inside a script") << page << static_cast<int>(page.indexOf("<u")) << "";
    QTest::newRow("on a script's end tag")
        << page << static_cast<int>(page.indexOf("</script") + 3) << "E:script";
    QTest::newRow("on a reference") << page << static_cast<int>(page.indexOf("&amp")) << "";
    // Byte 4 is the blank behind the tag's name. A tag that the page leaves open still holds the
    // places up to the page's end, which matters while it is being typed.
    QTest::newRow("in a tag the page ends inside")
        << QByteArray("x <a href='") << 4 << "S:a{href=''}!";
    QTest::newRow("outside the page") << page << 1000 << "";
    QTest::newRow("before the page") << page << -1 << "";
}

void TestHtmlLexer::tokenAtByte() {
    QFETCH(QByteArray, text);
    QFETCH(int, at);
    QFETCH(QString, token);
    const std::optional<FoundToken> found = tokenAt(text, at);
    QCOMPARE(found ? describedToken(text, found->token, found->attributes) : QString(), token);
    if (found) {
        // The range is half open: the ">" at byte 19 of the sample page belongs to the tag, byte
        // 20 behind it does not.
        QVERIFY(found->token.start <= at && at < found->token.end);
        // The list inside the token is left empty on purpose for the caller; the attributes are to
        // be read from the FoundToken beside it.
        QVERIFY(found->token.attributes.empty());
    }
}

// The value fills bytes 10 to 209 and href begins at 212. Looking back only 20 bytes starts the
// lexer at 192, among the x's, where nothing shows that a tag is open.
void TestHtmlLexer::tokenAtLooksBackNoFurtherThanAsked() {
    const QByteArray text = "<a title='" + QByteArray(200, 'x') + "' href=y>";
    const qsizetype href = text.indexOf("href");
    const auto near = tokenAt(text, href);
    QVERIFY(near);
    QCOMPARE(near->token.start, 0);
    // From 20 bytes back the lexer begins inside the value and reads text.
    QVERIFY(!tokenAt(text, href, 20));
}

void TestHtmlLexer::tagsOfARange() {
    const QByteArray text = "<a><!--<x>--><b c='>'></b><script><y></script><d e\n=f><g>";
    auto tagsIn = [&](qsizetype from, qsizetype to, int stopAfter = 100) {
        QStringList out;
        forEachTag(text, from, to, [&](const Token& t) {
            out << describedToken(text, t, t.attributes) + QStringLiteral("@%1").arg(t.start);
            // The callback's answer steers the walk: true goes on, false ends it. With stopAfter 2
            // the second tag is still listed, then the walk stops.
            return out.size() < stopAfter;
        });
        return out.join(QLatin1Char(' '));
    };
    QCOMPARE(tagsIn(0, text.size()),
             QStringLiteral("S:a@0 S:b{c='>'}@13 E:b@22 S:script@26 E:script@37 S:d{e=f}@46 "
                            "S:g@54"));
    // A tag that begins before the range's end is read whole.
    QCOMPARE(tagsIn(3, 48), QStringLiteral("S:b{c='>'}@13 E:b@22 S:script@26 E:script@37 "
                                           "S:d{e=f}@46"));
    // The b tag begins at 13, which is the range's exclusive end, so it is left out; with an end
    // of 14 it is in and is read to its own end at 22.
    QCOMPARE(tagsIn(0, 13), QStringLiteral("S:a@0"));
    // A tag whose "<", or "</", stands just before the range's end.
    QCOMPARE(tagsIn(0, 14), QStringLiteral("S:a@0 S:b{c='>'}@13"));
    // Starting at 14, behind the b tag's "<", the rest of that tag reads as text and is not
    // reported. The end tag at 22 counts even though the range stops between its "<" and its
    // slash.
    QCOMPARE(tagsIn(14, 23), QStringLiteral("E:b@22"));
    QCOMPARE(tagsIn(14, 24), QStringLiteral("E:b@22"));
    QCOMPARE(tagsIn(0, text.size(), 2), QStringLiteral("S:a@0 S:b{c='>'}@13"));
    // Begun in a state: inside the quoted value of a tag whose start lies before.
    const QByteArray rest = "x>y' z><b>";
    QStringList out;
    forEachTag(
        rest, 0, rest.size(),
        [&](const Token& t) {
            out << describedToken(rest, t, t.attributes);
            return true;
        },
        stateAfter("<a q='\n"));
    // The tag's name and the attribute's name lie before these bytes, so both print empty, and "+"
    // marks the token as continued. The state still knows the single quote, so the ">" in the
    // value doesn't end the tag.
    QCOMPARE(out.join(QLatin1Char(' ')), QStringLiteral("+S:{='x>y',z} S:b"));
}

QTEST_GUILESS_MAIN(TestHtmlLexer)
#include "test_html_lexer.moc"
