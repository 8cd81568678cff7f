/*
 * Builds the words in one pass from left to right, adding to the current word until an unquoted
 * blank ends it. Quoted and plain pieces that touch therefore join: a"b c"d gives the single word
 * ab cd.
 */
#include "external/CommandLine.h"

namespace bv {

namespace {
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
} // namespace

std::optional<QStringList> splitCommandLine(const QString& text) {
    QStringList words;
    QString word;
    bool inWord = false; // a word has begun, even if it is still empty ("")
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else if (c == u'\\') {
            if (i + 1 == n) { // a backslash at the very end stands for itself
                word += c;
            } else if (text.at(i + 1) != u'\n') {
                word += text.at(++i);
            } else {
                ++i; // line continuation: both characters vanish
                // Skips inWord = true below, so a continuation between blanks adds no empty word.
                continue;
            }
            inWord = true;
        } else if (c == u'\'') {
            const qsizetype close = text.indexOf(u'\'', i + 1);
            if (close < 0) return std::nullopt;
            // For 'ab' at index 0, close is 3 and two characters are taken from index 1.
            word += text.mid(i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == u'"') {
            qsizetype j = i + 1;
            for (; j < n && text.at(j) != u'"'; ++j) {
                const QChar d = text.at(j);
                if (d == u'\\' && j + 1 < n) {
                    const QChar e = text.at(j + 1);
                    if (e == u'$' || e == u'`' || e == u'"' || e == u'\\') {
                        word += e;
                        ++j;
                        continue;
                    }
                    if (e == u'\n') {
                        ++j;
                        continue;
                    }
                }
                // A backslash before any other character stays, and that character is added on the
                // next round.
                word += d;
            }
            if (j == n) return std::nullopt;
            i = j;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words << word;
    return words;
}

} // namespace bv
