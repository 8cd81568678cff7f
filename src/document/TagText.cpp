#include "document/TagText.h"

#include <algorithm>
#include <vector>

namespace bv {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNameCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

QByteArrayView nameOf(QByteArrayView text, const TagSpan& t) {
    return text.sliced(t.nameStart, t.nameLength);
}

// Elements whose content holds no tags: their text is passed over up to their end tag.
bool isRawText(QByteArrayView name) {
    return sameName(name, "SCRIPT") || sameName(name, "STYLE");
}

// Where the end tag of a raw text element begins, or the limit.
qsizetype rawTextEnd(QByteArrayView text, QByteArrayView name, qsizetype from, qsizetype limit) {
    for (qsizetype at = from; at < limit;) {
        const qsizetype lt = text.sliced(at, limit - at).indexOf('<');
        if (lt < 0) return limit;
        const qsizetype p = at + lt;
        if (p + 2 + name.size() <= limit && text[p + 1] == '/' &&
            sameName(text.sliced(p + 2, name.size()), name))
            return p;
        at = p + 1;
    }
    return limit;
}

// Goes through the tags from `from` to `limit` in order, passing over comments, declarations
// and the content of raw text elements; `visit` returns false to stop.
template <typename Visit>
void forEachTag(QByteArrayView text, qsizetype from, qsizetype limit, Visit visit) {
    qsizetype at = from;
    while (at < limit) {
        const qsizetype lt = text.sliced(at, limit - at).indexOf('<');
        if (lt < 0) return;
        const qsizetype p = at + lt;
        if (text.sliced(p, limit - p).startsWith("<!--")) {
            const qsizetype close = text.sliced(p + 4, limit - p - 4).indexOf("-->");
            if (close < 0) return;
            at = p + 4 + close + 3;
            continue;
        }
        const std::optional<TagSpan> tag = tagAt(text, p, limit);
        if (!tag) {
            at = p + 1;
            continue;
        }
        if (!visit(*tag)) return;
        at = tag->end;
        if (!tag->closing && !tag->selfClosing && isRawText(nameOf(text, *tag)))
            at = rawTextEnd(text, nameOf(text, *tag), at, limit);
    }
}

// The tag that holds or touches the caret: one whose "<" stands before it and whose ">" is
// not before it, else one that begins right at it.
std::optional<TagSpan> tagAround(QByteArrayView text, qsizetype caret) {
    const qsizetype earliest = std::max<qsizetype>(0, caret - OneTagReach);
    const qsizetype limit = std::min(text.size(), caret + OneTagReach);
    // The "<" behind the caret, unless a ">" stands between them outside any quotes; a few
    // are tried, since a "<" may stand inside a quoted value.
    int tries = 0;
    for (qsizetype p = std::min(caret, text.size()) - 1; p >= earliest && tries < 8; --p) {
        if (text[p] != '<') continue;
        ++tries;
        const std::optional<TagSpan> tag = tagAt(text, p, limit);
        if (!tag) continue;
        if (tag->end >= caret) return tag;
        break; // the nearest whole tag ends before the caret
    }
    if (caret < text.size() && text[caret] == '<') return tagAt(text, caret, limit);
    return std::nullopt;
}

} // namespace

bool isVoidElement(QByteArrayView name) {
    static const char* const names[] = {"AREA",   "BASE",    "BASEFONT", "BGSOUND", "BR",
                                        "COL",    "EMBED",   "FRAME",    "HR",      "IMG",
                                        "INPUT",  "ISINDEX", "KEYGEN",   "LINK",    "META",
                                        "NEXTID", "PARAM",   "SOURCE",   "TRACK",   "WBR"};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return sameName(name, n); });
}

