/*
 * Reads start tags out of page bytes and rewrites chosen attributes in them. Lexer tokens become
 * StartTag records that own their names but keep values as offsets, so a record has meaning just
 * with the page it was read from. tagAtCaret or startTagAt yields such a record, attributeValue
 * decodes values through it, and changedTag turns it and a list of changes into new bytes for the
 * tag; the page itself is not modified. The style functions split CSS text into declarations, and
 * the edited text goes back through changedTag.
 */
#include "document/TagSource.h"

#include "html/HtmlLexer.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace bv {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isTag(const html::Token& t) {
    return t.kind == html::TokenKind::StartTag || t.kind == html::TokenKind::EndTag;
}

QByteArrayView nameOf(QByteArrayView page, const html::Token& t) {
    return page.sliced(t.nameStart, t.nameEnd - t.nameStart);
}

// A start tag the lexer read, with every attribute as written (a repeated one too, since its
// bytes belong to the tag).
StartTag startTagOf(QByteArrayView page, const html::Token& t) {
    StartTag tag;
    tag.name = nameOf(page, t).toByteArray();
    tag.start = t.start;
    tag.end = t.end;
    tag.selfClosing = t.selfClosing;
    tag.attributes.reserve(t.attributes.size());
    for (const html::Attribute& a : t.attributes) {
        TagAttribute out;
        out.name = page.sliced(a.nameStart, a.nameEnd - a.nameStart).toByteArray();
        out.nameStart = a.nameStart;
        out.end = a.end;
        out.hasValue = a.hasValue;
        out.valueStart = a.valueStart;
        out.valueEnd = a.valueEnd;
        out.quote = a.quote;
        tag.attributes.push_back(std::move(out));
    }
    return tag;
}

// The characters a quoted value cannot hold as they are, and "&", as references.
QString encodedValue(const QString& value, char quote) {
    // The ampersand is encoded whatever the quote is, or a value holding the text &lt; would come
    // back from decodeReferences as a "<". The quote character not in use stays as it is.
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
    // An empty value needs quotes. changedTag writes a value that passes here without encoding it,
    // so "&" is refused too.
    if (value.isEmpty()) return false;
    for (const QChar c : value)
        if (c.isSpace() || c == u'"' || c == u'\'' || c == u'=' || c == u'<' || c == u'>' ||
            c == u'`' || c == u'&')
            return false;
    return true;
}

} // namespace

