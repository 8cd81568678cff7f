/*
 * Turns a colour's red, green and blue parts into the "#RRGGBB" text.
 */
#include "document/HtmlText.h"

#include <algorithm>

namespace bv {

namespace {

// The clamp keeps it to two digits: 300 gives "FF", -5 gives "00", and 202 gives "CA" (12 and 10).
void appendHexByte(QString& out, int value) {
    static const char digits[] = "0123456789ABCDEF";
    const int v = std::clamp(value, 0, 255);
    out += QLatin1Char(digits[v / 16]);
    out += QLatin1Char(digits[v % 16]);
}

} // namespace

QString htmlColor(int red, int green, int blue) {
    QString out = QStringLiteral("#");
    appendHexByte(out, red);
    appendHexByte(out, green);
    appendHexByte(out, blue);
    return out;
}

QString htmlColor(const QColor& color) {
    return htmlColor(color.red(), color.green(), color.blue());
}

} // namespace bv
