/*
 * Turns the body of a character reference into its code point, and measures how many leading
 * letters browsers take as a name without its semicolon. Both are linear, case-sensitive searches
 * over constant tables, so no state is kept between calls. The Latin-1 table serves both: a name's
 * index gives its code point in the first search, and its spelling counts as a legacy name in the
 * second.
 */
#include "html/References.h"

#include <cstring>

namespace bv::html {

namespace {

// The Latin-1 characters U+00A0 to U+00FF, in the order of their code points.
constexpr const char* latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct Named {
    const char* name;
    char32_t character;
};

constexpr Named otherNames[] = {
    {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},
    {"apos", U'\''},    {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},    {"circ", 0x2C6},
    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
    {"zwnj", 0x200C},   {"zwj", 0x200D},    {"ndash", 0x2013},  {"mdash", 0x2014},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},
    {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},   {"trade", 0x2122},
};

// The lengths are compared first, so memcmp never reads past the end of body, which need not end
// in a null byte.
bool equals(QByteArrayView body, const char* name) {
    const auto length = static_cast<qsizetype>(std::strlen(name));
    return length == body.size() && std::memcmp(body.data(), name, size_t(length)) == 0;
}

std::optional<char32_t> number(QByteArrayView digits, int base) {
    // Eight hexadecimal digits at most fill 32 bits, so code cannot overflow below. Leading zeros
    // count too: nine digits give nothing, whatever their value.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    char32_t code = 0;
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        // One byte that is no digit of the base refuses the whole number: "12a" in base 10 gives
        // nothing, not 12.
        if (d < 0) return std::nullopt;
        // "E9" in base 16 gives 14, then 14 * 16 + 9 = 233.
        code = code * char32_t(base) + char32_t(d);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

} // namespace

std::optional<char32_t> referencedCharacter(QByteArrayView body) {
    if (body.isEmpty()) return std::nullopt;
    if (body[0] == '#') {
        // The size is tested before body[1] is read, as the body may be "#" alone. Then, and for
        // "#x", number gets no digits and refuses.
        if (body.size() > 1 && (body[1] == 'x' || body[1] == 'X'))
            return number(body.sliced(2), 16);
        return number(body.sliced(1), 10);
    }
    // The index is the distance from U+00A0, so the table's order must not change: "copy" stands
    // at index 9 and gives 0xA9.
    for (std::size_t i = 0; i < std::size(latin1Names); ++i)
        if (equals(body, latin1Names[i])) return char32_t(0xA0 + i);
    for (const Named& n : otherNames)
        if (equals(body, n.name)) return n.character;
    return std::nullopt;
}

qsizetype longestLegacyName(QByteArrayView letters) {
    static constexpr const char* others[] = {"amp", "lt", "gt",   "quot", "AMP",
                                             "LT",  "GT", "QUOT", "COPY", "REG"};
    qsizetype best = 0;
    const auto consider = [&](const char* name) {
        if (letters.isEmpty() || name[0] != letters[0]) return;
        const auto length = static_cast<qsizetype>(std::strlen(name));
        if (length > best && length <= letters.size() &&
            std::memcmp(letters.data(), name, static_cast<size_t>(length)) == 0)
            best = length;
    };
    for (const char* name : latin1Names)
        consider(name);
    for (const char* name : others)
        consider(name);
    return best;
}

} // namespace bv::html
