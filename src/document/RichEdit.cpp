#include "document/RichEdit.h"

#include "platform/Characters.h"
#include "platform/Error.h"

#include <Qsci/qsciprinter.h>

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace bv {

namespace {

constexpr int FirstOwnStyle = 1;
constexpr int LastOwnStyle = 255;
constexpr qsizetype StyleChunk = 1 << 20;

bool isPredefinedStyle(int s) {
    return s >= QsciScintillaBase::STYLE_DEFAULT && s <= 39;
}

long bgr(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

CharAttributes merged(CharAttributes base, const CharAttributes& change) {
    if (change.name) base.name = change.name;
    if (change.size) base.size = change.size;
    if (change.color) base.color = change.color;
    return base;
}

QList<QUrl> localFiles(const QMimeData* mime) {
    QList<QUrl> out;
    if (mime == nullptr || !mime->hasUrls()) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out << u;
    return out;
}

struct TextRange {
    long cpMin;
    long cpMax;
    char* text;
};

} // namespace

std::function<void(const QStringList&)>& RichEdit::fileDropHandler() {
    static std::function<void(const QStringList&)> handler;
    return handler;
}

RichEdit::RichEdit(QWidget* parent) : QsciScintilla(parent) {
    // Assistive technologies get the program's own view of the editor (see RichEditAccessible)
    // instead of the control's, which is asked for first.
    RichEditAccessible::install();
    setObjectName(QStringLiteral("Editor"));
    setUtf8(true);
    SendScintilla(SCI_SETLEXER, 1 /* no lexer: styles are only those the program sets */);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    for (int m = 0; m < 5; ++m)
        setMarginWidth(m, 0);
    SendScintilla(SCI_SETHSCROLLBAR, 0L);
    followChanges(false);
    // Layouts are kept for the lines on screen only: kept for every line of a large page they
    // cost memory in proportion to the page and are all dropped at every change.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<long>(SC_CACHE_PAGE));
    // The page carries no annotations. Shown, they make every inserted line be laid out at
    // once while wrapping is on, which costs seconds when a command puts back a large text.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    setWrapMode(WrapWord);
    setTabWidth(8);
    setIndentationsUseTabs(true);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    setEolVisibility(false);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    SendScintilla(SCI_HIDESELECTION, 1L);
    setAcceptDrops(true);
    viewport()->installEventFilter(this);
    defaults_ = CharAttributes{QStringLiteral("MS Sans Serif"), 8, QColor(Qt::black)};
    refreshStyles();
    setFormat(TextFormat{});
    RichEditAccessible::claim(this);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, guarded([this](int) {
                const bool listening = RichEditAccessible::listening()();
                if (listening != followingChanges_) followChanges(listening);
                RichEditAccessible::announceCaret(this, announced_);
            }));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            guarded([this](int position, int type, const char* text, int length, int, int, int, int,
                           int token, int) {
                if ((type & SC_MOD_CONTAINER) != 0) {
                    emit undoMarkPassed(token, (type & SC_PERFORMED_UNDO) != 0);
                    return;
                }
                if (!followingChanges_ || text == nullptr) return;
                if ((type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) == 0) return;
                RichEditAccessible::announceChange(this, position, QByteArrayView(text, length),
                                                   (type & SC_MOD_INSERTTEXT) != 0);
            }));
}

QByteArrayView RichEdit::utf8() const {
    auto* self = const_cast<RichEdit*>(this);
    const auto* data =
        static_cast<const char*>(self->SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    const qsizetype n = SendScintilla(SCI_GETLENGTH);
    return QByteArrayView(data, n);
}

void RichEdit::addUndoMark(int token) {
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0L);
}

void RichEdit::followChanges(bool on) {
    // The control announces insertions and deletions only while an assistive technology
    // listens. Announced, each one costs a copy of its text (a page being opened, twice over),
    // and nothing else in the program needs them: the modified state comes from the save
    // point. A change is announced when any of its bits is in the mask, so the bits telling who
    // made it (user, undo, redo) go too.
    constexpr unsigned long quiet =
        SC_MODEVENTMASKALL & ~(SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER |
                               SC_PERFORMED_UNDO | SC_PERFORMED_REDO | SC_MULTISTEPUNDOREDO |
                               SC_LASTSTEPINUNDOREDO | SC_MULTILINEUNDOREDO | SC_STARTACTION);
    SendScintilla(SCI_SETMODEVENTMASK, on ? static_cast<unsigned long>(SC_MODEVENTMASKALL) : quiet);
    followingChanges_ = on;
}

