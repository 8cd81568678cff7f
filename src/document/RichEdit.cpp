#include "document/RichEdit.h"

#include "platform/Characters.h"
#include "platform/Error.h"

#include <Qsci/qsciprinter.h>

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <utility>

namespace bv {

namespace {

QList<QUrl> localFiles(const QMimeData* mime) {
    QList<QUrl> out;
    if (mime == nullptr || !mime->hasUrls()) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out << u;
    return out;
}

// The user's last input a moment ago, the caret rests.
constexpr int CaretRestDelay = 1500;

bool caretRests = false;
QList<RichEdit*>& editors() {
    static QList<RichEdit*> all;
    return all;
}

} // namespace

RichEdit::RichEdit(QWidget* parent) : QsciScintilla(parent) {
    editors().append(this);
    caretPeriod_ = static_cast<int>(sci_.caretPeriod());
    caretRest_.setSingleShot(true);
    caretRest_.setInterval(CaretRestDelay);
    connect(&caretRest_, &QTimer::timeout, this, guarded([this] {
        if (!caretRests) return;
        caretResting_ = true;
        sci_.setCaretPeriod(0); // shown, and no more blinking
    }));
    // Assistive technologies get the program's own view of the editor (see RichEditAccessible)
    // instead of the control's, which is asked for first.
    RichEditAccessible::install();
    setObjectName(QStringLiteral("Editor"));
    setUtf8(true);
    sci_.setLexer(1 /* no lexer: styles are only those the program sets */);
    sci_.indexUtf16Lines();
    for (int m = 0; m < 5; ++m)
        setMarginWidth(m, 0);
    sci_.setHorizontalScrollBar(0);
    // The page carries no annotations. Shown, they make every inserted line be laid out at
    // once while wrapping is on, which costs seconds when a command puts back a large text.
    sci_.setAnnotationVisible(ANNOTATION_HIDDEN);
    setWrapMode(WrapWord);
    setTabWidth(8);
    setIndentationsUseTabs(true);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    setEolVisibility(false);
    sci_.setPasteConvertEndings(1);
    sci_.hideSelection(1);
    setAcceptDrops(true);
    viewport()->installEventFilter(this);
    styles_.setDefaults({}); // the styles get their fonts and colours once the control is set up
    applyPalette();
    setFormat(TextFormat{});
    RichEditAccessible::claim(this);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, guarded([this](int) {
                listening_ = RichEditAccessible::listening()();
                page_.setAnnouncing(listening_);
                RichEditAccessible::announceCaret(this, announced_);
            }));
}

QByteArrayView RichEdit::utf8() const {
    return page_.bytes();
}

void RichEdit::insertBytes(long position, QByteArrayView bytes) {
    sci_.replaceBytes(position, 0, bytes.data(), bytes.size());
}

void RichEdit::holdTail(qsizetype from) {
    page_.holdFrom(indexToBytes(from));
}

qsizetype RichEdit::releaseHeld() {
    return bytesToIndex(page_.releaseHeld());
}

void RichEdit::settleHold() {
    if (!page_.holdUndone()) return;
    releaseHeld();
    emit holdEnded();
}

QString RichEdit::pageText() const {
    if (page_.held().isEmpty()) return text();
    return utf8Text(page_.pageUtf8());
}

void RichEdit::undo() {
    QsciScintilla::undo();
    settleHold();
}

void RichEdit::redo() {
    QsciScintilla::redo();
    settleHold();
}

QByteArray RichEdit::pageUtf8() const {
    return page_.pageUtf8();
}

void RichEdit::goToLine(qsizetype line) {
    const qsizetype start = page_.lineStart(std::clamp<qsizetype>(line, 0, page_.lineCount() - 1));
    sci_.setCaretByte(start);
    showPlace(start, start);
}

void RichEdit::showPlace(qsizetype start, qsizetype end) {
    // The line is laid out first, with the lines a screen before and after it when long lines
    // wrap, so that the display lines counted here are those the paint will show.
    sci_.ensureLineVisible(sci_.lineFromByte(start));
    const qsizetype top = sci_.firstVisibleLine();
    const qsizetype screen = sci_.linesOnScreen();
    const qsizetype height = std::max<qsizetype>(1, sci_.textHeight(0));
    // The display line of the place, counted from the top of the view; a place on a later part
    // of a wrapped line stands lower than the line's start.
    const qsizetype row = sci_.yOfByte(start) / height;
    // Well inside the view: a few lines clear of its top and bottom, fewer in a small view.
    const qsizetype clear = std::min<qsizetype>(3, screen / 5);
    if (row < clear || row > screen - 1 - clear)
        sci_.setFirstVisibleLine(std::max<qsizetype>(0, top + row - screen / 3));
    // Sideways only, now that the place's lines are in view.
    sci_.scrollRangeBytes(start, end);
}

