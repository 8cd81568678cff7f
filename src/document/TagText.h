// The tags of a page as a person types them, read from its UTF-8 text as the HTML lexer reads
// them: which element a "</"
// closes, the end tag that a start tag wants, the partner of a tag, and whether the caret
// stands where a tag or an attribute name is being typed. Pure functions of the text, each
// looking only so far back and ahead (the reaches below), so that on a page of 50 MB they cost
// what they look at and no more. Offsets are bytes of the text given.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace bv {

// How far a tag itself may reach: a start tag longer than this is not looked for.
constexpr qsizetype OneTagReach = 4 * 1024;
// How far back or ahead the elements around the caret are looked for.
constexpr qsizetype ElementReach = 256 * 1024;

// One tag of the page.
struct TagSpan {
    qsizetype start = 0; // its "<"
    qsizetype end = 0;   // behind its ">"
    qsizetype nameStart = 0;
    qsizetype nameLength = 0;
    bool closing = false;     // an end tag, "</NAME>"
    bool selfClosing = false; // written "<NAME ... />"
    bool operator==(const TagSpan&) const = default;
};

// An element of HTML that has no end tag (BR, IMG, HR, INPUT, META, LINK, ...).
bool isVoidElement(QByteArrayView name);

// The tag that begins at `at` (its "<"), read no further than `limit`; none for text that is
// no tag, a comment, a declaration or a tag that does not end before the limit.
std::optional<TagSpan> tagAt(QByteArrayView text, qsizetype at, qsizetype limit);

// The ">" at `at` has just been typed: the name of the start tag it ends, when that element
// has an end tag (not a void element, an end tag, a comment or "<NAME/>"). A ">" inside a
// quoted attribute value ends nothing.
std::optional<QByteArray> startTagEndedAt(QByteArrayView text, qsizetype at);

// The innermost element still open before `at`, as its name was written; none when every
// element seen is closed. End tags close the elements they name and those opened inside them.
std::optional<QByteArray> elementToClose(QByteArrayView text, qsizetype at);

// A tag and its partner: the end tag of a start tag, or the start tag of an end tag.
struct TagPair {
    TagSpan tag;
    TagSpan partner;
};

// The tag the caret stands in (between its "<" and its ">", or just behind or before it) and
// its partner, when it has one within reach; none when its "<" stands in a comment or raw text.
std::optional<TagPair> matchingTag(QByteArrayView text, qsizetype caret);

// The tag that `at` stands inside, between its "<" and its ">" (not in front of the "<" nor
// behind the ">"), when that tag ends within reach; none in text, comments and declarations.
std::optional<TagSpan> tagHolding(QByteArrayView text, qsizetype at);

// What kind of text a position stands in: markup (between the tags, or in one), a comment, or
// the content of a raw text element (SCRIPT, STYLE, TEXTAREA, TITLE, ...), whose "<" and ">"
// begin and end no tags. Looks back no further than the element reach.
enum class TextKind { Markup, Comment, RawText };
TextKind textKindAt(QByteArrayView text, qsizetype at);

// What the letters before the caret are being typed as.
struct NameInProgress {
    enum class Kind { TagName, AttributeName };
    Kind kind = Kind::TagName;
    qsizetype start = 0; // where the name begins
};

// A tag name right behind "<" or "</", or an attribute name inside a start tag after its name
// and a blank; none elsewhere (text, a quoted value, a comment).
std::optional<NameInProgress> nameBeingTyped(QByteArrayView text, qsizetype caret);

} // namespace bv
