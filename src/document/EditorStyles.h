// The editor's display attributes (font name, size, colour) as the control's styles: style 0
// is text without attributes of its own, and another style is allocated for each combination
// in use, as long as the control has styles to spare. Text without a colour of its own, and
// the background of all text, take the palette's colours.
#pragma once

#include "document/ScintillaCalls.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <optional>

namespace bv {

// Display attributes of characters; a missing part follows the editor's defaults.
struct CharAttributes {
    std::optional<QString> name;
    std::optional<int> size;
    std::optional<QColor> color;
    // Missing: bold, the program's own way of showing all text; the editor font preference may
    // show the default text in the regular weight.
    std::optional<bool> bold = std::nullopt;
    bool operator==(const CharAttributes&) const = default;
};

// The attributes with the parts a change sets replaced.
CharAttributes merged(CharAttributes base, const CharAttributes& change);

class EditorStyles {
public:
    // The control's styles are set at the first setDefaults().
    explicit EditorStyles(ScintillaCalls sci);

    // The defaults, with the palette's text colour while none has been set.
    CharAttributes defaults() const;
    void setDefaults(const CharAttributes& change);
    // The colours of text and background without attributes of their own.
    void setPaletteColours(const QColor& text, const QColor& background);
    // The own attributes of a style; none for style 0 and styles not allocated.
    CharAttributes own(int style) const { return styles_.value(style); }
    // The style of the attributes of a style with a change made, allocated when new; raises
    // "Too many different text attributes in this document" when no style is left.
    int styleFor(int base, const CharAttributes& change);

    // The styles of a range of the buffer, one byte each.
    QByteArray stylesOf(qsizetype start, qsizetype length) const;

    // How much of the buffer is read or restyled at once.
    static constexpr qsizetype Chunk = 1 << 20;

private:
    void apply(int style, const CharAttributes& own);
    void refresh();
    // Frees the styles no character of the page carries any more.
    void collectUnused();

    ScintillaCalls sci_;
    CharAttributes defaults_;
    QColor paletteText_{Qt::black};
    QColor paletteBackground_{Qt::white};
    QHash<int, CharAttributes> styles_; // own attributes of each allocated style
};

} // namespace bv