QByteArrayView RichEdit::bytesIn(qsizetype start, qsizetype length) const {
    return page_.bytesIn(start, length);
}

QString RichEdit::text() const {
    return utf8Text(utf8());
}

qsizetype RichEdit::textLength() const {
    return bytesToIndex(sci_.lengthBytes());
}

qsizetype RichEdit::bytesToIndex(qsizetype position) const {
    const long line = sci_.lineFromByte(position);
    const long lineStart = sci_.lineStartByte(line);
    return sci_.lineStartIndex(line) + sci_.indexUnitsBetweenBytes(lineStart, position);
}

qsizetype RichEdit::indexToBytes(qsizetype index) const {
    const long length = sci_.lengthBytes();
    if (index <= 0) return 0;
    const long line = sci_.lineFromIndex(index);
    const long lineStart = sci_.lineStartByte(line);
    const long lineIndex = sci_.lineStartIndex(line);
    const qsizetype rel = index - lineIndex;
    if (rel <= 0) return lineStart;
    // The line is walked here, character by character: the control, asked for an index between
    // the two halves of a surrogate pair, walks on to the end of the text. Such an index stands
    // for the start of its character, as bytesToIndex gives for every byte inside one, so that
    // no selection ever holds half of a character.
    const long next = sci_.lineStartByte(line + 1);
    const QByteArrayView bytes = bytesIn(lineStart, (next < 0 ? length : next) - lineStart);
    qsizetype units = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        units += utf16UnitsOfUtf8(lead);
        if (units > rel) return lineStart + at;
        at = std::min(at + utf8CharacterBytes(lead), bytes.size());
        if (units == rel) return lineStart + at;
    }
    return length; // beyond the end of the text
}

void RichEdit::setWrapMode(WrapMode mode) {
    QsciScintilla::setWrapMode(mode);
    // Layouts are kept for the lines on screen only: kept for every line of a large page they
    // cost memory in proportion to the page, and every change of colours or text walks them all.
    sci_.setLayoutCache(SC_CACHE_PAGE);
}

void RichEdit::refill(const std::function<void()>& fill) {
    // Wrapping is switched on only once the text is in place, so a large page is wrapped in
    // the background instead of blocking the window while every line is laid out.
    const WrapMode wrap = wrapMode();
    setWrapMode(WrapNone);
    sci_.clearAll();
    fill();
    sci_.setCaretByte(0);
    setWrapMode(wrap);
    sci_.scrollCaret();
    styled_ = false;
}

void RichEdit::allocateFor(qsizetype size) {
    // The buffer is made the text's size at once instead of growing while the text goes in,
    // with room behind it for what is typed: made exactly the text's size, the first key typed
    // would make the control copy the whole page into a larger buffer (50 ms on a 20 MB page).
    sci_.allocateBytes(size + size / 16 + 4096);
}

void RichEdit::replaceAll(const QByteArray& bytes) {
    refill([&] {
        allocateFor(bytes.size());
        sci_.addBytesAtCaret(bytes.constData(), bytes.size());
    });
}

void RichEdit::setText(const QString& text) {
    UndoGroup group(this);
    replaceAll(text.toUtf8());
}

void RichEdit::loadText(const QString& text) {
    loadUtf8(text.toUtf8());
}

void RichEdit::loadUtf8(const QByteArray& utf8) {
    page_.quietly([&] { page_.unrecorded([&] { replaceAll(utf8); }); });
    loaded();
}

std::optional<PageFormat> RichEdit::loadFile(const QString& path) {
    // A file that cannot be opened leaves the control as it is.
    PieceReader reader(path, PagePiece);
    if (!reader.opened()) return std::nullopt;
    const PageSink sink{
        [this](qint64 size) { allocateFor(size); },
        [this](QByteArrayView piece) { sci_.appendBytes(piece.constData(), piece.size()); },
        [this] { return utf8(); },
        [this](QByteArrayView text, qint64 expected) {
            // Room for all that is still to come, so that the buffer is not
            // made anew while it does.
            sci_.clearAll();
            allocateFor(std::max(text.size(), qsizetype(expected)));
            sci_.addBytesAtCaret(text.constData(), text.size());
        }};
    std::optional<PageFormat> format;
    page_.quietly([&] {
        page_.unrecorded([&] {
            refill([&] {
                format = streamTextFile(reader, sink);
                if (!format) sci_.clearAll();
            });
        });
    });
    loaded();
    return format;
}

