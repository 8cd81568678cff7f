// Differential fuzzing of the program's four HTML scanners against the one lexer: the same
// bytes go to the live colouring (HtmlTokens), the preview's marks and checker (HtmlScan), the
// typing aids (TagText) and Edit tag (TagSource), and the tags each finds are held against the
// tags the lexer finds, by kind, name and start (and end, where the scanner says).
//
// Today the scanners read some pages otherwise than browsers do. Each such way is written down
// below as an expected difference, with the construct of the lexer's reading that shows it; a
// difference that none of them explains is a fault and stops the fuzzer with the page. As each
// scanner is ported to the lexer, its expected differences go, until none is left.
//
// The colouring and the preview's scanner give the page's tags in order: their lists are held
// against the lexer's up to the first tag they disagree on, and what explains the difference
// must lie between the last tag they agree on and that one. The typing aids and Edit tag read
// one tag at a "<" (what they pass over around it is theirs alone): each tag the lexer finds
// is read by them at its "<" and must be the same tag, or show a difference of its own.
#include "LexedTokens.h"
#include "ScannedTags.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using bv::html::Kept;
using bv::html::RawElement;
using bv::html::TokenKind;

namespace {

enum Difference : int {
    // The live colouring.
    ColouredName,         // a tag's name holds a byte other than a letter, digit, "-", ":", "_"
                          // or ".": the colouring ends the name there ("<a@b" is "a" with "@b")
    ColouredLessThan,     // a "<" outside quotes inside a tag: the colouring leaves the tag open
                          // and begins another there ("<a href='x' <b>" has the tag "b")
    ColouredQuotes,       // a quote in an attribute's name ends the name for the colouring, and
                          // the value behind it is not quoted ("<a b'='x>'>")
    ColouredEquals,       // an attribute's name that begins with "=" (as "a/=" gives): the
                          // colouring opens no value behind it ("<a b/=="<c>">")
    ColouredRawElements,  // TEXTAREA, TITLE, XMP, IFRAME, NOEMBED, NOFRAMES, NOSCRIPT and
                          // PLAINTEXT hold tags for the colouring
    ColouredScriptText,   // a script's "<!--" escape, and a "</" in a script or style (such as
                          // "</style" and a byte other than a space, "/" or ">"), read otherwise
    ColouredSelfClosing,  // "<script/>" and "<style/>" begin no raw text for the colouring
    ColouredShortComment, // "<!-->", "<!--->" and "--!>" end no comment for the colouring
    ColouredDeclaration,  // "<!...>" and "<?...>" are tags to the colouring, ended by a "<" or
                          // hiding a ">" in quotes; "</" and a byte other than a letter is text
    // The preview's marks and the checker.
    ScannedNoscript,       // NOSCRIPT holds tags for it, as in a browser that runs no scripts
    ScannedScriptEscape,   // a script's "<!--<script>" escape: it ends the script sooner
    ScannedEndTagQuotes,   // an end tag with a ">" in a quoted value ends for it at that ">"
    ScannedShortComment,   // "<!-->", "<!--->" and "--!>" end no comment for it
    ScannedStopsAtUnended, // it stops at a tag, comment, declaration or raw text not ended
    // The typing aids.
    TypedName,     // a tag's name holds a byte other than a letter, digit, "-", "_", ":" or
                   // ".": no tag for the aids ("<a@b x=1>")
    TypedLessThan, // a "<" outside quotes inside a tag: no tag for the aids
    TypedQuotes,   // a quote in an attribute's name or unquoted value ("<a b=="x>">"): the aids
                   // take it for a quoted value
    TypedUnended,  // a tag the lexer finds not ended: none for the aids
    // Edit tag.
    SourceLessThan, // a "<" in a tag's name ends it for Edit tag, and begins an attribute
    SourceSlash,    // a "/" inside an attribute's name does not end it for Edit tag, so that
                    // "a/=" gives it a value ("<b c/="x>">")
    SourceUnended,  // a tag the lexer finds not ended: none for Edit tag
    DifferenceCount
};

const char* const differenceNames[DifferenceCount] = {
    "colouring: a name byte other than a letter, digit, - : _ .",
    "colouring: a < outside quotes inside a tag",
    "colouring: a quote in an attribute's name",
    "colouring: an attribute's name that begins with =",
    "colouring: TEXTAREA TITLE XMP IFRAME NOEMBED NOFRAMES NOSCRIPT PLAINTEXT hold tags",
    "colouring: a script's <!-- escape or a </ in raw text",
    "colouring: <script/> and <style/> begin no raw text",
    "colouring: <!-->, <!---> and --!> end no comment",
    "colouring: <!...> and <?...> read as tags, </ and a non-letter as text",
    "preview scanner: NOSCRIPT holds tags",
    "preview scanner: a script's <!--<script> escape",
    "preview scanner: an end tag with > in a quoted value",
    "preview scanner: <!-->, <!---> and --!> end no comment",
    "preview scanner: stops at a construct not ended",
    "typing aids: a name byte other than a letter, digit, - _ : .",
    "typing aids: a < outside quotes inside a tag",
    "typing aids: a quote in an attribute's name or unquoted value",
    "typing aids: a tag not ended",
    "Edit tag: a < in a tag's name",
    "Edit tag: a / inside an attribute's name",
    "Edit tag: a tag not ended",
};

bool seenBefore[DifferenceCount] = {};

// The first page that shows each difference is told, so that a run says what it found.
void found(Difference d, QByteArrayView page) {
    if (seenBefore[d]) return;
    seenBefore[d] = true;
    std::fprintf(stderr, "expected difference (%s), first on a page of %lld bytes\n",
                 differenceNames[d], static_cast<long long>(page.size()));
}

void tell(const char* whose, const std::optional<fuzz::SeenTag>& tag) {
    if (!tag) {
        std::fprintf(stderr, "%s: none\n", whose);
        return;
    }
    std::fprintf(stderr, "%s: %s \"%s\" at %lld to %lld\n", whose, tag->endTag ? "end tag" : "tag",
                 tag->name.constData(), static_cast<long long>(tag->start),
                 static_cast<long long>(tag->end));
}

[[noreturn]] void unexplained(const char* scanner, QByteArrayView page, const char* what,
                              const std::optional<fuzz::SeenTag>& ours = std::nullopt,
                              const std::optional<fuzz::SeenTag>& theirs = std::nullopt) {
    std::fprintf(stderr, "unexplained difference of the %s: %s\n", scanner, what);
    tell("the lexer", ours);
    tell(scanner, theirs);
    std::fputs("page: ", stderr);
    std::fwrite(page.data(), 1, static_cast<size_t>(page.size()), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

QByteArrayView bytes(QByteArrayView page, qsizetype from, qsizetype to) {
    return page.sliced(from, to - from);
}

bool isTag(const Kept& k) {
    return k.token.kind == TokenKind::StartTag || k.token.kind == TokenKind::EndTag;
}

QByteArrayView nameOf(QByteArrayView page, const Kept& k) {
    return bytes(page, k.token.nameStart, k.token.nameEnd);
}

bool nameHasOtherThan(QByteArrayView page, const Kept& k, const char* extra) {
    for (const char c : nameOf(page, k)) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && std::strchr(extra, c) == nullptr) return true;
        if (c == '\0') return true;
    }
    return false;
}

// A byte in the tag outside its quoted values: in its name, its attributes' names or their
// unquoted values.
bool outsideQuotesHas(QByteArrayView page, const Kept& k, char c) {
    if (nameOf(page, k).contains(c)) return true;
    for (const bv::html::Attribute& a : k.attributes) {
        if (bytes(page, a.nameStart, a.nameEnd).contains(c)) return true;
        if (a.hasValue && a.quote == 0 && bytes(page, a.valueStart, a.valueEnd).contains(c))
            return true;
    }
    return false;
}

bool attributeNameHas(QByteArrayView page, const Kept& k, char c) {
    for (const bv::html::Attribute& a : k.attributes)
        if (bytes(page, a.nameStart, a.nameEnd).contains(c)) return true;
    return false;
}

// An attribute's name that begins with "=": browsers read "a/=b" as "a" and "=b".
bool nameBeginsWithEquals(QByteArrayView page, const Kept& k) {
    for (const bv::html::Attribute& a : k.attributes)
        if (a.nameEnd > a.nameStart && page[a.nameStart] == '=') return true;
    return false;
}

bool quoteInNameOrBareValue(QByteArrayView page, const Kept& k) {
    return outsideQuotesHas(page, k, '"') || outsideQuotesHas(page, k, '\'');
}

bool shortComment(QByteArrayView page, const Kept& k) {
    if (k.token.kind != TokenKind::Comment || k.token.incomplete) return false;
    const QByteArrayView text = bytes(page, k.token.start, k.token.end);
    return text == "<!-->" || text == "<!--->" || text.endsWith("--!>");
}

RawElement rawOf(QByteArrayView page, const Kept& k) {
    if (k.token.kind != TokenKind::StartTag) return RawElement::None;
    return bv::html::rawElement(nameOf(page, k));
}

// What explains a difference of the colouring shown by this token of the lexer's reading.
bool explainsColouring(QByteArrayView page, const Kept& k) {
    const TokenKind kind = k.token.kind;
    const QByteArrayView text = bytes(page, k.token.start, k.token.end);
    Difference d = DifferenceCount;
    const RawElement raw = rawOf(page, k);
    if (isTag(k) && nameHasOtherThan(page, k, "-:_.")) {
        d = ColouredName;
    } else if (isTag(k) && outsideQuotesHas(page, k, '<')) {
        d = ColouredLessThan;
    } else if (isTag(k) && (attributeNameHas(page, k, '"') || attributeNameHas(page, k, '\''))) {
        d = ColouredQuotes;
    } else if (isTag(k) && nameBeginsWithEquals(page, k)) {
        d = ColouredEquals;
    } else if (raw != RawElement::None && raw != RawElement::Script && raw != RawElement::Style) {
        d = ColouredRawElements;
    } else if ((raw == RawElement::Script || raw == RawElement::Style) && k.token.selfClosing) {
        d = ColouredSelfClosing;
    } else if (kind == TokenKind::RawText && (text.contains("<!--") || text.contains("</"))) {
        d = ColouredScriptText;
    } else if (shortComment(page, k)) {
        d = ColouredShortComment;
    } else if ((kind == TokenKind::Doctype || kind == TokenKind::BogusComment) &&
               (text.startsWith("</") || text.sliced(2).contains('<') || text.contains('"') ||
                text.contains('\''))) {
        d = ColouredDeclaration;
    }
    if (d == DifferenceCount) return false;
    found(d, page);
    return true;
}

bool explainsScanned(QByteArrayView page, const Kept& k) {
    Difference d = DifferenceCount;
    if (rawOf(page, k) == RawElement::Noscript) {
        d = ScannedNoscript;
    } else if (k.token.kind == TokenKind::RawText &&
               bytes(page, k.token.start, k.token.end).contains("<!--")) {
        d = ScannedScriptEscape;
    } else if (k.token.kind == TokenKind::EndTag && !k.token.incomplete) {
        for (const bv::html::Attribute& a : k.attributes)
            if (a.quote != 0 && bytes(page, a.valueStart, a.valueEnd).contains('>'))
                d = ScannedEndTagQuotes;
    }
    if (d == DifferenceCount && shortComment(page, k)) d = ScannedShortComment;
    if (d == DifferenceCount && k.token.incomplete) d = ScannedStopsAtUnended;
    if (d == DifferenceCount) return false;
    found(d, page);
    return true;
}

// The lexer's tags in the shape of a scanner's.
fuzz::SeenTag seen(QByteArrayView page, const Kept& k, bool withEnd) {
    return {k.token.kind == TokenKind::EndTag, k.token.start, withEnd ? k.token.end : -1,
            nameOf(page, k).toByteArray()};
}

// A scanner's list of tags held against the lexer's: equal, or the first difference explained
// by a token of the lexer's that lies between the last tag both agree on and that difference.
template <typename Explains>
void compareInOrder(const char* scanner, QByteArrayView page, const std::vector<Kept>& tokens,
                    const std::vector<fuzz::SeenTag>& theirs, bool (*counts)(const Kept&),
                    bool withEnd, Explains explains) {
    std::vector<const Kept*> ours;
    for (const Kept& k : tokens)
        if (counts(k)) ours.push_back(&k);
    std::size_t k = 0;
    while (k < ours.size() && k < theirs.size() && seen(page, *ours[k], withEnd) == theirs[k])
        ++k;
    if (k == ours.size() && k == theirs.size()) return;
    qsizetype from = k == 0 ? 0 : ours[k - 1]->token.start;
    qsizetype at = page.size();
    if (k < ours.size()) at = std::min(at, ours[k]->token.start);
    if (k < theirs.size()) at = std::min(at, theirs[k].start);
    for (const Kept& token : tokens)
        if (token.token.end > from && token.token.start <= at && explains(page, token)) return;
    unexplained(scanner, page, "the first tag they disagree on",
                k < ours.size() ? std::optional(seen(page, *ours[k], withEnd)) : std::nullopt,
                k < theirs.size() ? std::optional(theirs[k]) : std::nullopt);
}

bool startOrEndTag(const Kept& k) {
    return isTag(k);
}

bool endedStartTag(const Kept& k) {
    return k.token.kind == TokenKind::StartTag && !k.token.incomplete;
}

void compareTyped(QByteArrayView page, const std::vector<Kept>& tokens) {
    for (const Kept& k : tokens) {
        if (!isTag(k)) continue;
        const std::optional<fuzz::SeenTag> theirs = fuzz::typedTagAt(page, k.token.start);
        if (!k.token.incomplete && theirs && *theirs == seen(page, k, true)) continue;
        if (k.token.incomplete && !theirs) continue;
        Difference d = DifferenceCount;
        if (nameHasOtherThan(page, k, "-_:."))
            d = TypedName;
        else if (outsideQuotesHas(page, k, '<'))
            d = TypedLessThan;
        else if (quoteInNameOrBareValue(page, k))
            d = TypedQuotes;
        else if (k.token.incomplete)
            d = TypedUnended;
        if (d == DifferenceCount)
            unexplained("typing aids", page, "they read a tag otherwise", seen(page, k, true),
                        theirs);
        found(d, page);
    }
}

void compareSource(QByteArrayView page, const std::vector<Kept>& tokens) {
    for (const Kept& k : tokens) {
        if (k.token.kind != TokenKind::StartTag) continue;
        const std::optional<fuzz::SeenTag> theirs = fuzz::sourceTagAt(page, k.token.start);
        if (!k.token.incomplete && theirs && *theirs == seen(page, k, true)) continue;
        if (k.token.incomplete && !theirs) continue;
        Difference d = DifferenceCount;
        if (nameOf(page, k).contains('<'))
            d = SourceLessThan;
        else if (nameBeginsWithEquals(page, k))
            d = SourceSlash;
        else if (k.token.incomplete)
            d = SourceUnended;
        if (d == DifferenceCount)
            unexplained("Edit tag", page, "it reads a start tag otherwise", seen(page, k, true),
                        theirs);
        found(d, page);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<Kept> tokens = bv::html::lexed(page);
    compareInOrder("colouring", page, tokens, fuzz::colouredTags(page), startOrEndTag, false,
                   explainsColouring);
    compareInOrder("preview scanner", page, tokens, fuzz::scannedStartTags(page), endedStartTag,
                   true, explainsScanned);
    compareTyped(page, tokens);
    compareSource(page, tokens);
    return 0;
}
