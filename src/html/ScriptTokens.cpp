/*
 * Splits a script into coloured spans in one pass, keeping all that must outlive a line in the
 * single integer s_. Each call of step reads on from one byte, by the mode held in s_, and returns
 * the index to go on from. In plain code the method code emits short tokens whole, and opens a run
 * for strings, templates and block comments, which later steps continue until their end is found.
 * A template's substitution switches back to plain code one level deeper, and its closing brace
 * resumes the template.
 */
#include "html/ScriptTokens.h"

#include <algorithm>

namespace bv::html {

namespace {

// What the tokenizer is reading, whether a "/" would begin a regular expression there, and the
// template literals whose substitutions hold this place: the fields of the state it keeps from
// one line to the next.
enum Mode : int { Code = 0, InComment = 1, InTemplate = 2, InDouble = 3, InSingle = 4 };
// The state's layout: bits 0 to 2 hold the mode, bit 3 the regular expression flag, bits 4 and 5
// the number of open substitutions, and bits 6 to 14 three brace counters of three bits each. That
// makes the 15 bits of ScriptStateBits, so a wider field needs that constant raised too.
constexpr int ModeMask = 0x7;
constexpr int RegexBit = 1 << 3;
constexpr int LevelShift = 4; // how many "${" are open, at most MaxLevels
constexpr int MaxLevels = 3;
constexpr int LevelMask = 0x3 << LevelShift;
constexpr int BraceShift = 6; // for each open "${", the braces open inside it (at most 7)
constexpr int BraceBits = 3;
constexpr int MaxBraces = (1 << BraceBits) - 1;

using code::isBlank;
using code::isBreak;
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Bytes from 0x80 on belong to characters outside ASCII. Taking them all as letters keeps such
// names in one piece.
bool isIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isIdentifierChar(char c) {
    return isIdentifierStart(c) || isDigit(c);
}

bool isWord(QByteArrayView word, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* w) { return word == w; });
}

bool isKeyword(QByteArrayView w) {
    return isWord(w,
                  {"async",    "await",    "break",      "case",   "catch", "class",    "const",
                   "continue", "debugger", "default",    "delete", "do",    "else",     "export",
                   "extends",  "false",    "finally",    "for",    "from",  "function", "if",
                   "import",   "in",       "instanceof", "let",    "new",   "null",     "of",
                   "return",   "static",   "super",      "switch", "this",  "throw",    "true",
                   "try",      "typeof",   "var",        "void",   "while", "with",     "yield"});
}

// After these words an expression begins, so a "/" begins a regular expression.
bool expressionFollows(QByteArrayView w) {
    return isWord(w, {"await", "case", "delete", "do", "else", "in", "instanceof", "new", "of",
                      "return", "throw", "typeof", "void", "yield"});
}

class Scanner : public CodeScanner<Scanner, ScriptToken> {
public:
    Scanner(QByteArrayView text, ScriptState start) : CodeScanner(text, start) {
        // A negative state, one wider than 15 bits or one with an unused mode (5 to 7) is replaced
        // by the start state before anything reads its fields.
        if (s_ < 0 || s_ >= (1 << ScriptStateBits) || mode() > InSingle) s_ = RegexBit;
        // A text that begins inside a comment, template or string has no opening mark of its own,
        // so its run is opened at byte 0.
        if (mode() == InComment) openRun(0, ScriptToken::Comment);
        if (mode() == InTemplate) openRun(0, ScriptToken::Template);
        if (inString()) openRun(0, ScriptToken::String);
    }

private:
    friend CodeScanner;

    qsizetype step(qsizetype i) {
        switch (mode()) {
        case InComment:
            return comment(i);
        case InTemplate:
            return templateText(i);
        case InDouble:
        case InSingle:
            return string(i, mode() == InDouble ? '"' : '\'');
        default:
            return code(i);
        }
    }

    int mode() const { return s_ & ModeMask; }
    int levels() const { return (s_ & LevelMask) >> LevelShift; }
    // Gives the shift of the innermost substitution's counter: 6, 9 or 12 for levels 1 to 3. It
    // needs at least one open level; at level 0 the shift would be 3, and setBraces would
    // overwrite the regular expression flag and the level count.
    int braceShift() const { return BraceShift + (levels() - 1) * BraceBits; }
    int braces() const { return (s_ >> braceShift()) & MaxBraces; }
    void setMode(int m) { s_ = (s_ & ~ModeMask) | m; }
    void setRegex(bool on) { s_ = on ? s_ | RegexBit : s_ & ~RegexBit; }
    void setLevels(int l) { s_ = (s_ & ~LevelMask) | (l << LevelShift); }
    void setBraces(int b) { s_ = (s_ & ~(MaxBraces << braceShift())) | (b << braceShift()); }
    bool inString() const { return mode() == InDouble || mode() == InSingle; }
    // The regular expression flag is left as it was, so a comment between a value and a "/" does
    // not change what the "/" means.
    void open(qsizetype at, ScriptToken kind, int mode) {
        openRun(at, kind);
        setMode(mode);
    }
    void close(qsizetype end) {
        endRun(end);
        setMode(Code);
    }
    // After a string or a template a "/" divides.
    void closeString(qsizetype end) {
        close(end);
        setRegex(false);
    }

    qsizetype string(qsizetype i, char quote) {
        const qsizetype j = code::unescaped(t_, i, quote);
        // At a line break or the text's end the string's run and mode stay open; here only the
        // closing quote ends them.
        if (j == n_ || isBreak(t_[j])) return j;
        closeString(j + 1);
        return j + 1;
    }

