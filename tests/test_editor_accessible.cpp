// What assistive technologies see of the editor: its text, caret and selection in QString
// offsets, the lines, words and characters around an offset, edits, and the announcements of
// caret and selection moves.
#include "TestSupport.h"

#include "document/RichEdit.h"
#include "document/RichEditAccessible.h"

#include <QAccessible>

using namespace bv;

namespace {

// CRLF breaks, characters of two and three UTF-8 bytes and one outside the basic plane (two
// QString units), so byte and QString offsets differ everywhere past the first line.
const QString SamplePage = QStringLiteral("<P>caf\u00E9 cr\u00E8me</P>\r\n"
                                          "\U0001F600 na\u00EFve \u20AC5 text\r\n"
                                          "last line");

// Asks Qt for the interface on each call and gives null where the editor has none or its interface
// offers no text. The pointer stays Qt's property, so a test must not delete it.
QAccessibleTextInterface* textOf(RichEdit& e) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&e);
    return iface != nullptr ? iface->textInterface() : nullptr;
}

// The format is set before the text is loaded, so the page's own line break is the CRLF that
// SamplePage holds. The offsets in the tests count each break as two units.
void load(RichEdit& e, const QString& text) {
    TextFormat f;
    f.lineBreak = LineBreak::CRLF;
    e.setFormat(f);
    e.loadText(text);
}

// A flat copy of one announcement, made because the event object need not outlive the call that
// delivers it. A number the event does not carry stays -1, and text is filled for insertions and
// removals only.
struct Seen {
    QAccessible::Event type;
    int cursor;
    int start;
    int end;
    QString text;
};
// One list for the whole run, which outlives each test. A test that records clears it first, or it
// would find the events of an earlier one.
std::vector<Seen>& seen() {
    static std::vector<Seen> events;
    return events;
}

// Takes the place of the program's announcer. The event's type tells which class it really is, so
// each static_cast stands behind a check of the type; an event of another kind is kept with its
// type alone.
void record(QAccessibleEvent* ev) {
    Seen s{ev->type(), -1, -1, -1, QString()};
    if (ev->type() == QAccessible::TextInserted) {
        auto* ins = static_cast<QAccessibleTextInsertEvent*>(ev);
        s.start = ins->changePosition();
        s.text = ins->textInserted();
    }
    if (ev->type() == QAccessible::TextRemoved) {
        auto* rem = static_cast<QAccessibleTextRemoveEvent*>(ev);
        s.start = rem->changePosition();
        s.text = rem->textRemoved();
    }
    if (ev->type() == QAccessible::TextCaretMoved)
        s.cursor = static_cast<QAccessibleTextCursorEvent*>(ev)->cursorPosition();
    if (ev->type() == QAccessible::TextSelectionChanged) {
        auto* sel = static_cast<QAccessibleTextSelectionEvent*>(ev);
        s.cursor = sel->cursorPosition();
        s.start = sel->selectionStart();
        s.end = sel->selectionEnd();
    }
    seen().push_back(s);
}

} // namespace

