/*
 * Answers questions about the tags around a position in a page's text. The lexer-based answers
 * start a fresh lexer as plain text, going back at most ElementReach bytes, so that comments and
 * raw text are recognised on the way. forEachTag and tagAround wrap that reading and hand out
 * TagSpan offsets, from which elementToClose and matchingTag pair tags with a stack or a depth.
 * nameBeingTyped scans the bytes by hand instead, since a tag being typed may have no end yet.
 * Nothing about a text is remembered between calls, so spans hold good until it changes.
 */
#include "document/TagText.h"

#include "html/HtmlLexer.h"

#include <algorithm>
#include <vector>

namespace bv {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Names are plain ASCII here; a byte of a multi-byte UTF-8 character ends one.
bool isNameCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

QByteArrayView nameOf(QByteArrayView text, const TagSpan& t) {
    return text.sliced(t.nameStart, t.nameLength);
}

bool isTag(const html::Token& t) {
    return t.kind == html::TokenKind::StartTag || t.kind == html::TokenKind::EndTag;
}

TagSpan spanOf(const html::Token& t) {
    TagSpan tag;
    tag.start = t.start;
    tag.end = t.end;
    tag.nameStart = t.nameStart;
    tag.nameLength = t.nameEnd - t.nameStart;
    tag.closing = t.kind == html::TokenKind::EndTag;
    // An end tag is never marked self-closing, even with a slash before its ">", so matchingTag
    // does not skip it.
    tag.selfClosing = !tag.closing && t.selfClosing;
    return tag;
}

// Goes through the tags from `from` to `limit` in order as the lexer reads them, passing over
// comments, declarations, the contents of raw text elements and a tag not ended before the
// limit; `visit` returns false to stop.
template <typename Visit>
void forEachTag(QByteArrayView text, qsizetype from, qsizetype limit, Visit visit) {
    html::Lexer lexer(text, html::TextState, from, limit);
    html::Token t;
    while (lexer.next(t))
        if (isTag(t) && !t.incomplete && !visit(spanOf(t))) return;
}

// The tag that holds or touches the caret: one whose "<" stands before it and whose ">" is
// not before it, else one that begins right at it; none in a comment or raw text.
std::optional<TagSpan> tagAround(QByteArrayView text, qsizetype caret) {
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    // It reads far back so that a comment or raw text begun earlier is recognised, but ahead just
    // far enough for one tag to end.
    html::Lexer lexer(text, html::TextState, std::max<qsizetype>(0, caret - ElementReach),
                      std::min(text.size(), caret + OneTagReach));
    html::Token t;
    while (lexer.next(t) && t.start <= caret) {
        // A tag ending right at the caret still matches and comes first: in <B><I> with the caret
        // at 3, B is returned and not I.
        if (t.end < caret) continue;
        if (isTag(t)) {
            if (t.incomplete) return std::nullopt;
            return spanOf(t);
        }
        // A caret strictly within a token that is no tag touches no tag. At the token's end the
        // loop goes on, as a tag may begin there.
        if (t.start < caret && caret < t.end) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// For a name listed here startTagEndedAt gives none, elementToClose does not count it as open, and
// matchingTag seeks no partner for its start tag.
bool isVoidElement(QByteArrayView name) {
    static const char* const names[] = {"AREA",   "BASE",    "BASEFONT", "BGSOUND", "BR",
                                        "COL",    "EMBED",   "FRAME",    "HR",      "IMG",
                                        "INPUT",  "ISINDEX", "KEYGEN",   "LINK",    "META",
                                        "NEXTID", "PARAM",   "SOURCE",   "TRACK",   "WBR"};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return html::equalNames(name, n); });
}

std::optional<TagSpan> tagAt(QByteArrayView text, qsizetype at, qsizetype limit) {
    limit = std::min(limit, text.size());
    if (at < 0 || at + 1 >= limit || text[at] != '<') return std::nullopt;
    html::Lexer lexer(text, html::TextState, at, limit);
    html::Token t;
    if (!lexer.next(t) || !isTag(t) || t.incomplete || t.start != at) return std::nullopt;
    return spanOf(t);
}

std::optional<QByteArray> startTagEndedAt(QByteArrayView text, qsizetype at) {
    if (at < 0 || at >= text.size() || text[at] != '>') return std::nullopt;
    html::Lexer lexer(text, html::TextState, std::max<qsizetype>(0, at - ElementReach), at + 1);
    html::Token t;
    std::optional<TagSpan> last;
    // Each token overwrites the result, so what remains describes the last one before the limit,
    // which lies right behind the ">". An earlier tag cannot be mistaken for it.
    while (lexer.next(t))
        last =
            isTag(t) && !t.incomplete && t.end == at + 1 ? std::optional(spanOf(t)) : std::nullopt;
    // A ">" inside a quoted value, a comment or raw text ends no tag.
    if (!last || last->end - last->start > OneTagReach || last->closing || last->selfClosing ||
        isVoidElement(nameOf(text, *last)))
        return std::nullopt;
    return nameOf(text, *last).toByteArray();
}

std::optional<QByteArray> elementToClose(QByteArrayView text, qsizetype at) {
    at = std::min(at, text.size());
    std::vector<TagSpan> open;
    // Reading stops at the position, so what follows it has no say. After UL, LI and B are opened,
    // an end tag LI takes off both LI and B, and the answer is UL.
    forEachTag(text, std::max<qsizetype>(0, at - ElementReach), at, [&](const TagSpan& t) {
        const QByteArrayView name = nameOf(text, t);
        if (!t.closing) {
            if (!t.selfClosing && !isVoidElement(name)) open.push_back(t);
            return true;
        }
        // An end tag closes the innermost element of its name and every one opened inside it;
        // one that closes nothing open is passed over.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (html::equalNames(nameOf(text, *it), name)) {
                open.erase(std::next(it).base(), open.end());
                break;
            }
        }
        return true;
    });
    if (open.empty()) return std::nullopt;
    return nameOf(text, open.back()).toByteArray();
}

