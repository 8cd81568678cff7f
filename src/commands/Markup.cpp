#include "commands/Markup.h"

#include "document/ChildWeb.h"
#include "platform/Error.h"
#include "platform/Platform.h"

namespace bv {

QColor ColorDialog1Color = Qt::black;

void wrapSelection(RichEdit& editor, const QString& openTag, const QString& closeTag) {
    // The selected text itself is left in place: the closing tag goes behind it first, then the
    // opening tag before it, so a large selection costs nothing to wrap.
    const qsizetype start = editor.selStart();
    const qsizetype length = editor.selLength();
    editor.setSelStart(start + length);
    editor.insertAtCaret(closeTag);
    editor.setSelStart(start);
    editor.insertAtCaret(openTag);
    editor.setSelStart(start + openTag.size() + length + closeTag.size());
}

void insertBreakRow(RichEdit& editor) {
    editor.insertAtCaret(QStringLiteral("<BR>"));
}

void insertCurrentTime(RichEdit& editor) {
    editor.insertAtCaret(platform().longTime(platform().now()));
}

void insertCurrentDate(RichEdit& editor) {
    editor.insertAtCaret(platform().shortDate(platform().now()));
}

bool PrepareBodyTag(TEditForm&) {
    throw Error(QStringLiteral("This command is not available yet"));
}
void backgroundColor(TEditForm&) {
    throw Error(QStringLiteral("This command is not available yet"));
}
void colorTags(RichEdit&) {
    throw Error(QStringLiteral("This command is not available yet"));
}
void pageLayout(RichEdit&) {
    throw Error(QStringLiteral("This command is not available yet"));
}

} // namespace bv