// Each test builds an editor of its own, so pages and selections do not carry over. What the tests
// do share is the list behind seen() and the two hooks, announce() and listening(). A slot ending
// in _data supplies the rows for the test of the same name.
class EditorAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void theEditorAnswersWithTheProgramsOwnInterface() {
        RichEdit e;
        load(e, SamplePage);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&e);
        QVERIFY(iface != nullptr);
        // The cast tells the program's class from the plain widget interface Qt would otherwise
        // supply, which a check for null alone would let pass.
        QVERIFY(dynamic_cast<RichEditAccessible*>(iface) != nullptr);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().editable);
        QVERIFY(iface->state().multiLine);
        QVERIFY(iface->editableTextInterface() != nullptr);
        QCOMPARE(iface->text(QAccessible::Value), SamplePage);
    }

    void anInterfaceMadeWhileTheEditorWasBuiltGivesWay() {
        // Qt makes a plain widget's interface when asked about a widget under construction.
        RichEdit e;
        // The interface Qt keeps for the editor is dropped first, so that the plain one registered
        // next is what a query finds.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&e)));
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(&e));
        // Proves that the plain interface is in place before claim() runs. Without this check the
        // last one could pass even if claim() did nothing.
        QVERIFY(dynamic_cast<RichEditAccessible*>(QAccessible::queryAccessibleInterface(&e)) ==
                nullptr);
        RichEditAccessible::claim(&e);
        QVERIFY(dynamic_cast<RichEditAccessible*>(QAccessible::queryAccessibleInterface(&e)) !=
                nullptr);
    }

    void offsetsAreQStringUnits_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("first line") << 0 << 8;
        // From the P of the closing tag to the "na" after the emoji: nine QString units. Offset 24
        // is byte 28 in UTF-8, as two accented letters add one byte each and the emoji two more
        // than its QString units.
        QTest::newRow("across a line break") << 15 << 24;
        QTest::newRow("the emoji") << 19 << 21;
        QTest::newRow("after the emoji") << 21 << 29;
        QTest::newRow("to the end") << 30 << static_cast<int>(SamplePage.size());
        QTest::newRow("empty") << 5 << 5;
    }
    void offsetsAreQStringUnits() {
        QFETCH(int, start);
        QFETCH(int, end);
        RichEdit e;
        load(e, SamplePage);
        QAccessibleTextInterface* t = textOf(e);
        QVERIFY(t != nullptr);
        QCOMPARE(t->characterCount(), SamplePage.size());
        QCOMPARE(t->text(start, end), SamplePage.mid(start, end - start));
        // The caret is moved once through the editor and read through the interface, then the
        // other way round, so an error in converting either way shows up.
        e.setSelStart(end);
        QCOMPARE(t->cursorPosition(), end);
        t->setCursorPosition(start);
        QCOMPARE(e.selStart(), start);
        QCOMPARE(t->cursorPosition(), start);
    }

    void unitsAroundAnOffset_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("step"); // -1 before, 0 at, 1 after
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        // In SamplePage the second line starts at 19, "na" at 22 and the last line at 37. Working
        // them out from the text keeps the rows right if the page changes, unlike the plain
        // numbers used in other tests.
        const int line2 = static_cast<int>(SamplePage.indexOf(QStringLiteral("\U0001F600")));
        const int line3 = static_cast<int>(SamplePage.indexOf(QStringLiteral("last")));
        const QString first = SamplePage.left(line2);
        const QString second = SamplePage.mid(line2, line3 - line2);
        const int naive = static_cast<int>(SamplePage.indexOf(QStringLiteral("na")));
        const int line = QAccessible::LineBoundary;
        const int word = QAccessible::WordBoundary;
        const int chr = QAccessible::CharBoundary;
        QTest::newRow("line at the start") << 0 << line << 0 << first << 0;
        // Offset 18 is the line feed of the first break. It still belongs to the first line, whose
        // unit runs from 0 to 19 with its CRLF included.
        QTest::newRow("line at its break") << line2 - 1 << line << 0 << first << 0;
        QTest::newRow("line in the middle") << naive << line << 0 << second << line2;
        QTest::newRow("line before the second") << naive << line << -1 << first << 0;
        QTest::newRow("line after the second")
            << naive << line << 1 << QStringLiteral("last line") << line3;
        // Where no unit exists the answer is an empty string with start and end equal: 0 before
        // the first line, the length of the text after the last.
        QTest::newRow("no line before the first") << 3 << line << -1 << QString() << 0;
        QTest::newRow("no line after the last")
            << line3 + 2 << line << 1 << QString() << static_cast<int>(SamplePage.size());
        QTest::newRow("word with a diaeresis")
            << naive + 2 << word << 0 << QStringLiteral("na\u00EFve") << naive;
        // Space between words is a unit of its own, so the neighbours of the word at 22 to 27 are
        // the single spaces at 21 and 27, not other words.
        QTest::newRow("word before it") << naive << word << -1 << QStringLiteral(" ") << naive - 1;
        QTest::newRow("word after it") << naive << word << 1 << QStringLiteral(" ") << naive + 5;
        QTest::newRow("the emoji is one character")
            << line2 << chr << 0 << QStringLiteral("\U0001F600") << line2;
        // The next character starts at 21, two units on, because the emoji takes up both 19 and
        // 20.
        QTest::newRow("character after the emoji")
            << line2 << chr << 1 << QStringLiteral(" ") << line2 + 2;
        QTest::newRow("character at the end") << static_cast<int>(SamplePage.size()) << chr << 0
                                              << QString() << static_cast<int>(SamplePage.size());
        // The CRLF at 17 counts as one unit; its two characters are not reported apart.
        QTest::newRow("word across the first line break")
            << line2 << word << -1 << QStringLiteral("\r\n") << line2 - 2;
    }
    void unitsAroundAnOffset() {
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, step);
        QFETCH(QString, expected);
        QFETCH(int, start);
        RichEdit e;
        load(e, SamplePage);
        QAccessibleTextInterface* t = textOf(e);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        // Both start at -1, which no row expects, so a call that leaves them unset fails the
        // comparisons below.
        int s = -1;
        int end = -1;
        const QString got = step < 0   ? t->textBeforeOffset(offset, type, &s, &end)
                            : step > 0 ? t->textAfterOffset(offset, type, &s, &end)
                                       : t->textAtOffset(offset, type, &s, &end);
        QCOMPARE(got, expected);
        QCOMPARE(s, start);
        QCOMPARE(end, start + static_cast<int>(expected.size()));
        // Reading the reported range back must give the same string, which ties the unit methods
        // and text() to the same offsets.
        if (!expected.isEmpty()) QCOMPARE(t->text(s, end), expected);
    }

    void selectionIsReadAndSet() {
        RichEdit e;
        load(e, SamplePage);
        QAccessibleTextInterface* t = textOf(e);
        QCOMPARE(t->selectionCount(), 0);
        // The arguments are a start and an end, while the editor keeps a start and a length: 19 to
        // 29 becomes a length of 10, with the emoji counted as two.
        t->setSelection(0, 19, 29);
        QCOMPARE(e.selStart(), 19);
        QCOMPARE(e.selLength(), 10);
        QCOMPARE(t->selectionCount(), 1);
        int s = -1;
        int end = -1;
        t->selection(0, &s, &end);
        QCOMPARE(s, 19);
        QCOMPARE(end, 29);
        QCOMPARE(e.selText(), SamplePage.mid(19, 10));
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
        t->addSelection(3, 7);
        QCOMPARE(e.selText(), QStringLiteral("caf\u00E9"));
    }

    // An offset between the two halves of the emoji stands for the emoji's start: what is
    // selected, read or deleted through it never holds half of the emoji, nor anything beyond
    // the offsets named.
    void offsetsInsideAPairNeverSplitIt() {
        RichEdit e;
        load(e, SamplePage);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&e);
        QAccessibleTextInterface* t = iface->textInterface();
        t->setCursorPosition(20);
        QCOMPARE(t->cursorPosition(), 19);
        // Offset 20 falls back to 19, so the selection covers 19 to 23 and holds the whole emoji,
        // the space and the n.
        t->setSelection(0, 20, 23);
        QCOMPARE(e.selText(), QStringLiteral("\U0001F600 n"));
        // Here the end falls back to 19, so only the line break at 17 and 18 is selected.
        t->setSelection(0, 17, 20);
        QCOMPARE(e.selText(), QStringLiteral("\r\n"));
        QCOMPARE(t->text(20, 22), QStringLiteral("\U0001F600 "));
        QCOMPARE(t->text(19, 20), QString());
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        // Both ends come to 19, an empty range, and the page must stay as it was. The call after
        // it, 20 to 21, becomes 19 to 21 and removes the whole emoji.
        edit->deleteText(19, 20);
        QCOMPARE(e.text(), SamplePage);
        edit->deleteText(20, 21);
        QCOMPARE(e.text(), QString(SamplePage).remove(19, 2));
    }

    void editsChangeThePageAsOneUndoStep() {
        RichEdit e;
        load(e, SamplePage);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&e);
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        edit->replaceText(21, 26, QStringLiteral("plain"));
        QString expected = SamplePage;
        expected.replace(21, 5, QStringLiteral("plain"));
        QCOMPARE(e.text(), expected);
        edit->insertText(0, QStringLiteral("\u00C0 "));
        QCOMPARE(e.text(), QStringLiteral("\u00C0 ") + expected);
        // The inserted letter and space are two QString units but three bytes; a deletion that
        // counted bytes would leave part of them behind.
        edit->deleteText(0, 2);
        QCOMPARE(e.text(), expected);
        e.undoLast();
        QCOMPARE(e.text(), QStringLiteral("\u00C0 ") + expected);
        // Two more steps take back the insertion and the replacement. If replaceText() had
        // recorded its removal and insertion as separate steps, the page would still lack the
        // replaced text here.
        e.undoLast();
        e.undoLast();
        QCOMPARE(e.text(), SamplePage);
    }

    void pointsAndCharactersMeetOnScreen() {
        RichEdit e;
        e.resize(600, 300);
        load(e, SamplePage);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QAccessibleTextInterface* t = textOf(e);
        // Each offset is the start of a character, on the first or second line. 20 is left out
        // because it lies inside the emoji, and a point could not lead back to it.
        for (const int offset : {0, 5, 19, 21, 30}) {
            const QRect r = t->characterRect(offset);
            QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(QString::number(offset)));
            // A point in the character's first half stands for the character.
            QCOMPARE(t->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), offset);
        }
    }

    void changesAreAnnouncedOnlyWhileSomethingListens() {
        RichEdit e;
        load(e, SamplePage);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        int withText = 0;
        // Counts the control's change notices that carry text. The count matters only at the end
        // of the test, once nothing listens.
        connect(&e, &QsciScintillaBase::SCN_MODIFIED,
                [&](int, int, const char* text, int, int, int, int, int, int, int) {
                    if (text != nullptr) ++withText;
                });
        seen().clear();
        // Plain auto makes a copy. A reference to the hook would change with the assignment below,
        // and the old value could not be put back.
        const auto announce = RichEditAccessible::announce();
        const auto listening = RichEditAccessible::listening();
        RichEditAccessible::announce() = record;
        RichEditAccessible::listening() = [] { return true; };
        e.setSelStart(21); // the editor learns at its next update that something listens
        QCoreApplication::processEvents();
        e.insertAtCaret(QStringLiteral("d\u00E9j\u00E0"));
        e.setSelStart(19);
        // Two units from 19 are exactly the emoji, so the deletion must be announced at 19 with
        // the whole character as its text.
        e.setSelLength(2);
        e.deleteSelection();
        // Looks for one event with this type, place and text anywhere in the list, so other events
        // and their order do not matter.
        const auto change = [](QAccessible::Event type, int at, const QString& text) {
            return std::find_if(seen().begin(), seen().end(), [&](const Seen& s) {
                       return s.type == type && s.start == at && s.text == text;
                   }) != seen().end();
        };
        QVERIFY(change(QAccessible::TextInserted, 21, QStringLiteral("d\u00E9j\u00E0")));
        QVERIFY(change(QAccessible::TextRemoved, 19, QStringLiteral("\U0001F600")));
        // Nothing listens any more: from the next update on, changes carry no text again.
        RichEditAccessible::listening() = listening;
        RichEditAccessible::announce() = announce;
        e.setSelStart(3);
        QCoreApplication::processEvents();
        // The changes made while something listened have been counted too, so the count starts
        // again from zero before the last insertion.
        withText = 0;
        e.insertAtCaret(QStringLiteral("x"));
        QCOMPARE(withText, 0);
    }

    void caretAndSelectionMovesAreAnnounced() {
        RichEdit e;
        load(e, SamplePage);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        seen().clear();
        // The test stands where the platform's accessibility bridge would.
        const auto announce = RichEditAccessible::announce();
        const auto listening = RichEditAccessible::listening();
        RichEditAccessible::announce() = record;
        RichEditAccessible::listening() = [] { return true; };
        e.setSelStart(21);
        // Events are processed after each move, so the editor can announce the caret at 21 before
        // a selection exists.
        QCoreApplication::processEvents();
        // Five units from 21 put the end of the selection at 26, the numbers looked for below.
        e.setSelLength(5);
        QCoreApplication::processEvents();
        // The hooks are put back before the checks, because a failing QVERIFY leaves the function
        // at once and later tests would inherit the recorder.
        RichEditAccessible::listening() = listening;
        RichEditAccessible::announce() = announce;
        const auto caret = std::find_if(seen().begin(), seen().end(), [](const Seen& s) {
            return s.type == QAccessible::TextCaretMoved && s.cursor == 21;
        });
        QVERIFY(caret != seen().end());
        const auto selection = std::find_if(seen().begin(), seen().end(), [](const Seen& s) {
            return s.type == QAccessible::TextSelectionChanged && s.start == 21 && s.end == 26;
        });
        QVERIFY(selection != seen().end());
    }
};

// Supplies a main() that creates the application object widgets need and runs the test slots. The
// .moc file is included after it because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_MAIN(EditorAccessibleTest)
#include "test_editor_accessible.moc"
