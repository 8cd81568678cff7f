// The characters that character references stand for, as a reader of the page sees them.
#pragma once

#include <QByteArrayView>

#include <optional>

namespace bv::html {

// The character of a reference's body, the bytes between "&" and ";": a name ("eacute",
// "amp"), a decimal number ("#233") or a hexadecimal one ("#xE9"). Names are those of HTML 4
// (the Latin-1 characters, the markup characters and the common typographic ones); none for
// an unknown name, a number that is no character, or nothing.
std::optional<char32_t> referencedCharacter(QByteArrayView body);

// How many of the letters after an "&" make the longest name that browsers take as a reference
// without its ";" ("&amp", "&copy"): the names of the Latin-1 characters and amp, lt, gt, quot,
// AMP, LT, GT, QUOT, COPY and REG; 0 for none.
qsizetype longestLegacyName(QByteArrayView letters);

} // namespace bv::html
