// The editor control of a document window: QScintilla holding the page as plain text, behind
// the operations every command uses. Positions are 0-based offsets into the whole text (as
// QString indexes), a CRLF line break counting two.
#pragma once

#include "document/RichEditAccessible.h"
#include "document/TextFile.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class QMenu;
class QsciPrinter;

namespace bv {

// Display attributes of characters; a missing part follows the editor's defaults.
struct CharAttributes {
    std::optional<QString> name;
    std::optional<int> size;
    std::optional<QColor> color;
    bool operator==(const CharAttributes&) const = default;
};

// A range of the editor's UTF-8 buffer, in bytes.
struct ByteRange {
    qsizetype start = 0;
    qsizetype length = 0;
};

class RichEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);

    // The whole text; writing it replaces everything (one undo step) and drops attributes.
    QString text() const;
    void setText(const QString& text) override;
    qsizetype textLength() const; // in QString units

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

    // Display attributes of the selection, and the defaults for all text without its own.
    void setSelAttributes(const CharAttributes& change);
    void setDefAttributes(const CharAttributes& change);
    CharAttributes defAttributes() const { return defaults_; }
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

    // The page's file format; the line-break style is used for every new line break.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    QString lineBreak() const { return lineBreakText(format_.lineBreak); }

    // Puts a mark into the undo history: undoMarkPassed() tells when an undo or a redo passes
    // it, so that what a command keeps outside the page can follow the page back and forth.
    void addUndoMark(int token);

    // Replaces the text as a load does: caret at the start, no undo history, not modified.
    void loadText(const QString& text);
    void loadUtf8(const QByteArray& utf8);

    bool printText(QsciPrinter& printer, const QString& title);

    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }
    // Where files dropped on any editor go: the main window opens them.
    static std::function<void(const QStringList&)>& fileDropHandler();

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
    void undoMarkPassed(int token, bool undone);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void replaceAll(const QByteArray& utf8);
    int styleFor(int base, const CharAttributes& change);
    void applyStyle(int style, const CharAttributes& attrs);
    void refreshStyles();
    void collectUnusedStyles();
    int styleAtPos(qsizetype pos) const;
    void restyle(qsizetype start, qsizetype length, const CharAttributes& change);
    void followChanges(bool on);

    TextFormat format_;
    CharAttributes defaults_;
    QHash<int, CharAttributes> styles_; // own attributes of each allocated style
    bool styled_ = false;               // whether any text carries a style of its own
    bool forcedModified_ = false;
    QMenu* contextMenu_ = nullptr;
    RichEditAccessible::Announced announced_;
    bool followingChanges_ = false; // whether the control announces insertions and deletions
};

} // namespace bv
