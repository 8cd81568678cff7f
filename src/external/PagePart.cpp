#include "external/PagePart.h"

#include "document/HtmlVocabulary.h"
#include "document/Page.h"
#include "external/PreviewSource.h"
#include "html/HtmlLexer.h"

#include <QSet>

#include <algorithm>

namespace bv {

namespace {

// The elements that end where another of their kind begins, each with its kind.
int kindOf(QByteArrayView name) {
    static const char* const kinds[][4] = {
        {"p", nullptr, nullptr, nullptr},     {"li", nullptr, nullptr, nullptr},
        {"dt", "dd", nullptr, nullptr},       {"td", "th", nullptr, nullptr},
        {"tr", nullptr, nullptr, nullptr},    {"thead", "tbody", "tfoot", nullptr},
        {"option", nullptr, nullptr, nullptr}};
    for (int k = 0; k < static_cast<int>(std::size(kinds)); ++k)
        for (const char* n : kinds[k])
            if (n != nullptr && html::sameName(name, n)) return k + 1;
    return 0;
}

// The elements an element of a kind does not end beyond (the kinds as kindOf numbers them): a
// cell ends a cell of its own table, a list item one of its own list.
bool boundsKind(QByteArrayView name, int kind) {
    static const char* const bounds[][7] = {
        {"table", "td", "th", "button", "object", "html", nullptr}, // p
        {"ul", "ol", "html", nullptr},                              // li
        {"dl", "html", nullptr},                                    // dt, dd
        {"table", "html", nullptr},                                 // td, th
        {"table", "html", nullptr},                                 // tr
        {"table", "html", nullptr},                                 // thead, tbody, tfoot
        {"select", "datalist", "html", nullptr}};                   // option
    for (const char* const* n = bounds[kind - 1]; *n != nullptr; ++n)
        if (html::sameName(name, *n)) return true;
    return false;
}

// The blocks before which an open paragraph ends.
bool endsParagraph(QByteArrayView name) {
    for (const char* n : {"address",  "article", "aside",  "blockquote", "details", "div",  "dl",
                          "fieldset", "figure",  "footer", "form",       "h1",      "h2",   "h3",
                          "h4",       "h5",      "h6",     "header",     "hr",      "main", "nav",
                          "ol",       "p",       "pre",    "section",    "table",   "ul"})
        if (html::sameName(name, n)) return true;
    return false;
}

} // namespace

qsizetype headEnd(QByteArrayView begin) {
    html::Lexer lexer(begin);
    html::Token token;
    while (lexer.next(token))
        if (token.kind == html::TokenKind::StartTag && !token.incomplete &&
            html::sameName(begin.sliced(token.nameStart, token.nameEnd - token.nameStart), "body"))
            return token.end;
    return -1;
}

QList<std::pair<qsizetype, qsizetype>> openElements(QByteArrayView text, bool wrappersOnly) {
    struct Open {
        QByteArrayView name;
        qsizetype start;
        qsizetype length;
        bool afterSibling; // an element of its name had ended in its parent before it
        std::vector<QByteArrayView> ended = {}; // the names of its children that ended
    };
    std::vector<Open> open;
    std::vector<QByteArrayView> topEnded; // those of the elements outside all that are open
    const auto endedIn = [&]() -> std::vector<QByteArrayView>& {
        return open.empty() ? topEnded : open.back().ended;
    };
    const auto close = [&](std::size_t from) {
        const QByteArrayView name = open[from].name;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(from), open.end());
        std::vector<QByteArrayView>& ended = endedIn();
        if (std::none_of(ended.begin(), ended.end(),
                         [&](QByteArrayView n) { return html::equalNames(n, name); }))
            ended.push_back(name);
    };
    html::Lexer lexer(text);
    html::Token token;
    while (lexer.next(token)) {
        if (token.incomplete) break;
        const QByteArrayView name = text.sliced(token.nameStart, token.nameEnd - token.nameStart);
        if (token.kind == html::TokenKind::EndTag) {
            const auto it = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) {
                return html::equalNames(o.name, name);
            });
            if (it != open.rend()) close(static_cast<std::size_t>(open.rend() - it) - 1);
            continue;
        }
        if (token.kind != html::TokenKind::StartTag || isHtml5VoidElement(name)) continue;
        // A paragraph, item, cell or row ends the one of its kind still open, and whatever
        // that holds.
        if (const int kind = kindOf(name); kind != 0)
            for (std::size_t i = open.size(); i-- > 0;) {
                if (kindOf(open[i].name) == kind) {
                    close(i);
                    break;
                }
                if (boundsKind(open[i].name, kind)) break;
            }
        if (endsParagraph(name) && !open.empty() && html::sameName(open.back().name, "p"))
            close(open.size() - 1);
        const std::vector<QByteArrayView>& ended = endedIn();
        const bool after = std::any_of(ended.begin(), ended.end(),
                                       [&](QByteArrayView n) { return html::equalNames(n, name); });
        open.push_back({name, token.start, token.end - token.start, after});
    }
    QList<std::pair<qsizetype, qsizetype>> tags;
    tags.reserve(static_cast<qsizetype>(open.size()));
    for (const Open& o : open) {
        if (wrappersOnly && o.afterSibling) break;
        tags.append({o.start, o.length});
    }
    return tags;
}

