// What the dialogs read from a tag that is already on the page, and how they write back only
// what the user changed. Pure functions on a page's UTF-8 bytes: the part of the page that one
// dialog edits (a region), the values of its fields as the dialog would have needed them to
// write it, and the region again with the changes made and every other byte as it was.
#pragma once

#include "document/TagSource.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bv {

// The dialog that builds a kind of element.
enum class TagDialog {
    None,
    Hyperlink,       // A
    Image,           // IMG, and an A that holds nothing but one
    List,            // UL, OL with their items
    HorizontalLine,  // HR
    Font,            // FONT, and a SPAN whose style sets a font or a colour
    LinkColors,      // BODY with link colours, or with neither of the two
    BackgroundImage, // BODY with a background image (or one in its style) and no link colours
    BackgroundSound, // BGSOUND, AUDIO
    Table,           // TABLE and the caption that follows it
    Form,            // FORM and its components
};

// The part of the page a dialog edits when the caret stands where it stands.
struct TagRegion {
    TagDialog dialog = TagDialog::None;
    QByteArray name; // the tag's name in upper case; empty when the caret is in no tag
    qsizetype start = 0;
    qsizetype end = 0; // one past the region
};

// The start tag that holds the caret (or the innermost A or FONT element that does), and the
// region of the dialog that edits it. Looks no farther than the tag finder's reach.
TagRegion tagRegionAtCaret(QByteArrayView page, qsizetype caret);

// The notice for a caret where no dialog edits the tag.
QString noDialogNotice(const QByteArray& upperName);

// ---- values of fields ----

// One attribute as a dialog's fields give it: its value, or none when the attribute is not
// wanted; a bare one (CHECKED, NOSHADE) has no value but is there.
// A name "style:property" is one declaration of the tag's STYLE attribute. A field that two
// forms of markup can give (a SIZE attribute or a height in the style) names the other form
// too: when the value changes, the other form goes.
struct FieldValue {
    FieldValue(QByteArray name, std::optional<QString> value, bool bare = false,
               std::vector<QByteArray> others = {})
        : name(std::move(name)), value(std::move(value)), bare(bare), others(std::move(others)) {}

    QByteArray name;
    std::optional<QString> value;
    bool bare = false;
    std::vector<QByteArray> others;
    bool operator==(const FieldValue&) const = default;
};

// A field's text as an attribute value: an empty field wants no attribute.
std::optional<QString> present(const QString& text);

// The changes that turn the fields as they were filled into the fields as they are: an
// attribute for each value that differs, set, written bare, or removed.
std::vector<AttributeChange> changesBetween(const std::vector<FieldValue>& before,
                                            const std::vector<FieldValue>& after);

// The changes to a tag that turn the fields as they were filled into the fields as they are,
// the declarations of its STYLE attribute included: a declaration set or removed keeps every
// other declaration as written, and a STYLE left empty goes.
std::vector<AttributeChange> tagChanges(QByteArrayView page, const StartTag& tag,
                                        const std::vector<FieldValue>& before,
                                        const std::vector<FieldValue>& after);

// An attribute's decoded value; none when the tag does not have it.
std::optional<QString> attributeText(QByteArrayView page, const StartTag& tag, QByteArrayView name);

// ---- CSS in a style attribute ----

// The value the tag's STYLE attribute gives a property.
std::optional<QString> styleText(QByteArrayView page, const StartTag& tag, QStringView property);
// A CSS length as a dialog's number field shows it: pixels without their unit.
QString withoutPixels(const QString& length);

// ---- addresses ----

struct SplitAddress {
    QString scheme; // as written on the page; empty when the address starts with none
    QString rest;
};
// An address as a scheme box and the field beside it take it: the first scheme it starts
// with, compared without regard to case, and the rest; or no scheme and the whole address.
SplitAddress splitAddress(const QString& address, const QStringList& schemes);

// A region that begins with a start tag, that start tag changed.
QByteArray withChangedStartTag(QByteArrayView region, const std::vector<AttributeChange>& changes);
// The same with the changes between the fields as filled and as they are.
QByteArray withChangedStartTag(QByteArrayView region, const std::vector<FieldValue>& before,
                               const std::vector<FieldValue>& after);

// ---- attributes no dialog field knows ----

// The attributes other than those named, each as it stands in the source, joined by a space.
QString unknownAttributes(QByteArrayView page, const StartTag& tag,
                          const std::vector<QByteArray>& known);
