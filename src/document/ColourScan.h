// What the live colouring paints on a page: the pieces of its HTML, with the text of its STYLE
// elements and `style` attributes read as CSS and that of its SCRIPT elements as JavaScript,
// and a swatch for each colour a style sheet names. One pass over the page's UTF-8 bytes from
// the start of any line on, given the state that line begins in.
#pragma once

#include "document/CssColour.h"
#include "document/EditorColours.h"
#include "document/HtmlTokens.h"

#include <QRgb>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace bv {

using ColourSpan = html::CodeSpan<ColourKind>; // from the start of the text scanned

// A colour value of a style sheet (#rgb, #rrggbb, rgb(), a colour name) and its colour.
struct Swatch {
    qsizetype start = 0;
    qsizetype length = 0;
    QRgb rgb = 0;
    bool operator==(const Swatch&) const = default;
};

// The HTML tokenizer's state in its low bits, and above them the state of the CSS or script
// tokenizer where a line begins inside a style or a script; 0 is the start of every page.
using ColourState = int;

struct ColourScan {
    std::vector<ColourSpan> spans; // in text order, none overlapping
    std::vector<Swatch> swatches;  // in text order
    // The state at the start of each line that begins inside the text, in order: after each
    // LF, and after each CR that no LF follows.
    std::vector<ColourState> lineStates;
    ColourState end = 0; // the state after the text's last byte
};

// Tokenizes a text that begins in the given state, in one pass. A text should end at the end
// of a line or of the page: a CR as its last byte counts as a line break.
ColourScan scanColours(QByteArrayView text, ColourState start);

// Bytes [from, from + length) of a page.
using ReadBytes = std::function<QByteArrayView(qsizetype from, qsizetype length)>;

// How far above a line the search for the STYLE or SCRIPT element it stands in goes.
constexpr qsizetype RawTextReach = 1024 * 1024;

// The state a line begins in as far as the last STYLE or SCRIPT tag above it (no farther up
// than RawTextReach) tells it, without reading the page from its start: after a start tag, that
// of the line behind the tag, at the start of its style sheet or script; after an end tag,
// plain text; none when no such tag is near, or the start tag does not end before the line.
std::optional<ColourState> rawTextStateAbove(const ReadBytes& read, qsizetype lineStart);

// A colour value of a STYLE element or a `style` attribute and the bytes it stands in.
struct ColourValue {
    qsizetype start = 0;
    qsizetype length = 0;
    CssColour colour;
};

// The colour value that holds the byte `at` of a page, or ends just before it, read as the live
// colouring reads it (from the start of a line at most 64 KB above it, in the state the STYLE
// or SCRIPT tags above that line give it).
std::optional<ColourValue> colourValueAt(QByteArrayView page, qsizetype at);

} // namespace bv
