#include "commands/PickColour.h"

#include "document/ColourScan.h"
#include "document/HtmlColouring.h"
#include "document/RichEdit.h"
#include "platform/Platform.h"

namespace bv {

std::optional<ColourValue> colourValueAt(QByteArrayView page, qsizetype at) {
    if (at < 0 || at > page.size()) return std::nullopt;
    qsizetype from = std::max<qsizetype>(0, at - HtmlColouring::LeadIn);
    while (from > 0 && from < at && page[from - 1] != '\n')
        ++from;
    qsizetype to = at;
    while (to < page.size() && page[to] != '\n')
        ++to;
    if (to < page.size()) ++to;
    const ColourScan scan = scanColours(page.sliced(from, to - from), 0);
    for (const Swatch& w : scan.swatches) {
        if (from + w.start > at) break;
        if (from + w.start + w.length < at) continue;
        ColourValue v;
        v.start = from + w.start;
        v.length = w.length;
        if (const auto c = readCssColour(page.sliced(v.start, v.length))) v.colour = *c;
        return v;
    }
    return std::nullopt;
}

QString pickColour(RichEdit& editor, qsizetype at) {
    const std::optional<ColourValue> value = colourValueAt(editor.utf8(), at);
    if (!value) return QStringLiteral("No colour value at the caret");
    const std::optional<QColor> chosen = platform().chooseColor(value->colour.colour);
    if (!chosen) return {};
    const QString written = writeCssColour(value->colour, *chosen);
    if (written == value->colour.written) return {};
    RichEdit::UndoGroup group(&editor);
    editor.replaceBytes(value->start, value->length, written.toUtf8());
    editor.setSelStart(editor.bytesToIndex(value->start));
    return {};
}

} // namespace bv