void RichEdit::loaded() {
    sci_.emptyUndoBuffer();
    setModified(false);
    // A text held from the page that the load replaced goes with it.
    if (page_.dropHeld()) emit holdEnded();
}

QString RichEdit::selText() const {
    const long s = sci_.selectionStartByte();
    const long e = sci_.selectionEndByte();
    return utf8Text(bytesIn(s, e - s));
}

int RichEdit::styleAtPos(qsizetype pos) const {
    return static_cast<int>(sci_.styleAtByte(pos));
}

void RichEdit::insertAtCaret(const QString& text) {
    insertRaw(withLineBreaks(text, format().lineBreak));
}

void RichEdit::insertRaw(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const long s = sci_.selectionStartByte();
    const long e = sci_.selectionEndByte();
    int style = 0;
    if (styled_) style = s < e ? styleAtPos(s) : (s > 0 ? styleAtPos(s - 1) : 0);
    sci_.replaceBytes(s, e - s, bytes.constData(), bytes.size());
    const long end = s + static_cast<long>(bytes.size());
    if (style != 0 && !bytes.isEmpty()) {
        sci_.startStyling(s);
        sci_.setStyling(bytes.size(), style);
    }
    sci_.setCaretByte(end);
    sci_.scrollCaret();
}

qsizetype RichEdit::selStart() const {
    return bytesToIndex(sci_.selectionStartByte());
}

qsizetype RichEdit::selLength() const {
    const long s = sci_.selectionStartByte();
    const long e = sci_.selectionEndByte();
    return bytesToIndex(e) - bytesToIndex(s);
}

void RichEdit::setSelStart(qsizetype start) {
    sci_.setCaretByte(indexToBytes(start));
    sci_.scrollCaret();
}

void RichEdit::setSelLength(qsizetype length) {
    const long s = sci_.selectionStartByte();
    const qsizetype endIndex = bytesToIndex(s) + std::max<qsizetype>(0, length);
    sci_.selectBytes(s, indexToBytes(endIndex));
}

void RichEdit::appendLine(const QString& line) {
    const long length = sci_.lengthBytes();
    const char last = length > 0 ? static_cast<char>(sci_.charAtByte(length - 1)) : '\n';
    const QString eol = lineBreak();
    const QString piece = (last == '\n' || last == '\r') ? line + eol : eol + line;
    const QByteArray bytes = withLineBreaks(piece, format().lineBreak).toUtf8();
    sci_.appendBytes(bytes.constData(), bytes.size());
    sci_.setCaretByte(sci_.lengthBytes());
    sci_.scrollCaret();
}

void RichEdit::insertLinesBeforeTail(const QStringList& lines) {
    const long s = sci_.selectionStartByte();
    const char before = s > 0 ? static_cast<char>(sci_.charAtByte(s - 1)) : '\n';
    sci_.setCaretByte(s);
    insertAtCaret(appendedLines(lines, before == '\n' || before == '\r', lineBreak()));
    sci_.setCaretByte(sci_.lengthBytes());
    sci_.scrollCaret();
}

bool RichEdit::modified() const {
    // Asked of the control itself: a mark in the undo history moves the history off its save
    // point without the control announcing it.
    return forcedModified_ || sci_.isModified() != 0 || !page_.held().isEmpty();
}

void RichEdit::setModified(bool m) {
    if (m) {
        forcedModified_ = true;
        page_.markModified();
        return;
    }
    forcedModified_ = false;
    QsciScintilla::setModified(false);
    page_.markSaved();
}

void RichEdit::deleteSelection() {
    if (sci_.selectionStartByte() == sci_.selectionEndByte()) return;
    insertRaw(QString());
}

// ---- display attributes ----

void RichEdit::setDefAttributes(const CharAttributes& change) {
    styles_.setDefaults(change);
}

CharAttributes RichEdit::attributesAt(qsizetype index) const {
    return styles_.own(styleAtPos(indexToBytes(index)));
}

void RichEdit::restyle(qsizetype start, qsizetype length, const CharAttributes& change) {
    if (length <= 0) return;
    if (!styled_) {
        const int s = styles_.styleFor(0, change);
        sci_.startStyling(start);
        sci_.setStyling(length, s);
        return;
    }
    QHash<int, int> mapped;
    for (qsizetype at = start; at < start + length; at += EditorStyles::Chunk) {
        const qsizetype len = std::min(EditorStyles::Chunk, start + length - at);
        QByteArray styles = styles_.stylesOf(at, len);
        for (char& style : styles) {
            const int old = static_cast<unsigned char>(style);
            auto hit = mapped.constFind(old);
            if (hit == mapped.cend()) hit = mapped.insert(old, styles_.styleFor(old, change));
            style = static_cast<char>(hit.value());
        }
        sci_.startStyling(at);
        sci_.setStylingEx(len, styles.constData());
    }
}

