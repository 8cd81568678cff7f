// The page model: its named queries on the text and the one stream of its changes that every
// listener follows.
#include "TestSupport.h"

#include "document/RichEdit.h"

#include <QKeyEvent>

using namespace bv;

namespace {

// Follows the stream as a listener would: keeps its own copy of the buffer, brought up to date
// from each change alone, and checks that the two signals come in pairs and in order.
struct StreamCopy {
    QByteArray text;
    QByteArray quietText; // the same, quiet changes left out
    QStringList faults;
    QList<PageChange> told; // the changes told as complete
    bool open = false;
    PageChange begun;

    explicit StreamCopy(RichEdit& e) : text(e.utf8().toByteArray()), quietText(text) {
        QObject::connect(&e.page(), &Page::changing, [this](const PageChange& c) {
            if (open) faults << QStringLiteral("a change began before the last was complete");
            if ((c.removed > 0) == (c.inserted > 0))
                faults << QStringLiteral("a change neither inserts nor removes");
            if (c.removedBytes() != QByteArrayView(text.mid(c.position, c.removed)))
                faults << QStringLiteral("the bytes going are not those of the page");
            open = true;
            begun = c;
        });
        QObject::connect(&e.page(), &Page::changed, [this](const PageChange& c) {
            if (!open) faults << QStringLiteral("a change completed that never began");
            if (c.position != begun.position || c.removed != begun.removed ||
                c.inserted != begun.inserted || c.quiet != begun.quiet)
                faults << QStringLiteral("the completed change is not the one begun");
            open = false;
            text.replace(c.position, c.removed, c.insertedBytes().toByteArray());
            if (!c.quiet) quietText.replace(c.position, c.removed, c.insertedBytes().toByteArray());
            told << c;
        });
    }
};

void load(RichEdit& e, const QString& text) {
    TextFormat f;
    f.lineBreak = LineBreak::CRLF;
    e.setFormat(f);
    e.loadText(text);
}

void typeKeys(RichEdit& e, const QString& keys) {
    for (const QChar ch : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&e, &press);
    }
}

} // namespace

