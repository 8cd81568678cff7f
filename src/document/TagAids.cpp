/*
 * Watches an editor's typed characters, key presses, page changes and caret updates, and edits or
 * marks the page in answer. Text put in by charAdded() is remembered in pending_; eventFilter()
 * then sees each key before the control does and either consumes it by typing over that text or
 * lets it through. Edits from elsewhere reach textChanged(), which shifts or forgets the
 * remembered ranges, while the aid's own edits set editing_ and adjust the ranges themselves.
 * Pointers into pending_ therefore hold only until the list next changes. Partner marking runs
 * apart from this and keeps its state in marked_.
 */
#include "document/TagAids.h"

#include "document/EditorControl.h"
#include "document/HtmlVocabulary.h"
#include "document/Indicators.h"
#include "document/RichEdit.h"
#include "document/TagText.h"
#include "platform/Error.h"
#include "platform/Preferences.h"

#include <QKeyEvent>

#include <cctype>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

// One list for the whole program, made on first use, so names set once are offered in every
// editor.
QStringList& tagNameList() {
    static QStringList names;
    return names;
}

// Read afresh at each call, so a changed preference counts from the next key on.
bool on(const char* preference) {
    return Preferences::current().flag(QLatin1String(preference));
}

// A window of the buffer around a position, cut to the text there is.
struct Window {
    // Page position of the first byte of text: add it to an index in the window to get a page
    // position, subtract it to go the other way.
    qsizetype start = 0;
    QByteArrayView text;
};
// Callers may ask for a range past either end of the page. With 100 bytes, -50 to 120 becomes 0 to
// 100; since the end is clamped to no less than the start, the length is never negative.
Window window(const RichEdit& editor, qsizetype from, qsizetype to) {
    const qsizetype length = controlOf(editor).lengthBytes();
    from = std::clamp<qsizetype>(from, 0, length);
    to = std::clamp<qsizetype>(to, from, length);
    return Window{from, editor.bytesIn(from, to - from)};
}

// The name of the start tag in which an attribute name begins at `at`.
QByteArrayView elementOfAttribute(QByteArrayView text, qsizetype at) {
    // The nearest "<" before the attribute is taken as the start of its tag. In "<td al" with at =
    // 4 the scan stops at the space, index 3, and gives "td"; no "<" gives an empty name.
    const qsizetype open = text.first(at).lastIndexOf('<');
    if (open < 0) return {};
    qsizetype end = open + 1;
    // The cast matters: isalnum is undefined for the negative values that bytes from 0x80 up have
    // where char is signed.
    while (end < at && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
        ++end;
    return text.sliced(open + 1, end - open - 1);
}

} // namespace

TagAids::TagAids(RichEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("TagAids"));
    const ScintillaCalls& sci = controlOf(editor_);
    const auto defineMark = [this] {
        editor_->defineMark(indicators::TagPartner, Sci::INDIC_STRAIGHTBOX,
                            EditorColour::TagPartner);
    };
    // Run once now and again on each change of colours, as the mark's definition carries its
    // colour.
    defineMark();
    connect(editor_, &RichEdit::coloursChanged, this, guarded(defineMark));
    sci.autoCompletionSetIgnoreCase(1);
    // The control sorts the names itself, because the offered lists have the HTML5 names appended
    // behind the others and are not in alphabetical order.
    sci.autoCompletionSetOrder(Sci::SC_ORDER_PERFORMSORT);
    connect(editor_, &QsciScintillaBase::SCN_CHARADDED, this,
            guarded([this](int ch) { charAdded(ch); }));
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this,
            guarded([this](int) { markPartner(); }));
    // The page tells of each change before it is made, whoever makes it.
    connect(&editor_->page(), &Page::changing, this,
            guarded([this](const PageChange& c) { textChanged(c); }));
    // Kept so that the event filter can compare addresses without calling viewport() on an editor
    // that is being destroyed.
    editorObject_ = editor_;
    viewport_ = editor_->viewport();
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
    connect(&Preferences::current(), &Preferences::changed, this, guarded([this] {
        // Only the tracking ends: text already put into the page stays there as ordinary text.
        if (!on("AutoCloseTags")) pending_.clear();
        markPartner();
    }));
}

void TagAids::setTagNames(const QStringList& names) {
    tagNameList() = names;
}

const QStringList& TagAids::tagNames() {
    return tagNameList();
}

