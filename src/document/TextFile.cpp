#include "document/TextFile.h"

#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <utility>

namespace bv {

namespace {

bool isAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isValidUtf8(QByteArrayView bytes) {
    return bytes.isValidUtf8();
}

// The UTF-8 form of each Windows-1252 byte, made once from the codec (all 256 bytes map).
const std::array<QByteArray, 256>& windows1252Utf8() {
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> t;
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[static_cast<size_t>(b)] = QString(decoder.decode(QByteArrayView(&c, 1))).toUtf8();
        }
        return t;
    }();
    return table;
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
bool declaresUtf8(const QByteArray& bytes) {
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

PageBytes decodeToUtf8(QByteArray bytes) {
    PageBytes out;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const bool ascii = isAscii(bytes);
    const bool utf8 = ascii ? declaresUtf8(bytes) : isValidUtf8(bytes);
    if (utf8 || (bom && isValidUtf8(bytes))) {
        out.format.encoding = Encoding::Utf8;
        out.format.byteOrderMark = bom;
        if (bom) bytes.remove(0, 3); // a second mark behind the first stays a character
        out.utf8 = std::move(bytes);
    } else if (ascii) {
        out.utf8 = std::move(bytes); // ASCII is the same in both
    } else {
        const auto& table = windows1252Utf8();
        QByteArray converted;
        converted.reserve(bytes.size() + bytes.size() / 4);
        for (const char c : std::as_const(bytes)) {
            if (static_cast<unsigned char>(c) < 0x80)
                converted.append(c);
            else
                converted.append(table[static_cast<unsigned char>(c)]);
        }
        bytes = QByteArray();
        out.utf8 = std::move(converted);
    }
    out.format.lineBreak = firstLineBreak(out.utf8);
    return out;
}

QByteArray encodeText(const QString& text, TextFormat& format) {
    if (format.encoding == Encoding::Windows1252) {
        QStringEncoder encoder("windows-1252");
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError()) return bytes;
        format.encoding = Encoding::Utf8; // keep every character rather than lose one
        format.byteOrderMark = false;
    }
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
    if (!bytes) throw Error(format(QStringLiteral("Cannot open file %s"), path));
    PageBytes page = decodeToUtf8(std::move(*bytes));
    page.stamp = stamp;
    return page;
}

void saveTextFile(const QString& path, const QString& text, TextFormat& fmt) {
    TextFormat chosen = fmt;
    const QByteArray bytes = encodeText(text, chosen);
    if (!replaceFile(path, bytes))
        throw Error(format(QStringLiteral("Cannot create file %s"), path));
    fmt = chosen;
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
