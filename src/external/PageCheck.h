// The page checker's work: HTML Tidy's findings on a page's text and the local files that the
// page names but that are not there, as rows of line, column, kind and message. The check
// reads a copy of the text and never changes the page; it runs off the user-interface thread.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

namespace bv {

struct Problem {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters: one of several bytes, or a tab, counts one
    QString kind;   // "Error", "Warning", "Access" or "Missing file"
    QString message;
    bool operator==(const Problem&) const = default;
};

struct CheckResult {
    QList<Problem> problems; // in text order
    qsizetype unlisted = 0;  // found beyond the most that are listed
    bool cancelled = false;  // a newer check took its place before it was done
};

// The most problems a check lists; the others are only counted.
inline constexpr qsizetype MaxListedProblems = 10000;

// Lines and columns of byte offsets into a text, a line ending at a CR, an LF or a CRLF.
// Built in one pass; asked in ascending order, the columns cost one pass over the text too.
class LineIndex {
public:
    explicit LineIndex(QByteArrayView text);
    // The 1-based line and column of the character that begins at the offset.
    std::pair<int, int> at(qsizetype offset) const;

private:
    QByteArrayView text_;
    QList<qsizetype> starts_;
    mutable qsizetype lastOffset_ = 0;
    mutable int lastColumn_ = 1;
    mutable qsizetype lastLine_ = 0;
};

// An attribute value that names a file, where it stands in the text.
struct FileReference {
    QString attribute; // upper case, as the rows name it
    QString value;
    qsizetype offset = 0; // of the value's first byte
};

// The values of HREF, SRC, BACKGROUND, LOWSRC, DYNSRC, DATA, POSTER, LONGDESC and each
// address of SRCSET, in text order, and the BASE element's HREF when there is one.
QList<FileReference> fileReferences(QByteArrayView html, std::optional<QString>* base = nullptr);

// The paths on the local disk that a reference may name, from the folder the page's relative
// addresses start from: a relative address (its query and fragment left out) and a "FILE://"
// address name a local file, taken both as written and with its %-escapes decoded; none for
// an address of another scheme, a fragment of the page itself or an empty value.
QStringList localPaths(const QString& value, const QString& folder);

// The references to local files that do not exist, as rows of kind "Missing file".
QList<Problem> missingFiles(QByteArrayView html, const QString& folder,
                            const std::function<bool(const QString&)>& exists);

// The row for one of Tidy's reports (its level as Tidy numbers it); none for reports that are
// no problem of the page (information, configuration, summaries) or that name no line.
std::optional<Problem> tidyProblem(int level, int line, int column, const QString& message);

// Whether a page begins with "<!DOCTYPE html>" (in any case, after a byte-order mark and
// blanks): such a page is checked by Tidy in its HTML5 mode, with the findings on obsolete and
// proprietary markup that only that mode reports.
bool isHtml5Page(QByteArrayView html);

// One of Tidy's findings on an element or attribute that HTML5 has no more, with the form that
// takes its place today (": use ... instead"); any other finding as it is.
QString withModernForm(const QString& message);

// The whole check of a page's UTF-8 text: Tidy's problems and the missing files, sorted by
// line and column. Stops early, as cancelled, once cancelled is set.
CheckResult checkPage(QByteArrayView html, const QString& folder,
                      const std::atomic_bool& cancelled);

} // namespace bv