void RichEdit::setSelAttributes(const CharAttributes& change) {
    const long s = sci_.selectionStartByte();
    const long e = sci_.selectionEndByte();
    restyle(s, e - s, change);
    styled_ = styled_ || e > s;
}

void RichEdit::setRangeAttributes(const QList<ByteRange>& ranges, const CharAttributes& change) {
    // Each restyled range makes the control drop the layout it keeps of every line.
    const CaretLineLayoutOnly layouts(sci_);
    for (const ByteRange& r : ranges)
        restyle(r.start, r.length, change);
    styled_ = styled_ || !ranges.isEmpty();
}

void RichEdit::replaceBytes(qsizetype start, qsizetype length, QByteArrayView bytes) {
    const long selStart = sci_.selectionStartByte();
    const long selEnd = sci_.selectionEndByte();
    sci_.replaceBytes(start, length, bytes.isEmpty() ? "" : bytes.data(), bytes.size());
    sci_.selectBytes(selStart, selEnd);
}

void RichEdit::clearAttributes() {
    sci_.startStyling(0);
    sci_.setStyling(sci_.lengthBytes(), 0);
    styled_ = false;
}

bool RichEdit::printText(QsciPrinter& printer, const QString& title) {
    printer.setDocName(title);
    const QByteArray& held = page_.held();
    if (held.isEmpty()) return printer.printRange(this);
    // The whole page is printed: the held text goes back for the print and out again after,
    // neither of them a step of the undo history.
    const long end = sci_.lengthBytes();
    const long selStart = sci_.selectionStartByte();
    const long selEnd = sci_.selectionEndByte();
    page_.quietly([&] { page_.unrecorded([&] { insertBytes(end, held); }); });
    const bool printed = printer.printRange(this);
    page_.quietly([&] { page_.unrecorded([&] { sci_.deleteBytes(end, held.size()); }); });
    sci_.selectBytes(selStart, selEnd);
    return printed;
}

RichEdit::~RichEdit() {
    editors().removeOne(this);
}

void RichEdit::setCaretRests(bool on) {
    caretRests = on;
    for (RichEdit* e : editors()) {
        if (on) {
            e->caretRest_.start();
        } else {
            e->caretRest_.stop();
            e->wakeCaret();
        }
    }
}

void RichEdit::wakeCaret() {
    if (std::exchange(caretResting_, false)) sci_.setCaretPeriod(caretPeriod_);
    if (caretRests) caretRest_.start();
}

// ---- events ----

void RichEdit::focusInEvent(QFocusEvent* e) {
    wakeCaret();
    sci_.hideSelection(0);
    QsciScintilla::focusInEvent(e);
}

void RichEdit::focusOutEvent(QFocusEvent* e) {
    sci_.hideSelection(1);
    QsciScintilla::focusOutEvent(e);
}

void RichEdit::keyPressEvent(QKeyEvent* e) {
    wakeCaret();
    // The control's own keys for undo and redo act without undo() and redo().
    QsciScintilla::keyPressEvent(e);
    settleHold();
}

ByteRange RichEdit::linesOnScreen() const {
    const qsizetype length = sci_.lengthBytes();
    const qsizetype lines = sci_.lineCount();
    const qsizetype firstShown = sci_.firstVisibleLine();
    const qsizetype firstLine = sci_.lineFromDisplayLine(firstShown);
    const qsizetype lastLine = sci_.lineFromDisplayLine(firstShown + sci_.linesOnScreen() + 1);
    const qsizetype from = sci_.lineStartByte(firstLine);
    const qsizetype to = lastLine + 1 < lines ? sci_.lineStartByte(lastLine + 1) : length;
    return {from, to - from};
}

void RichEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (contextMenu_ == nullptr) return;
    contextPosition_ = e->reason() == QContextMenuEvent::Mouse
                           ? sci_.byteAtPoint(e->pos().x(), e->pos().y())
                           : indexToBytes(selStart());
    const qsizetype position = e->reason() == QContextMenuEvent::Mouse
                                   ? sci_.byteAtPointClose(e->pos().x(), e->pos().y())
                                   : sci_.caretByte();
    emit contextMenuOpening(contextMenu_, position);
    contextMenu_->popup(e->globalPos());
    e->accept();
}

void RichEdit::changeEvent(QEvent* e) {
    QsciScintilla::changeEvent(e);
    if (e->type() != QEvent::PaletteChange) return;
    guard([this] {
        applyPalette();
        emit coloursChanged();
    });
}

