#include "document/TextSearch.h"

#include "platform/Error.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace bv {

namespace {

// The backtracking allowed at one place of the text: far more than any sensible expression
// needs on a line of hundreds of kilobytes, far less than would keep the window waiting.
constexpr uint32_t MatchLimit = 1'000'000;

// A letter, digit or underscore of any language: what a whole word must not touch.
const char* const WordCharacter = "[\\p{L}\\p{N}_]";

// The text itself as an expression: every ASCII character that is not a letter or a digit is
// escaped, which the engine reads as that character.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber()) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Where the character after the one at `at` starts; a CRLF line break is one character.
qsizetype nextCharacter(QByteArrayView text, qsizetype at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    qsizetype n = at + 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// An expression that matches what another does only where no letter, digit or underscore
// touches the match. The settings that must open an expression, such as (*UCP), stay in
// front, and a \Q left open is closed before the end of the group around it.
QString wholeWordsOf(const QString& expression) {
    static const QRegularExpression leading(QStringLiteral("^(?:\\(\\*[A-Z_]+(?:=[0-9]+)?\\))*"));
    const qsizetype settings = leading.match(expression).capturedLength();
    return expression.left(settings) +
           QStringLiteral("(?<!%1)(?:%2\\E)(?!%1)")
               .arg(QLatin1String(WordCharacter), expression.mid(settings));
}

pcre2_code* compile(const QByteArray& utf8, uint32_t flags, int& code, PCRE2_SIZE& offset) {
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    if (context == nullptr) throw Error(QCoreApplication::translate("TextSearch", "Out of memory"));
    pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
    pcre2_set_compile_extra_options(context, PCRE2_EXTRA_ALT_BSUX);
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()),
                                         PCRE2_SIZE(utf8.size()), flags, &code, &offset, context);
    pcre2_compile_context_free(context);
    return compiled;
}

QString pcreMessage(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return QCoreApplication::translate("TextSearch", "error %1").arg(code);
    return QString::fromUtf8(reinterpret_cast<const char*>(buffer));
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// How common a byte is in a page's text, roughly: the letters by their frequency in English,
// the marks of markup and the space above them. The least common byte of a text to find is
// the one its search looks for first.
int commonness(char c) {
    static const char* const ordered = " e\"<>=/taoinshrdlcumwfgyp.bv,k-:;jxqz";
    const char* at = std::strchr(ordered, asciiLower(c));
    if (c == '\0' || at == nullptr) return 0;
    return static_cast<int>(std::strlen(ordered) - static_cast<size_t>(at - ordered));
}

qsizetype found(const char* text, const void* p) {
    return p == nullptr ? -1 : static_cast<const char*>(p) - text;
}

} // namespace

// A plain text of ASCII characters, which is looked for in the bytes themselves, as a byte
// search, instead of by the expression engine: the two find exactly the same matches. Without
// Match case an ASCII letter also matches its other case, and the engine's Unicode case
// folding adds two characters outside ASCII, the Kelvin sign for k and the long s for s; a
// text holding either of them is left to the engine.
struct Literal {
    QByteArray bytes; // in lower case without Match case
    bool caseless = false;
    bool foldsOutsideAscii = false;
    qsizetype rare = 0; // the byte looked for first

    Literal(const QByteArray& ascii, bool matchCase) : bytes(ascii), caseless(!matchCase) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (caseless) bytes[i] = asciiLower(bytes[i]);
            if (caseless && (bytes[i] == 'k' || bytes[i] == 's')) foldsOutsideAscii = true;
            if (commonness(bytes[i]) < commonness(bytes[rare])) rare = i;
        }
    }

    // Whether this text is one the byte search finds exactly what the engine finds in.
    bool suits(QByteArrayView text) const {
        if (!foldsOutsideAscii) return true;
        const auto holds = [&](QByteArrayView sequence) {
            return ::memmem(text.data(), static_cast<size_t>(text.size()), sequence.data(),
                            static_cast<size_t>(sequence.size())) != nullptr;
        };
        return !holds("\xE2\x84\xAA") && !holds("\xC5\xBF");
    }
};

