/*
 * Expands the abbreviation before the caret with the Emmet JavaScript library, run in a QJSEngine.
 * Emmet::load must have succeeded before expand can give a result; both callers here see to that.
 * expandAtCaret collects the line, decides between CSS and markup and asks the library, and write
 * puts the result into the page. The command reports why nothing was expanded, while the Tab key
 * filter stays silent and lets the key through. Positions in the page are byte offsets, but
 * positions in the line and in the expansion are QString indexes, so they are converted where the
 * two meet.
 */
#include "commands/Abbreviations.h"

#include "document/RichEdit.h"
#include "html/HtmlLexer.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QKeyEvent>

namespace bv {

namespace {

// Marks around each field of an expansion (the places Emmet's snippets leave for the user), so
// that the caret can go to the first empty one; they are taken out of the text.
constexpr QChar FieldOpen(0x1);
constexpr QChar FieldClose(0x2);

// Runs the library's extract() and expand() for a line; its result is an object with `found`,
// `start`, and `text` or `error`.
const char* const Expander = R"((function (lib) {
  return function (line, caret, type, newline, baseIndent) {
    var found = lib.extract(line, caret, { type: type, lookAhead: false });
    if (!found || !found.abbreviation) return { found: false };
    var options = {
      'output.newline': newline,
      'output.baseIndent': baseIndent,
      'output.field': function (index, placeholder) {
        return '\u0001' + placeholder + '\u0002';
      }
    };
    try {
      var text = lib['default'](found.abbreviation, {
        type: type, syntax: type === 'stylesheet' ? 'css' : 'html', options: options });
      return { found: true, start: found.start, text: text };
    } catch (e) {
      return { found: true, start: found.start, error: String(e && e.message ? e.message : e) };
    }
  };
}))";

// The line's indentation, passed to the library as the base indent so that the further lines of an
// expansion line up with the first.
QString leadingBlanks(const QString& line) {
    qsizetype k = 0;
    while (k < line.size() && (line[k] == QLatin1Char(' ') || line[k] == QLatin1Char('\t')))
        ++k;
    return line.left(k);
}

} // namespace

const QString Emmet::BundledLibrary = QStringLiteral(":/emmet/emmet.cjs");

Emmet::Emmet(QString libraryPath) : path_(std::move(libraryPath)) {}

Emmet::~Emmet() = default;

// Tries only once: after a failure further calls return false at once and error_ keeps the first
// reason. This matters for the Tab key, which would otherwise read the file again on each press.
bool Emmet::load() {
    if (engine_) return true;
    if (tried_) return false;
    tried_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QCoreApplication::translate("Abbreviations", "%1 cannot be read").arg(path_);
        return false;
    }
    const QString source = QString::fromUtf8(file.readAll());
    // Kept in a local variable until every check has passed, so a set engine_ means that the
    // expander is ready for use.
    auto engine = std::make_unique<QJSEngine>();
    // The library is one CommonJS module: its exports are an object handed in.
    const QJSValue lib = engine->evaluate(
        QStringLiteral(
            "(function () { var module = { exports: {} }; var exports = module.exports;\n") +
            source + QStringLiteral("\n; return module.exports; })()"),
        path_);
    // Evaluating without an error is not enough; the two functions the script calls must be there
    // as well.
    if (lib.isError() || !lib.property(QStringLiteral("extract")).isCallable() ||
        !lib.property(QStringLiteral("default")).isCallable()) {
        error_ = lib.isError()
                     ? lib.toString()
                     : QCoreApplication::translate("Abbreviations", "%1 is not the Emmet library")
                           .arg(path_);
        return false;
    }
    // The script is a function that takes the library and returns the function called for each
    // expansion, so it is evaluated and called once here.
    const QJSValue expander = engine->evaluate(QString::fromLatin1(Expander)).call({lib});
    if (!expander.isCallable()) {
        error_ = expander.toString();
        return false;
    }
    // Stored on the engine's global object, from which expand fetches it by the same name.
    engine->globalObject().setProperty(QStringLiteral("branvelExpand"), expander);
    engine_ = std::move(engine);
    return true;
}

