#include "commands/MarkupText.h"

#include "platform/Characters.h"

#include <QStringMatcher>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace bv {

namespace {
QChar asciiUpper(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;
}
} // namespace

void normaliseBodyTags(QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i + 2 < n; ++i) {
        if (text[i] != QLatin1Char('<')) continue;
        const QChar b = text[i + 1];
        const QChar o = text[i + 2];
        if ((b != QLatin1Char('B') && b != QLatin1Char('b')) ||
            (o != QLatin1Char('O') && o != QLatin1Char('o')))
            continue;
        text[i + 1] = asciiUpper(b);
        text[i + 2] = asciiUpper(o);
        // The third and fourth characters behind the "<", whatever they are; a surrogate pair is
        // one character and no letter.
        qsizetype k = i + 3;
        for (int c = 0; c < 2 && k < n; ++c) {
            text[k] = asciiUpper(text[k]);
            k += characterUnits(text, k);
        }
    }
}

QList<qsizetype> bodyTagLetters(QByteArrayView utf8) {
    QList<qsizetype> letters;
    const char* const data = utf8.data();
    const qsizetype n = utf8.size();
    const auto lower = [&](qsizetype at) { return at < n && data[at] >= 'a' && data[at] <= 'z'; };
    qsizetype last = -1; // the last byte already taken, so that overlapping tags count once
    for (qsizetype i = 0; i + 2 < n; ++i) {
        if (data[i] != '<') continue;
        const char b = data[i + 1];
        const char o = data[i + 2];
        if ((b != 'B' && b != 'b') || (o != 'O' && o != 'o')) continue;
        for (qsizetype at : {i + 1, i + 2})
            if (lower(at) && at > last) letters.append(last = at);
        // The third and fourth characters behind the "<", whatever they are; a character of
        // several bytes is one character and no letter.
        qsizetype at = i + 3;
        for (int c = 0; c < 2 && at < n; ++c) {
            if (lower(at) && at > last) letters.append(last = at);
            at += utf8CharacterBytes(static_cast<unsigned char>(data[at]));
        }
    }
    return letters;
}

QList<ByteRange> tagSpans(QByteArrayView utf8) {
    QList<ByteRange> spans;
    qsizetype open = -1;
    const char* const data = utf8.data();
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        // "<" and ">" never occur inside a multi-byte UTF-8 sequence.
        if (data[i] == '<') {
            open = i;
        } else if (data[i] == '>' && open >= 0) {
            spans.append(ByteRange{open, i - open + 1});
            open = -1;
        }
    }
    return spans;
}

ReplacedText replaceOnce(const QString& text, const QString& find, const QString& with) {
    ReplacedText r;
    if (find.isEmpty() || with.isEmpty() || !find.isValidUtf16()) {
        r.text = text;
        return r;
    }
    const QStringMatcher matcher(find);
    const QStringView whole(text);
    qsizetype from = 0;
    for (qsizetype at; (at = matcher.indexIn(whole, from)) >= 0; from = at + find.size()) {
        if (r.count == 0) r.text.reserve(text.size());
        r.text += whole.sliced(from, at - from);
        r.text += with;
        r.lastEnd = r.text.size();
        ++r.count;
    }
    if (r.count == 0) {
        r.text = text;
        return r;
    }
    r.text += whole.sliced(from);
    return r;
}

namespace {

// The repeated search from the start, done in one sweep: the text behind a replacement and the
// last characters before it are the only places where the next first occurrence can be, so the
// finished part is kept as a stack with the match state of a Knuth-Morris-Pratt search after
// each character. A match pops the occurrence, and the replacement is read next, as if it
// stood in front of the rest of the text. Gives up (nullopt) after budget characters read;
// budget < 0 means no limit.
std::optional<ReplacedText> replaceCascading(const QString& text, const QString& find,
                                             const QString& with, qsizetype budget) {
    const qsizetype m = find.size();
    if (m > std::numeric_limits<qint32>::max()) return std::nullopt;
    std::vector<qsizetype> fail(static_cast<size_t>(m), 0);
    for (qsizetype i = 1, k = 0; i < m; ++i) {
        while (k > 0 && find[i] != find[k])
            k = fail[static_cast<size_t>(k - 1)];
        if (find[i] == find[k]) ++k;
        fail[static_cast<size_t>(i)] = k;
    }

    ReplacedText r;
    r.text.reserve(text.size());
    std::vector<qint32> state; // state[j]: match length after the first j characters
    state.reserve(static_cast<size_t>(text.size()) + 1);
    state.push_back(0);
    std::vector<QChar> pending; // replacement text still to read, next character last
    qsizetype in = 0;
    qsizetype read = 0;
    for (;;) {
        QChar c;
        if (!pending.empty()) {
            c = pending.back();
            pending.pop_back();
        } else if (in < text.size()) {
            c = text[in++];
        } else {
            break;
        }
        if (budget >= 0 && ++read > budget) return std::nullopt;
        qsizetype s = state.back();
        while (s > 0 && find[s] != c)
            s = fail[static_cast<size_t>(s - 1)];
        if (find[s] == c) ++s;
        r.text.append(c);
        state.push_back(static_cast<qint32>(s));
        if (s == m) {
            r.text.chop(m);
            state.resize(state.size() - static_cast<size_t>(m));
            for (qsizetype k = with.size(); k-- > 0;)
                pending.push_back(with[k]);
            ++r.count;
            r.lastEnd = r.text.size() + with.size();
        }
    }
    if (r.count == 0) r.text = text; // keep the caller's string as it was
    return r;
}

// Whether an occurrence of find can overlap a replacement just made: find holding with, or a
// part of find at either end matching with's other end. If none can, each search from the
// start finds the next occurrence of the text as it stood, so one pass gives the same result.
bool canOverlap(QStringView find, QStringView with) {
    if (find.contains(with)) return true;
    const qsizetype shorter = std::min(find.size(), with.size());
    for (qsizetype k = 1; k < shorter; ++k)
        if (find.first(k) == with.last(k) || find.last(k) == with.first(k)) return true;
    return false;
}

} // namespace

ReplacedText replaceRepeatedly(const QString& text, const QString& find, const QString& with) {
    if (find.isEmpty() || with.isEmpty() || !find.isValidUtf16())
        return replaceOnce(text, find, with);
    // A replacement holding the searched text would be found again after every replacement.
    if (with.contains(find) || !canOverlap(find, with)) return replaceOnce(text, find, with);
    // A shorter replacement shortens the text every time, so the search ends by itself.
    if (with.size() < find.size()) return *replaceCascading(text, find, with, -1);
    // Otherwise new occurrences might go on forming for very long; allow a generous multiple
    // of the text's own size before settling for one replacement of each occurrence.
    const qsizetype budget = 8 * (text.size() + with.size()) + (qsizetype(1) << 22);
    if (auto r = replaceCascading(text, find, with, budget)) return *r;
    return replaceOnce(text, find, with);
}

} // namespace bv
