// Fuzzes the HTML lexer alone. Whatever the bytes and whatever state it is given: its tokens
// follow one another without a gap from its first byte to its limit, each name, value and
// attribute lies inside its token, and it reads no byte at or past its limit (the page is held
// in memory that ends there, for AddressSanitizer to see). Lexed up to a limit, its tokens are
// those of the whole lex but the last, which says when it was cut off; and a lex resumed at a
// line's start, in the state a lex up to there ends in, reads the rest as the whole lex does.
#include "LexedTokens.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace bv::html;

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "lexer fault: %s\n", what);
    std::abort();
}

// Bytes in memory of their own that ends with them.
struct Exact {
    explicit Exact(const char* data, qsizetype size)
        : bytes(std::make_unique<char[]>(static_cast<size_t>(std::max<qsizetype>(size, 1)))),
          view(bytes.get(), size) {
        if (size > 0) std::memcpy(bytes.get(), data, static_cast<size_t>(size));
    }
    std::unique_ptr<char[]> bytes;
    QByteArrayView view;
};

bool inside(qsizetype start, qsizetype end, qsizetype from, qsizetype to) {
    return from <= start && start <= end && end <= to;
}

// The tokens of a lex from `from` to `limit` in `state`, checked as they come.
std::vector<Kept> checked(QByteArrayView text, LexState state, qsizetype from, qsizetype limit) {
    std::vector<Kept> out;
    Lexer lexer(text, state, from, limit);
    Token t;
    qsizetype at = from;
    while (lexer.next(t)) {
        if (t.start != at || t.end <= t.start) fault("a gap or an overlap between tokens");
        if (t.end > limit) fault("a token past the limit");
        if (!inside(t.nameStart, t.nameEnd, t.start, t.end)) fault("a name outside its token");
        if (t.incomplete && t.end != limit) fault("a token cut off before the limit");
        qsizetype previous = t.start;
        for (const Attribute& a : t.attributes) {
            if (!inside(a.nameStart, a.nameEnd, previous, t.end) ||
                !inside(a.valueStart, a.valueEnd, a.nameEnd, a.end) || a.end > t.end ||
                (!a.hasValue && a.valueStart != a.valueEnd))
                fault("an attribute outside its tag");
            // (A value continued from before the first byte has its opening quote there.)
            if (a.quote != 0 &&
                (!a.hasValue || (a.valueStart > t.start && text[a.valueStart - 1] != a.quote)))
                fault("a quote that is not the value's");
            previous = a.end;
        }
        if (lexer.position() != t.end) fault("the position is not behind the token");
        at = t.end;
        out.push_back({t, {t.attributes.begin(), t.attributes.end()}});
        out.back().token.attributes = {};
    }
    if (at != std::max(from, std::min(limit, text.size())) && !(from > limit))
        fault("the tokens end before the limit");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const auto* bytes = reinterpret_cast<const char*>(data + 3);
    const auto n = static_cast<qsizetype>(size - 3);
    const Exact page(bytes, n);
    const std::vector<Kept> whole = checked(page.view, TextState, 0, n);

    // Up to a limit, in memory that ends there.
    const qsizetype limit = ((data[0] << 8) | data[1]) % (n + 1);
    const Exact part(bytes, limit);
    const std::vector<Kept> cut = checked(part.view, TextState, 0, limit);
    if (checked(page.view, TextState, 0, limit).size() != cut.size())
        fault("a limit reads otherwise than the end of the text");
    for (std::size_t k = 0; k < cut.size(); ++k) {
        if (k + 1 < cut.size() && cut[k].token.incomplete) fault("a token cut off inside");
        if (cut[k].token.incomplete) continue;
        if (k >= whole.size() || !same(cut[k], whole[k]))
            fault("a token ended before the limit reads otherwise than in the whole text");
    }

    // Any state, from any byte.
    checked(page.view, static_cast<LexState>(data[2] | (data[0] << 8)), limit / 2, n);

    // Resumed at up to eight line starts, spread over the page.
    const QList<qsizetype> starts = lineStarts(page.view);
    const qsizetype step = std::max<qsizetype>(1, starts.size() / 8);
    for (qsizetype k = 0; k < starts.size(); k += step)
        if (!resumesAt(page.view, whole, starts[k]))
            fault("a line lexed from its state reads otherwise than in the whole text");
    return 0;
}
