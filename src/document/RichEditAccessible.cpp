/*
 * Answers an assistive technology's questions about the editor's text, caret and selection, and
 * sends it events when they change. Offsets are QString indexes on the outside while the control
 * counts UTF-8 bytes, so they are converted at this border by indexToBytes and bytesToIndex. The
 * factory has to be installed before an editor's interface is first asked for; claim() then
 * replaces an interface that was made too early. Questions about the text before, at or after an
 * offset meet in unit(), which gets lines from lineAt() and smaller pieces from the excerpt
 * window() cuts out. Edits meet in replaceText(), which works through the editor's selection.
 */
#include "document/RichEditAccessible.h"

#include "document/EditorControl.h"
#include "document/RichEdit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

// How far the text examined for a character, word or sentence reaches on either side of the
// offset, in bytes: the lines around it, but no more than this of a very long line.
constexpr qsizetype WindowReach = 16 * 1024;

// Qt offers the object's class name first and then those of its base classes, so a subclass of
// RichEdit ends up here too. Returning null lets Qt go on looking for another factory. The name
// match is what makes the downcast valid.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String(RichEdit::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new RichEditAccessible(static_cast<RichEdit*>(object));
    return nullptr;
}

// Lines, paragraphs and NoBoundary never reach this, as unit() deals with them first. The default
// is the grapheme, so a letter and its combining mark are read as one character.
QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType t) {
    switch (t) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

} // namespace

RichEditAccessible::RichEditAccessible(RichEdit* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

void RichEditAccessible::install() {
    // The static's initialiser runs once, so further calls register nothing.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Qt keeps the interface it made for an object and hands out the same one again, so the old one
// must be deleted before the second query can build a new one. That query finds the factory only
// if install() has run.
void RichEditAccessible::claim(RichEdit* editor) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor);
    if (iface == nullptr || dynamic_cast<RichEditAccessible*>(iface) != nullptr) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    QAccessible::queryAccessibleInterface(editor);
}

// Returned by reference so that a caller can put another function in its place; hence the double
// call listening()() where it is used.
std::function<bool()>& RichEditAccessible::listening() {
    static std::function<bool()> active = [] { return QAccessible::isActive(); };
    return active;
}

std::function<void(QAccessibleEvent*)>& RichEditAccessible::announce() {
    static std::function<void(QAccessibleEvent*)> send = [](QAccessibleEvent* ev) {
        QAccessible::updateAccessibility(ev);
    };
    return send;
}

void RichEditAccessible::announceCaret(RichEdit* e, Announced& last) {
    if (!listening()()) return;
    const qsizetype caret = e->bytesToIndex(controlOf(e).caretByte());
    const qsizetype start = e->bytesToIndex(controlOf(e).selectionStartByte());
    const qsizetype end = e->bytesToIndex(controlOf(e).selectionEndByte());
    // The last selection counts as well, so that its disappearance is announced: going from 3..7
    // to a bare caret at 7 sends a selection event for 7..7. A bare caret that moves sends only
    // the cursor event below.
    const bool selected = start != end || last.start != last.end;
    if (selected && (start != last.start || end != last.end)) {
        QAccessibleTextSelectionEvent ev(e, static_cast<int>(start), static_cast<int>(end));
        ev.setCursorPosition(static_cast<int>(caret));
        announce()(&ev);
    }
    if (caret != last.caret) {
        QAccessibleTextCursorEvent ev(e, static_cast<int>(caret));
        announce()(&ev);
    }
    // Kept for the next comparison; without it the same position would be announced again at every
    // call.
    last = Announced{caret, start, end};
}

void RichEditAccessible::announceChange(RichEdit* e, qsizetype position, QByteArrayView text,
                                        bool inserted) {
    if (!listening()()) return;
    // Only the text before the position decides its index, and the change leaves that alone, so
    // the result also holds for a deletion already made.
    const int offset = static_cast<int>(e->bytesToIndex(position));
    if (inserted) {
        QAccessibleTextInsertEvent ev(e, offset, QString::fromUtf8(text));
        announce()(&ev);
    } else {
        QAccessibleTextRemoveEvent ev(e, offset, QString::fromUtf8(text));
        announce()(&ev);
    }
}

RichEdit* RichEditAccessible::editor() const {
    return static_cast<RichEdit*>(widget());
}

// The result is a bare void pointer, and each base class has its own address within the object.
// The casts pick the right one; returning this itself would make Qt call through the wrong table.
void* RichEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString RichEditAccessible::text(QAccessible::Text t) const {
    // This copies the whole page, unlike the questions by offset, which read a part of it.
    if (t == QAccessible::Value) return editor()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State RichEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

// The control is shown as having at most one selection, with index 0. Any other index, or no
// selection, answers 0..0.
void RichEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0) return;
    *startOffset =
        static_cast<int>(editor()->bytesToIndex(controlOf(editor()).selectionStartByte()));
    *endOffset = static_cast<int>(editor()->bytesToIndex(controlOf(editor()).selectionEndByte()));
}

