// The HTML that the element dialogs write, built from the values read off their controls.
// Every value goes into the page exactly as the user typed it: nothing is trimmed, quoted,
// escaped or checked. Program texts use "\r\n"; the editor writes them in the page's own style.
#pragma once

#include "document/HtmlText.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// A file on disk as a URL: "FILE://" directly followed by the path as it stands.
QString localFileUrl(const QString& path);
// The source of a background image or sound: a file on disk as its URL, a web address exactly
// as typed.
QString sourceUrl(bool fromDisk, const QString& text);

// The schemes the link boxes offer, in their order, the first one shown at start.
QStringList linkSchemes();

// <A HREF="scheme+url" extra>text</A>
QString hyperlinkHtml(const QString& scheme, const QString& url, const QString& extraHtml,
                      const QString& text);

// What the image dialog read off its pages; an attribute that is not wanted is empty.
struct ImageElement {
    bool fromDisk = true; // "FILE://" before the source, else "HTTP://"
    QString source;
    std::optional<QString> sourceUrl; // the whole address, in place of the prefix and source
    QString extraHtml;                // inside the IMG tag
    std::optional<QString> alt;
    std::optional<QString> height;
    std::optional<QString> width;
    bool spacing = false; // HSPACE and VSPACE go together
    QString hspace;
    QString vspace;
    QString border = QStringLiteral("0");
    std::optional<QString> align;
    bool link = false; // wraps the image in <A HREF=...> ... </A>
    QString linkScheme;
    QString linkUrl;
    QString linkExtraHtml;
};
QString imageHtml(const ImageElement& image);

// The opening and closing lines of a list style; both empty for a style the list does not know.
struct ListLines {
    QString opening;
    QString closing;
};
ListLines listStyleLines(const QString& style);
// Every line of the list in order: the opening line (if any), one "  <LI>item<BR>" per item,
// the closing line (if any). No items: no lines.
QStringList listHtmlLines(const QString& style, const QStringList& items);

QString horizontalLineHtml(const QString& size, const QString& width, bool percent,
                           const QString& align, bool shaded);

// The opening FONT tag; the element is this, the wrapped text and fontCloseTag().
QString fontOpenTag(const QString& face, const QString& size, const QString& color);
QString fontCloseTag();

// The word BODY given back to a tag whose name was taken out, with the new attributes.
QString backgroundImageHtml(const QString& source);
QString linkColorsHtml(const QString& link, const QString& visitedLink);
QString bodyWord();

// <BGSOUND SRC=source LOOP=loop>; the LOOP part only when a repeat is wanted.
QString backgroundSoundHtml(const QString& source, const std::optional<QString>& loop);

} // namespace bv
