// Counting and cutting texts by characters: a surrogate pair and a UTF-8 sequence are one
// character each, a combining mark is one of its own.
#include "platform/Characters.h"

#include <QTest>

class CharactersTest : public QObject {
    Q_OBJECT
private slots:
    void countsAndCuts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("keep"); // characters asked for
        QTest::addColumn<QString>("kept");
        const QString high(QChar(0xD83D));
        const QString low(QChar(0xDE00));
        QTest::newRow("plain letters") << "abc" << 3 << 2 << "ab";
        QTest::newRow("accented letters") << "\u00e9t\u00e9" << 3 << 2 << "\u00e9t";
        QTest::newRow("CJK") << "\u4e2d\u6587\u5b57" << 3 << 2 << "\u4e2d\u6587";
        QTest::newRow("an emoji is one") << "a\U0001F600b" << 3 << 2 << "a\U0001F600";
        QTest::newRow("a cut never halves a pair")
            << "\U0001F600\U0001F600" << 2 << 1 << "\U0001F600";
        QTest::newRow("a combining mark is one of its own") << "e\u0301x" << 3 << 1 << "e";
        QTest::newRow("more than the text holds") << "a\U0001F600" << 2 << 5 << "a\U0001F600";
        QTest::newRow("none kept") << "\U0001F600" << 1 << 0 << "";
        QTest::newRow("empty") << "" << 0 << 3 << "";
        QTest::newRow("half a pair alone is one") << high + "a" << 2 << 1 << high;
        QTest::newRow("halves in the wrong order are two") << low + high << 2 << 1 << low;
    }
    void countsAndCuts() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(int, keep);
        QFETCH(QString, kept);
        QCOMPARE(bv::characterCount(text), qsizetype(count));
        QCOMPARE(bv::firstCharacters(text, keep).toString(), kept);
    }

    // The first byte of a character's UTF-8 form tells its length in bytes and in QString
    // units, as the encoding makes them.
    void utf8StepsFollowTheEncoding_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("ASCII") << "a";
        QTest::newRow("the last ASCII") << "\u007f";
        QTest::newRow("accented letter") << "\u00e9";
        QTest::newRow("combining mark") << "\u0301";
        QTest::newRow("euro sign") << "\u20ac";
        QTest::newRow("CJK") << "\u4e2d";
        QTest::newRow("the last of the basic plane") << "\uffff";
        QTest::newRow("emoji") << "\U0001F600";
        QTest::newRow("the first outside the basic plane") << "\U00010000";
        QTest::newRow("the last character") << "\U0010FFFF";
    }
    void utf8StepsFollowTheEncoding() {
        QFETCH(QString, character);
        const QByteArray bytes = character.toUtf8();
        const auto lead = static_cast<unsigned char>(bytes[0]);
        QCOMPARE(bv::utf8CharacterBytes(lead), bytes.size());
        QCOMPARE(bv::utf16UnitsOfUtf8(lead), character.size());
        QCOMPARE(bv::characterUnits(character, 0), character.size());
        QCOMPARE(bv::characterCount(character), qsizetype(1));
    }

    // A scan that lands inside a character's bytes still moves on, one byte at a time.
    void bytesInsideACharacterStepByOne() {
        for (int b = 0x80; b < 0xC0; ++b)
            QCOMPARE(bv::utf8CharacterBytes(static_cast<unsigned char>(b)), 1);
    }
};

QTEST_MAIN(CharactersTest)
#include "test_characters.moc"
