#include "document/TagSource.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace bv {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// A character that goes on a tag's name: "<" and a letter begin a tag, and the name runs to a
// space, "/" or ">".
bool isNameChar(char c) {
    return !isSpace(c) && c != '/' && c != '>' && c != '<';
}

bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word) {
    if (at + word.size() > text.size()) return false;
    return text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// One past the next occurrence of a word from a position before the limit; -1 when none.
qsizetype pastNext(QByteArrayView text, qsizetype from, qsizetype limit, QByteArrayView word,
                   bool noCase = false) {
    limit = std::min(limit, text.size());
    for (qsizetype at = from; at + word.size() <= limit; ++at) {
        if (noCase ? startsWithNoCase(text, at, word) : text.sliced(at, word.size()) == word)
            return at + word.size();
    }
    return -1;
}

// The end tag "</name" at a position, followed by a character that ends a name.
bool endTagNamed(QByteArrayView text, qsizetype at, QByteArrayView name) {
    if (!startsWithNoCase(text, at, "</") || !startsWithNoCase(text, at + 2, name)) return false;
    const qsizetype after = at + 2 + name.size();
    return after >= text.size() || !isNameChar(text[after]);
}

// The elements whose contents hold no tags: their end tag ends them.
bool holdsRawText(const QByteArray& upperName) {
    return upperName == "SCRIPT" || upperName == "STYLE";
}

struct Piece {
    enum class Kind { Text, Comment, StartTag, EndTag, Other } kind = Kind::Text;
    qsizetype start = 0;
    qsizetype end = 0; // one past the piece; -1 when it does not end within the limit
    std::optional<StartTag> tag;
    QByteArray endName;
};

// The markup piece that begins with the "<" at a position.
Piece pieceAt(QByteArrayView page, qsizetype at, qsizetype limit) {
    Piece p;
    p.start = at;
    if (startsWithNoCase(page, at, "<!--")) {
        p.kind = Piece::Kind::Comment;
        p.end = pastNext(page, at + 4, limit, "-->");
        return p;
    }
    if (at + 1 < page.size() && (page[at + 1] == '!' || page[at + 1] == '?')) {
        p.kind = Piece::Kind::Other;
        p.end = pastNext(page, at + 2, limit, ">");
        return p;
    }
    if (at + 2 < page.size() && page[at + 1] == '/' && isLetter(page[at + 2])) {
        p.kind = Piece::Kind::EndTag;
        qsizetype n = at + 2;
        while (n < page.size() && isNameChar(page[n]))
            ++n;
        p.endName = page.sliced(at + 2, n - at - 2).toByteArray().toUpper();
        p.end = pastNext(page, n, limit, ">");
        return p;
    }
    if (auto tag = startTagAt(page, at, limit - at)) {
        p.kind = Piece::Kind::StartTag;
        p.end = tag->end;
        p.tag = std::move(tag);
        return p;
    }
    p.kind = Piece::Kind::Text;
    p.end = at + 1;
    return p;
}

// The characters a quoted value cannot hold as they are, and "&", as references.
QString encodedValue(const QString& value, char quote) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'"' && quote == '"')
            out += QStringLiteral("&quot;");
        else if (c == u'\'' && quote == '\'')
            out += QStringLiteral("&#39;");
        else
            out += c;
    }
    return out;
}

// Whether a value may stand without quotes.
bool bareValue(const QString& value) {
    if (value.isEmpty()) return false;
    for (const QChar c : value)
        if (c.isSpace() || c == u'"' || c == u'\'' || c == u'=' || c == u'<' || c == u'>' ||
            c == u'`' || c == u'&')
            return false;
    return true;
}

} // namespace

