/*
 * Cuts HTML bytes into tokens, one for each call of next(), which looks at the mode and hands the
 * work to the function for text, tags, comments, DOCTYPEs, raw text or scripts. The offset i_
 * moves on to the end of each token, and n_ is the limit that reading stops at. When the limit
 * falls inside a construct, the token runs up to it as incomplete, and mode_, element_ and sub_
 * keep what state() packs for a later start from there. A finished start tag chooses the mode of
 * what follows it, so the content of a script or a title is read by its own rules. tokenAt runs
 * the same lexer to find the markup at one offset.
 */
#include "html/HtmlLexer.h"

#include "html/References.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace bv::html {

namespace {

// What the lexer is reading. With the raw text element it belongs to and the step it stands at
// inside a tag, a comment, a DOCTYPE or a script, this is its state (bits 0-3, 4-7 and 8-11).
enum Mode : int {
    // Must stay 0: an all-zero state means plain text, and the constructor falls back to it for a
    // state it rejects.
    Data,
    StartTagMode,
    EndTagMode,
    CommentMode,
    DoctypeMode,
    BogusMode,
    RawTextMode,
    RcDataMode,
    ScriptMode,
    ScriptEscapedMode,       // inside "<!--" in a script
    ScriptDoubleEscapedMode, // inside "<!--<script>" in a script
    PlainTextMode,
    // The count is 12 and a mode has four bits of the state, so at most 16 modes fit. The numbers
    // are part of the packed state, so reordering them changes what a stored state means.
    ModeCount
};

// The steps inside a tag. Behind a line break a tag stands only before or after an attribute's
// name, before its value or inside a quoted one.
enum TagStep : int {
    // The steps share the four bits of sub_ with those of comments and DOCTYPEs; which enum
    // applies depends on the mode.
    BeforeAttributeName,
    AttributeName,
    AfterAttributeName,
    BeforeAttributeValue,
    DoubleQuoted,
    SingleQuoted,
    Unquoted,
    AfterQuotedValue,
    SelfClosingStart,
    TagName,
    TagStepCount
};

// The steps inside a comment; behind a line break it is always CommentText.
enum CommentStep : int {
    CommentText,
    CommentStart,
    CommentStartDash,
    CommentEndDash,
    CommentEnd,
    CommentEndBang
};

// A DOCTYPE is read only as far as its name; what follows the name is skipped up to the ">".
enum DoctypeStep : int { BeforeDoctypeName, DoctypeName, AfterDoctypeName };

// Indexed by the numeric value of RawElement, so the order must match that enum. The names are
// lower case because sameName and ahead fold only the text they compare with.
constexpr const char* rawNames[] = {"",       "script",  "style",    "textarea", "title",    "xmp",
                                    "iframe", "noembed", "noframes", "noscript", "plaintext"};
// Counts the empty name for "no element" too. It has to stay within the 16 values that the
// element's four bits of the state can hold.
constexpr int RawElementCount = 11;

// Bytes of a multi-byte UTF-8 character lie outside both ranges, whether char is signed or not, so
// they are not taken for letters.
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAlnum(char c) {
    return isAlpha(c) || isDigit(c);
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Browsers read CR and CR LF as LF before they tokenize.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}
// Folds ASCII letters only, independent of the locale; other bytes are compared as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Chooses how the content behind a start tag is read. Textarea and title still hold character
// references, plaintext has no end tag, and the elements not listed here run as raw text up to
// their own end tag.
int rawMode(int element) {
    switch (static_cast<RawElement>(element)) {
    case RawElement::None:
        return Data;
    case RawElement::Script:
        return ScriptMode;
    case RawElement::Textarea:
    case RawElement::Title:
        return RcDataMode;
    case RawElement::Plaintext:
        return PlainTextMode;
    default:
        return RawTextMode;
    }
}

// Searches [from, limit) and returns an offset into the whole text, not one relative to from. The
// first check also keeps a negative length from turning into a huge size_t.
qsizetype find(QByteArrayView t, qsizetype from, qsizetype limit, char c) {
    if (from >= limit) return -1;
    const void* hit = std::memchr(t.data() + from, c, static_cast<size_t>(limit - from));
    return hit == nullptr ? -1 : static_cast<const char*>(hit) - t.data();
}

} // namespace

// Only name is folded, so lowerName must already be in lower case or it cannot match.
bool sameName(QByteArrayView name, const char* lowerName) {
    const auto length = static_cast<qsizetype>(std::strlen(lowerName));
    if (name.size() != length) return false;
    for (qsizetype i = 0; i < length; ++i)
        if (lower(name[i]) != lowerName[i]) return false;
    return true;
}

