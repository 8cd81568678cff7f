// The pieces of a style sheet that the live colouring paints: a tokenizer over CSS's UTF-8
// bytes (a STYLE element's text, or the declarations of a `style` attribute) that goes through
// them once, from the start of any line on, given the state that line begins in. Every byte it
// looks for is ASCII, so it never stops inside a character.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace bv::html {

enum class CssToken : std::uint8_t {
    Selector, // h1, .note > a:hover, the parts of a rule before its "{"
    Property, // color in color: red
    Value,    // one word of a value: red, 10px, #fff, rgb(1, 2, 3) (a function with its arguments)
    Comment,  // /* ... */ whole
    String,   // "..." or '...' with its quotes
    AtRule,   // @media, @import, @font-face
};

struct CssSpan {
    qsizetype start = 0; // from the start of the text scanned
    qsizetype length = 0;
    CssToken kind = CssToken::Selector;
    bool operator==(const CssSpan&) const = default;
};

// Where the tokenizer stands between two lines, as a small number of at most CssStateBits
// bits. A style sheet begins in CssSheetState, a `style` attribute's value in CssDeclarations.
using CssState = int;
constexpr int CssStateBits = 10;
constexpr CssState CssSheetState = 0;
extern const CssState CssDeclarations;

struct CssScan {
    std::vector<CssSpan> spans; // in text order, none overlapping
    // The state at the start of each line that begins inside the text: after each LF, and
    // after each CR that no LF follows.
    std::vector<CssState> lineStates;
    CssState end = CssSheetState; // the state after the text's last byte
};

// Tokenizes a text that begins in the given state, in one pass; a state that is none of the
// tokenizer's begins a style sheet.
CssScan scanCss(QByteArrayView text, CssState start);

} // namespace bv::html