const TagAttribute* StartTag::attribute(QByteArrayView wanted) const {
    for (const TagAttribute& a : attributes)
        if (QByteArrayView(a.name).compare(wanted, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

std::optional<StartTag> startTagAt(QByteArrayView page, qsizetype at, qsizetype reach) {
    if (at < 0 || at + 1 >= page.size() || page[at] != '<' || !isLetter(page[at + 1]))
        return std::nullopt;
    const qsizetype limit = std::min(page.size(), at + std::max<qsizetype>(reach, 2));
    StartTag tag;
    tag.start = at;
    qsizetype i = at + 1;
    while (i < limit && isNameChar(page[i]))
        ++i;
    tag.name = page.sliced(at + 1, i - at - 1).toByteArray();
    while (i < limit) {
        const char c = page[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == '>') {
            tag.end = i + 1;
            return tag;
        }
        if (c == '/') {
            if (i + 1 < limit && page[i + 1] == '>') {
                tag.selfClosing = true;
                tag.end = i + 2;
                return tag;
            }
            ++i;
            continue;
        }
        TagAttribute a;
        a.nameStart = i;
        while (i < limit && !isSpace(page[i]) && page[i] != '>' && page[i] != '=' &&
               !(page[i] == '/' && i + 1 < limit && page[i + 1] == '>'))
            ++i;
        if (i == a.nameStart) ++i; // a lone "=": a name of its own, as a browser reads it
        a.name = page.sliced(a.nameStart, i - a.nameStart).toByteArray();
        a.end = i;
        qsizetype j = i;
        while (j < limit && isSpace(page[j]))
            ++j;
        if (j < limit && page[j] == '=' && i > a.nameStart && page[a.nameStart] != '=') {
            ++j;
            while (j < limit && isSpace(page[j]))
                ++j;
            a.hasValue = true;
            if (j < limit && (page[j] == '"' || page[j] == '\'')) {
                a.quote = page[j];
                const qsizetype close = pastNext(page, j + 1, limit, QByteArrayView(&a.quote, 1));
                if (close < 0) return std::nullopt; // the value does not end within the reach
                a.valueStart = j + 1;
                a.valueEnd = close - 1;
                a.end = close;
            } else {
                a.valueStart = j;
                while (j < limit && !isSpace(page[j]) && page[j] != '>')
                    ++j;
                a.valueEnd = j;
                a.end = j;
            }
            i = a.end;
        }
        tag.attributes.push_back(std::move(a));
    }
    return std::nullopt;
}

std::optional<StartTag> tagAtCaret(QByteArrayView page, qsizetype caret,
                                   const std::vector<QByteArray>& containers, qsizetype reach) {
    caret = std::clamp<qsizetype>(caret, 0, page.size());
    const qsizetype from = std::max<qsizetype>(0, caret - reach);
    const qsizetype limit = std::min(page.size(), caret + reach);
    std::vector<StartTag> open; // the containers begun and not yet ended, innermost last
    qsizetype i = from;
    while (i <= caret && i < page.size()) {
        const qsizetype lt = page.indexOf('<', i);
        if (lt < 0 || lt > caret) break;
        const Piece p = pieceAt(page, lt, limit);
        if (p.end < 0) return std::nullopt; // in a piece that does not end within the reach
        const bool holdsCaret = p.start <= caret && caret < p.end;
        switch (p.kind) {
        case Piece::Kind::Comment:
        case Piece::Kind::Other:
            if (holdsCaret) return std::nullopt;
            break;
        case Piece::Kind::EndTag:
            if (holdsCaret) {
                // The caret in an end tag stands in the element it ends.
                for (auto it = open.rbegin(); it != open.rend(); ++it)
                    if (it->upperName() == p.endName) return *it;
                return std::nullopt;
            }
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                if (it->upperName() == p.endName) {
                    open.erase(std::next(it).base(), open.end());
                    break;
                }
            break;
        case Piece::Kind::StartTag: {
            if (holdsCaret) return p.tag;
            const QByteArray upper = p.tag->upperName();
            if (!p.tag->selfClosing && holdsRawText(upper)) {
                qsizetype at = p.end;
                qsizetype close = -1;
                for (; (at = page.indexOf('<', at)) >= 0 && at < limit; ++at)
                    if (endTagNamed(page, at, upper)) {
                        close = at;
                        break;
                    }
                if (close < 0 || close >= caret) return std::nullopt;
                i = close;
                continue;
            }
            if (!p.tag->selfClosing &&
                std::find(containers.begin(), containers.end(), upper) != containers.end())
                open.push_back(*p.tag);
            break;
        }
        case Piece::Kind::Text:
            break;
        }
        i = p.end;
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (const auto end = endTagOf(page, *it, limit - it->end); end && *end >= caret) return *it;
    return std::nullopt;
}

std::optional<qsizetype> endTagOf(QByteArrayView page, const StartTag& tag, qsizetype reach) {
    if (tag.selfClosing) return std::nullopt;
    const QByteArray name = tag.upperName();
    const qsizetype limit = std::min(page.size(), tag.end + reach);
    int depth = 1;
    qsizetype i = tag.end;
    while (i < limit) {
        const qsizetype lt = page.indexOf('<', i);
        if (lt < 0 || lt >= limit) break;
        const Piece p = pieceAt(page, lt, limit);
        if (p.end < 0) break;
        if (p.kind == Piece::Kind::EndTag && p.endName == name && --depth == 0) return lt;
        if (p.kind == Piece::Kind::StartTag && !p.tag->selfClosing && p.tag->upperName() == name)
            ++depth;
        i = p.end;
    }
    return std::nullopt;
}

QString decodeReferences(QStringView text) {
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), u'&'},         {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},          {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},       {QStringLiteral("nbsp"), QChar(0xA0)},
        {QStringLiteral("copy"), QChar(0xA9)}, {QStringLiteral("reg"), QChar(0xAE)},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semi = text.at(i) == u'&' ? text.indexOf(u';', i + 1) : -1;
        if (semi < 0 || semi - i > 12) {
            out += text.at(i);
            continue;
        }
        const QStringView body = text.sliced(i + 1, semi - i - 1);
        bool ok = false;
        char32_t code = 0;
        if (body.startsWith(u'#')) {
            const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
            code = body.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            ok = ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        } else if (const auto it = named.constFind(body.toString()); it != named.cend()) {
            code = it.value().unicode();
            ok = true;
        }
        if (!ok) {
            out += text.at(i);
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = semi;
    }
    return out;
}

QString attributeValue(QByteArrayView page, const TagAttribute& attribute) {
    if (!attribute.hasValue) return {};
    return decodeReferences(QString::fromUtf8(
        page.sliced(attribute.valueStart, attribute.valueEnd - attribute.valueStart)));
}

QByteArray changedTag(QByteArrayView page, const StartTag& tag,
                      const std::vector<AttributeChange>& changes) {
    // The replacements, as ranges of the page with their new bytes, applied from the back.
    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray bytes;
    };
    std::vector<Edit> edits;
    const bool lowerCase = tag.name == tag.name.toLower();
    char quote = '"';
    for (const TagAttribute& a : tag.attributes)
        if (a.quote != 0) {
            quote = a.quote;
            break;
        }
    // Added attributes go behind the last attribute, or behind the name.
    const qsizetype addAt =
        tag.attributes.empty() ? tag.start + 1 + tag.name.size() : tag.attributes.back().end;
    QByteArray added;
    for (const AttributeChange& change : changes) {
        const TagAttribute* found = tag.attribute(change.name);
        const QByteArray name = lowerCase ? change.name.toLower() : change.name.toUpper();
        switch (change.kind) {
        case AttributeChange::Kind::Remove:
            for (const TagAttribute& a : tag.attributes) {
                if (QByteArrayView(a.name).compare(change.name, Qt::CaseInsensitive) != 0) continue;
                qsizetype start = a.nameStart;
                while (start > tag.start && isSpace(page[start - 1]))
                    --start;
                edits.push_back({start, a.end, {}});
            }
            break;
        case AttributeChange::Kind::Bare:
            if (found == nullptr) added += ' ' + name;
            // A bare attribute written with a value keeps it: browsers read it as present.
            break;
        case AttributeChange::Kind::Set: {
            if (found == nullptr) {
                added +=
                    ' ' + name + '=' + quote + encodedValue(change.value, quote).toUtf8() + quote;
                break;
            }
            if (found->hasValue && attributeValue(page, *found) == change.value) break;
            if (!found->hasValue) {
                edits.push_back({found->end, found->end,
                                 '=' + QByteArray(1, quote) +
                                     encodedValue(change.value, quote).toUtf8() + quote});
            } else if (found->quote != 0) {
                edits.push_back({found->valueStart, found->valueEnd,
                                 encodedValue(change.value, found->quote).toUtf8()});
            } else if (bareValue(change.value)) {
                edits.push_back({found->valueStart, found->valueEnd, change.value.toUtf8()});
            } else {
                edits.push_back({found->valueStart, found->valueEnd,
                                 quote + encodedValue(change.value, quote).toUtf8() + quote});
            }
            break;
        }
        }
    }
    if (!added.isEmpty()) edits.push_back({addAt, addAt, added});
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.start > b.start; });
    QByteArray out = page.sliced(tag.start, tag.end - tag.start).toByteArray();
    for (const Edit& e : edits)
        out.replace(e.start - tag.start, e.end - e.start, e.bytes);
    return out;
}

