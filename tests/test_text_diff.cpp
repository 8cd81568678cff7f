// Comparing two versions of a page: the common ends that a reload keeps, the lines a unified
// diff shows, and that a comparison of large, very different pages stays within its bound.
#include "document/TextDiff.h"

#include <QRandomGenerator>
#include <QTest>

using namespace bv;

class TextDiffTest : public QObject {
    Q_OBJECT
private slots:
    // The part that differs lies between the common ends, never inside a character.
    void commonEnds_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<qsizetype>("prefix");
        QTest::addColumn<qsizetype>("suffix");
        QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << qsizetype(3)
                              << qsizetype(0);
        QTest::newRow("both empty") << QByteArray() << QByteArray() << qsizetype(0) << qsizetype(0);
        QTest::newRow("appended") << QByteArray("abc") << QByteArray("abcdef") << qsizetype(3)
                                  << qsizetype(0);
        QTest::newRow("cut at the start")
            << QByteArray("xxabc") << QByteArray("abc") << qsizetype(0) << qsizetype(3);
        QTest::newRow("middle") << QByteArray("ab123cd") << QByteArray("abXcd") << qsizetype(2)
                                << qsizetype(2);
        // "aXa" against "aa": the ends may not overlap, though both ends match "a".
        QTest::newRow("ends that would overlap")
            << QByteArray("aXa") << QByteArray("aa") << qsizetype(1) << qsizetype(1);
        // é (C3 A9) against è (C3 A8): the common lead byte stays with its character.
        QTest::newRow("characters with the same first byte")
            << QByteArray("x\xC3\xA9y") << QByteArray("x\xC3\xA8y") << qsizetype(1) << qsizetype(1);
        // 😀 (F0 9F 98 80) against 🙀 (F0 9F 99 80): the common last byte goes with it too.
        QTest::newRow("characters with the same last byte")
            << QByteArray("<\xF0\x9F\x98\x80>") << QByteArray("<\xF0\x9F\x99\x80>") << qsizetype(1)
            << qsizetype(1);
    }
    void commonEnds() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(qsizetype, prefix);
        QFETCH(qsizetype, suffix);
        const CommonEnds ends = bv::commonEnds(a, b);
        QCOMPARE(ends.prefix, prefix);
        QCOMPARE(ends.suffix, suffix);
        // Putting the middle of b between a's ends gives b.
        const QByteArray rebuilt = a.left(ends.prefix) +
                                   b.mid(ends.prefix, b.size() - ends.prefix - ends.suffix) +
                                   a.right(ends.suffix);
        QCOMPARE(rebuilt, b);
    }

    // Lines end at CR LF, LF or a CR alone, each keeping its line break.
    void splitLines() {
        const QList<QByteArrayView> lines = bv::splitLines("a\r\nb\nc\rd");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArrayView("a\r\n"));
        QCOMPARE(lines[1], QByteArrayView("b\n"));
        QCOMPARE(lines[2], QByteArrayView("c\r"));
        QCOMPARE(lines[3], QByteArrayView("d"));
        QVERIFY(bv::splitLines("").isEmpty());
        QCOMPARE(bv::splitLines("\n\n").size(), 2);
    }

    // The unified diff from the file (old) to the page (new), as diff -u writes it.
    void unifiedDiff_data() {
        QTest::addColumn<QByteArray>("oldText");
        QTest::addColumn<QByteArray>("newText");
        QTest::addColumn<QString>("diff");
        const QString head = QStringLiteral("--- old\n+++ new\n");
        QTest::newRow("same") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << QString();
        QTest::newRow("one line changed")
            << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n9\n")
            << QByteArray("1\n2\n3\n4\nV\n6\n7\n8\n9\n")
            << head + "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+V\n 6\n 7\n 8\n";
        QTest::newRow("line added at the end")
            << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n<!-- x -->\n")
            << head + "@@ -1,2 +1,3 @@\n a\n b\n+<!-- x -->\n";
        QTest::newRow("into an empty file")
            << QByteArray() << QByteArray("a\nb\n") << head + "@@ -0,0 +1,2 @@\n+a\n+b\n";
        QTest::newRow("everything removed")
            << QByteArray("a\n") << QByteArray() << head + "@@ -1 +0,0 @@\n-a\n";
        QTest::newRow("line break at the end taken away")
            << QByteArray("a\nb\n") << QByteArray("a\nb")
            << head + "@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n";
        // Changes more than twice the context apart make hunks of their own; nearer ones one.
        QTest::newRow("two hunks")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n")
            << QByteArray("A\nb\nc\nd\ne\nf\ng\nh\ni\nJ\n")
            << head + "@@ -1,4 +1,4 @@\n-a\n+A\n b\n c\n d\n@@ -7,4 +7,4 @@\n g\n h\n i\n-j\n+J\n";
        QTest::newRow("near changes in one hunk")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\n") << QByteArray("a\nB\nc\nd\ne\nf\nG\nh\n")
            << head + "@@ -1,8 +1,8 @@\n a\n-b\n+B\n c\n d\n e\n f\n-g\n+G\n h\n";
        // Myers finds the shortest script: the moved line is one deletion and one insertion.
        QTest::newRow("line moved") << QByteArray("x\na\nb\nc\n") << QByteArray("a\nb\nc\nx\n")
                                    << head + "@@ -1,4 +1,4 @@\n-x\n a\n b\n c\n+x\n";
        QTest::newRow("repeated lines")
            << QByteArray("<p>\n<p>\n<p>\n") << QByteArray("<p>\n<br>\n<p>\n<p>\n")
            << head + "@@ -1,3 +1,4 @@\n <p>\n+<br>\n <p>\n <p>\n";
        QTest::newRow("characters beyond ASCII")
            << QByteArray("caf\xC3\xA9\n") << QByteArray("caf\xC3\xA8\n")
            << head + QString::fromUtf8("@@ -1 +1 @@\n-caf\xC3\xA9\n+caf\xC3\xA8\n");
    }
    void unifiedDiff() {
        QFETCH(QByteArray, oldText);
        QFETCH(QByteArray, newText);
        QFETCH(QString, diff);
        QCOMPARE(bv::unifiedDiff(oldText, newText, QStringLiteral("old"), QStringLiteral("new")),
                 diff);
    }

    // Changes found by the edit script turn the old lines into the new ones, and nothing more
    // than needed is changed.
    void lineChangesRebuildTheText() {
        QRandomGenerator random(7);
        for (int round = 0; round < 50; ++round) {
            QByteArray a, b;
            for (int i = 0; i < 60; ++i) {
                const QByteArray line = QByteArray::number(random.bounded(6)) + '\n';
                a += line;
                if (random.bounded(4) != 0) b += line;
                if (random.bounded(5) == 0) b += QByteArray::number(random.bounded(6)) + '\n';
            }
            const QList<QByteArrayView> oldLines = bv::splitLines(a);
            const QList<QByteArrayView> newLines = bv::splitLines(b);
            const QList<LineChange> changes = lineChanges(oldLines, newLines);
            QByteArray rebuilt;
            qsizetype at = 0;
            for (const LineChange& c : changes) {
                QVERIFY(c.oldStart >= at);
                for (; at < c.oldStart; ++at)
                    rebuilt += oldLines[at].toByteArray();
                for (qsizetype k = 0; k < c.newCount; ++k)
                    rebuilt += newLines[c.newStart + k].toByteArray();
                at = c.oldStart + c.oldCount;
            }
            for (; at < oldLines.size(); ++at)
                rebuilt += oldLines[at].toByteArray();
            QCOMPARE(rebuilt, b);
        }
    }

    // Two large pages with nothing in common: the script would cost far more than the bound,
    // so the lines between the common first and last ones are one change, found at once.
    void largeAndDifferentFallsBackToOneChange() {
        QByteArray a = "<HTML>\n", b = "<HTML>\n";
        for (int i = 0; i < 200000; ++i) {
            a += "old line " + QByteArray::number(i) + '\n';
            b += "new line " + QByteArray::number(i) + '\n';
        }
        a += "</HTML>\n";
        b += "</HTML>\n";
        // Finding the shortest script here would take far more than the bound's steps.
        const QList<LineChange> changes = lineChanges(bv::splitLines(a), bv::splitLines(b));
        QCOMPARE(changes, (QList<LineChange>{{1, 200000, 1, 200000}}));
        // A small bound gives up on what a large one finds.
        const QList<QByteArrayView> x = bv::splitLines("a\nb\nc\nd\n");
        const QList<QByteArrayView> y = bv::splitLines("a\nB\nc\nD\n");
        QCOMPARE(lineChanges(x, y, 3), (QList<LineChange>{{1, 3, 1, 3}}));
        QCOMPARE(lineChanges(x, y), (QList<LineChange>{{1, 1, 1, 1}, {3, 1, 3, 1}}));
    }

    // A large page with a few changes is compared exactly within the bound on the work (a
    // comparison over the bound would give one change for all of it).
    void largeWithFewChanges() {
        QByteArray a, b;
        for (int i = 0; i < 500000; ++i) {
            const QByteArray line = "<P>line " + QByteArray::number(i) + "</P>\r\n";
            a += line;
            b += (i % 100000 == 5) ? QByteArray("changed\r\n") : line;
        }
        const QList<LineChange> changes = lineChanges(bv::splitLines(a), bv::splitLines(b));
        QCOMPARE(changes.size(), 5);
        QCOMPARE(changes.first(), (LineChange{5, 1, 5, 1}));
        QCOMPARE(changes.last(), (LineChange{400005, 1, 400005, 1}));
    }
};

QTEST_MAIN(TextDiffTest)
#include "test_text_diff.moc"
