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

} // namespace bv::html
