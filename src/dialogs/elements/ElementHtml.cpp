#include "dialogs/elements/ElementHtml.h"

#include <QRegularExpression>
#include <algorithm>

namespace bv {

QString localFileUrl(const QString& path) {
    return QStringLiteral("FILE://") + path;
}

QString sourceUrl(bool fromDisk, const QString& text) {
    return fromDisk ? localFileUrl(text) : text;
}

QStringList linkSchemes() {
    return {QStringLiteral("HTTP://"), QStringLiteral("MAILTO:"), QStringLiteral("NEWS:"),
            QStringLiteral("FTP://"),  QStringLiteral("FILE://"), QStringLiteral("GOPHER://")};
}

QString hyperlinkHtml(const QString& scheme, const QString& url, const QString& extraHtml,
                      const QString& text) {
    return QStringLiteral("<A HREF=\"") + scheme + url + QStringLiteral("\" ") + extraHtml +
           QStringLiteral(">") + text + QStringLiteral("</A>");
}

QString imageHtml(const ImageElement& image) {
    QString out;
    if (image.link)
        out += QStringLiteral("<A HREF=\"") + image.linkScheme + image.linkUrl +
               QStringLiteral("\" ") + image.linkExtraHtml + QStringLiteral(">");
    out += QStringLiteral("<IMG SRC=\"") + imageAddress(image);
    out += QStringLiteral("\" ") + image.extraHtml + QStringLiteral(" ");
    if (image.alt) out += QStringLiteral("ALT=\"") + *image.alt + QStringLiteral("\" ");
    if (image.height) out += QStringLiteral("HEIGHT=") + *image.height + QStringLiteral(" ");
    if (image.width) out += QStringLiteral("WIDTH=") + *image.width + QStringLiteral(" ");
    if (image.spacing)
        out += QStringLiteral("HSPACE=") + image.hspace + QStringLiteral(" VSPACE=") +
               image.vspace + QStringLiteral(" ");
    out += QStringLiteral("BORDER=") + image.border + QStringLiteral(" ");
    if (image.align) out += QStringLiteral("ALIGN=") + *image.align;
    out += QStringLiteral(">");
    if (image.link) out += QStringLiteral("</A>");
    return out;
}

QString imageAddress(const ImageElement& image) {
    if (image.sourceUrl) return *image.sourceUrl;
    return (image.fromDisk ? QStringLiteral("FILE://") : QStringLiteral("HTTP://")) + image.source;
}

ListLines listStyleLines(const QString& style, bool html5) {
    struct Entry {
        const char* style;
        const char* opening;
        const char* closing;
        const char* opening5;
        const char* closing5;
    };
    static const Entry table[] = {
        {"Circles", "<UL TYPE=CIRCLE>", "</UL>", "<ul style=\"list-style-type:circle\">", "</ul>"},
        {"Squares", "<UL TYPE=SQUARE>", "</UL>", "<ul style=\"list-style-type:square\">", "</ul>"},
        {"Numbers", "<OL>", "</OL>", "<ol>", "</ol>"},
        {"", "<OL>", "</OL>", "<ol>", "</ol>"},
        {"Capital letters", "<OL TYPE=A>", "</OL>", "<ol type=\"A\">", "</ol>"},
        {"Normal letters", "<OL TYPE=a>", "</OL>", "<ol type=\"a\">", "</ol>"},
        {"Roman numbers (caps)", "<OL TYPE=I>", "</OL>", "<ol type=\"I\">", "</ol>"},
        {"Roman numbers (norm)", "<OL TYPE=i>", "</OL>", "<ol type=\"i\">", "</ol>"},
    };
    for (const Entry& e : table)
        if (style == QLatin1String(e.style))
            return html5 ? ListLines{QLatin1String(e.opening5), QLatin1String(e.closing5)}
                         : ListLines{QLatin1String(e.opening), QLatin1String(e.closing)};
    return {};
}

QStringList listHtmlLines(const QString& style, const QStringList& items) {
    if (items.isEmpty()) return {};
    const ListLines lines = listStyleLines(style);
    QStringList out;
    if (!lines.opening.isEmpty()) out << lines.opening;
    for (const QString& item : items)
        out << QStringLiteral("  <LI>") + item + QStringLiteral("<BR>");
    if (!lines.closing.isEmpty()) out << lines.closing;
    return out;
}

QString horizontalLineHtml(const QString& size, const QString& width, bool percent,
                           const QString& align, bool shaded) {
    return QStringLiteral("<HR SIZE=") + size + QStringLiteral(" WIDTH=") + width +
           (percent ? QStringLiteral("%") : QString()) + QStringLiteral(" ALIGN=") + align +
           (shaded ? QStringLiteral(">") : QStringLiteral(" NOSHADE>"));
}

QString fontOpenTag(const QString& face, const QString& size, const QString& color) {
    return QStringLiteral("<FONT FACE=") + face + QStringLiteral(" SIZE=") + size +
           QStringLiteral(" COLOR=") + color + QStringLiteral(">");
}

QString fontCloseTag() {
    return QStringLiteral("</FONT>");
}

QString backgroundImageHtml(const QString& source) {
    return QStringLiteral("BODY BACKGROUND=\"") + source + QStringLiteral("\"");
}

QString linkColorsHtml(const QString& link, const QString& visitedLink) {
    return QStringLiteral("BODY LINK=\"") + link + QStringLiteral("\" VLINK=\"") + visitedLink +
           QStringLiteral("\" ");
}

QString bodyWord() {
    return QStringLiteral("BODY");
}

QString backgroundSoundHtml(const QString& source, const std::optional<QString>& loop) {
    QString out = QStringLiteral("<BGSOUND SRC=") + source;
    if (loop) out += QStringLiteral(" LOOP=") + *loop;
    return out + QStringLiteral(">");
}

} // namespace bv