// ---- CSS in a style attribute ----

namespace {
// The declarations of a style text: where each begins and ends (its ";" not included).
std::vector<std::pair<qsizetype, qsizetype>> declarations(const QString& style) {
    std::vector<std::pair<qsizetype, qsizetype>> out;
    QChar quote;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= style.size(); ++i) {
        if (i == style.size()) {
            out.emplace_back(start, i);
            break;
        }
        const QChar c = style.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == u';' && depth == 0) {
            out.emplace_back(start, i);
            start = i + 1;
        }
    }
    return out;
}

bool declares(QStringView declaration, QStringView property) {
    const qsizetype colon = declaration.indexOf(u':');
    return colon >= 0 &&
           declaration.first(colon).trimmed().compare(property, Qt::CaseInsensitive) == 0;
}
} // namespace

std::optional<QString> styleProperty(const QString& style, QStringView property) {
    std::optional<QString> value;
    for (const auto& [from, to] : declarations(style)) {
        const QStringView d = QStringView(style).sliced(from, to - from);
        if (declares(d, property)) value = d.sliced(d.indexOf(u':') + 1).trimmed().toString();
    }
    return value;
}

QString withStyleProperty(const QString& style, QStringView property,
                          const std::optional<QString>& value) {
    const QString declaration = value ? property.toString() + QLatin1Char(':') + *value : QString();
    QStringList parts;
    bool placed = false;
    for (const auto& [from, to] : declarations(style)) {
        const QString d = style.sliced(from, to - from);
        if (!declares(d, property)) {
            parts << d;
            continue;
        }
        if (!placed && value) parts << declaration;
        placed = true;
    }
    while (!parts.isEmpty() && parts.constLast().trimmed().isEmpty())
        parts.removeLast();
    if (!placed && value) parts << declaration;
    return parts.join(QLatin1Char(';'));
}

std::optional<QByteArray> withStyleProperty(QByteArrayView page, qsizetype tagStart,
                                            QStringView property, const QString& value) {
    const auto tag = startTagAt(page, tagStart);
    if (!tag) return std::nullopt;
    const TagAttribute* style = tag->attribute("STYLE");
    const QString before = style != nullptr ? attributeValue(page, *style) : QString();
    return changedTag(
        page, *tag,
        {{"STYLE", AttributeChange::Kind::Set, withStyleProperty(before, property, value)}});
}

} // namespace bv
