// The pieces of a page's HTML that the live colouring paints, as the HTML lexer reads the page's
// UTF-8 bytes: one pass, from the start of any line on, given the state that line begins in
// (the lexer's own state, which fits a line state of the editor control). Every byte the lexer
// stops at is ASCII, so a piece never begins or ends inside a character.
#pragma once

#include "html/CodeText.h"
#include "html/HtmlLexer.h"

#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace bv {

enum class HtmlToken : std::uint8_t {
    Tag,                // "<NAME", "</NAME", ">", "/>", "<!DOCTYPE ...>" whole
    AttributeName,      // NAME in <A NAME=...>
    AttributeValue,     // the value with its quotes
    CharacterReference, // &amp; &#169; &#xA9;
    Comment,            // <!-- ... --> whole, and what browsers read as one ("<?...>", "<!...>")
    Script,             // the text between <SCRIPT ...> and </SCRIPT>
    Style,              // the text between <STYLE ...> and </STYLE>
};
constexpr int HtmlTokenKinds = 7;

using HtmlSpan = html::CodeSpan<HtmlToken>; // from the start of the text scanned

// Where the lexer stands between two lines (a state that is no state of the lexer reads as
// text); 0 is plain text, the state at the start of every page.
using HtmlState = html::LexState;
constexpr HtmlState HtmlTextState = html::TextState;

struct HtmlScan {
    std::vector<HtmlSpan> spans; // in text order, none overlapping, neighbours of one kind joined
    // The state at the start of each line that begins inside the text, in order: after each
    // LF, and after each CR that no LF follows.
    std::vector<HtmlState> lineStates;
    HtmlState end = HtmlTextState; // the state after the text's last byte
};

// Tokenizes a text that begins in the given state, in one pass. A text should end at the end
// of a line or of the page: a CR as its last byte counts as a line break.
HtmlScan scanHtml(QByteArrayView text, HtmlState start);

} // namespace bv