QByteArrayView RichEdit::bytesIn(qsizetype start, qsizetype length) const {
    if (length <= 0) return QByteArrayView();
    // The control returns the pointer as its message result (a long holds a pointer here).
    static_assert(sizeof(long) == sizeof(const char*));
    const long address = SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start),
                                       static_cast<long>(length));
    return QByteArrayView(reinterpret_cast<const char*>(address), length);
}

QString RichEdit::text() const {
    return utf8Text(utf8());
}

qsizetype RichEdit::textLength() const {
    return bytesToIndex(SendScintilla(SCI_GETLENGTH));
}

qsizetype RichEdit::bytesToIndex(qsizetype position) const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                         static_cast<long>(SC_LINECHARACTERINDEX_UTF16)) +
           SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart),
                         static_cast<long>(position));
}

qsizetype RichEdit::indexToBytes(qsizetype index) const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (index <= 0) return 0;
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(index),
                                    static_cast<long>(SC_LINECHARACTERINDEX_UTF16));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineIndex =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                      static_cast<long>(SC_LINECHARACTERINDEX_UTF16));
    const qsizetype rel = index - lineIndex;
    if (rel <= 0) return lineStart;
    // The line is walked here, character by character: the control, asked for an index between
    // the two halves of a surrogate pair, walks on to the end of the text. Such an index stands
    // for the start of its character, as bytesToIndex gives for every byte inside one, so that
    // no selection ever holds half of a character.
    const long next = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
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

void RichEdit::replaceAll(const QByteArray& bytes) {
    // Wrapping is switched on only once the text is in place, so a large page is wrapped in
    // the background instead of blocking the window while every line is laid out.
    setWrapMode(WrapNone);
    SendScintilla(SCI_CLEARALL);
    // The buffer is made the text's size at once instead of growing while the text goes in.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(bytes.size() + 1));
    SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    setWrapMode(WrapWord);
    SendScintilla(SCI_SCROLLCARET);
    styled_ = false;
}

void RichEdit::setText(const QString& text) {
    UndoGroup group(this);
    replaceAll(text.toUtf8());
}

void RichEdit::loadText(const QString& text) {
    loadUtf8(text.toUtf8());
}

void RichEdit::loadUtf8(const QByteArray& utf8) {
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    replaceAll(utf8);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
}

QString RichEdit::selText() const {
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const long e = SendScintilla(SCI_GETSELECTIONEND);
    return utf8Text(bytesIn(s, e - s));
}

int RichEdit::styleAtPos(qsizetype pos) const {
    return static_cast<int>(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

void RichEdit::insertAtCaret(const QString& text) {
    insertRaw(withLineBreaks(text, format_.lineBreak));
}

void RichEdit::insertRaw(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const long e = SendScintilla(SCI_GETSELECTIONEND);
    int style = 0;
    if (styled_) style = s < e ? styleAtPos(s) : (s > 0 ? styleAtPos(s - 1) : 0);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(s), e);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    const long end = s + static_cast<long>(bytes.size());
    if (style != 0 && !bytes.isEmpty()) {
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(s), 0L);
        SendScintilla(SCI_SETSTYLING, static_cast<unsigned long>(bytes.size()),
                      static_cast<long>(style));
    }
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(end));
    SendScintilla(SCI_SCROLLCARET);
}

qsizetype RichEdit::selStart() const {
    return bytesToIndex(SendScintilla(SCI_GETSELECTIONSTART));
}

qsizetype RichEdit::selLength() const {
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const long e = SendScintilla(SCI_GETSELECTIONEND);
    return bytesToIndex(e) - bytesToIndex(s);
}

void RichEdit::setSelStart(qsizetype start) {
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(indexToBytes(start)));
    SendScintilla(SCI_SCROLLCARET);
}

void RichEdit::setSelLength(qsizetype length) {
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const qsizetype endIndex = bytesToIndex(s) + std::max<qsizetype>(0, length);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(s),
                  static_cast<long>(indexToBytes(endIndex)));
}

void RichEdit::appendLine(const QString& line) {
    const long length = SendScintilla(SCI_GETLENGTH);
    const char last = length > 0 ? static_cast<char>(SendScintilla(
                                       SCI_GETCHARAT, static_cast<unsigned long>(length - 1)))
                                 : '\n';
    const QString eol = lineBreak();
    const QString piece = (last == '\n' || last == '\r') ? line + eol : eol + line;
    const QByteArray bytes = withLineBreaks(piece, format_.lineBreak).toUtf8();
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(SendScintilla(SCI_GETLENGTH)));
    SendScintilla(SCI_SCROLLCARET);
}

