/*
 * Turns one word of CSS into a colour and a colour back into CSS. readCssColour sorts the word by
 * its first or last character into hex, function or name, and keeps beside the colour how it was
 * written. writeCssColour takes that record with a newly chosen colour and repeats the old
 * notation where it can hold the new value, falling back to six hex digits where it cannot.
 */
#include "document/CssColour.h"

#include <QList>

#include <QStringList>
#include <algorithm>

namespace bv {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<CssColour> readHex(QByteArrayView hex) {
    // Forms with four or eight digits, which carry an alpha, are not read.
    if (hex.size() != 3 && hex.size() != 6) return std::nullopt;
    int v[6] = {};
    for (qsizetype k = 0; k < hex.size(); ++k)
        if ((v[k] = hexDigit(hex[k])) < 0) return std::nullopt;
    CssColour c;
    if (hex.size() == 3) {
        // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and f becomes 255.
        c.colour = QColor(v[0] * 17, v[1] * 17, v[2] * 17);
        c.notation = ColourNotation::ShortHex;
    } else {
        c.colour = QColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
        c.notation = ColourNotation::LongHex;
    }
    return c;
}

// One channel of rgb(): a number from 0 to 255 or a percentage, clamped as CSS does.
std::optional<int> channel(const QString& text) {
    bool ok = false;
    if (text.endsWith(QLatin1Char('%'))) {
        const double p = text.chopped(1).toDouble(&ok);
        if (!ok) return std::nullopt;
        // 50% gives 127.5 and rounds to 128. Each channel is read by itself, so numbers and
        // percentages may be mixed.
        return qRound(std::clamp(p, 0.0, 100.0) * 255.0 / 100.0);
    }
    const double n = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return qRound(std::clamp(n, 0.0, 255.0));
}

std::optional<CssColour> readFunction(const QString& word) {
    const qsizetype open = word.indexOf(QLatin1Char('('));
    if (open < 0 || !word.endsWith(QLatin1Char(')'))) return std::nullopt;
    CssColour c;
    // Kept in its own case for writing back; only the comparison ignores case.
    c.function = word.left(open);
    const QString name = c.function.toLower();
    if (name != QLatin1String("rgb") && name != QLatin1String("rgba")) return std::nullopt;
    // For "rgb(1 2 3)", open is 3 and the size 10, so the 5 characters "1 2 3" remain.
    QString inside = word.mid(open + 1, word.size() - open - 2).trimmed();
    c.commas = inside.contains(QLatin1Char(','));
    // rgb(1 2 3 / 50%) writes its alpha behind a slash, rgb(1, 2, 3, .5) behind a comma.
    QStringList parts;
    if (c.commas) {
        parts = inside.split(QLatin1Char(','));
        // Empty parts are kept here, so "1,,3" fails in channel() instead of closing up.
        for (QString& p : parts)
            p = p.trimmed();
    } else {
        const qsizetype slash = inside.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            c.alpha = inside.mid(slash + 1).trimmed();
            inside = inside.left(slash);
        }
        parts = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // The alpha is kept as text and not checked; it must be taken off before the count of three
    // below.
    if (c.commas && parts.size() == 4) c.alpha = parts.takeLast();
    if (parts.size() != 3) return std::nullopt;
    int rgb[3] = {};
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> v = channel(parts[k]);
        if (!v) return std::nullopt;
        rgb[k] = *v;
    }
    c.colour = QColor(rgb[0], rgb[1], rgb[2]);
    c.notation = ColourNotation::Function;
    return c;
}

bool allLetters(QByteArrayView word) {
    for (const char ch : word)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) return false;
    // An empty word is no name, although the loop finds nothing wrong with it.
    return !word.isEmpty();
}

QString twoDigits(int v) {
    // Padding matters: 10 must become "0a", or the digits after it would shift.
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
}

std::optional<CssColour> readWord(QByteArrayView word) {
    if (word.startsWith('#')) return readHex(word.sliced(1));
    if (word.endsWith(')')) return readFunction(QString::fromLatin1(word.data(), word.size()));
    if (!allLetters(word)) return std::nullopt;
    const QLatin1StringView name(word.data(), word.size());
    // Qt knows the same names as CSS; "transparent" is no colour a swatch could show.
    if (!QColor::isValidColorName(name) ||
        name.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    CssColour c;
    c.colour = QColor::fromString(name);
    c.notation = ColourNotation::Name;
    return c;
}

} // namespace

std::optional<CssColour> readCssColour(QByteArrayView word) {
    std::optional<CssColour> c = readWord(word);
    if (c) c->written = QString::fromLatin1(word.data(), word.size());
    return c;
}

QString writeCssColour(const CssColour& read, const QColor& chosen) {
    const int r = chosen.red(), g = chosen.green(), b = chosen.blue();
    const QString longHex = QLatin1Char('#') + twoDigits(r) + twoDigits(g) + twoDigits(b);
    switch (read.notation) {
    case ColourNotation::ShortHex:
        // A channel fits one digit only if it is a multiple of 17: 204 becomes "c", while 200
        // leaves 13 and forces the long form. The alpha of `chosen` is not used in any notation.
        if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0)
            return QStringLiteral("#%1%2%3")
                .arg(r / 17, 0, 16)
                .arg(g / 17, 0, 16)
                .arg(b / 17, 0, 16);
        return longHex;
    case ColourNotation::LongHex:
        return longHex;
    case ColourNotation::Function: {
        const QString sep = read.commas ? QStringLiteral(", ") : QStringLiteral(" ");
        // Channels come out as plain numbers even if they were percentages: "rgb(50%, 0%, 0%)" is
        // written back as "rgb(128, 0, 0)".
        QString out = read.function + QLatin1Char('(') + QString::number(r) + sep +
                      QString::number(g) + sep + QString::number(b);
        if (!read.alpha.isEmpty()) out += (read.commas ? sep : QStringLiteral(" / ")) + read.alpha;
        return out + QLatin1Char(')');
    }
    case ColourNotation::Name: {
        // An unchanged colour keeps its spelling and case. Otherwise the first match in Qt's list
        // wins, as for aqua and cyan, which are the same colour; "transparent" is left out because
        // its RGB value equals black.
        if (read.colour.rgb() == chosen.rgb()) return read.written;
        const QStringList names = QColor::colorNames();
        for (const QString& n : names)
            if (n != QLatin1String("transparent") && QColor::fromString(n).rgb() == chosen.rgb())
                return n;
        return longHex;
    }
    }
    return longHex;
}

} // namespace bv
