// What the CSS and the script tokenizers read alike: their pieces and scans, line breaks, and
// the comments and quoted strings that run to a closing mark on the line.
#pragma once

#include <QByteArrayView>

#include <vector>

namespace bv::html {

// A piece of a text, from the start of the text scanned.
template <typename Kind> struct CodeSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    Kind kind{};
    bool operator==(const CodeSpan&) const = default;
};

template <typename Kind> struct CodeScan {
    std::vector<CodeSpan<Kind>> spans; // in text order, none overlapping
    // The state at the start of each line that begins inside the text: after each LF, and
    // after each CR that no LF follows.
    std::vector<int> lineStates;
    int end = 0; // the state after the text's last byte
};

namespace code {

inline bool isBreak(char c) {
    return c == '\n' || c == '\r';
}
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// Whether the line break at i (its LF, or a CR no LF follows) has a backslash before it, which
// carries a string on to the next line; the break begins at `breakStart`.
inline bool carriedOn(QByteArrayView t, qsizetype i, qsizetype* breakStart) {
    *breakStart = t[i] == '\n' && i > 0 && t[i - 1] == '\r' ? i - 1 : i;
    return *breakStart > 0 && t[*breakStart - 1] == '\\';
}

// Behind the "*/" that ends a comment on this line from i on, or -1 with *stop at the line's
// end.
inline qsizetype commentEnd(QByteArrayView t, qsizetype i, qsizetype* stop) {
    for (; i < t.size() && !isBreak(t[i]); ++i)
        if (t[i] == '*' && i + 1 < t.size() && t[i + 1] == '/') return i + 2;
    *stop = i;
    return -1;
}

// Where one of the marks stands outside a backslash's escape on this line from i on, or the
// line's end.
inline qsizetype unescaped(QByteArrayView t, qsizetype i, char mark, char other = '\0') {
    for (; i < t.size() && !isBreak(t[i]); ++i) {
        if (t[i] == '\\' && i + 1 < t.size() && !isBreak(t[i + 1])) {
            ++i;
            continue;
        }
        if (t[i] == mark || (other != '\0' && t[i] == other)) return i;
    }
    return i;
}

} // namespace code

// The frame both tokenizers read a text in: the text, the state carried from one line to the
// next, the comment or string still open and the scan being built. The reader gives
// `step(i)`, which reads at i on a line and returns where it stopped, `inString()`, `close(end)`,
// which ends the comment or string open at end, and `closeString(end)`, the same for a string.
template <typename Reader, typename Kind> class CodeScanner {
public:
    CodeScan<Kind> run() {
        qsizetype i = 0;
        while (i < n_)
            i = code::isBreak(t_[i]) ? lineBreak(i) : reader().step(i);
        if (runStart_ >= 0) span(runStart_, n_, runKind_);
        out_.end = s_;
        return std::move(out_);
    }

protected:
    CodeScanner(QByteArrayView text, int start) : t_(text), n_(text.size()), s_(start) {}

    char at(qsizetype i) const { return i < n_ ? t_[i] : '\0'; }
    void span(qsizetype start, qsizetype end, Kind kind) {
        if (end > start) out_.spans.push_back({start, end - start, kind});
    }
    void openRun(qsizetype at, Kind kind) {
        runStart_ = at;
        runKind_ = kind;
    }
    void endRun(qsizetype end) {
        span(runStart_, end, runKind_);
        runStart_ = -1;
    }

    // A line break at i, behind which the next line's state is kept. A string ends with its
    // line unless a backslash carries it on.
    qsizetype lineBreak(qsizetype i) {
        if (t_[i] == '\r' && i + 1 < n_ && t_[i + 1] == '\n') return i + 1;
        qsizetype breakStart = i;
        if (reader().inString() && !code::carriedOn(t_, i, &breakStart))
            reader().closeString(breakStart);
        out_.lineStates.push_back(s_);
        return i + 1;
    }

    // A comment open at i: behind its end on this line, or the line's end.
    qsizetype comment(qsizetype i) {
        qsizetype stop = i;
        const qsizetype end = code::commentEnd(t_, i, &stop);
        if (end < 0) return stop;
        reader().close(end);
        return end;
    }

    QByteArrayView t_;
    qsizetype n_;
    int s_;
    qsizetype runStart_ = -1; // the start of the comment or string still open
    Kind runKind_{};
    CodeScan<Kind> out_;

private:
    Reader& reader() { return static_cast<Reader&>(*this); }
};

} // namespace bv::html
