// Searching a text and what replaces a match, as pure functions of the text: plain texts and
// regular expressions, the options, wrapping of empty matches, the cap on the work at one
// place, and the expansion of groups in a replacement.
#include "document/TextSearch.h"
#include "platform/Error.h"

#include <QTest>

using namespace bv;

namespace {

// Every match as "start-end" in bytes.
QStringList matches(const QString& pattern, const SearchOptions& options, const QByteArray& text) {
    // The positions are byte offsets into the UTF-8 text, not characters, so an accented letter
    // such as é counts two. The -1 sets no limit on where a match may start, and returning true
    // asks for the next match.
    QStringList out;
    TextSearch s(pattern, options);
    s.forEach(text, 0, -1, [&](const TextMatch& m) {
        out << QStringLiteral("%1-%2").arg(m.start).arg(m.end);
        return true;
    });
    return out;
}

// The text with every match replaced, as the search bar replaces all.
QByteArray replaced(const QString& pattern, const SearchOptions& options, const QByteArray& text,
                    const QString& with, const QByteArray& lineBreak = "\r\n") {
    TextSearch s(pattern, options);
    // The replacement is built from the search as well as from its text, because the search
    // decides whether $1 is a group or plain text and which groups exist.
    const Replacement r(with, s, lineBreak);
    QByteArray out;
    // End of the last match copied. The bytes from here to the next match are kept as they are. An
    // empty match has start equal to end, so it inserts text without dropping a byte.
    qsizetype done = 0;
    s.forEach(text, 0, -1, [&](const TextMatch& m) {
        out += text.mid(done, m.start - done);
        r.appendTo(out, text, m);
        done = m.end;
        return true;
    });
    // Adds what follows the last match. With no match at all, done is still 0 and the whole text
    // comes back unchanged.
    return out + text.mid(done);
}

// The same plain text as an expression: each ASCII character that is not a letter or a digit
// escaped. Expressions always go to the expression engine, so this is the general search that
// a plain text's own search must agree with.
QString asExpression(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // Letters and digits must stay bare, since a backslash before them can give them a
        // meaning, as in \b or \1. Both halves of a surrogate pair are above 0x80, so no backslash
        // gets between them.
        if (c.unicode() < 0x80 && !c.isLetterOrNumber()) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Every match with its groups, from `from` to those starting at or before `lastStart`.
QStringList everyMatch(const TextSearch& s, const QByteArray& text, qsizetype from,
                       qsizetype lastStart) {
    QStringList out;
    s.forEach(text, from, lastStart, [&](const TextMatch& m) {
        QStringList groups;
        // The groups go into the string too, so a plain search must report them just as the engine
        // does, not only the same start and end.
        for (qsizetype g : m.groups)
            groups << QString::number(g);
        out << QStringLiteral("%1-%2 (%3)").arg(m.start).arg(m.end).arg(groups.join(' '));
        return true;
    });
    return out;
}

// The flags are, in order: match case, whole words, regular expression. With none set, a search is
// for plain text in any case.
constexpr SearchOptions Plain{};
constexpr SearchOptions Case{true, false, false};
constexpr SearchOptions Words{false, true, false};
constexpr SearchOptions Regex{false, false, true};
constexpr SearchOptions RegexCase{true, false, true};
constexpr SearchOptions RegexWords{false, true, true};

} // namespace

// Test data columns store their values through Qt's metatype system, which has to know the type.
// The macro must stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(bv::SearchOptions)

class SearchTextTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a function named with _data first to fill the table, then the test of the same
    // name once for each row. The column names must match those in QFETCH.
    void findsEveryMatch_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<SearchOptions>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain, any case") << "body" << Plain << QByteArray("<BODY>body</Body>")
                                         << QStringList{"1-5", "6-10", "12-16"};
        QTest::newRow("plain, case matched")
            << "body" << Case << QByteArray("<BODY>body</Body>") << QStringList{"6-10"};
        // A dot taken as a wildcard would also accept things like axb. The last candidate lacks
        // its closing bracket, so only 4-11 is left.
        QTest::newRow("plain text holding expression characters")
            << "a.b*(c)" << Plain << QByteArray("axb a.b*(c) a.b*(c") << QStringList{"4-11"};
        QTest::newRow("plain backslashes and dollars")
            << "\\1$&" << Plain << QByteArray("x\\1$&y") << QStringList{"1-5"};
        // An underscore and a letter both continue a word, which rules out cat_, cats and concat.
        // A full stop does not, so the last cat at 21-24 counts.
        QTest::newRow("whole words, ASCII")
            << "cat" << Words << QByteArray("cat concat cat_ cats cat.")
            << QStringList{"0-3", "21-24"};
        // The byte after the first caf is the start of é. The check must see the whole letter
        // there, not a lone non-ASCII byte, to reject 0-3.
        QTest::newRow("whole words know accented letters")
            << "caf" << Words << QByteArray("caf\xc3\xa9 caf") << QStringList{"6-9"};
        QTest::newRow("case folding beyond ASCII")
            << "\u00c9T\u00c9" << Plain << QByteArray("\xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89")
            << QStringList{"0-5", "6-11"};
        // The literal is split before b because a hex escape takes every hex digit that follows,
        // and b is one.
        QTest::newRow("emoji found whole") << "\U0001F600" << Plain
                                           << QByteArray("a\xf0\x9f\x98\x80"
                                                         "b")
                                           << QStringList{"1-5"};
        QTest::newRow("regex groups and classes")
            << "<H([1-6])>" << Regex << QByteArray("<H1>a</H1><h7><h2>")
            << QStringList{"0-4", "14-18"};
        QTest::newRow("regex, case matched")
            << "<h[1-6]>" << RegexCase << QByteArray("<H1><h2>") << QStringList{"4-8"};
        QTest::newRow("regex, whole words")
            << "\\w+at" << RegexWords << QByteArray("cat concat, flat!")
            << QStringList{"0-3", "4-10", "12-16"};
        // An open \Q quotes everything up to the end of the expression. A word check added behind
        // it must not be swallowed as literal text.
        QTest::newRow("whole words round an open \\Q")
            << "\\Qa.b" << RegexWords << QByteArray("a.b xa.b") << QStringList{"0-3"};
        // The engine accepts such a setting only at the very start of an expression, so a word
        // check must not be put in front of it.
        QTest::newRow("whole words behind a leading setting")
            << "(*NO_JIT)cat" << RegexWords << QByteArray("concat cat") << QStringList{"7-10"};
        QTest::newRow("line breaks of every style")
            << "\\r?\\n"
            << Regex << QByteArray("a\r\nb\nc") << QStringList{"1-3", "4-5"};
        QTest::newRow("across a line break")
            << "b\\r?\\nc" << Regex << QByteArray("ab\r\ncd") << QStringList{"1-5"};
        // The x at byte 4 has an a on both sides and is no match. The $ has to hold before the CR
        // at byte 1, and the ^ after the LF at byte 7.
        QTest::newRow("^ and $ at every line, CRLF one break")
            << "^x|x$" << Regex << QByteArray("x\r\naxa\r\nx") << QStringList{"0-1", "8-9"};
        QTest::newRow("dot is no line break")
            << "a.b" << Regex << QByteArray("a\nb a\rb axb") << QStringList{"8-11"};
        QTest::newRow("ECMAScript \\u escapes")
            << "\\u00e9|\\u{1F600}" << Regex << QByteArray("\xc3\xa9\xf0\x9f\x98\x80")
            << QStringList{"0-2", "2-6"};
        // The engine's own default reads a ] right after [ as a member of the class. Here a[] can
        // never match, and b[^] takes the b together with the line break after it, 2-4.
        QTest::newRow("empty class matches nothing, [^] anything")
            << "a[]|b[^]" << Regex << QByteArray("a b\n") << QStringList{"2-4"};
        // The lazy part runs past </i> at byte 4, because \1 holds b and only </b> can close the
        // match at 12.
        QTest::newRow("lazy quantifier and back reference")
            << "<(\\w+)>.*?</\\1>" << Regex << QByteArray("<b>x</i></b><i>y</i>")
            << QStringList{"0-12", "12-20"};
        QTest::newRow("lookbehind and lookahead")
            << "(?<=\\$)\\d+(?=\\.)" << Regex << QByteArray("$12. 34. $5") << QStringList{"1-3"};
        // The é fills bytes 1 and 2. No empty match may be reported at 2, inside the letter, so
        // the search goes from 1 to 3. After x at 3-4 the empty match at the end still counts.
        QTest::newRow("empty matches move on, one character at a time")
            << "x*" << Regex << QByteArray("a\xc3\xa9x") << QStringList{"0-0", "1-1", "3-4", "4-4"};
        // Position 2, between CR and LF, is no line end, so the matches are 1-1 and the end of the
        // text at 4-4.
        QTest::newRow("empty matches step over a CRLF whole")
            << "$" << Regex << QByteArray("a\r\nb") << QStringList{"1-1", "4-4"};
        QTest::newRow("nothing to find") << "zzz" << Plain << QByteArray("abc") << QStringList{};
        QTest::newRow("empty text") << "a" << Regex << QByteArray() << QStringList{};
    }
    void findsEveryMatch() {
        QFETCH(QString, pattern);
        QFETCH(SearchOptions, options);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QCOMPARE(matches(pattern, options, text), expected);
    }

    // A plain text is looked for byte by byte; what it finds must be exactly what the
    // expression engine finds for the same text as an expression.
    void aPlainTextFindsWhatTheEngineFinds_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<SearchOptions>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("lastStart");
        QTest::addColumn<int>("count"); // of the engine's matches
        // The needles start at bytes 0, 7, 14, 21, 29, 37, 45, 55, 62, 73 and 80. Only the first
        // four and the last stand as whole words; the others touch a letter, a digit or an
        // underscore. The counts below depend on these places, so a change here means recounting
        // them.
        const QByteArray mixed = "Needle needle NEEDLE nEeDlE\r\nneedles needle_ 1needle "
                                 "\xC3\xA9needle needle\xC3\xA9 \xCE\xB1needle needle";
        QTest::newRow("any case") << "needle" << Plain << mixed << 0 << -1 << 11;
        QTest::newRow("match case") << "Needle" << Case << mixed << 0 << -1 << 1;
        QTest::newRow("whole words, letters of any language")
            << "needle" << Words << mixed << 0 << -1 << 5;
        QTest::newRow("whole words, match case")
            << "needle" << SearchOptions{true, true, false} << mixed << 0 << -1 << 2;
        // The starts from 5 to 40 are 7, 14, 21, 29 and 37. The needle at 0 began before 5 and is
        // not found from its middle.
        QTest::newRow("from and last start") << "needle" << Plain << mixed << 5 << 40 << 5;
        // The limit is on the start alone: the match at 7 counts although it ends at 13.
        QTest::newRow("a match over the last start") << "needle" << Plain << mixed << 0 << 7 << 2;
        // Matches do not overlap. After 0-2 the search goes on at 2, giving 2-4, and the single a
        // left over is too short.
        QTest::newRow("overlapping places") << "aa" << Plain << QByteArray("aaaaa") << 0 << -1 << 2;
        QTest::newRow("marks and spaces")
            << "a.b (c)" << Plain << QByteArray("a.b (c) axb (c) A.B (C)") << 0 << -1 << 2;
        // A match may end between the CR and the LF of one break, as 0-2 does here; the second is
        // 3-5.
        QTest::newRow("a line break in the text")
            << "x\r" << Plain << QByteArray("x\r\nx\rX\n") << 0 << -1 << 2;
        QTest::newRow("at both ends") << "ab" << Plain << QByteArray("abxab") << 0 << -1 << 2;
        QTest::newRow("longer than the text") << "abc" << Plain << QByteArray("ab") << 0 << -1 << 0;
        // The engine's case folding matches the Kelvin sign with k and the long s with s.
        QTest::newRow("the Kelvin sign")
            << "kilo" << Plain << QByteArray("Kilo \xE2\x84\xAAilo kILO") << 0 << -1 << 3;
        QTest::newRow("the long s") << "use" << Words
                                    << QByteArray("USE u\xC5\xBF"
                                                  "e use")
                                    << 0 << -1 << 3;
        // The sign starts at 2, just within the limit, and ends at 5. The plain k at 5 is past the
        // limit.
        QTest::newRow("the Kelvin sign at the last start")
            << "k" << Plain << QByteArray("ab\xE2\x84\xAAk") << 0 << 2 << 1;
        QTest::newRow("the Kelvin sign with match case")
            << "kilo" << Case << QByteArray("kilo \xE2\x84\xAAilo") << 0 << -1 << 1;
    }

    void aPlainTextFindsWhatTheEngineFinds() {
        QFETCH(QString, pattern);
        QFETCH(SearchOptions, options);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, lastStart);
        QFETCH(int, count);
        // Case and whole words are kept, so the two searches differ only in how they look.
        SearchOptions asRegex = options;
        asRegex.regularExpression = true;
        const QStringList general =
            everyMatch(TextSearch(asExpression(pattern), asRegex), text, from, lastStart);
        // The fixed count guards the comparison below: without it, two searches that both found
        // nothing would agree and pass.
        QCOMPARE(general.size(), count);
        QCOMPARE(everyMatch(TextSearch(pattern, options), text, from, lastStart), general);
    }

    void nextAndPrevious() {
        const QByteArray text = "ab ab ab";
        TextSearch s(QStringLiteral("ab"), Plain);
        // The matches start at 0, 3 and 6. next() takes the first that starts at or after the
        // position, while previous() takes the last that starts strictly before it, so asking from
        // a match's own start gives the one before.
        QCOMPARE(s.next(text, 0)->start, 0);
        QCOMPARE(s.next(text, 1)->start, 3);
        QVERIFY(!s.next(text, 7));
        QVERIFY(!s.next(text, 1, 2)); // no match starts by then
        QCOMPARE(s.next(text, 1, 3)->start, 3);
        QCOMPARE(s.previous(text, 6)->start, 3);
        QCOMPARE(s.previous(text, 3)->start, 0);
        QVERIFY(!s.previous(text, 0));
        // A position past the end of the text is allowed.
        QCOMPARE(s.previous(text, text.size() + 1)->start, 6);
        QVERIFY(!s.previous(text, 9, 7)); // none from 7 on
        // An empty match at the start is passed over when asked.
        TextSearch empty(QStringLiteral("^"), Regex);
        QCOMPARE(empty.next("a\nb", 0, -1, true)->start, 2);
        QCOMPARE(empty.next("a\nb", 0)->start, 0);
    }

    // Looking back goes in windows that grow: a match far behind is found, and the nearest one.
    void previousReachesFarBack() {
        QByteArray text = "needle ";
        text += QByteArray(300 * 1024, 'x');
        text += " needle";
        TextSearch s(QStringLiteral("needle"), Plain);
        // The last needle starts at size - 6, so a bound of size - 7 shuts it out and only the one
        // at 0, some 300 KB back, remains.
        QCOMPARE(s.previous(text, text.size() - 7)->start, 0);
        QCOMPARE(s.previous(text, text.size() + 1)->start, text.size() - 6);
    }

    void matchAtTheSelection() {
        TextSearch s(QStringLiteral("a+"), Regex);
        // The match has to fill the given range exactly: a+ at 1 takes bytes 1 to 4.
        QVERIFY(s.matchAt("xaaay", 1, 4));
        QVERIFY(!s.matchAt("xaaay", 1, 3)); // the match there is longer
        QVERIFY(!s.matchAt("xaaay", 0, 1));
    }

    void badExpressionsTellWhatAndWhere_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("at");
        // Positions count from 1, so an error found at the end of five characters is reported at
        // 6.
        QTest::newRow("unclosed bracket") << "ab[cd" << false << "missing terminating ]" << 6;
        QTest::newRow("unclosed group") << "(ab" << false << "missing closing parenthesis" << 4;
        QTest::newRow("nothing to repeat") << "a|*" << false << "quantifier does not follow" << 3;
        // The position must be the same as without whole words: it refers to the text as typed,
        // whatever the option adds around it.
        QTest::newRow("unclosed bracket, whole words")
            << "ab[cd" << true << "missing terminating ]" << 6;
    }
    void badExpressionsTellWhatAndWhere() {
        QFETCH(QString, pattern);
        QFETCH(bool, wholeWords);
        QFETCH(QString, what);
        QFETCH(int, at);
        TextSearch s(pattern, SearchOptions{false, wholeWords, true});
        QVERIFY(!s.isValid());
        QVERIFY2(s.error().contains(what), qPrintable(s.error()));
        QVERIFY2(s.error().endsWith(QStringLiteral("at character %1").arg(at)),
                 qPrintable(s.error()));
        QVERIFY(!s.next("ab[cd", 0)); // a bad search finds nothing and does not fail
        // The same text is no expression for a plain search.
        QVERIFY(TextSearch(pattern, Plain).isValid());
    }

    void halfOfAPairIsFoundNowhere() {
        // This is the first half of the pair for the emoji in the text below. Half a pair has no
        // valid UTF-8 form, so it can match nothing, yet the search does not count as empty.
        TextSearch s(QString(QChar(0xD83D)), Plain);
        QVERIFY(!s.isEmpty());
        QVERIFY(!s.next("a\xf0\x9f\x98\x80?", 0));
    }

    // An expression that backtracks without end stops with an error, and quickly.
    void runawayExpressionStops() {
        // The ! keeps $ from matching after the run, so the engine would try each way of splitting
        // 40 letters into groups, 2 to the power of 39 from the first letter alone.
        const QByteArray text = QByteArray(40, 'a') + "!";
        TextSearch s(QStringLiteral("(a+)+$"), Regex);
        // The expression itself is well formed; the error comes only from running it on a text.
        QVERIFY(s.isValid());
        try {
            s.next(text, 0);
            QFAIL("no error");
        } catch (const Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("too much work")),
                     qPrintable(e.message()));
        }
    }

    void cancelStopsForEach() {
        std::atomic<bool> cancel{false};
        int seen = 0;
        TextSearch(QStringLiteral("a"), Plain)
            .forEach(
                QByteArray(100, 'a'), 0, -1,
                [&](const TextMatch&) {
                    // The callback still returns true after setting the flag, so the flag alone
                    // ends the search. It has to be looked at between matches for the count to
                    // stay at 10 of 100.
                    if (++seen == 10) cancel = true;
                    return true;
                },
                &cancel);
        QCOMPARE(seen, 10);
    }

    void replacements_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<SearchOptions>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("groups as $n") << "(\\w+)@(\\w+)" << Regex << QByteArray("me@home, you@work")
                                      << "$2:$1" << QByteArray("home:me, work:you");
        QTest::newRow("groups as \\n") << "(\\w+)@(\\w+)" << Regex << QByteArray("me@home")
                                       << "\\2-\\1" << QByteArray("home-me");
        QTest::newRow("whole match")
            << "b+" << Regex << QByteArray("abbc") << "[$&|$0|\\0]" << QByteArray("a[bb|bb|bb]c");
        // Unescaped, the replacement is $$\\$. The pair $$ gives one dollar, the pair of
        // backslashes gives one backslash, and the lone $ at the end stands for itself.
        QTest::newRow("dollar and backslash")
            << "x" << Regex << QByteArray("x") << "$$\\\\$" << QByteArray("$\\$");
        // With a single group, $10 is read as $1 followed by a 0, which gives a0, and the $1 after
        // it adds the last a.
        QTest::newRow("two digits only when there are that many groups")
            << "(a)" << Regex << QByteArray("a") << "$10$1" << QByteArray("a0a");
        QTest::newRow("a group the expression lacks stays as typed")
            << "(a)" << Regex << QByteArray("a") << "$2\\3" << QByteArray("$2\\3");
        QTest::newRow("named group") << "(?<tag>\\w+)=" << Regex << QByteArray("alt=")
                                     << "$<tag>:$<none>" << QByteArray("alt:$<none>");
        QTest::newRow("a group that took no part gives nothing")
            << "(a)|(b)" << Regex << QByteArray("b") << "[$1][$2]" << QByteArray("[][b]");
        // Both \n and \r\n become one line break of the page. Expanding only the \n of \r\n would
        // leave a doubled CR.
        QTest::newRow("line breaks in the page's style")
            << "<BR>" << Regex << QByteArray("a<BR>b") << "<BR>\\n|\\r\\n|\\t"
            << QByteArray("a<BR>\r\n|\r\n|\tb");
        QTest::newRow("joining lines across CRLF")
            << "\\r?\\n"
            << Regex << QByteArray("a\r\nb\nc") << " " << QByteArray("a b c");
        // The euro sign is no word character, so no two word characters stand side by side here
        // and the text comes back unchanged.
        QTest::newRow("multi-byte groups") << "(\\w)(\\w)" << Regex
                                           << QByteArray("\xc3\xa9\xe2\x82\xac"
                                                         "a")
                                           << "$2$1"
                                           << QByteArray("\xc3\xa9\xe2\x82\xac"
                                                         "a");
        QTest::newRow("multi-byte letters swapped")
            << "(\\p{L})(\\p{L})" << Regex << QByteArray("\xc3\xa9z") << "$2$1"
            << QByteArray("z\xc3\xa9");
        QTest::newRow("plain search: the text as typed")
            << "a" << Plain << QByteArray("a") << "$1\\n$&" << QByteArray("$1\\n$&");
        // As an expression, an empty pattern could match at every position and put a dash at each,
        // so an empty search has to find nothing.
        QTest::newRow("an empty search replaces nothing")
            << "" << Regex << QByteArray("ab") << "-" << QByteArray("ab");
        QTest::newRow("line starts")
            << "^" << Regex << QByteArray("a\r\nb") << "> " << QByteArray("> a\r\n> b");
    }
    void replacements() {
        QFETCH(QString, pattern);
        QFETCH(SearchOptions, options);
        QFETCH(QByteArray, text);
        QFETCH(QString, with);
        QFETCH(QByteArray, expected);
        QCOMPARE(replaced(pattern, options, text, with), expected);
    }
};

QTEST_APPLESS_MAIN(SearchTextTest)
#include "test_search_text.moc"
