// The text work behind the markup commands, on plain strings.
#include "commands/MarkupText.h"
// The search's header beside it: the two share a namespace and each names its own types.
#include "document/TextSearch.h"

#include <QRandomGenerator>
#include <QTest>
#include <optional>

using bv::ByteRange;
using bv::ReplacedText;

namespace {

// The replacement as a user would do it by hand: search from the start, replace, and again.
std::optional<ReplacedText> byHand(QString text, const QString& find, const QString& with,
                                   int maxSteps) {
    // The counting below relies on a new ReplacedText starting at zero. Its lastEnd gets a value
    // here only after a first match, so callers look at it only when count is above zero.
    ReplacedText r;
    // Each round searches from the start again, because a replacement can form a new occurrence
    // with the text before it: "aabb" with "ab" by "a" becomes "aab", then "aa". An empty find, or
    // a replacement that holds the find, would match without end, so only the step limit stops
    // those.
    for (qsizetype at; (at = text.indexOf(find)) >= 0;) {
        // The count is raised before the test, so maxSteps replacements are allowed and one more
        // match gives no result. This also bounds how far the text can grow.
        if (++r.count > maxSteps) return std::nullopt;
        text.replace(at, find.size(), with);
        // The position counts in the text after this replacement. Later rounds overwrite it, so
        // what is returned fits the final text: in "aabb" above the last match is at 1 and its
        // replacement ends at 2.
        r.lastEnd = at + with.size();
    }
    r.text = text;
    return r;
}

// The length runs from 0 to maxLength, both included, since bounded() leaves out its upper limit;
// the result can therefore be empty. Each byte of the alphabet is taken as one Latin-1 character.
QString randomText(QRandomGenerator& rng, const char* alphabet, int maxLength) {
    const int n = static_cast<int>(rng.bounded(maxLength + 1));
    const int k = static_cast<int>(qstrlen(alphabet));
    QString s;
    for (int i = 0; i < n; ++i)
        s += QLatin1Char(alphabet[rng.bounded(k)]);
    return s;
}

} // namespace

