// Characters as a text holds them. A character outside the basic plane, such as an emoji, is one
// character although it takes two QString units (a surrogate pair) or four UTF-8 bytes; whatever
// counts characters or steps from one to the next goes by these, so that it never counts half
// a character as a whole one and never cuts one in two. A combining mark is a character of its
// own, as it is for the editor's caret.
#pragma once

#include <QStringView>

namespace bv {

// The number of UTF-8 bytes of the character that starts with this byte; 1 for a byte that
// cannot start one, so that a scan always moves on.
constexpr int utf8CharacterBytes(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The number of QString units of the character whose UTF-8 form starts with this byte.
constexpr int utf16UnitsOfUtf8(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

// The number of QString units of the character that starts at index i of text: 2 for a
// surrogate pair, otherwise 1 (half a pair standing alone counts as a character).
qsizetype characterUnits(QStringView text, qsizetype i);

// The number of characters in text.
qsizetype characterCount(QStringView text);

// The first count characters of text; all of it when it holds no more.
QStringView firstCharacters(QStringView text, qsizetype count);

} // namespace bv
