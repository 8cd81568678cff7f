/*
 * Hands each complete start tag to a callback as views into the page's own bytes, so the page must
 * outlive whatever a visitor keeps. One ScannedTag is refilled for every call: a visitor that
 * wants a tag later has to copy it.
 */
#include "external/HtmlScan.h"

#include "html/HtmlLexer.h"

namespace bv {

bool sameName(QByteArrayView name, const char* lowerName) {
    return html::sameName(name, lowerName);
}

bool ScannedTag::is(const char* lowerName) const {
    return sameName(name, lowerName);
}

void scanStartTags(QByteArrayView page, const std::function<void(const ScannedTag&)>& visit) {
    html::Lexer lexer(page);
    html::Token token;
    ScannedTag tag;
    while (lexer.next(token)) {
        if (token.kind != html::TokenKind::StartTag || token.incomplete) continue;
        tag.name = page.sliced(token.nameStart, token.nameEnd - token.nameStart);
        tag.start = token.start;
        tag.nameEnd = token.nameEnd;
        tag.end = token.end;
        tag.attributes.clear();
        for (const html::Attribute& a : token.attributes) {
            if (a.duplicate) continue; // a browser keeps the first of a name
            // An offset of -1 tells alt without a value from alt="", whose value is empty too but
            // has an offset.
            ScannedAttribute attribute{page.sliced(a.nameStart, a.nameEnd - a.nameStart), {}, -1};
            if (a.hasValue) {
                attribute.value = page.sliced(a.valueStart, a.valueEnd - a.valueStart);
                attribute.valueStart = a.valueStart;
            }
            tag.attributes.append(attribute);
        }
        visit(tag);
    }
}

} // namespace bv
