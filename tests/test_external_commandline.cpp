/*
 * Checks how a command line is split into words. One table gives texts with the word list each
 * must yield, the other gives texts that must yield no result at all. Qt Test calls a slot ending
 * in _data first to fill the rows, then runs the slot of the same name without that ending once
 * for each row.
 */
#include "external/CommandLine.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void splitsLikeAShell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // clang-format off
        QTest::newRow("program alone") << "/usr/bin/lftp" << QStringList{"/usr/bin/lftp"};
        QTest::newRow("runs of blanks") << "  ftp \t -p  21\n" << QStringList{"ftp", "-p", "21"};
        QTest::newRow("only blanks") << " \t " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("double quoted path with spaces")
            << "\"/opt/My FTP/ftp\" host" << QStringList{"/opt/My FTP/ftp", "host"};
        QTest::newRow("single quotes keep backslashes and double quotes")
            << "ftp 'a\\b \"c\"'" << QStringList{"ftp", "a\\b \"c\""};
        QTest::newRow("backslash escapes a blank") << "my\\ ftp x" << QStringList{"my ftp", "x"};
        QTest::newRow("backslash escapes a quote") << "ftp \\'x\\\"" << QStringList{"ftp", "'x\""};
        // The backslash goes only before $, `, a double quote or another backslash. Before n it
        // stays, so the word ends in a backslash and the letter n, not in a line break.
        QTest::newRow("backslash in double quotes escapes only its four")
            << "ftp \"\\$a \\` \\\" \\\\ \\n\"" << QStringList{"ftp", "$a ` \" \\ \\n"};
        QTest::newRow("quotes join with plain text") << "ftp a'b c'\"d e\"f"
                                                    << QStringList{"ftp", "ab cd ef"};
        QTest::newRow("empty quotes are an empty word") << "ftp '' \"\" x"
                                                       << QStringList{"ftp", "", "", "x"};
        // Backslash and line break both vanish, so ab and cd join into one word.
        QTest::newRow("line continuation") << "ftp ab\\\ncd" << QStringList{"ftp", "abcd"};
        QTest::newRow("trailing backslash stands for itself") << "ftp a\\" << QStringList{"ftp", "a\\"};
        QTest::newRow("nothing is expanded") << "ftp $HOME ~/x *.htm `id` ;rm"
                                            << QStringList{"ftp", "$HOME", "~/x", "*.htm", "`id`", ";rm"};
        QTest::newRow("other characters pass unchanged") << "ftp ä€ & |" << QStringList{"ftp", "ä€", "&", "|"};
        // clang-format on
    }
    void splitsLikeAShell() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const auto split = bv::splitCommandLine(text);
        // Has to come before the dereference: a failed QVERIFY leaves the slot. Blank text passes
        // here too, as its result is an empty list and not a missing one.
        QVERIFY(split.has_value());
        QCOMPARE(*split, words);
    }

    void unclosedQuoteIsUnusable_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("single") << "ftp 'host";
        QTest::newRow("double") << "ftp \"host";
        // The last quote is escaped and so plain text, which leaves the first one open.
        QTest::newRow("escaped closing double quote") << "ftp \"host\\\"";
        QTest::newRow("quote inside the other kind") << "ftp \"a'\" 'b";
    }
    void unclosedQuoteIsUnusable() {
        QFETCH(QString, text);
        QVERIFY(!bv::splitCommandLine(text).has_value());
    }
};

QTEST_MAIN(CommandLineTest)
#include "test_external_commandline.moc"