Expansion Emmet::expand(const QString& line, qsizetype caret, bool css, const QString& newline) {
    Expansion out;
    if (!engine_) return out;
    const QJSValue expander = engine_->globalObject().property(QStringLiteral("branvelExpand"));
    const QJSValue r =
        expander.call({QJSValue(line), QJSValue(static_cast<int>(caret)),
                       QJSValue(css ? QStringLiteral("stylesheet") : QStringLiteral("markup")),
                       QJSValue(newline), QJSValue(leadingBlanks(line))});
    // Reached when the library's extract throws, because that call lies outside the script's try
    // block. Errors from the expansion itself come back in the error property and are handled
    // below.
    if (r.isError()) {
        out.outcome = Expansion::Outcome::Rejected;
        out.reason = r.toString();
        return out;
    }
    if (!r.property(QStringLiteral("found")).toBool()) return out;
    // An index into line, not a byte offset. It is set before the error check, so a rejected
    // abbreviation has its start as well.
    out.from = r.property(QStringLiteral("start")).toInt();
    if (r.hasProperty(QStringLiteral("error"))) {
        out.outcome = Expansion::Outcome::Rejected;
        out.reason = r.property(QStringLiteral("error")).toString();
        return out;
    }
    // The fields' marks come out; the caret goes to the first empty field, or the first field,
    // or the expansion's end.
    const QString marked = r.property(QStringLiteral("text")).toString();
    // Both are positions in the cleaned text, so the marks do not count. For a link with an empty
    // href and empty content the text becomes <a href=""></a>, and the caret is 9, between the
    // quotes. An empty field is preferred even if a field with a placeholder comes before it.
    qsizetype firstField = -1;
    qsizetype firstEmpty = -1;
    out.text.reserve(marked.size());
    for (qsizetype k = 0; k < marked.size(); ++k) {
        if (marked[k] == FieldOpen) {
            if (firstField < 0) firstField = out.text.size();
            if (firstEmpty < 0 && k + 1 < marked.size() && marked[k + 1] == FieldClose)
                firstEmpty = out.text.size();
            continue;
        }
        if (marked[k] != FieldClose) out.text += marked[k];
    }
    out.caret = firstEmpty >= 0 ? firstEmpty : firstField >= 0 ? firstField : out.text.size();
    out.outcome = Expansion::Outcome::Expanded;
    return out;
}

// One shared instance, made at the first call. The script library is read only when load is
// called.
Emmet& emmet() {
    static Emmet library;
    return library;
}

bool insideStyle(QByteArrayView page, qsizetype at) {
    // Reads a limited stretch before the position instead of the whole page, which keeps this
    // quick on long pages. The loop then moves the start forward to just after a line break, so
    // that lexing does not begin in the middle of a line.
    qsizetype from = std::max<qsizetype>(0, at - html::TagLookBack);
    while (from > 0 && from < at && page[from - 1] != '\n')
        ++from;
    html::Lexer lexer(page, html::TextState, from, at);
    html::Token token;
    bool style = false; // the last start tag was STYLE's
    bool inside = false;
    while (lexer.next(token)) {
        if (token.kind == html::TokenKind::StartTag)
            style = html::sameName(page.sliced(token.nameStart, token.nameEnd - token.nameStart),
                                   "style");
        // The last token decides. With "<style>p" before the position, the raw text after the
        // STYLE tag gives true, and so does a position right at the end of the complete start tag.
        // After "</style>" the last token is neither, so the answer is false although style is
        // still set.
        inside =
            style &&
            ((token.kind == html::TokenKind::StartTag && !token.incomplete && token.end == at) ||
             token.kind == html::TokenKind::RawText);
    }
    return inside;
}

