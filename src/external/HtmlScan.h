// The start tags of a page as the HTML lexer (and so a browser's tokenizer) finds them, for the
// parts of the program that look at a page's elements without building them: comments,
// declarations, end tags and the contents of elements whose text is not markup (SCRIPT, STYLE,
// TEXTAREA, TITLE, …) hold no start tags. Works on the editor's UTF-8 bytes in one pass.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <functional>

namespace bv {

struct ScannedAttribute {
    QByteArrayView name;       // as written
    QByteArrayView value;      // without its quotes; empty for an attribute without a value
    qsizetype valueStart = -1; // offset of the value's first byte; -1 without a value
};

struct ScannedTag {
    QByteArrayView name;   // as written
    qsizetype start = 0;   // offset of its "<"
    qsizetype nameEnd = 0; // offset just behind its name
    qsizetype end = 0;     // offset just behind its ">"
    QList<ScannedAttribute> attributes;

    bool is(const char* lowerName) const;
};

// Calls visit for every start tag in text order, with the attributes a browser keeps (the first
// of each name). A tag that the text ends inside is no tag.
void scanStartTags(QByteArrayView html, const std::function<void(const ScannedTag&)>& visit);

// Whether an attribute or tag name equals a lower-case ASCII name, without regard to case.
bool sameName(QByteArrayView name, const char* lowerName);

} // namespace bv