// Finds one literal's places in one text, one after the other: it remembers where the next
// of each case of the byte it looks for first stands, so that a text costs one pass.
class LiteralScanner {
public:
    LiteralScanner(const Literal& literal, QByteArrayView text) : l_(literal), text_(text) {
        const char c = l_.bytes[l_.rare];
        first_ = c;
        second_ = l_.caseless ? asciiUpper(c) : c;
    }

    // Where the literal next stands at or after `from`; -1 when nowhere.
    qsizetype find(qsizetype from) {
        const qsizetype length = l_.bytes.size();
        if (!l_.caseless) {
            if (from + length > text_.size()) return -1;
            return found(text_.data(),
                         ::memmem(text_.data() + from, static_cast<size_t>(text_.size() - from),
                                  l_.bytes.constData(), static_cast<size_t>(length)));
        }
        for (qsizetype at = from + l_.rare;;) {
            if (nextFirst_ < at) nextFirst_ = scan(first_, at);
            if (nextSecond_ < at) nextSecond_ = first_ == second_ ? nextFirst_ : scan(second_, at);
            const qsizetype q = std::min(nextFirst_, nextSecond_);
            const qsizetype start = q - l_.rare;
            if (start + length > text_.size()) return -1;
            if (equalsAt(start)) return start;
            at = q + 1;
        }
    }

private:
    qsizetype scan(char c, qsizetype at) const {
        if (at >= text_.size()) return text_.size();
        const qsizetype p =
            found(text_.data(),
                  std::memchr(text_.data() + at, c, static_cast<size_t>(text_.size() - at)));
        return p < 0 ? text_.size() : p;
    }
    bool equalsAt(qsizetype start) const {
        const char* t = text_.data() + start;
        for (qsizetype i = 0; i < l_.bytes.size(); ++i)
            if (asciiLower(t[i]) != l_.bytes[i]) return false;
        return true;
    }

    const Literal& l_;
    QByteArrayView text_;
    char first_ = 0;
    char second_ = 0;
    qsizetype nextFirst_ = -1;
    qsizetype nextSecond_ = -1;
};

struct TextSearch::Compiled {
    pcre2_code* code = nullptr;
    bool jit = false;
    std::optional<Literal> literal; // a plain text the byte search finds
    ~Compiled() { pcre2_code_free(code); }
};

// What one search needs of its own, so that several threads can use the same expression.
struct TextSearch::Session {
    explicit Session(const Compiled& c)
        : compiled(c), data(pcre2_match_data_create_from_pattern(c.code, nullptr)),
          context(pcre2_match_context_create(nullptr)) {
        if (data == nullptr || context == nullptr)
            throw Error(QCoreApplication::translate("TextSearch", "Out of memory"));
        pcre2_set_match_limit(context, MatchLimit);
        if (c.jit) {
            stack = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
            if (stack != nullptr) pcre2_jit_stack_assign(context, nullptr, stack);
        }
    }
    ~Session() {
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One match from `from`; false when there is none. The page's text is always whole UTF-8
    // (everything enters the editor as UTF-8 made by Qt or by the page decoder, and windows of
    // it are cut at character boundaries), so it is not checked again at every call.
    bool match(QByteArrayView text, qsizetype from, qsizetype lastStart, uint32_t options,
               TextMatch& out) {
        pcre2_set_offset_limit(context, lastStart < 0 ? PCRE2_UNSET : PCRE2_SIZE(lastStart));
        const int rc = pcre2_match(compiled.code, reinterpret_cast<PCRE2_SPTR>(text.data()),
                                   PCRE2_SIZE(text.size()), PCRE2_SIZE(from),
                                   options | PCRE2_NO_UTF_CHECK, data, context);
        if (rc == PCRE2_ERROR_NOMATCH) return false;
        if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
            rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT)
            throw Error(QCoreApplication::translate(
                "TextSearch",
                "The regular expression needs too much work at one place of the page"));
        if (rc < 0) throw Error(pcreMessage(rc));
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        const uint32_t pairs = pcre2_get_ovector_count(data);
        out.groups.resize(2 * static_cast<size_t>(pairs));
        for (uint32_t i = 0; i < 2 * pairs; ++i)
            out.groups[i] = ovector[i] == PCRE2_UNSET ? -1 : static_cast<qsizetype>(ovector[i]);
        out.start = out.groups[0];
        out.end = out.groups[1];
        // \K in a lookahead can put the start behind the end: such a match is not one.
        if (out.end < out.start) out.end = out.start;
        return true;
    }