// Qt Test runs the private slots. One whose name ends in _data only fills the table for the slot
// named before it, which then runs once for each row. The names and types in QFETCH must match the
// columns added there.
class MarkupTextTest : public QObject {
    Q_OBJECT
private slots:
    void htmlColor_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("html");
        QTest::newRow("red") << QColor(255, 0, 0) << "#FF0000";
        QTest::newRow("blue") << QColor(0, 0, 255) << "#0000FF";
        // 10 is 0A and 5 is 05 in hexadecimal; without the leading zeros the colour would shrink
        // to "#AAB5".
        QTest::newRow("small parts keep two digits") << QColor(10, 171, 5) << "#0AAB05";
        QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
    }
    void htmlColor() {
        QFETCH(QColor, color);
        QFETCH(QString, html);
        QCOMPARE(bv::htmlColor(color), html);
    }

    // Together the rows pin down one rule: where a bracket is followed directly by b and o in
    // either case, the letters a to z among the first four characters after the bracket become
    // capitals. Nothing else in the text changes.
    void normaliseBodyTags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // In the closing tag a slash follows the bracket, not a b, so it does not match.
        QTest::newRow("lower case tag, closing tag kept") << "<body>x</body>"
                                                          << "<BODY>x</body>";
        QTest::newRow("mixed case with attribute") << "<Body text=\"red\">"
                                                   << "<BODY text=\"red\">";
        QTest::newRow("made-up tag starting bo") << "<bold>"
                                                 << "<BOLD>";
        // The b and o alone decide the match. The digit takes up the third place and stays, and
        // the z in the fourth place is still raised.
        QTest::newRow("third and fourth letters are not tested") << "<bo1z>"
                                                                 << "<BO1Z>";
        QTest::newRow("only a to z change") << "<boéy>"
                                            << "<BOéY>";
        QTest::newRow("blank after the bracket") << "< body>"
                                                 << "< body>";
        QTest::newRow("b not followed by o") << "<br><b>"
                                             << "<br><b>";
        // Fewer than four characters are left here; those that exist are changed and nothing past
        // the end is touched.
        QTest::newRow("near the end of the text") << "x<bo"
                                                  << "x<BO";
        QTest::newRow("three characters after the bracket") << "<bod"
                                                            << "<BOD";
        QTest::newRow("bracket and b at the very end") << "<b"
                                                       << "<b";
        QTest::newRow("single character") << "<"
                                          << "<";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("every occurrence") << "<bo><Bo>\r\n<bO>"
                                          << "<BO><BO>\r\n<BO>";
        // Every character is one, however many QString units or UTF-8 bytes it takes.
        QTest::newRow("an emoji third: the letter behind it is the fourth")
            << "<bo\U0001F600a<body>"
            << "<BO\U0001F600A<BODY>";
        // The accented letter is one QString unit but two UTF-8 bytes. Counting bytes would use up
        // the four places before the a and leave it small.
        QTest::newRow("an accented letter third") << "<bo\u00e9a>"
                                                  << "<BO\u00e9A>";
        QTest::newRow("a CJK character third") << "<bo\u4e2da>"
                                               << "<BO\u4e2dA>";
        QTest::newRow("an emoji fourth: the letter behind it is the fifth") << "<bod\U0001F600a>"
                                                                            << "<BOD\U0001F600a>";
        QTest::newRow("two emoji: the letter behind them is the fifth")
            << "<bo\U0001F600\U0001F600a>"
            << "<BO\U0001F600\U0001F600a>";
        // The emoji takes two QString units, so the y is the fifth unit but the fourth character,
        // and it is the last one in the text.
        QTest::newRow("an emoji and a letter at the very end") << "<bo\U0001F600y"
                                                               << "<BO\U0001F600Y";
        QTest::newRow("a combining mark is a character of its own") << "<boe\u0301a>"
                                                                    << "<BOE\u0301a>";
        // The characters in front take 3 QString units but 7 UTF-8 bytes, so the bracket has a
        // different position in each form of the text.
        QTest::newRow("emoji and CJK before the tag") << "\U0001F600\u4e2d<body>"
                                                      << "\U0001F600\u4e2d<BODY>";
    }
    // The rule on the text, and the letters it finds in the editor's UTF-8 buffer.
    void normaliseBodyTags() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString normalised = text;
        bv::normaliseBodyTags(normalised);
        QCOMPARE(normalised, expected);
        QByteArray bytes = text.toUtf8();
        // The positions are byte offsets and must name small letters only. The subtraction would
        // turn a capital B into a quotation mark, so a wrongly listed letter makes the comparison
        // fail.
        for (qsizetype at : bv::bodyTagLetters(bytes))
            bytes[at] = static_cast<char>(bytes[at] - 'a' + 'A');
        QCOMPARE(QString::fromUtf8(bytes), expected);
    }

    // The rule applied to the editor's UTF-8 bytes changes exactly the letters the rule on the
    // text changes, over random pages made of tag-like pieces.
    void bodyTagLettersMatchTheTextRule() {
        QStringList pages;
        // The pieces are cut so that tags also arise across their joins, such as "<bo" and "dy",
        // and the other characters take two, three and four UTF-8 bytes to shift the offsets.
        const QStringList pieces{"<", "b", "B",      "o",      "O",          "dy", "<bo", "<Bo",
                                 "x", " ", "\u00e9", "\u20ac", "\U0001F600", ">",  "</",  "\r\n"};
        // The fixed seed gives the same pages in each run, so a failure can be repeated.
        QRandomGenerator random(20261220);
        for (int page = 0; page < 2000; ++page) {
            QString text;
            // The upper limit is left out: a page has 1 to 23 pieces.
            const int length = random.bounded(1, 24);
            for (int k = 0; k < length; ++k)
                text += pieces[random.bounded(static_cast<int>(pieces.size()))];
            pages << text;
        }
        // This shows only that the two functions agree. What the right answer is comes from the
        // rows of normaliseBodyTags_data.
        for (const QString& text : pages) {
            QString expected = text;
            bv::normaliseBodyTags(expected);
            QByteArray bytes = text.toUtf8();
            for (qsizetype at : bv::bodyTagLetters(bytes))
                bytes[at] = static_cast<char>(bytes[at] - 'a' + 'A');
            QCOMPARE(QString::fromUtf8(bytes), expected);
        }
    }

    void tagSpans_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("spans"); // start and length of each, in bytes
        QTest::newRow("no tags") << QByteArray("plain text") << QList<int>{};
        QTest::newRow("tags and text on one line")
            << QByteArray("<B>bold</B> x") << QList<int>{0, 3, 7, 4};
        // The line break counts as two bytes: from the bracket at 1 to the closing one there are
        // 11.
        QTest::newRow("tag over two lines") << QByteArray("a<A\r\nHREF=x>b") << QList<int>{1, 11};
        // The first accented letter moves the tag to byte 2, and the one inside makes it 14 bytes
        // long instead of 13.
        QTest::newRow("multi-byte characters inside and before")
            << QByteArray("\xc3\xa9<A TITLE=\"\xc3\xa9\">") << QList<int>{2, 14};
        QTest::newRow("a > in plain text is not a tag")
            << QByteArray("<P>a > b<P>") << QList<int>{0, 3, 8, 3};
        // A second opening bracket comes before any closing one, so the span starts at the later
        // bracket, at 6, and not at 2.
        QTest::newRow("a stray < before a tag") << QByteArray("a < b <B>") << QList<int>{6, 3};
        QTest::newRow("a < that nothing closes") << QByteArray("<B>x<") << QList<int>{0, 3};
        QTest::newRow("markers stay plain text")
            << QByteArray("\xc2\xac<I>\xc3\x97") << QList<int>{2, 3};
    }
    void tagSpans() {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, spans);
        QList<int> got;
        // The spans are laid out flat as start, length, start, length, so one comparison checks
        // their number, order and values.
        for (const ByteRange& r : bv::tagSpans(text))
            got << static_cast<int>(r.start) << static_cast<int>(r.length);
        QCOMPARE(got, spans);
    }

    void replaceRepeatedly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("lastEnd"); // -1: nothing replaced
        // Three replacements: "aaaa", "aaa", "aa", "a". A single pass over the text would stop at
        // "aa".
        QTest::newRow("two a by one turns four into one") << "aaaa"
                                                          << "aa"
                                                          << "a"
                                                          << "a" << 1;
        QTest::newRow("BODY tag names") << "<BODY>\r\nx\r\n</BODY>"
                                        << "BODY"
                                        << "body"
                                        << "<body>\r\nx\r\n</body>" << 17;
        QTest::newRow("case-sensitive") << "Body body"
                                        << "body"
                                        << "X"
                                        << "Body X" << 6;
        QTest::newRow("not found") << "abc"
                                   << "x"
                                   << "y"
                                   << "abc" << -1;
        QTest::newRow("new occurrence with the text before") << "aabb"
                                                             << "ab"
                                                             << "a"
                                                             << "aa" << 2;
        QTest::newRow("new occurrence with the text behind") << "abcc"
                                                             << "bc"
                                                             << "b"
                                                             << "ab" << 2;
        // The text never gets shorter, yet it ends: "aabb", "abab", "baab", "baba", "bbaa". The
        // last match is at 1, so its replacement ends at 3.
        QTest::newRow("same length, moving on") << "aabb"
                                                << "ab"
                                                << "ba"
                                                << "bbaa" << 3;
        // Here searching again from the start would never end, as "cats" holds "cat". The second
        // word starts at 9 after the first has grown, and ends at 13.
        QTest::newRow("replacement holds the text: once each") << "cat and cat"
                                                               << "cat"
                                                               << "cats"
                                                               << "cats and cats" << 13;
        QTest::newRow("replaced by itself") << "a-a"
                                            << "a"
                                            << "a"
                                            << "a-a" << 3;
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x"
                                    << "abc" << -1;
        // An empty replacement does not delete the find: the text stays and nothing counts as
        // replaced.
        QTest::newRow("empty replacement") << "abc"
                                           << "b"
                                           << ""
                                           << "abc" << -1;
        // lastEnd counts QString units: the last replacement starts at 4 and is two units long.
        QTest::newRow("emoji, accented letters and CJK")
            << "\U0001F600\u00e9\u4e2d\U0001F600"
            << "\U0001F600"
            << "\u4e2d\u00e9"
            << "\u4e2d\u00e9\u00e9\u4e2d\u4e2d\u00e9" << 6;
        QTest::newRow("pairs forming new occurrences") << "\U0001F600\U0001F600\U0001F600\U0001F600"
                                                       << "\U0001F600\U0001F600"
                                                       << "\U0001F600"
                                                       << "\U0001F600" << 2;
        QTest::newRow("a combining mark stays behind its letter") << "e\u0301e"
                                                                  << "e"
                                                                  << "a"
                                                                  << "a\u0301a" << 3;
        // The two QString units that together make up the emoji used in the rows below. A plain
        // QString search compares units and would find either half inside the pair; replacing it
        // would leave a broken character.
        const QString high(QChar(0xD83D));
        const QString low(QChar(0xDE00));
        QTest::newRow("the first half of a pair matches nothing") << "a\U0001F600" << high << "x"
                                                                  << "a\U0001F600" << -1;
        QTest::newRow("the second half of a pair matches nothing") << "\U0001F600b" << low + "b"
                                                                   << "x"
                                                                   << "\U0001F600b" << -1;
        QTest::newRow("a letter and the first half matches nothing") << "a\U0001F600a"
                                                                     << "a" + high << "a"
                                                                     << "a\U0001F600a" << -1;
    }
    void replaceRepeatedly() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, expected);
        QFETCH(int, lastEnd);
        const ReplacedText r = bv::replaceRepeatedly(text, find, with);
        QCOMPARE(r.text, expected);
        // A row with -1 must report a count of zero, and the other rows a count above it. The
        // exact count is not checked here but in the comparison with byHand.
        QCOMPARE(r.count > 0, lastEnd >= 0);
        if (lastEnd >= 0) QCOMPARE(r.lastEnd, qsizetype(lastEnd));
    }

    // On random texts over small alphabets, where replacements run into each other all the
    // time, the result is the one of replacing by hand.
    void replaceRepeatedlyMatchesReplacingByHand() {
        QRandomGenerator rng(20261220);
        int compared = 0;
        for (int round = 0; round < 4000; ++round) {
            const QString text = randomText(rng, "ab", 24);
            QString find = randomText(rng, "ab", 3);
            const QString with = randomText(rng, "ab", 4);
            // These cases have no answer by hand: an empty find or a replacement holding the find
            // would match for ever. The rows above cover them, as they do the empty replacement.
            if (find.isEmpty() || with.isEmpty() || with.contains(find)) continue;
            const std::optional<ReplacedText> expected = byHand(text, find, with, 2000);
            // Pairs that run past the limit are left out, since replaceRepeatedly may end those
            // with a single pass instead.
            if (!expected) continue;
            const ReplacedText got = bv::replaceRepeatedly(text, find, with);
            QCOMPARE(got.text, expected->text);
            QCOMPARE(got.count, expected->count);
            if (got.count > 0) QCOMPARE(got.lastEnd, expected->lastEnd);
            ++compared;
        }
        // Guards against the two skips above leaving so few cases that the test would pass without
        // comparing much.
        QVERIFY(compared > 1000);
    }

    // "ab" by "bbaa" doubles the b's each time an a moves on: forty a's would need a text of
    // 2^40 characters. It ends with every occurrence of the text as it stood replaced once.
    void runawayReplacementEndsWithOnePass() {
        const QString text = QString(40, QLatin1Char('a')) + QLatin1Char('b');
        const ReplacedText r =
            bv::replaceRepeatedly(text, QStringLiteral("ab"), QStringLiteral("bbaa"));
        // The text holds "ab" just once, at 39, so one pass keeps 39 letters and adds four: the
        // replacement ends at 43, which is also the end of the text.
        QCOMPARE(r.text, QString(39, QLatin1Char('a')) + QStringLiteral("bbaa"));
        QCOMPARE(r.count, qsizetype(1));
        QCOMPARE(r.lastEnd, qsizetype(43));
    }
};

// The class is declared in this source file and not in a header, so the generated moc code has to
// be included after it.
QTEST_MAIN(MarkupTextTest)
#include "test_markup_text.moc"