const QStringList& TagAids::attributeNames() {
    static const QStringList names{
        "ACTION",    "ALIGN",       "ALINK",       "ALT",       "BACKGROUND",  "BGCOLOR",
        "BORDER",    "CELLPADDING", "CELLSPACING", "CHECKED",   "CLASS",       "COLOR",
        "COLS",      "COLSPAN",     "CONTENT",     "FACE",      "FRAMEBORDER", "HEIGHT",
        "HREF",      "HSPACE",      "HTTP-EQUIV",  "ID",        "LANG",        "LINK",
        "MAXLENGTH", "METHOD",      "NAME",        "NORESIZE",  "NOWRAP",      "ONCLICK",
        "ONLOAD",    "ROWS",        "ROWSPAN",     "SCROLLING", "SELECTED",    "SIZE",
        "SRC",       "STYLE",       "TARGET",      "TEXT",      "TITLE",       "TYPE",
        "USEMAP",    "VALIGN",      "VALUE",       "VLINK",     "VSPACE",      "WIDTH"};
    return names;
}

// The tag list's names come first and win over an HTML5 name that differs only in case.
QStringList TagAids::offeredTagNames() {
    QStringList names = tagNames();
    for (const QString& n : html5ElementNames())
        if (!names.contains(n, Qt::CaseInsensitive)) names << n;
    return names;
}

QStringList TagAids::offeredAttributeNames(QByteArrayView element) {
    QStringList names = attributeNames();
    for (const QString& n : html5AttributesOf(element))
        if (!names.contains(n, Qt::CaseInsensitive)) names << n;
    return names;
}

// Called once the character is in the page, so it stands at caret - 1. Characters typed over
// pending text do not come here, since the event filter consumes their keys.
void TagAids::charAdded(int ch) {
    const ScintillaCalls& sci = controlOf(editor_);
    const qsizetype caret = sci.caretByte();
    if (caret != sci.anchorByte()) return;
    if (ch == '>' && on("AutoCloseTags")) {
        // The aid's duplicate is removed first. It lies behind the caret, so caret is still right
        // for the call that follows.
        endTagTypedInFull(caret);
        closeStartTag(caret);
    } else if (ch == '/' && on("AutoCloseTags")) {
        completeEndTag(caret);
    } else if (((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) && on("CompleteTags")) {
        offerNames(caret);
    }
}

bool TagAids::eventFilter(QObject* watched, QEvent* event) {
    // Only the objects' addresses are compared: the editor may be on its way out.
    if (pending_.empty()) return false;
    if (event->type() == QEvent::MouseButtonPress && watched == viewport_) {
        // A click puts the caret elsewhere: the completions shown are kept as they stand.
        for (Pending& p : pending_)
            p.kept = true;
        return false;
    }
    if (event->type() != QEvent::KeyPress || watched != editorObject_) return false;
    bool done = false;
    guard([&] {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const ScintillaCalls& sci = controlOf(editor_);
        const qsizetype caret = sci.caretByte();
        const bool caretOnly = caret == sci.anchorByte();
        const bool listShown = sci.autoCompletionActive() != 0;
        // Shift and the keypad flag are masked out, so capitals and keypad digits still count as
        // typing.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const Qt::KeyboardModifiers shift = key->modifiers() & Qt::ShiftModifier;
        const QString text = key->text();
        // Return and Tab count as typing too, so they take back an offered completion like any
        // other character that does not match. Backspace and Delete also carry a text, a control
        // character, and are kept out here.
        const bool typing = mods == Qt::NoModifier && !text.isEmpty() &&
                            (text.at(0) >= u' ' || text.at(0) == u'\r' || text.at(0) == u'\t') &&
                            text.at(0) != QChar(0x7f);
        // Leaving here also skips the loop at the end, so moving through the list does not mark a
        // completion as kept.
        if (listShown && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                          key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape ||
                          key->key() == Qt::Key_Up || key->key() == Qt::Key_Down))
            return; // the list of names takes these
        if (key->key() == Qt::Key_Backspace && mods == Qt::NoModifier && caretOnly) {
            done = backspace(caret);
            return;
        }
        if (typing) {
            if (caretOnly) done = typedKey(text, caret);
            return;
        }
        // Right and Left step over the pending text as typing and Backspace do.
        if (mods == Qt::NoModifier && shift == Qt::NoModifier && caretOnly) {
            if (key->key() == Qt::Key_Right) {
                if (Pending* p = pendingAt(caret)) {
                    // The key still goes to the control, which moves the caret; only the count is
                    // advanced here. Once the last byte is passed, the text is no longer pending
                    // and stays in the page.
                    if (++p->typed == p->end - p->begin) drop(p, false);
                    return;
                }
            } else if (key->key() == Qt::Key_Left) {
                // With nothing typed over yet, Left takes the caret out in front of the text, so
                // it falls through to the loop that marks completions as kept.
                if (Pending* p = pendingAt(caret); p != nullptr && p->typed > 0) {
                    --p->typed;
                    return;
                }
            }
        }
        // Any other key moves the caret or edits as the control does: a completion shown is
        // kept as it stands.
        for (Pending& p : pending_)
            p.kept = true;
    });
    return done;
}