namespace {

// The abbreviation before the editor's caret, as Emmet expands it.
struct AtCaret {
    // lineStart and caret are byte offsets in the page; line is the decoded text between them, and
    // expansion counts its positions in characters of that text.
    qsizetype lineStart = 0;
    qsizetype caret = 0;
    QString line;
    Expansion expansion;
};

AtCaret expandAtCaret(RichEdit& editor, Emmet& library) {
    AtCaret at;
    // With a selection, its end counts as the caret.
    at.caret = editor.indexToBytes(editor.selStart() + editor.selLength());
    at.lineStart = editor.page().lineStart(editor.page().lineOfByte(at.caret));
    at.line = QString::fromUtf8(editor.bytesIn(at.lineStart, at.caret - at.lineStart));
    at.expansion = library.expand(at.line, at.line.size(), insideStyle(editor.utf8(), at.caret),
                                  editor.lineBreak());
    return at;
}

// Writes an expansion over its abbreviation as one undo step, the caret at its first empty place.
void write(RichEdit& editor, const AtCaret& at) {
    const Expansion& e = at.expansion;
    // The part of the line before the abbreviation is encoded again to find its length in bytes.
    // In "é ul" the abbreviation starts at index 2, but 3 bytes into the line, since é takes two.
    const qsizetype from = at.lineStart + at.line.left(e.from).toUtf8().size();
    {
        RichEdit::UndoGroup group(&editor);
        editor.replaceBytes(from, at.caret - from, e.text.toUtf8());
    }
    // Converts the other way in two steps: the text before the caret into bytes, then the byte
    // position into the index the editor expects.
    editor.setSelStart(editor.bytesToIndex(from + e.text.left(e.caret).toUtf8().size()));
}

} // namespace

// Returns a message for the caller to show, or an empty string when the abbreviation was expanded.
// A library that cannot be loaded is reported by a notice instead, and also gives an empty string.
QString expandAbbreviation(RichEdit& editor, Emmet& library) {
    if (!library.load()) {
        platform().notice(
            QCoreApplication::translate("Abbreviations",
                                        "Abbreviations cannot be expanded: the Emmet library "
                                        "cannot be loaded (%1)")
                .arg(library.loadError()));
        return {};
    }
    const AtCaret at = expandAtCaret(editor, library);
    switch (at.expansion.outcome) {
    case Expansion::Outcome::NoAbbreviation:
        return QCoreApplication::translate("Abbreviations", "No abbreviation before the caret");
    case Expansion::Outcome::Rejected:
        return QCoreApplication::translate("Abbreviations", "Not an abbreviation: %1")
            .arg(at.expansion.reason);
    case Expansion::Outcome::Expanded:
        break;
    }
    write(editor, at);
    return {};
}

// The editor is the parent, so the filter is destroyed together with it. The library is held by
// reference and has to outlive the filter.
AbbreviationKey::AbbreviationKey(RichEdit* editor, Emmet& library)
    : QObject(editor), editor_(editor), library_(library) {
    editor->installEventFilter(this);
}

bool AbbreviationKey::eventFilter(QObject* watched, QEvent* event) {
    // Only the objects' addresses are compared: the editor may be on its way out.
    if (event->type() != QEvent::KeyPress || watched != static_cast<QObject*>(editor_))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Any modifier, as in Shift+Tab, leaves the key to the editor. The preference is read at each
    // press, so switching it takes effect at once.
    if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier ||
        !Preferences::current().flag(QStringLiteral("ExpandAbbreviations")))
        return false;
    bool expanded = false;
    guard([&] {
        const qsizetype caret = editor_->page().caretByte();
        // A selection, where caret and anchor differ, keeps the normal Tab, and so does an active
        // list in the editor.
        if (caret != editor_->anchorByte() || editor_->isListActive()) return;
        // Tab after a blank or at a line's start, or without the library, is a Tab.
        const char before = caret > 0 ? editor_->bytesIn(caret - 1, 1)[0] : '\n';
        if (before == ' ' || before == '\t' || before == '\n' || before == '\r') return;
        if (!library_.load()) return;
        const AtCaret at = expandAtCaret(*editor_, library_);
        if (at.expansion.outcome != Expansion::Outcome::Expanded) return;
        write(*editor_, at);
        // Set only after the text has been written; on each earlier return the Tab still reaches
        // the editor.
        expanded = true;
    });
    // Returning true stops the event here, so an expansion does not insert a tab as well.
    return expanded;
}

} // namespace bv
