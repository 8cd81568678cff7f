// Searching a page's UTF-8 text for a plain text or a regular expression, and what replaces a
// match. Offsets are bytes of the text searched. Nothing here knows the editor: these are pure
// functions of the text and the search, which the search bar, the marks of the matches in view
// and the count on a worker thread share.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bv {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWords = false;        // not next to a letter, digit or underscore on either side
    bool regularExpression = false; // the text is an expression, not the text itself
    bool operator==(const SearchOptions&) const = default;
};

// One match: its bytes and those of its groups.
struct TextMatch {
    qsizetype start = 0;
    qsizetype end = 0;
    // Start and end of each group, group 0 (the whole match) first; -1 for a group that took
    // no part in the match.
    std::vector<qsizetype> groups;

    qsizetype length() const { return end - start; }
    bool hasGroup(int n) const {
        return n >= 0 &&
               2 * static_cast<qsizetype>(n) + 1 < static_cast<qsizetype>(groups.size()) &&
               groups[2 * n] >= 0;
    }
};

// A search compiled once and used for any number of texts, from any thread.
//
// Regular expressions are read as ECMAScript writes them: \d \w \s \b, classes, groups (also
// named, (?<name>...)), back references, lookahead and lookbehind, lazy quantifiers, \uFFFF and
// \u{1F600}, [] and [^]; ^ and $ are the start and end of any line; . is any character but a
// line break; \w, \d and \b know every language's letters and digits. A CRLF line break is one
// line break, and "\r?\n" matches one whatever its style.
//
// The engine backtracks, so the work at one place of the text is capped: an expression that
// needs more than that somewhere raises an error (a bv::Error) instead of keeping the window
// waiting. Every search therefore costs at most a constant times the text it looks at.
class TextSearch {
public:
    TextSearch(); // finds nothing
    TextSearch(const QString& pattern, const SearchOptions& options);
    ~TextSearch();
    TextSearch(const TextSearch&);
    TextSearch& operator=(const TextSearch&);

    const QString& pattern() const { return pattern_; }
    const SearchOptions& options() const { return options_; }
    // No text to look for.
    bool isEmpty() const { return pattern_.isEmpty(); }
    // Compiled: a bad expression is not, and error() tells why and where.
    bool isValid() const { return compiled_ != nullptr; }
    const QString& error() const { return error_; }
    // How many groups the expression has.
    int groupCount() const;

    // The first match starting at or after `from` and at or before `lastStart` (-1: anywhere).
    // With skipEmptyAtFrom an empty match at `from` itself is passed over, so that searching
    // on from an empty match moves on.
    std::optional<TextMatch> next(QByteArrayView text, qsizetype from, qsizetype lastStart = -1,
                                  bool skipEmptyAtFrom = false) const;
    // The last match starting before `before` and at or after `earliest`. It looks back in
    // windows that double in size, so it costs about twice the distance to the match.
    std::optional<TextMatch> previous(QByteArrayView text, qsizetype before,
                                      qsizetype earliest = 0) const;
    // Each match from `from` on, one after the other without overlapping, as far as those
    // starting at or before `lastStart` (-1: to the end); `visit` returns false to stop. Stops
    // early, without an error, once `cancel` is set.
    void forEach(QByteArrayView text, qsizetype from, qsizetype lastStart,
                 const std::function<bool(const TextMatch&)>& visit,
                 const std::atomic<bool>* cancel = nullptr) const;
    // The match that covers exactly the bytes from start to end, if there is one.
    std::optional<TextMatch> matchAt(QByteArrayView text, qsizetype start, qsizetype end) const;

    // Whether the bytes of a text, in UTF-8 or in Windows-1252 (which both keep ASCII as it
    // is), may hold a match: false only when they cannot, as for a plain ASCII text that is
    // nowhere in them, so that such a file need not be decoded to be searched.
    bool mayMatchIn(QByteArrayView bytes) const;
    // Whether forEach() finds in these bytes, in an encoding that keeps ASCII as it is (such
    // as Windows-1252), exactly the matches of their text, at the same bytes: a plain ASCII
    // text without Whole words, in bytes without what its case folding needs the engine for.
    // Only then may bytes that are not UTF-8 be searched.
    bool findsInBytes(QByteArrayView bytes) const;

    // The number of a named group; -1 for a name the expression does not have.
    int groupNumber(const QString& name) const;

private:
    struct Compiled;
    struct Session;
    QString pattern_;
    SearchOptions options_;
    QString error_;
    std::shared_ptr<const Compiled> compiled_;
};

// What replaces each match, read once from the text typed for it. For a plain search it is that
// text itself. For a regular expression: $1 to $99 and \1 to \9 are the groups, $0, $& and \0
// the whole match, $<name> a named group, $$ a dollar sign, \\ a backslash, \t a tab, and \n
// (or \r\n) a line break in the page's own style; anything else stands for itself. A group
// that took no part in the match gives nothing.
class Replacement {
public:
    Replacement(const QString& with, const TextSearch& search, QByteArrayView lineBreak);

    // Appends what replaces a match of `text` to `out`.
    void appendTo(QByteArray& out, QByteArrayView text, const TextMatch& match) const;
    QByteArray of(QByteArrayView text, const TextMatch& match) const;

private:
    struct Piece {
        QByteArray literal;
        int group = -1; // -1: the literal
    };
    std::vector<Piece> pieces_;
};

// One range of a text and what replaces it: bytes [from, from + size) of a shared text.
struct ByteEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype from = 0;
    qsizetype size = 0;
};

// Every match of a search in a text and what replaces each, collected in one pass: the ranges
// in text order, their replacements one after the other in `pieces`.
struct ReplacementPlan {
    std::vector<ByteEdit> edits;
    QByteArray pieces;
};
// Raises the search's error when the expression needs too much work somewhere; stops early,
// with the matches so far, once `cancel` is set.
ReplacementPlan planReplacements(QByteArrayView text, const TextSearch& search,
                                 const Replacement& with,
                                 const std::atomic<bool>* cancel = nullptr);
// The text with the plan's ranges replaced; every other byte stays as it was.
QByteArray replacedText(QByteArrayView text, const ReplacementPlan& plan);

// The offset of the character boundary at or before `at` in UTF-8 text.
qsizetype characterStart(QByteArrayView text, qsizetype at);

} // namespace bv
