// The program's four readers of a page's markup held against the one HTML lexer they are built
// on: the same bytes go to the live colouring (HtmlTokens), the preview's marks and checker
// (HtmlScan), the typing aids (TagText) and Edit tag (TagSource), and each must find the tags
// the lexer finds, by kind, name and start (and end, where the reader says), and no others:
//
// - the colouring paints every start and end tag the lexer reads, one not ended too (it is
//   being typed), and nothing else as a tag;
// - the preview's scanner lists every start tag that ends, in order;
// - the typing aids, asked at the place behind each "<", read the tag the lexer read there,
//   and none where the lexer read no tag, or one not ended;
// - Edit tag, asked the same, reads the start tag the lexer read there, and no other.
//
// Any difference is a fault and stops the fuzzer with the page.
#include "LexedTokens.h"
#include "ScannedTags.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using bv::html::Kept;
using bv::html::TokenKind;

namespace {

void tell(const char* whose, const std::optional<fuzz::SeenTag>& tag) {
    if (!tag) {
        std::fprintf(stderr, "%s: none\n", whose);
        return;
    }
    std::fprintf(stderr, "%s: %s \"%s\" at %lld to %lld\n", whose, tag->endTag ? "end tag" : "tag",
                 tag->name.constData(), static_cast<long long>(tag->start),
                 static_cast<long long>(tag->end));
}

[[noreturn]] void differs(const char* reader, QByteArrayView page,
                          const std::optional<fuzz::SeenTag>& ours,
                          const std::optional<fuzz::SeenTag>& theirs) {
    std::fprintf(stderr, "the %s reads the page otherwise than the lexer\n", reader);
    tell("the lexer", ours);
    tell(reader, theirs);
    std::fputs("page: ", stderr);
    std::fwrite(page.data(), 1, static_cast<size_t>(page.size()), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

bool isTag(const Kept& k) {
    return k.token.kind == TokenKind::StartTag || k.token.kind == TokenKind::EndTag;
}

// The lexer's tag in the shape of a reader's.
fuzz::SeenTag seen(QByteArrayView page, const Kept& k, bool withEnd) {
    return {k.token.kind == TokenKind::EndTag, k.token.start, withEnd ? k.token.end : -1,
            page.sliced(k.token.nameStart, k.token.nameEnd - k.token.nameStart).toByteArray()};
}

// A reader's list against the lexer's tags that `counts` takes, up to the first difference.
void compareInOrder(const char* reader, QByteArrayView page, const std::vector<Kept>& tokens,
                    const std::vector<fuzz::SeenTag>& theirs, bool (*counts)(const Kept&),
                    bool withEnd) {
    std::vector<fuzz::SeenTag> ours;
    for (const Kept& k : tokens)
        if (counts(k)) ours.push_back(seen(page, k, withEnd));
    for (std::size_t k = 0; k < std::max(ours.size(), theirs.size()); ++k) {
        if (k < ours.size() && k < theirs.size() && ours[k] == theirs[k]) continue;
        differs(reader, page, k < ours.size() ? std::optional(ours[k]) : std::nullopt,
                k < theirs.size() ? std::optional(theirs[k]) : std::nullopt);
    }
}

bool anyTag(const Kept& k) {
    return isTag(k);
}

bool endedStartTag(const Kept& k) {
    return k.token.kind == TokenKind::StartTag && !k.token.incomplete;
}

bool endedTag(const Kept& k) {
    return isTag(k) && !k.token.incomplete;
}

// A reader asked at each "<" against the lexer's tags that `counts` takes there.
void compareAtEachLessThan(const char* reader, QByteArrayView page, const std::vector<Kept>& tokens,
                           bool (*counts)(const Kept&),
                           std::optional<fuzz::SeenTag> (*readAt)(QByteArrayView, qsizetype)) {
    std::size_t k = 0;
    for (qsizetype at = 0; at < page.size(); ++at) {
        if (page[at] != '<') continue;
        while (k < tokens.size() && tokens[k].token.start < at)
            ++k;
        std::optional<fuzz::SeenTag> ours;
        if (k < tokens.size() && tokens[k].token.start == at && counts(tokens[k]))
            ours = seen(page, tokens[k], true);
        const std::optional<fuzz::SeenTag> theirs = readAt(page, at);
        if (ours != theirs) differs(reader, page, ours, theirs);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<Kept> tokens = bv::html::lexed(page);
    compareInOrder("colouring", page, tokens, fuzz::colouredTags(page), anyTag, false);
    compareInOrder("preview scanner", page, tokens, fuzz::scannedStartTags(page), endedStartTag,
                   true);
    compareAtEachLessThan("typing aids", page, tokens, endedTag, fuzz::typedTagAt);
    compareAtEachLessThan("Edit tag", page, tokens, endedStartTag, fuzz::sourceTagAt);
    return 0;
}