std::optional<TagSpan> tagAt(QByteArrayView text, qsizetype at, qsizetype limit) {
    limit = std::min(limit, text.size());
    if (at < 0 || at + 1 >= limit || text[at] != '<') return std::nullopt;
    TagSpan tag;
    tag.start = at;
    qsizetype p = at + 1;
    if (text[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p >= limit || !isLetter(text[p])) return std::nullopt;
    tag.nameStart = p;
    while (p < limit && isNameCharacter(text[p]))
        ++p;
    tag.nameLength = p - tag.nameStart;
    if (p < limit && !isBlank(text[p]) && text[p] != '>' && text[p] != '/') return std::nullopt;
    // The attributes, up to the first ">" outside quotes; a "<" outside quotes means the tag
    // was never ended.
    char quote = 0;
    for (; p < limit; ++p) {
        const char c = text[p];
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            // Only a quote that opens a value counts: one after "=" (blanks between).
            qsizetype q = p - 1;
            while (q > tag.nameStart && isBlank(text[q]))
                --q;
            if (text[q] == '=') quote = c;
        } else if (c == '>') {
            tag.end = p + 1;
            tag.selfClosing = !tag.closing && text[p - 1] == '/';
            return tag;
        } else if (c == '<') {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> startTagEndedAt(QByteArrayView text, qsizetype at) {
    if (at < 0 || at >= text.size() || text[at] != '>') return std::nullopt;
    const qsizetype earliest = std::max<qsizetype>(0, at - OneTagReach);
    int tries = 0;
    for (qsizetype p = at - 1; p >= earliest && tries < 8; --p) {
        if (text[p] != '<') continue;
        ++tries;
        const std::optional<TagSpan> tag = tagAt(text, p, at + 1);
        if (!tag) continue;
        if (tag->end != at + 1) return std::nullopt; // the ">" stands inside a quoted value
        if (tag->closing || tag->selfClosing || isVoidElement(nameOf(text, *tag)))
            return std::nullopt;
        return nameOf(text, *tag).toByteArray();
    }
    return std::nullopt;
}

std::optional<QByteArray> elementToClose(QByteArrayView text, qsizetype at) {
    at = std::min(at, text.size());
    std::vector<TagSpan> open;
    forEachTag(text, std::max<qsizetype>(0, at - ElementReach), at, [&](const TagSpan& t) {
        const QByteArrayView name = nameOf(text, t);
        if (!t.closing) {
            if (!t.selfClosing && !isVoidElement(name)) open.push_back(t);
            return true;
        }
        // An end tag closes the innermost element of its name and every one opened inside it;
        // one that closes nothing open is passed over.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (sameName(nameOf(text, *it), name)) {
                open.erase(std::next(it).base(), open.end());
                break;
            }
        }
        return true;
    });
    if (open.empty()) return std::nullopt;
    return nameOf(text, open.back()).toByteArray();
}

std::optional<TagPair> matchingTag(QByteArrayView text, qsizetype caret) {
    const std::optional<TagSpan> tag = tagAround(text, caret);
    if (!tag || tag->selfClosing) return std::nullopt;
    const QByteArrayView name = nameOf(text, *tag);
    if (!tag->closing) {
        if (isVoidElement(name)) return std::nullopt;
        int depth = 1;
        std::optional<TagSpan> partner;
        forEachTag(text, tag->end, std::min(text.size(), tag->end + ElementReach),
                   [&](const TagSpan& t) {
                       if (t.selfClosing || !sameName(nameOf(text, t), name)) return true;
                       depth += t.closing ? -1 : 1;
                       if (depth == 0) partner = t;
                       return depth != 0;
                   });
        if (!partner) return std::nullopt;
        return TagPair{*tag, *partner};
    }
    // An end tag: the start tag of that name still open when it comes.
    std::vector<TagSpan> open;
    forEachTag(text, std::max<qsizetype>(0, tag->start - ElementReach), tag->start,
               [&](const TagSpan& t) {
                   if (t.selfClosing || !sameName(nameOf(text, t), name)) return true;
                   if (!t.closing)
                       open.push_back(t);
                   else if (!open.empty())
                       open.pop_back();
                   return true;
               });
    if (open.empty()) return std::nullopt;
    return TagPair{*tag, open.back()};
}

std::optional<TagSpan> tagHolding(QByteArrayView text, qsizetype at) {
    const std::optional<TagSpan> tag = tagAround(text, at);
    if (!tag || at <= tag->start || at >= tag->end) return std::nullopt;
    return tag;
}

TextKind textKindAt(QByteArrayView text, qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, text.size());
    qsizetype p = std::max<qsizetype>(0, at - ElementReach);
    while (p < at) {
        const qsizetype lt = text.sliced(p, at - p).indexOf('<');
        if (lt < 0) return TextKind::Markup;
        const qsizetype start = p + lt;
        if (text.sliced(start, at - start).startsWith("<!--")) {
            const qsizetype close = text.sliced(start + 4, at - start - 4).indexOf("-->");
            if (close < 0) return TextKind::Comment;
            p = start + 4 + close + 3;
            continue;
        }
        const std::optional<TagSpan> tag = tagAt(text, start, at);
        if (!tag) {
            p = start + 1;
            continue;
        }
        p = tag->end;
        if (!tag->closing && !tag->selfClosing && isRawText(nameOf(text, *tag))) {
            p = rawTextEnd(text, nameOf(text, *tag), p, at);
            if (p >= at) return TextKind::RawText;
        }
    }
    return TextKind::Markup;
}

std::optional<NameInProgress> nameBeingTyped(QByteArrayView text, qsizetype caret) {
    caret = std::min(caret, text.size());
    qsizetype start = caret;
    while (start > 0 && caret - start < 64 && isNameCharacter(text[start - 1]))
        --start;
    if (start == caret || !isLetter(text[start])) return std::nullopt;
    if (start >= 1 && text[start - 1] == '<')
        return NameInProgress{NameInProgress::Kind::TagName, start};
    if (start >= 2 && text[start - 1] == '/' && text[start - 2] == '<')
        return NameInProgress{NameInProgress::Kind::TagName, start};
    if (start < 1 || !isBlank(text[start - 1])) return std::nullopt;
    // An attribute: inside a start tag, past its name, outside any quoted value.
    const qsizetype earliest = std::max<qsizetype>(0, start - OneTagReach);
    qsizetype lt = -1;
    for (qsizetype p = start - 1; p >= earliest; --p) {
        if (text[p] == '<') {
            lt = p;
            break;
        }
    }
    if (lt < 0 || lt + 1 >= start || !isLetter(text[lt + 1])) return std::nullopt;
    char quote = 0;
    qsizetype p = lt + 1;
    while (p < start && isNameCharacter(text[p]))
        ++p;
    if (p >= start || !isBlank(text[p])) return std::nullopt; // still the tag's own name
    for (; p < start; ++p) {
        const char c = text[p];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return std::nullopt;
        }
    }
    if (quote != 0) return std::nullopt;
    return NameInProgress{NameInProgress::Kind::AttributeName, start};
}

} // namespace bv