void RichEdit::insertLinesBeforeTail(const QStringList& lines) {
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const char before =
        s > 0 ? static_cast<char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(s - 1)))
              : '\n';
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(s));
    insertAtCaret(appendedLines(lines, before == '\n' || before == '\r', lineBreak()));
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(SendScintilla(SCI_GETLENGTH)));
    SendScintilla(SCI_SCROLLCARET);
}

bool RichEdit::modified() const {
    return forcedModified_ || isModified();
}

void RichEdit::setModified(bool m) {
    if (m) {
        forcedModified_ = true;
        return;
    }
    forcedModified_ = false;
    QsciScintilla::setModified(false);
}

void RichEdit::deleteSelection() {
    if (SendScintilla(SCI_GETSELECTIONSTART) == SendScintilla(SCI_GETSELECTIONEND)) return;
    insertRaw(QString());
}

void RichEdit::setFormat(const TextFormat& f) {
    format_ = f;
    switch (f.lineBreak) {
    case LineBreak::CRLF:
        setEolMode(EolWindows);
        break;
    case LineBreak::LF:
        setEolMode(EolUnix);
        break;
    case LineBreak::CR:
        setEolMode(EolMac);
        break;
    }
}

// ---- display attributes ----

void RichEdit::applyStyle(int style, const CharAttributes& own) {
    const CharAttributes eff = merged(defaults_, own);
    const QByteArray name = eff.name->toUtf8();
    SendScintilla(SCI_STYLESETFONT, static_cast<unsigned long>(style), name.constData());
    SendScintilla(SCI_STYLESETSIZE, static_cast<unsigned long>(style),
                  static_cast<long>(*eff.size));
    SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(style), 1L);
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), bgr(*eff.color));
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), bgr(QColor(Qt::white)));
}

void RichEdit::refreshStyles() {
    applyStyle(STYLE_DEFAULT, {});
    applyStyle(0, {});
    for (auto it = styles_.cbegin(); it != styles_.cend(); ++it)
        applyStyle(it.key(), it.value());
}

void RichEdit::setDefAttributes(const CharAttributes& change) {
    defaults_ = merged(defaults_, change);
    refreshStyles();
}

CharAttributes RichEdit::attributesAt(qsizetype index) const {
    return styles_.value(styleAtPos(indexToBytes(index)));
}

