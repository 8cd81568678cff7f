/*
 * Maps combinations of character attributes to the control's numbered styles. styles_ keeps only
 * the parts a style sets itself; apply() lays them over the defaults, so refresh() can carry a new
 * default or palette to every style. styleFor() reuses an equal style, else takes a free number,
 * and frees unused ones when none is left.
 */
#include "document/EditorStyles.h"

#include "document/EditorColours.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

constexpr int FirstOwnStyle = 1;
// Each character's style is one byte, so 255 is the highest number.
constexpr int LastOwnStyle = 255;

// Styles 32 to 39 have fixed uses in the control, line numbers among them.
bool isPredefinedStyle(int s) {
    return s >= Sci::STYLE_DEFAULT && s <= 39;
}

// The control reads this structure through a pointer, so the order and types of its fields must
// stay.
struct TextRange {
    long cpMin;
    long cpMax;
    char* text;
};

} // namespace

CharAttributes merged(CharAttributes base, const CharAttributes& change) {
    if (change.name) base.name = change.name;
    if (change.size) base.size = change.size;
    if (change.color) base.color = change.color;
    if (change.bold) base.bold = change.bold;
    return base;
}

// Name and size have values from the start, and merged() never removes one, so apply() can read
// them unchecked.
EditorStyles::EditorStyles(ScintillaCalls sci)
    : sci_(sci), defaults_{QStringLiteral("MS Sans Serif"), 8, std::nullopt} {}

CharAttributes EditorStyles::defaults() const {
    CharAttributes shown = defaults_;
    // Filled in on the copy only, so defaults_ goes on following the palette.
    if (!shown.color) shown.color = paletteText_;
    return shown;
}

void EditorStyles::setPaletteColours(const QColor& text, const QColor& background) {
    paletteText_ = text;
    paletteBackground_ = background;
    refresh();
}

void EditorStyles::apply(int style, const CharAttributes& own) {
    const CharAttributes eff = merged(defaults(), own);
    const QByteArray name = eff.name->toUtf8();
    sci_.styleSetFont(style, name.constData());
    sci_.styleSetSize(style, *eff.size);
    sci_.styleSetBold(style, eff.bold.value_or(true) ? 1 : 0);
    sci_.styleSetFore(style, controlColour(*eff.color));
    sci_.styleSetBack(style, controlColour(paletteBackground_));
}

void EditorStyles::refresh() {
    apply(Sci::STYLE_DEFAULT, {});
    // Style 0 is never in styles_, so the loop would miss it.
    apply(0, {});
    for (auto it = styles_.cbegin(); it != styles_.cend(); ++it)
        apply(it.key(), it.value());
}

void EditorStyles::setDefaults(const CharAttributes& change) {
    defaults_ = merged(defaults_, change);
    refresh();
}

QByteArray EditorStyles::stylesOf(qsizetype start, qsizetype length) const {
    // The control writes character and style in turn, then two zero bytes: "ab" in styles 0 and 5
    // arrives as a, 0, b, 5, 0, 0.
    QByteArray styled(2 * length + 2, '\0');
    TextRange range{static_cast<long>(start), static_cast<long>(start + length), styled.data()};
    sci_.styledText(&range);
    QByteArray styles(length, '\0');
    for (qsizetype i = 0; i < length; ++i)
        styles[i] = styled[2 * i + 1];
    return styles;
}

void EditorStyles::collectUnused() {
    QSet<int> used;
    const qsizetype n = sci_.lengthBytes();
    for (qsizetype at = 0; at < n; at += Chunk)
        for (const char s : stylesOf(at, std::min(Chunk, n - at)))
            used.insert(static_cast<unsigned char>(s));
    for (auto it = styles_.begin(); it != styles_.end();)
        it = used.contains(it.key()) ? std::next(it) : styles_.erase(it);
}

int EditorStyles::styleFor(int base, const CharAttributes& change) {
    const CharAttributes wanted = merged(styles_.value(base), change);
    if (wanted == CharAttributes{}) return 0;
    for (auto it = styles_.cbegin(); it != styles_.cend(); ++it)
        if (it.value() == wanted) return it.key();
    for (int pass = 0; pass < 2; ++pass) {
        for (int s = FirstOwnStyle; s <= LastOwnStyle; ++s) {
            if (isPredefinedStyle(s) || styles_.contains(s)) continue;
            // Until some character carries it, a new style counts as unused, and a later call that
            // runs out of numbers may free it.
            styles_.insert(s, wanted);
            apply(s, wanted);
            return s;
        }
        // The second pass searches again among the numbers this frees.
        collectUnused();
    }
    throw Error(QCoreApplication::translate("EditorStyles",
                                            "Too many different text attributes in this document"));
}

} // namespace bv
