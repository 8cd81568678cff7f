// The editor control of a document window: QScintilla holding the page as plain text, behind
// the operations every command uses. Positions are 0-based offsets into the whole text (as
// QString indexes), a CRLF line break counting two.
#pragma once

#include "document/EditorColours.h"
#include "document/EditorStyles.h"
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

// What follows every change of a page's text: the whole page, the text held out of it
// included, in bytes of its UTF-8 form. The held text stays at the end of the page while
// it is held, and taking it out or putting it back changes nothing of the page.
//
// A deletion is told just before it happens and an insertion once it is complete (at the
// latest when the next change begins or settleChanges() is called): the page the observer
// would read from the editor is the one its changes lead to only after settleChanges().
class PageObserver {
public:
    virtual ~PageObserver() = default;
    // Bytes [position, position + removed) of the page were replaced by the inserted bytes.
    virtual void pageChanged(qsizetype position, qsizetype removed, QByteArrayView inserted) = 0;
    // An insertion is being made, which pageChanged() tells of once it is complete.
    virtual void insertionBegun() = 0;
    // The page is as it was last loaded or saved (not modified).
    virtual void savePoint() = 0;
    // The page counts as modified from now on, whatever its text.
    virtual void forcedModified() = 0;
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
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    QString lineBreak() const { return lineBreakText(format_.lineBreak); }

    // The control's messages, for the parts of the document layer that give the editor more
    // to do (marks, margins, colouring) without being the editor itself.
    const ScintillaCalls& control() const { return sci_; }

    // The colours of marks and colouring that suit the background the palette gives the
    // editor; coloursChanged() tells when the palette changed.
    const ColourSet& colours() const { return coloursFor(palette()); }
    // Makes an indicator a box beneath the text in a colour of that set.
    void defineMark(int indicator, int style, EditorColour role) const;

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
    bool holding() const { return holdMark_ != 0; }
    QString heldText() const { return utf8Text(held_); }
    // Puts the held text back at the end, leaving the caret where it is, and ends the hold;
    // returns where the text put back begins.
    qsizetype releaseHeld();
    // The whole page: the text with the held text in its place at the end.
    QString pageText() const;

    // Replaces the text as a load does: caret at the start, no undo history, not modified.
    void loadText(const QString& text);
    void loadUtf8(const QByteArray& utf8);

    bool printText(QsciPrinter& printer, const QString& title);

    // The whole page as UTF-8: the text with the held text at the end (a copy).
    QByteArray pageUtf8() const;
    // The line of the caret (0-based), and a caret put at the start of a line (the last one
    // when there are fewer).
    qsizetype caretLine() const;
    void setCaretLine(qsizetype line);

    // Brings a range of the buffer (bytes) into view as a place the user goes to is shown: the
    // display line where it begins stands a third of the way down the view, unless it already
    // stands well inside the view, where it stays; the view scrolls sideways as far as it must
    // to show the range's end (the caret), and the start where it can.
    void showPlace(qsizetype start, qsizetype end);

    // The observer told of every change (one at a time; nullptr: none).
    void setPageObserver(PageObserver* observer);
    // Tells the observer of the insertion just made, if it has not been told yet.
    void settleChanges();
    // How many times the page was marked as saved or loaded (not modified).
    int savePoints() const { return savePoints_; }

    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }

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
    void replaceAll(const QByteArray& utf8);
    int styleAtPos(qsizetype pos) const;
    void restyle(qsizetype start, qsizetype length, const CharAttributes& change);
    // Lets the control announce insertions and deletions only while an assistive technology
    // listens.
    void updateChangeMask();
    // Changes the buffer without telling the page observer, whose page it leaves as it is or
    // which learns of it otherwise.
    void quietly(const std::function<void()>& change);
    // Inserts bytes at a position, the selection moving as the control moves it.
    void insertBytes(long position, QByteArrayView bytes);
    // Changes the buffer without a step in the undo history.
    void unrecorded(const std::function<void()>& change);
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
    EditorStyles styles_{sci_};
    bool styled_ = false; // whether any text carries a style of its own
    bool forcedModified_ = false;
    QMenu* contextMenu_ = nullptr;
    RichEditAccessible::Announced announced_;
    bool followingChanges_ = false; // whether the control announces insertions and deletions
    bool listening_ = false;        // whether an assistive technology listens
    PageObserver* observer_ = nullptr;
    int quiet_ = 0; // quiet changes in progress
    // An insertion made but not yet told to the observer: its bytes are in the buffer until
    // the next change begins. position < 0: none.
    qsizetype insertedAt_ = -1;
    qsizetype insertedLength_ = 0;
    int savePoints_ = 0;
    int caretPeriod_ = 0; // the control's blinking period, from the desktop's settings
    bool caretResting_ = false;
    QTimer caretRest_;
    QByteArray held_;  // the text held out of the page, as UTF-8
    int holdMark_ = 0; // the mark of the hold in the undo history; 0: none
    int lastMark_ = 0;
    bool holdUndone_ = false; // an undo went past the mark of the hold
    int undoGroups_ = 0;      // undo groups open now
};

} // namespace bv