// ---- HTML5 and CSS ----

namespace bv {

QString hyperlinkHtml5(const QString& address, const QString& extraHtml, const QString& text) {
    return html5StartTag(QStringLiteral("a"), {{"HREF", address}}, extraHtml) + text +
           QStringLiteral("</a>");
}

namespace {
// The image alignments as CSS: a float for left and right, a vertical alignment otherwise.
struct AlignCss {
    const char* align;
    const char* property;
    const char* value;
};
constexpr AlignCss ImageAligns[] = {
    {"left", "float", "left"},
    {"right", "float", "right"},
    {"top", "vertical-align", "top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "bottom"},
    {"texttop", "vertical-align", "text-top"},
    {"baseline", "vertical-align", "baseline"},
    {"absmiddle", "vertical-align", "middle"},
    {"absbottom", "vertical-align", "bottom"},
};

const AlignCss* imageAlign(const std::optional<QString>& align) {
    if (!align) return nullptr;
    for (const AlignCss& a : ImageAligns)
        if (align->compare(QLatin1String(a.align), Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

std::optional<QString> presentText(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}
} // namespace

std::vector<FieldValue> imageValues(const ImageElement& image, const QString& source, bool html5) {
    if (!html5)
        return {
            {"SRC", source},
            {"ALT", image.alt},
            {"HEIGHT", image.height},
            {"WIDTH", image.width},
            {"HSPACE",
             image.spacing ? presentText(image.hspace) : std::nullopt,
             false,
             {"style:margin"}},
            {"VSPACE",
             image.spacing ? presentText(image.vspace) : std::nullopt,
             false,
             {"style:margin"}},
            // An unchecked border is 0, as the dialog writes it.
            {"BORDER", presentText(image.border), false, {"style:border"}},
            {"ALIGN", image.align, false, {"style:float", "style:vertical-align"}},
        };
    std::optional<QString> margin;
    if (image.spacing && (!image.hspace.isEmpty() || !image.vspace.isEmpty()))
        margin = cssLength(image.vspace.isEmpty() ? QStringLiteral("0") : image.vspace) +
                 QLatin1Char(' ') +
                 cssLength(image.hspace.isEmpty() ? QStringLiteral("0") : image.hspace);
    std::optional<QString> border;
    if (!image.border.isEmpty() && image.border != QLatin1String("0"))
        border = cssLength(image.border) + QStringLiteral(" solid");
    const AlignCss* align = imageAlign(image.align);
    const auto aligned = [&](const char* property) -> std::optional<QString> {
        if (align == nullptr || qstrcmp(align->property, property) != 0) return std::nullopt;
        return QLatin1String(align->value);
    };
    // HTML5 wants an alternative text on every image: an empty one says it is decoration.
    return {
        {"SRC", source},
        {"ALT", image.alt.value_or(QString())},
        {"WIDTH", image.width},
        {"HEIGHT", image.height},
        {"style:margin", margin, false, {"HSPACE", "VSPACE"}},
        {"style:border", border, false, {"BORDER"}},
        {"style:float", aligned("float"), false, {"ALIGN"}},
        {"style:vertical-align", aligned("vertical-align"), false, {"ALIGN"}},
    };
}

QString imageHtml5(const ImageElement& image) {
    const QString source = imageAddress(image);
    QString out;
    if (image.link)
        out += html5StartTag(QStringLiteral("a"), {{"HREF", image.linkScheme + image.linkUrl}},
                             image.linkExtraHtml);
    out += html5StartTag(QStringLiteral("img"), imageValues(image, source, true), image.extraHtml);
    if (image.link) out += QStringLiteral("</a>");
    return out;
}

ImageElement imageOf(QByteArrayView page, const StartTag& tag) {
    ImageElement image;
    const auto text = [&](QByteArrayView name) { return attributeText(page, tag, name); };
    const auto css = [&](QStringView property) { return styleText(page, tag, property); };
    image.alt = text("ALT");
    image.height = text("HEIGHT");
    image.width = text("WIDTH");
    const std::optional<QString> hspace = text("HSPACE");
    const std::optional<QString> vspace = text("VSPACE");
    image.spacing = hspace || vspace;
    image.hspace = hspace.value_or(QString());
    image.vspace = vspace.value_or(QString());
    if (const auto margin = css(u"margin"); margin && !image.spacing) {
        const QStringList parts = margin->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        image.spacing = true;
        image.vspace = withoutPixels(parts.value(0));
        image.hspace = withoutPixels(parts.value(1, parts.value(0)));
    }
    image.border = text("BORDER").value_or(QStringLiteral("0"));
    if (const auto border = css(u"border"); border && !text("BORDER"))
        image.border = withoutPixels(border->section(QLatin1Char(' '), 0, 0));
    image.align = text("ALIGN");
    if (!image.align) {
        const std::optional<QString> f = css(u"float");
        const std::optional<QString> v = css(u"vertical-align");
        for (const AlignCss& a : ImageAligns) {
            const std::optional<QString>& given = qstrcmp(a.property, "float") == 0 ? f : v;
            if (given && given->compare(QLatin1String(a.value), Qt::CaseInsensitive) == 0) {
                image.align = QLatin1String(a.align);
                break;
            }
        }
    }
    return image;
}

QStringList listHtmlLines5(const QString& style, const QStringList& items) {
    if (items.isEmpty()) return {};
    const ListLines lines = listStyleLines(style, true);
    QStringList out;
    // A list item stands only in a list: a style the dialog does not know gets a plain one.
    out << (lines.opening.isEmpty() ? QStringLiteral("<ul>") : lines.opening);
    for (const QString& item : items)
        out << QStringLiteral("  <li>") + item + QStringLiteral("</li>");
    out << (lines.closing.isEmpty() ? QStringLiteral("</ul>") : lines.closing);
    return out;
}

namespace {
struct LineAlign {
    const char* align;
    const char* left;
    const char* right;
};
constexpr LineAlign LineAligns[] = {
    {"Center", "auto", "auto"}, {"Left", "0", "auto"}, {"Right", "auto", "0"}};
} // namespace

std::vector<FieldValue> horizontalLineValues(const HorizontalLine& line, bool html5) {
    const std::optional<QString> width =
        line.width.isEmpty()
            ? std::nullopt
            : std::optional(line.width + (line.percent ? QStringLiteral("%") : QString()));
    if (!html5)
        return {
            {"SIZE", presentText(line.size), false, {"style:height"}},
            {"WIDTH", width, false, {"style:width"}},
            {"ALIGN", presentText(line.align), false, {"style:margin-left", "style:margin-right"}},
            {"NOSHADE", std::nullopt, !line.shaded, {"style:border", "style:background-color"}},
        };
    const LineAlign* align = nullptr;
    for (const LineAlign& a : LineAligns)
        if (line.align.compare(QLatin1String(a.align), Qt::CaseInsensitive) == 0) align = &a;
    const auto side = [&](const char* LineAlign::*which) -> std::optional<QString> {
        if (align == nullptr) return std::nullopt;
        return QLatin1String(align->*which);
    };
    // An unshaded line is a solid bar: no border, a colour of its own.
    const auto flat = [&](const char* value) -> std::optional<QString> {
        if (line.shaded) return std::nullopt;
        return QLatin1String(value);
    };
    return {
        cssValue("height", line.size.isEmpty() ? std::nullopt : std::optional(cssLength(line.size)),
                 "SIZE"),
        cssValue("width",
                 line.width.isEmpty()
                     ? std::nullopt
                     : std::optional(line.percent ? line.width + QStringLiteral("%")
                                                  : cssLength(line.width)),
                 "WIDTH"),
        cssValue("margin-left", side(&LineAlign::left), "ALIGN"),
        cssValue("margin-right", side(&LineAlign::right), "ALIGN"),
        cssValue("border", flat("none"), "NOSHADE"),
        cssValue("background-color", flat("gray"), "NOSHADE"),
    };
}

HorizontalLine horizontalLineOf(QByteArrayView page, const StartTag& tag) {
    const auto text = [&](QByteArrayView name) { return attributeText(page, tag, name); };
    const auto css = [&](QStringView property) { return styleText(page, tag, property); };
    HorizontalLine line;
    line.size = text("SIZE").value_or(withoutPixels(css(u"height").value_or(QString())));
    QString width = text("WIDTH").value_or(withoutPixels(css(u"width").value_or(QString())));
    line.percent = width.isEmpty() || width.endsWith(QLatin1Char('%'));
    if (width.endsWith(QLatin1Char('%'))) width.chop(1);
    line.width = width;
    line.align = text("ALIGN").value_or(QString());
    if (!text("ALIGN")) {
        const QString left = css(u"margin-left").value_or(QString());
        const QString right = css(u"margin-right").value_or(QString());
        for (const LineAlign& a : LineAligns)
            if (left == QLatin1String(a.left) && right == QLatin1String(a.right))
                line.align = QLatin1String(a.align);
    }
    line.shaded = tag.attribute("NOSHADE") == nullptr && css(u"border") != QStringLiteral("none");
    return line;
}

namespace {
// The font sizes 1 to 7 as CSS names them.
const char* const FontSizes[] = {"x-small", "small",    "medium",   "large",
                                 "x-large", "xx-large", "xxx-large"};

QString cssFontSize(const QString& size) {
    bool ok = false;
    const int n = size.toInt(&ok);
    if (ok && n >= 1 && n <= 7 && !size.startsWith(QLatin1Char('+')))
        return QLatin1String(FontSizes[n - 1]);
    return cssLength(size);
}

QString fontSizeOf(const QString& css) {
    for (int i = 0; i < 7; ++i)
        if (css.compare(QLatin1String(FontSizes[i]), Qt::CaseInsensitive) == 0)
            return QString::number(i + 1);
    return css;
}

// A font name with a space needs its quotes in CSS; a list of names is taken as written.
QString cssFontFamily(const QString& face) {
    if (face.contains(QLatin1Char(' ')) && !face.contains(QLatin1Char(',')) &&
        !face.contains(QLatin1Char('\'')) && !face.contains(QLatin1Char('"')))
        return QLatin1Char('\'') + face + QLatin1Char('\'');
    return face;
}

QString unquotedFamily(QString family) {
    if (family.size() >= 2 && (family.startsWith(QLatin1Char('\'')) || family.startsWith(u'"')) &&
        family.endsWith(family.front()) && !family.contains(QLatin1Char(',')))
        return family.sliced(1, family.size() - 2);
    return family;
}

std::optional<QString> cssOf(const QString& text, QString (*convert)(const QString&)) {
    if (text.isEmpty()) return std::nullopt;
    return convert(text);
}
} // namespace

std::vector<FieldValue> fontValues(const FontFields& font, bool html5) {
    if (!html5)
        return {{"FACE", presentText(font.face), false, {"style:font-family"}},
                {"SIZE", presentText(font.size), false, {"style:font-size"}},
                {"COLOR", presentText(font.color), false, {"style:color"}}};
    return {cssValue("font-family", cssOf(font.face, cssFontFamily), "FACE"),
            cssValue("font-size", cssOf(font.size, cssFontSize), "SIZE"),
            cssValue("color", presentText(font.color), "COLOR")};
}

FontFields fontOf(QByteArrayView page, const StartTag& tag) {
    const auto text = [&](QByteArrayView name) { return attributeText(page, tag, name); };
    const auto css = [&](QStringView property) {
        return styleText(page, tag, property).value_or(QString());
    };
    return {text("FACE").value_or(unquotedFamily(css(u"font-family"))),
            text("SIZE").value_or(fontSizeOf(css(u"font-size"))),
            text("COLOR").value_or(css(u"color"))};
}

QString fontOpenTag5(const FontFields& font) {
    return html5StartTag(QStringLiteral("span"), fontValues(font, true));
}

QString fontCloseTag5() {
    return QStringLiteral("</span>");
}

namespace {
QString urlOf(const QString& css) {
    static const QRegularExpression url(
        QStringLiteral(
            "url\\(\\s*(?:'((?:[^'\\\\]|\\\\.)*)'|\"((?:[^\"\\\\]|\\\\.)*)\"|([^)]*))\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = url.match(css);
    if (!m.hasMatch()) return {};
    QString out = m.captured(1) + m.captured(2) + m.captured(3).trimmed();
    static const QRegularExpression escape(QStringLiteral("\\\\(.)"));
    return out.replace(escape, QStringLiteral("\\1"));
}
} // namespace

std::vector<FieldValue> backgroundImageValues(const QString& source, bool html5) {
    if (!html5) return {{"BACKGROUND", source, false, {"style:background-image"}}};
    return {cssValue("background-image", cssUrl(source), "BACKGROUND")};
}

QString backgroundImageOf(QByteArrayView page, const StartTag& tag) {
    if (const auto a = attributeText(page, tag, "BACKGROUND")) return *a;
    return urlOf(styleText(page, tag, u"background-image").value_or(QString()));
}

QString linkColorsStyle(const QString& link, const QString& visitedLink) {
    return QStringLiteral("<style>a:link{color:") + link + QStringLiteral("}a:visited{color:") +
           visitedLink + QStringLiteral("}</style>");
}

HeadInsertion headInsertion(QByteArrayView page, qsizetype bodyTag) {
    const QByteArrayView before = page.first(std::clamp<qsizetype>(bodyTag, 0, page.size()));
    for (qsizetype at = before.size() - 6; at >= 0; --at)
        if (before.sliced(at, 6).compare("</head", Qt::CaseInsensitive) == 0) return {at, false};
    if (bodyTag >= 0 && bodyTag < page.size() && page[bodyTag] == '<') return {bodyTag, true};
    return {};
}

QString headStyleText(const HeadInsertion& head, const QString& style, const QString& lineBreak) {
    return head.ownHead ? QStringLiteral("<head>") + style + QStringLiteral("</head>") + lineBreak
                        : style + lineBreak;
}

namespace {

bool isCssSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Past the comment or string that begins at a byte of a style sheet, or the byte itself.
qsizetype pastCssPiece(QByteArrayView page, qsizetype at, qsizetype to) {
    if (page.sliced(at).startsWith("/*")) {
        const qsizetype close = page.first(to).indexOf("*/", at + 2);
        return close < 0 ? to : close + 2;
    }
    if (page[at] == '"' || page[at] == '\'') {
        for (qsizetype i = at + 1; i < to; ++i) {
            if (page[i] == '\\')
                ++i;
            else if (page[i] == page[at] || page[i] == '\n')
                return i + 1;
        }
        return to;
    }
    return at + 1;
}

// One rule of a style sheet: its selector from selector up to the "{" before block, its
// declarations from block up to the "}" at blockEnd.
struct CssRule {
    qsizetype selector = 0;
    qsizetype block = 0;
    qsizetype blockEnd = 0;
    QByteArrayView selectorText(QByteArrayView page) const {
        return page.sliced(selector, block - 1 - selector).trimmed();
    }
};

// The rules of a style sheet at its top level, in order; at-rules are passed over.
std::vector<CssRule> cssRules(QByteArrayView page, qsizetype from, qsizetype to) {
    std::vector<CssRule> rules;
    qsizetype at = from;
    while (at < to) {
        if (isCssSpace(page[at])) {
            ++at;
            continue;
        }
        if (page.sliced(at).startsWith("/*")) {
            at = pastCssPiece(page, at, to);
            continue;
        }
        if (page.sliced(at).startsWith("<!--") || page.sliced(at).startsWith("-->")) {
            at += page[at] == '<' ? 4 : 3;
            continue;
        }
        const qsizetype start = at;
        while (at < to && page[at] != '{' && page[at] != ';')
            at = pastCssPiece(page, at, to);
        if (at >= to) break;
        if (page[at] == ';') {
            ++at; // an at-rule without a block
            continue;
        }
        const qsizetype open = at;
        int depth = 0;
        while (at < to) {
            if (page[at] == '{') ++depth;
            if (page[at] == '}' && --depth == 0) break;
            at = pastCssPiece(page, at, to);
        }
        if (at >= to) break;
        if (page[start] != '@') rules.push_back({start, open + 1, at});
        ++at;
    }
    return rules;
}

// A STYLE element before the BODY tag, from its start tag to past its end tag, with its rules.
struct HeadSheet {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype contents = 0;
    qsizetype contentsEnd = 0;
    std::vector<CssRule> rules;
};

std::vector<HeadSheet> headSheets(QByteArrayView page, qsizetype bodyTag) {
    std::vector<HeadSheet> sheets;
    const qsizetype limit = std::clamp<qsizetype>(bodyTag, 0, page.size());
    for (qsizetype at = page.indexOf('<'); at >= 0 && at < limit; at = page.indexOf('<', at)) {
        if (page.sliced(at).startsWith("<!--")) {
            const qsizetype close = page.indexOf("-->", at + 4);
            if (close < 0) break;
            at = close + 3;
            continue;
        }
        const auto tag = startTagAt(page, at, limit - at);
        if (!tag) {
            ++at;
            continue;
        }
        at = tag->end;
        const QByteArray name = tag->upperName();
        // The text of these elements holds no tags.
        if (name != "STYLE" && name != "SCRIPT" && name != "TITLE" && name != "TEXTAREA") continue;
        const auto close = endTagOf(page.first(limit), *tag, limit - tag->end);
        if (!close) break;
        const qsizetype gt = page.indexOf('>', *close);
        const qsizetype past = gt < 0 || gt >= limit ? limit : gt + 1;
        if (name == "STYLE")
            sheets.push_back(
                {tag->start, past, tag->end, *close, cssRules(page, tag->end, *close)});
        at = past;
    }
    return sheets;
}

bool sameSelector(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> headLinkColor(QByteArrayView page, qsizetype bodyTag,
                                     QByteArrayView selector) {
    std::optional<QString> color;
    for (const HeadSheet& sheet : headSheets(page, bodyTag))
        for (const CssRule& rule : sheet.rules)
            if (sameSelector(rule.selectorText(page), selector))
                if (auto c = styleProperty(
                        QString::fromUtf8(page.sliced(rule.block, rule.blockEnd - rule.block)),
                        u"color"))
                    color = std::move(c);
    return color;
}

std::vector<TagReplacement> headLinkColorChanges(QByteArrayView page, qsizetype bodyTag,
                                                 const std::vector<LinkColorRule>& rules,
                                                 const QString& lineBreak) {
    const std::vector<HeadSheet> sheets = headSheets(page, bodyTag);
    // The last rule of a selector: its sheet and the rule; none when no sheet has one.
    const auto lastRule =
        [&](QByteArrayView selector) -> std::optional<std::pair<std::size_t, std::size_t>> {
        std::optional<std::pair<std::size_t, std::size_t>> found;
        for (std::size_t s = 0; s < sheets.size(); ++s)
            for (std::size_t r = 0; r < sheets[s].rules.size(); ++r)
                if (sameSelector(sheets[s].rules[r].selectorText(page), selector)) found = {s, r};
        return found;
    };
    std::vector<std::vector<TagReplacement>> inSheet(sheets.size());
    QString newRules;
    for (const LinkColorRule& wanted : rules) {
        const QString written = QString::fromUtf8(wanted.selector) + QStringLiteral("{color:") +
                                wanted.color.value_or(QString()) + QLatin1Char('}');
        if (const auto found = lastRule(wanted.selector)) {
            const CssRule& rule = sheets[found->first].rules[found->second];
            const QString block = withStyleProperty(
                QString::fromUtf8(page.sliced(rule.block, rule.blockEnd - rule.block)),
                QStringLiteral("color"), wanted.color);
            if (block.trimmed().isEmpty())
                inSheet[found->first].push_back({rule.selector, rule.blockEnd + 1, {}});
            else
                inSheet[found->first].push_back({rule.block, rule.blockEnd, block.toUtf8()});
            continue;
        }
        if (!wanted.color) continue;
        // Beside the rule of another link colour, or in a STYLE element of its own.
        std::optional<std::pair<std::size_t, std::size_t>> other;
        for (const QByteArrayView s : {QByteArrayView("a:link"), QByteArrayView("a:visited")})
            if (s != wanted.selector && !other) other = lastRule(s);
        if (other) {
            const qsizetype after = sheets[other->first].rules[other->second].blockEnd + 1;
            inSheet[other->first].push_back({after, after, written.toUtf8()});
        } else {
            newRules += written;
        }
    }
    std::vector<TagReplacement> out;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        if (inSheet[s].empty()) continue;
        const HeadSheet& sheet = sheets[s];
        std::vector<TagReplacement>& edits = inSheet[s];
        std::sort(edits.begin(), edits.end(), [](const TagReplacement& x, const TagReplacement& y) {
            return x.start > y.start;
        });
        QByteArray contents =
            page.sliced(sheet.contents, sheet.contentsEnd - sheet.contents).toByteArray();
        for (const TagReplacement& e : edits)
            contents.replace(e.start - sheet.contents, e.end - e.start, e.bytes);
        if (contents.trimmed().isEmpty())
            out.push_back({sheet.start, sheet.end, {}});
        else
            out.push_back({sheet.contents, sheet.contentsEnd, contents});
    }
    if (!newRules.isEmpty()) {
        const HeadInsertion head = headInsertion(page, bodyTag);
        if (head.at >= 0)
            out.push_back(
                {head.at, head.at,
                 headStyleText(head,
                               QStringLiteral("<style>") + newRules + QStringLiteral("</style>"),
                               lineBreak)
                     .toUtf8()});
    }
    return out;
}

std::vector<FieldValue> backgroundSoundValues(const QString& source,
                                              const std::optional<QString>& loop, bool html5) {
    if (!html5) return {{"SRC", source}, {"LOOP", loop ? presentText(*loop) : std::nullopt}};
    return {{"SRC", source},
            {"AUTOPLAY", std::nullopt, true},
            {"LOOP", std::nullopt, loop.has_value() && *loop != QLatin1String("1")}};
}

QString backgroundSoundHtml5(const QString& source, const std::optional<QString>& loop) {
    return html5StartTag(QStringLiteral("audio"), backgroundSoundValues(source, loop, true)) +
           QStringLiteral("</audio>");
}

} // namespace bv
