/*
 * Builds the markup of tables, forms, form components, list options and frame-set pages as plain
 * strings. Functions whose names end in 5 go through html5StartTag for their start tags, while
 * their counterparts join upper-case text directly. Both table builders share appendRows and the
 * same TableSpec. They do not call toInteger or checkTableSize, so a caller has to parse and check
 * the numbers before asking for the lines. Nothing is remembered between calls.
 */
#include "dialogs/structures/StructureHtml.h"

#include <QCoreApplication>

#include "dialogs/Html5Markup.h"
#include "platform/Error.h"

#include <limits>

namespace bv {

namespace {

// Gives 0 to 15 for an ASCII digit or letter of either case, or -1 for anything else, including
// digits of other scripts. Decimal input uses it too, so the caller must also reject values that
// reach its base.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

} // namespace

// Skips blanks, lets an optional prefix set the base or the sign, then accumulates digits. "$1F"
// gives 1, then 1 * 16 + 15 = 31. Sign and "$" exclude each other, so "-$10" and "$-1" both raise
// the error, as does a blank after the digits.
int toInteger(const QString& text) {
    const auto invalid = [&] {
        return Error(format(
            QCoreApplication::translate("StructureHtml", "'%s' is not a valid integer value"),
            text));
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    // Catches empty text and text made of blanks alone, before text.at(i) would read past the end.
    if (i == n) throw invalid();

    int base = 10;
    bool negative = false;
    if (text.at(i) == u'$') {
        base = 16;
        ++i;
    } else if (text.at(i) == u'+' || text.at(i) == u'-') {
        negative = text.at(i) == u'-';
        ++i;
    }
    // A lone "$", "+" or "-" has no digits; without this test the loop below would not run and the
    // result would be 0.
    if (i == n) throw invalid();

    // Accumulated as a magnitude; the limit leaves room for the most negative value.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1
                                  : qint64(std::numeric_limits<int>::max());
    qint64 value = 0;
    for (; i < n; ++i) {
        const int d = hexDigit(text.at(i));
        // The second test turns away hexadecimal letters in a decimal number: "1A" fails because
        // 10 is not below base 10.
        if (d < 0 || d >= base) throw invalid();
        value = value * base + d;
        // Testing after each digit keeps the 64-bit value from overflowing however long the text
        // is. "2147483648" fails here, while "-2147483648" passes because its limit is one higher.
        // Hexadecimal input has the positive limit, so "$80000000" fails too.
        if (value > limit) throw invalid();
    }
    // Negated while still 64 bits wide, because 2147483648 does not fit an int but its negative
    // does.
    return static_cast<int>(negative ? -value : value);
}

void checkTableSize(int rows, int columns) {
    // Without rows the builders write no cells, whatever the column count.
    if (rows <= 0) return;
    // Widened before multiplying, since 100000 by 100000 would overflow an int. Taking at least
    // one column keeps the limit in force for empty rows, which still cost two lines each. 400 by
    // 250 gives exactly 100000 and passes; 401 by 250 gives 100250 and raises the error.
    const qint64 cells = qint64(rows) * qint64(std::max(columns, 1));
    if (cells > MaxTableCells)
        throw Error(format(
            QCoreApplication::translate("StructureHtml",
                                        "A table of %s cells is too large; at most 100000 cells "
                                        "can be created at once"),
            QString::number(cells)));
}

namespace {
// The rows of a table, each its start tag, its cells and its end tag on lines of their own.
void appendRows(QStringList& lines, qsizetype rows, qsizetype columns, const QString& cell,
                const QString& rowStart, const QString& rowEnd) {
    // Adds rows * (columns + 2) lines: 2 rows of 3 columns make 10. With no columns a row is just
    // its start and end tag.
    for (qsizetype r = 0; r < rows; ++r) {
        lines << rowStart;
        for (qsizetype c = 0; c < columns; ++c)
            lines << cell;
        lines << rowEnd;
    }
}
} // namespace

QStringList tableLines(const TableSpec& spec) {
    // The blank after TABLE separates the free text from the tag name, and each attribute added
    // below brings its own leading blank, so any subset of them can be combined.
    QString start = QStringLiteral("<TABLE ") + spec.extraHtml;
    if (spec.border) start += QStringLiteral(" BORDER");
    if (spec.sizes)
        start += QStringLiteral(" WIDTH=") + spec.width + QStringLiteral(" HEIGHT=") + spec.height;
    if (spec.spacing) start += QStringLiteral(" CELLSPACING=") + spec.spacingValue;
    if (spec.padding) start += QStringLiteral(" CELLPADDING=") + spec.paddingValue;
    start += QLatin1Char('>');

    QStringList lines;
    // Negative counts become 0, which gives a table without rows and keeps the size passed to
    // reserve positive.
    const qsizetype rows = std::max(spec.rows, 0);
    const qsizetype columns = std::max(spec.columns, 0);
    // The 3 stands for the start tag, the caption and the end tag; without a caption one place
    // stays spare.
    lines.reserve(3 + rows * (columns + 2));
    lines << start;
    if (spec.caption)
        lines << QStringLiteral("<CAPTION>") + spec.captionText + QStringLiteral("</CAPTION>");
    appendRows(lines, rows, columns, QStringLiteral("     <TD>  </TD>"), QStringLiteral("<TR>"),
               QStringLiteral("</TR>"));
    lines << QStringLiteral("</TABLE>");
    return lines;
}

namespace {
// An option that is switched off and one switched on with an empty field both come out as no
// value.
std::optional<QString> given(bool wanted, const QString& text) {
    if (!wanted || text.isEmpty()) return std::nullopt;
    return text;
}
// The empty test comes first, so cssLength is not called for a field left blank.
std::optional<QString> lengthGiven(bool wanted, const QString& text) {
    if (!wanted || text.isEmpty()) return std::nullopt;
    return cssLength(text);
}
} // namespace

// Returns an entry for each attribute even when its field is off; such an entry then carries no
// value, or a false flag for the bare BORDER. The described markup has five entries and HTML5
// four, because there tableCellStyle puts the padding on the cells. The last element of an entry
// names the counterpart in the other markup, and padding has none.
std::vector<FieldValue> tableValues(const TableSpec& spec, bool html5) {
    if (!html5)
        return {
            {"BORDER", std::nullopt, spec.border, {"style:border"}},
            {"WIDTH", given(spec.sizes, spec.width), false, {"style:width"}},
            {"HEIGHT", given(spec.sizes, spec.height), false, {"style:height"}},
            {"CELLSPACING",
             given(spec.spacing, spec.spacingValue),
             false,
             {"style:border-spacing"}},
            {"CELLPADDING", given(spec.padding, spec.paddingValue)},
        };
    return {
        cssValue("border", spec.border ? std::optional(QStringLiteral("1px solid")) : std::nullopt,
                 "BORDER"),
        cssValue("width", lengthGiven(spec.sizes, spec.width), "WIDTH"),
        cssValue("height", lengthGiven(spec.sizes, spec.height), "HEIGHT"),
        cssValue("border-spacing", lengthGiven(spec.spacing, spec.spacingValue), "CELLSPACING"),
    };
}

// Joins up to two declarations with a semicolon, so border alone gives "border:1px solid" with no
// trailing separator. The empty result for neither is what tableLines5 tests.
QString tableCellStyle(const TableSpec& spec) {
    QStringList declarations;
    if (spec.border) declarations << QStringLiteral("border:1px solid");
    if (const auto padding = lengthGiven(spec.padding, spec.paddingValue))
        declarations << QStringLiteral("padding:") + *padding;
    return declarations.join(QLatin1Char(';'));
}

QStringList tableLines5(const TableSpec& spec) {
    QStringList lines;
    const qsizetype rows = std::max(spec.rows, 0);
    const qsizetype columns = std::max(spec.columns, 0);
    lines.reserve(3 + rows * (columns + 2));
    lines << html5StartTag(QStringLiteral("table"), tableValues(spec, true), spec.extraHtml);
    if (spec.caption)
        lines << QStringLiteral("<caption>") + spec.captionText + QStringLiteral("</caption>");
    const QString style = tableCellStyle(spec);
    // An empty style leaves the attribute out altogether. The cell text is built once and repeated
    // for all cells.
    const QString cell =
        QStringLiteral("     <td") +
        (style.isEmpty() ? QString() : QStringLiteral(" style=") + quotedValue(style)) +
        QStringLiteral(">  </td>");
    appendRows(lines, rows, columns, cell, QStringLiteral("<tr>"), QStringLiteral("</tr>"));
    lines << QStringLiteral("</table>");
    return lines;
}

// Scheme and address are joined with nothing between them, so any separator has to come with one
// of the two.
QString formStartTag5(const FormStartSpec& spec) {
    return html5StartTag(QStringLiteral("form"),
                         {{"METHOD", spec.post ? QStringLiteral("post") : QStringLiteral("get")},
                          {"ACTION", spec.scheme + spec.url}},
                         spec.extraHtml);
}

// Compares the kind with the English words of componentKinds, case included, so a translated or
// retyped kind gives nullopt.
std::optional<QString> componentLine5(const QString& kind, const ComponentSpec& s) {
    const auto input = [&](const char* type, std::vector<FieldValue> values) {
        // TYPE goes in front of the fields; the vector is taken by value, so the insertion changes
        // only this copy.
        values.insert(values.begin(), FieldValue{"TYPE", QLatin1String(type)});
        return html5StartTag(QStringLiteral("input"), values);
    };
    // Turns empty text into a missing value, so that the attribute can be left out rather than
    // written empty.
    const auto field = [](const char* name, const QString& text) {
        return FieldValue{name, text.isEmpty() ? std::nullopt : std::optional(text)};
    };
    if (kind == QLatin1String("Textbox"))
        return input("text", {field("NAME", s.name), field("SIZE", s.size)});
    if (kind == QLatin1String("Passwordbox"))
        return input("password", {field("NAME", s.name), field("SIZE", s.size)});
    if (kind == QLatin1String("Radiobutton") || kind == QLatin1String("Checkbox"))
        return input(
            kind == QLatin1String("Radiobutton") ? "radio" : "checkbox",
            {field("NAME", s.name), field("VALUE", s.value), {"CHECKED", std::nullopt, s.checked}});
    // The end tag follows at once, so the text area starts empty, while the one from componentLine
    // holds two blanks.
    if (kind == QLatin1String("Textarea"))
        return html5StartTag(
                   QStringLiteral("textarea"),
                   {field("NAME", s.name), field("ROWS", s.rows), field("COLS", s.columns)}) +
               QStringLiteral("</textarea>");
    // For the two buttons the name field supplies the VALUE, which browsers show as the caption.
    if (kind == QLatin1String("Submit button")) return input("submit", {field("VALUE", s.name)});
    if (kind == QLatin1String("Reset button")) return input("reset", {field("VALUE", s.name)});
    // Only the start tag is returned; the options and the end tag are appended afterwards by
    // TListboxs.
    if (kind == QLatin1String("Listbox"))
        return html5StartTag(QStringLiteral("select"), {field("NAME", s.name),
                                                        field("SIZE", s.size),
                                                        {"MULTIPLE", std::nullopt, s.multiselect}});
    return std::nullopt;
}

// The value is handed on even when empty, unlike the component fields. HTML treats the two cases
// differently: an option without a value submits its text.
QString optionLine5(const QString& value, const QString& text) {
    return html5StartTag(QStringLiteral("option"), {{"VALUE", value}}) + text +
           QStringLiteral("</option>");
}

QString formStartTag(const FormStartSpec& spec) {
    return QStringLiteral("<FORM ") + spec.extraHtml + QLatin1Char(' ') +
           (spec.post ? QStringLiteral("METHOD=\"Post\" ") : QStringLiteral("METHOD=\"Get\" ")) +
           QStringLiteral("ACTION=\"") + spec.scheme + spec.url + QStringLiteral("\">");
}

// These words are also the keys that componentLine and componentLine5 compare with. Changing a
// spelling here without changing it in both makes that kind yield no line.
QStringList componentKinds() {
    // Shown translated in the context "Choices".
    return {QT_TRANSLATE_NOOP("Choices", "Textbox"),
            QT_TRANSLATE_NOOP("Choices", "Passwordbox"),
            QT_TRANSLATE_NOOP("Choices", "Radiobutton"),
            QT_TRANSLATE_NOOP("Choices", "Checkbox"),
            QT_TRANSLATE_NOOP("Choices", "Textarea"),
            QT_TRANSLATE_NOOP("Choices", "Listbox"),
            QT_TRANSLATE_NOOP("Choices", "Submit button"),
            QT_TRANSLATE_NOOP("Choices", "Reset button")};
}

std::optional<QString> componentLine(const QString& kind, const ComponentSpec& s) {
    // Either the bare word or nothing goes before the closing bracket, so an unchecked box just
    // leaves a blank there.
    const QString checked = s.checked ? QStringLiteral("CHECKED") : QString();
    if (kind == QLatin1String("Textbox"))
        return QStringLiteral("<INPUT TYPE=\"Text\" Name=\"") + s.name +
               QStringLiteral("\" Size=\"") + s.size + QStringLiteral("\">");
    if (kind == QLatin1String("Passwordbox"))
        return QStringLiteral("<INPUT TYPE=\"Password\" Name=\"") + s.name +
               QStringLiteral("\" Size=\"") + s.size + QStringLiteral("\">");
    if (kind == QLatin1String("Radiobutton"))
        return QStringLiteral("<INPUT TYPE=\"Radio\" Name=\"") + s.name +
               QStringLiteral("\" VALUE=\"") + s.value + QStringLiteral("\" ") + checked +
               QStringLiteral(">");
    if (kind == QLatin1String("Checkbox"))
        return QStringLiteral("<INPUT TYPE=\"Checkbox\" Name=\"") + s.name +
               QStringLiteral("\" VALUE=\"") + s.value + QStringLiteral("\" ") + checked +
               QStringLiteral(">");
    if (kind == QLatin1String("Textarea"))
        return QStringLiteral("<TEXTAREA NAME=\"") + s.name + QStringLiteral("\" ROWS=\"") +
               s.rows + QStringLiteral("\" COLS=\"") + s.columns +
               QStringLiteral("\">  </TEXTAREA>");
    if (kind == QLatin1String("Submit button"))
        return QStringLiteral("<INPUT TYPE=\"Submit\" VALUE=\"") + s.name + QStringLiteral("\">");
    if (kind == QLatin1String("Reset button"))
        return QStringLiteral("<INPUT TYPE=\"Reset\" VALUE=\"") + s.name + QStringLiteral("\">");
    if (kind == QLatin1String("Listbox"))
        return QStringLiteral("<SELECT NAME=\"") + s.name + QStringLiteral("\" SIZE=\"") + s.size +
               QStringLiteral("\" ") + (s.multiselect ? QStringLiteral("MULTIPLE") : QString()) +
               QStringLiteral(">");
    return std::nullopt;
}

// No end tag is written: HTML 4 lets the next OPTION or the end of the SELECT close it.
QString optionLine(const QString& value, const QString& text) {
    return QStringLiteral("<OPTION VALUE=\"") + value + QStringLiteral("\">") + text;
}

QStringList framesPageLines(const FramesSpec& spec) {
    const QString border = spec.border == QLatin1String("No")
                               ? QStringLiteral(" FRAMEBORDER=\"yes\" BORDER=0")
                               : QStringLiteral(" ");
    // Sizes 30 and 70 become "30%,70%" in percent and "30,70" in pixels, quotes included, ready to
    // follow ROWS= or COLS=.
    const QString sizes = spec.percent
                              ? QStringLiteral("\"") + spec.first.size + QStringLiteral("%,") +
                                    spec.second.size + QStringLiteral("%\"")
                              : QStringLiteral("\"") + spec.first.size + QStringLiteral(",") +
                                    spec.second.size + QStringLiteral("\"");
    const auto frame = [&](const FrameSpec& f) {
        // Only an exact "No" fixes the frame; other text, even empty, leaves it resizable.
        const QString resize =
            f.resizable == QLatin1String("No") ? QStringLiteral("NORESIZE") : QString();
        return QStringLiteral("<FRAME SRC=\"") + f.file + QStringLiteral("\" NAME=\"") + f.name +
               QStringLiteral("\" SCROLLING=\"") + f.scrolling + QStringLiteral("\"") + border +
               QStringLiteral(" MARGINHEIGHT=1 MARGINWIDTH=1 ") + resize + QStringLiteral(">");
    };
    // Frames take the listed sizes in document order, so the first frame must come first to be the
    // top or left one. There is no BODY because in HTML 4 the FRAMESET takes its place.
    return {QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            QStringLiteral("<TITLE>Framepage</TITLE>"),
            QStringLiteral("</HEAD>"),
            (spec.rows ? QStringLiteral("<FRAMESET ROWS=") : QStringLiteral("<FRAMESET COLS=")) +
                sizes + border + QStringLiteral(">"),
            frame(spec.first),
            frame(spec.second),
            QStringLiteral("</FRAMESET>"),
            QStringLiteral("<NOFRAMES></NOFRAMES>"),
            QStringLiteral("</HTML>")};
}

} // namespace bv
