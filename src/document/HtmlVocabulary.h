// The elements of today's HTML and the attributes each one takes, as the tag aids offer them
// and the tag list shows them in the HTML5 mode: no element or attribute that the HTML standard
// lists as obsolete (FONT, CENTER, BGCOLOR, ...). Names are in lower case, as HTML5 pages write
// them.
#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <span>

namespace bv {

struct Html5Element {
    const char* name;
    bool isVoid;            // no end tag: br, img, source, track, wbr, ...
    const char* attributes; // its own attributes beyond the global ones, separated by blanks
};

// Every element, in alphabetical order.
std::span<const Html5Element> html5Elements();
QStringList html5ElementNames();
// The attributes every element takes.
QStringList html5GlobalAttributes();
// The global attributes and those of the element named (in any case); the global ones alone
// for a name that is no element of HTML5.
QStringList html5AttributesOf(QByteArrayView element);
// Whether the name (in any case) is an HTML5 element without an end tag.
bool isHtml5VoidElement(QByteArrayView name);

} // namespace bv
