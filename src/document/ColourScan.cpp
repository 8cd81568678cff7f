/*
 * Colours a page in two layers: the HTML tokenizer cuts the text into spans, and the style sheets,
 * scripts and `style` attributes among them are cut again by the CSS or script tokenizer. Combiner
 * merges both into one list of spans and packs both tokenizers' states into one int per line, so
 * that a later scan can start at a line instead of at the top. rawTextStateAbove finds such a
 * state by searching backwards for the nearest STYLE or SCRIPT tag. colourValueAt joins the two:
 * it scans a stretch around a byte and picks the swatch there.
 */
#include "document/ColourScan.h"

#include "document/CssColour.h"
#include "document/TagSource.h"
#include "html/CssTokens.h"
#include "html/ScriptTokens.h"

#include <cstring>

namespace bv {

namespace {

using html::CssScan;
using html::CssToken;
using html::ScriptScan;
using html::ScriptToken;

// The HTML tokenizer's state takes the low bits; the inner tokenizer's sits above it, with a
// bit that tells a `style` attribute's declarations from a style sheet. A script's state is
// kept as its difference from the start of a script, so that 0 above the HTML state is the
// start of a script or a style sheet alike.
constexpr int HtmlBits = 12;
// An HTML state of 5 under an inner state of 3 packs to 3 * 4096 + 5 = 12293; the mask gives back
// the 5, a shift by HtmlBits the 3.
constexpr int HtmlMask = (1 << HtmlBits) - 1;
constexpr int StyleAttributeBit = 1 << html::ScriptStateBits;
// A CSS state must not reach into StyleAttributeBit, and the packed value must stay clear of the
// sign bit, as a negative state counts as having no inner part.
static_assert(html::CssStateBits <= html::ScriptStateBits);
static_assert(HtmlBits + html::ScriptStateBits + 1 < 31);

constexpr ColourKind cssKind(CssToken k) {
    switch (k) {
    case CssToken::Selector:
        return ColourKind::Selector;
    case CssToken::Property:
        return ColourKind::Property;
    case CssToken::Value:
        return ColourKind::Value;
    case CssToken::Comment:
        return ColourKind::Comment;
    case CssToken::String:
        return ColourKind::String;
    case CssToken::AtRule:
        return ColourKind::AtRule;
    }
    return ColourKind::Style;
}

constexpr ColourKind scriptKind(ScriptToken k) {
    switch (k) {
    case ScriptToken::Keyword:
        return ColourKind::Keyword;
    case ScriptToken::String:
        return ColourKind::String;
    case ScriptToken::Template:
        return ColourKind::Template;
    case ScriptToken::Comment:
        return ColourKind::Comment;
    case ScriptToken::Number:
        return ColourKind::Number;
    case ScriptToken::Regex:
        return ColourKind::Regex;
    }
    // A token kind the switch does not name takes the plain colour of the script around it.
    return ColourKind::Script;
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool isStyleName(QByteArrayView name) {
    return name.size() == 5 && QByteArrayView("style").compare(name, Qt::CaseInsensitive) == 0;
}

class Combiner {
public:
    Combiner(QByteArrayView text, ColourState start)
        : t_(text), html_(scanHtml(text, start & HtmlMask)), inner_(start >> HtmlBits) {
        if (start < 0) inner_ = 0;
        out_.lineStates.reserve(html_.lineStates.size());
        for (qsizetype i = 0; i < t_.size(); ++i) {
            const char c = t_[i];
            // A CR before an LF is passed over so that the pair counts once: "a\r\nb" has one line
            // start, 3. A break as the last byte records a start equal to the text's size.
            if (c == '\n' || (c == '\r' && (i + 1 == t_.size() || t_[i + 1] != '\n')))
                lineStarts_.push_back(i + 1);
        }
        // inner() adds its bits to these entries by their index in lineStarts_, so the HTML scan
        // has to give one state for each line start found above.
        for (const HtmlState s : html_.lineStates)
            out_.lineStates.push_back(s);
    }

    ColourScan run() {
        for (std::size_t j = 0; j < html_.spans.size(); ++j) {
            const HtmlSpan& s = html_.spans[j];
            // Only a span at byte 0 can have begun in an earlier text, so it alone resumes from
            // inner_. If it begins right here, inner_ is 0 and means the start state anyway.
            const bool continued = s.start == 0;
            if (s.kind == HtmlToken::Script) {
                // XOR with the start state undoes the packing in script(), since applying it twice
                // gives the value back.
                script(s, continued ? inner_ ^ html::ScriptStartState : html::ScriptStartState);
            } else if (s.kind == HtmlToken::Style) {
                style(s, continued ? inner_ & ~StyleAttributeBit : html::CssSheetState);
            } else if (s.kind == HtmlToken::AttributeValue &&
                       (continued ? (inner_ & StyleAttributeBit) != 0
                                  : j > 0 && html_.spans[j - 1].kind == HtmlToken::AttributeName &&
                                        isStyleName(t_.sliced(html_.spans[j - 1].start,
                                                              html_.spans[j - 1].length)))) {
                // A new value is known by the name in the span directly before it. A continued one
                // has no name in this text, so the bit in its state tells.
                styleAttribute(s, continued);
            } else {
                // The cast holds only while ColourKind gives these HTML kinds the same numbers as
                // HtmlToken.
                push(s.start, s.start + s.length, static_cast<ColourKind>(s.kind));
            }
        }
        out_.end = (html_.end & HtmlMask) | (endInner_ << HtmlBits);
        // The result is moved out, so run() can be called once per Combiner.
        return std::move(out_);
    }

private:
    void push(qsizetype from, qsizetype to, ColourKind kind) {
        if (to > from) out_.spans.push_back({from, to - from, kind});
    }

    // The inner tokenizer's spans over [from, to) of the text, the rest of it in the kind the
    // HTML gave it; and its states at the lines that begin there.
    template <typename Scan, typename KindOf>
    void inner(qsizetype from, qsizetype to, const Scan& scan, ColourKind rest, KindOf kindOf,
               int packed(int)) {
        qsizetype at = from;
        for (const auto& piece : scan.spans) {
            push(at, from + piece.start, rest);
            push(from + piece.start, from + piece.start + piece.length, kindOf(piece.kind));
            at = from + piece.start + piece.length;
        }
        push(at, to, rest);
        // A line that begins at `from` precedes the inner text and keeps its HTML state alone.
        // line_ never moves back, which relies on spans coming in text order.
        while (line_ < lineStarts_.size() && lineStarts_[line_] <= from)
            ++line_;
        std::size_t m = 0;
        for (; line_ < lineStarts_.size() && lineStarts_[line_] <= to && m < scan.lineStates.size();
             ++line_, ++m)
            out_.lineStates[line_] |= packed(scan.lineStates[m]) << HtmlBits;
        // Only inner text that touches the end of the whole text can go on in the next one;
        // otherwise endInner_ stays 0.
        if (to == t_.size()) endInner_ = packed(scan.end);
    }

    void script(const HtmlSpan& s, html::ScriptState state) {
        const ScriptScan scan = html::scanScript(t_.sliced(s.start, s.length), state);
        inner(s.start, s.start + s.length, scan, ColourKind::Script, scriptKind,
              [](int st) { return st ^ html::ScriptStartState; });
    }

    void style(const HtmlSpan& s, html::CssState state) {
        const CssScan scan = html::scanCss(t_.sliced(s.start, s.length), state);
        inner(s.start, s.start + s.length, scan, ColourKind::Style, cssKind,
              [](int st) { return st; });
        swatches(s.start, scan);
    }

    // A `style` attribute's value: its quotes stay a value's, what is between them is CSS.
    void styleAttribute(const HtmlSpan& s, bool continued) {
        qsizetype from = s.start;
        qsizetype to = s.start + s.length;
        if (!continued && isQuote(t_[from])) ++from;
        // A value `"color:red"` at 20 gives from = 21 and to = 30. The first test keeps a lone
        // quote from being taken off twice; a continued value's opening quote is out of reach, so
        // either quote ends it.
        if (to > from && isQuote(t_[to - 1]) && (continued || t_[to - 1] == t_[s.start])) --to;
        push(s.start, from, ColourKind::AttributeValue);
        const CssScan scan =
            html::scanCss(t_.sliced(from, to - from),
                          continued ? inner_ & ~StyleAttributeBit : html::CssDeclarations);
        inner(from, to, scan, ColourKind::AttributeValue, cssKind,
              [](int st) { return st | StyleAttributeBit; });
        push(to, s.start + s.length, ColourKind::AttributeValue);
        swatches(from, scan);
    }

    void swatches(qsizetype from, const CssScan& scan) {
        for (const html::CssSpan& piece : scan.spans) {
            // Words in selectors, strings or comments get no swatch, even if they name a colour.
            if (piece.kind != CssToken::Value) continue;
            if (const auto c = readCssColour(t_.sliced(from + piece.start, piece.length)))
                out_.swatches.push_back({from + piece.start, piece.length, c->colour.rgb()});
        }
    }

    QByteArrayView t_;
    HtmlScan html_;
    int inner_;
    int endInner_ = 0;
    std::vector<qsizetype> lineStarts_; // where each line that begins inside the text begins
    std::size_t line_ = 0;
    ColourScan out_;
};

} // namespace

ColourScan scanColours(QByteArrayView text, ColourState start) {
    return Combiner(text, start).run();
}

namespace {

// Whether the "<" at a byte begins a STYLE or SCRIPT tag, and which kind of tag.
enum class RawTag { None, Start, End };

// The name must be followed by white space, "/" or ">", so "<styled>" is no match; a name that
// ends the bytes is accepted.
RawTag rawTagAt(QByteArrayView bytes, qsizetype lt) {
    qsizetype at = lt + 1;
    const bool end = at < bytes.size() && bytes[at] == '/';
    if (end) ++at;
    // Most tags are others: their first letter tells.
    if (at >= bytes.size() || (bytes[at] | 0x20) != 's') return RawTag::None;
    for (const QByteArrayView name : {QByteArrayView("style"), QByteArrayView("script")}) {
        if (at + name.size() > bytes.size() ||
            name.compare(bytes.sliced(at, name.size()), Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype past = at + name.size();
        if (past == bytes.size()) return end ? RawTag::End : RawTag::Start;
        const char c = bytes[past];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>')
            return end ? RawTag::End : RawTag::Start;
    }
    return RawTag::None;
}

} // namespace

std::optional<ColourState> rawTextStateAbove(const ReadBytes& read, qsizetype lineStart) {
    // Read back in pieces, each with the bytes of a tag's name behind it.
    constexpr qsizetype Piece = 64 * 1024;
    // With these bytes a tag cut by the border of two pieces is still recognised. Only the first
    // end - from bytes are searched for "<", so no tag is met twice.
    constexpr qsizetype NameBytes = 9; // "</script" and the byte after it
    const qsizetype limit = std::max<qsizetype>(0, lineStart - RawTextReach);
    for (qsizetype end = lineStart; end > limit;) {
        const qsizetype from = std::max(limit, end - Piece);
        const QByteArrayView bytes = read(from, std::min(lineStart, end + NameBytes) - from);
        for (qsizetype n = end - from; n > 0;) {
            const void* lt = memrchr(bytes.data(), '<', std::size_t(n));
            if (lt == nullptr) break;
            // The next search ends before this "<", so tags are tried from the nearest upwards and
            // the first STYLE or SCRIPT tag decides.
            n = static_cast<const char*>(lt) - bytes.data();
            const RawTag kind = rawTagAt(bytes, n);
            if (kind == RawTag::End) return html::TextState;
            if (kind == RawTag::None) continue;
            // The line behind the start tag, as it stands.
            const qsizetype tagAt = from + n;
            // `bytes` is not used after this second read, as both paths below return; a reader may
            // therefore reuse one buffer.
            const QByteArrayView tag = read(tagAt, std::min<qsizetype>(lineStart - tagAt, 4096));
            const auto start = startTagAt(tag, 0, tag.size());
            if (!start) return std::nullopt;
            // Scanning the tag alone from state 0 leaves the tokenizers just inside its element,
            // one line further on.
            return scanColours(tag.first(start->end).toByteArray() + '\n', 0).end;
        }
        end = from;
    }
    return std::nullopt;
}

std::optional<ColourValue> colourValueAt(QByteArrayView page, qsizetype at) {
    if (at < 0 || at > page.size()) return std::nullopt;
    qsizetype from = std::max<qsizetype>(0, at - 64 * 1024);
    // Moves on to the first line start in reach; with none before `at`, the scan begins at `at`
    // itself.
    while (from > 0 && from < at && page[from - 1] != '\n')
        ++from;
    qsizetype to = at;
    while (to < page.size() && page[to] != '\n')
        ++to;
    // Takes in the LF, as scanColours wants whole lines.
    if (to < page.size()) ++to;
    const ColourState state =
        rawTextStateAbove([&](qsizetype f, qsizetype n) { return page.sliced(f, n); }, from)
            .value_or(0);
    const ColourScan scan = scanColours(page.sliced(from, to - from), state);
    for (const Swatch& w : scan.swatches) {
        if (from + w.start > at) break;
        // Both ends count: "#fff" at 10 is found for 10 to 14, so a caret right behind it still
        // hits.
        if (from + w.start + w.length < at) continue;
        ColourValue v;
        v.start = from + w.start;
        v.length = w.length;
        // A swatch holds only the RGB value, so the word is read again for its notation and alpha.
        if (const auto c = readCssColour(page.sliced(v.start, v.length))) v.colour = *c;
        return v;
    }
    return std::nullopt;
}

} // namespace bv
