// Page contents that a test and its helper program both make, so either can tell them apart.
#pragma once

#include <QByteArray>

#include <algorithm>

namespace bvtest {

// size bytes of HTML lines; a different tag gives a different page of the same size.
inline QByteArray patternPage(qsizetype size, char tag) {
    QByteArray line = "<P>line of the page, version ?</P>\r\n";
    line[line.indexOf('?')] = tag;
    QByteArray page;
    page.reserve(size);
    while (page.size() + line.size() <= size)
        page += line;
    page += QByteArray(size - page.size(), tag);
    return page;
}

} // namespace bvtest

namespace bvtest {

// The page of the recovery journal test before its first step: a file of about 1 MB.
inline QByteArray journalBase() {
    return patternPage(1 << 20, 'b');
}

// Step number step of the recovery journal test, done to a page's text: a block inserted
// (two megabytes every third step, a few bytes otherwise) or, every fourth step, a part deleted;
// the positions wander over the page. Returns the edit as position, bytes removed and bytes
// inserted.
struct JournalStep {
    qsizetype position = 0;
    qsizetype removed = 0;
    QByteArray inserted;
};
inline JournalStep journalStep(const QByteArray& text, int step) {
    JournalStep s;
    s.position =
        static_cast<qsizetype>((static_cast<qint64>(step) * 7919 * 104729) % (text.size() + 1));
    if (step % 4 == 0) {
        s.removed = std::min<qsizetype>(text.size() - s.position, 1000 + step * 37);
        return s;
    }
    const QByteArray block = "<P>step " + QByteArray::number(step) + "</P>\r\n";
    s.inserted = step % 3 == 0 ? block.repeated((2 << 20) / block.size()) : block;
    return s;
}
inline void applyJournalStep(QByteArray& text, int step) {
    const JournalStep s = journalStep(text, step);
    text.replace(s.position, s.removed, s.inserted);
}

} // namespace bvtest
