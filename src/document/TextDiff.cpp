#include "document/TextDiff.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace bv {

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A line without its line break.
QByteArrayView content(QByteArrayView line) {
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

bool hasLineBreak(QByteArrayView line) {
    return line.endsWith('\n') || line.endsWith('\r');
}

// One line deleted from the old text (at oldAt) or inserted from the new one (at newAt).
struct Step {
    int oldAt;
    int newAt;
    bool inserted;
};

// A shortest edit script between a and b, whose first and last elements differ; empty when
// finding it would take more than workLimit steps.
std::vector<Step> myers(const std::vector<int>& a, const std::vector<int>& b, qsizetype workLimit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // Each round d looks at 2d + 1 diagonals, so no more than about sqrt(workLimit) rounds fit
    // into the work allowed.
    const int maxD =
        static_cast<int>(std::min<qsizetype>(qsizetype(n) + m, std::sqrt(double(workLimit)) + 2));
    std::vector<int> v(2 * std::size_t(maxD) + 3, 0);
    const int offset = maxD + 1;
    // The furthest x of each diagonal at the start of every round, for the way back: round d
    // keeps diagonals -(d - 1) to d - 1.
    std::vector<int> trace;
    std::vector<std::size_t> traceStart;
    qsizetype work = 0;
    int found = -1;
    for (int d = 0; d <= maxD && found < 0; ++d) {
        traceStart.push_back(trace.size());
        if (d > 0)
            trace.insert(trace.end(), v.begin() + (offset - d + 1), v.begin() + (offset + d));
        work += 2 * qsizetype(d) + 1;
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                        ? v[offset + k + 1]
                        : v[offset + k - 1] + 1;
            int y = x - k;
            const int from = x;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            work += x - from;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        if (work > workLimit) return {};
    }
    if (found < 0) return {};

    std::vector<Step> steps;
    steps.reserve(std::size_t(found));
    int x = n;
    int y = m;
    for (int d = found; d > 0; --d) {
        const int k = x - y;
        const auto at = [&](int diagonal) {
            return trace[traceStart[std::size_t(d)] + std::size_t(diagonal + d - 1)];
        };
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = at(prevK);
        const int prevY = prevX - prevK;
        steps.push_back(down ? Step{prevX, prevY, true} : Step{prevX, prevY, false});
        x = prevX;
        y = prevY;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

} // namespace

CommonEnds commonEnds(QByteArrayView a, QByteArrayView b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    CommonEnds ends;
    ends.prefix = std::mismatch(a.begin(), a.begin() + shorter, b.begin()).first - a.begin();
    // Not in the middle of a character.
    while (ends.prefix > 0 && ((ends.prefix < a.size() && continuationByte(a[ends.prefix])) ||
                               (ends.prefix < b.size() && continuationByte(b[ends.prefix]))))
        --ends.prefix;
    const qsizetype room = shorter - ends.prefix;
    ends.suffix = std::mismatch(a.rbegin(), a.rbegin() + room, b.rbegin()).first - a.rbegin();
    // The common end begins at the start of a character (its bytes are the same in both).
    while (ends.suffix > 0 && continuationByte(a[a.size() - ends.suffix]))
        --ends.suffix;
    return ends;
}

QList<QByteArrayView> splitLines(QByteArrayView text) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
        lines.append(text.sliced(start, i + 1 - start));
        start = i + 1;
    }
    if (start < size) lines.append(text.sliced(start));
    return lines;
}

