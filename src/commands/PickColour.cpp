/*
 * Replaces the colour value at a byte position of the page with one chosen in the colour dialog;
 * the returned text is a message only when no value is found there.
 */
#include "commands/PickColour.h"

#include <QCoreApplication>

#include "document/ColourScan.h"
#include "document/RichEdit.h"
#include "platform/Platform.h"

namespace bv {

QString pickColour(RichEdit& editor, qsizetype at) {
    const std::optional<ColourValue> value = colourValueAt(editor.utf8(), at);
    if (!value) return QCoreApplication::translate("PickColour", "No colour value at the caret");
    const std::optional<QColor> chosen = platform().chooseColor(value->colour.colour);
    if (!chosen) return {};
    const QString written = writeCssColour(value->colour, *chosen);
    // Choosing a colour that is written the same leaves the page and its undo history untouched.
    if (written == value->colour.written) return {};
    RichEdit::UndoGroup group(&editor);
    editor.replaceBytes(value->start, value->length, written.toUtf8());
    editor.setSelStart(editor.bytesToIndex(value->start));
    return {};
}

} // namespace bv