int RichEditAccessible::selectionCount() const {
    return controlOf(editor()).selectionStartByte() != controlOf(editor()).selectionEndByte() ? 1
                                                                                              : 0;
}

// There is no second selection to add, so this replaces the present one.
void RichEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void RichEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    // Placing the caret where it already stands is what drops the selection; the text stays.
    controlOf(editor()).setCaretByte(controlOf(editor()).caretByte());
}

void RichEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    RichEdit* e = editor();
    // An offset between the halves of a surrogate pair becomes the start of that character, so the
    // selection cannot split one.
    controlOf(e).selectBytes(e->indexToBytes(startOffset), e->indexToBytes(endOffset));
}

int RichEditAccessible::cursorPosition() const {
    return static_cast<int>(editor()->bytesToIndex(controlOf(editor()).caretByte()));
}

// Any selection is dropped, as setSelStart leaves nothing selected.
void RichEditAccessible::setCursorPosition(int position) {
    editor()->setSelStart(position);
}

QString RichEditAccessible::text(int startOffset, int endOffset) const {
    RichEdit* e = editor();
    const qsizetype from = e->indexToBytes(std::max(0, startOffset));
    // An end before the start gives an empty string instead of a negative length: 5 and 2 read
    // from 5 to 5.
    const qsizetype to = e->indexToBytes(std::max(startOffset, endOffset));
    // The view is valid only until the next change of the buffer, so it is turned into a string of
    // its own at once.
    return QString::fromUtf8(e->bytesIn(from, to - from));
}

int RichEditAccessible::characterCount() const {
    return static_cast<int>(editor()->textLength());
}

// The range runs to the start of the next line and so includes the line break: in "ab\r\ncd",
// offset 1 gives 0..4. For the last line, lineStartByte is asked about the line after it and has
// to answer with the end of the text.
void RichEditAccessible::lineAt(int offset, int* start, int* end) const {
    RichEdit* e = editor();
    const long line = controlOf(e).lineFromByte(e->indexToBytes(offset));
    *start = static_cast<int>(e->bytesToIndex(controlOf(e).lineStartByte(line)));
    *end = static_cast<int>(e->bytesToIndex(controlOf(e).lineStartByte(line + 1)));
}

RichEditAccessible::Window RichEditAccessible::window(int offset) const {
    RichEdit* e = editor();
    const qsizetype at = e->indexToBytes(offset);
    const long line = controlOf(e).lineFromByte(at);
    const long lines = controlOf(e).lineCount();
    qsizetype from = controlOf(e).lineStartByte(std::max(0L, line - 1));
    qsizetype to = controlOf(e).lineStartByte(std::min(lines, line + 2));
    from = std::max(from, at - WindowReach);
    to = std::min(to, at + WindowReach);
    // The window starts and ends between characters, never inside one's UTF-8 bytes.
    const auto continuation = [&](qsizetype p) {
        // UTF-8 bytes after a character's first have the top bits 10. In C3 A9, A9 & C0 is 80, a
        // continuation, while C3 & C0 is C0, a first byte.
        return (static_cast<unsigned char>(controlOf(e).charAtByte(p)) & 0xC0) == 0x80;
    };
    // The end of the text is always between characters, so no byte is read there. Both loops also
    // stop at the offset itself, which keeps it within the window.
    const qsizetype length = controlOf(e).lengthBytes();
    while (from < at && continuation(from))
        ++from;
    while (to < length && to > at && continuation(to))
        --to;
    return Window{QString::fromUtf8(e->bytesIn(from, to - from)),
                  static_cast<int>(e->bytesToIndex(from))};
}

