// The pieces of a script that the live colouring paints: a tokenizer over JavaScript's UTF-8
// bytes (a SCRIPT element's text) that goes through them once, from the start of any line on,
// given the state that line begins in. Every byte it looks for is ASCII, so it never stops
// inside a character.
#pragma once

#include "html/CodeText.h"

#include <cstdint>

namespace bv::html {

enum class ScriptToken : std::uint8_t {
    Keyword,  // if, function, return, const...
    String,   // "..." or '...' with its quotes
    Template, // `...${ and }...` (the literal's text; what is substituted is a script again)
    Comment,  // // ... to the line's end, and /* ... */ whole
    Number,   // 42, 3.5e-2, 0xFF, 10n
    Regex,    // /a+b/gi where a regular expression may stand
};

using ScriptSpan = CodeSpan<ScriptToken>;

// Where the tokenizer stands between two lines, as a small number of at most ScriptStateBits
// bits; a script begins in ScriptStartState.
using ScriptState = int;
constexpr int ScriptStateBits = 15;
extern const ScriptState ScriptStartState;

using ScriptScan = CodeScan<ScriptToken>;

// Tokenizes a text that begins in the given state, in one pass; a state that is none of the
// tokenizer's begins a script.
ScriptScan scanScript(QByteArrayView text, ScriptState start);

} // namespace bv::html
