#include "document/TextFile.h"

#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace bv {

namespace {

bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isValidUtf8(QByteArrayView bytes) {
    return bytes.isValidUtf8();
}

// The character of each Windows-1252 byte, from the codec: all 256 bytes map, each to a
// character of its own in the Basic Multilingual Plane.
const std::array<char16_t, 256>& windows1252Characters() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QString s = decoder.decode(QByteArrayView(&c, 1));
            Q_ASSERT(s.size() == 1);
            t[static_cast<size_t>(b)] = s.isEmpty() ? char16_t(0xFFFD) : s.front().unicode();
        }
        return t;
    }();
    return table;
}

// The UTF-8 form of each Windows-1252 byte.
const std::array<QByteArray, 256>& windows1252Utf8() {
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> t;
        for (size_t b = 0; b < 256; ++b)
            t[b] = QString(QChar(windows1252Characters()[b])).toUtf8();
        return t;
    }();
    return table;
}

// The byte for each character that Windows-1252 holds, the exact reverse of the decoding;
// characters it cannot hold are marked by byte 0, which only U+0000 has (and ASCII needs no
// table).
const std::array<unsigned char, 0x10000>& windows1252Bytes() {
    static const std::array<unsigned char, 0x10000> table = [] {
        std::array<unsigned char, 0x10000> t{};
        for (size_t b = 0x80; b < 256; ++b)
            t[windows1252Characters()[b]] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

// The Windows-1252 byte of a UTF-16 unit, or -1 when Windows-1252 cannot hold it.
int windows1252Byte(const std::array<unsigned char, 0x10000>& bytes, char16_t c) {
    if (c < 0x80) return c;
    const unsigned char b = bytes[c];
    return b == 0 ? -1 : b;
}

// The code point at index i, whose unit Windows-1252 cannot hold, and the units it takes.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    if (c.isSurrogate()) return {char32_t(0xFFFD), 1};
    return {c.unicode(), 1};
}

// The text as Windows-1252 in one pass: a character that Windows-1252 cannot hold is written as
// a reference, or ends the encoding without bytes.
std::optional<QByteArray> encodeWindows1252(QStringView text, Unencodable unencodable) {
    const auto& table = windows1252Bytes();
    // One byte for each unit until the first character that needs a reference.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const int b = windows1252Byte(table, text[i].unicode());
        if (b < 0) break;
        out[i] = static_cast<char>(b);
    }
    if (i == text.size()) return bytes;
    if (unencodable == Unencodable::Refuse) return std::nullopt;
    bytes.truncate(i);
    while (i < text.size()) {
        const int b = windows1252Byte(table, text[i].unicode());
        if (b >= 0) {
            bytes.append(static_cast<char>(b));
            ++i;
            continue;
        }
        const auto [codePoint, units] = codePointAt(text, i);
        bytes.append("&#");
        bytes.append(QByteArray::number(static_cast<uint>(codePoint)));
        bytes.append(';');
        i += units;
    }
    return bytes;
}

LineBreak firstLineBreak(QByteArrayView bytes) {
    const qsizetype lf = bytes.indexOf('\n');
    const qsizetype cr = (lf < 0 ? bytes : bytes.first(lf)).indexOf('\r');
    if (cr >= 0)
        return (cr + 1 < bytes.size() && bytes[cr + 1] == '\n') ? LineBreak::CRLF : LineBreak::CR;
    if (lf >= 0) return LineBreak::LF;
    return LineBreak::CRLF;
}

// Whether an ASCII page declares charset=utf-8 (or utf8), as a META tag does; one pass.
bool declaresUtf8(QByteArrayView bytes) {
    const auto lower = [&](qsizetype i) {
        return static_cast<char>(QChar::toLower(static_cast<char16_t>(bytes[i])));
    };
    const auto matches = [&](qsizetype i, const char* word) {
        for (qsizetype k = 0; word[k] != 0; ++k)
            if (i + k >= bytes.size() || lower(i + k) != word[k]) return false;
        return true;
    };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (lower(i) != 'c' || !matches(i, "charset")) continue;
        qsizetype j = i + 7;
        while (j < n && (bytes[j] == ' ' || bytes[j] == '\t'))
            ++j;
        if (j >= n || bytes[j] != '=') continue;
        ++j;
        while (j < n && (bytes[j] == ' ' || bytes[j] == '"' || bytes[j] == '\''))
            ++j;
        if (matches(j, "utf-8") || matches(j, "utf8")) return true;
    }
    return false;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes) {
    PageBytes page = decodeToUtf8(bytes);
    return DecodedText{utf8Text(page.utf8), page.format};
}

