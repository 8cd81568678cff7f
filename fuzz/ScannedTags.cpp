/*
 * Runs a page through the colouring scanner, the start tag scanner and two lookups by position,
 * and turns each one's answer into SeenTag values of the same shape. Offsets are bytes from the
 * start of the page, and no state is kept between calls.
 */
#include "ScannedTags.h"
#include "document/HtmlTokens.h"
#include "document/TagSource.h"
#include "document/TagText.h"
#include "external/HtmlScan.h"

namespace fuzz {

namespace {

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool endsName(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

} // namespace

std::vector<SeenTag> colouredTags(QByteArrayView page) {
    std::vector<SeenTag> out;
    // Neighbouring tag pieces are joined into one span ("<a" ">" "<b" as "<a><b"), so each
    // "<" and letter, or "</" and letter, inside a span begins a name, which runs to a space,
    // "/" or ">". A DOCTYPE is one piece, up to its first ">".
    for (const bv::HtmlSpan& span : bv::scanHtml(page, bv::HtmlTextState).spans) {
        if (span.kind != bv::HtmlToken::Tag) continue;
        const qsizetype end = span.start + span.length;
        for (qsizetype p = span.start; p + 1 < end; ++p) {
            if (page[p] != '<') continue;
            if (page[p + 1] == '!') {
                // Leaves p just before the first ">", so that no "<" within the declaration is
                // read as a tag.
                while (p + 1 < end && page[p + 1] != '>')
                    ++p;
                continue;
            }
            const bool closing = page[p + 1] == '/';
            const qsizetype name = p + (closing ? 2 : 1);
            if (name >= end || !letter(page[name])) continue;
            qsizetype q = name;
            while (q < end && !endsName(page[q]))
                ++q;
            // A joined span does not tell where each tag in it ends, so the end is -1.
            out.push_back({closing, p, -1, page.sliced(name, q - name).toByteArray()});
            // The loop's own step then lands on the byte that ended the name: in "<a><b", p goes
            // 0, 2, 3.
            p = q - 1;
        }
    }
    return out;
}

std::vector<SeenTag> scannedStartTags(QByteArrayView page) {
    std::vector<SeenTag> out;
    bv::scanStartTags(page, [&](const bv::ScannedTag& tag) {
        out.push_back({false, tag.start, tag.end, tag.name.toByteArray()});
    });
    return out;
}

std::optional<SeenTag> typedTagAt(QByteArrayView page, qsizetype at) {
    // Asks one byte past the "<", then drops a tag that holds that position but starts elsewhere.
    const std::optional<bv::TagSpan> tag = bv::tagHolding(page, at + 1);
    if (!tag || tag->start != at) return std::nullopt;
    return SeenTag{tag->closing, tag->start, tag->end,
                   page.sliced(tag->nameStart, tag->nameLength).toByteArray()};
}

std::optional<SeenTag> sourceTagAt(QByteArrayView page, qsizetype at) {
    const std::optional<bv::StartTag> tag = bv::tagAtCaret(page, at + 1);
    if (!tag || tag->start != at) return std::nullopt;
    return SeenTag{false, tag->start, tag->end, tag->name};
}

} // namespace fuzz