// A start tag (its bytes alone) with the attributes other than those named replaced by a text
// written as it stands behind its last known attribute.
QByteArray withUnknownAttributes(QByteArrayView tagBytes, const std::vector<QByteArray>& known,
                                 const QString& text);

// ---- element contents ----

// Where an element's contents lie in a region that starts with its start tag and ends with
// its end tag: between the two; none when the region ends with the start tag.
struct Contents {
    qsizetype start = 0;
    qsizetype end = 0;
};
std::optional<Contents> contentsOf(QByteArrayView region, const StartTag& tag);

// ---- lists ----

// The style of a list as the list dialog names it ("Circles", "Numbers", ...); empty for a
// list none of its styles writes.
QString listStyleOf(QByteArrayView page, const StartTag& list);
// The component of the form dialog a tag is ("Textbox", "Listbox", ...); empty for FORM and for
// a tag that is none of them.
QString formKindOf(QByteArrayView page, const StartTag& tag);

// The items of a list region (its start tag to its end tag): the text behind each LI tag, up
// to the next LI or the end tag, without the line's closing "<BR>" or "</LI>" and the spaces
// and line breaks before the next tag.
QStringList listItemsOf(QByteArrayView region);
// The list region with its style and items changed: items that stay keep their bytes, new ones
// are written as the dialog writes them ("  <LI>", the item, "<BR>", the line break); a style
// changed renames the start and end tags and sets or removes TYPE.
// With html5, new items are written "  <li>item</li>" and a style changed sets the bullets in
// the list's style and a numbering in TYPE, each taking the other form away.
QByteArray listWithChanges(QByteArrayView region, const QString& styleBefore, const QString& style,
                           const QStringList& items, const QByteArray& lineBreak,
                           bool html5 = false);

// ---- table captions ----

// The CAPTION element that follows a TABLE start tag in a region, with only spaces and line
// breaks between: where it starts and ends, and where its text lies.
struct Caption {
    qsizetype start = 0;
    qsizetype end = 0;
    Contents text;
};
std::optional<Caption> captionAfter(QByteArrayView region, const StartTag& table);

// ---- table shapes ----

// The rows and columns of a table as a browser lays it out: its rows (TR elements, in THEAD,
// TBODY and TFOOT too, and a row that cells outside any TR make), and the cells of its first
// row, each counting as many columns as its COLSPAN asks; the rows and cells of tables inside
// its cells are theirs, not its own. Looks from the TABLE start tag to its end tag, or to the
// end of the page given.
struct TableShape {
    int rows = 0;
    int columns = 0;
};
TableShape tableShape(QByteArrayView page, const StartTag& table);
// The value the style of a table's first cell (TD or TH, before any table inside it) gives a
// property, as HTML5 mode writes the cells' padding; none when it has none.
std::optional<QString> firstCellStyle(QByteArrayView page, const StartTag& table,
                                      QStringView property);

// Bytes [start, end) of a page and what replaces them.
struct TagReplacement {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray bytes;
};
// The table's own cells (TD and TH, not those of tables inside them) with their style's padding
// set to a CSS length, or taken out with none; a cell that already reads so is left out.
std::vector<TagReplacement> cellsWithPadding(QByteArrayView page, const StartTag& table,
                                             const std::optional<QString>& padding);

// ---- files ----

// A source field as the image and background dialogs fill it from an address: on disk ("FILE://"
// and the path, or an address without a scheme: a path relative to the page), or on the web
// (behind the web prefix the dialog writes, or any other address when it writes none).
struct SourceFields {
    bool fromDisk = true;
    QString text;
    QString prefix; // as it stood before the text on the page
};
SourceFields readSource(const QString& address, const QString& webPrefix);
// The address a source field gives: a file on disk as diskFileUrl() names it, a web address
// behind the web prefix. While a tag is edited (filled holds what its address gave), an
// address that kept its kind keeps the prefix it had, and a path that stood without a scheme
// on the page and is not absolute stays as typed.
QString sourceAddress(const std::optional<SourceFields>& filled, const SourceFields& now,
                      const QString& webPrefix, const QString& pageFile, bool relative);

// A file on disk as the page names it: with relative on and a page that has a file, the path
// from the page's folder to the file (a path that is not absolute is taken as lying in the
// page's folder), '/' between folders and what a URL cannot hold percent-encoded (a space as
// %20); otherwise, and for a file that shares no folder but the root with the page,
// "FILE://" directly followed by the path as it stands.
QString diskFileUrl(const QString& path, const QString& pageFile, bool relative);

} // namespace bv
