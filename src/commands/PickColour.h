// "Pick colour": the colour dialog on the colour value of a style sheet at the caret (or where
// the editor's context menu was opened), the chosen colour written back in the value's notation
// (the value is found by colourValueAt of ColourScan).
#pragma once

#include <QString>

namespace bv {

class RichEdit;

// Opens the colour dialog on the colour value at a byte of the editor's page and writes the
// chosen colour over it as one undo step. Returns what the status line is to say: empty unless
// no colour value stands there.
QString pickColour(RichEdit& editor, qsizetype at);

} // namespace bv