// Finds the pending text whose next untyped byte is at the caret, or null. The pointer goes stale
// as soon as pending_ gains or loses an entry.
TagAids::Pending* TagAids::pendingAt(qsizetype caret) {
    const qsizetype length = controlOf(editor_).lengthBytes();
    for (Pending& p : pending_)
        if (p.at() == caret && p.end <= length) return &p;
    return nullptr;
}

// Returns true when the key has been dealt with and must not reach the control. On false the
// control inserts the character, and textChanged() moves the pending text behind it.
bool TagAids::typedKey(const QString& text, qsizetype caret) {
    Pending* p = pendingAt(caret);
    if (p == nullptr) return false;
    const ScintillaCalls& sci = controlOf(editor_);
    const auto matches = [&](qsizetype at) {
        // Only a single ASCII character can match, so each match covers exactly one byte of the
        // page.
        if (text.size() != 1 || text.at(0).unicode() >= 0x80) return false;
        const char typed = static_cast<char>(text.at(0).unicode());
        const char there = static_cast<char>(sci.charAtByte(at));
        return QChar::toUpper(char32_t(typed)) == QChar::toUpper(char32_t(there));
    };
    if (!matches(caret)) {
        if (p->kind == Pending::Kind::Completion && !p->kept) {
            // Something else than the name offered: the offer goes.
            drop(p, true);
            // The rest of the completion is gone by now, and the control inserts the key in its
            // place.
            return false;
        }
        // Nothing to give back: in "<b>" followed by a pending "</b>" at 3 to 7, typing "x" at 3
        // simply pushes the range to 4 to 8.
        if (p->typed == 0) return false;
        // The user goes on with text of their own: what was typed over is theirs, and the
        // pending text stands whole again behind the caret.
        const QByteArray over = editor_->bytesIn(p->begin, p->typed).toByteArray();
        // Example: "<b></b>" has its end tag pending at 3 to 7, "<" was typed over, and "i" comes
        // at caret 4. The range becomes 4 to 8 and "<" is inserted at 4, giving "<b><</b>"; the
        // control then adds the "i" at 4. These fields are set by hand, so insertOwn() is told to
        // leave this entry alone.
        p->typed = 0;
        p->begin = caret;
        p->end += over.size();
        insertOwn(caret, over, p);
        // The next expected byte is now the first of the pending text again, so a key that failed
        // before may match it.
        if (!matches(caret)) return false;
    }
    // Typed over: the character stays, in the case typed, and the caret goes behind it.
    const QByteArray typed = text.toLatin1();
    // An exact match leaves the page untouched and adds no undo step. When only the case differs,
    // one byte replaces one byte and no position moves. Without editing_, textChanged() would take
    // this for a foreign edit, drop the entry and leave p dangling.
    if (sci.charAtByte(caret) != typed.at(0)) {
        RichEdit::UndoGroup group(editor_);
        editing_ = true;
        sci.replaceBytes(caret, 1, typed.constData(), 1);
        editing_ = false;
    }
    if (sci.autoCompletionActive() != 0) sci.autoCompletionCancel();
    sci.goToByte(caret + 1);
    if (++p->typed == p->end - p->begin) drop(p, false);
    return true;
}

// Returns false when the control should delete as usual; textChanged() then hears of that
// deletion.
bool TagAids::backspace(qsizetype caret) {
    const ScintillaCalls& sci = controlOf(editor_);
    if (Pending* p = pendingAt(caret)) {
        if (p->typed > 0) {
            // Back over a character typed over: it is pending again.
            --p->typed;
            sci.goToByte(caret - 1);
            return true;
        }
        // The ">" of the start tag, or the "/" of a "</", goes with what the aid put behind it.
        const bool opener = p->kind == Pending::Kind::EndTag && p->opener == caret - 1;
        const bool slash = p->kind == Pending::Kind::Completion && !p->kept;
        if (opener || slash) {
            // Copied first, as drop() invalidates p. Dropping without removal leaves a single
            // deletion, so one undo brings back both the typed character and the aid's text.
            const qsizetype end = p->end;
            drop(p, false);
            deleteOwn(caret - 1, end);
            return true;
        }
    }
    return false;
}

