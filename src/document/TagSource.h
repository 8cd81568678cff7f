// Start tags as they stand in a page's source, as the HTML lexer reads them: finding the one at
// the caret, reading its attributes, and changing some of them while every other byte of the tag
// stays as written (its case, quoting, spacing, attribute order and the attributes nobody asked
// about). Everything works on the page's UTF-8 bytes; positions are byte offsets into them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace bv {

struct TagAttribute {
    QByteArray name;          // as written
    qsizetype nameStart = 0;  // where the name begins
    qsizetype end = 0;        // one past the attribute (its value and closing quote)
    bool hasValue = false;    // written with "="
    qsizetype valueStart = 0; // the value without its quotes
    qsizetype valueEnd = 0;
    char quote = 0; // '"' or '\'' around the value; 0 when it has none
};

struct StartTag {
    QByteArray name;          // as written
    qsizetype start = 0;      // the "<"
    qsizetype end = 0;        // one past the ">"
    bool selfClosing = false; // ends with "/>"
    std::vector<TagAttribute> attributes;

    // The first attribute of that name, compared without regard to case.
    const TagAttribute* attribute(QByteArrayView name) const;
    // The tag's name in upper case, as the program's dialogs know it.
    QByteArray upperName() const { return name.toUpper(); }
};

// How far Edit tag's finders look back and ahead of the caret, in bytes: the tag at the caret
// and the element around it must lie within this.
constexpr qsizetype EditTagReach = 64 * 1024;

// The start tag that begins with the "<" at this position; none when there is no start tag
// there or it does not end within the reach.
std::optional<StartTag> startTagAt(QByteArrayView page, qsizetype at,
                                   qsizetype reach = EditTagReach);

// The start tag that holds the caret: the caret stands on or after its "<" and before its ">".
// With containers, when the caret stands in no start tag, the innermost element of one of
// those names (upper case) that holds the caret: its start tag before the caret and its end
// tag behind it. Comments, and the contents of SCRIPT and STYLE elements, hold no tags.
std::optional<StartTag> tagAtCaret(QByteArrayView page, qsizetype caret,
                                   const std::vector<QByteArray>& containers = {},
                                   qsizetype reach = EditTagReach);

// The end tag that closes the element of this start tag (the same name, nested ones of the
// same name skipped), as the position of its "<"; none within the reach.
std::optional<qsizetype> endTagOf(QByteArrayView page, const StartTag& tag,
                                  qsizetype reach = EditTagReach);

// An attribute's value as the user reads it: its character references decoded.
QString attributeValue(QByteArrayView page, const TagAttribute& attribute);
QString decodeReferences(QStringView text);

// One change to a tag: the value set (the attribute added when missing), the attribute written
// bare (as CHECKED is), or the attribute removed.
struct AttributeChange {
    enum class Kind { Set, Bare, Remove };
    QByteArray name;
    Kind kind = Kind::Set;
    QString value;
};

// The tag's bytes with the changes made and nothing else: a value set keeps its quotes (and is
// quoted where it has none and needs them), with the characters its quotes cannot hold and "&"
// written as references; an attribute added goes behind the last one, in the case of the tag's
// name and with the quote the tag uses; a removed one goes with the space before it; a change
// that sets a value to what it reads already changes nothing.
QByteArray changedTag(QByteArrayView page, const StartTag& tag,
                      const std::vector<AttributeChange>& changes);

// ---- CSS in a style attribute ----

// The value a style attribute's text gives a property (its last declaration, without the
// spaces around it); none when it gives none. Property names are compared without regard to
// case; a ";" inside quotes or parentheses ends no declaration.
std::optional<QString> styleProperty(const QString& style, QStringView property);
// The style text with the property's declarations replaced by one of this value (where the
// first stood, or at the end), or removed when there is none.
QString withStyleProperty(const QString& style, QStringView property,
                          const std::optional<QString>& value);
// The start tag at this byte with the property set in its STYLE attribute (added when it has
// none), every other byte of the tag as it was; none when no start tag begins there.
std::optional<QByteArray> withStyleProperty(QByteArrayView page, qsizetype tagStart,
                                            QStringView property, const QString& value);

} // namespace bv
