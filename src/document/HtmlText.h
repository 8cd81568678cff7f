// Text forms every part of the program writes into pages alike.
#pragma once

#include <QColor>
#include <QString>

namespace bv {

// A colour as HTML: "#" and the red, green and blue parts as two upper-case hexadecimal
// digits each, in that order.
QString htmlColor(int red, int green, int blue);
QString htmlColor(const QColor& color);

} // namespace bv
