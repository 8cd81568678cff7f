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

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// The page's encoding from what its bytes are: `text` is them less a leading byte-order mark
// (`bom`), which a UTF-8 page keeps out of its text.
enum class Kind { Utf8, Ascii, Windows1252 };
Kind kindOf(bool ascii, bool validUtf8, bool bom, QByteArrayView text) {
    if (ascii && !bom) return declaresUtf8(text) ? Kind::Utf8 : Kind::Ascii;
    return validUtf8 ? Kind::Utf8 : Kind::Windows1252;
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
    const bool bom = bytes.startsWith(ByteOrderMark);
    const bool ascii = isAscii(bytes);
    // An ASCII page holds no mark, and is not checked as UTF-8 (the check costs a pass).
    const QByteArrayView text = bom ? bytes.sliced(3) : bytes;
    if (kindOf(ascii, !ascii && isValidUtf8(bytes), bom, text) == Kind::Utf8) {
        format.encoding = Encoding::Utf8;
        format.byteOrderMark = bom;
    }
    // Line breaks are ASCII, which both encodings keep, and no mark.
    format.lineBreak = firstLineBreak(bytes);
    return format;
}

namespace {

// Writes the UTF-8 of Windows-1252 bytes from `o` on (at most three bytes for each), and gives
// where it ended.
char* writeWindows1252(QByteArrayView bytes, char* o) {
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
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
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
    return o;
}

} // namespace

void windows1252ToUtf8(QByteArrayView bytes, QByteArray& out) {
    // At most three bytes for each; the array keeps its memory as it shrinks to the result.
    out.resize(3 * bytes.size());
    char* const start = out.data();
    out.resize(writeWindows1252(bytes, start) - start);
}

namespace {

// The size of the UTF-8 of Windows-1252 bytes.
qsizetype windows1252Size(QByteArrayView bytes) {
    const auto& table = windows1252Utf8();
    qsizetype size = 0;
    for (const char c : bytes)
        size += table[static_cast<unsigned char>(c)].size();
    return size;
}

// Appends the UTF-8 of Windows-1252 bytes, the array grown by exactly what they take.
void appendWindows1252(QByteArray& out, QByteArrayView bytes) {
    const qsizetype old = out.size();
    out.resize(old + windows1252Size(bytes));
    writeWindows1252(bytes, out.data() + old);
}

// UTF-8 checked piece by piece: a character cut at a piece's end is checked whole, with the
// first bytes of the next piece.
class Utf8Check {
public:
    void feed(QByteArrayView piece) {
        if (!valid_) return;
        if (!carry_.isEmpty()) {
            const qsizetype need = sequenceLength(carry_.front()) - carry_.size();
            const qsizetype taken = std::min(need, piece.size());
            carry_.append(piece.first(taken));
            piece = piece.sliced(taken);
            if (carry_.size() < sequenceLength(carry_.front())) return;
            valid_ = QByteArrayView(carry_).isValidUtf8();
            carry_.clear();
        }
        const qsizetype cut = incompleteTail(piece);
        valid_ = valid_ && piece.first(cut).isValidUtf8();
        carry_ = piece.sliced(cut).toByteArray();
    }
    bool valid() const { return valid_ && carry_.isEmpty(); }
    // Whether the bytes so far are no UTF-8, whatever follows.
    bool failed() const { return !valid_; }

private:
    static qsizetype sequenceLength(char lead) {
        const auto b = static_cast<unsigned char>(lead);
        return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
    // Where a character that the piece does not hold whole begins at its end, or its size.
    static qsizetype incompleteTail(QByteArrayView piece) {
        const qsizetype n = piece.size();
        for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
            if ((static_cast<unsigned char>(piece[i]) & 0xC0) == 0x80) continue;
            return sequenceLength(piece[i]) > n - i ? i : n;
        }
        return n;
    }

    bool valid_ = true;
    QByteArray carry_;
};

} // namespace