namespace {

// The start tags of the elements the part stands in: the wrappers open at the end of the
// body's first bytes, then those open before the part.
QByteArray partElements(const PagePart& part, qsizetype bodyAt, bool marked) {
    QByteArray tags;
    const auto add = [&](QByteArrayView text, qsizetype base, bool wrappersOnly) {
        for (const auto& [at, length] : openElements(text, wrappersOnly))
            tags += marked ? markSourceOffsets(text.sliced(at, length), base + at)
                           : text.sliced(at, length).toByteArray();
    };
    if (bodyAt >= 0) add(QByteArrayView(part.begin).sliced(bodyAt), bodyAt, true);
    add(part.before, part.beforeStart, false);
    return tags;
}

} // namespace

PagePart takePart(const Page& page, qsizetype from, qsizetype to) {
    PagePart p;
    p.pageSize = page.byteLength();
    p.lineCount = page.lineCount();
    p.firstLine = page.lineOfByte(std::max<qsizetype>(0, from - PartMargin));
    // Near the page's start the part is taken from there, head and all.
    if (page.lineStart(p.firstLine) <= HeadLookout) p.firstLine = 0;
    p.lastLine = page.lineOfByte(std::min(p.pageSize, to + PartMargin));
    p.partStart = page.lineStart(p.firstLine);
    const qsizetype partEnd =
        p.lastLine + 1 < p.lineCount ? page.lineStart(p.lastLine + 1) : p.pageSize;
    p.part = page.bytesIn(p.partStart, partEnd - p.partStart).toByteArray();
    if (p.partStart == 0) return p;
    p.begin = page.bytesIn(0, HeadLookout).toByteArray();
    p.beforeStart =
        page.lineStart(page.lineOfByte(std::max(HeadLookout, p.partStart - OpenLookBack)));
    p.beforeStart = std::min(p.beforeStart, p.partStart);
    p.before = page.bytesIn(p.beforeStart, p.partStart - p.beforeStart).toByteArray();
    return p;
}

QByteArray previewOfPart(const PagePart& part, QByteArrayView note) {
    const QByteArrayView head = part.fromStart() ? QByteArrayView(part.part) : part.begin;
    const qsizetype end = headEnd(head);
    QByteArray out;
    out.reserve(part.part.size() + part.part.size() / 8 + note.size() + 4096);
    if (end >= 0) out += markSourceOffsets(head.first(end));
    out += note;
    if (part.fromStart()) {
        out += markSourceOffsets(QByteArrayView(part.part).sliced(std::max<qsizetype>(end, 0)),
                                 std::max<qsizetype>(end, 0));
        return out;
    }
    out += partElements(part, end, true);
    out += markSourceOffsets(part.part, part.partStart);
    return out;
}

std::pair<QByteArray, int> checkTextOfPart(const PagePart& part) {
    if (part.fromStart()) return {part.part, 1};
    QByteArray text;
    const qsizetype end = headEnd(part.begin);
    if (end >= 0) text += QByteArrayView(part.begin).first(end);
    QByteArray tags = partElements(part, end, false);
    tags.replace('\r', ' ').replace('\n', ' ');
    // A line of its own, even behind a head that ends in a CR.
    text += ' ';
    text += tags;
    text += '\n';
    const int partLine = LineIndex(text).at(text.size()).first;
    text += part.part;
    return {text, partLine};
}

QList<Problem> problemsInPart(const QList<Problem>& found, const PagePart& part, int partLine) {
    const bool toEnd = part.partStart + part.part.size() >= part.pageSize;
    const qsizetype lines = part.lastLine - part.firstLine + 1;
    QList<Problem> kept;
    for (Problem p : found) {
        const qsizetype inPart = p.line - partLine;
        if (inPart < 0 || (!toEnd && inPart >= lines - 1) || inPart >= lines) continue;
        p.line = static_cast<int>(part.firstLine + inPart + 1);
        kept.append(p);
    }
    return kept;
}

CheckResult checkPart(const PagePart& part, const QString& folder,
                      const std::atomic_bool& cancelled) {
    const auto [text, partLine] = checkTextOfPart(part);
    CheckResult r = checkPage(text, folder, cancelled);
    // The elements the cut leaves open are reported where they begin: the part does not end
    // them, the page may.
    const LineIndex lines(text);
    QSet<QString> cut;
    for (const auto& [at, length] : openElements(text)) {
        const QByteArrayView tag = QByteArrayView(text).sliced(at, length);
        qsizetype end = 1;
        while (end < tag.size() && QChar::isLetterOrNumber(uchar(tag[end])))
            ++end;
        cut.insert(QStringLiteral("%1 missing </%2>")
                       .arg(lines.at(at).first)
                       .arg(QString::fromLatin1(tag.sliced(1, end - 1)).toLower()));
    }
    r.problems.removeIf([&](const Problem& p) {
        return p.message.startsWith(QLatin1String("missing </")) &&
               cut.contains(QString::number(p.line) + QLatin1Char(' ') +
                            p.message.section(QLatin1Char('>'), 0, 0) + QLatin1Char('>'));
    });
    r.problems = problemsInPart(r.problems, part, partLine);
    return r;
}

} // namespace bv
