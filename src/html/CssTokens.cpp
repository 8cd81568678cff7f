/*
 * Cuts CSS into spans for selectors, properties, values, at-rules, comments and strings. What it
 * must remember is packed into one int, so a scan can begin at any line from the state kept for
 * that line. CodeScanner drives the loop and handles line breaks, and Scanner supplies the steps:
 * plain code moves the state on at braces, colons and semicolons, while comments and strings run
 * to their closing mark.
 */
#include "html/CssTokens.h"

namespace bv::html {

namespace {

// Where the tokenizer stands: what it expects next, whether it is inside a comment or a string,
// and the rules around it. Each is a field of the state it keeps from one line to the next.
enum Expect : int { Selectors = 0, Properties = 1, Values = 2, AtPrelude = 3 };
enum Lexing : int { Plain = 0, InComment = 1, InDouble = 2, InSingle = 3 };
// From the lowest bit: two bits of Expect, two of Lexing, three flags, then three of depth. In a
// value of a rule inside one @media the state is 2 + 16 + 128 = 146.
constexpr int ExpectMask = 0x3;
constexpr int LexShift = 2;
constexpr int LexMask = 0x3 << LexShift;
constexpr int BlockBit = 1 << 4;  // inside the braces of a rule's declarations
constexpr int InlineBit = 1 << 5; // declarations alone, as in a `style` attribute
constexpr int GroupBit = 1 << 6;  // the at-rule read holds rules, not declarations
constexpr int DepthShift = 7;     // how many group rules (@media { ... }) hold this place
constexpr int MaxDepth = 7;
constexpr int DepthMask = MaxDepth << DepthShift;

using code::isBlank;
using code::isBreak;
// Bytes from 0x80 up count as letters, so a UTF-8 name is not cut inside a character; the cast
// matters where char is signed.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Only word is folded, so lower must be in lower case. The last test refuses longer words: "Page"
// matches "page", "pages" does not.
bool sameLetters(QByteArrayView word, const char* lower) {
    qsizetype k = 0;
    for (; lower[k] != '\0'; ++k) {
        if (k >= word.size()) return false;
        char c = word[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[k]) return false;
    }
    return k == word.size();
}

// At-rules whose braces hold declarations; every other one (@media, @supports, @keyframes...)
// holds rules.
bool holdsDeclarations(QByteArrayView name) {
    for (const char* n : {"font-face", "page", "counter-style", "property", "font-palette-values",
                          "viewport", "-ms-viewport"})
        if (sameLetters(name, n)) return true;
    return false;
}

class Scanner : public CodeScanner<Scanner, CssToken> {
public:
    // A state out of range is replaced by CssSheetState. When the text begins inside a comment or
    // string, a run opened at 0 gives the rest of it a span.
    Scanner(QByteArrayView text, CssState start) : CodeScanner(text, start) {
        if (s_ < 0 || s_ >= (1 << CssStateBits)) s_ = CssSheetState;
        if (lexing() == InComment) openRun(0, CssToken::Comment);
        if (inString()) openRun(0, CssToken::String);
    }

private:
    friend CodeScanner;

    // Line breaks never come here, as run() takes them first. Each branch must return a position
    // past i, or run() would not end.
    qsizetype step(qsizetype i) {
        switch (lexing()) {
        case InComment:
            return comment(i);
        case InDouble:
        case InSingle:
            return string(i);
        default:
            return code(i);
        }
    }

    int expect() const { return s_ & ExpectMask; }
    int lexing() const { return (s_ & LexMask) >> LexShift; }
    int depth() const { return (s_ & DepthMask) >> DepthShift; }
    void setExpect(int e) { s_ = (s_ & ~ExpectMask) | e; }
    void setLexing(int l) { s_ = (s_ & ~LexMask) | (l << LexShift); }
    void setDepth(int d) { s_ = (s_ & ~DepthMask) | (d << DepthShift); }
    bool inString() const { return lexing() == InDouble || lexing() == InSingle; }

    qsizetype string(qsizetype i) {
        const qsizetype j = code::unescaped(t_, i, lexing() == InDouble ? '"' : '\'');
        // At the line's end the string stays open; lineBreak closes it unless a backslash carries
        // it on.
        if (j == n_ || isBreak(t_[j])) return j;
        close(j + 1);
        return j + 1;
    }