    const Compiled& compiled;
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* stack = nullptr;
};

TextSearch::TextSearch() = default;
TextSearch::~TextSearch() = default;
TextSearch::TextSearch(const TextSearch&) = default;
TextSearch& TextSearch::operator=(const TextSearch&) = default;

TextSearch::TextSearch(const QString& pattern, const SearchOptions& options)
    : pattern_(pattern), options_(options) {
    // Half of a surrogate pair is no character a page can hold: such a text is found nowhere.
    if (pattern.isEmpty() || !pattern.isValidUtf16()) return;
    const QString expression = options.regularExpression ? pattern : escaped(pattern);
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_ALT_BSUX |
                     PCRE2_ALLOW_EMPTY_CLASS | PCRE2_MATCH_UNSET_BACKREF | PCRE2_USE_OFFSET_LIMIT;
    if (!options.matchCase) flags |= PCRE2_CASELESS;
    // The expression as typed is compiled first, so that an error names its place in it.
    const QByteArray utf8 = expression.toUtf8();
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = compile(utf8, flags, code, offset);
    if (compiled == nullptr) {
        const qsizetype at = QString::fromUtf8(utf8.left(static_cast<qsizetype>(offset))).size();
        error_ =
            QCoreApplication::translate("TextSearch", "Regular expression: %1, at character %2")
                .arg(pcreMessage(code))
                .arg(at + 1);
        return;
    }
    if (options.wholeWords) {
        pcre2_code_free(compiled);
        compiled = compile(wholeWordsOf(expression).toUtf8(), flags, code, offset);
        if (compiled == nullptr) {
            error_ = QCoreApplication::translate(
                "TextSearch", "Whole words cannot be found with this regular expression");
            return;
        }
    }
    auto c = std::make_shared<Compiled>();
    c->code = compiled;
    c->jit = pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE) == 0;
    if (!options.regularExpression) {
        const QByteArray bytes = pattern.toUtf8();
        if (std::all_of(bytes.begin(), bytes.end(),
                        [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
            c->literal.emplace(bytes, options.matchCase);
    }
    compiled_ = std::move(c);
}

int TextSearch::groupCount() const {
    if (!compiled_) return 0;
    uint32_t count = 0;
    pcre2_pattern_info(compiled_->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return static_cast<int>(count);
}

int TextSearch::groupNumber(const QString& name) const {
    if (!compiled_) return -1;
    const QByteArray utf8 = name.toUtf8();
    const int n = pcre2_substring_number_from_name(compiled_->code,
                                                   reinterpret_cast<PCRE2_SPTR>(utf8.constData()));
    return n < 0 ? -1 : n;
}

std::optional<TextMatch> TextSearch::next(QByteArrayView text, qsizetype from, qsizetype lastStart,
                                          bool skipEmptyAtFrom) const {
    if (!compiled_ || from > text.size()) return std::nullopt;
    if (lastStart >= 0 && lastStart < from) return std::nullopt;
    Session session(*compiled_);
    TextMatch m;
    if (!session.match(text, from, lastStart, skipEmptyAtFrom ? PCRE2_NOTEMPTY_ATSTART : 0, m))
        return std::nullopt;
    return m;
}

void TextSearch::forEach(QByteArrayView text, qsizetype from, qsizetype lastStart,
                         const std::function<bool(const TextMatch&)>& visit,
                         const std::atomic<bool>* cancel) const {
    if (!compiled_) return;
    // Made only when the engine is asked: its stack for the compiled code is mapped and
    // unmapped each time, which on many threads at once waits on the process's memory map.
    std::optional<Session> engine;
    const auto session = [&]() -> Session& {
        if (!engine) engine.emplace(*compiled_);
        return *engine;
    };
    TextMatch m;
    qsizetype at = from;
    const std::optional<Literal>& literal = compiled_->literal;
    // The bytes a match may cover: up to the end of one that starts at lastStart, where each
    // character of the text to find may match up to three bytes (the signs it folds with).
    const qsizetype reach = lastStart < 0 || !literal
                                ? text.size()
                                : std::min(text.size(), lastStart + 3 * literal->bytes.size());
    if (literal && at <= reach && literal->suits(text.sliced(at, reach - at))) {
        LiteralScanner scanner(*literal, text);
        for (;;) {
            if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
            const qsizetype start = scanner.find(at);
            if (start < 0 || (lastStart >= 0 && start > lastStart)) return;
            if (options_.wholeWords) {
                // What touches the place is for the engine to judge, letters of any
                // language being word characters.
                if (!session().match(text, start, start, PCRE2_ANCHORED, m)) {
                    at = start + 1;
                    continue;
                }
            } else {
                m.start = start;
                m.end = start + literal->bytes.size();
                m.groups.assign({m.start, m.end});
            }
            if (!visit(m)) return;
            at = m.end;
        }
    }
    uint32_t options = 0;
    while (at <= text.size() && (lastStart < 0 || at <= lastStart)) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;
        if (!session().match(text, at, lastStart, options, m)) {
            if (options == 0 || at >= text.size()) return;
            // Nothing but the empty match at this place: on by one character, a CRLF line
            // break being one.
            at = nextCharacter(text, at);
            options = 0;
            continue;
        }
        if (!visit(m)) return;
        at = m.end;
        // After an empty match the same place is tried once more for a match that is not
        // empty there, as every search that moves on must.
        options = m.end == m.start ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
}

bool TextSearch::mayMatchIn(QByteArrayView bytes) const {
    if (!compiled_) return false;
    const std::optional<Literal>& literal = compiled_->literal;
    if (!literal || !literal->suits(bytes)) return true;
    return LiteralScanner(*literal, bytes).find(0) >= 0;
}

bool TextSearch::findsInBytes(QByteArrayView bytes) const {
    return compiled_ && compiled_->literal && !options_.wholeWords &&
           compiled_->literal->suits(bytes);
}

std::optional<TextMatch> TextSearch::previous(QByteArrayView text, qsizetype before,
                                              qsizetype earliest) const {
    if (!compiled_ || before <= earliest) return std::nullopt;
    before = std::min(before, text.size() + 1);
    for (qsizetype window = 4096;; window *= 2) {
        const qsizetype start = characterStart(text, std::max(earliest, before - window));
        std::optional<TextMatch> last;
        forEach(text, start, before - 1, [&](const TextMatch& m) {
            last = m;
            return true;
        });
        if (last || start <= earliest) return last;
    }
}

std::optional<TextMatch> TextSearch::matchAt(QByteArrayView text, qsizetype start,
                                             qsizetype end) const {
    if (!compiled_ || start > text.size()) return std::nullopt;
    Session session(*compiled_);
    TextMatch m;
    if (!session.match(text, start, start, PCRE2_ANCHORED, m) || m.end != end) return std::nullopt;
    return m;
}

qsizetype characterStart(QByteArrayView text, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, text.size());
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// ---- replacement ----

Replacement::Replacement(const QString& with, const TextSearch& search, QByteArrayView lineBreak) {
    const QByteArray utf8 = with.toUtf8();
    if (!search.options().regularExpression) {
        pieces_.push_back({utf8, -1});
        return;
    }
    const int groups = search.groupCount();
    QByteArray literal;
    const auto group = [&](int n) {
        if (!literal.isEmpty()) pieces_.push_back({literal, -1});
        literal.clear();
        pieces_.push_back({{}, n});
    };
    const auto digit = [&](qsizetype i) {
        return i < utf8.size() && utf8[i] >= '0' && utf8[i] <= '9' ? utf8[i] - '0' : -1;
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char after = i + 1 < utf8.size() ? utf8[i + 1] : '\0';
        if (c == '$') {
            if (after == '$') {
                literal += '$';
                ++i;
            } else if (after == '&') {
                group(0);
                ++i;
            } else if (const int d1 = digit(i + 1); d1 >= 0) {
                // Two digits name a group when there are that many, as ECMAScript reads them.
                const int d2 = digit(i + 2);
                if (d2 >= 0 && d1 * 10 + d2 <= groups && d1 * 10 + d2 > 0) {
                    group(d1 * 10 + d2);
                    i += 2;
                } else if (d1 <= groups) {
                    group(d1);
                    ++i;
                } else {
                    literal += c;
                }
            } else if (after == '<') {
                const qsizetype close = utf8.indexOf('>', i + 2);
                const int n =
                    close < 0
                        ? -1
                        : search.groupNumber(QString::fromUtf8(utf8.mid(i + 2, close - i - 2)));
                if (n >= 0) {
                    group(n);
                    i = close;
                } else {
                    literal += c;
                }
            } else {
                literal += c;
            }
        } else if (c == '\\' && i + 1 < utf8.size()) {
            if (const int d = digit(i + 1); d >= 0) {
                if (d <= groups)
                    group(d);
                else
                    literal += utf8.mid(i, 2);
            } else if (after == '\\') {
                literal += '\\';
            } else if (after == 't') {
                literal += '\t';
            } else if (after == 'n') {
                literal += lineBreak;
            } else if (after == 'r' && i + 3 < utf8.size() && utf8[i + 2] == '\\' &&
                       utf8[i + 3] == 'n') {
                literal += lineBreak;
                i += 2;
            } else if (after == 'r') {
                literal += '\r';
            } else {
                literal += utf8.mid(i, 2);
            }
            ++i;
        } else {
            literal += c;
        }
    }
    if (!literal.isEmpty()) pieces_.push_back({literal, -1});
}

void Replacement::appendTo(QByteArray& out, QByteArrayView text, const TextMatch& match) const {
    for (const Piece& p : pieces_) {
        if (p.group < 0) {
            out += p.literal;
        } else if (match.hasGroup(p.group)) {
            const qsizetype s = match.groups[2 * p.group];
            out += text.sliced(s, match.groups[2 * p.group + 1] - s);
        }
    }
}

QByteArray Replacement::of(QByteArrayView text, const TextMatch& match) const {
    QByteArray out;
    appendTo(out, text, match);
    return out;
}

ReplacementPlan planReplacements(QByteArrayView text, const TextSearch& search,
                                 const Replacement& with, const std::atomic<bool>* cancel) {
    ReplacementPlan plan;
    search.forEach(
        text, 0, -1,
        [&](const TextMatch& m) {
            const qsizetype from = plan.pieces.size();
            with.appendTo(plan.pieces, text, m);
            plan.edits.push_back(ByteEdit{m.start, m.length(), from, plan.pieces.size() - from});
            return true;
        },
        cancel);
    return plan;
}

QByteArray replacedText(QByteArrayView text, const ReplacementPlan& plan) {
    qsizetype size = text.size() + plan.pieces.size();
    for (const ByteEdit& e : plan.edits)
        size -= e.length;
    QByteArray out;
    out.reserve(size);
    qsizetype at = 0;
    for (const ByteEdit& e : plan.edits) {
        out.append(text.sliced(at, e.start - at));
        out.append(QByteArrayView(plan.pieces).sliced(e.from, e.size));
        at = e.start + e.length;
    }
    out.append(text.sliced(at));
    return out;
}

} // namespace bv