    qsizetype templateText(qsizetype i) {
        qsizetype j = code::unescaped(t_, i, '`', '$');
        // A "$" without "{" behind it is plain text, and so is "${" once MaxLevels are open; the
        // search then goes on behind the "$".
        for (; j < n_ && !isBreak(t_[j]); j = code::unescaped(t_, j + 1, '`', '$')) {
            if (t_[j] == '`') {
                closeString(j + 1);
                return j + 1;
            }
            if (at(j + 1) == '{' && levels() < MaxLevels) {
                // The "${" is painted as part of the template. The level must rise before the
                // braces are cleared, as setBraces writes to the innermost level's counter and
                // would otherwise clear the outer one.
                close(j + 2);
                setLevels(levels() + 1);
                setBraces(0);
                setRegex(true);
                return j + 2;
            }
        }
        return j;
    }

    // A regular expression runs to its unescaped "/" outside a class, then its flags; one that
    // its line ends before is coloured to the line's end.
    qsizetype regex(qsizetype i) {
        bool inClass = false;
        qsizetype j = i + 1;
        for (; j < n_ && !isBreak(t_[j]); ++j) {
            const char c = t_[j];
            // An escaped byte is skipped, so "\/" does not end the expression. A backslash before
            // a line break skips nothing, which lets the loop stop at the break.
            if (c == '\\' && j + 1 < n_ && !isBreak(t_[j + 1])) {
                ++j;
                continue;
            }
            if (c == '[') inClass = true;
            if (c == ']') inClass = false;
            // In "/[/]+/g" the slash at 2 lies inside a class and is passed over; the one at 5
            // ends the expression, and the flag brings the end to 7.
            if (c == '/' && !inClass) {
                ++j;
                while (j < n_ && isIdentifierChar(t_[j]))
                    ++j;
                break;
            }
        }
        span(i, j, ScriptToken::Regex);
        setRegex(false);
        return j;
    }

    qsizetype number(qsizetype i) {
        qsizetype j = i;
        while (j < n_) {
            const char c = t_[j];
            // A sign belongs to the number only behind a decimal exponent: "3.5e-2" is one number,
            // but in "0xE+1" the E is a digit and the number ends before the "+".
            if ((c == 'e' || c == 'E') && (at(j + 1) == '+' || at(j + 1) == '-') &&
                !(at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X'))) {
                j += 2;
                continue;
            }
            if (!isIdentifierChar(c) && c != '.') break;
            ++j;
        }
        span(i, j, ScriptToken::Number);
        setRegex(false);
        return j;
    }

    qsizetype code(qsizetype i) {
        const char c = t_[i];
        // Blanks return before the flag is touched, so "a / b" divides just as "a/b" does.
        if (isBlank(c)) return i + 1;
        // Both comment forms are tested before the regular expression, so "//" is never read as an
        // empty one.
        if (c == '/' && at(i + 1) == '/') {
            qsizetype j = i;
            while (j < n_ && !isBreak(t_[j]))
                ++j;
            span(i, j, ScriptToken::Comment);
            return j;
        }
        if (c == '/' && at(i + 1) == '*') {
            open(i, ScriptToken::Comment, InComment);
            return i + 2;
        }
        if (c == '"' || c == '\'') {
            open(i, ScriptToken::String, c == '"' ? InDouble : InSingle);
            return i + 1;
        }
        if (c == '`') {
            open(i, ScriptToken::Template, InTemplate);
            return i + 1;
        }
        if (isDigit(c) || (c == '.' && isDigit(at(i + 1)))) return number(i);
        if (isIdentifierStart(c)) {
            qsizetype j = i;
            while (j < n_ && isIdentifierChar(t_[j]))
                ++j;
            // Two dots before the word mean a spread, so in "...new A" the word is still a
            // keyword. In "a.return / 2" it is a property, and the "/" divides.
            const QByteArrayView word = t_.sliced(i, j - i);
            // A name after "." is a property, whatever it spells.
            const bool property = i > 0 && t_[i - 1] == '.' && !(i > 1 && t_[i - 2] == '.');
            if (!property && isKeyword(word)) span(i, j, ScriptToken::Keyword);
            setRegex(!property && expressionFollows(word));
            return j;
        }
        if (c == '/' && (s_ & RegexBit) != 0) return regex(i);
        // Braces are counted only inside a substitution, to tell its own "}" from that of a block
        // or object in it. The cap keeps a count from spilling into the next level's bits.
        if (levels() > 0 && c == '{') setBraces(std::min(braces() + 1, MaxBraces));
        // In "${ {a: 1} }" the inner pair takes the count to 1 and back to 0, so the last "}" ends
        // the substitution and begins a new template span.
        if (levels() > 0 && c == '}') {
            if (braces() == 0) {
                setBraces(0);
                setLevels(levels() - 1);
                open(i, ScriptToken::Template, InTemplate);
                return i + 1;
            }
            setBraces(braces() - 1);
        }
        // After ")" or "]" a value has ended and a "/" divides; after other punctuation, "}"
        // included, it begins a regular expression.
        setRegex(c != ')' && c != ']');
        return i + 1;
    }
};

} // namespace

// Plain code with no open substitution, where a "/" as the script's first byte begins a regular
// expression.
const ScriptState ScriptStartState = RegexBit;

ScriptScan scanScript(QByteArrayView text, ScriptState start) {
    return Scanner(text, start).run();
}

} // namespace bv::html