QList<LineChange> lineChanges(const QList<QByteArrayView>& oldLines,
                              const QList<QByteArrayView>& newLines, qsizetype workLimit) {
    const qsizetype oldSize = oldLines.size();
    const qsizetype newSize = newLines.size();
    qsizetype prefix = 0;
    while (prefix < oldSize && prefix < newSize && oldLines[prefix] == newLines[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           oldLines[oldSize - 1 - suffix] == newLines[newSize - 1 - suffix])
        ++suffix;
    const qsizetype n = oldSize - prefix - suffix;
    const qsizetype m = newSize - prefix - suffix;
    if (n == 0 && m == 0) return {};
    const LineChange whole{prefix, n, prefix, m};
    if (n == 0 || m == 0 || n + m > INT_MAX / 4) return {whole};

    // Lines are compared by number: equal lines get the same one.
    QHash<QByteArrayView, int> numbers;
    numbers.reserve(n + m);
    const auto numbered = [&](const QList<QByteArrayView>& lines, qsizetype count) {
        std::vector<int> out;
        out.reserve(std::size_t(count));
        for (qsizetype i = 0; i < count; ++i) {
            auto it = numbers.constFind(lines[prefix + i]);
            if (it == numbers.cend()) it = numbers.insert(lines[prefix + i], int(numbers.size()));
            out.push_back(*it);
        }
        return out;
    };
    const std::vector<int> a = numbered(oldLines, n);
    const std::vector<int> b = numbered(newLines, m);
    const std::vector<Step> steps = myers(a, b, workLimit);
    if (steps.empty()) return {whole};

    // Neighbouring steps make one change: deletions at successive old lines, insertions at
    // successive new lines, at the same place.
    QList<LineChange> changes;
    for (const Step& s : steps) {
        const qsizetype oldAt = prefix + s.oldAt;
        const qsizetype newAt = prefix + s.newAt;
        if (!changes.isEmpty()) {
            LineChange& last = changes.last();
            if (last.oldStart + last.oldCount == oldAt && last.newStart + last.newCount == newAt) {
                ++(s.inserted ? last.newCount : last.oldCount);
                continue;
            }
        }
        changes.append(s.inserted ? LineChange{oldAt, 0, newAt, 1}
                                  : LineChange{oldAt, 1, newAt, 0});
    }
    return changes;
}

QString unifiedDiff(QByteArrayView oldText, QByteArrayView newText, const QString& oldName,
                    const QString& newName, int context, qsizetype workLimit) {
    const QList<QByteArrayView> oldLines = splitLines(oldText);
    const QList<QByteArrayView> newLines = splitLines(newText);
    const QList<LineChange> changes = lineChanges(oldLines, newLines, workLimit);
    if (changes.isEmpty()) return {};
    context = std::max(context, 0);

    QString out =
        QStringLiteral("--- ") + oldName + QStringLiteral("\n+++ ") + newName + QLatin1Char('\n');
    const auto range = [](qsizetype start, qsizetype count) {
        // As diff writes it: an empty range is named by the line before it, a single line by
        // its number alone.
        if (count == 0) return QString::number(start) + QStringLiteral(",0");
        if (count == 1) return QString::number(start + 1);
        return QString::number(start + 1) + QLatin1Char(',') + QString::number(count);
    };
    const auto line = [&](QChar mark, QByteArrayView text) {
        out += mark;
        out += QString::fromUtf8(content(text));
        out += QLatin1Char('\n');
        if (!hasLineBreak(text)) out += QStringLiteral("\\ No newline at end of file\n");
    };
    qsizetype i = 0;
    while (i < changes.size()) {
        // The changes whose context lines meet make one hunk.
        qsizetype j = i;
        while (j + 1 < changes.size() &&
               changes[j + 1].oldStart - (changes[j].oldStart + changes[j].oldCount) <=
                   2 * qsizetype(context))
            ++j;
        const LineChange& first = changes[i];
        const LineChange& last = changes[j];
        const qsizetype oldStart = std::max<qsizetype>(0, first.oldStart - context);
        const qsizetype newStart = first.newStart - (first.oldStart - oldStart);
        const qsizetype after =
            std::min<qsizetype>(context, oldLines.size() - (last.oldStart + last.oldCount));
        const qsizetype oldEnd = last.oldStart + last.oldCount + after;
        const qsizetype newEnd = last.newStart + last.newCount + after;
        out += QStringLiteral("@@ -") + range(oldStart, oldEnd - oldStart) + QStringLiteral(" +") +
               range(newStart, newEnd - newStart) + QStringLiteral(" @@\n");
        qsizetype at = oldStart;
        for (qsizetype c = i; c <= j; ++c) {
            const LineChange& ch = changes[c];
            for (; at < ch.oldStart; ++at)
                line(QLatin1Char(' '), oldLines[at]);
            for (qsizetype k = 0; k < ch.oldCount; ++k)
                line(QLatin1Char('-'), oldLines[ch.oldStart + k]);
            for (qsizetype k = 0; k < ch.newCount; ++k)
                line(QLatin1Char('+'), newLines[ch.newStart + k]);
            at = ch.oldStart + ch.oldCount;
        }
        for (; at < oldEnd; ++at)
            line(QLatin1Char(' '), oldLines[at]);
        i = j + 1;
    }
    return out;
}

} // namespace bv
