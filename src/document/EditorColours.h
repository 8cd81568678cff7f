// The colours the program draws over and beneath a page's text: the live colouring, the tag
// aids' and the search bar's marks, the checker's line backgrounds, the spelling underline and
// the line numbers. There are two sets, one for light backgrounds and one for dark ones, and an
// editor takes the set that suits the background its palette gives it. The text's own colours
// (the default text, Color tags and Page layout) are not in these sets: the default text and
// the background come from the palette, the others are what the user chose.
#pragma once

#include <QColor>

#include <array>
#include <cstdint>

class QPalette;

namespace bv {

// The pieces of a page the live colouring paints (see ColourScan).
enum class ColourKind : std::uint8_t {
    // The pieces of HTML, as HtmlToken numbers them; Script and Style are what the script and
    // style tokens leave of their text.
    Tag,
    AttributeName,
    AttributeValue,
    CharacterReference,
    Comment, // also CSS's and JavaScript's comments
    Script,
    Style,
    // CSS
    Selector,
    Property,
    Value,
    AtRule,
    // CSS and JavaScript
    String,
    // JavaScript
    Keyword,
    Number,
    Template,
    Regex,
};
constexpr int ColourKinds = 16;

// Every colour of a set. A new kind of mark adds its row here and in both tables.
enum class EditorColour {
    // First the live colouring, drawn as text over the background: one colour for each
    // ColourKind, in its order (colourRole).

    // Marks drawn beneath the text.
    SearchMatch = ColourKinds, // every match of the search bar in view
    CurrentMatch,              // the match the search bar stands on
    TagPartner,                // the tag at the caret and its partner
    ProblemLine,               // a line the checker reports
    // A line under misspelt words.
    SpellingUnderline,
    // The line number margin.
    LineNumber,
    LineNumberBackground,
};
inline constexpr int EditorColourCount = static_cast<int>(EditorColour::LineNumberBackground) + 1;

// The colour of a kind of piece of the live colouring.
constexpr EditorColour colourRole(ColourKind kind) {
    return static_cast<EditorColour>(kind);
}

// How a colour is drawn, which decides what it must stand out against.
enum class ColourUse {
    Text,       // letters over the background
    Fill,       // a translucent box beneath the text (alpha 0..255)
    Line,       // a thin line over the background
    Background, // an opaque background of its own (a margin, a whole line)
};

struct ColourEntry {
    EditorColour role;
    ColourUse use;
    QColor colour;
    int alpha = 255; // of a fill; 255 for everything else
};

struct ColourSet {
    bool dark = false;
    std::array<ColourEntry, EditorColourCount> entries;
    const ColourEntry& operator[](EditorColour role) const {
        return entries[static_cast<std::size_t>(role)];
    }
    QColor colour(EditorColour role) const { return (*this)[role].colour; }
};

const ColourSet& lightColours();
const ColourSet& darkColours();
// A background is dark when its lightness is below the middle.
bool isDarkBackground(const QColor& background);
// The set for a background, and for the text area (Base) of a palette.
const ColourSet& coloursFor(const QColor& background);
const ColourSet& coloursFor(const QPalette& palette);

// The contrast ratio of two colours as the web's accessibility guidelines measure it, from
// 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);
// A colour drawn with an alpha over another.
QColor blended(const QColor& over, int alpha, const QColor& under);
// A colour as the editor control takes it: red in the low byte.
long controlColour(const QColor& c);

} // namespace bv
