/*
 * Holds the editor's two colour tables, one for light and one for dark backgrounds, and the
 * arithmetic that goes with them. coloursFor picks a table by the lightness of the background, or
 * of a palette's base colour. The tables are built once, on first use, and handed out as
 * references that stay good until the program ends. contrastRatio measures how well two colours
 * stand apart, blended gives the opaque result of a translucent fill, and controlColour packs a
 * colour into one number.
 */
#include "document/EditorColours.h"

#include <QPalette>

#include <cmath>
#include <initializer_list>

namespace bv {

namespace {

using E = EditorColour;
using K = ColourKind;
using U = ColourUse;

// A set from its rows, each put at the place of its role.
ColourSet makeSet(bool dark, std::initializer_list<ColourEntry> rows) {
    // The role is the index, so the order of the rows does not matter. A role without a row keeps
    // its default entry, and of two rows for one role the later wins.
    ColourSet set;
    set.dark = dark;
    for (const ColourEntry& row : rows)
        set.entries[static_cast<std::size_t>(row.role)] = row;
    return set;
}

// Undoes the sRGB curve, since luminance has to be summed from linear light. Dark values lie on
// the straight part: 10 is 0.039 and gives about 0.003, while 11 already takes the power.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

} // namespace

const ColourSet& lightColours() {
    // Both tables fill the same roles, so a role added to one needs a row in the other. Only the
    // Fill rows give a fourth number; the others leave it to the default of ColourEntry. Some
    // kinds share a colour in both tables, such as Tag with Keyword and AttributeValue with
    // String.
    static const ColourSet set =
        makeSet(false, {
                           {colourRole(K::Tag), U::Text, QColor(0x00, 0x00, 0xC0)},
                           {colourRole(K::AttributeName), U::Text, QColor(0x80, 0x00, 0x80)},
                           {colourRole(K::AttributeValue), U::Text, QColor(0xB0, 0x30, 0x00)},
                           {colourRole(K::CharacterReference), U::Text, QColor(0x00, 0x6A, 0x6A)},
                           {colourRole(K::Comment), U::Text, QColor(0x00, 0x70, 0x00)},
                           {colourRole(K::Script), U::Text, QColor(0x74, 0x57, 0x00)},
                           {colourRole(K::Style), U::Text, QColor(0x60, 0x60, 0x60)},
                           {colourRole(K::Selector), U::Text, QColor(0x80, 0x00, 0x00)},
                           {colourRole(K::Property), U::Text, QColor(0x00, 0x50, 0xA0)},
                           {colourRole(K::Value), U::Text, QColor(0x30, 0x30, 0x30)},
                           {colourRole(K::AtRule), U::Text, QColor(0x90, 0x00, 0x90)},
                           {colourRole(K::String), U::Text, QColor(0xB0, 0x30, 0x00)},
                           {colourRole(K::Keyword), U::Text, QColor(0x00, 0x00, 0xC0)},
                           {colourRole(K::Number), U::Text, QColor(0x00, 0x6A, 0x6A)},
                           {colourRole(K::Template), U::Text, QColor(0x8A, 0x45, 0x00)},
                           {colourRole(K::Regex), U::Text, QColor(0x80, 0x00, 0x50)},
                           {E::SearchMatch, U::Fill, QColor(0xFF, 0xD0, 0x40), 70},
                           {E::CurrentMatch, U::Fill, QColor(0xFF, 0x80, 0x00), 80},
                           {E::TagPartner, U::Fill, QColor(0x40, 0xC0, 0x40), 60},
                           {E::ProblemLine, U::Background, QColor(0xFF, 0xE0, 0xD8)},
                           {E::SpellingUnderline, U::Line, QColor(0xD0, 0x00, 0x00)},
                           {E::LineNumber, U::Text, QColor(0x00, 0x00, 0x00)},
                           {E::LineNumberBackground, U::Background, QColor(0xE0, 0xE0, 0xE0)},
                       });
    return set;
}

const ColourSet& darkColours() {
    static const ColourSet set =
        makeSet(true, {
                          {colourRole(K::Tag), U::Text, QColor(0x9C, 0xC0, 0xFF)},
                          {colourRole(K::AttributeName), U::Text, QColor(0xE8, 0xB0, 0xF4)},
                          {colourRole(K::AttributeValue), U::Text, QColor(0xF4, 0xB4, 0x78)},
                          {colourRole(K::CharacterReference), U::Text, QColor(0x50, 0xD0, 0xD0)},
                          {colourRole(K::Comment), U::Text, QColor(0x90, 0xD4, 0x90)},
                          {colourRole(K::Script), U::Text, QColor(0xD8, 0xBC, 0x68)},
                          {colourRole(K::Style), U::Text, QColor(0xC0, 0xC0, 0xC0)},
                          {colourRole(K::Selector), U::Text, QColor(0xF0, 0xA0, 0xA0)},
                          {colourRole(K::Property), U::Text, QColor(0x8C, 0xC8, 0xFF)},
                          {colourRole(K::Value), U::Text, QColor(0xD8, 0xD8, 0xD8)},
                          {colourRole(K::AtRule), U::Text, QColor(0xE8, 0xB0, 0xF4)},
                          {colourRole(K::String), U::Text, QColor(0xF4, 0xB4, 0x78)},
                          {colourRole(K::Keyword), U::Text, QColor(0x9C, 0xC0, 0xFF)},
                          {colourRole(K::Number), U::Text, QColor(0x50, 0xD0, 0xD0)},
                          {colourRole(K::Template), U::Text, QColor(0xE0, 0xC0, 0x80)},
                          {colourRole(K::Regex), U::Text, QColor(0xF0, 0xA0, 0xD0)},
                          {E::SearchMatch, U::Fill, QColor(0x90, 0x70, 0x00), 80},
                          {E::CurrentMatch, U::Fill, QColor(0xB0, 0x60, 0x00), 100},
                          {E::TagPartner, U::Fill, QColor(0x40, 0xA0, 0x40), 60},
                          {E::ProblemLine, U::Background, QColor(0x5A, 0x2A, 0x2A)},
                          {E::SpellingUnderline, U::Line, QColor(0xFF, 0x70, 0x70)},
                          {E::LineNumber, U::Text, QColor(0xC0, 0xC0, 0xC0)},
                          {E::LineNumberBackground, U::Background, QColor(0x2E, 0x2E, 0x2E)},
                      });
    return set;
}

bool isDarkBackground(const QColor& background) {
    // HSL lightness is the middle between the largest and the smallest channel, not the luminance
    // used for contrast. A grey of 0x2E has 46 and counts as dark, one of 0xE0 has 224 and counts
    // as light.
    return background.toHsl().lightness() < 128;
}

const ColourSet& coloursFor(const QColor& background) {
    return isDarkBackground(background) ? darkColours() : lightColours();
}

const ColourSet& coloursFor(const QPalette& palette) {
    // The Active group is named outright, so the choice does not change when the window loses
    // focus or is disabled.
    return coloursFor(palette.color(QPalette::Active, QPalette::Base));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the two colours does not matter. Equal colours give 1, black and white 1.05 /
    // 0.05 = 21. Alpha plays no part, so a translucent fill has to go through blended() first.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blended(const QColor& over, int alpha, const QColor& under) {
    const auto mix = [alpha](int o, int u) {
        // An alpha of 0 gives `under`, 255 gives `over`; values outside that range could push a
        // channel out of bounds. The light SearchMatch colour at 70 over white gives green (208 *
        // 70 + 255 * 185) / 255 = 242 and blue 203. Dividing by 255.0 lets lround round instead of
        // cutting off.
        return static_cast<int>(std::lround((o * alpha + u * (255 - alpha)) / 255.0));
    };
    const QColor o = over.toRgb();
    const QColor u = under.toRgb();
    return QColor(mix(o.red(), u.red()), mix(o.green(), u.green()), mix(o.blue(), u.blue()));
}

long controlColour(const QColor& c) {
    const QColor rgb = c.toRgb();
    // Red takes the lowest byte and blue the third, the reverse of QRgb: (0xB0, 0x30, 0x00)
    // becomes 0x0030B0. Alpha is dropped.
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace bv
