// The indicators the program draws over a page's text, each with a number of its own: the
// control keeps 0 to 7 for lexers and 32 and above for input methods.
#pragma once

namespace bv::indicators {

constexpr int SearchMatch = 20;  // every match of the search bar's text in view
constexpr int CurrentMatch = 21; // the match the search bar stands on
constexpr int TagPartner = 22;   // the tag at the caret and its partner
constexpr int Misspelt = 23;     // a misspelt word (a wavy underline)
// The live colouring: its pieces of CSS and script from 10 (nine of them; those of HTML are 24
// to 30), and the swatch under a colour that a style sheet names.
constexpr int CodePieces = 10;
constexpr int ColourSwatch = 19;

} // namespace bv::indicators