// Rebuilds the list with positions as they will be after the change. An insertion at the first
// byte pushes the text along, and one at or behind its end leaves it alone. A removal that
// overlaps the text ends it, which also covers an undo that takes it out again.
void TagAids::textChanged(const PageChange& change) {
    if (editing_ || pending_.empty()) return;
    const bool inserting = change.inserted > 0;
    const qsizetype at = change.position;
    const qsizetype n = inserting ? change.inserted : change.removed;
    std::vector<Pending> kept;
    for (Pending p : pending_) {
        if (inserting) {
            if (at <= p.begin) {
                p.begin += n;
                p.end += n;
            } else if (at < p.end) {
                continue; // written into: no longer the aid's
            }
            if (p.opener >= 0 && at <= p.opener) p.opener += n;
        } else {
            if (at + n <= p.begin) {
                p.begin -= n;
                p.end -= n;
            } else if (at < p.end) {
                continue;
            }
            if (p.opener >= 0) {
                if (at + n <= p.opener)
                    p.opener -= n;
                else if (at <= p.opener)
                    p.opener = -1;
            }
        }
        kept.push_back(p);
    }
    pending_ = std::move(kept);
}

// The start and the opener are tested separately, because an edit can fall between a start tag's
// ">" and its end tag.
void TagAids::moveBehind(qsizetype from, qsizetype by, const Pending* except) {
    for (Pending& p : pending_) {
        if (&p == except) continue;
        if (p.begin >= from) {
            p.begin += by;
            p.end += by;
        }
        if (p.opener >= from) p.opener += by;
    }
}

void TagAids::insertOwn(qsizetype at, const QByteArray& bytes, const Pending* owner) {
    {
        // A step of its own in the undo history, apart from the typing around it.
        RichEdit::UndoGroup group(editor_);
        editing_ = true;
        controlOf(editor_).insertBytes(at, bytes.constData());
        editing_ = false;
    }
    // A new pending text is added by the callers only after this, so it is not shifted by its own
    // insertion.
    moveBehind(at, bytes.size(), owner);
}

void TagAids::deleteOwn(qsizetype from, qsizetype to) {
    RichEdit::UndoGroup group(editor_);
    editing_ = true;
    controlOf(editor_).deleteBytes(from, to - from);
    editing_ = false;
    // Nothing pending lies inside the range taken out.
    std::erase_if(pending_, [&](const Pending& p) { return p.begin < to && p.end > from; });
    // Ranges behind the cut move up by its length; with 2 to 7 taken out, a text beginning at 10
    // now begins at 5.
    for (Pending& p : pending_) {
        if (p.begin >= to) {
            p.begin -= to - from;
            p.end -= to - from;
        }
        if (p.opener >= to)
            p.opener -= to - from;
        else if (p.opener >= from)
            p.opener = -1;
    }
}

// p must point into pending_, since its index is worked out from its address, and it is invalid
// afterwards. Only the part from the caret on is removed: with "b" of "b>" typed over, just ">"
// goes.
void TagAids::drop(Pending* p, bool remove) {
    const qsizetype from = p->at();
    const qsizetype to = p->end;
    pending_.erase(pending_.begin() + (p - pending_.data()));
    if (remove && to > from) deleteOwn(from, to);
}

// Example: "</b" is pasted after "<b>x" and ">" typed, giving "<b>x</b></b>" with the caret at 8.
// Bytes 4 to 8 equal the pending 8 to 12 in any case, so the pending copy is deleted.
void TagAids::endTagTypedInFull(qsizetype caret) {
    Pending* p = pendingAt(caret);
    if (p == nullptr || p->typed != 0 || p->kind != Pending::Kind::EndTag) return;
    const qsizetype length = p->end - p->begin;
    // Fewer bytes before the caret than the end tag is long: it cannot have been typed, and the
    // read below would begin before the page.
    if (caret < length) return;
    const QByteArray typed = editor_->bytesIn(caret - length, length).toByteArray();
    if (typed.compare(editor_->bytesIn(p->begin, length), Qt::CaseInsensitive) != 0) return;
    drop(p, true);
}