// Finds the piece at the offset (step 0), the one before it (-1) or the one after it (1). When
// there is none, it returns an empty string and an empty range.
QString RichEditAccessible::unit(int offset, QAccessible::TextBoundaryType type, int step,
                                 int* startOffset, int* endOffset) const {
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    *startOffset = *endOffset = offset;
    // Without a boundary the pieces are all the text before the offset, all after it, or the
    // whole.
    if (type == QAccessible::NoBoundary) {
        *startOffset = step > 0 ? offset : 0;
        *endOffset = step < 0 ? offset : count;
        return text(*startOffset, *endOffset);
    }
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        int start = 0;
        int end = 0;
        lineAt(offset, &start, &end);
        if (step < 0) {
            if (start == 0) {
                *startOffset = *endOffset = 0;
                return QString();
            }
            // The index just before a line's start belongs to the previous line's break. In
            // "ab\r\ncd", offset 5 lies in 4..6, and index 3 leads to 0..4.
            lineAt(start - 1, &start, &end);
        } else if (step > 0) {
            // The line's end is the next line's start. If that is the end of the text, nothing
            // follows, even when a final line break leaves an empty last line.
            if (end >= count) {
                *startOffset = *endOffset = count;
                return QString();
            }
            lineAt(end, &start, &end);
        }
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
    // Characters, words and sentences: found in the lines around the offset.
    const Window w = window(offset);
    const qsizetype size = w.text.size();
    QTextBoundaryFinder finder(finderType(type), w.text);
    // From here on, positions count from the window's start; w.start is added back for the offsets
    // returned.
    const qsizetype pos = std::clamp<qsizetype>(offset - w.start, 0, size);
    qsizetype start = pos;
    qsizetype end = pos;
    if (pos < size) {
        finder.setPosition(pos);
        // Moves back only from inside a piece. At a boundary the offset already stands at the
        // start of its piece, and going back would yield the one before.
        if (!finder.isAtBoundary()) start = finder.toPreviousBoundary();
        finder.setPosition(start);
        end = finder.toNextBoundary();
    } else {
        finder.setPosition(size);
        start = finder.toPreviousBoundary();
        // The finder answers -1 when no boundary lies before, as in an empty window.
        if (start < 0) start = size;
        if (step == 0) start = end = size; // nothing stands at the end of the text
    }
    if (step < 0) {
        // The start of the piece found becomes the end of the previous one. Spaces are pieces of
        // their own: in "ab cd", the word before offset 3 is the space at 2..3.
        finder.setPosition(start);
        end = start;
        start = finder.toPreviousBoundary();
        if (start < 0) {
            *startOffset = *endOffset = w.start;
            return QString();
        }
    } else if (step > 0) {
        if (end >= size) {
            *startOffset = *endOffset = static_cast<int>(w.start + size);
            return QString();
        }
        finder.setPosition(end);
        start = end;
        end = finder.toNextBoundary();
    }
    // The finder's -1 may still be in either value, and must not be used as a position.
    if (start < 0 || end < start) return QString();
    *startOffset = static_cast<int>(w.start + start);
    *endOffset = static_cast<int>(w.start + end);
    return w.text.mid(start, end - start);
}

QString RichEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return unit(offset, boundaryType, -1, startOffset, endOffset);
}

QString RichEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return unit(offset, boundaryType, 1, startOffset, endOffset);
}

QString RichEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return unit(offset, boundaryType, 0, startOffset, endOffset);
}

// The width is the distance to the next character's left edge, and the rectangle is given in
// screen coordinates.
QRect RichEditAccessible::characterRect(int offset) const {
    RichEdit* e = editor();
    const qsizetype pos = e->indexToBytes(offset);
    const int x = static_cast<int>(controlOf(e).xOfByte(pos));
    const int y = static_cast<int>(controlOf(e).yOfByte(pos));
    const long line = controlOf(e).lineFromByte(pos);
    const qsizetype next = controlOf(e).byteAfter(pos);
    int width = 0;
    if (next > pos && controlOf(e).lineFromByte(next) == line)
        width = static_cast<int>(controlOf(e).xOfByte(next)) - x;
    // No usable width comes out at the end of the text, at a line break, or where wrapping puts
    // the next character further left on another display line. The result is kept to at least one
    // pixel below.
    if (width <= 0) width = static_cast<int>(controlOf(e).textWidth(Sci::STYLE_DEFAULT, nullptr));
    const int height = static_cast<int>(controlOf(e).textHeight(line));
    return QRect(e->viewport()->mapToGlobal(QPoint(x, y)), QSize(std::max(width, 1), height));
}

int RichEditAccessible::offsetAtPoint(const QPoint& point) const {
    RichEdit* e = editor();
    const QPoint local = e->viewport()->mapFromGlobal(point);
    const long pos = controlOf(e).byteAtPointClose(local.x(), local.y());
    // A negative position means no character is near the point and must not be converted.
    return pos < 0 ? -1 : static_cast<int>(e->bytesToIndex(pos));
}

void RichEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    RichEdit* e = editor();
    // The end goes first and the start second, since Scintilla favours the second position when
    // the range does not fit the view.
    controlOf(e).scrollRangeBytes(e->indexToBytes(endIndex), e->indexToBytes(startIndex));
}

QString RichEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // The page is plain text: no run of it differs from the rest.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void RichEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void RichEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void RichEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    RichEdit* e = editor();
    // Declared before the change and alive until the function returns, so that removing the old
    // text and inserting the new are undone together.
    RichEdit::UndoGroup group(e);
    controlOf(e).selectBytes(e->indexToBytes(startOffset), e->indexToBytes(endOffset));
    // Replaces the selection just made: with equal offsets it only inserts, with empty text it
    // only deletes. Line breaks go in as given, not in the document's style.
    e->insertRaw(text);
}

} // namespace bv
