#include "ScannedTags.h"
#include "document/HtmlTokens.h"
#include "external/HtmlScan.h"

namespace fuzz {

namespace {

// The bytes the colouring takes into a tag's name.
bool colouredNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_' || c == '.';
}

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::vector<SeenTag> colouredTags(QByteArrayView page) {
    std::vector<SeenTag> out;
    // Neighbouring tag pieces are joined into one span ("<a" ">" "<b" as "<a><b"), so each
    // "<" and letter, or "</" and letter, inside a span begins a name.
    for (const bv::HtmlSpan& span : bv::scanHtml(page, bv::HtmlTextState).spans) {
        if (span.kind != bv::HtmlToken::Tag) continue;
        const qsizetype end = span.start + span.length;
        for (qsizetype p = span.start; p + 1 < end; ++p) {
            if (page[p] != '<') continue;
            const bool closing = page[p + 1] == '/';
            qsizetype name = p + (closing ? 2 : 1);
            if (name >= end || !letter(page[name])) continue;
            qsizetype q = name;
            while (q < end && colouredNameByte(page[q]))
                ++q;
            out.push_back({closing, p, -1, page.sliced(name, q - name).toByteArray()});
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

} // namespace fuzz