void RichEdit::collectUnusedStyles() {
    QSet<int> used;
    const qsizetype n = SendScintilla(SCI_GETLENGTH);
    QByteArray buffer;
    for (qsizetype at = 0; at < n; at += StyleChunk) {
        const qsizetype len = std::min(StyleChunk, n - at);
        buffer.resize(2 * len + 2);
        TextRange range{static_cast<long>(at), static_cast<long>(at + len), buffer.data()};
        SendScintilla(SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
        for (qsizetype i = 0; i < len; ++i)
            used.insert(static_cast<unsigned char>(buffer[2 * i + 1]));
    }
    for (auto it = styles_.begin(); it != styles_.end();)
        it = used.contains(it.key()) ? std::next(it) : styles_.erase(it);
}

int RichEdit::styleFor(int base, const CharAttributes& change) {
    const CharAttributes wanted = merged(styles_.value(base), change);
    if (wanted == CharAttributes{}) return 0;
    for (auto it = styles_.cbegin(); it != styles_.cend(); ++it)
        if (it.value() == wanted) return it.key();
    for (int pass = 0; pass < 2; ++pass) {
        for (int s = FirstOwnStyle; s <= LastOwnStyle; ++s) {
            if (isPredefinedStyle(s) || styles_.contains(s)) continue;
            styles_.insert(s, wanted);
            applyStyle(s, wanted);
            return s;
        }
        collectUnusedStyles();
    }
    throw Error(QStringLiteral("Too many different text attributes in this document"));
}

void RichEdit::restyle(qsizetype start, qsizetype length, const CharAttributes& change) {
    if (length <= 0) return;
    if (!styled_) {
        const int s = styleFor(0, change);
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
        SendScintilla(SCI_SETSTYLING, static_cast<unsigned long>(length), static_cast<long>(s));
        return;
    }
    QHash<int, int> mapped;
    QByteArray buffer;
    QByteArray styles;
    for (qsizetype at = start; at < start + length; at += StyleChunk) {
        const qsizetype len = std::min(StyleChunk, start + length - at);
        buffer.resize(2 * len + 2);
        TextRange range{static_cast<long>(at), static_cast<long>(at + len), buffer.data()};
        SendScintilla(SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
        styles.resize(len);
        for (qsizetype i = 0; i < len; ++i) {
            const int old = static_cast<unsigned char>(buffer[2 * i + 1]);
            auto hit = mapped.constFind(old);
            if (hit == mapped.cend()) hit = mapped.insert(old, styleFor(old, change));
            styles[i] = static_cast<char>(hit.value());
        }
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(at), 0L);
        SendScintilla(SCI_SETSTYLINGEX, static_cast<unsigned long>(len), styles.constData());
    }
}

void RichEdit::setSelAttributes(const CharAttributes& change) {
    const long s = SendScintilla(SCI_GETSELECTIONSTART);
    const long e = SendScintilla(SCI_GETSELECTIONEND);
    restyle(s, e - s, change);
    styled_ = styled_ || e > s;
}

void RichEdit::setRangeAttributes(const QList<ByteRange>& ranges, const CharAttributes& change) {
    // Each restyled range makes the control drop the layout it keeps of every line, which over
    // many ranges costs ranges times lines. Meanwhile only the caret line's layout is kept.
    struct CaretLineLayoutOnly {
        RichEdit* editor;
        long kept;
        explicit CaretLineLayoutOnly(RichEdit* e)
            : editor(e), kept(e->SendScintilla(SCI_GETLAYOUTCACHE)) {
            editor->SendScintilla(SCI_SETLAYOUTCACHE, static_cast<long>(SC_CACHE_CARET));
        }
        ~CaretLineLayoutOnly() { editor->SendScintilla(SCI_SETLAYOUTCACHE, kept); }
        CaretLineLayoutOnly(const CaretLineLayoutOnly&) = delete;
        CaretLineLayoutOnly& operator=(const CaretLineLayoutOnly&) = delete;
    } layouts(this);
    for (const ByteRange& r : ranges)
        restyle(r.start, r.length, change);
    styled_ = styled_ || !ranges.isEmpty();
}

void RichEdit::replaceBytes(qsizetype start, qsizetype length, QByteArrayView bytes) {
    const long selStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long selEnd = SendScintilla(SCI_GETSELECTIONEND);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start),
                  static_cast<long>(start + length));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.data());
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(selStart), selEnd);
}

void RichEdit::clearAttributes() {
    SendScintilla(SCI_STARTSTYLING, 0UL, 0L);
    SendScintilla(SCI_SETSTYLING, static_cast<unsigned long>(SendScintilla(SCI_GETLENGTH)), 0L);
    styled_ = false;
}

bool RichEdit::printText(QsciPrinter& printer, const QString& title) {
    printer.setDocName(title);
    return printer.printRange(this);
}

// ---- events ----

void RichEdit::focusInEvent(QFocusEvent* e) {
    SendScintilla(SCI_HIDESELECTION, 0UL);
    QsciScintilla::focusInEvent(e);
}

void RichEdit::focusOutEvent(QFocusEvent* e) {
    SendScintilla(SCI_HIDESELECTION, 1UL);
    QsciScintilla::focusOutEvent(e);
}

void RichEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (contextMenu_ == nullptr) return;
    contextMenu_->popup(e->globalPos());
    e->accept();
}

bool RichEdit::eventFilter(QObject* watched, QEvent* e) {
    // Files dropped on the editor open as documents instead of being pasted as text.
    if (watched == viewport()) {
        switch (e->type()) {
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
            if (auto& handler = fileDropHandler()) guard([&] { handler(paths); });
            return true;
        }
        default:
            break;
        }
    }
    return false; // every other event goes on as usual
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
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const auto slice = [&](long from, long to) {
        return QString::fromUtf8(bytesIn(from, to - from));
    };
    const auto units = [&](long from, long to) {
        return static_cast<int>(SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(from),
                                              static_cast<long>(to)));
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
    if (editor_) editor_->SendScintilla(SCI_BEGINUNDOACTION);
}

RichEdit::UndoGroup::~UndoGroup() {
    if (editor_) editor_->SendScintilla(SCI_ENDUNDOACTION);
}

} // namespace bv