PageBytes decodeToUtf8(QByteArray bytes) {
    PageBytes out;
    out.format = detectFormat(bytes);
    if (out.format.encoding == Encoding::Utf8) {
        if (out.format.byteOrderMark) bytes.remove(0, 3); // a second mark behind it stays
        out.utf8 = std::move(bytes);
    } else if (isAscii(bytes)) {
        out.utf8 = std::move(bytes); // ASCII is the same in both
    } else {
        QByteArray converted;
        appendWindows1252(converted, bytes);
        bytes = QByteArray();
        out.utf8 = std::move(converted);
    }
    return out;
}

std::optional<PageFormat> streamTextFile(PieceReader& reader, const PageSink& sink) {
    if (!reader.opened()) return std::nullopt;
    sink.begin(reader.size());
    // The first three bytes are held back until it is known whether they are the mark.
    QByteArray head;
    bool headKnown = false;
    bool bom = false;
    bool ascii = true;
    bool lastCr = false;
    Utf8Check check;
    // A line break of two bytes goes on whole: a CR at the end of what is handed on waits for
    // the next byte (the editor control counts a CR LF given in two parts as two characters).
    const auto pass = [&](QByteArrayView bytes) {
        if (!bytes.isEmpty() && lastCr) {
            lastCr = false;
            if (bytes.front() == '\r') { // a CR of its own: the next one may begin a CR LF
                sink.append("\r");
            } else {
                const char pair[2] = {'\r', bytes.front()};
                sink.append(QByteArrayView(pair, 2));
                bytes = bytes.sliced(1);
            }
        }
        if (!bytes.isEmpty() && bytes.back() == '\r') {
            bytes.chop(1);
            lastCr = true;
        }
        if (!bytes.isEmpty()) sink.append(bytes);
    };
    // Bytes that are no UTF-8 make the page Windows-1252, whatever follows: what was handed on
    // is replaced by its characters then, and each piece after it goes on as its characters.
    bool windows1252 = false;
    // `next` is what is about to follow.
    const auto becomeWindows1252 = [&](QByteArrayView next) {
        windows1252 = true;
        const QByteArrayView so = sink.text();
        QByteArray converted;
        converted.reserve(so.size() + so.size() / 4 + 8);
        if (bom) appendWindows1252(converted, ByteOrderMark);
        appendWindows1252(converted, so);
        // The rest of the file will grow as what was read so far and what follows did.
        const qint64 known = so.size() + (bom ? 3 : 0) + next.size();
        const qint64 grown = converted.size() + windows1252Size(next);
        const qint64 rest = std::max<qint64>(0, reader.size() - known);
        const double growth = known == 0 ? 1.0 : double(grown) / double(known);
        sink.replace(converted, grown + qint64(double(rest) * std::max(1.0, growth)));
    };
    const auto handOn = [&](QByteArrayView bytes) {
        if (!windows1252 && headKnown && check.failed()) becomeWindows1252(bytes);
        if (!windows1252) return pass(bytes);
        QByteArray converted;
        converted.reserve(bytes.size() + bytes.size() / 4);
        appendWindows1252(converted, bytes);
        pass(converted);
    };
    const bool read = reader.read([&](QByteArrayView bytes) {
        check.feed(bytes);
        ascii = ascii && isAscii(bytes);
        if (!headKnown) {
            const qsizetype taken = std::min(ByteOrderMark.size() - head.size(), bytes.size());
            head.append(bytes.first(taken));
            bytes = bytes.sliced(taken);
            if (head.size() < ByteOrderMark.size()) return;
            headKnown = true;
            bom = head == ByteOrderMark;
            if (!bom) handOn(head);
        }
        handOn(bytes);
    });
    if (!read) return std::nullopt;
    if (!headKnown) { // a file shorter than the mark
        headKnown = true;
        handOn(head);
    }
    if (lastCr) sink.append("\r");
    PageFormat out;
    out.stamp = reader.stamp();
    switch (kindOf(ascii, check.valid(), bom, sink.text())) {
    case Kind::Utf8:
        out.format.encoding = Encoding::Utf8;
        out.format.byteOrderMark = bom;
        break;
    case Kind::Ascii:
        break;
    case Kind::Windows1252:
        // A character cut off at the file's end is found no UTF-8 only here.
        if (!windows1252) becomeWindows1252(QByteArrayView());
        break;
    }
    out.format.lineBreak = firstLineBreak(sink.text());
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
