#include "dialogs/elements/ElementHtml.h"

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
    out += QStringLiteral("<IMG SRC=\"");
    if (image.sourceUrl)
        out += *image.sourceUrl;
    else
        out +=
            (image.fromDisk ? QStringLiteral("FILE://") : QStringLiteral("HTTP://")) + image.source;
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

ListLines listStyleLines(const QString& style) {
    struct Entry {
        const char* style;
        const char* opening;
        const char* closing;
    };
    static const Entry table[] = {
        {"Circles", "<UL TYPE=CIRCLE>", "</UL>"},
        {"Squares", "<UL TYPE=SQUARE>", "</UL>"},
        {"Numbers", "<OL>", "</OL>"},
        {"", "<OL>", "</OL>"},
        {"Capital letters", "<OL TYPE=A>", "</OL>"},
        {"Normal letters", "<OL TYPE=a>", "</OL>"},
        {"Roman numbers (caps)", "<OL TYPE=I>", "</OL>"},
        {"Roman numbers (norm)", "<OL TYPE=i>", "</OL>"},
    };
    for (const Entry& e : table)
        if (style == QLatin1String(e.style))
            return {QLatin1String(e.opening), QLatin1String(e.closing)};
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
