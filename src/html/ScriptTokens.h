// The pieces of a script that the live colouring paints: a tokenizer over JavaScript's UTF-8
// bytes (a SCRIPT element's text) that goes through them once, from the start of any line on,
// given the state that line begins in. Every byte it looks for is ASCII, so it never stops
// inside a character.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace bv::html {

enum class ScriptToken : std::uint8_t {
    Keyword,  // if, function, return, const...
    String,   // "..." or '...' with its quotes
    Template, // `...${ and }...` (the literal's text; what is substituted is a script again)
    Comment,  // // ... to the line's end, and /* ... */ whole
    Number,   // 42, 3.5e-2, 0xFF, 10n
    Regex,    // /a+b/gi where a regular expression may stand
};

struct ScriptSpan {
    qsizetype start = 0; // from the start of the text scanned
    qsizetype length = 0;
    ScriptToken kind = ScriptToken::Keyword;
    bool operator==(const ScriptSpan&) const = default;
};

// Where the tokenizer stands between two lines, as a small number of at most ScriptStateBits
// bits; a script begins in ScriptStartState.
using ScriptState = int;
constexpr int ScriptStateBits = 15;
extern const ScriptState ScriptStartState;

struct ScriptScan {
    std::vector<ScriptSpan> spans; // in text order, none overlapping
    // The state at the start of each line that begins inside the text: after each LF, and
    // after each CR that no LF follows.
    std::vector<ScriptState> lineStates;
    ScriptState end = 0; // the state after the text's last byte
};

// Tokenizes a text that begins in the given state, in one pass; a state that is none of the
// tokenizer's begins a script.
ScriptScan scanScript(QByteArrayView text, ScriptState start);

} // namespace bv::html
