// The markup commands that change the active page directly: tag wrapping and insertion, the
// BODY tag rewriting, tag colouring and the editor's font.
#pragma once

#include <QColor>
#include <QString>

namespace bv {

class RichEdit;
class TEditForm;

// Wraps the selection in an opening and a closing tag; the caret ends behind the closing tag.
void wrapSelection(RichEdit& editor, const QString& openTag, const QString& closeTag);
void insertBreakRow(RichEdit& editor);
void insertCurrentTime(RichEdit& editor);
void insertCurrentDate(RichEdit& editor);

// The colour last chosen in the main window's colour dialog, shared by "Background color" and
// "Color tags"; black before the first choice.
extern QColor ColorDialog1Color;

// Brings the page's tag names starting "<BO" into upper case, writes the text back, and cuts
// out the first "BODY", leaving the caret where it stood. False when there is none.
bool PrepareBodyTag(TEditForm& document);
void backgroundColor(TEditForm& document);
void colorTags(RichEdit& editor);
void pageLayout(RichEdit& editor);

} // namespace bv
