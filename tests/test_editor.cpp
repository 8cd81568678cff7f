// The editor control's operations as every command uses them.
#include "TestSupport.h"

#include "document/RichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

using namespace bv;

// Qt Test runs each private slot as one test. A slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once per row. Tests build their own RichEdit, so no
// document state passes between them; the clipboard is the one thing they share with the rest of
// the system.
class EditorTest : public QObject {
    Q_OBJECT
    static void load(RichEdit& e, const QString& text, LineBreak style = LineBreak::CRLF) {
        // The format goes in before the text. It sets the break used for text inserted later and
        // does not rewrite the breaks in the loaded text: a page with bare \n loaded under the
        // CRLF default still counts one unit per break.
        TextFormat f;
        f.lineBreak = style;
        e.setFormat(f);
        e.loadText(text);
    }

private slots:
    // Positions and lengths are counted in QString units over the document exactly as loaded, so a
    // \r\n pair takes two and a lone \n takes one.
    void positionsCountLineBreaksAsTheyAre_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        // "ab" fills 0 and 1 and \r\n fills 2 and 3, so the second line starts at 4.
        QTest::newRow("crlf counts two") << "ab\r\ncd\r\nef" << 4 << 2 << "cd";
        QTest::newRow("across a crlf") << "ab\r\ncd" << 1 << 4 << "b\r\nc";
        QTest::newRow("lf counts one") << "ab\ncd" << 3 << 2 << "cd";
        // The euro sign is the fifth unit, index 4, though the two accented letters before it take
        // more than one byte each in UTF-8. A byte offset used as a position would miss it.
        QTest::newRow("non-ascii") << "\u00E9t\u00E9 \u20AC x" << 4 << 1 << "\u20AC";
        // The character between a and b is a surrogate pair that fills units 1 and 2, which puts b
        // at 3.
        QTest::newRow("outside the basic plane") << "a\U0001F600b" << 3 << 1 << "b";
        // A length that runs past the end is cut to what is there: 50 from position 1 selects two
        // units, and selLength() then reports 2 and not 50.
        QTest::newRow("past the end") << "abc" << 1 << 50 << "bc";
    }
    void positionsCountLineBreaksAsTheyAre() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        RichEdit e;
        load(e, text);
        e.setSelStart(start);
        QCOMPARE(e.selStart(), start);
        // Setting the start also collapses the selection, so callers must set the start first and
        // the length after it.
        QCOMPARE(e.selLength(), 0);
        e.setSelLength(length);
        QCOMPARE(e.selText(), selected);
        QCOMPARE(e.selStart(), start);
        QCOMPARE(e.selLength(), selected.size());
        QCOMPARE(e.textLength(), text.size());
    }

    // Positions are QString units, so one can fall between the two halves of a surrogate pair:
    // it stands for the start of that character, and no selection holds half of one.
    void positionsInsideAPairStandForItsStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<QString>("selected");
        // Unit positions in this page: a 0, pair 1-2, b 3, break 4-5, CJK character 6, pair 7-8,
        // accented letter 9, break 10-11, "end" 12-14.
        const QString page = QStringLiteral("a\U0001F600b\r\n\u4e2d\U0001F600\u00e9\r\nend");
        QTest::newRow("caret inside the pair") << page << 2 << 0 << 1 << "";
        // The end would be 1 + 1 = 2, inside the pair. It moves back to 1 and the selection is
        // empty.
        QTest::newRow("a length ending inside it leaves it out") << page << 1 << 1 << 1 << "";
        QTest::newRow("a length to its end takes it whole") << page << 1 << 2 << 1 << "\U0001F600";
        // The length counts from the corrected start, not the one asked for: 2 becomes 1, and 1 +
        // 2 = 3 ends right after the pair. Counting from 2 would have reached 4 and taken b as
        // well.
        QTest::newRow("from inside it: the whole pair") << page << 2 << 2 << 1 << "\U0001F600";
        // Start 8 moves back to 7, and 7 + 3 = 10 takes the pair and the accented letter but stops
        // before the break.
        QTest::newRow("inside a pair on a later line, behind CJK")
            << page << 8 << 3 << 7 << "\U0001F600\u00e9";
        QTest::newRow("ending inside a pair on a later line") << page << 6 << 2 << 6 << "\u4e2d";
        // Position 3 lies inside the second pair, so it moves back to 2 and not to 0.
        QTest::newRow("two pairs in a row")
            << "\U0001F600\U0001F600x" << 3 << 2 << 2 << "\U0001F600";
    }
    void positionsInsideAPairStandForItsStart() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selStart);
        QFETCH(QString, selected);
        RichEdit e;
        load(e, text);
        e.setSelStart(start);
        QCOMPARE(e.selStart(), selStart);
        e.setSelLength(length);
        QCOMPARE(e.selStart(), selStart);
        QCOMPARE(e.selText(), selected);
        QCOMPARE(e.selLength(), selected.size());
        e.insertAtCaret(QStringLiteral("x")); // the page keeps whole characters
        // QString::replace changes the string it is called on, so the expected text is built on a
        // copy. When the selection is empty it replaces zero units, which is a plain insertion at
        // selStart.
        QCOMPARE(e.text(), QString(text).replace(selStart, selected.size(), QStringLiteral("x")));
    }

    // Wrapping a selection in a tag takes three inserts. The first replaces the selection, and
    // each leaves the caret behind its text with nothing selected, so the next one follows on: 2 +
    // 4 + 3 + 5 = 14.
    void insertReplacesTheSelection() {
        RichEdit e;
        load(e, QStringLiteral("x abc y"));
        e.setSelStart(2);
        e.setSelLength(3);
        e.insertAtCaret(QStringLiteral("<H2>"));
        e.insertAtCaret(QStringLiteral("abc"));
        e.insertAtCaret(QStringLiteral("</H2>"));
        QCOMPARE(e.text(), QStringLiteral("x <H2>abc</H2> y"));
        QCOMPARE(e.selStart(), 14);
        QCOMPARE(e.selLength(), 0);
        e.setSelStart(0);
        e.setSelLength(2);
        e.insertAtCaret(QString()); // an empty text deletes the selection
        QCOMPARE(e.text(), QStringLiteral("<H2>abc</H2> y"));
        QCOMPARE(e.selStart(), 0);
    }

    // Text inserted by a command may carry mixed breaks. insertAtCaret turns \r\n, \n and \r alike
    // into the break of the document's format.
    void lineBreaksOfProgramTextFollowTheDocument_data() {
        QTest::addColumn<LineBreak>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("crlf") << LineBreak::CRLF << "a\r\nb\r\nc\r\n";
        QTest::newRow("lf") << LineBreak::LF << "a\nb\nc\n";
        QTest::newRow("cr") << LineBreak::CR << "a\rb\rc\r";
    }
    void lineBreaksOfProgramTextFollowTheDocument() {
        QFETCH(LineBreak, style);
        QFETCH(QString, expected);
        RichEdit e;
        // The document starts empty, so the style can come only from the format and not from
        // breaks already in the text.
        load(e, QString(), style);
        e.insertAtCaret(QStringLiteral("a\r\nb\n"));
        e.insertAtCaret(QStringLiteral("c\r"));
        QCOMPARE(e.text(), expected);
        e.setSelStart(0);
        // The LF and CR rows tell the two inserts apart here: a converted break would be one unit
        // long, and the first two units would then be "\na" or "\ra".
        e.insertRaw(QStringLiteral("\r\n")); // text from the page itself stays exact
        QCOMPARE(e.text().left(2), QStringLiteral("\r\n"));
    }

    // The appended line always starts on a line of its own. If the text is empty or ends with a
    // break, the line goes in directly and gets a break after it. If the text ends inside a line,
    // a break goes in first and none follows.
    void appendLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty document") << ""
                                        << "<LI>\r\n";
        QTest::newRow("ends with a line break") << "a\r\n"
                                                << "a\r\n<LI>\r\n";
        QTest::newRow("ends inside a line") << "a"
                                            << "a\r\n<LI>";
    }
    void appendLine() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        RichEdit e;
        load(e, text);
        // The caret is put at the start to show that the line goes to the end of the document
        // wherever the caret was, and takes the caret with it.
        e.setSelStart(0);
        e.appendLine(QStringLiteral("<LI>"));
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.selStart(), expected.size());
    }

    void modifiedFollowsChangesAndSaves() {
        RichEdit e;
        load(e, QStringLiteral("abc"));
        // Loading leaves the document unmodified, although it fills in text.
        QVERIFY(!e.modified());
        e.insertAtCaret(QStringLiteral("x"));
        QVERIFY(e.modified());
        e.setModified(false);
        QVERIFY(!e.modified());
        // The flag can also be raised by hand, without a change to the text.
        e.setModified(true);
        QVERIFY(e.modified());
    }

    // Every change one command makes is one undo step; a whole-text write is undoable too.
    void undoRevertsOneCommand() {
        RichEdit e;
        load(e, QStringLiteral("abc"));
        {
            // The group is open as long as this object lives. The inner braces end it before
            // undoLast() is called, so the three insertions are closed into one step by then.
            RichEdit::UndoGroup group(&e);
            e.setSelStart(1);
            e.insertAtCaret(QStringLiteral("<B>"));
            e.insertAtCaret(QStringLiteral("</B>"));
            e.appendLine(QStringLiteral("<HR>"));
        }
        QCOMPARE(e.text(), QStringLiteral("a<B></B>bc\r\n<HR>"));
        e.undoLast();
        QCOMPARE(e.text(), QStringLiteral("abc"));
        e.setText(QStringLiteral("whole"));
        QCOMPARE(e.text(), QStringLiteral("whole"));
        e.undoLast();
        QCOMPARE(e.text(), QStringLiteral("abc"));
        // The load is the floor of the undo history. If it could be undone, this call would empty
        // the page.
        e.undoLast(); // nothing is undone past the load
        QCOMPARE(e.text(), QStringLiteral("abc"));
    }

    void clipboardAndDelete() {
        RichEdit e;
        load(e, QStringLiteral("one two"));
        // A known text is placed on the clipboard first, so that a delete which wrote to it, as a
        // cut does, would show.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        e.setSelStart(0);
        e.setSelLength(4);
        e.deleteSelection();
        QCOMPARE(e.text(), QStringLiteral("two"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        e.deleteSelection(); // nothing selected: nothing deleted
        QCOMPARE(e.text(), QStringLiteral("two"));
        e.selectWholeText();
        e.cutSelection();
        QCOMPARE(e.text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("two"));
        e.pasteClipboard();
        // The second paste adds to the first instead of replacing it, so pasting must leave
        // nothing selected.
        e.pasteClipboard();
        QCOMPARE(e.text(), QStringLiteral("twotwo"));
    }

    void nulBytesSurvive() {
        RichEdit e;
        // The NUL is joined in as a QChar so that the string keeps its length of 3. Code that
        // treated the text as a zero-terminated C string would stop after "a".
        const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        load(e, text);
        QCOMPARE(e.text(), text);
        e.setSelStart(3);
        e.insertAtCaret(QString(QChar(0)));
        QCOMPARE(e.text().size(), 4);
    }

    void attributes() {
        RichEdit e;
        load(e, QStringLiteral("<B>bold</B> plain"));
        // Attributes are optionals: in the defaults they hold a value, while on a character an
        // empty one means that nothing of its own is set there.
        QCOMPARE(e.defAttributes().name, std::optional<QString>(QStringLiteral("MS Sans Serif")));
        QCOMPARE(e.defAttributes().size, std::optional<int>(8));
        e.setSelStart(0);
        e.setSelLength(3);
        // The fields are name, size and colour, in that order. Those left empty are not touched by
        // the call.
        e.setSelAttributes(CharAttributes{std::nullopt, std::nullopt, QColor(Qt::red)});
        QCOMPARE(e.attributesAt(0).color, std::optional<QColor>(QColor(Qt::red)));
        QCOMPARE(e.attributesAt(2).color, std::optional<QColor>(QColor(Qt::red)));
        QCOMPARE(e.attributesAt(3).color, std::nullopt);
        // Characters inserted at a caret take the attributes in force there.
        e.setSelStart(3);
        // The caret stands between a red character at 2 and an uncoloured one at 3, and the new
        // text takes the colour of the one before it. The y lands at 4.
        e.insertAtCaret(QStringLiteral("xy"));
        QCOMPARE(e.attributesAt(4).color, std::optional<QColor>(QColor(Qt::red)));
        // A second change keeps the first attribute.
        e.setSelStart(0);
        e.setSelLength(1);
        e.setSelAttributes(CharAttributes{std::nullopt, 14, std::nullopt});
        QCOMPARE(e.attributesAt(0).size, std::optional<int>(14));
        QCOMPARE(e.attributesAt(0).color, std::optional<QColor>(QColor(Qt::red)));
        e.setDefAttributes(CharAttributes{QStringLiteral("Courier New"), 10, std::nullopt});
        QCOMPARE(e.defAttributes().name, std::optional<QString>(QStringLiteral("Courier New")));
        // Position 8 is the d of "bold" in "<B>xybold</B> plain". Its name stays empty after the
        // defaults change, because defaults are not copied into the characters.
        QCOMPARE(e.attributesAt(8).name, std::nullopt); // follows the defaults
        e.setText(e.text());                            // a whole-text write drops attributes
        QCOMPARE(e.attributesAt(0), CharAttributes{});
        QCOMPARE(e.text(), QStringLiteral("<B>xybold</B> plain"));
    }

    // An input method is told about the caret's line: its text, and the caret and the anchor
    // within it in UTF-16 units (an anchor on another line counts as that line's end).
    void inputMethodSeesTheCaretsLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("surrounding");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // "first" and its break take 7 units, so position 12 is 12 - 7 = 5 within the second line.
        QTest::newRow("middle line")
            << "first\r\nsecond line\r\nthird" << 12 << 0 << "second line" << 5 << 5 << "secon"
            << "d line";
        QTest::newRow("non-ascii before the caret")
            << "\u00E9\u20AC\r\nab\u20ACcd" << 7 << 0 << "ab\u20ACcd" << 3 << 3 << "ab\u20AC"
            << "cd";
        QTest::newRow("outside the basic plane")
            << "x\na\U0001F600b" << 5 << 0 << "a\U0001F600b" << 3 << 3 << "a\U0001F600"
            << "b";
        // The caret sits at the end of the selection, 4 + 3 = 7, and the anchor at its start. The
        // text before the cursor therefore includes the selected word.
        QTest::newRow("selection in the line")
            << "one two three" << 4 << 3 << "one two three" << 7 << 4 << "one two"
            << " three";
        // The selection runs from 1 to 5 and the caret's line starts at 4, so the cursor is at 1.
        // The anchor lies on the line before, which is reported as 0, the nearer end of this line.
        QTest::newRow("selection from the line before")
            << "ab\r\ncd" << 1 << 4 << "cd" << 1 << 0 << "c"
            << "d";
        QTest::newRow("empty page") << "" << 0 << 0 << "" << 0 << 0 << ""
                                    << "";
    }
    void inputMethodSeesTheCaretsLine() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        RichEdit e;
        load(e, text);
        e.setSelStart(start);
        e.setSelLength(length);
        // inputMethodQuery is public and virtual in QWidget, so a call through the base reference
        // compiles whatever access the derived class gives it, and still reaches the control's
        // override.
        QWidget& w = e;
        QTEST(w.inputMethodQuery(Qt::ImSurroundingText).toString(), "surrounding");
        QTEST(w.inputMethodQuery(Qt::ImCursorPosition).toInt(), "cursor");
        QTEST(w.inputMethodQuery(Qt::ImAnchorPosition).toInt(), "anchor");
        QTEST(w.inputMethodQuery(Qt::ImTextBeforeCursor).toString(), "before");
        QTEST(w.inputMethodQuery(Qt::ImTextAfterCursor).toString(), "after");
    }

    void changesAreNotAnnouncedWithTheirText() {
        // The control copies the text of every change it announces (and its accessibility
        // support converts it to UTF-16): opening a page would cost it twice over.
        RichEdit e;
        int withText = 0;
        // Connected before the load, so the changes made by opening the text are counted too.
        connect(&e, &QsciScintillaBase::SCN_MODIFIED,
                [&](int, int, const char* text, int, int, int, int, int, int, int) {
                    if (text != nullptr) ++withText;
                });
        load(e, QStringLiteral("first\r\nsecond"));
        e.setSelStart(3);
        e.insertAtCaret(QStringLiteral("typed\nline"));
        // No start is set here: the length counts from the caret that the insert left behind
        // "line", and takes "st" and the break after it.
        e.setSelLength(4);
        e.deleteSelection();
        e.setText(QStringLiteral("whole"));
        e.undoLast();
        e.redo();
        // The text is back to "whole" only if both the undo and the redo took effect, so the count
        // below covers real changes.
        QCOMPARE(e.text(), QStringLiteral("whole"));
        QCOMPARE(withText, 0);
    }

    // Scintilla stores a style number of one byte per character, so at most 256 styles exist at
    // once. Giving 600 characters a colour of their own in turn works only if styles no longer in
    // use are taken again.
    void manyDifferentAttributesDoNotRunOut() {
        RichEdit e;
        load(e, QString(600, QLatin1Char('x')));
        for (int i = 0; i < 600; ++i) {
            e.setSelStart(i);
            e.setSelLength(1);
            e.setSelAttributes(
                CharAttributes{std::nullopt, std::nullopt, QColor(i % 256, i / 256, 7)});
            // Recolouring the same character frees the style it had.
            e.setSelAttributes(CharAttributes{std::nullopt, std::nullopt, QColor(Qt::blue)});
        }
        QCOMPARE(e.attributesAt(599).color, std::optional<QColor>(QColor(Qt::blue)));
    }

    // A listener of the caret's moves hears each with the caret's line and column (the
    // control counts the column only while someone listens).
    void caretMovesReachAListener() {
        RichEdit e;
        load(e, QStringLiteral("first\r\nsecond caf\u00E9 line"));
        // The window is shown and exposed before the spy is attached, so the caret move is made in
        // a control that is really on screen.
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QSignalSpy moved(&e, &QsciScintilla::cursorPositionChanged);
        e.setSelStart(18); // after "caf\u00E9", two bytes in UTF-8
        // The notice may arrive only once events are processed, so this runs the event loop until
        // it comes or the wait times out.
        QTRY_VERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toInt(), 1);
        // Lines count from 0. The second line starts at 7, so the column is 18 - 7 = 11; counted
        // in UTF-8 bytes it would be 12.
        QCOMPARE(moved.last().at(1).toInt(), 11);
    }
};

// Creates the QApplication that widgets and the clipboard need, then runs the slots. The moc
// include below is needed because a class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_MAIN(EditorTest)
#include "test_editor.moc"
