// The editor's wrapping of long lines: what a paint wraps ahead of the background wrapping
// (the lines on screen, counted in display lines, and nothing far below), that the line at the
// top stays there, that the wrap points are those the background wrapping finds, and that the
// control keeps line layouts for the lines on screen only, whichever way wrapping was set.
#include "TestSupport.h"

#include "document/EditorOptions.h"
#include "document/RichEdit.h"
#include "document/ScintillaCalls.h"

#include <vector>

using namespace bv;

namespace {

using Sci = QsciScintillaBase;

constexpr qsizetype Lines = 120;

// A page of Lines lines of about 8 KB of words each: every line wraps into many display lines.
QString longLinesPage() {
    QString line;
    for (int word = 0; line.size() < 8000; ++word)
        line += QStringLiteral("<TD CLASS=\"w%1\">word %1</TD> ").arg(word % 97);
    QStringList lines;
    for (qsizetype i = 0; i < Lines; ++i)
        lines << QStringLiteral("%1 ").arg(i) + line;
    return lines.join(QStringLiteral("\n"));
}

} // namespace

class EditorWrappingTest : public QObject {
    Q_OBJECT

    // A shown editor, the long-lines page loaded after the window was exposed, no event
    // delivered since: the background wrapping has not begun.
    struct Loaded {
        RichEdit editor;
        ScintillaCalls sci{&editor};
        Loaded() {
            editor.resize(600, 400);
            editor.show();
            if (!QTest::qWaitForWindowExposed(&editor)) qFatal("the editor was not shown");
            editor.loadText(longLinesPage());
        }
        // The display lines the line takes now (the control's wrap count lays the line out).
        qsizetype wraps(qsizetype line) const {
            return sci.displayLineFromLine(line + 1) - sci.displayLineFromLine(line);
        }
        qsizetype topDocLine() const { return sci.lineFromDisplayLine(sci.firstVisibleLine()); }
        void showFrom(qsizetype displayLine) {
            sci.setFirstVisibleLine(displayLine);
            editor.viewport()->repaint();
        }
        // Lets the background wrapping finish: every line of the page wraps, at the places the
        // control's own count of a line's display lines gives.
        bool wrapAll() const {
            return QTest::qWaitFor(
                [this] {
                    for (qsizetype line = 0; line < Lines; ++line)
                        if (wraps(line) != sci.wrapCount(line)) return false;
                    return true;
                },
                60000);
        }
    };

private slots:
    // The first paint at a line far down wraps the lines on screen and a few above them, and
    // no line far below; the line stays at the top; once the background wrapping is done the
    // lines wrapped by the paint have the wrap points it gave them.
    void paintWrapsTheScreenOnly() {
        Loaded s;
        QCOMPARE(s.wraps(60), 1); // nothing wrapped yet
        s.showFrom(60);
        QCOMPARE(s.topDocLine(), 60);
        QVERIFY(s.wraps(60) > 1);
        QVERIFY(s.wraps(59) > 1); // above the top
        QCOMPARE(s.wraps(61), 1); // line 60 fills the screen
        QCOMPARE(s.wraps(75), 1);
        std::vector<qsizetype> painted;
        for (qsizetype line = 59; line <= 60; ++line)
            painted.push_back(s.wraps(line));
        QVERIFY(s.wrapAll());
        for (qsizetype line = 59; line <= 60; ++line)
            QCOMPARE(s.wraps(line), painted[static_cast<size_t>(line - 59)]);
        QCOMPARE(s.topDocLine(), 60);
    }

    // With the last display lines of a wrapped line at the top, the lines below it that show
    // are wrapped before they are painted: counted whole, the top line seemed to fill the
    // screen, and every line below was laid out at the height of one display line.
    void linesBelowAWrappedTopAreWrapped() {
        Loaded s;
        s.showFrom(30);
        const qsizetype first = s.sci.displayLineFromLine(30);
        QVERIFY(s.wraps(30) > 3);
        QCOMPARE(s.wraps(31), 1);
        s.showFrom(first + s.wraps(30) - 2); // two display lines of line 30 left on screen
        QCOMPARE(s.topDocLine(), 30);
        QVERIFY(s.wraps(31) > 1);
        QCOMPARE(s.wraps(100), 1);
    }

    void layoutsKeptForTheScreen_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("made") << 0;
        QTest::newRow("page loaded") << 1;
        QTest::newRow("wrapping off") << 2;
        QTest::newRow("wrapping on again") << 3;
    }
    // The control's own wrapping setter asks it to keep a layout for every line of the page,
    // which makes every change of colours walk them all.
    void layoutsKeptForTheScreen() {
        QFETCH(int, step);
        RichEdit editor;
        const ScintillaCalls sci(&editor);
        if (step >= 1) editor.loadText(longLinesPage());
        if (step >= 2) setLineWrapping(editor, false);
        if (step >= 3) setLineWrapping(editor, true);
        QCOMPARE(lineWrapping(editor), step != 2);
        QCOMPARE(sci.layoutCache(), qsizetype(Sci::SC_CACHE_PAGE));
    }
};

QTEST_MAIN(EditorWrappingTest)
#include "test_editor_wrapping.moc"
