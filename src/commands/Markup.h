// The markup commands that change the active page directly: tag wrapping and insertion, the
// BODY tag rewriting, tag colouring and the editor's font.
#pragma once

#include "platform/Platform.h"

#include <QColor>
#include <QString>
#include <optional>

namespace bv {

class RichEdit;
class TEditForm;

// Wraps the selection in an opening and a closing tag; the caret ends behind the closing tag.
void wrapSelection(RichEdit& editor, const QString& openTag, const QString& closeTag);
// "Center tag": the selection in a CENTER element or, while "Write HTML5 and CSS" is on, in a
// DIV whose style centres its text.
void centreSelection(RichEdit& editor);
void insertBreakRow(RichEdit& editor);
void insertCurrentTime(RichEdit& editor);
void insertCurrentDate(RichEdit& editor);

// The colour last chosen in the main window's colour dialog, shared by "Background color" and
// "Color tags"; black before the first choice.
extern QColor ColorDialog1Color;

// Brings the page's tag names starting "<BO" into upper case, writes the text back, and cuts
// out the first "BODY", leaving the caret where it stood. False when there is none.
bool PrepareBodyTag(TEditForm& document);
// "Background color": the BODY preparation, the colour dialog, then the BGCOLOR attribute
// (with an empty value when the dialog was cancelled). While "Write HTML5 and CSS" is on, the
// colour goes into the BODY's style, and a cancelled dialog gives the word BODY back alone.
void backgroundColor(TEditForm& document);
// "Color tags": paints every tag from its "<" to its ">" in a chosen colour; the caret ends
// behind the last tag. The text is not changed.
void colorTags(RichEdit& editor);

// The font the main window's font dialog opens with: the one last chosen; before the first
// choice MS Sans Serif, 10 points, in the window text colour.
extern std::optional<FontChoice> FontDialogFont;
// "Page layout": font name, size and colour of the selection, or of the editor's defaults
// when nothing is selected.
void pageLayout(RichEdit& editor);

} // namespace bv
