// "Pick colour": the colour dialog on the colour value of a style sheet at the caret (or where
// the editor's context menu was opened), the chosen colour written back in the value's notation.
#pragma once

#include "document/CssColour.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace bv {

class RichEdit;

// A colour value of a STYLE element or a `style` attribute and the bytes it stands in.
struct ColourValue {
    qsizetype start = 0;
    qsizetype length = 0;
    CssColour colour;
};

// The colour value that holds the byte `at` of a page, or ends just before it, read as the live
// colouring reads it (from a look-back of 64 KB).
std::optional<ColourValue> colourValueAt(QByteArrayView page, qsizetype at);

// Opens the colour dialog on the colour value at a byte of the editor's page and writes the
// chosen colour over it as one undo step. Returns what the status line is to say: empty unless
// no colour value stands there.
QString pickColour(RichEdit& editor, qsizetype at);

} // namespace bv
