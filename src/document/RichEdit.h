// The editor control of a document window: QScintilla holding the page as plain text, behind
// the operations every command uses. Positions are 0-based offsets into the whole text (as
// QString indexes), a CRLF line break counting two.
#pragma once

#include "document/EditorColours.h"
#include "document/EditorStyles.h"
#include "document/Page.h"
#include "document/RichEditAccessible.h"
#include "document/ScintillaCalls.h"
#include "document/TextFile.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QMenu;
class QsciPrinter;

namespace bv {

// A range of the editor's UTF-8 buffer, in bytes.
struct ByteRange {
    qsizetype start = 0;
    qsizetype length = 0;
};

class RichEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);
    ~RichEdit() override;

    // While on, every editor's caret stops blinking and stays shown a moment after the user's
    // last key, click or focus in it, and blinks again at the next. A window that composes its
    // widgets through the graphics stack (a browser engine's view in it) redraws whole at each
    // blink, so it never falls idle while the caret blinks.
    static void setCaretRests(bool on);

    // The whole text; writing it replaces everything (one undo step) and drops attributes.
    QString text() const;
    void setText(const QString& text) override;
    qsizetype textLength() const; // in QString units

    // Wraps lines at words or not. The control's own setter also keeps a layout for every line
    // of the page while wrapping, which costs memory in proportion to the page and makes every
    // change of colours walk all of them; this one keeps the layouts of the lines on screen.
    void setWrapMode(WrapMode mode) override;

    QString selText() const;
    // Replaces the selection (at a caret: inserts); the caret ends behind the new text. Every
    // line break of the text comes out in the document's own style.
    void insertAtCaret(const QString& text);
    // The same, with the text written exactly as it is (for text taken from the page itself).
    void insertRaw(const QString& text);
    qsizetype selStart() const;
    qsizetype selLength() const;
    void setSelStart(qsizetype start);   // caret at start, nothing selected
    void setSelLength(qsizetype length); // selects from the selection start onward
    // Adds a line at the end, after a line break if the text does not end with one, and puts the
    // caret behind what was added.
    void appendLine(const QString& line);
    // Adds lines as if the text from the selection's start to the end were taken out, the lines
    // appended one by one (as appendLine does) and that text put back behind them; the caret
    // ends at the end of the text. The text behind stays where it is, with its attributes, so
    // this costs the lines alone however large the page.
    void insertLinesBeforeTail(const QStringList& lines);

    bool modified() const;
    void setModified(bool m) override;

    void cutSelection() { cut(); }
    void copySelection() { copy(); }
    void pasteClipboard() { paste(); }
    void deleteSelection(); // not to the clipboard
    void selectWholeText() { selectAll(true); }
    void undoLast() { undo(); }
    void redoLast() { redo(); }
    void undo() override;
    void redo() override;

    // Display attributes of the selection, and the defaults for all text without its own.
    void setSelAttributes(const CharAttributes& change);
    void setDefAttributes(const CharAttributes& change);
    CharAttributes defAttributes() const { return styles_.defaults(); }
    CharAttributes attributesAt(qsizetype index) const; // own attributes of one character
    // Gives byte ranges of the UTF-8 buffer the attributes, in one pass over them.
    void setRangeAttributes(const QList<ByteRange>& ranges, const CharAttributes& change);

    // Replaces a range of the UTF-8 buffer by other bytes, leaving the selection alone; for
    // commands that change a few characters of a large page.
    void replaceBytes(qsizetype start, qsizetype length, QByteArrayView bytes);
    // Drops every character's own attributes, as a whole-text write does.
    void clearAttributes();

    // The buffer as UTF-8, valid until the next change; for one-pass scans of large pages.
    QByteArrayView utf8() const;
    // A range of that buffer, valid until the next change; unlike utf8() it leaves the
    // buffer's gap where it is unless the range holds it, so it costs nothing on a large page.
    QByteArrayView bytesIn(qsizetype start, qsizetype length) const;
    // Positions and buffer offsets: an index between the two halves of a surrogate pair stands
    // for the start of its character, as every byte inside a character does.
    qsizetype indexToBytes(qsizetype index) const;
    qsizetype bytesToIndex(qsizetype position) const;

    // The bytes of the whole lines on screen, from the first line's start to the start of the
    // line after the last one shown (or the text's end).
    ByteRange linesOnScreen() const;

    // The page's file format; the line-break style is used for every new line break.
    const TextFormat& format() const { return page_.format(); }
    void setFormat(const TextFormat& f) { page_.setFormat(f); }
    QString lineBreak() const { return lineBreakText(format().lineBreak); }

    // The page: its text in bytes, the named queries on it, and the stream of its changes.
    Page& page() { return page_; }
    const Page& page() const { return page_; }

    // The colours of marks and colouring that suit the background the palette gives the
    // editor; coloursChanged() tells when the palette changed.
    const ColourSet& colours() const { return coloursFor(palette()); }
    // Makes an indicator a box beneath the text in a colour of that set.
    void defineMark(int indicator, int style, EditorColour role) const;
    // An indicator over a range of bytes: put on, taken off, and where it is.
    void fillIndicator(int indicator, qsizetype from, qsizetype length) const;
    void clearIndicator(int indicator, qsizetype from, qsizetype length) const;
    // Whether the indicator stands at a byte, and the byte where that run (on or off) ends.
    bool indicatorAt(int indicator, qsizetype at) const;
    qsizetype indicatorEnd(int indicator, qsizetype at) const;
    // The byte at the selection's anchor (the caret's is Page::caretByte).
    qsizetype anchorByte() const;

    // ---- text held out of the page ----
    // A command may take the text from the selection's start to the end out of the page and
    // hold it, to put it back at the end later (a form in progress does, so that the page
    // ends at the caret meanwhile). The page is whole only with it: pageText() is what is
    // saved and printed, and a held text counts as a change. Taking it out and putting it back
    // are no steps of the undo history, which stays true to the text as it is: a mark in the
    // history tells when an undo goes back past the taking out, and the text is then put back
    // at the end at once (holdEnded()). Nothing held is ever taken out again by an undo or a
    // redo.
    // Holds the text from a position to the end; the selection stays as the control keeps it
    // when that text goes. The mark goes into the undo step in progress.
    void holdTail(qsizetype from);
    bool holding() const { return page_.holding(); }
    QString heldText() const { return utf8Text(page_.held()); }
    // Puts the held text back at the end, leaving the caret where it is, and ends the hold;
    // returns where the text put back begins.
    qsizetype releaseHeld();
    // The whole page: the text with the held text in its place at the end.
    QString pageText() const;

    // Replaces the text as a load does: caret at the start, no undo history, not modified.
    void loadText(const QString& text);
    void loadUtf8(const QByteArray& utf8);
    // Loads a page file the same way, its text going into the control as it is read (see
    // streamTextFile). Nothing when the file cannot be opened, the control left as it was, or
    // when reading it failed part way, the control then left empty.
    std::optional<PageFormat> loadFile(const QString& path);

    bool printText(QsciPrinter& printer, const QString& title);

    // The whole page as UTF-8: the text with the held text at the end (a copy).
    QByteArray pageUtf8() const;
    // The caret's line, counted from 0 as every line is in the program's code (only what the
    // user sees or the settings file keeps counts from 1), and the one way of going to a line:
    // the caret at its start (the last line when there are fewer), shown as every place the
    // user goes to is (showPlace).
    qsizetype caretLine() const { return page_.caretLine(); }
    void goToLine(qsizetype line);

    // Brings a range of the buffer (bytes) into view as a place the user goes to is shown: the
    // display line where it begins stands a third of the way down the view, unless it already
    // stands well inside the view, where it stays; the view scrolls sideways as far as it must
    // to show the range's end (the caret), and the start where it can.
    void showPlace(qsizetype start, qsizetype end);

    // Tells the page's listeners that the change just made is complete (Page::settle).
    void settleChanges() { page_.settle(); }
    // How many times the page was marked as saved or loaded (not modified).
    int savePoints() const { return page_.savePoints(); }

    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }
    // The byte the context menu was last opened over (the caret's, opened from the keyboard).
    qsizetype contextPosition() const { return contextPosition_; }

    // Groups every change made while it lives into one undo step.
    class UndoGroup {
    public:
        explicit UndoGroup(RichEdit* e);
        ~UndoGroup();
        UndoGroup(const UndoGroup&) = delete;
        UndoGroup& operator=(const UndoGroup&) = delete;

    private:
        QPointer<RichEdit> editor_;
    };

    // Where in the text (a byte offset) the files dropped last were let go.
    qsizetype dropPosition() const { return dropPosition_; }

