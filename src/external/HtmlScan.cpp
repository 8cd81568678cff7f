#include "external/HtmlScan.h"

#include <cstring>

namespace bv {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

qsizetype findChar(QByteArrayView html, qsizetype from, char c) {
    if (from >= html.size()) return -1;
    const void* hit = std::memchr(html.data() + from, c, static_cast<size_t>(html.size() - from));
    return hit == nullptr ? -1 : static_cast<const char*>(hit) - html.data();
}

// Elements whose contents are text up to their own end tag.
bool holdsText(const ScannedTag& tag) {
    for (const char* name :
         {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"})
        if (tag.is(name)) return true;
    return false;
}

// The offset of the end tag that closes a text element ("</name" and then a space, "/" or
// ">"), or -1 when the text runs to the end of the page.
qsizetype endOfText(QByteArrayView html, qsizetype from, QByteArrayView name) {
    for (qsizetype at = from; (at = html.indexOf("</", at)) >= 0; at += 2) {
        const qsizetype behind = at + 2 + name.size();
        if (behind > html.size()) return -1;
        if (html.sliced(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
            (behind == html.size() || isSpace(html[behind]) || html[behind] == '/' ||
             html[behind] == '>'))
            return at;
    }
    return -1;
}

// Reads the start tag whose "<" stands at start; false when the text ends inside it.
bool readStartTag(QByteArrayView html, qsizetype start, ScannedTag& tag) {
    const qsizetype n = html.size();
    qsizetype i = start + 1;
    while (i < n && !isSpace(html[i]) && html[i] != '/' && html[i] != '>')
        ++i;
    tag.start = start;
    tag.name = html.sliced(start + 1, i - start - 1);
    tag.nameEnd = i;
    tag.attributes.clear();
    while (true) {
        while (i < n && (isSpace(html[i]) || html[i] == '/'))
            ++i;
        if (i >= n) return false;
        if (html[i] == '>') {
            tag.end = i + 1;
            return true;
        }
        const qsizetype nameStart = i;
        ++i; // a name may begin with "=", as a browser reads it
        while (i < n && !isSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=')
            ++i;
        ScannedAttribute attribute{html.sliced(nameStart, i - nameStart), {}, -1};
        qsizetype j = i;
        while (j < n && isSpace(html[j]))
            ++j;
        if (j < n && html[j] == '=') {
            ++j;
            while (j < n && isSpace(html[j]))
                ++j;
            if (j >= n) return false;
            if (html[j] == '"' || html[j] == '\'') {
                const qsizetype close = findChar(html, j + 1, html[j]);
                if (close < 0) return false;
                attribute.valueStart = j + 1;
                attribute.value = html.sliced(j + 1, close - j - 1);
                i = close + 1;
            } else {
                qsizetype k = j;
                while (k < n && !isSpace(html[k]) && html[k] != '>')
                    ++k;
                attribute.valueStart = j;
                attribute.value = html.sliced(j, k - j);
                i = k;
            }
        }
        tag.attributes.append(attribute);
    }
}

} // namespace

bool sameName(QByteArrayView name, const char* lowerName) {
    const qsizetype length = static_cast<qsizetype>(std::strlen(lowerName));
    if (name.size() != length) return false;
    for (qsizetype i = 0; i < length; ++i)
        if (lower(name[i]) != lowerName[i]) return false;
    return true;
}

bool ScannedTag::is(const char* lowerName) const {
    return sameName(name, lowerName);
}

void scanStartTags(QByteArrayView html, const std::function<void(const ScannedTag&)>& visit) {
    const qsizetype n = html.size();
    ScannedTag tag;
    qsizetype i = 0;
    while ((i = findChar(html, i, '<')) >= 0 && i + 1 < n) {
        const char next = html[i + 1];
        if (next == '!') {
            if (html.sliced(i).startsWith("<!--")) {
                const qsizetype close = html.indexOf("-->", i + 4);
                if (close < 0) return;
                i = close + 3;
            } else {
                const qsizetype close = findChar(html, i + 2, '>');
                if (close < 0) return;
                i = close + 1;
            }
        } else if (next == '?' || next == '/') {
            const qsizetype close = findChar(html, i + 2, '>');
            if (close < 0) return;
            i = close + 1;
        } else if (isLetter(next)) {
            if (!readStartTag(html, i, tag)) return;
            visit(tag);
            i = tag.end;
            if (tag.is("plaintext")) return;
            if (holdsText(tag)) {
                const qsizetype close = endOfText(html, i, tag.name);
                if (close < 0) return;
                i = close;
            }
        } else {
            ++i;
        }
    }
}

} // namespace bv
