// Comparing two versions of a page: the part of the text that differs, for replacing one
// version by the other as one small change, and a unified diff of their lines, for showing
// the user. Pure functions on UTF-8 bytes; the work they do is bounded, so that comparing two
// large pages stays fast.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace bv {

// The bytes two texts have in common at their start and at their end, not overlapping, and
// both ending on character boundaries of UTF-8: [prefix, size - suffix) of each text is the
// part that differs.
struct CommonEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
CommonEnds commonEnds(QByteArrayView a, QByteArrayView b);

// A run of lines of the old text replaced by a run of lines of the new one (either run may be
// empty), counted from 0.
struct LineChange {
    qsizetype oldStart = 0;
    qsizetype oldCount = 0;
    qsizetype newStart = 0;
    qsizetype newCount = 0;
    bool operator==(const LineChange&) const = default;
};

// A text's lines, each with its line break (CR LF, LF or CR); the last one may have none.
QList<QByteArrayView> splitLines(QByteArrayView text);

// The changes that turn the old lines into the new ones, in order: a shortest edit script
// (Myers) between the lines left once the common first and last lines are set aside. When the
// texts differ so much that finding it would cost more than workLimit steps, the lines
// between the common ones are one change.
QList<LineChange> lineChanges(const QList<QByteArrayView>& oldLines,
                              const QList<QByteArrayView>& newLines,
                              qsizetype workLimit = 4'000'000);

// A unified diff (the form of "diff -u") from the old text to the new one, with context lines
// around each change and the two names in its header; empty when the texts are the same.
QString unifiedDiff(QByteArrayView oldText, QByteArrayView newText, const QString& oldName,
                    const QString& newName, int context = 3, qsizetype workLimit = 4'000'000);

} // namespace bv
