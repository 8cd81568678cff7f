// The HTML that the element dialogs write, built from the values read off their controls.
// Every value goes into the page exactly as the user typed it: nothing is trimmed, quoted,
// escaped or checked. Program texts use "\r\n"; the editor writes them in the page's own style.
#pragma once

#include "dialogs/Html5Markup.h"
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
// The image's whole address: sourceUrl, or the prefix and the source.
QString imageAddress(const ImageElement& image);

// The opening and closing lines of a list style; both empty for a style the list does not know.
struct ListLines {
    QString opening;
    QString closing;
};
// With html5, the lines HTML5 writes for the style.
ListLines listStyleLines(const QString& style, bool html5 = false);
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

// ---- HTML5 and CSS, and the attributes an edited tag compares ----
// Each *Values function gives the attributes a dialog's fields stand for, in the described
// markup or, with html5, in HTML5 with CSS; each names the other form of every field, so that
// an edited tag's field changed in one form loses the other. Each *Of function reads the
// fields back from a tag in either form.

// <a href="..." extra>text</a>
QString hyperlinkHtml5(const QString& address, const QString& extraHtml, const QString& text);

// The image tag's attributes; source is the whole address.
std::vector<FieldValue> imageValues(const ImageElement& image, const QString& source, bool html5);
// The image, and its link, in HTML5: <img src="..." alt="..." width height style>.
QString imageHtml5(const ImageElement& image);
// An image's fields from its tag, either form (the source and link are the dialog's).
ImageElement imageOf(QByteArrayView page, const StartTag& tag);

// The list lines of HTML5: <ul style="list-style-type:circle">, <ol type="A">, items
// "  <li>item</li>".
QStringList listHtmlLines5(const QString& style, const QStringList& items);

struct HorizontalLine {
    QString size;
    QString width;
    bool percent = true;
    QString align;
    bool shaded = true;
};
std::vector<FieldValue> horizontalLineValues(const HorizontalLine& line, bool html5);
HorizontalLine horizontalLineOf(QByteArrayView page, const StartTag& tag);

struct FontFields {
    QString face;
    QString size;
    QString color;
};
std::vector<FieldValue> fontValues(const FontFields& font, bool html5);
FontFields fontOf(QByteArrayView page, const StartTag& tag);
// <span style="font-family:...;font-size:...;color:..."> and </span>
QString fontOpenTag5(const FontFields& font);
QString fontCloseTag5();

// The BODY's background image; in HTML5 its style's background-image, url('...').
std::vector<FieldValue> backgroundImageValues(const QString& source, bool html5);
QString backgroundImageOf(QByteArrayView page, const StartTag& tag);
// The link colours of HTML5 are a rule of a STYLE element in the page's head.
QString linkColorsStyle(const QString& link, const QString& visitedLink);
// Where in the page that element goes, given the byte offset of the BODY tag's "<": before
// the end tag of the head in front of it, or, on a page without one, before the BODY tag in
// a head of its own.
struct HeadInsertion {
    qsizetype at = -1; // a byte offset; -1 when neither is there
    bool ownHead = false;
};
HeadInsertion headInsertion(QByteArrayView page, qsizetype bodyTag);
// A STYLE element of new rules written there: before the head's end tag, with a line break, or
// in a head of its own before the BODY tag.
QString headStyleText(const HeadInsertion& head, const QString& style, const QString& lineBreak);

// The colour a rule in the STYLE elements before the BODY tag gives a selector ("a:link",
// "a:visited"): the last rule of that selector alone that gives one; none when none does.
std::optional<QString> headLinkColor(QByteArrayView page, qsizetype bodyTag,
                                     QByteArrayView selector);
// A link colour to write into those rules; none takes it out.
struct LinkColorRule {
    QByteArray selector;
    std::optional<QString> color;
};
// The changes to the page before the BODY tag that give each selector its colour in the last
// rule of that selector, every other declaration and rule kept: a rule left with no declaration
// goes, and a STYLE element left with nothing but spaces goes with it. A colour no rule holds
// yet is a new rule behind the last rule of another of the selectors or, without one, in a
// STYLE element of its own where headInsertion puts it.
std::vector<TagReplacement> headLinkColorChanges(QByteArrayView page, qsizetype bodyTag,
                                                 const std::vector<LinkColorRule>& rules,
                                                 const QString& lineBreak);

// A background sound in HTML5: <audio src="..." autoplay loop></audio>; loop for any
// repeat count but "1", since an audio element plays once or for ever.
std::vector<FieldValue> backgroundSoundValues(const QString& source,
                                              const std::optional<QString>& loop, bool html5);
QString backgroundSoundHtml5(const QString& source, const std::optional<QString>& loop);

} // namespace bv