    void close(qsizetype end) {
        endRun(end);
        setLexing(Plain);
    }
    void closeString(qsizetype end) { close(end); }

    // Leaves the innermost block first: with a rule inside a group, the first brace clears
    // BlockBit and the second lowers the depth from 1 to 0. Declarations alone have no block to
    // leave.
    void closeBlock() {
        if ((s_ & InlineBit) != 0) {
            setExpect(Properties);
            return;
        }
        if ((s_ & BlockBit) != 0) {
            s_ &= ~BlockBit;
        } else if (depth() > 0) {
            setDepth(depth() - 1);
        }
        setExpect(Selectors);
    }

    void openBlock() {
        if (expect() == AtPrelude && (s_ & GroupBit) != 0) {
            // The depth stops at 7, the most its three bits hold; one more would spill out of the
            // field.
            setDepth(depth() < MaxDepth ? depth() + 1 : MaxDepth);
            setExpect(Selectors);
        } else {
            s_ |= BlockBit;
            setExpect(Properties);
        }
        s_ &= ~GroupBit;
    }

    // A word runs to a blank, a line break, punctuation that ends it, a quote or a comment; in
    // a value, a "(" takes everything up to its ")" on the line into the word.
    qsizetype wordEnd(qsizetype i, bool value) const {
        // In "rgb(0, 0, 0);" the blanks and commas between the parentheses are passed over, and
        // the word ends at the semicolon.
        int parens = 0;
        for (; i < n_ && !isBreak(t_[i]); ++i) {
            const char c = t_[i];
            if (parens > 0) {
                if (c == '(') ++parens;
                if (c == ')') --parens;
                continue;
            }
            if (isBlank(c) || c == '{' || c == '}' || c == ';' || c == '"' || c == '\'' ||
                c == ',' || (c == '/' && at(i + 1) == '*'))
                break;
            if (!value && c == ':' && expect() == Properties) break;
            if (value && c == '(') ++parens;
        }
        return i;
    }

    qsizetype code(qsizetype i) {
        const char c = t_[i];
        if (isBlank(c) || c == ',') return i + 1;
        if (c == '/' && at(i + 1) == '*') {
            openRun(i, CssToken::Comment);
            setLexing(InComment);
            return i + 2;
        }
        if (c == '"' || c == '\'') {
            openRun(i, CssToken::String);
            setLexing(c == '"' ? InDouble : InSingle);
            return i + 1;
        }
        if (c == '{') {
            openBlock();
            return i + 1;
        }
        if (c == '}') {
            closeBlock();
            return i + 1;
        }
        if (c == ';') {
            if (expect() == Values) setExpect(Properties);
            // Ends an at-rule without braces, such as @import. GroupBit must go too, or a
            // following @font-face would be opened as a group.
            if (expect() == AtPrelude) setExpect(Selectors), s_ &= ~GroupBit;
            return i + 1;
        }
        switch (expect()) {
        case Properties: {
            if (c == ':') {
                setExpect(Values);
                return i + 1;
            }
            qsizetype j = i;
            while (j < n_ && isNameChar(t_[j]))
                ++j;
            if (j == i) return i + 1;
            span(i, j, CssToken::Property);
            return j;
        }
        case Values:
        case AtPrelude: {
            const qsizetype j = std::max(wordEnd(i, true), i + 1);
            span(i, j, CssToken::Value);
            return j;
        }
        default:
            break;
        }
        if (c == '@') {
            qsizetype j = i + 1;
            while (j < n_ && isNameChar(t_[j]))
                ++j;
            span(i, j, CssToken::AtRule);
            setExpect(AtPrelude);
            // The name is looked up without its @. The flag waits through the prelude until
            // openBlock uses it at the brace.
            if (!holdsDeclarations(t_.sliced(i + 1, j - i - 1))) s_ |= GroupBit;
            return j;
        }
        // A colon does not end the piece here, so "a:hover" is one span.
        const qsizetype j = std::max(wordEnd(i, false), i + 1);
        span(i, j, CssToken::Selector);
        return j;
    }
};

} // namespace

// 1 + 16 + 32 = 49: the reading starts as if behind an opening brace, and InlineBit keeps a
// closing one from leaving the declarations.
const CssState CssDeclarations = Properties | BlockBit | InlineBit;

CssScan scanCss(QByteArrayView text, CssState start) {
    return Scanner(text, start).run();
}

} // namespace bv::html