std::optional<TagPair> matchingTag(QByteArrayView text, qsizetype caret) {
    const std::optional<TagSpan> tag = tagAround(text, caret);
    if (!tag || tag->selfClosing) return std::nullopt;
    const QByteArrayView name = nameOf(text, *tag);
    if (!tag->closing) {
        if (isVoidElement(name)) return std::nullopt;
        int depth = 1;
        std::optional<TagSpan> partner;
        forEachTag(text, tag->end, std::min(text.size(), tag->end + ElementReach),
                   [&](const TagSpan& t) {
                       if (t.selfClosing || !html::equalNames(nameOf(text, t), name)) return true;
                       // With one B nested in another, the depth goes 1, 2, 1, 0, and the tag that
                       // brings it to 0 is the partner. Returning false then stops the reading.
                       depth += t.closing ? -1 : 1;
                       if (depth == 0) partner = t;
                       return depth != 0;
                   });
        if (!partner) return std::nullopt;
        return TagPair{*tag, *partner};
    }
    // An end tag: the start tag of that name still open when it comes.
    std::vector<TagSpan> open;
    // Tags of this name are paired off as they come, and an end tag with nothing open is ignored.
    // After <B><B></B> the first B is left, and it is the partner.
    forEachTag(text, std::max<qsizetype>(0, tag->start - ElementReach), tag->start,
               [&](const TagSpan& t) {
                   if (t.selfClosing || !html::equalNames(nameOf(text, t), name)) return true;
                   if (!t.closing)
                       open.push_back(t);
                   else if (!open.empty())
                       open.pop_back();
                   return true;
               });
    if (open.empty()) return std::nullopt;
    return TagPair{*tag, open.back()};
}

std::optional<TagSpan> tagHolding(QByteArrayView text, qsizetype at) {
    const std::optional<TagSpan> tag = tagAround(text, at);
    // tagAround also accepts a tag that merely touches the position, so both edges are excluded
    // here: for a tag from 0 to 3, positions 1 and 2 qualify.
    if (!tag || at <= tag->start || at >= tag->end) return std::nullopt;
    return tag;
}

TextKind textKindAt(QByteArrayView text, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, text.size());
    html::Lexer lexer(text, html::TextState, std::max<qsizetype>(0, at - ElementReach), at);
    html::Token t;
    // The tokens themselves are not needed; the lexer is run up to the position so that reading()
    // tells what it was in there.
    while (lexer.next(t)) {
    }
    switch (lexer.reading()) {
    case html::Lexer::Reading::Comment:
        return TextKind::Comment;
    case html::Lexer::Reading::RawText:
        return TextKind::RawText;
    default:
        return TextKind::Markup;
    }
}

std::optional<NameInProgress> nameBeingTyped(QByteArrayView text, qsizetype caret) {
    caret = std::min(caret, text.size());
    qsizetype start = caret;
    // Steps back at most 64 bytes. In a longer run the byte before start is still a name
    // character, so the checks below give none.
    while (start > 0 && caret - start < 64 && isNameCharacter(text[start - 1]))
        --start;
    if (start == caret || !isLetter(text[start])) return std::nullopt;
    if (start >= 1 && text[start - 1] == '<')
        return NameInProgress{NameInProgress::Kind::TagName, start};
    if (start >= 2 && text[start - 1] == '/' && text[start - 2] == '<')
        return NameInProgress{NameInProgress::Kind::TagName, start};
    if (start < 1 || !isBlank(text[start - 1])) return std::nullopt;
    // An attribute: inside a start tag, past its name, outside any quoted value.
    const qsizetype earliest = std::max<qsizetype>(0, start - OneTagReach);
    qsizetype lt = -1;
    for (qsizetype p = start - 1; p >= earliest; --p) {
        if (text[p] == '<') {
            lt = p;
            break;
        }
    }
    // A letter must follow the "<", which rules out end tags, comments and declarations.
    if (lt < 0 || lt + 1 >= start || !isLetter(text[lt + 1])) return std::nullopt;
    char quote = 0;
    qsizetype p = lt + 1;
    while (p < start && isNameCharacter(text[p]))
        ++p;
    if (p >= start || !isBlank(text[p])) return std::nullopt; // still the tag's own name
    // Quotes are followed from the end of the tag's name. In <A HREF="x" ti the quote opens at 8
    // and closes at 10, so ti at 12 is an attribute name. A ">" outside quotes means the tag has
    // already ended and the letters are text.
    for (; p < start; ++p) {
        const char c = text[p];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return std::nullopt;
        }
    }
    // A quote still open means the letters belong to a value, as in <A TITLE="my ti.
    if (quote != 0) return std::nullopt;
    return NameInProgress{NameInProgress::Kind::AttributeName, start};
}

} // namespace bv
