#include "document/HtmlTokens.h"

namespace bv {

namespace {

// What the tokenizer is reading; with the kind of tag it is in and where it stands among that
// tag's attributes, this is the state it keeps from one line to the next.
enum Mode : int { Text = 0, InTag = 1, InComment = 2, InScript = 3, InStyle = 4 };
enum Raw : int { Plain = 0, ScriptTag = 1, StyleTag = 2 };
enum Attr : int { Between = 0, AfterName = 1, AfterEquals = 2, DoubleQuoted = 3, SingleQuoted = 4 };

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == '-' || c == ':' || c == '_' || c == '.';
}
bool isBreak(char c) {
    return c == '\n' || c == '\r';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool sameLetters(QByteArrayView text, qsizetype at, const char* word) {
    for (qsizetype k = 0; word[k] != '\0'; ++k) {
        if (at + k >= text.size()) return false;
        char c = text[at + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[k]) return false;
    }
    return true;
}

class Scanner {
public:
    Scanner(QByteArrayView text, HtmlState start)
        : t_(text), n_(text.size()), mode_(start & 0xF), raw_((start >> 4) & 0xF),
          attr_((start >> 8) & 0xF) {
        if (mode_ > InStyle || raw_ > StyleTag || attr_ > SingleQuoted) mode_ = raw_ = attr_ = 0;
        // A text that begins inside a comment, a script, a style or a quoted value continues it.
        if (mode_ == InComment) openRun(0, HtmlToken::Comment);
        if (mode_ == InScript) openRun(0, HtmlToken::Script);
        if (mode_ == InStyle) openRun(0, HtmlToken::Style);
        if (mode_ == InTag && (attr_ == DoubleQuoted || attr_ == SingleQuoted))
            openRun(0, HtmlToken::AttributeValue);
    }

    HtmlScan run() {
        qsizetype i = 0;
        while (i < n_) {
            if (isBreak(t_[i])) {
                i = lineBreak(i);
                continue;
            }
            switch (mode_) {
            case Text:
                i = text(i);
                break;
            case InTag:
                i = tag(i);
                break;
            case InComment:
                i = comment(i);
                break;
            default:
                i = raw(i);
                break;
            }
        }
        if (runStart_ >= 0) span(runStart_, n_, runKind_);
        out_.end = state();
        return std::move(out_);
    }

private:
    HtmlState state() const { return mode_ | (raw_ << 4) | (attr_ << 8); }
    char at(qsizetype i) const { return i < n_ ? t_[i] : '\0'; }

    void span(qsizetype start, qsizetype end, HtmlToken kind) {
        if (end <= start) return;
        if (!out_.spans.empty()) {
            HtmlSpan& last = out_.spans.back();
            if (last.kind == kind && last.start + last.length == start) {
                last.length = end - last.start;
                return;
            }
        }
        out_.spans.push_back({start, end - start, kind});
    }
    void openRun(qsizetype at, HtmlToken kind) {
        runStart_ = at;
        runKind_ = kind;
    }
    void closeRun(qsizetype end) {
        span(runStart_, end, runKind_);
        runStart_ = -1;
    }

    qsizetype lineBreak(qsizetype i) {
        // A CR followed by an LF is one line break: the LF records the state.
        if (t_[i] == '\r' && i + 1 < n_ && t_[i + 1] == '\n') return i + 1;
        out_.lineStates.push_back(state());
        return i + 1;
    }

    qsizetype nameEnd(qsizetype i) const {
        while (i < n_ && isNameChar(t_[i]))
            ++i;
        return i;
    }

    void enterTag(Raw raw) {
        mode_ = InTag;
        raw_ = raw;
        attr_ = Between;
    }
    void leaveTag(qsizetype after) {
        mode_ = raw_ == ScriptTag ? InScript : raw_ == StyleTag ? InStyle : Text;
        if (mode_ == InScript) openRun(after, HtmlToken::Script);
        if (mode_ == InStyle) openRun(after, HtmlToken::Style);
        raw_ = Plain;
        attr_ = Between;
    }

    qsizetype text(qsizetype i) {
        qsizetype j = i;
        while (j < n_ && t_[j] != '<' && t_[j] != '&' && !isBreak(t_[j]))
            ++j;
        if (j > i) return j;
        return t_[i] == '&' ? reference(i) : tagStart(i);
    }

    qsizetype reference(qsizetype i) {
        qsizetype j = i + 1;
        if (at(j) == '#') {
            ++j;
            const bool hex = at(j) == 'x' || at(j) == 'X';
            if (hex) ++j;
            const qsizetype digits = j;
            while (j < n_ && (hex ? isHexDigit(t_[j]) : isDigit(t_[j])))
                ++j;
            if (j == digits) return i + 1;
        } else {
            const qsizetype name = j;
            while (j < n_ && (isLetter(t_[j]) || isDigit(t_[j])))
                ++j;
            if (j == name || !isLetter(t_[name])) return i + 1;
        }
        if (at(j) == ';') ++j;
        span(i, j, HtmlToken::CharacterReference);
        return j;
    }

    qsizetype tagStart(qsizetype i) {
        const char next = at(i + 1);
        if (isLetter(next)) {
            const qsizetype end = nameEnd(i + 1);
            const QByteArrayView name = t_.sliced(i + 1, end - i - 1);
            Raw raw = Plain;
            if (name.size() == 6 && sameLetters(name, 0, "script")) raw = ScriptTag;
            if (name.size() == 5 && sameLetters(name, 0, "style")) raw = StyleTag;
            span(i, end, HtmlToken::Tag);
            enterTag(raw);
            return end;
        }
        if (next == '/' && isLetter(at(i + 2))) {
            const qsizetype end = nameEnd(i + 2);
            span(i, end, HtmlToken::Tag);
            enterTag(Plain);
            return end;
        }
        if (next == '!' && at(i + 2) == '-' && at(i + 3) == '-') {
            mode_ = InComment;
            openRun(i, HtmlToken::Comment);
            return i + 4;
        }
        if (next == '!' || next == '?') {
            span(i, i + 2, HtmlToken::Tag);
            enterTag(Plain);
            return i + 2;
        }
        return i + 1; // a "<" of the text
    }

    qsizetype comment(qsizetype i) {
        for (; i < n_ && !isBreak(t_[i]); ++i) {
            if (t_[i] == '-' && at(i + 1) == '-' && at(i + 2) == '>') {
                closeRun(i + 3);
                mode_ = Text;
                return i + 3;
            }
        }
        return i;
    }

    // The text of a script or a style, up to its end tag, which is then read as a tag.
    qsizetype raw(qsizetype i) {
        const char* word = mode_ == InScript ? "script" : "style";
        const qsizetype length = mode_ == InScript ? 6 : 5;
        for (; i < n_ && !isBreak(t_[i]); ++i) {
            if (t_[i] == '<' && at(i + 1) == '/' && sameLetters(t_, i + 2, word) &&
                !isNameChar(at(i + 2 + length))) {
                closeRun(i);
                mode_ = Text;
                return i;
            }
        }
        return i;
    }

    qsizetype tag(qsizetype i) {
        const char c = t_[i];
        if (attr_ == DoubleQuoted || attr_ == SingleQuoted) {
            const char quote = attr_ == DoubleQuoted ? '"' : '\'';
            qsizetype j = i;
            while (j < n_ && t_[j] != quote && !isBreak(t_[j]))
                ++j;
            if (j < n_ && t_[j] == quote) {
                closeRun(j + 1);
                attr_ = Between;
                return j + 1;
            }
            return j;
        }
        if (isBlank(c)) return i + 1;
        if (c == '>') {
            span(i, i + 1, HtmlToken::Tag);
            leaveTag(i + 1);
            return i + 1;
        }
        if (c == '/' && at(i + 1) == '>') {
            span(i, i + 2, HtmlToken::Tag);
            raw_ = Plain;
            leaveTag(i + 2);
            return i + 2;
        }
        if (c == '<') { // a tag left open: the next one begins here
            mode_ = Text;
            raw_ = Plain;
            attr_ = Between;
            return i;
        }
        if (attr_ == AfterName && c == '=') {
            attr_ = AfterEquals;
            return i + 1;
        }
        if (attr_ == AfterEquals) {
            if (c == '"' || c == '\'') {
                openRun(i, HtmlToken::AttributeValue);
                attr_ = c == '"' ? DoubleQuoted : SingleQuoted;
                return i + 1;
            }
            qsizetype j = i;
            while (j < n_ && !isBlank(t_[j]) && !isBreak(t_[j]) && t_[j] != '>')
                ++j;
            span(i, j, HtmlToken::AttributeValue);
            attr_ = Between;
            return j;
        }
        qsizetype j = i;
        while (j < n_ && !isBlank(t_[j]) && !isBreak(t_[j]) && t_[j] != '=' && t_[j] != '>' &&
               t_[j] != '/' && t_[j] != '<' && t_[j] != '"' && t_[j] != '\'')
            ++j;
        if (j == i) { // a stray quote, slash or equals sign
            attr_ = Between;
            return i + 1;
        }
        span(i, j, HtmlToken::AttributeName);
        attr_ = AfterName;
        return j;
    }

    QByteArrayView t_;
    qsizetype n_;
    int mode_;
    int raw_;
    int attr_;
    qsizetype runStart_ = -1; // the start of a comment, script, style or quoted value still open
    HtmlToken runKind_ = HtmlToken::Comment;
    HtmlScan out_;
};

} // namespace

HtmlScan scanHtml(QByteArrayView text, HtmlState start) {
    return Scanner(text, start).run();
}

} // namespace bv