// The ">" just typed is at caret - 1. For "<b>" at the start of a page the caret is 3, "</b>" goes
// in at 3 to 7, and the opener is recorded as 2.
void TagAids::closeStartTag(qsizetype caret) {
    const Window w = window(*editor_, caret - 1 - ElementReach, caret);
    if (textKindAt(w.text, caret - 1 - w.start) != TextKind::Markup) return;
    const std::optional<QByteArray> name = startTagEndedAt(w.text, caret - 1 - w.start);
    if (!name) return;
    // Inserted at the caret, which stays where it is: in front of the end tag.
    const QByteArray end = "</" + *name + '>';
    insertOwn(caret, end, nullptr);
    pending_.push_back(Pending{Pending::Kind::EndTag, caret, caret + end.size(), 0, caret - 1});
}

void TagAids::completeEndTag(qsizetype caret) {
    if (caret < 2 || controlOf(editor_).charAtByte(caret - 2) != '<') return;
    // The window ends in front of the "</", so the unfinished end tag has no part in finding the
    // element to close.
    const Window w = window(*editor_, caret - 2 - ElementReach, caret - 2);
    if (textKindAt(w.text, w.text.size()) == TextKind::Comment) return;
    const std::optional<QByteArray> name = elementToClose(w.text, w.text.size());
    if (!name) return;
    // Offered behind the caret, to be typed over or kept.
    const QByteArray rest = *name + '>';
    insertOwn(caret, rest, nullptr);
    pending_.push_back(Pending{Pending::Kind::Completion, caret, caret + rest.size(), 0, -1});
}

void TagAids::offerNames(qsizetype caret) {
    const ScintillaCalls& sci = controlOf(editor_);
    if (sci.autoCompletionActive() != 0) return; // the list shown follows the typing itself
    const Window w = window(*editor_, caret - OneTagReach - 64, caret);
    const std::optional<NameInProgress> typed = nameBeingTyped(w.text, w.text.size());
    if (!typed) return;
    const QByteArrayView prefix = w.text.sliced(typed->start);
    const QString begun = QString::fromLatin1(prefix);
    const QStringList all = typed->kind == NameInProgress::Kind::TagName
                                ? offeredTagNames()
                                : offeredAttributeNames(elementOfAttribute(w.text, typed->start));
    // The names in the case of the letter typed first.
    const bool lower = begun.at(0).isLower();
    QStringList offered;
    for (const QString& n : all) {
        if (!n.startsWith(begun, Qt::CaseInsensitive)) continue;
        const QString shown = lower ? n.toLower() : n.toUpper();
        // Names that differed only in case are equal by now and would otherwise be listed twice.
        if (!offered.contains(shown)) offered << shown;
    }
    if (offered.isEmpty()) return;
    // A space is the separator Scintilla expects between names by default.
    const QByteArray list = offered.join(QLatin1Char(' ')).toLatin1();
    // The prefix length tells the control how many bytes before the caret are already part of the
    // name.
    sci.autoCompletionShow(prefix.size(), list.constData());
}

// The window reaches both ways, as the partner may stand before or behind the caret. The pair's
// positions count from the window's start and are turned into page positions before they are
// compared or drawn.
void TagAids::markPartner() {
    if (!on("MatchTags")) {
        clearPartner();
        return;
    }
    const ScintillaCalls& sci = controlOf(editor_);
    const qsizetype caret = sci.caretByte();
    const qsizetype reach = ElementReach + OneTagReach;
    const Window w = window(*editor_, caret - reach, caret + reach);
    const std::optional<TagPair> pair = matchingTag(w.text, caret - w.start);
    if (!pair) {
        clearPartner();
        return;
    }
    const std::array<qsizetype, 4> spans{w.start + pair->tag.start, w.start + pair->tag.end,
                                         w.start + pair->partner.start,
                                         w.start + pair->partner.end};
    if (marked_ == spans) return; // marking again would only ask for another repaint
    clearPartner();
    // Filling and clearing act on the control's current indicator, so it is selected before each.
    sci.setIndicatorCurrent(indicators::TagPartner);
    sci.indicatorFillBytes(spans[0], spans[1] - spans[0]);
    sci.indicatorFillBytes(spans[2], spans[3] - spans[2]);
    marked_ = spans;
}

void TagAids::clearPartner() {
    if (!marked_) return;
    const ScintillaCalls& sci = controlOf(editor_);
    sci.setIndicatorCurrent(indicators::TagPartner);
    // The whole page is cleared rather than the spans in marked_, because edits move the drawn
    // marks while those stored positions stay as they were.
    sci.indicatorClearBytes(0, sci.lengthBytes());
    marked_.reset();
}

} // namespace bv
