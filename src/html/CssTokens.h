// The pieces of a style sheet that the live colouring paints: a tokenizer over CSS's UTF-8
// bytes (a STYLE element's text, or the declarations of a `style` attribute) that goes through
// them once, from the start of any line on, given the state that line begins in. Every byte it
// looks for is ASCII, so it never stops inside a character.
#pragma once

#include "html/CodeText.h"

#include <cstdint>

namespace bv::html {

enum class CssToken : std::uint8_t {
    Selector, // h1, .note > a:hover, the parts of a rule before its "{"
    Property, // color in color: red
    Value,    // one word of a value: red, 10px, #fff, rgb(1, 2, 3) (a function with its arguments)
    Comment,  // /* ... */ whole
    String,   // "..." or '...' with its quotes
    AtRule,   // @media, @import, @font-face
};

using CssSpan = CodeSpan<CssToken>;

// Where the tokenizer stands between two lines, as a small number of at most CssStateBits
// bits. A style sheet begins in CssSheetState, a `style` attribute's value in CssDeclarations.
using CssState = int;
constexpr int CssStateBits = 10;
constexpr CssState CssSheetState = 0;
extern const CssState CssDeclarations;

using CssScan = CodeScan<CssToken>;

// Tokenizes a text that begins in the given state, in one pass; a state that is none of the
// tokenizer's begins a style sheet.
CssScan scanCss(QByteArrayView text, CssState start);

} // namespace bv::html
