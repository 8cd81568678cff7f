// Whole lexes kept for comparison, and what a lex resumed at a line's start must give: shared
// by the lexer's tests and its fuzz target. Needs only the lexer.
#pragma once

#include "html/HtmlLexer.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace bv::html {

// A token with its attributes kept, for comparing whole lexes.
struct Kept {
    Token token;
    std::vector<Attribute> attributes;
};

inline std::vector<Kept> lexed(QByteArrayView text, LexState state = TextState, qsizetype from = 0,
                               qsizetype limit = -1) {
    std::vector<Kept> out;
    Lexer lexer(text, state, from, limit);
    Token t;
    while (lexer.next(t)) {
        out.push_back({t, {t.attributes.begin(), t.attributes.end()}});
        out.back().token.attributes = {};
    }
    return out;
}

// A token of a lex from the page's start as a lex from `cut` sees it: what lay before the cut
// is unknown (names and the attributes ended before it) and the token is continued. Whether an
// attribute repeats one of before the cut is not known either, so that mark is left out.
inline std::vector<Kept> clipped(std::vector<Kept> tokens, qsizetype cut) {
    std::vector<Kept> out;
    for (Kept& k : tokens) {
        if (k.token.end <= cut) continue;
        if (k.token.start < cut) {
            Token& t = k.token;
            t.start = cut;
            t.continued = t.kind != TokenKind::Text;
            t.nameStart = std::max(t.nameStart, cut);
            t.nameEnd = std::max(t.nameEnd, cut);
            std::vector<Attribute> kept;
            for (Attribute a : k.attributes) {
                if (a.end <= cut) continue;
                a.nameStart = std::max(a.nameStart, cut);
                a.nameEnd = std::max(a.nameEnd, cut);
                a.valueStart = std::max(a.valueStart, cut);
                a.valueEnd = std::max(a.valueEnd, cut);
                a.duplicate = false;
                kept.push_back(a);
            }
            k.attributes = kept;
        }
        out.push_back(k);
    }
    return out;
}

inline std::vector<Kept> withoutDuplicateMarks(std::vector<Kept> tokens, qsizetype before) {
    for (Kept& k : tokens)
        if (k.token.start <= before)
            for (Attribute& a : k.attributes)
                a.duplicate = false;
    return tokens;
}

inline bool same(const Kept& a, const Kept& b) {
    const Token& x = a.token;
    const Token& y = b.token;
    return x.kind == y.kind && x.start == y.start && x.end == y.end && x.nameStart == y.nameStart &&
           x.nameEnd == y.nameEnd && x.selfClosing == y.selfClosing &&
           x.incomplete == y.incomplete && x.continued == y.continued &&
           a.attributes == b.attributes;
}

// Where each line begins, but the first: behind an LF, or behind a CR that no LF follows.
inline QList<qsizetype> lineStarts(QByteArrayView text) {
    QList<qsizetype> out;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            out << i + 1;
    return out;
}

// Whether the lex resumed at `cut` in the state a lex up to it ends in reads the rest as the
// lex from the page's start does; `whole` is that lex.
inline bool resumesAt(QByteArrayView page, const std::vector<Kept>& whole, qsizetype cut,
                      LexState* stateOut = nullptr, std::vector<Kept>* resumedOut = nullptr,
                      std::vector<Kept>* wantedOut = nullptr) {
    Lexer upTo(page, TextState, 0, cut);
    Token t;
    while (upTo.next(t)) {
    }
    const LexState state = upTo.state();
    if (stateOut != nullptr) *stateOut = state;
    // A tag continued over the cut cannot tell which of its attributes repeat.
    const std::vector<Kept> resumed = withoutDuplicateMarks(lexed(page, state, cut), cut);
    const std::vector<Kept> wanted = withoutDuplicateMarks(clipped(whole, cut), cut);
    if (resumedOut != nullptr) *resumedOut = resumed;
    if (wantedOut != nullptr) *wantedOut = wanted;
    if (upTo.position() != cut || resumed.size() != wanted.size()) return false;
    for (std::size_t k = 0; k < resumed.size(); ++k)
        if (!same(resumed[k], wanted[k])) return false;
    return true;
}

} // namespace bv::html