signals:
    // Files were dropped on the editor; they are not pasted as text.
    void filesDropped(const QStringList& paths);
    // The held text is back in the page because an undo went back past its taking out, or it
    // went with the text that a load replaced.
    void holdEnded();
    // The palette changed: the text and background follow it, and whatever draws in the
    // editor's colour set takes its colours again.
    void coloursChanged();
    // The context menu is about to open for the byte at a position (under the mouse, or the
    // caret's for the keyboard's menu key); actions added to it now are its own while it is open.
    void contextMenuOpening(QMenu* menu, qsizetype position);

protected:
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // The control's messages are the document layer's own (document/EditorControl.h).
    friend class EditorControl;

    void replaceAll(const QByteArray& utf8);
    // Empties the control and has fill put the new text in; wrapping waits until it is in.
    void refill(const std::function<void()>& fill);
    void allocateFor(qsizetype size);
    // A load has put its text in: no undo history, not modified, nothing held.
    void loaded();
    int styleAtPos(qsizetype pos) const;
    void restyle(qsizetype start, qsizetype length, const CharAttributes& change);
    // Inserts bytes at a position, the selection moving as the control moves it.
    void insertBytes(long position, QByteArrayView bytes);
    // Puts the held text back once an undo has gone past its taking out: the control allows no
    // change while it undoes, so this runs when the undo is over.
    void settleHold();
    // Gives the default text, the background, the caret, the selection and the line numbers
    // the palette's colours.
    void applyPalette();
    // The user is at work in the editor: the caret blinks, and rests again after a moment.
    void wakeCaret();

    ScintillaCalls sci_{this};
    TextFormat format_;
    qsizetype dropPosition_ = 0;
    Page page_{*this};
    EditorStyles styles_{sci_};
    bool styled_ = false; // whether any text carries a style of its own
    bool forcedModified_ = false;
    QMenu* contextMenu_ = nullptr;
    qsizetype contextPosition_ = 0;
    RichEditAccessible::Announced announced_;
    bool listening_ = false; // whether an assistive technology listens
    int caretPeriod_ = 0;    // the control's blinking period, from the desktop's settings
    bool caretResting_ = false;
    QTimer caretRest_;
};

} // namespace bv
