#include "document/TextFile.h"

#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace bv {

namespace {

bool isAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder.decode(bytes));
    return !decoder.hasError();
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

LineBreak firstLineBreak(const QString& text) {
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr =
        lf < 0 ? text.indexOf(QLatin1Char('\r')) : text.left(lf).indexOf(QLatin1Char('\r'));
    if (cr >= 0)
        return (cr + 1 < text.size() && text[cr + 1] == QLatin1Char('\n')) ? LineBreak::CRLF
                                                                           : LineBreak::CR;
    if (lf >= 0) return LineBreak::LF;
    return LineBreak::CRLF;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes) {
    DecodedText out;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const bool ascii = isAscii(bytes);
    const bool utf8 = ascii ? declaresUtf8(bytes) : isValidUtf8(bytes);
    if (utf8 || (bom && isValidUtf8(bytes))) {
        out.format.encoding = Encoding::Utf8;
        out.format.byteOrderMark = bom;
        const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
        // A second byte-order mark behind the first is a character of the page and is kept.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        out.text = decoder.decode(body);
    } else {
        QStringDecoder decoder("windows-1252");
        out.text = decoder.decode(bytes);
    }
    out.format.lineBreak = firstLineBreak(out.text);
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

DecodedText loadTextFile(const QString& path) {
    const auto bytes = readRegularFile(path);
    if (!bytes) throw Error(format(QStringLiteral("Cannot open file %s"), path));
    return decodeText(*bytes);
}

void saveTextFile(const QString& path, const QString& text, TextFormat& fmt) {
    TextFormat chosen = fmt;
    const QByteArray bytes = encodeText(text, chosen);
    if (!replaceFile(path, bytes))
        throw Error(format(QStringLiteral("Cannot create file %s"), path));
    fmt = chosen;
}

} // namespace bv