// The pointer leads into this tag's own vector: null when nothing matches, and valid while the tag
// lives and its attributes are not altered.
const TagAttribute* StartTag::attribute(QByteArrayView wanted) const {
    for (const TagAttribute& a : attributes)
        if (QByteArrayView(a.name).compare(wanted, Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

std::optional<StartTag> startTagAt(QByteArrayView page, qsizetype at, qsizetype reach) {
    if (at < 0 || at + 1 >= page.size() || page[at] != '<') return std::nullopt;
    html::Lexer lexer(page, html::TextState, at, at + std::max<qsizetype>(reach, 2));
    html::Token t;
    if (!lexer.next(t) || t.kind != html::TokenKind::StartTag || t.incomplete || t.start != at)
        return std::nullopt;
    return startTagOf(page, t);
}

std::optional<StartTag> tagAtCaret(QByteArrayView page, qsizetype caret,
                                   const std::vector<QByteArray>& containers, qsizetype reach) {
    caret = std::clamp<qsizetype>(caret, 0, page.size());
    const qsizetype from = std::max<qsizetype>(0, caret - reach);
    const qsizetype limit = std::min(page.size(), caret + reach);
    std::vector<StartTag> open; // the containers begun and not yet ended, innermost last
    html::Lexer lexer(page, html::TextState, from, limit);
    html::Token t;
    while (lexer.next(t) && t.start <= caret) {
        const bool holdsCaret = caret < t.end;
        if (t.kind == html::TokenKind::Text || t.kind == html::TokenKind::CharacterReference)
            continue;
        // Markup or raw text that holds the caret, or does not end within the reach, holds
        // no tag for it.
        if (t.incomplete || (holdsCaret && !isTag(t))) return std::nullopt;
        if (t.kind == html::TokenKind::EndTag) {
            // The caret in an end tag stands in the element it ends; an end tag before it
            // closes that element and every one opened inside it.
            const QByteArrayView name = nameOf(page, t);
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (!html::equalNames(it->name, name)) continue;
                if (holdsCaret) return *it;
                // next(it).base() is the forward iterator to the very element that it refers to,
                // so that element goes as well. With TABLE, TR and TD open, an end tag TR leaves
                // TABLE.
                open.erase(std::next(it).base(), open.end());
                break;
            }
            if (holdsCaret) return std::nullopt;
        } else if (t.kind == html::TokenKind::StartTag) {
            if (holdsCaret) return startTagOf(page, t);
            // Without containers nothing is pushed, so a caret in text finds no tag. Just the
            // tag's name is converted to upper case before comparing, not the names given.
            if (!t.selfClosing) {
                const QByteArray upper = nameOf(page, t).toByteArray().toUpper();
                if (std::find(containers.begin(), containers.end(), upper) != containers.end())
                    open.push_back(startTagOf(page, t));
            }
        }
    }
    // Candidates are tried from the innermost outwards, and one whose end tag is not found is
    // passed over in favour of an outer one. Subtracting it->end makes each search stop at the
    // same limit, however far back the container began.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (const auto end = endTagOf(page, *it, limit - it->end); end && *end >= caret) return *it;
    return std::nullopt;
}

std::optional<qsizetype> endTagOf(QByteArrayView page, const StartTag& tag, qsizetype reach) {
    if (tag.selfClosing) return std::nullopt;
    // Lexed from the tag itself, so that the contents of a raw text element are read as such.
    html::Lexer lexer(page, html::TextState, tag.start, std::min(page.size(), tag.end + reach));
    html::Token t;
    if (!lexer.next(t)) return std::nullopt;
    int depth = 1;
    // The start tag itself was read above and is the depth of 1. With one DIV nested in another,
    // the depth goes to 2, back to 1 at the inner end tag and to 0 at the outer one, whose
    // position is returned.
    while (lexer.next(t) && !t.incomplete) {
        if (!isTag(t) || !html::equalNames(nameOf(page, t), tag.name)) continue;
        if (t.kind == html::TokenKind::EndTag && --depth == 0) return t.start;
        if (t.kind == html::TokenKind::StartTag && !t.selfClosing) ++depth;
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
        // The nearest ";" may belong to a later reference: in "a & b &amp;" the first "&" gets the
        // body " b &amp", matches no name and stays as text, and the second is then decoded by
        // itself. A ";" more than 12 characters on is not considered.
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
            // &#x41; gives the digits 41 in base 16 and &#65; gives 65 in base 10, both the letter
            // A. Without digits the conversion fails.
            code = body.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Zero, values past the last Unicode code point and surrogates are refused, and the
            // reference then stays as text.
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
        // Going on behind the ";" keeps the decoded character from being read again: &amp;lt;
        // becomes &lt; and no further.
        i = semi;
    }
    return out;
}

// The offsets must come from this same page. An attribute without a value yields a null string,
// which compares equal to an empty one, so hasValue is needed to tell them apart.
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
    // A name in mixed case counts as upper: div gives lower-case additions, DIV and Div give
    // upper-case ones.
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
            // Repeated attributes of the name go too, or the next one would take effect once the
            // first was gone.
            for (const TagAttribute& a : tag.attributes) {
                if (QByteArrayView(a.name).compare(change.name, Qt::CaseInsensitive) != 0) continue;
                qsizetype start = a.nameStart;
                // In <A HREF="x" ID=y> with its "<" at 0, HREF begins at 3 and ends at 11.
                // Stepping back over the blank makes the edit 2 to 11 and leaves <A ID=y>.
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
            // The decoded values are compared, so a different spelling of the same references is
            // left alone. hasValue is tested because a bare attribute also reads as empty.
            if (found->hasValue && attributeValue(page, *found) == change.value) break;
            if (!found->hasValue) {
                edits.push_back({found->end, found->end,
                                 '=' + QByteArray(1, quote) +
                                     encodedValue(change.value, quote).toUtf8() + quote});
            } else if (found->quote != 0) {
                // This edit lies between the existing quotes, so the value is encoded for that
                // quote, which may differ from the one picked for the tag.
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
    // Offsets refer to the original tag, so edits go from the highest start down: a replacement
    // that changes the length shifts what is behind it, not the places before it.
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
    // The loop runs one step past the last character to record the final declaration, which needs
    // no ";". A trailing ";" therefore yields an empty last range: "top:1px;" gives 0 to 7 and 8
    // to 8.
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
            // A stray ")" must not take the depth below 0, or a later ";" would not be seen as an
            // end.
            depth = std::max(0, depth - 1);
        } else if (c == u';' && depth == 0) {
            out.emplace_back(start, i);
            start = i + 1;
        }
    }
    return out;
}

bool declares(QStringView declaration, QStringView property) {
    // Text without a colon declares nothing, so withStyleProperty carries it through. Splitting at
    // the first colon keeps a URL's colon in the value.
    const qsizetype colon = declaration.indexOf(u':');
    return colon >= 0 &&
           declaration.first(colon).trimmed().compare(property, Qt::CaseInsensitive) == 0;
}
} // namespace

std::optional<QString> styleProperty(const QString& style, QStringView property) {
    std::optional<QString> value;
    // Each match overwrites the one before: "color:red;color:blue" gives blue. Nothing behind the
    // colon gives an empty string, which is not the same as none.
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
    // Pieces of other properties keep their own spacing. Setting color to green in "color:red;
    // top:1px;color:blue" gives "color:green; top:1px": the first match is replaced, the later one
    // dropped.
    for (const auto& [from, to] : declarations(style)) {
        const QString d = style.sliced(from, to - from);
        if (!declares(d, property)) {
            parts << d;
            continue;
        }
        if (!placed && value) parts << declaration;
        placed = true;
    }
    // A trailing ";" leaves a blank piece that would double the separator when a declaration is
    // added: "top:1px;" becomes "top:1px;color:red".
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
    // A missing STYLE reads as empty text, and changedTag then adds the attribute. The CSS is
    // edited in decoded form and encoded again when written, so quotes and "&" in it are handled
    // there.
    const QString before = style != nullptr ? attributeValue(page, *style) : QString();
    return changedTag(
        page, *tag,
        {{"STYLE", AttributeChange::Kind::Set, withStyleProperty(before, property, value)}});
}

} // namespace bv
