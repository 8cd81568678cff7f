// One reading of a page's HTML for the whole program: a pull lexer over the page's UTF-8 bytes
// that splits them where a browser's tokenizer does. A "<" and a letter begin a tag and the name
// runs to a space, "/" or ">" ("<a@b" is the tag "a@b"); inside a tag everything up to the
// next space, "/", ">" or "=" is an attribute's name ("<b" too); a quoted value runs to its
// closing quote, ">" and "<" included; the contents of SCRIPT, STYLE, TEXTAREA, TITLE, XMP,
// IFRAME, NOEMBED, NOFRAMES, PLAINTEXT (and NOSCRIPT while scripts run) are text up to their
// own end tag, with SCRIPT's "<!--" escapes as browsers read them.
//
// Every byte it stops at is ASCII, so a token never begins or ends inside a character. Tokens
// carry offsets into the text, never copies; the lexer keeps one buffer for the attributes of
// the tag at hand, so lexing a page allocates nothing once that buffer has grown. It reads no
// byte at or past its limit, and the state it stands in at a line's start fits in an int, so
// that a line can be lexed alone given the state that the line before ended in.
#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bv::html {

enum class TokenKind : std::uint8_t {
    Text,               // text between markup; a "<" that begins nothing is part of it
    RawText,            // the contents of a raw text element, up to its end tag
    CharacterReference, // "&name;", "&#169;", "&#xA9;" in text, TEXTAREA and TITLE
    StartTag,           // "<name ...>"
    EndTag,             // "</name ...>": browsers read its attributes and drop them
    Comment,            // "<!-- ... -->", also "<!-->", "<!--->" and "--!>" as its end
    Doctype,            // "<!DOCTYPE ...>", up to the first ">"
    BogusComment,       // "<!...>", "<![CDATA[...]>", "<?...>", "</ ...>", "</>": a comment
};

// The elements whose contents are text to a browser's tokenizer.
enum class RawElement : std::uint8_t {
    None,
    Script,   // raw text with SCRIPT's own escapes
    Style,    // raw text
    Textarea, // escapable raw text: references count, tags do not
    Title,    // escapable raw text
    Xmp,
    Iframe,
    Noembed,
    Noframes,
    Noscript, // raw text while scripts run, otherwise an element like any other
    Plaintext // text to the end of the page; it has no end tag
};

struct Attribute {
    qsizetype nameStart = 0; // the name as written; may begin with "="
    qsizetype nameEnd = 0;
    qsizetype valueStart = 0; // the value without its quotes; empty without "="
    qsizetype valueEnd = 0;
    qsizetype end = 0;      // behind the value and its closing quote (behind the name without one)
    char quote = 0;         // '"' or '\'' around the value, 0 for none
    bool hasValue = false;  // written with "="
    bool duplicate = false; // a browser drops it: an earlier attribute of this tag has its name
    bool operator==(const Attribute&) const = default;
};

struct Token {
    TokenKind kind = TokenKind::Text;
    qsizetype start = 0; // its first byte
    qsizetype end = 0;   // behind its last byte
    // A tag's or a DOCTYPE's name; a comment's text (between "<!--" and "-->"); a bogus
    // comment's text; a reference's name or number (between "&" and ";").
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    bool selfClosing = false; // a tag ending in "/>" (which browsers ignore on all but void ones)
    // The token runs to the limit and the bytes behind it could have changed it: a tag or
    // comment not ended before it, text that may go on, a "<" or "&" not yet decided.
    bool incomplete = false;
    // The token began before the lexer's first byte, in the state it was given; its start is
    // that first byte and what lay before (a tag's name, earlier attributes) is not known.
    bool continued = false;
    std::span<const Attribute> attributes; // a tag's; valid until the next call of next()
};

// The lexer's state between two bytes, as a small number that fits a line state of the editor
// control; 0 is text, the state at the start of every page. A state taken at the start of a
// line (behind an LF, or a CR no LF follows) resumes exactly; elsewhere it may not.
using LexState = int;
constexpr LexState TextState = 0;

struct LexOptions {
    bool scripting = true; // NOSCRIPT's contents are raw text, as in a browser running scripts
};

class Lexer {
public:
    // Lexes text from `from`, begun in `state`, reading no byte at or past `limit` (the text's
    // end when negative or beyond it).
    explicit Lexer(QByteArrayView text, LexState state = TextState, qsizetype from = 0,
                   qsizetype limit = -1, LexOptions options = {});