void RichEdit::applyPalette() {
    const QPalette& p = palette();
    const QColor text = p.color(QPalette::Active, QPalette::Text);
    const QColor base = p.color(QPalette::Active, QPalette::Base);
    // The control's own idea of the text colours, which it gives style 0 when it is enabled
    // again, and the selection.
    setColor(text);
    setPaper(base);
    setSelectionForegroundColor(p.color(QPalette::Active, QPalette::HighlightedText));
    setSelectionBackgroundColor(p.color(QPalette::Active, QPalette::Highlight));
    sci_.setCaretFore(controlColour(text));
    const ColourSet& set = colours();
    sci_.styleSetFore(STYLE_LINENUMBER, controlColour(set.colour(EditorColour::LineNumber)));
    sci_.styleSetBack(STYLE_LINENUMBER,
                      controlColour(set.colour(EditorColour::LineNumberBackground)));
    styles_.setPaletteColours(text, base);
}

void RichEdit::defineMark(int indicator, int style, EditorColour role) const {
    const ColourEntry& mark = colours()[role];
    sci_.indicSetStyle(indicator, style);
    sci_.indicSetFore(indicator, controlColour(mark.colour));
    sci_.indicSetAlpha(indicator, mark.alpha);
    sci_.indicSetOutlineAlpha(indicator, std::min(255, mark.alpha * 2));
    // Boxes go beneath the text; lines (the spelling's) over it and over its colouring.
    sci_.indicSetUnder(indicator, mark.use == ColourUse::Fill ? 1 : 0);
}

void RichEdit::fillIndicator(int indicator, qsizetype from, qsizetype length) const {
    sci_.setIndicatorCurrent(indicator);
    sci_.indicatorFillBytes(from, length);
}

void RichEdit::clearIndicator(int indicator, qsizetype from, qsizetype length) const {
    sci_.setIndicatorCurrent(indicator);
    sci_.indicatorClearBytes(from, length);
}

bool RichEdit::indicatorAt(int indicator, qsizetype at) const {
    return sci_.indicatorValueAtByte(indicator, at) != 0;
}

qsizetype RichEdit::indicatorEnd(int indicator, qsizetype at) const {
    return sci_.indicatorEndByte(indicator, at);
}

qsizetype RichEdit::anchorByte() const {
    return sci_.anchorByte();
}

bool RichEdit::eventFilter(QObject* watched, QEvent* e) {
    // Files dropped on the editor open as documents instead of being pasted as text.
    if (watched == viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            wakeCaret();
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(e);
            if (localFiles(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            const QList<QUrl> files = localFiles(drop->mimeData());
            if (files.isEmpty()) break;
            drop->acceptProposedAction();
            QStringList paths;
            for (const QUrl& u : files)
                paths << u.toLocalFile();
            const QPoint at = drop->position().toPoint();
            dropPosition_ = sci_.byteAtPoint(at.x(), at.y());
            emit filesDropped(paths);
            return true;
        }
        default:
            break;
        }
    }
    return false; // every other event goes on as usual
}

void RichEdit::inputMethodEvent(QInputMethodEvent* e) {
    wakeCaret();
    QsciScintilla::inputMethodEvent(e);
}

QVariant RichEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The input method is told about the caret's line, not its paragraph: a page without blank
    // lines is one paragraph, and measuring it whole on every repaint made each one cost time
    // in proportion to the caret's distance from the start of the page.
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        break;
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
    const long caret = sci_.caretByte();
    const long anchor = sci_.anchorByte();
    const long line = sci_.lineFromByte(caret);
    const long start = sci_.lineStartByte(line);
    const long end = sci_.lineEndByte(line);
    const auto slice = [&](long from, long to) {
        return QString::fromUtf8(bytesIn(from, to - from));
    };
    const auto units = [&](long from, long to) {
        return static_cast<int>(sci_.indexUnitsBetweenBytes(from, to));
    };
    switch (query) {
    case Qt::ImSurroundingText:
        return slice(start, end);
    case Qt::ImCursorPosition:
        return units(start, caret);
    case Qt::ImAnchorPosition:
        return units(start, std::clamp(anchor, start, end));
    case Qt::ImTextBeforeCursor:
        return slice(start, caret);
    default:
        return slice(caret, end);
    }
}

RichEdit::UndoGroup::UndoGroup(RichEdit* e) : editor_(e) {
    if (!editor_) return;
    editor_->page_.undoGroupBegun();
}

RichEdit::UndoGroup::~UndoGroup() {
    if (!editor_) return;
    editor_->page_.undoGroupEnded();
}

} // namespace bv
