#include "document/Page.h"

#include "document/RichEdit.h"
#include "platform/Characters.h"
#include "platform/Error.h"

namespace bv {

using Sci = QsciScintillaBase;

QByteArrayView PageChange::removedBytes() const {
    return page == nullptr ? QByteArrayView() : page->bytesIn(position, removed);
}

QByteArrayView PageChange::insertedBytes() const {
    return page == nullptr ? QByteArrayView() : page->bytesIn(position, inserted);
}

Page::Page(RichEdit& editor) : editor_(editor), sci_(&editor) {
    setObjectName(QStringLiteral("Page"));
    setAnnouncing(false);
    // This is the one place that reads the control's notices of changes.
    connect(&editor, &Sci::SCN_MODIFIED, this,
            guarded([this](int position, int type, const char* text, int length, int, int, int, int,
                           int token, int) { noticed(position, type, text, length, token); }));
    // The control updates the view once a key, a command or an undo has done its changes.
    connect(&editor, &Sci::SCN_UPDATEUI, this, guarded([this](int) { settle(); }));
}

Page::~Page() = default;

void Page::noticed(int position, int type, const char* text, int length, int token) {
    if ((type & Sci::SC_MOD_CONTAINER) != 0) {
        if (token == holdMark_ && (type & Sci::SC_PERFORMED_UNDO) != 0) holdUndone_ = true;
        return;
    }
    // The notices before a change pass the quiet event mask and carry no copy of the text: an
    // insertion's bytes are read from the buffer once it is made, before the next change
    // begins, so following every change costs the change alone.
    const bool inserting = (type & Sci::SC_MOD_BEFOREINSERT) != 0;
    if (inserting || (type & Sci::SC_MOD_BEFOREDELETE) != 0) {
        settle();
        PageChange c;
        c.position = position;
        (inserting ? c.inserted : c.removed) = length;
        c.quiet = quiet_ > 0;
        c.page = this;
        pending_ = c;
        emit changing(c);
        return;
    }
    // Announced only while an assistive technology listens (setAnnouncing).
    const bool inserted = (type & Sci::SC_MOD_INSERTTEXT) != 0;
    if (!inserted && (type & Sci::SC_MOD_DELETETEXT) == 0) return;
    if (text == nullptr) return;
    RichEditAccessible::announceChange(&editor_, position, QByteArrayView(text, length), inserted);
}

void Page::settle() {
    if (pending_.position < 0) return;
    const PageChange c = pending_;
    pending_.position = -1;
    emit changed(c);
}

void Page::quietly(const std::function<void()>& change) {
    settle();
    struct Quiet {
        int& count;
        explicit Quiet(int& c) : count(c) { ++count; }
        ~Quiet() { --count; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    } quiet(quiet_);
    change();
    settle();
}

void Page::unrecorded(const std::function<void()>& change) {
    sci_.setUndoCollection(0);
    change();
    // Switching the history off ends every undo group open: they are opened again.
    sci_.setUndoCollection(1);
    for (int i = 0; i < undoGroups_; ++i)
        sci_.beginUndoAction();
}

void Page::undoGroupBegun() {
    sci_.beginUndoAction();
    ++undoGroups_;
}

void Page::undoGroupEnded() {
    --undoGroups_;
    sci_.endUndoAction();
}

void Page::markSaved() {
    settle();
    ++savePoints_;
    emit savedOrLoaded();
}

void Page::markModified() {
    settle();
    emit markedModified();
}

void Page::setAnnouncing(bool on) {
    // The control announces insertions and deletions only while an assistive technology
    // listens. Announced, each one costs a copy of its text (a page being opened, twice over)
    // and the control's own work of telling where it is, which counts the characters from
    // the start of the text. The stream needs none of it (it learns of changes from the
    // notices before them). A change is announced when any of its bits is in the mask,
    // so the bits telling who made it (user, undo, redo) go too.
    constexpr qsizetype all = Sci::SC_MODEVENTMASKALL;
    constexpr qsizetype quiet =
        Sci::SC_MODEVENTMASKALL &
        ~(Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT | Sci::SC_PERFORMED_USER |
          Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO | Sci::SC_MULTISTEPUNDOREDO |
          Sci::SC_LASTSTEPINUNDOREDO | Sci::SC_MULTILINEUNDOREDO | Sci::SC_STARTACTION);
    if (on == announcing_) return;
    sci_.setModEventMask(on ? all : quiet);
    announcing_ = on;
}

// ---- queries ----

qsizetype Page::byteLength() const {
    return sci_.lengthBytes();
}

qsizetype Page::lineCount() const {
    return sci_.lineCount();
}

qsizetype Page::lineOfByte(qsizetype position) const {
    return sci_.lineFromByte(position);
}

qsizetype Page::lineStart(qsizetype line) const {
    if (line >= lineCount()) return byteLength();
    return sci_.lineStartByte(std::max<qsizetype>(line, 0));
}

qsizetype Page::lineEnd(qsizetype line) const {
    if (line >= lineCount()) return byteLength();
    return sci_.lineEndByte(std::max<qsizetype>(line, 0));
}

qsizetype Page::byteAtColumn(qsizetype line, qsizetype characters) const {
    const qsizetype start = lineStart(line);
    const qsizetype end = lineEnd(line);
    characters = std::max<qsizetype>(characters, 0);
    const qsizetype at = sci_.byteAfterCharacters(start, characters);
    // Past the text's end the control answers 0, which a count from the first line's start
    // would otherwise take for that start.
    if (at > end || (characters > 0 && at <= start)) return end;
    return at;
}

qsizetype Page::caretByte() const {
    return sci_.caretByte();
}

QByteArrayView Page::bytes() const {
    const char* data = sci_.characterPointer();
    return QByteArrayView(data, byteLength());
}

QByteArrayView Page::bytesIn(qsizetype start, qsizetype length) const {
    if (length <= 0) return QByteArrayView();
    return QByteArrayView(sci_.rangePointer(start, length), length);
}

QByteArray Page::pageUtf8() const {
    // Read in the two parts the control's gap leaves, so that the gap stays where it is.
    const qsizetype length = byteLength();
    const qsizetype caret = caretByte();
    QByteArray whole;
    whole.reserve(length + held_.size());
    whole.append(bytesIn(0, caret));
    whole.append(bytesIn(caret, length - caret));
    whole.append(held_);
    return whole;
}

// ---- format ----

void Page::setFormat(const TextFormat& format) {
    format_ = format;
    switch (format.lineBreak) {
    case LineBreak::CRLF:
        sci_.setEolMode(Sci::SC_EOL_CRLF);
        break;
    case LineBreak::LF:
        sci_.setEolMode(Sci::SC_EOL_LF);
        break;
    case LineBreak::CR:
        sci_.setEolMode(Sci::SC_EOL_CR);
        break;
    }
}

// ---- the held text ----

void Page::insertBytes(qsizetype position, QByteArrayView bytes) {
    sci_.replaceBytes(position, 0, bytes.data(), bytes.size());
}

// Why the history stays true without the taking out and the putting back in it: while the text
// is held, every step recorded is a change of the page before it, so it stays right when the
// text is back at the end. Only steps recorded before the taking out may reach into the held
// text, and an undo reaches them only past the mark, which puts the text back first.
void Page::holdFrom(qsizetype position) {
    if (holding()) releaseHeld();
    const qsizetype length = byteLength();
    held_ = bytesIn(position, length - position).toByteArray();
    quietly([&] { unrecorded([&] { sci_.deleteBytes(position, length - position); }); });
    holdMark_ = ++lastMark_;
    sci_.addUndoAction(holdMark_, 0);
}

qsizetype Page::releaseHeld() {
    const qsizetype end = byteLength();
    if (!held_.isEmpty()) quietly([&] { unrecorded([&] { insertBytes(end, held_); }); });
    held_.clear();
    holdMark_ = 0;
    holdUndone_ = false;
    return end;
}

bool Page::dropHeld() {
    if (!holding()) return false;
    held_.clear();
    holdMark_ = 0;
    holdUndone_ = false;
    return true;
}

} // namespace bv
