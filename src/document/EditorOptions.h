// What the preferences change in an editor beyond the page's colouring: the line number
// margin, the wrapping of long lines and the font of the default text. Each acts on the editor
// through its public operations and leaves it as it was when set to the program's own default.
#pragma once

#include "document/EditorStyles.h"
#include "document/TextFile.h"

#include <QObject>
#include <QString>

namespace bv {

class RichEdit;

// A margin with the line numbers, as wide as the page's largest number needs, and a gap between
// the numbers and the text that grows with the text's font; it widens and narrows as lines come
// and go and as the font changes, measured before each paint.
class LineNumberMargin : public QObject {
    Q_OBJECT
public:
    explicit LineNumberMargin(RichEdit* editor);
    // Leaves the editor as it is: it may be going too.
    ~LineNumberMargin() override;
    LineNumberMargin(const LineNumberMargin&) = delete;
    LineNumberMargin& operator=(const LineNumberMargin&) = delete;

    // Shows the margin, or hides it and forgets it.
    static void setEnabled(RichEdit& editor, bool on);
    static LineNumberMargin* of(const RichEdit& editor);
    // Makes the margin fit the number of lines the page has now.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    RichEdit* editor_;
    int digits_ = 0;
    qsizetype gap_ = -1;     // between the numbers and the text, in pixels
    qsizetype plainGap_ = 0; // the text's own left margin, given back when the numbers go
};

// Long lines wrap at the window's edge (the program's way), or run on with a horizontal
// scroll bar.
void setLineWrapping(RichEdit& editor, bool wrap);
bool lineWrapping(const RichEdit& editor);

// The editor font as the preferences store it: empty for the program's own default text
// (MS Sans Serif, 8 points, bold), otherwise the family and the size in points,
// "DejaVu Sans Mono,10", shown in its regular weight. Anything else reads as the default.
struct EditorFont {
    QString family;
    int size = 8;
    bool bold = true;
    bool operator==(const EditorFont&) const = default;
};
EditorFont editorFontFrom(const QString& stored);
QString editorFontText(const QString& family, int size);
// The font's name as the preferences window shows it: "MS Sans Serif, 8 pt".
QString editorFontName(const EditorFont& font);
// Gives the editor's default text the font (name, size and weight); the colour stays.
void setEditorFont(RichEdit& editor, const EditorFont& font);

// The caret's line and column, the page's encoding and line-break style and whether it is
// modified, as the status line shows them: "Ln 3, Col 7   UTF-8   CRLF   Modified".
QString statusDetails(qsizetype line, qsizetype column, const TextFormat& format, bool modified);
QString statusDetailsOf(const RichEdit& editor);

} // namespace bv