    // The next token; false once the limit is reached.
    bool next(Token& token);

    // Where the lexer stands, and its state there.
    qsizetype position() const { return i_; }
    LexState state() const;
    // The raw text element whose contents (or start tag) it reads there; None elsewhere.
    RawElement element() const { return static_cast<RawElement>(element_); }
    // Lexes on from `from` in `state` up to `limit` in the same text, as a new lexer would,
    // keeping the buffer for the attributes.
    void restart(LexState state, qsizetype from, qsizetype limit = -1);
    // What it reads there: text, a tag, a comment (a DOCTYPE and a bogus comment count as
    // tags), or the contents of a raw text element.
    enum class Reading { Text, Tag, Comment, RawText };
    Reading reading() const;

private:
    enum class Match { No, Yes, NeedMore };

    static bool validState(LexState state);

    bool data(Token& t);
    bool markup(Token& t, qsizetype lt);
    bool tag(Token& t, int sub, bool continued);
    bool comment(Token& t, int sub, qsizetype start, bool continued);
    bool doctype(Token& t, int sub, qsizetype start, bool continued);
    bool bogus(Token& t, qsizetype start, qsizetype content, bool continued);
    bool raw(Token& t);
    bool script(Token& t);
    qsizetype reference(qsizetype amp, bool& needMore) const;
    Match ahead(qsizetype at, const char* word, bool noCase) const;
    Match endTagAhead(qsizetype lt, RawElement element) const;
    void setText(Token& t, TokenKind kind, qsizetype start, qsizetype end, bool incomplete);
    void setReference(Token& t, qsizetype amp, qsizetype end);
    bool rawEndTag(Token& t, qsizetype lt);
    void afterTag(bool endTag);
    void markDuplicates();

    QByteArrayView t_;
    qsizetype i_;
    qsizetype n_;
    LexOptions options_;
    int mode_ = 0;
    int element_ = 0;
    int sub_ = 0;
    bool resumed_ = false; // the first token continues what began before `from`
    std::vector<Attribute> attributes_;
};

// Whether a name equals a lower-case ASCII name, without regard to the case of its letters.
bool sameName(QByteArrayView name, const char* lowerName);
// Whether two names are equal without regard to the case of their ASCII letters.
bool equalNames(QByteArrayView a, QByteArrayView b);
// The raw text element of that name (None for every other).
RawElement rawElement(QByteArrayView name, LexOptions options = {});

// A token found on its own, with a copy of its attributes (its token.attributes is empty).
struct FoundToken {
    Token token;
    std::vector<Attribute> attributes;
};

// How far back the token at a byte is looked for by default.
constexpr qsizetype TagLookBack = 64 * 1024;

// The markup (a tag, comment, DOCTYPE or bogus comment) that holds the byte at `at`: the text
// is lexed from `lookBack` bytes before it (from its start when that is nearer), as if that
// were text. Exact when the look-back reaches the page's start, and otherwise wrong only when
// the look-back begins inside markup or raw text. None in text, raw text and references.
std::optional<FoundToken> tokenAt(QByteArrayView text, qsizetype at,
                                  qsizetype lookBack = TagLookBack, LexOptions options = {});

// Calls visit for each start and end tag that begins at or after `from` and before `to`, in
// text order, lexing from `from` in `state`; visit returns false to stop. Nothing behind `to`
// is read but the rest of the token that `to` cuts; a tag not ended before the text's end is
// visited as incomplete.
template <typename Visit>
void forEachTag(QByteArrayView text, qsizetype from, qsizetype to, Visit visit,
                LexState state = TextState, LexOptions options = {}) {
    to = std::min(to, text.size());
    Lexer lexer(text, state, from, to, options);
    Token token;
    while (true) {
        const LexState before = lexer.state(); // exact between two tokens
        const qsizetype at = lexer.position();
        if (!lexer.next(token)) return;
        if (token.incomplete && to < text.size()) {
            // Cut off by `to`: the token read whole, and any tag it turns out to hold before
            // `to` (a "<" just before it).
            Lexer rest(text, before, at, -1, options);
            while (rest.next(token) && token.start < to)
                if ((token.kind == TokenKind::StartTag || token.kind == TokenKind::EndTag) &&
                    !visit(token))
                    return;
            return;
        }
        if ((token.kind == TokenKind::StartTag || token.kind == TokenKind::EndTag) && !visit(token))
            return;
    }
}

} // namespace bv::html
