// The settings file: lookups without regard to case, defaults, and writes that leave every
// other line of the file exactly as it was.
#include "TestSupport.h"

#include "platform/Error.h"
#include "platform/SettingsFile.h"

using namespace bv;

// Runs IniFile against real files in a temporary folder. The two table-driven tests put raw bytes
// on disk, make one call and compare: reads looks at the string returned, writes at the bytes of
// the whole file afterwards. Comparing whole files is what shows that comments, blanks, line
// breaks and foreign sections survive a write. The remaining tests cover a file that does not
// exist, a very large one and a folder that cannot be written to.
class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file() const { return dir_.filePath(QStringLiteral("bvdata.ini")); }

private slots:
    // QtTest calls this before each test function and each data row, so no row sees the file of
    // the row before it, though they share one path.
    void init() { QFile::remove(file()); }

    void reads_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Shared by the first five rows. Program stands in FTPsession alone, which the row "key of
        // another section" relies on.
        const QByteArray ini =
            "[FTPsession]\r\nProgram=C:\\ftp\\ftp.exe -m\r\n[RecentFiles]\r\nFileName1=/a.htm\r\n";
        QTest::newRow("plain") << ini << "FTPsession"
                               << "Program"
                               << "C:\\ftp\\ftp.exe -m";
        QTest::newRow("any case") << ini << "recentfiles"
                                  << "FILENAME1"
                                  << "/a.htm";
        QTest::newRow("missing key") << ini << "RecentFiles"
                                     << "FileName2"
                                     << "default";
        QTest::newRow("missing section") << ini << "Other"
                                         << "Program"
                                         << "default";
        QTest::newRow("key of another section") << ini << "RecentFiles"
                                                << "Program"
                                                << "default";
        // A key that is there with nothing behind the equals sign gives an empty string, not the
        // caller's default.
        QTest::newRow("empty value") << QByteArray("[S]\nK=\n") << "S"
                                     << "K"
                                     << "";
        QTest::newRow("blanks around") << QByteArray("[ S ]\n  K  =  v  \n") << "S"
                                       << "K"
                                       << "v";
        // The three mark bytes stand directly before the bracket; taken as part of the line, they
        // would hide the section header.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nK=v") << "S"
                                         << "K"
                                         << "v";
        QTest::newRow("lf and no final break") << QByteArray("[S]\nK=v") << "S"
                                               << "K"
                                               << "v";
        QTest::newRow("first of duplicate keys") << QByteArray("[S]\nK=1\nK=2\n") << "S"
                                                 << "K"
                                                 << "1";
        // The lookup ends with the first [S]. K stands in the second one, so the default comes
        // back.
        QTest::newRow("first of duplicate sections") << QByteArray("[S]\nA=1\n[S]\nK=2\n") << "S"
                                                     << "K"
                                                     << "default";
        // The length 8 is given because the data begins with a NUL, at which a plain C string
        // would end.
        QTest::newRow("binary garbage") << QByteArray("\x00\xFF\x01[\x02=\n\xFE", 8) << "S"
                                        << "K"
                                        << "default";
        QTest::newRow("value cut at 1023") << QByteArray("[S]\nK=") + QByteArray(1500, 'x') << "S"
                                           << "K" << QString(1023, QLatin1Char('x'));
        const QString emoji = QStringLiteral("\U0001F600");
        // Each emoji takes two UTF-16 units in a QString, so the expected value is 2046 units
        // long: the limit counts characters, not units.
        QTest::newRow("value cut at 1023 characters, an emoji counting one")
            << QByteArray("[S]\nK=") + emoji.repeated(1500).toUtf8() << "S"
            << "K" << emoji.repeated(1023);
        // 1022 letters and the emoji make 1023 characters, and "yz" falls off. A cut after 1023
        // UTF-16 units would leave half of the emoji's surrogate pair.
        QTest::newRow("an emoji at the cut stays whole")
            << QByteArray("[S]\nK=") + QByteArray(1022, 'x') + (emoji + "yz").toUtf8() << "S"
            << "K" << QString(1022, QLatin1Char('x')) + emoji;
    }
    void reads() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        bvtest::writeAll(file(), contents);
        // The fallback is the word "default", so a row expecting it says that the lookup found
        // nothing.
        QCOMPARE(IniFile(file()).readString(section, key, QStringLiteral("default")), expected);
    }

    void missingFileReadsDefaults() {
        QCOMPARE(IniFile(file()).readString(QStringLiteral("S"), QStringLiteral("K"),
                                            QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void writes_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("creates the file") << QByteArray() << "FTPsession"
                                          << "Program"
                                          << "ftp" << QByteArray("[FTPsession]\nProgram=ftp\n");
        // The section is found without regard to case and its header keeps its spelling, while the
        // key's line is written anew as the caller spells it: FileName1 becomes Filename1. The
        // blanks in "x = 1" stay.
        QTest::newRow("replaces only its line")
            << QByteArray(
                   "; mine\r\n[A]\r\nx = 1\r\n[RecentFiles]\r\nFileName1=old\r\n\r\n[Z]\r\nq=w\r\n")
            << "recentfiles"
            << "Filename1"
            << "new"
            << QByteArray("; mine\r\n[A]\r\nx = "
                          "1\r\n[RecentFiles]\r\nFilename1=new\r\n\r\n[Z]\r\nq=w\r\n");
        // B goes directly below A=1, before the blank line that sets off [T], and takes the file's
        // CRLF.
        QTest::newRow("adds a key behind the section's last entry")
            << QByteArray("[S]\r\nA=1\r\n\r\n[T]\r\n") << "S"
            << "B"
            << "2" << QByteArray("[S]\r\nA=1\r\nB=2\r\n\r\n[T]\r\n");
        // A=1 has no line break, so it gets one first; otherwise the new header would run on in
        // the same line.
        QTest::newRow("adds a section, keeping a missing final break")
            << QByteArray("[S]\nA=1") << "T"
            << "K"
            << "v" << QByteArray("[S]\nA=1\n[T]\nK=v\n");
        QTest::newRow("adds to a last section without final break")
            << QByteArray("[S]\r\nA=1") << "S"
            << "B"
            << "" << QByteArray("[S]\r\nA=1\r\nB=\r\n");
        QTest::newRow("empty value keeps its key") << QByteArray("[S]\nK=v\n") << "S"
                                                   << "K"
                                                   << "" << QByteArray("[S]\nK=\n");
        QTest::newRow("keeps a byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nK=v\n") << "S"
                                                 << "K"
                                                 << "w" << QByteArray("\xEF\xBB\xBF[S]\nK=w\n");
        QTest::newRow("first of duplicates") << QByteArray("[S]\nK=1\n[S]\nK=2\n") << "S"
                                             << "K"
                                             << "3" << QByteArray("[S]\nK=3\n[S]\nK=2\n");
        // The value ends at its line break. Written whole, its second half would stand in the file
        // as another L entry ahead of the real one.
        QTest::newRow("a value stays one line")
            << QByteArray("[S]\nK=v\nL=w\n") << "S"
            << "K"
            << "/tmp/a\nL=evil" << QByteArray("[S]\nK=/tmp/a\nL=w\n");
        QTest::newRow("utf-8 path")
            << QByteArray() << "S"
            << "K"
            << "/home/j\u00F6rg/p.htm" << QByteArray("[S]\nK=/home/j\xC3\xB6rg/p.htm\n");
    }
    void writes() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        // A null array stands for no file at all, so the write has to create it. init() has
        // already removed the one of the previous row.
        if (!before.isNull()) bvtest::writeAll(file(), before);
        IniFile(file()).writeString(section, key, value);
        QCOMPARE(bvtest::readAll(file()), after);
    }

    void largeFileKeepsTheOtherEntries() {
        QByteArray big = "[Other]\n";
        // Grows by size, not by count, until the text reaches 10 MiB. It ends in a line break, so
        // the new section can follow it directly.
        for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
            big += "Key" + QByteArray::number(i) + "=value\n";
        bvtest::writeAll(file(), big);
        IniFile ini(file());
        ini.writeString(QStringLiteral("FTPsession"), QStringLiteral("Program"),
                        QStringLiteral("ftp"));
        QCOMPARE(bvtest::readAll(file()), big + "[FTPsession]\nProgram=ftp\n");
        // Reads through the same object that wrote, so a stale or shortened copy of the contents
        // would show here.
        QCOMPARE(ini.readString(QStringLiteral("Other"), QStringLiteral("Key7"), QString()),
                 QStringLiteral("value"));
    }

    void refusedWriteRaises() {
        const QString path = dir_.filePath(QStringLiteral("no/such/folder/bvdata.ini"));
        try {
            IniFile(path).writeString(QStringLiteral("S"), QStringLiteral("K"),
                                      QStringLiteral("v"));
            QFAIL("a write into a missing folder succeeded");
        } catch (const Error& e) {
            // Reached when writeString throws bv::Error; the message has to end with the full path
            // that was refused.
            QCOMPARE(e.message(), QStringLiteral("Unable to write to ") + path);
        }
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
