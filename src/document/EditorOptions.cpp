/*
 * Puts a line number margin beside an editor's text, switches line wrapping, sets the default font
 * from its stored form and composes the status line. The margin object is a child of its editor,
 * which owns it and is searched for it by type whenever it is needed. Its event filter on the
 * viewport has it measure itself at each paint. The other functions keep no state of their own:
 * they act on the editor or its control, or turn values into text and back.
 */
#include "document/EditorOptions.h"

#include "document/EditorControl.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

constexpr int NumberMargin = 0;

// Starts at one digit, so 0 gives 1; 1234 is divided to 123, 12 and 1 and gives 4.
int digitsOf(qsizetype n) {
    int d = 1;
    for (; n >= 10; n /= 10)
        ++d;
    return d;
}

} // namespace

// ---- line numbers ----

LineNumberMargin::LineNumberMargin(RichEdit* editor)
    : QObject(editor), editor_(editor), plainGap_(controlOf(editor).marginLeft()) {
    setObjectName(QStringLiteral("LineNumberMargin"));
    controlOf(editor).setMarginType(NumberMargin, Sci::SC_MARGIN_NUMBER);
    editor->viewport()->installEventFilter(this);
    // plainGap_ was read in the initialiser list, before this call overwrites the left margin. The
    // starting values of digits_ (0) and gap_ (-1) match no measurement, so the first fit sets
    // both.
    fit();
}

LineNumberMargin::~LineNumberMargin() = default;

void LineNumberMargin::setEnabled(RichEdit& editor, bool on) {
    LineNumberMargin* present = of(editor);
    if (on && present == nullptr) new LineNumberMargin(&editor);
    if (on || present == nullptr) return;
    // The destructor undoes nothing, so the width and the left margin are put back here, while
    // plainGap_ can still be read.
    editor.viewport()->removeEventFilter(present);
    controlOf(editor).setMarginWidth(NumberMargin, 0);
    controlOf(editor).setMarginLeft(present->plainGap_);
    delete present;
}

LineNumberMargin* LineNumberMargin::of(const RichEdit& editor) {
    return editor.findChild<LineNumberMargin*>(QString(), Qt::FindDirectChildrenOnly);
}

void LineNumberMargin::fit() {
    const ScintillaCalls& sci = controlOf(editor_);
    // A gap between the numbers and the text, half a digit of the text's font wide (at least a
    // few pixels), so that it grows with the font.
    const qsizetype gap = std::max<qsizetype>(4, sci.textWidth(Sci::STYLE_DEFAULT, "9") / 2);
    // The gap is checked apart from the digits, because a new font can change it while the number
    // of lines stays the same. A digit 20 pixels wide gives 10, one of 6 gives the least, 4.
    if (gap != gap_) {
        gap_ = gap;
        sci.setMarginLeft(gap);
    }
    const int digits = digitsOf(sci.lineCount());
    if (digits == digits_) return;
    digits_ = digits;
    // Room for the widest number and a little space on either side.
    const QByteArray widest(digits + 1, '9');
    // The string has one digit more than the largest number: 120 lines have 3 digits and are
    // measured as 9999.
    const qsizetype width = sci.textWidth(Sci::STYLE_LINENUMBER, widest.constData());
    sci.setMarginWidth(NumberMargin, width + 4);
}

bool LineNumberMargin::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && watched == editor_->viewport()) guard([this] { fit(); });
    return false;
}

// ---- wrapping ----

void setLineWrapping(RichEdit& editor, bool wrap) {
    const ScintillaCalls& sci = controlOf(editor);
    editor.setWrapMode(wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // Unwrapped, the scroll bar reaches as far as the longest line shown so far.
    sci.setScrollWidth(1);
    // Tracking only ever widens the scroll width, hence the reset to 1 before it; otherwise the
    // width of an earlier long line would remain.
    sci.setScrollWidthTracking(wrap ? 0 : 1);
    sci.setHorizontalScrollBar(wrap ? 0 : 1);
}

bool lineWrapping(const RichEdit& editor) {
    return editor.wrapMode() != QsciScintilla::WrapNone;
}

// ---- font ----

EditorFont editorFontFrom(const QString& stored) {
    // The last comma separates the size, so a family may contain commas itself: "A, B,12" reads as
    // "A, B" at 12 points.
    const qsizetype comma = stored.lastIndexOf(QLatin1Char(','));
    bool number = false;
    // Without a comma, or with nothing before it, number stays false and the default below is
    // taken.
    const int size = comma > 0 ? stored.mid(comma + 1).trimmed().toInt(&number) : 0;
    if (!number || size < 1 || size > 400 || stored.left(comma).trimmed().isEmpty())
        return EditorFont{QStringLiteral("MS Sans Serif"), 8, true};
    return EditorFont{stored.left(comma).trimmed(), size, false};
}

// The weight is not written. Stored text that editorFontFrom accepts comes back regular, so "MS
// Sans Serif,8" is not the same as the bold default.
QString editorFontText(const QString& family, int size) {
    return family + QLatin1Char(',') + QString::number(size);
}

QString editorFontName(const EditorFont& font) {
    return QCoreApplication::translate("EditorOptions", "%1, %2 pt")
        .arg(font.family)
        .arg(font.size);
}

void setEditorFont(RichEdit& editor, const EditorFont& font) {
    // The colour is left without a value, which merged() treats as no change.
    CharAttributes change;
    change.name = font.family;
    change.size = font.size;
    change.bold = font.bold;
    editor.setDefAttributes(change);
}

// ---- status ----

QString statusDetails(qsizetype line, qsizetype column, const TextFormat& format, bool modified) {
    QString encoding = QStringLiteral("Windows-1252");
    if (format.encoding == Encoding::Utf8)
        encoding = format.byteOrderMark
                       ? QCoreApplication::translate("EditorOptions", "UTF-8 with BOM")
                       : QStringLiteral("UTF-8");
    const QString breaks = format.lineBreak == LineBreak::CRLF ? QStringLiteral("CRLF")
                           : format.lineBreak == LineBreak::LF ? QStringLiteral("LF")
                                                               : QStringLiteral("CR");
    QString out = QCoreApplication::translate("EditorOptions", "Ln %1, Col %2   %3   %4")
                      .arg(line)
                      .arg(column)
                      .arg(encoding, breaks);
    if (modified) out += QCoreApplication::translate("EditorOptions", "   Modified");
    return out;
}

QString statusDetailsOf(const RichEdit& editor) {
    const ScintillaCalls& sci = controlOf(editor);
    const qsizetype caret = sci.caretByte();
    const qsizetype line = sci.lineFromByte(caret);
    const qsizetype lineStart = sci.lineStartByte(line);
    // Columns count characters, one for each whatever its bytes.
    const qsizetype column = sci.charactersBetweenBytes(lineStart, caret);
    // The control counts lines from 0 and column holds the characters before the caret, so a caret
    // at the very start shows as Ln 1, Col 1.
    return statusDetails(line + 1, column + 1, editor.format(), editor.modified());
}

} // namespace bv