bool equalNames(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The length test spares most tag names the loop: the shortest name in the table is "xmp" with 3
// bytes, the longest "plaintext" with 9. A new name outside that range needs the bounds moved.
RawElement rawElement(QByteArrayView name, LexOptions options) {
    if (name.size() < 3 || name.size() > 9) return RawElement::None;
    for (int e = 1; e < RawElementCount; ++e) {
        if (!sameName(name, rawNames[e])) continue;
        const auto element = static_cast<RawElement>(e);
        // Without scripting the content of a noscript element is ordinary markup, so it gets no
        // raw text mode.
        if (element == RawElement::Noscript && !options.scripting) return RawElement::None;
        return element;
    }
    return RawElement::None;
}

Lexer::Lexer(QByteArrayView text, LexState state, qsizetype from, qsizetype limit,
             LexOptions options)
    : t_(text), options_(options) {
    // A negative limit, or one beyond the text, means the whole text. The limit is set before the
    // start so that the start can be clamped to it.
    n_ = limit < 0 || limit > text.size() ? text.size() : limit;
    i_ = std::clamp<qsizetype>(from, 0, n_);
    mode_ = state & 0xF;
    element_ = (state >> 4) & 0xF;
    sub_ = (state >> 8) & 0xF;
    // All three parts are dropped together, because an element or step left over from a bad state
    // would not fit the text mode.
    if (!validState(state)) mode_ = element_ = sub_ = 0;
    // Tells next() that its first token goes on with something begun earlier. Plain text needs no
    // such mark.
    resumed_ = mode_ != Data;
}

// Takes the attribute buffer out before the assignment replaces every member and puts it back
// empty, so that its capacity is reused when many pieces are lexed in turn. The text and the
// options stay the same.
void Lexer::restart(LexState state, qsizetype from, qsizetype limit) {
    std::vector<Attribute> buffer = std::move(attributes_);
    *this = Lexer(t_, state, from, limit, options_);
    buffer.clear();
    attributes_ = std::move(buffer);
}

bool Lexer::validState(LexState state) {
    const int mode = state & 0xF;
    const int element = (state >> 4) & 0xF;
    const int sub = (state >> 8) & 0xF;
    // The ranges are tested first because rawMode below casts element to the enum, and bits above
    // the twelve in use would otherwise pass unnoticed.
    if (state < 0 || (state >> 12) != 0 || mode >= ModeCount || element >= RawElementCount)
        return false;
    switch (mode) {
    case StartTagMode:
        // A start tag may carry an element here, unlike an end tag: once its name is read,
        // element_ remembers which content follows the ">".
        return sub < TagStepCount;
    case EndTagMode:
        return element == 0 && sub < TagStepCount;
    case CommentMode:
        return element == 0 && sub <= CommentEndBang;
    case DoctypeMode:
        return element == 0 && sub <= AfterDoctypeName;
    case ScriptEscapedMode:
    case ScriptDoubleEscapedMode:
        // In the two escaped modes sub is not a step but the number of dashes just read, counted
        // up to 2.
        return element == static_cast<int>(RawElement::Script) && sub <= 2;
    case RawTextMode:
    case RcDataMode:
    case ScriptMode:
    case PlainTextMode:
        // The mode must be the one its element leads to, so that a title in script mode, for
        // example, is refused.
        return element != 0 && rawMode(element) == mode && sub == 0;
    default: // text, a bogus comment
        return element == 0 && sub == 0;
    }
}

LexState Lexer::state() const {
    // A tag cut off inside the double quotes of <script src="... gives mode 1, element 1 and step
    // 4, so 1 + 16 + 1024 = 1041. The constructor unpacks the same layout.
    return mode_ | (element_ << 4) | (sub_ << 8);
}

Lexer::Reading Lexer::reading() const {
    switch (mode_) {
    case Data:
        return Reading::Text;
    case CommentMode:
        return Reading::Comment;
    case StartTagMode:
    case EndTagMode:
    case DoctypeMode:
    case BogusMode:
        return Reading::Tag;
    default:
        return Reading::RawText;
    }
}

// Compares at most up to the limit. A differing byte gives No even when the limit is near;
// NeedMore means that all bytes there are agree but the word is longer. With noCase the word must
// be in lower case.
Lexer::Match Lexer::ahead(qsizetype at, const char* word, bool noCase) const {
    for (qsizetype k = 0; word[k] != '\0'; ++k) {
        if (at + k >= n_) return Match::NeedMore;
        const char c = noCase ? lower(t_[at + k]) : t_[at + k];
        if (c != word[k]) return Match::No;
    }
    return Match::Yes;
}

// "</name" of the raw text element, then a space, "/" or ">".
Lexer::Match Lexer::endTagAhead(qsizetype lt, RawElement element) const {
    const Match slash = ahead(lt + 1, "/", false);
    if (slash != Match::Yes) return slash;
    const char* name = rawNames[static_cast<int>(element)];
    const Match word = ahead(lt + 2, name, true);
    if (word != Match::Yes) return word;
    const qsizetype after = lt + 2 + static_cast<qsizetype>(std::strlen(name));
    // The name alone does not decide it: "</title" at the limit may still become "</titles", which
    // is content.
    if (after >= n_) return Match::NeedMore;
    const char c = t_[after];
    return isSpace(c) || c == '/' || c == '>' ? Match::Yes : Match::No;
}

void Lexer::setText(Token& t, TokenKind kind, qsizetype start, qsizetype end, bool incomplete) {
    t.kind = kind;
    t.start = start;
    t.end = end;
    // Text has no name, so the name range is left empty at the token's start.
    t.nameStart = t.nameEnd = start;
    t.incomplete = incomplete;
    // The next call begins here. Mode and step stay as they are, which lets raw text go on after a
    // piece or a reference.
    i_ = end;
}

void Lexer::setReference(Token& t, qsizetype amp, qsizetype end) {
    t.kind = TokenKind::CharacterReference;
    t.start = amp;
    t.end = i_ = end;
    t.nameStart = amp + 1;
    // The name excludes both the "&" and a closing ";": for "&amp;" at 6 the token is [6, 11) and
    // the name [7, 10).
    t.nameEnd = t_[end - 1] == ';' ? end - 1 : end;
}

// The end tag of a raw text element, at its "<".
bool Lexer::rawEndTag(Token& t, qsizetype lt) {
    // Raw text does not come through markup(), which clears the list for other tags, so the
    // attributes of the start tag would still be in it.
    attributes_.clear();
    t.kind = TokenKind::EndTag;
    t.start = lt;
    t.nameStart = i_ = lt + 2;
    mode_ = EndTagMode;
    // An end tag carries no element in its state; validState refuses one that does.
    element_ = 0;
    return tag(t, TagName, false);
}

bool Lexer::next(Token& t) {
    if (i_ >= n_) return false;
    t = Token{};
    // Holds for the first token after a start in the middle of something, and is used up here so
    // that later tokens do not inherit it.
    const bool continued = resumed_;
    resumed_ = false;
    switch (mode_) {
    case Data:
        return data(t);
    case StartTagMode:
    case EndTagMode:
        t.kind = mode_ == EndTagMode ? TokenKind::EndTag : TokenKind::StartTag;
        // The tag's start and name lie before the text being lexed, so its range begins at i_ with
        // an empty name.
        t.start = t.nameStart = t.nameEnd = i_;
        return tag(t, sub_, continued);
    case CommentMode:
        return comment(t, sub_, i_, continued);
    case DoctypeMode:
        return doctype(t, sub_, i_, continued);
    case BogusMode:
        return bogus(t, i_, i_, continued);
    case ScriptMode:
    case ScriptEscapedMode:
    case ScriptDoubleEscapedMode:
        if (!script(t)) return false;
        break;
    default:
        if (!raw(t)) return false;
        break;
    }
    // Resumed raw text may begin directly with its end tag or a reference, and those are new
    // tokens, not continued ones.
    t.continued = continued && t.kind == TokenKind::RawText;
    return true;
}

// A character reference at the "&": its end, or -1 when the "&" is text; needMore when the
// bytes before the limit do not decide it.
qsizetype Lexer::reference(qsizetype amp, bool& needMore) const {
    needMore = false;
    qsizetype q = amp + 1;
    if (q >= n_) {
        needMore = true;
        return -1;
    }
    if (t_[q] == '#') {
        ++q;
        const bool hex = q < n_ && (t_[q] == 'x' || t_[q] == 'X');
        if (hex) ++q;
        const qsizetype digits = q;
        while (q < n_ && (hex ? isHex(t_[q]) : isDigit(t_[q])))
            ++q;
        // More digits or a ";" could still follow, so digits that reach the limit are left
        // undecided.
        if (q >= n_) {
            needMore = true;
            return -1;
        }
        if (q == digits) return -1;
        // The ";" is optional for numbers: "&#65;" ends 5 bytes behind the "&" and "&#65" before a
        // space 4. The value of the number is not checked here.
        return t_[q] == ';' ? q + 1 : q;
    }
    if (!isAlpha(t_[q])) return -1; // every named reference begins with a letter
    while (q < n_ && isAlnum(t_[q]))
        ++q;
    if (q >= n_) {
        needMore = true;
        return -1;
    }
    if (t_[q] == ';') return q + 1;
    // Without a ";" only the start of the run may be a reference. The result is used as a length:
    // 3 for "ampx" makes the end amp + 4 and leaves the "x" to the text. Zero makes the "&" plain
    // text.
    const qsizetype legacy = longestLegacyName(t_.sliced(amp + 1, q - amp - 1));
    return legacy == 0 ? -1 : amp + 1 + legacy;
}

bool Lexer::data(Token& t) {
    // Collects text until a reference or markup begins. If text stands before it, that text is
    // returned and i_ stays at the "&" or "<", so the next call meets it with p == start. In "a <
    // b &amp; c" the "<" before a space is text, the first token is [0, 6) and the second the
    // reference [6, 11).
    const qsizetype start = i_;
    qsizetype p = i_;
    qsizetype lt = -1; // the first "<" at or after p, once looked for
    while (true) {
        // The next "<" or "&": each stretch of the text is searched once for each.
        if (lt < p) {
            lt = find(t_, p, n_, '<');
            if (lt < 0) lt = n_;
        }
        // The search for "&" stops at the known "<", so a text with many references does not
        // search the rest of the document for "&" each time.
        const qsizetype amp = find(t_, p, lt, '&');
        p = amp < 0 ? lt : amp;
        if (p >= n_) {
            setText(t, TokenKind::Text, start, n_, true);
            return true;
        }
        if (t_[p] == '&') {
            bool needMore = false;
            const qsizetype end = reference(p, needMore);
            if (needMore) {
                // What is undecided stays part of the text, and the whole token is marked
                // incomplete because more bytes could split it.
                setText(t, TokenKind::Text, start, n_, true);
                return true;
            }
            if (end < 0) {
                ++p;
                continue;
            }
            if (p > start) {
                setText(t, TokenKind::Text, start, p, false);
                return true;
            }
            setReference(t, p, end);
            return true;
        }
        // A "<": markup when a letter, "/", "!" or "?" follows it, text otherwise.
        if (p + 1 >= n_) {
            setText(t, TokenKind::Text, start, n_, true);
            return true;
        }
        const char c = t_[p + 1];
        const bool begins = isAlpha(c) || c == '/' || c == '!' || c == '?';
        if (!begins) {
            ++p;
            continue;
        }
        // markup() reads the byte behind "</" without a check of its own, so it must be within the
        // limit before the call.
        if (c == '/' && p + 2 >= n_) {
            setText(t, TokenKind::Text, start, n_, true);
            return true;
        }
        if (c == '!') {
            // "<!d" at the limit may still become a DOCTYPE and "<!-" a comment, so neither may be
            // settled as a bogus comment yet.
            const Match dashes = ahead(p + 2, "--", false);
            const Match doctype = ahead(p + 2, "doctype", true);
            if (dashes == Match::NeedMore || doctype == Match::NeedMore) {
                setText(t, TokenKind::Text, start, n_, true);
                return true;
            }
        }
        if (p > start) {
            setText(t, TokenKind::Text, start, p, false);
            return true;
        }
        return markup(t, p);
    }
}

// The markup that the "<" at lt begins, once the bytes behind it have decided which.
bool Lexer::markup(Token& t, qsizetype lt) {
    const char c = t_[lt + 1];
    // The buffer serves one tag after another, and tag() itself empties it only for a continued
    // tag.
    attributes_.clear();
    if (isAlpha(c) || (c == '/' && isAlpha(t_[lt + 2]))) {
        const bool end = c == '/';
        t.kind = end ? TokenKind::EndTag : TokenKind::StartTag;
        t.start = lt;
        t.nameStart = t.nameEnd = lt + (end ? 2 : 1);
        mode_ = end ? EndTagMode : StartTagMode;
        element_ = 0;
        i_ = t.nameStart;
        return tag(t, TagName, false);
    }
    if (c == '/') {
        if (t_[lt + 2] == '>') { // "</>": browsers drop it
            t.kind = TokenKind::BogusComment;
            t.start = lt;
            t.end = lt + 3;
            t.nameStart = t.nameEnd = lt + 2;
            i_ = t.end;
            return true;
        }
        // "</" before anything else that is not a letter, such as "</ x>", hides all up to the
        // next ">".
        return bogus(t, lt, lt + 2, false);
    }
    // The "?" belongs to the content, while the "!" or "/" of the other bogus comments does not.
    if (c == '?') return bogus(t, lt, lt + 1, false);
    // "<!": a comment, a DOCTYPE or (with "<![CDATA[" outside foreign content) a bogus comment.
    if (ahead(lt + 2, "--", false) == Match::Yes) {
        i_ = lt + 4;
        return comment(t, CommentStart, lt, false);
    }
    if (ahead(lt + 2, "doctype", true) == Match::Yes) {
        // Skips the 9 bytes of "<!doctype". A space is not required next, so in "<!DOCTYPEhtml>"
        // the name begins at once.
        i_ = lt + 9;
        return doctype(t, BeforeDoctypeName, lt, false);
    }
    return bogus(t, lt, lt + 2, false);
}

bool Lexer::bogus(Token& t, qsizetype start, qsizetype content, bool continued) {
    t.kind = TokenKind::BogusComment;
    t.start = start;
    t.nameStart = content;
    t.continued = continued;
    // The search begins behind the opening bytes when the comment is new and at i_ when it is
    // continued. The name range of the token holds the content; it is empty for "<!>".
    const qsizetype gt = find(t_, std::max(i_, content), n_, '>');
    if (gt < 0) {
        t.end = t.nameEnd = i_ = n_;
        t.incomplete = true;
        mode_ = BogusMode;
        sub_ = 0;
        return true;
    }
    t.nameEnd = gt;
    t.end = i_ = gt + 1;
    mode_ = Data;
    sub_ = 0;
    return true;
}

bool Lexer::comment(Token& t, int sub, qsizetype start, bool continued) {
    t.kind = TokenKind::Comment;
    t.start = start;
    t.continued = continued;
    // A new comment has the 4 bytes of "<!--" before its content; a continued one is content from
    // its first byte.
    const qsizetype content = continued ? start : start + 4;
    t.nameStart = content;
    qsizetype q = i_;
    auto finish = [&](qsizetype contentEnd) {
        // The end is counted back from the ">" and can lie before the start when the dashes were
        // read in an earlier piece. The larger of the two keeps the range from turning negative.
        t.nameEnd = std::max(content, contentEnd);
        t.end = i_ = q + 1;
        mode_ = Data;
        sub_ = 0;
        return true;
    };
    while (q < n_) {
        const char c = t_[q];
        switch (sub) {
        case CommentStart:
            if (c == '-') {
                sub = CommentStartDash;
                ++q;
            } else if (c == '>') { // "<!-->"
                return finish(content);
            } else {
                // The byte is not consumed, so the text step sees it again. The other changes to
                // CommentText leave it in place as well.
                sub = CommentText;
            }
            break;
        case CommentStartDash:
            if (c == '-') {
                sub = CommentEnd;
                ++q;
            } else if (c == '>') { // "<!--->"
                return finish(content);
            } else {
                sub = CommentText;
            }
            break;
        case CommentText: {
            const qsizetype dash = find(t_, q, n_, '-');
            if (dash < 0) {
                q = n_;
                break;
            }
            sub = CommentEndDash;
            q = dash + 1;
            break;
        }
        case CommentEndDash:
            if (c == '-') {
                sub = CommentEnd;
                ++q;
            } else {
                sub = CommentText;
            }
            break;
        case CommentEnd:
            // Takes off the last two dashes. A third dash keeps the step, so "<!--a--->" with its
            // ">" at 8 has the content [4, 6), which is "a-".
            if (c == '>') return finish(q - 2);
            if (c == '!') {
                sub = CommentEndBang;
            } else if (c != '-') {
                sub = CommentText;
                break;
            }
            ++q;
            break;
        case CommentEndBang:
            if (c == '>') return finish(q - 3); // "--!>"
            // This dash may be the first of a new "-->", so it counts as one dash instead of being
            // dropped into the text.
            if (c == '-') {
                sub = CommentEndDash;
                ++q;
            } else {
                sub = CommentText;
            }
            break;
        }
    }
    t.nameEnd = t.end = i_ = n_;
    t.incomplete = true;
    mode_ = CommentMode;
    // Behind a line break a comment is always in its text.
    sub_ = sub;
    return true;
}

bool Lexer::doctype(Token& t, int sub, qsizetype start, bool continued) {
    t.kind = TokenKind::Doctype;
    t.start = start;
    t.continued = continued;
    t.nameStart = t.nameEnd = i_;
    qsizetype q = i_;
    while (q < n_) {
        if (sub == AfterDoctypeName) {
            // Jumps to the first ">" even if it stands inside a quoted identifier.
            const qsizetype gt = find(t_, q, n_, '>');
            if (gt < 0) {
                q = n_;
                break;
            }
            q = gt;
        }
        const char c = t_[q];
        if (c == '>') {
            // The name has no space behind it in "<!DOCTYPE html>": it runs from 10 to the ">" at
            // 14, and the token ends at 15.
            if (sub == DoctypeName) t.nameEnd = q;
            t.end = i_ = q + 1;
            mode_ = Data;
            sub_ = 0;
            return true;
        }
        if (sub == BeforeDoctypeName && !isSpace(c)) {
            t.nameStart = q;
            sub = DoctypeName;
        } else if (sub == DoctypeName && isSpace(c)) {
            t.nameEnd = q;
            sub = AfterDoctypeName;
        }
        ++q;
    }
    if (sub == DoctypeName) t.nameEnd = n_;
    t.end = i_ = n_;
    t.incomplete = true;
    mode_ = DoctypeMode;
    sub_ = sub;
    return true;
}

// The attributes and end of a tag from the step it stands at; t's kind, start and name start
// are set, and i_ is where the step begins.
bool Lexer::tag(Token& t, int sub, bool continued) {
    t.continued = continued;
    if (continued) attributes_.clear();
    // An index, not a pointer, because begin() may make the vector move its elements. It is -1
    // when no attribute is open, including after a resume behind a name.
    qsizetype current = -1; // the attribute a "=" or a value goes to
    auto begin = [&](qsizetype at) {
        Attribute a;
        a.nameStart = a.nameEnd = a.valueStart = a.valueEnd = a.end = at;
        attributes_.push_back(a);
        current = static_cast<qsizetype>(attributes_.size()) - 1;
    };
    // A tag taken up again inside an attribute whose name was read before.
    if (continued &&
        (sub == AttributeName || sub == DoubleQuoted || sub == SingleQuoted || sub == Unquoted)) {
        // The rest of the value needs an attribute to go to; with the name out of reach, its name
        // range is empty at i_.
        begin(i_);
        Attribute& a = attributes_.back();
        if (sub != AttributeName) {
            a.hasValue = true;
            a.quote = sub == DoubleQuoted ? '"' : sub == SingleQuoted ? '\'' : 0;
        }
    }
    qsizetype q = i_;
    bool done = false;
    auto nameEnded = [&] {
        t.nameEnd = q;
        // Found as soon as the name ends, so that a tag cut off among its attributes keeps its
        // element in the state and still leads to the right content.
        if (t.kind == TokenKind::StartTag)
            element_ =
                static_cast<int>(rawElement(t_.sliced(t.nameStart, q - t.nameStart), options_));
    };
    while (!done && q < n_) {
        const char c = t_[q];
        switch (sub) {
        case TagName:
            if (isSpace(c)) {
                nameEnded();
                sub = BeforeAttributeName;
                ++q;
            } else if (c == '/') {
                nameEnded();
                sub = SelfClosingStart;
                ++q;
            } else if (c == '>') {
                nameEnded();
                done = true;
            } else {
                ++q;
            }
            break;
        case BeforeAttributeName:
            if (isSpace(c)) {
                ++q;
            } else if (c == '/' || c == '>') {
                // "/" and ">" are not consumed here; the next step handles both, so their rules
                // stand in one place.
                sub = AfterAttributeName;
            } else {
                begin(q);
                ++q; // a name may begin with "="
                sub = AttributeName;
            }
            break;
        case AttributeName:
            if (isSpace(c) || c == '/' || c == '>') {
                Attribute& a = attributes_[current];
                // Until a "=" turns up the attribute has no value, and its empty value range lies
                // at the end of the name. In "<a x=1 y>" y has the name [7, 8) and the value range
                // [8, 8), while x has the value [5, 6).
                a.nameEnd = a.valueStart = a.valueEnd = a.end = q;
                sub = AfterAttributeName;
            } else if (c == '=') {
                Attribute& a = attributes_[current];
                a.nameEnd = q;
                a.hasValue = true;
                a.valueStart = a.valueEnd = a.end = q + 1;
                sub = BeforeAttributeValue;
                ++q;
            } else {
                ++q;
            }
            break;
        case AfterAttributeName:
            if (isSpace(c)) {
                ++q;
            } else if (c == '/') {
                // Closes the attribute, so that a later "=" cannot give a value to a name before
                // the slash.
                current = -1;
                sub = SelfClosingStart;
                ++q;
            } else if (c == '=') {
                if (current < 0) begin(i_); // the name stood before the text lexed
                Attribute& a = attributes_[current];
                a.hasValue = true;
                a.valueStart = a.valueEnd = a.end = q + 1;
                sub = BeforeAttributeValue;
                ++q;
            } else if (c == '>') {
                done = true;
            } else {
                begin(q);
                ++q;
                sub = AttributeName;
            }
            break;
        case BeforeAttributeValue:
            if (isSpace(c)) {
                ++q;
                break;
            }
            if (c == '>') { // a value left out: the attribute's value is empty
                current = -1;
                done = true;
                break;
            }
            if (current < 0) {
                begin(i_);
                attributes_[current].hasValue = true;
            }
            if (c == '"' || c == '\'') {
                attributes_[current].quote = c;
                attributes_[current].valueStart = q + 1;
                sub = c == '"' ? DoubleQuoted : SingleQuoted;
                ++q;
            } else {
                attributes_[current].valueStart = q;
                sub = Unquoted;
            }
            break;
        case DoubleQuoted:
        case SingleQuoted: {
            const qsizetype close = find(t_, q, n_, sub == DoubleQuoted ? '"' : '\'');
            if (close < 0) {
                q = n_;
                break;
            }
            Attribute& a = attributes_[current];
            a.valueEnd = close;
            // valueEnd leaves the closing quote out and end includes it. A ">" inside the quotes
            // is passed over by the search and does not end the tag.
            a.end = close + 1;
            current = -1;
            sub = AfterQuotedValue;
            q = close + 1;
            break;
        }
        case Unquoted:
            // A "/" does not end an unquoted value: "<a href=x/>" has the value "x/" and is not
            // self-closing.
            if (isSpace(c) || c == '>') {
                attributes_[current].valueEnd = attributes_[current].end = q;
                current = -1;
                sub = BeforeAttributeName;
            } else {
                ++q;
            }
            break;
        case AfterQuotedValue:
            if (isSpace(c)) {
                sub = BeforeAttributeName;
                ++q;
            } else if (c == '/') {
                sub = SelfClosingStart;
                ++q;
            } else if (c == '>') {
                done = true;
            } else {
                // No space is needed between attributes: the byte is read again as the start of
                // the next name.
                sub = BeforeAttributeName;
            }
            break;
        case SelfClosingStart:
            if (c == '>') {
                t.selfClosing = true;
                done = true;
            } else {
                // A "/" without a ">" directly behind it is skipped, so "<br / >" is not
                // self-closing.
                sub = BeforeAttributeName;
            }
            break;
        }
    }
    markDuplicates();
    t.attributes = attributes_;
    if (done) {
        // Every path that sets done leaves q on the ">", so the end is one byte further.
        t.end = i_ = q + 1;
        afterTag(t.kind == TokenKind::EndTag);
        return true;
    }
    // Cut off by the limit: what was being read runs to it.
    if (sub == TagName) t.nameEnd = n_;
    if (current >= 0) {
        Attribute& a = attributes_[current];
        if (sub == AttributeName) a.nameEnd = a.valueStart = a.valueEnd = n_;
        if (sub == DoubleQuoted || sub == SingleQuoted || sub == Unquoted) a.valueEnd = n_;
        // Behind a name or a "=" the attribute already has its end, and the spaces up to the limit
        // are not part of it.
        if (sub != AfterAttributeName && sub != BeforeAttributeValue) a.end = n_;
    }
    t.end = i_ = n_;
    t.incomplete = true;
    sub_ = sub;
    return true;
}

void Lexer::afterTag(bool endTag) {
    // The self-closing flag plays no part: "<script/>" still opens a script whose text runs to its
    // end tag.
    mode_ = endTag ? Data : rawMode(element_);
    // Text mode with an element would be refused by validState when the state is handed back in.
    if (mode_ == Data) element_ = 0;
    sub_ = 0;
}

// The first attribute of a name stays unmarked and later ones are marked, without regard to ASCII
// case. Empty names are left out, as they stand for names read in an earlier piece.
void Lexer::markDuplicates() {
    auto same = [&](const Attribute& a, const Attribute& b) {
        const qsizetype length = a.nameEnd - a.nameStart;
        if (b.nameEnd - b.nameStart != length) return false;
        for (qsizetype k = 0; k < length; ++k)
            if (lower(t_[a.nameStart + k]) != lower(t_[b.nameStart + k])) return false;
        return true;
    };
    const std::size_t count = attributes_.size();
    // Comparing pairs takes at most 32 * 31 / 2 = 496 name comparisons here and needs no
    // allocation.
    if (count <= 32) {
        for (std::size_t k = 1; k < count; ++k) {
            Attribute& a = attributes_[k];
            a.duplicate = false;
            if (a.nameEnd == a.nameStart) continue;
            for (std::size_t j = 0; j < k && !a.duplicate; ++j)
                a.duplicate = same(attributes_[j], a);
        }
        return;
    }
    // Many attributes: the names seen, so that the cost stays in proportion to the tag.
    std::unordered_set<std::string> seen;
    for (Attribute& a : attributes_) {
        a.duplicate = false;
        if (a.nameEnd == a.nameStart) continue;
        std::string name(t_.data() + a.nameStart, static_cast<size_t>(a.nameEnd - a.nameStart));
        for (char& c : name)
            c = lower(c);
        a.duplicate = !seen.insert(std::move(name)).second;
    }
}

// Raw text and escapable raw text, up to the end tag of their element.
bool Lexer::raw(Token& t) {
    const qsizetype start = i_;
    // Plaintext has no end tag, so everything up to the limit is its text, and it stays incomplete
    // because more could follow.
    if (mode_ == PlainTextMode) {
        setText(t, TokenKind::RawText, start, n_, true);
        return true;
    }
    // Only a title or textarea splits at references. "a&lt;b</title>" gives the text "a", the
    // reference, the text "b" and the end tag in four calls; in a style element "&lt;" stays text.
    const bool references = mode_ == RcDataMode;
    const auto element = static_cast<RawElement>(element_);
    qsizetype p = i_;
    while (true) {
        while (p < n_ && t_[p] != '<' && !(references && t_[p] == '&'))
            ++p;
        if (p >= n_) break;
        if (t_[p] == '&') {
            bool needMore = false;
            const qsizetype end = reference(p, needMore);
            if (needMore) break;
            if (end < 0) {
                ++p;
                continue;
            }
            if (p > start) {
                setText(t, TokenKind::RawText, start, p, false);
                return true;
            }
            setReference(t, p, end);
            return true;
        }
        const Match m = endTagAhead(p, element);
        if (m == Match::NeedMore) break;
        // An end tag of another element, or a lone "<", is content here.
        if (m == Match::No) {
            ++p;
            continue;
        }
        if (p > start) {
            setText(t, TokenKind::RawText, start, p, false);
            return true;
        }
        return rawEndTag(t, p);
    }
    setText(t, TokenKind::RawText, start, n_, true);
    return true;
}

// A script's text, through its "<!--" escapes, up to its end tag.
bool Lexer::script(Token& t) {
    const qsizetype start = i_;
    int mode = mode_;
    // The count outlives the call through sub_, so "--" at the end of one piece and ">" at the
    // start of the next still close the escape.
    int dashes = mode == ScriptMode ? 0 : std::min(sub_, 2);
    qsizetype p = i_;
    // Mode and dashes are tracked in locals and stored here, together with the token's end.
    auto stop = [&](qsizetype at, bool incomplete) {
        setText(t, TokenKind::RawText, start, at, incomplete);
        mode_ = mode;
        sub_ = mode == ScriptMode ? 0 : dashes;
    };
    auto scriptName = [&](qsizetype at) { // "script", then a space, "/" or ">"
        const Match word = ahead(at, "script", true);
        if (word != Match::Yes) return word;
        if (at + 6 >= n_) return Match::NeedMore;
        const char c = t_[at + 6];
        return isSpace(c) || c == '/' || c == '>' ? Match::Yes : Match::No;
    };
    while (p < n_) {
        if (mode == ScriptMode) {
            const qsizetype lt = find(t_, p, n_, '<');
            if (lt < 0) {
                p = n_;
                break;
            }
            p = lt;
            const Match end = endTagAhead(p, RawElement::Script);
            // Both outcomes leave the loop with p on the "<"; the code behind it tells them apart.
            if (end == Match::NeedMore) break;
            if (end == Match::Yes) break;
            const Match escape = ahead(p + 1, "!--", false);
            if (escape == Match::NeedMore) {
                p = n_;
                break;
            }
            if (escape == Match::Yes) {
                mode = ScriptEscapedMode;
                // The dashes of "<!--" count toward the closing ones, so "<!-->" leaves the escape
                // at once.
                dashes = 2;
                p += 4;
            } else {
                ++p;
            }
            continue;
        }
        const char c = t_[p];
        if (c == '-') {
            dashes = std::min(dashes + 1, 2);
            ++p;
        } else if (c == '>') {
            // Two or more dashes before the ">" end the escape, from the doubly escaped mode too.
            // The count stops at 2, so "--->" works like "-->".
            if (dashes == 2) mode = ScriptMode;
            dashes = 0;
            ++p;
        } else if (c == '<') {
            dashes = 0;
            if (mode == ScriptEscapedMode) {
                const Match end = endTagAhead(p, RawElement::Script);
                if (end != Match::No) break;
                const Match open = scriptName(p + 1);
                if (open == Match::NeedMore) {
                    p = n_;
                    break;
                }
                if (open == Match::Yes) {
                    mode = ScriptDoubleEscapedMode;
                    // Steps over "<script" and the byte behind it: 1 + 6 + 1 = 8.
                    p += 8;
                    continue;
                }
            } else {
                const Match slash = ahead(p + 1, "/", false);
                const Match close = slash == Match::Yes ? scriptName(p + 2) : slash;
                if (close == Match::NeedMore) {
                    p = n_;
                    break;
                }
                // Inside a double escape "</script>" only goes back one level. In
                // "<!--<script></script></script>" the first end tag closes the inner script and
                // the second ends the element. The 9 bytes are "</", the name and the byte behind
                // it.
                if (close == Match::Yes) {
                    mode = ScriptEscapedMode;
                    p += 9;
                    continue;
                }
            }
            ++p;
        } else {
            dashes = 0;
            ++p;
        }
    }
    if (p >= n_) {
        stop(n_, true);
        return true;
    }
    // At a "<" that may be the end tag.
    const Match end = endTagAhead(p, RawElement::Script);
    if (end == Match::NeedMore) {
        stop(n_, true);
        return true;
    }
    if (p > start) {
        stop(p, false);
        return true;
    }
    // Reached only when the "<" stands at the start, either at once or on the call after the text
    // before it was returned.
    return rawEndTag(t, p);
}

std::optional<FoundToken> tokenAt(QByteArrayView text, qsizetype at, qsizetype lookBack,
                                  LexOptions options) {
    if (at < 0 || at >= text.size()) return std::nullopt;
    // Lexing begins as plain text at most lookBack bytes before at, so a token that opened earlier
    // is not recognised as such. A negative lookBack counts as 0, and the start does not go below
    // the beginning of the text.
    Lexer lexer(text, TextState, std::max<qsizetype>(0, at - std::max<qsizetype>(0, lookBack)), -1,
                options);
    Token token;
    while (lexer.next(token)) {
        // The end is exclusive: an offset directly behind a ">" belongs to the next token.
        if (token.end <= at) continue;
        if (token.start > at || token.kind == TokenKind::Text || token.kind == TokenKind::RawText ||
            token.kind == TokenKind::CharacterReference)
            return std::nullopt;
        // The attributes are copied into the result, since the lexer with its buffer ends with
        // this function. The token's own list is then emptied, leaving the copy as the one to use.
        FoundToken found{token, {token.attributes.begin(), token.attributes.end()}};
        found.token.attributes = {};
        return found;
    }
    return std::nullopt;
}

} // namespace bv::html
