#include "document/HtmlTokens.h"

#include "html/HtmlLexer.h"

#include <cstring>

namespace bv {

namespace {

using html::Token;
using html::TokenKind;

class Colouring {
public:
    explicit Colouring(QByteArrayView text) : t_(text) {}

    // The pieces of one token of a line that begins at `line`; `element` is the raw text
    // element the lexer read in before it.
    void add(const Token& t, html::RawElement element, qsizetype line) {
        switch (t.kind) {
        case TokenKind::Text:
            return;
        case TokenKind::RawText:
            if (element == html::RawElement::Script) span(t.start, t.end, HtmlToken::Script);
            if (element == html::RawElement::Style) span(t.start, t.end, HtmlToken::Style);
            return;
        case TokenKind::CharacterReference:
            span(t.start, t.end, HtmlToken::CharacterReference);
            return;
        case TokenKind::Comment:
        case TokenKind::BogusComment:
            span(t.start, t.end, HtmlToken::Comment);
            return;
        case TokenKind::Doctype:
            span(t.start, t.end, HtmlToken::Tag);
            return;
        case TokenKind::StartTag:
        case TokenKind::EndTag:
            break;
        }
        if (!t.continued) span(t.start, t.nameEnd, HtmlToken::Tag); // "<NAME" or "</NAME"
        for (const html::Attribute& a : t.attributes) {
            span(a.nameStart, a.nameEnd, HtmlToken::AttributeName);
            if (!a.hasValue) continue;
            // A quoted value with its quotes, as far as this line holds it.
            const qsizetype from = a.quote != 0 ? std::max(line, a.valueStart - 1) : a.valueStart;
            span(from, std::max(a.end, a.valueEnd), HtmlToken::AttributeValue);
        }
        if (!t.incomplete) span(t.end - (t.selfClosing ? 2 : 1), t.end, HtmlToken::Tag);
    }

    void lineBegins(html::LexState state) { out_.lineStates.push_back(state); }

    HtmlScan finish(html::LexState end) {
        out_.end = end;
        return std::move(out_);
    }

private:
    void span(qsizetype start, qsizetype end, HtmlToken kind) {
        if (end <= start) return;
        if (!out_.spans.empty()) {
            HtmlSpan& last = out_.spans.back();
            if (last.kind == kind && last.start + last.length == start) {
                last.length = end - last.start;
                return;
            }
        }
        out_.spans.push_back({start, end - start, kind});
    }

    QByteArrayView t_;
    HtmlScan out_;
};

// Behind the line break that ends the line beginning at `from`: an LF, a CR LF, or a CR that
// no LF follows; the text's end when no break follows.
qsizetype nextLine(QByteArrayView text, qsizetype from) {
    const char* begin = text.data() + from;
    const auto rest = static_cast<size_t>(text.size() - from);
    const void* lf = std::memchr(begin, '\n', rest);
    const size_t upTo =
        lf == nullptr ? rest : static_cast<size_t>(static_cast<const char*>(lf) - begin);
    const void* cr = std::memchr(begin, '\r', upTo);
    if (cr != nullptr) {
        const qsizetype at = static_cast<const char*>(cr) - text.data();
        if (at + 1 >= text.size() || text[at + 1] != '\n') return at + 1;
    }
    return lf == nullptr ? text.size() : from + static_cast<qsizetype>(upTo) + 1;
}

} // namespace

HtmlScan scanHtml(QByteArrayView text, HtmlState start) {
    Colouring colouring(text);
    html::Lexer lexer(text, start, 0, 0);
    html::LexState state = lexer.state(); // a state that is no state of the lexer reads as text
    Token token;
    for (qsizetype line = 0; line < text.size();) {
        const qsizetype next = nextLine(text, line);
        lexer.restart(state, line, next);
        for (html::RawElement element = lexer.element(); lexer.next(token);
             element = lexer.element())
            colouring.add(token, element, line);
        state = lexer.state();
        if (next < text.size() || (text.back() == '\n' || text.back() == '\r'))
            colouring.lineBegins(state);
        line = next;
    }
    return colouring.finish(state);
}

} // namespace bv