class PageTest : public QObject {
    Q_OBJECT
private slots:
    // Whatever changes the text, a listener that follows the stream alone holds the buffer as
    // it is, each change told before and once complete, the next one never begun before.
    void aListenerOfTheStreamKeepsTheText_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("typing") << 0;
        QTest::newRow("a command's insertion over a selection") << 1;
        QTest::newRow("replacing bytes of non-ASCII text") << 2;
        QTest::newRow("undo and redo of a group") << 3;
        QTest::newRow("the whole text written") << 4;
        QTest::newRow("a tail held and put back") << 5;
    }
    void aListenerOfTheStreamKeepsTheText() {
        QFETCH(int, operation);
        RichEdit e;
        load(e, QStringLiteral("<P>caf\u00E9</P>\r\n<P>cr\u00E8me \U0001F600</P>\r\n"));
        StreamCopy copy(e);
        switch (operation) {
        case 0:
            e.setSelStart(3);
            typeKeys(e, QStringLiteral("ab\u00E9"));
            break;
        case 1:
            e.setSelStart(2);
            e.setSelLength(6);
            e.insertAtCaret(QStringLiteral("new\nlines"));
            break;
        case 2:
            e.replaceBytes(5, 2, "\xE2\x82\xAC\xE2\x82\xAC");
            break;
        case 3: {
            {
                RichEdit::UndoGroup group(&e);
                e.setSelStart(0);
                e.insertAtCaret(QStringLiteral("<HTML>"));
                e.setSelStart(10);
                e.setSelLength(3);
                e.deleteSelection();
            }
            e.undo();
            e.redo();
            e.undo();
            break;
        }
        case 4:
            e.setText(QStringLiteral("whole\r\nnew"));
            break;
        case 5:
            e.holdTail(8);
            e.setSelStart(e.textLength());
            e.insertAtCaret(QStringLiteral("x"));
            e.releaseHeld();
            break;
        }
        e.settleChanges();
        QCOMPARE(copy.faults, QStringList());
        QVERIFY(!copy.told.isEmpty());
        QCOMPARE(copy.text, e.utf8().toByteArray());
    }

    // Taking the held text out and putting it back, and a load, change the buffer but not the
    // page as its history knows it: they are told, marked quiet; a whole-text write is not.
    void quietChangesAreThoseTheHistoryDoesNotFollow() {
        RichEdit e;
        load(e, QStringLiteral("ab\r\ncd"));
        StreamCopy copy(e);
        e.holdTail(2);
        e.setSelStart(2);
        e.insertAtCaret(QStringLiteral("X"));
        e.releaseHeld();
        e.settleChanges();
        QCOMPARE(copy.faults, QStringList());
        // The page without the quiet changes: the typed X, where it stood in the whole page.
        QCOMPARE(copy.quietText, QByteArray("abX\r\ncd"));
        QCOMPARE(e.pageUtf8(), QByteArray("abX\r\ncd"));
        const auto quiet = [&] {
            return std::count_if(copy.told.cbegin(), copy.told.cend(),
                                 [](const PageChange& c) { return c.quiet; });
        };
        QCOMPARE(quiet(), 2);

        copy.told.clear();
        e.loadText(QStringLiteral("loaded"));
        QVERIFY(!copy.told.isEmpty());
        QCOMPARE(quiet(), copy.told.size());

        copy.told.clear();
        e.setText(QStringLiteral("written"));
        e.settleChanges();
        QVERIFY(!copy.told.isEmpty());
        QCOMPARE(quiet(), 0);
        QCOMPARE(copy.text, QByteArray("written"));
    }

    // A change is told as complete by the time the control updates the view, without anyone
    // asking, so a listener of changed() never lags behind what the user sees.
    void aChangeIsCompleteOnceTheViewIsUpdated() {
        RichEdit e;
        load(e, QStringLiteral("abc"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        int completed = 0;
        connect(&e.page(), &Page::changed, [&](const PageChange& c) {
            QCOMPARE(c.insertedBytes(), QByteArrayView("x"));
            ++completed;
        });
        e.setSelStart(1);
        typeKeys(e, QStringLiteral("x"));
        QTRY_COMPARE(completed, 1);
    }

    void queriesNameLinesAndBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("byte");
        // "é" is two bytes, "😀" four: a column counts characters, the answers bytes.
        QTest::newRow("first line") << "ab\r\ncd" << 0 << 1 << 0 << 2 << 1;
        QTest::newRow("after a crlf") << "ab\r\ncd" << 1 << 2 << 4 << 6 << 6;
        QTest::newRow("characters of several bytes")
            << "x\n\u00E9\U0001F600z" << 1 << 2 << 2 << 9 << 8;
        QTest::newRow("a column past the line's end") << "ab\ncd" << 0 << 9 << 0 << 2 << 2;
        QTest::newRow("a line past the last") << "ab\ncd" << 7 << 0 << 5 << 5 << 5;
    }
    void queriesNameLinesAndBytes() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, characters);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, byte);
        RichEdit e;
        load(e, text);
        const Page& page = e.page();
        QCOMPARE(page.byteLength(), text.toUtf8().size());
        QCOMPARE(page.lineStart(line), start);
        QCOMPARE(page.lineEnd(line), end);
        QCOMPARE(page.byteAtColumn(line, characters), byte);
        if (line < page.lineCount()) QCOMPARE(page.lineOfByte(start), line);
        e.setSelStart(e.bytesToIndex(byte));
        QCOMPARE(page.caretByte(), byte);
        QCOMPARE(page.bytesIn(start, end - start), text.toUtf8().mid(start, end - start));
    }
};

QTEST_MAIN(PageTest)
#include "test_page.moc"
