// Where the editor shows a place the user goes to: a third of the way down the view, counted in
// display lines when long lines wrap, unless the place stands well inside the view already;
// sideways as far as the place needs; and no further down than the page's end allows.
#include "TestSupport.h"

#include "document/EditorOptions.h"
#include "document/RichEdit.h"
#include "document/ScintillaCalls.h"

using namespace bv;

namespace {

using Sci = QsciScintillaBase;

constexpr int Lines = 400;

// Lines of about `width` characters of words, each beginning with its number.
QString page(int width) {
    QStringList lines;
    for (int i = 0; i < Lines; ++i) {
        QString line = QStringLiteral("%1").arg(i);
        while (line.size() < width)
            line += QStringLiteral(" word");
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

struct Shown {
    RichEdit editor;
    ScintillaCalls sci{&editor};
    Shown(bool wrap, int width) {
        // The page goes in once the editor is shown, as a page opens: with wrapping, the
        // background wrapping has not begun.
        setLineWrapping(editor, wrap);
        editor.resize(600, 400);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor)) qFatal("the editor was not shown");
        editor.loadText(page(width));
    }
    qsizetype screen() const { return sci.linesOnScreen(); }
    qsizetype top() const { return sci.firstVisibleLine(); }
    // The display line of a byte counted from the top of the view, once the view is painted.
    qsizetype row(qsizetype bytes) {
        editor.viewport()->repaint();
        return sci.yOfByte(bytes) / sci.textHeight(0);
    }
    qsizetype lineStart(qsizetype line) const { return sci.lineStartByte(line); }
    qsizetype lineEnd(qsizetype line) const { return sci.lineEndByte(line); }
    void viewAtEnd() {
        sci.setFirstVisibleLine(sci.displayLineFromLine(Lines));
        editor.viewport()->repaint();
    }
};

} // namespace

class EditorViewTest : public QObject {
    Q_OBJECT
private slots:
    void aPlaceFarAwayLandsAThirdOfTheWayDown_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("width"); // of the page's lines, in characters
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<bool>("lineEnd"); // the place at its line's end, not its start
        QTest::newRow("unwrapped, below") << false << 40 << false << false;
        QTest::newRow("unwrapped, above") << false << 40 << true << false;
        QTest::newRow("unwrapped, far right") << false << 3000 << false << true;
        QTest::newRow("wrapped lines above it") << true << 300 << false << false;
        QTest::newRow("wrapped, the line's last part") << true << 300 << false << true;
        QTest::newRow("wrapped, above") << true << 300 << true << true;
    }
    void aPlaceFarAwayLandsAThirdOfTheWayDown() {
        QFETCH(bool, wrap);
        QFETCH(int, width);
        QFETCH(bool, fromEnd);
        QFETCH(bool, lineEnd);
        Shown s(wrap, width);
        if (fromEnd) s.viewAtEnd();
        const qsizetype line = fromEnd ? 120 : 250;
        const qsizetype start = lineEnd ? s.lineEnd(line) - 4 : s.lineStart(line);
        const qsizetype end = start + 4;
        s.sci.selectBytes(start, end);
        s.editor.showPlace(start, end);
        const qsizetype screen = s.screen();
        QVERIFY2(screen >= 15, qPrintable(QString::number(screen)));
        const qsizetype row = s.row(start);
        QVERIFY2(qAbs(row - screen / 3) <= 1,
                 qPrintable(QStringLiteral("row %1 of %2").arg(row).arg(screen)));
        // With wrapping the rows above are display lines: the line's own start stands higher
        // when the place is on a later part of it.
        if (wrap && lineEnd) QVERIFY(s.row(s.lineStart(line)) < row);
        // Sideways, the place is in view.
        const qsizetype x = s.sci.xOfByte(end);
        QVERIFY2(x >= 0 && x < s.editor.viewport()->width(), qPrintable(QString::number(x)));
    }

    // A place well inside the view leaves the view where it is; one on the first or last line
    // of the view, or on the line cut off below it, is brought to a third of the way down.
    void onlyAPlaceNearTheEdgeMovesTheView_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("row"); // of the place in the view before; -1: the last full line
        QTest::addColumn<bool>("moves");
        for (const bool wrap : {false, true}) {
            const char* w = wrap ? "wrapped" : "unwrapped";
            QTest::addRow("%s, well inside", w) << wrap << 5 << false;
            QTest::addRow("%s, the middle", w) << wrap << 10 << false;
            QTest::addRow("%s, the top line", w) << wrap << 0 << true;
            QTest::addRow("%s, the last full line", w) << wrap << -1 << true;
            QTest::addRow("%s, the line cut off", w) << wrap << -2 << true;
        }
    }
    void onlyAPlaceNearTheEdgeMovesTheView() {
        QFETCH(bool, wrap);
        QFETCH(int, row);
        QFETCH(bool, moves);
        Shown s(wrap, 300);
        s.sci.setFirstVisibleLine(100);
        s.editor.viewport()->repaint();
        const qsizetype screen = s.screen();
        QVERIFY2(screen >= 20, qPrintable(QString::number(screen)));
        const qsizetype wanted = row == -1 ? screen - 1 : row == -2 ? screen : row;
        const qsizetype height = s.sci.textHeight(0);
        const qsizetype at = s.sci.byteAtPoint(20, wanted * height + height / 2);
        QCOMPARE(s.row(at), wanted);
        s.sci.setCaretByte(at);
        s.editor.showPlace(at, at);
        // Lines above the view may wrap meanwhile, which changes the number of its top display
        // line but not what it shows.
        if (moves)
            QVERIFY2(qAbs(s.row(at) - screen / 3) <= 1, qPrintable(QString::number(s.row(at))));
        else
            QCOMPARE(s.row(at), wanted);
    }

    // Near the end of the page the view goes no further than the page's last line.
    void aPlaceNearTheEndShowsThePagesEnd() {
        Shown s(false, 40);
        const qsizetype at = s.lineStart(Lines - 2);
        s.sci.setCaretByte(at);
        s.editor.showPlace(at, at);
        const qsizetype screen = s.screen();
        QCOMPARE(s.top(), Lines - screen);
        QCOMPARE(s.row(at), screen - 2);
    }
};

QTEST_MAIN(EditorViewTest)
#include "test_editor_view.moc"
