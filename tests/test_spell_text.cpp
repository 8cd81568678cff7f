// Which words of a page a spelling check reads: the text a reader reads, with references
// decoded and the language of the nearest LANG, never markup, raw text, comments or words that
// are no words of a language. Pure: no dictionary, no widget.
#include "external/SpellText.h"
#include "external/Speller.h"
#include "html/References.h"

#include <QTest>

using bv::SpellWord;

namespace {

// The words as "word" or "word@language".
QStringList read(const QByteArray& page) {
    QStringList out;
    // A word without a language stays bare, so a language given by mistake shows up as an
    // unexpected @ suffix.
    for (const SpellWord& w : bv::spellWords(page))
        out << (w.language.isEmpty() ? w.word : w.word + QLatin1Char('@') + w.language);
    return out;
}

} // namespace

// The word tests compare complete lists in page order, so a word too many fails just like a
// missing one. The later tests cover byte ranges, resumed reading, character references and the
// choice of a dictionary.
class SpellTextTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatAReaderReads_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("text between tags")
            << QByteArray("<p class=\"intro\">Hello <b>brave</b> world</p>")
            << QStringList{"Hello", "brave", "world"};
        QTest::newRow("title and text") << QByteArray("<head><title>My page</title></head>Text")
                                        << QStringList{"My", "page", "Text"};
        // The values come in double quotes, single quotes and none, and are read in the order of
        // the attributes.
        QTest::newRow("read attributes")
            << QByteArray("<img src=\"cat.png\" alt=\"A cat\" title='Sleepy'>"
                          "<input placeholder=Name aria-label=\"Your name\">"
                          "<option label=\"First\">")
            << QStringList{"A", "cat", "Sleepy", "Name", "Your", "name", "First"};
        // The values are misspelt words on purpose: if one were read, it would appear in the list.
        QTest::newRow("other attributes are not read")
            << QByteArray("<a href=\"http://exmaple.com/pagge\" class=\"navv\" id=\"topp\" "
                          "style=\"colr: red\">Link</a>")
            << QStringList{"Link"};
        // Whether content is read depends on the name beside it, compared without regard to case.
        // A meta tag with no name is not read.
        QTest::newRow("meta description and keywords, not other meta")
            << QByteArray("<meta name=\"description\" content=\"About cats\">"
                          "<meta name=KEYWORDS content=\"cats, dogs\">"
                          "<meta name=\"viewport\" content=\"width=device-width\">"
                          "<meta content=\"nameless\">")
            << QStringList{"About", "cats", "cats", "dogs"};
        // Named, decimal and hexadecimal references become letters inside a word. &amp; gives no
        // word, and &nbsp; separates fish from chips as a space would.
        QTest::newRow("references decoded in text and values")
            << QByteArray("<p title=\"Cr&egrave;me\">Caf&eacute; na&#239;ve r&#xE9;sum&eacute; "
                          "&amp; fish&nbsp;chips</p>")
            << QStringList{"Crème", "Café", "naïve", "résumé", "fish", "chips"};
        QTest::newRow("style, script, comments and raw text never")
            << QByteArray("<style>p { colr: red }</style><script>var wrng = 1;</script>"
                          "<!-- a commment --><noscript>nosript</noscript><p>Fine</p>")
            << QStringList{"Fine"};
        // Such a word is dropped whole, not cut up: abc123 does not leave "abc". Capitals
        // throughout, as in NASA, are accepted; a capital after a small letter is not.
        QTest::newRow("digits, underscores, inner capitals")
            << QByteArray("<p>abc123 snake_case CamelCase iPhone NASA Hello</p>")
            << QStringList{"NASA", "Hello"};
        // An address is skipped as a unit, so "jane" and "org" don't appear. The comma or full
        // stop after it does not swallow the next word, which is why "and" and "Done" are read.
        QTest::newRow("addresses in text")
            << QByteArray("<p>Write to jane.doe@example.org or see https://example.org/pagge, "
                          "www.exmaple.com and ftp://host/fille. Done</p>")
            << QStringList{"Write", "to", "or", "see", "and", "Done"};
        // E2 80 99 is the typographic apostrophe. Inside a word an apostrophe belongs to it, but
        // at either end it is a quotation mark and is left off.
        QTest::newRow("apostrophes inside words, hyphens between")
            << QByteArray("<p>don't \xE2\x80\x99quoted\xE2\x80\x99 well-known</p>")
            << QStringList{"don't", "quoted", "well", "known"};
        QTest::newRow("a tag ends a word")
            << QByteArray("<p>Tea<br>pot</p>") << QStringList{"Tea", "pot"};
        // An unknown reference is neither read as the word "bogus" nor removed so that "abcd"
        // remains.
        QTest::newRow("an unknown reference splits")
            << QByteArray("<p>ab&bogus;cd</p>") << QStringList{"ab", "cd"};
        QTest::newRow("textarea") << QByteArray("<textarea>Some text</textarea>")
                                  << QStringList{"Some", "text"};
    }
    void readsWhatAReaderReads() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, words);
        QCOMPARE(read(page), words);
    }

    void languagesOfTheNearestLang_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("words");
        // The inner language ends with </span>, and the one of the page holds again for "ami".
        QTest::newRow("page and inner element")
            << QByteArray("<html lang=\"fr\"><p>Bonjour <span lang=de>Hallo</span> ami</p></html>")
            << QStringList{"Bonjour@fr", "Hallo@de", "ami@fr"};
        // The <p> is never closed itself; </div> ends it along with the div. Were fr left open,
        // Hello would be read as French.
        QTest::newRow("an end tag closes what it skips")
            << QByteArray("<div lang=de><p lang=fr>Salut</div>Hello")
            << QStringList{"Salut@fr", "Hello"};
        // The language of the img holds for its own alt text. As a void element it has no end tag,
        // so if it were opened, "chien" would wrongly become German.
        QTest::newRow("a tag's own lang for its values; void elements open nothing")
            << QByteArray("<p lang=fr><img lang=de alt=\"Hund\">chien</p>")
            << QStringList{"Hund@de", "chien@fr"};
        // </b> ends an element that set no language, so "bellt" is still German; </p> then ends
        // it.
        QTest::newRow("an unrelated end tag leaves the language")
            << QByteArray("<p lang=de>Ein <b>Hund</b> bellt</p>after")
            << QStringList{"Ein@de", "Hund@de", "bellt@de", "after"};
    }
    void languagesOfTheNearestLang() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, words);
        QCOMPARE(read(page), words);
    }

    // Words carry the bytes they stand on, a reference with the word.
    void wordsKnowTheirBytes() {
        // The literal is split because b and e are hexadecimal digits and would be taken into the
        // escape \xBC.
        const QByteArray page("<p>Caf&eacute; \xC3\xBC"
                              "ber</p>");
        const std::vector<SpellWord> words = bv::spellWords(page);
        QCOMPARE(words.size(), 2u);
        // The range runs from start up to but not including end, in bytes of the page: 3 to 14 for
        // Caf&eacute; and 15 to 20 for über, whose ü takes two bytes.
        QCOMPARE(page.mid(words[0].start, words[0].end - words[0].start),
                 QByteArray("Caf&eacute;"));
        QCOMPARE(page.mid(words[1].start, words[1].end - words[1].start), QByteArray("\xC3\xBC"
                                                                                     "ber"));
    }

    // A reading started again from a state it passed reads the same words as one from the
    // start; a word at the end of what is given waits for finish().
    void readingResumes() {
        const QByteArray page("<html lang=fr><head><title>Un titre</title><style>x{}</style>"
                              "</head><body><p lang=de>Ein Hund</p>ami <!-- no --> fin</body>");
        const std::vector<SpellWord> whole = bv::spellWords(page);
        // Tries a resume for cuts all through the page, so that they fall in tags, raw text,
        // comments and words. The outcome is compared with the one reading done from the start.
        for (qsizetype cut = 0; cut < page.size(); ++cut) {
            std::vector<SpellWord> words;
            const bv::SpellVisit keep = [&](const SpellWord& w) { words.push_back(w); };
            // The last point between two tokens at or before the cut, read without the words
            // (which follows the same state as reading them).
            bv::SpellReader first(page);
            bv::SpellReader reading(page);
            bv::SpellState state;
            // If even the first token ends beyond the cut, at stays 0 and the state is a fresh
            // one, so the reading simply starts at the beginning.
            qsizetype at = 0;
            // Stepping with an empty visitor skips the reporting of words. The step that passes
            // the cut ends the loop before at and state are updated, so both still describe the
            // last point within it.
            while (first.step({}) && first.position() <= cut) {
                // Keeps in step with the first reader but with a real visitor; the states must
                // agree, or a state found without words could not be used to resume with them.
                reading.step([](const SpellWord&) {});
                QCOMPARE(first.state(), reading.state());
                at = first.position();
                state = first.state();
            }
            // Gets the whole page with the position and state, not the rest of the page, so the
            // byte ranges of its words can be compared directly with those of the full reading.
            bv::SpellReader again(page, at, state);
            while (again.step(keep)) {
            }
            again.finish(keep);
            std::vector<SpellWord> expected;
            // Words that start before the resume point belong to the part already read and are not
            // expected again.
            for (const SpellWord& w : whole)
                if (w.start >= at) expected.push_back(w);
            QVERIFY2(words == expected, qPrintable(QString::number(cut)));
        }
        std::vector<SpellWord> words;
        // The view ends after "Hu". It owns no bytes, so page has to outlive the reader.
        bv::SpellReader cutOff(QByteArrayView(page).first(page.indexOf("Hund") + 2));
        while (cutOff.step([&](const SpellWord& w) { words.push_back(w); })) {
        }
        // "Hu" is held back, as more text could still make it longer; finish() then says that
        // nothing follows and it is reported as it stands.
        QCOMPARE(words.back().word, QStringLiteral("Ein"));
        cutOff.finish([&](const SpellWord& w) { words.push_back(w); });
        QCOMPARE(words.back().word, QStringLiteral("Hu"));
    }

    void references_data() {
        // The body is what stands between & and ;, without either. 0 can mean none in this table
        // because a reference to character 0 is itself refused, as the row "zero" shows.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("character"); // 0: none
        QTest::newRow("Latin-1 first") << QByteArray("nbsp") << 0xA0;
        QTest::newRow("Latin-1 last") << QByteArray("yuml") << 0xFF;
        QTest::newRow("Latin-1 capital") << QByteArray("Eacute") << 0xC9;
        QTest::newRow("markup") << QByteArray("amp") << int('&');
        QTest::newRow("typographic") << QByteArray("rsquo") << 0x2019;
        QTest::newRow("decimal") << QByteArray("#233") << 0xE9;
        QTest::newRow("hexadecimal") << QByteArray("#X1F600") << 0x1F600;
        // A name has to match in full: eacut is one letter short of eacute and gives nothing.
        QTest::newRow("unknown name") << QByteArray("eacut") << 0;
        QTest::newRow("case matters") << QByteArray("EACUTE") << 0;
        QTest::newRow("zero") << QByteArray("#0") << 0;
        QTest::newRow("surrogate") << QByteArray("#xD800") << 0;
        // The last code point is 10FFFF, so this is the first number past the range.
        QTest::newRow("beyond Unicode") << QByteArray("#x110000") << 0;
        QTest::newRow("no digits") << QByteArray("#x") << 0;
        // A number with something left over is refused as a whole, not read as 12.
        QTest::newRow("not a number") << QByteArray("#12a") << 0;
    }
    void references() {
        QFETCH(QByteArray, body);
        QFETCH(int, character);
        const auto c = bv::html::referencedCharacter(body);
        QCOMPARE(c.has_value(), character != 0);
        // The value may be looked at only if there is one; the rows without a character end with
        // the check above.
        if (c) QCOMPARE(int(*c), character);
    }

    void dictionaryMatches_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dictionary");
        QTest::newRow("exact") << "en_GB"
                               << "en_GB";
        QTest::newRow("with a hyphen, any case") << "de-de"
                                                 << "de_DE";
        // de_AT comes first in the installed list, so taking the first dictionary for the language
        // would give the wrong one here.
        QTest::newRow("language alone, its own region") << "de"
                                                        << "de_DE";
        QTest::newRow("language alone, a dictionary of that name") << "fr"
                                                                   << "fr";
        QTest::newRow("region not installed: the language") << "fr-CA"
                                                            << "fr";
        // No region is named like the language, so the rule for de can't help, and en_US wins
        // although en_GB stands before it.
        QTest::newRow("English alone: American") << "en"
                                                 << "en_US";
        QTest::newRow("none installed") << "it"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dictionaryMatches() {
        QFETCH(QString, language);
        QFETCH(QString, dictionary);
        const QStringList installed{"de_AT", "de_DE", "en_GB", "en_US", "fr", "fr_BE"};
        // No match is an empty string, which the last two rows expect.
        QCOMPARE(bv::matchDictionary(language, installed), dictionary);
    }
};

// Runs without any application object, since nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(SpellTextTest)
#include "test_spell_text.moc"
