// Text work of the markup commands, kept apart from the editor so that it can be checked on
// plain strings: BODY tag names, tag spans, colours as HTML and replacing text.
#pragma once

#include "document/HtmlText.h"
#include "document/RichEdit.h"

#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QString>

namespace bv {

// Brings the four characters behind every "<" that is followed by "B" or "b" and then "O" or
// "o" into upper case (the letters a to z only), so that the BODY tag is found however it was
// written. Closing tags are left alone. A character outside the basic plane is one of the four
// like any other, though it takes two QString units.
void normaliseBodyTags(QString& text);
// The same rule on the editor's UTF-8 buffer, a character of several bytes counting one: the
// byte offsets of the lower-case letters that it turns into upper case, in ascending order,
// found in one pass.
QList<qsizetype> bodyTagLetters(QByteArrayView utf8);

// The tags of a page as byte ranges of its UTF-8 text, each from its "<" to its ">" inclusive,
// in text order. A tag is the stretch from the last "<" before a ">" to that ">": a "<" that
// another "<" follows before any ">" is plain text, and so is a ">" that closes nothing and a
// "<" that nothing closes.
QList<ByteRange> tagSpans(QByteArrayView utf8);

struct ReplacedText {
    QString text;          // the text after replacing
    qsizetype count = 0;   // replacements made; 0 leaves text as it was
    qsizetype lastEnd = 0; // index behind the replacement made last
};

// Replaces the first occurrence of find by with, again and again, each time searching the
// changed text from its start, until none is left: so a replacement that forms a new
// occurrence with its neighbours is replaced in turn ("aa" by "a" turns "aaaa" into "a").
// The work grows with the text, not with the text times the occurrences.
// Where that would never end (with holds find) or would keep growing the text far beyond its
// size, every occurrence of find in the text as it stands is replaced once instead, the search
// going on behind each replacement. An empty find or with replaces nothing, and so does a find
// that holds half of a surrogate pair: it could only match half of a character of the text.
ReplacedText replaceRepeatedly(const QString& text, const QString& find, const QString& with);

// Replaces every occurrence once, searching on behind each replacement; the texts that
// replaceRepeatedly leaves alone are left alone here too.
ReplacedText replaceOnce(const QString& text, const QString& find, const QString& with);

} // namespace bv
