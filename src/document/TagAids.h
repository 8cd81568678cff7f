// Help for writing tags by hand in an editor, each switched by a preference: the end tag put
// behind the caret when a start tag is typed, and "</" completed to the innermost open element
// (AutoCloseTags); a list of tag and attribute names while one is typed (CompleteTags); the tag
// at the caret and its partner marked (MatchTags). What each looks at is read by the pure
// functions of TagText, in a window of the page around the caret.
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace bv {

class RichEdit;
struct PageChange;

class TagAids : public QObject {
    Q_OBJECT
public:
    // Gives an editor the aids; they live as long as it does.
    explicit TagAids(RichEdit* editor);

    // The tag list's names, offered while a tag is typed (beside HTML5's elements).
    static void setTagNames(const QStringList& names);
    static const QStringList& tagNames();
    // The attribute names offered inside a tag.
    static const QStringList& attributeNames();
    // What is offered while a tag name is typed: the tag list's names and HTML5's elements.
    static QStringList offeredTagNames();
    // What is offered inside a start tag of the element named: the names above, HTML5's global
    // attributes and those of the element.
    static QStringList offeredAttributeNames(QByteArrayView element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void charAdded(int ch);
    void closeStartTag(qsizetype caret);
    void completeEndTag(qsizetype caret);
    void offerNames(qsizetype caret);
    void markPartner();
    void clearPartner();

    RichEdit* editor_;
    // The editor and its viewport as the event filter meets them.
    const QObject* editorObject_ = nullptr;
    const QObject* viewport_ = nullptr;

    // Text the aid put behind the caret that stands for what the user is about to type: the
    // end tag of a start tag just ended, or the name and ">" completing a "</". Characters
    // typed at it that match it (in any case) are typed over it, in the case typed, so what
    // ends on the page is what was typed. It stops being pending once anything else edits
    // inside it. A completion the user types something else over is taken away again, until
    // the caret has moved away from it, which keeps it.
    struct Pending {
        enum class Kind { EndTag, Completion };
        Kind kind = Kind::EndTag;
        qsizetype begin = 0;   // its first byte; the text was inserted here
        qsizetype end = 0;     // behind its last byte
        qsizetype typed = 0;   // bytes typed over so far: the caret stands at begin + typed
        qsizetype opener = -1; // the ">" that ended the start tag of an end tag; -1 if gone
        bool kept = false;     // a completion the caret moved away from
        qsizetype at() const { return begin + typed; }
    };
    std::vector<Pending> pending_;
    bool editing_ = false; // the aid itself changes the text; the positions are its to keep

    Pending* pendingAt(qsizetype caret);
    // A key about to reach the editor; true when the aid has done what it asks.
    bool typedKey(const QString& text, qsizetype caret);
    bool backspace(qsizetype caret);
    // The text changed: the pending texts follow it, or end where it changed inside them.
    void textChanged(const PageChange& change);
    // Edits of the aid's own, each a step of the undo history; the pending texts behind them
    // move with the change (all but the owner of an insertion, which it grows).
    void insertOwn(qsizetype at, const QByteArray& bytes, const Pending* owner);
    void deleteOwn(qsizetype from, qsizetype to);
    void moveBehind(qsizetype from, qsizetype by, const Pending* except);
    // Takes a pending text out of the list and, when `remove`, its untyped rest out of the page.
    void drop(Pending* p, bool remove);
    // Typed ">" right in front of an end tag that the user has just typed in full: the aid's
    // copy behind the caret goes.
    void endTagTypedInFull(qsizetype caret);
    // The tag marked and its partner: the start and end of each.
    std::optional<std::array<qsizetype, 4>> marked_;
};

} // namespace bv