QString utf8Text(QByteArrayView utf8) {
    // A byte-order mark at the start of the characters is one of them: the file's own mark
    // was taken off when it was read.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

TextFormat detectFormat(QByteArrayView bytes) {
    TextFormat format;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const bool ascii = isAscii(bytes);
    const bool utf8 = ascii ? declaresUtf8(bytes) : isValidUtf8(bytes);
    if (utf8 || (bom && isValidUtf8(bytes))) {
        format.encoding = Encoding::Utf8;
        format.byteOrderMark = bom;
    }
    // Line breaks are ASCII, which both encodings keep, and no mark.
    format.lineBreak = firstLineBreak(bytes);
    return format;
}

void windows1252ToUtf8(QByteArrayView bytes, QByteArray& out) {
    // Each byte's character as UTF-8, up to three bytes.
    struct Encoded {
        char bytes[3];
        qsizetype size;
    };
    static const std::array<Encoded, 256> table = [] {
        std::array<Encoded, 256> t{};
        for (size_t b = 0; b < 256; ++b) {
            const QByteArray u = windows1252Utf8()[b];
            t[b].size = u.size();
            std::copy(u.begin(), u.end(), t[b].bytes);
        }
        return t;
    }();
    // At most three bytes for each; the array keeps its memory as it shrinks to the result.
    out.resize(3 * bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    char* const start = out.data();
    char* o = start;
    while (p < end) {
        // Eight bytes at a time while they are all ASCII, which is copied as it is.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) != 0) break;
            std::memcpy(o, p, 8);
            p += 8;
            o += 8;
        }
        if (p == end) break;
        if (*p < 0x80) {
            *o++ = static_cast<char>(*p++);
            continue;
        }
        const Encoded& e = table[*p++];
        std::memcpy(o, e.bytes, 3);
        o += e.size;
    }
    out.resize(o - start);
}

PageBytes decodeToUtf8(QByteArray bytes) {
    PageBytes out;
    out.format = detectFormat(bytes);
    if (out.format.encoding == Encoding::Utf8) {
        if (out.format.byteOrderMark) bytes.remove(0, 3); // a second mark behind it stays
        out.utf8 = std::move(bytes);
    } else if (isAscii(bytes)) {
        out.utf8 = std::move(bytes); // ASCII is the same in both
    } else {
        windows1252ToUtf8(bytes, out.utf8);
    }
    return out;
}

std::optional<char32_t> firstUnencodable(QStringView text) {
    const auto& table = windows1252Bytes();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (windows1252Byte(table, text[i].unicode()) < 0) return codePointAt(text, i).first;
    return std::nullopt;
}

std::optional<QByteArray> encodeText(QStringView text, const TextFormat& format,
                                     Unencodable unencodable) {
    if (format.encoding == Encoding::Windows1252) return encodeWindows1252(text, unencodable);
    QByteArray bytes = text.toUtf8();
    if (format.byteOrderMark) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString lineBreakText(LineBreak style) {
    switch (style) {
    case LineBreak::LF:
        return QStringLiteral("\n");
    case LineBreak::CR:
        return QStringLiteral("\r");
    case LineBreak::CRLF:
        break;
    }
    return QStringLiteral("\r\n");
}

QString withLineBreaks(const QString& text, LineBreak style) {
    const QString eol = lineBreakText(style);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
        ++i;
    if (i == n) return text;
    QString out;
    out.reserve(n + n / 16);
    out.append(QStringView(text).left(i));
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            out.append(eol);
        } else if (c == QLatin1Char('\n')) {
            out.append(eol);
        } else {
            out.append(c);
        }
    }
    return out;
}

PageBytes loadTextFile(const QString& path) {
    FileStamp stamp;
    auto bytes = readRegularFile(path, &stamp);
    if (!bytes)
        throw Error(format(QCoreApplication::translate("TextFile", "Cannot open file %s"), path));
    PageBytes page = decodeToUtf8(std::move(*bytes));
    page.stamp = stamp;
    return page;
}

QString unencodableMessage(const QString& path) {
    return format(QCoreApplication::translate(
                      "TextFile", "%s is saved as Windows-1252, which cannot hold some of its "
                                  "characters"),
                  path);
}

void saveTextFile(const QString& path, QStringView text, const TextFormat& fmt,
                  Unencodable unencodable) {
    const std::optional<QByteArray> bytes = encodeText(text, fmt, unencodable);
    if (!bytes) throw Error(unencodableMessage(path));
    if (!replaceFile(path, *bytes))
        throw Error(format(QCoreApplication::translate("TextFile", "Cannot create file %s"), path));
}

QString appendedLines(const QStringList& lines, bool endsWithBreak, const QString& lineBreak) {
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + lineBreak.size();
    QString out;
    out.reserve(total);
    for (const QString& line : lines) {
        if (endsWithBreak) {
            out += line;
            out += lineBreak;
        } else {
            out += lineBreak;
            out += line;
            endsWithBreak = line.isEmpty() ? !lineBreak.isEmpty()
                                           : (line.back() == u'\n' || line.back() == u'\r');
        }
    }
    return out;
}

} // namespace bv
