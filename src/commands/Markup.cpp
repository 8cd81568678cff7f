#include "commands/Markup.h"

#include "commands/MarkupText.h"
#include "document/ChildWeb.h"
#include "document/RichEdit.h"
#include "document/TagSource.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QGuiApplication>
#include <QPalette>

namespace bv {

QColor ColorDialog1Color = Qt::black;

namespace {
// The word the BODY commands look for: the find text every document window's find component
// is given and that no command changes.
const QString BodySearchWord = QStringLiteral("BODY");

} // namespace

void centreSelection(RichEdit& editor) {
    if (writeHtml5())
        wrapSelection(editor, QStringLiteral("<div style=\"text-align:center\">"),
                      QStringLiteral("</div>"));
    else
        wrapSelection(editor, QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>"));
}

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

bool PrepareBodyTag(TEditForm& document) {
    RichEdit& editor = *document.Editor;
    // The tag names are normalised where they stand: only the letters that change are written,
    // so a large page is not rewritten whole. As a whole-text write would, this drops the
    // characters' attributes and leaves the caret at the start.
    const QList<qsizetype> letters = bodyTagLetters(editor.utf8());
    for (qsizetype i = 0; i < letters.size();) {
        qsizetype j = i + 1;
        while (j < letters.size() && letters[j] == letters[j - 1] + 1)
            ++j;
        QByteArray upper = editor.utf8().sliced(letters[i], j - i).toByteArray().toUpper();
        editor.replaceBytes(letters[i], j - i, upper);
        i = j;
    }
    editor.clearAttributes();
    editor.setSelStart(0);
    const QByteArray word = BodySearchWord.toLatin1();
    const qsizetype at = editor.utf8().indexOf(word);
    if (at < 0) return false;
    editor.setSelStart(editor.bytesToIndex(at));
    editor.setSelLength(BodySearchWord.size());
    editor.insertRaw(QString());
    return true;
}

void backgroundColor(TEditForm& document) {
    if (!PrepareBodyTag(document)) return;
    QString colour;
    const std::optional<QColor> chosen = platform().chooseColor(ColorDialog1Color);
    if (chosen) {
        ColorDialog1Color = *chosen;
        colour = htmlColor(*chosen);
    }
    RichEdit& editor = *document.Editor;
    if (writeHtml5()) {
        // The word goes back, and the colour into the style the tag may have already.
        editor.insertAtCaret(BodySearchWord);
        const qsizetype tag = editor.indexToBytes(editor.selStart()) - BodySearchWord.size() - 1;
        if (!chosen) return;
        if (const auto bytes = withStyleProperty(editor.utf8(), tag, u"background-color", colour))
            editor.replaceBytes(tag, startTagAt(editor.utf8(), tag)->end - tag, *bytes);
        return;
    }
    editor.insertAtCaret(QStringLiteral("BODY BGCOLOR=\""));
    editor.insertAtCaret(colour);
    editor.insertAtCaret(QStringLiteral("\""));
}

void colorTags(RichEdit& editor) {
    const std::optional<QColor> chosen = platform().chooseColor(ColorDialog1Color);
    if (!chosen) return;
    ColorDialog1Color = *chosen;
    const QList<ByteRange> tags = tagSpans(editor.utf8());
    if (tags.isEmpty()) return;
    { editor.setRangeAttributes(tags, CharAttributes{{}, {}, *chosen}); }
    const ByteRange& last = tags.constLast();
    editor.setSelStart(editor.bytesToIndex(last.start + last.length));
}

std::optional<FontChoice> FontDialogFont;

void pageLayout(RichEdit& editor) {
    if (!FontDialogFont)
        FontDialogFont = FontChoice{QStringLiteral("MS Sans Serif"), 10,
                                    QGuiApplication::palette().color(QPalette::WindowText)};
    const std::optional<FontChoice> chosen = platform().chooseFont(*FontDialogFont);
    if (!chosen) return;
    FontDialogFont = *chosen;
    const CharAttributes change{chosen->name, chosen->size, chosen->color};
    if (editor.selLength() > 0)
        editor.setSelAttributes(change);
    else
        editor.setDefAttributes(change);
}

} // namespace bv
