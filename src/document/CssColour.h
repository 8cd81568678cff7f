// A colour as CSS writes it (#rgb, #rrggbb, rgb()/rgba(), a colour name), read from the bytes of
// one word of a value, and a colour written back in the notation it was read in.
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <optional>

namespace bv {

enum class ColourNotation { ShortHex, LongHex, Function, Name };

struct CssColour {
    QColor colour;
    QString written; // the word as it stands
    ColourNotation notation = ColourNotation::LongHex;
    // For a function: its name as written ("rgb", "RGBA"), whether commas part its numbers,
    // and its alpha as written, empty when it has none.
    QString function;
    bool commas = true;
    QString alpha;
};

// The colour a word of a CSS value stands for, if it is one.
std::optional<CssColour> readCssColour(QByteArrayView word);

// The colour written as the one read was: a name or a #rgb that cannot hold it becomes
// #rrggbb; a function keeps its name, separators and alpha.
QString writeCssColour(const CssColour& read, const QColor& chosen);

} // namespace bv
