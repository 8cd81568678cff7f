#include "dialogs/TagFields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <deque>

namespace bv {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word) {
    return at >= 0 && at + word.size() <= text.size() &&
           sameName(text.sliced(at, word.size()), word);
}

qsizetype skipSpaces(QByteArrayView text, qsizetype at, qsizetype limit) {
    while (at < limit && isSpace(text[at]))
        ++at;
    return at;
}

// One past the ">" of the end tag whose "<" stands here.
qsizetype pastEndTag(QByteArrayView page, qsizetype lt) {
    const qsizetype gt = page.indexOf('>', lt);
    return gt < 0 ? page.size() : gt + 1;
}

// One past the end tag of an element; none when it has none within the reach.
std::optional<qsizetype> elementEnd(QByteArrayView page, const StartTag& tag) {
    const auto end = endTagOf(page, tag);
    if (!end) return std::nullopt;
    return pastEndTag(page, *end);
}

// The list styles of the list dialog: the tag and the TYPE each writes.
struct ListStyle {
    const char* style;
    const char* name;
    const char* type; // nullptr: none
};
constexpr ListStyle ListStyles[] = {
    {"Circles", "UL", "CIRCLE"},         {"Squares", "UL", "SQUARE"},
    {"Numbers", "OL", nullptr},          {"", "OL", nullptr},
    {"Capital letters", "OL", "A"},      {"Normal letters", "OL", "a"},
    {"Roman numbers (caps)", "OL", "I"}, {"Roman numbers (norm)", "OL", "i"},
};

const ListStyle* listStyleNamed(const QString& style) {
    for (const ListStyle& s : ListStyles)
        if (style == QLatin1String(s.style)) return &s;
    return nullptr;
}

// The LI tags of a list region at its own level (a list inside an item keeps its items), and
// where the list's end tag begins.
struct ListParts {
    StartTag list;
    std::vector<qsizetype> items; // the "<" of each LI
    qsizetype endTag = 0;
};

std::optional<ListParts> listParts(QByteArrayView region) {
    const auto list = startTagAt(region, 0, region.size());
    if (!list) return std::nullopt;
    const auto end = endTagOf(region, *list, region.size());
    if (!end) return std::nullopt;
    ListParts parts{*list, {}, *end};
    int depth = 0;
    for (qsizetype at = list->end; (at = region.indexOf('<', at)) >= 0 && at < *end;) {
        if (region.sliced(at).startsWith("</")) {
            if (startsWithNoCase(region, at, "</UL") || startsWithNoCase(region, at, "</OL"))
                depth = std::max(0, depth - 1);
            ++at;
            continue;
        }
        const auto tag = startTagAt(region, at, *end - at);
        if (!tag) {
            ++at;
            continue;
        }
        const QByteArray name = tag->upperName();
        if (name == "UL" || name == "OL")
            ++depth;
        else if (name == "LI" && depth == 0)
            parts.items.push_back(at);
        at = tag->end;
    }
    return parts;
}

// Back over the spaces and tabs before a position, no farther than a limit: where the line's
// indentation in front of a tag begins.
qsizetype indentationStart(QByteArrayView text, qsizetype at, qsizetype limit) {
    while (at > limit && (text[at - 1] == ' ' || text[at - 1] == '\t'))
        --at;
    return at;
}

// The text of one item: behind its LI tag up to the next tag of the list, without the spaces
// and line breaks at its end and the "<BR>" or "</LI>" that closes its line.
QString itemText(QByteArrayView region, qsizetype li, qsizetype next) {
    const auto tag = startTagAt(region, li, next - li);
    qsizetype from = tag ? tag->end : next;
    qsizetype to = next;
    while (to > from && isSpace(region[to - 1]))
        --to;
    for (QByteArrayView closer : {QByteArrayView("<BR>"), QByteArrayView("</LI>")})
        if (to - from >= closer.size() && startsWithNoCase(region, to - closer.size(), closer)) {
            to -= closer.size();
            break;
        }
    return QString::fromUtf8(region.sliced(from, to - from));
}

// Renames the tag whose name begins at a position, in the case the old name was written in.
void rename(QByteArray& bytes, qsizetype at, qsizetype length, const QByteArray& upperName) {
    const QByteArray old = bytes.mid(at, length);
    bytes.replace(at, length, old == old.toLower() ? upperName.toLower() : upperName);
}

} // namespace

// ---- regions ----

namespace {
// A SPAN whose style sets what the font dialog writes, as it writes a FONT in HTML5.
bool isFontSpan(QByteArrayView page, const StartTag& tag) {
    if (tag.upperName() != "SPAN") return false;
    for (const QStringView property : {u"font-family", u"font-size", u"color"})
        if (styleText(page, tag, property)) return true;
    return false;
}
} // namespace

TagRegion tagRegionAtCaret(QByteArrayView page, qsizetype caret) {
    auto tag = tagAtCaret(page, caret, {"A", "FONT", "SPAN"});
    // Any other SPAN the caret stands in is looked through, unless the caret is in its tag.
    if (tag && tag->upperName() == "SPAN" && !isFontSpan(page, *tag) &&
        !(caret >= tag->start && caret < tag->end))
        tag = tagAtCaret(page, caret, {"A", "FONT"});
    TagRegion r;
    if (!tag) return r;
    r.name = tag->upperName();
    r.start = tag->start;
    r.end = tag->end;
    const auto endOf = [&](const StartTag& t) { return elementEnd(page, t).value_or(t.end); };
    if (r.name == "A") {
        r.dialog = TagDialog::Hyperlink;
        r.end = endOf(*tag);
        // A link that holds nothing but one image is the image dialog's.
        const qsizetype lt = skipSpaces(page, tag->end, r.end);
        if (const auto img = startTagAt(page, lt); img && img->upperName() == "IMG") {
            const auto end = endTagOf(page, *tag);
            if (end && skipSpaces(page, img->end, *end) == *end) r.dialog = TagDialog::Image;
        }
    } else if (r.name == "IMG") {
        r.dialog = TagDialog::Image;
        // An A around it that holds nothing else goes with it.
        qsizetype gt = tag->start;
        while (gt > 0 && gt > tag->start - EditTagReach && isSpace(page[gt - 1]))
            --gt;
        if (gt > 0 && page[gt - 1] == '>') {
            const auto link = tagAtCaret(page, gt - 1);
            if (link && link->upperName() == "A" && link->end == gt) {
                const auto end = endTagOf(page, *link);
                if (end && skipSpaces(page, tag->end, *end) == *end) {
                    r.start = link->start;
                    r.end = pastEndTag(page, *end);
                }
            }
        }
    } else if (r.name == "HR") {
        r.dialog = TagDialog::HorizontalLine;
    } else if (r.name == "FONT" || isFontSpan(page, *tag)) {
        r.dialog = TagDialog::Font;
    } else if (r.name == "BODY") {
        r.dialog = tag->attribute("LINK") == nullptr && tag->attribute("VLINK") == nullptr &&
                           (tag->attribute("BACKGROUND") != nullptr ||
                            styleText(page, *tag, u"background-image"))
                       ? TagDialog::BackgroundImage
                       : TagDialog::LinkColors;
    } else if (r.name == "BGSOUND" || r.name == "AUDIO") {
        r.dialog = TagDialog::BackgroundSound;
    } else if (r.name == "UL" || r.name == "OL") {
        if (const auto end = elementEnd(page, *tag)) {
            r.dialog = TagDialog::List;
            r.end = *end;
        }
    } else if (r.name == "TABLE") {
        r.dialog = TagDialog::Table;
        const QByteArrayView rest = page.sliced(0, std::min(page.size(), tag->end + EditTagReach));
        if (const auto caption = captionAfter(rest, *tag)) r.end = caption->end;
    } else if (r.name == "FORM" || !formKindOf(page, *tag).isEmpty()) {
        r.dialog = TagDialog::Form;
    }
    return r;
}

QString noDialogNotice(const QByteArray& upperName) {
    if (upperName.isEmpty())
        return QCoreApplication::translate("TagFields", "No dialog edits the tag at the caret.");
    return QCoreApplication::translate("TagFields", "No dialog edits the tag <%1>.")
        .arg(QString::fromUtf8(upperName));
}

// ---- values ----

std::optional<QString> present(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

std::vector<AttributeChange> changesBetween(const std::vector<FieldValue>& before,
                                            const std::vector<FieldValue>& after) {
    std::vector<AttributeChange> changes;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const FieldValue& now = after[i];
        if (i < before.size() && before[i] == now) continue;
        if (now.bare)
            changes.push_back({now.name, AttributeChange::Kind::Bare, {}});
        else if (now.value)
            changes.push_back({now.name, AttributeChange::Kind::Set, *now.value});
        else
            changes.push_back({now.name, AttributeChange::Kind::Remove, {}});
    }
    return changes;
}

std::vector<AttributeChange> tagChanges(QByteArrayView page, const StartTag& tag,
                                        const std::vector<FieldValue>& before,
                                        const std::vector<FieldValue>& after) {
    static constexpr QByteArrayView StylePrefix = "style:";
    const std::optional<QString> styleBefore = attributeText(page, tag, "STYLE");
    QString style = styleBefore.value_or(QString());
    std::vector<AttributeChange> changes;
    const auto apply = [&](const QByteArray& name, AttributeChange::Kind kind,
                           const QString& value) {
        if (name.startsWith(StylePrefix))
            style = withStyleProperty(
                style, QString::fromUtf8(name.sliced(StylePrefix.size())),
                kind == AttributeChange::Kind::Set ? std::optional<QString>(value) : std::nullopt);
        else if (kind != AttributeChange::Kind::Remove || tag.attribute(name) != nullptr)
            changes.push_back({name, kind, value});
    };
    for (std::size_t i = 0; i < after.size(); ++i) {
        const FieldValue& now = after[i];
        if (i < before.size() && before[i] == now) continue;
        if (now.bare)
            apply(now.name, AttributeChange::Kind::Bare, {});
        else if (now.value)
            apply(now.name, AttributeChange::Kind::Set, *now.value);
        else
            apply(now.name, AttributeChange::Kind::Remove, {});
        for (const QByteArray& other : now.others)
            apply(other, AttributeChange::Kind::Remove, {});
    }
    if (style != styleBefore.value_or(QString())) {
        if (style.trimmed().isEmpty())
            changes.push_back({"STYLE", AttributeChange::Kind::Remove, {}});
        else
            changes.push_back({"STYLE", AttributeChange::Kind::Set, style});
    }
    return changes;
}

std::optional<QString> attributeText(QByteArrayView page, const StartTag& tag,
                                     QByteArrayView name) {
    const TagAttribute* a = tag.attribute(name);
    if (a == nullptr) return std::nullopt;
    return attributeValue(page, *a);
}

QByteArray withChangedStartTag(QByteArrayView region, const std::vector<AttributeChange>& changes) {
    const auto tag = startTagAt(region, 0, region.size());
    if (!tag) return region.toByteArray();
    return changedTag(region, *tag, changes) + region.sliced(tag->end).toByteArray();
}

QByteArray withChangedStartTag(QByteArrayView region, const std::vector<FieldValue>& before,
                               const std::vector<FieldValue>& after) {
    const auto tag = startTagAt(region, 0, region.size());
    if (!tag) return region.toByteArray();
    return withChangedStartTag(region, tagChanges(region, *tag, before, after));
}

// ---- CSS in a style attribute ----

std::optional<QString> styleText(QByteArrayView page, const StartTag& tag, QStringView property) {
    const std::optional<QString> style = attributeText(page, tag, "STYLE");
    return style ? styleProperty(*style, property) : std::nullopt;
}

QString withoutPixels(const QString& length) {
    if (length.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) return length.chopped(2);
    return length;
}

// ---- addresses ----

SplitAddress splitAddress(const QString& address, const QStringList& schemes) {
    for (const QString& s : schemes)
        if (address.startsWith(s, Qt::CaseInsensitive))
            return {address.left(s.size()), address.mid(s.size())};
    return {QString(), address};
}

// ---- unknown attributes ----

namespace {
bool isKnown(const std::vector<QByteArray>& known, QByteArrayView name) {
    return std::any_of(known.begin(), known.end(),
                       [&](const QByteArray& k) { return sameName(k, name); });
}
} // namespace

QString unknownAttributes(QByteArrayView page, const StartTag& tag,
                          const std::vector<QByteArray>& known) {
    QStringList out;
    for (const TagAttribute& a : tag.attributes)
        if (!isKnown(known, a.name))
            out << QString::fromUtf8(page.sliced(a.nameStart, a.end - a.nameStart));
    return out.join(QLatin1Char(' '));
}

namespace {

// The attributes no field knows replaced, removed and added one at a time: one that the text
// names again (the first of its name not yet taken) stays where it stood, its bytes replaced
// only when the text writes it otherwise; one that the text leaves out goes with the space
// before it; one that is new goes behind the tag's last attribute, after one space. None
// when the text reads as something other than attributes (a ">" outside quotes).
std::optional<QByteArray> unknownAttributesInPlace(QByteArrayView tagBytes, const StartTag& tag,
                                                   const std::vector<QByteArray>& known,
                                                   const QString& text) {
    const QByteArray wrapped = "<x " + text.toUtf8() + ">";
    const auto wanted = startTagAt(wrapped, 0, wrapped.size());
    if (!wanted || wanted->end != wrapped.size()) return std::nullopt;
    const auto source = [](QByteArrayView bytes, const TagAttribute& a) {
        return bytes.sliced(a.nameStart, a.end - a.nameStart);
    };

    struct Edit {
        qsizetype start, end;
        QByteArray bytes;
    };
    std::vector<Edit> edits;
    std::vector<bool> taken(wanted->attributes.size(), false);
    for (const TagAttribute& a : tag.attributes) {
        if (isKnown(known, a.name)) continue;
        std::size_t match = 0;
        while (match < taken.size() &&
               (taken[match] || !sameName(wanted->attributes[match].name, a.name)))
            ++match;
        if (match == taken.size()) {
            qsizetype from = a.nameStart;
            while (from > 0 && isSpace(tagBytes[from - 1]))
                --from;
            edits.push_back({from, a.end, {}});
            continue;
        }
        taken[match] = true;
        const QByteArrayView now = source(wrapped, wanted->attributes[match]);
        if (now != source(tagBytes, a)) edits.push_back({a.nameStart, a.end, now.toByteArray()});
    }
    QByteArray added;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i]) added += ' ' + source(wrapped, wanted->attributes[i]).toByteArray();
    const qsizetype behindLast =
        tag.attributes.empty() ? 1 + tag.name.size() : tag.attributes.back().end;
    if (!added.isEmpty()) edits.push_back({behindLast, behindLast, added});

    QByteArray out = tagBytes.toByteArray();
    // From the back, so that each edit's positions still hold; an addition behind the last
    // attribute goes in before that attribute is taken out.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& x, const Edit& y) { return x.start > y.start; });
    for (const Edit& e : edits)
        out.replace(e.start, e.end - e.start, e.bytes);
    return out;
}

} // namespace

QByteArray withUnknownAttributes(QByteArrayView tagBytes, const std::vector<QByteArray>& known,
                                 const QString& text) {
    const auto tag = startTagAt(tagBytes, 0, tagBytes.size());
    if (!tag) return tagBytes.toByteArray();
    const auto out = unknownAttributesInPlace(tagBytes, *tag, known, text);
    // Attributes read from a tag that is no well-formed HTML (a lone "=", names with quotes)
    // can read otherwise beside their new neighbours; a tag that would no longer end at its
    // ">" would take the page behind it in, so the tag then stays as it was.
    if (!out) return tagBytes.toByteArray();
    if (const auto written = startTagAt(*out, 0, out->size());
        !written || written->end != out->size())
        return tagBytes.toByteArray();
    return *out;
}

// ---- contents ----

std::optional<Contents> contentsOf(QByteArrayView region, const StartTag& tag) {
    const auto end = endTagOf(region, tag, region.size());
    if (!end) return std::nullopt;
    return Contents{tag.end, *end};
}

// ---- forms ----

QString formKindOf(QByteArrayView page, const StartTag& tag) {
    const QByteArray name = tag.upperName();
    if (name == "TEXTAREA") return QStringLiteral("Textarea");
    if (name == "SELECT") return QStringLiteral("Listbox");
    if (name != "INPUT") return {};
    const QString type = attributeText(page, tag, "TYPE").value_or(QStringLiteral("text"));
    static const QHash<QString, QString> kinds{
        {QStringLiteral("text"), QStringLiteral("Textbox")},
        {QStringLiteral("password"), QStringLiteral("Passwordbox")},
        {QStringLiteral("radio"), QStringLiteral("Radiobutton")},
        {QStringLiteral("checkbox"), QStringLiteral("Checkbox")},
        {QStringLiteral("submit"), QStringLiteral("Submit button")},
        {QStringLiteral("reset"), QStringLiteral("Reset button")},
    };
    return kinds.value(type.toLower());
}

// ---- lists ----

QString listStyleOf(QByteArrayView page, const StartTag& list) {
    const QByteArray name = list.upperName();
    std::optional<QString> type = attributeText(page, list, "TYPE");
    // HTML5 gives a bulleted list its kind of bullet in its style.
    if (!type && name == "UL") type = styleText(page, list, u"list-style-type");
    for (const ListStyle& s : ListStyles) {
        if (name != s.name || QLatin1String(s.style).isEmpty()) continue;
        if (s.type == nullptr
                ? !type.has_value()
                : type.has_value() &&
                      (name == "UL" ? type->compare(QLatin1String(s.type), Qt::CaseInsensitive) == 0
                                    : *type == QLatin1String(s.type)))
            return QLatin1String(s.style);
    }
    return {};
}

QStringList listItemsOf(QByteArrayView region) {
    const auto parts = listParts(region);
    if (!parts) return {};
    QStringList items;
    for (std::size_t i = 0; i < parts->items.size(); ++i) {
        const qsizetype next = i + 1 < parts->items.size() ? parts->items[i + 1] : parts->endTag;
        items << itemText(region, parts->items[i], next);
    }
    return items;
}

QByteArray listWithChanges(QByteArrayView region, const QString& styleBefore, const QString& style,
                           const QStringList& items, const QByteArray& lineBreak, bool html5) {
    const auto parts = listParts(region);
    if (!parts) return region.toByteArray();
    // Each item's bytes run from the indentation of its line to that of the next item (or of
    // the end tag), so that an item taken out takes its line with it.
    const std::size_t n = parts->items.size();
    std::vector<qsizetype> starts(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        starts[i] = indentationStart(region, parts->items[i],
                                     i == 0 ? parts->list.end : parts->items[i - 1]);
    starts[n] =
        indentationStart(region, parts->endTag, n == 0 ? parts->list.end : parts->items[n - 1]);
    const qsizetype bodyStart = n == 0 ? starts[n] : starts[0];

    // The items that stay keep their bytes, in order: each wanted item takes the first unused
    // original item of its text behind the one taken last.
    QHash<QString, std::deque<std::size_t>> byText;
    for (std::size_t i = 0; i < n; ++i)
        byText[itemText(region, parts->items[i], i + 1 < n ? parts->items[i + 1] : parts->endTag)]
            .push_back(i);
    QByteArray body;
    std::size_t next = 0;
    for (const QString& item : items) {
        std::deque<std::size_t>& same = byText[item];
        while (!same.empty() && same.front() < next)
            same.pop_front();
        if (!same.empty()) {
            const std::size_t i = same.front();
            same.pop_front();
            body += region.sliced(starts[i], starts[i + 1] - starts[i]);
            next = i + 1;
        } else {
            body +=
                (html5 ? "  <li>" + item.toUtf8() + "</li>" : "  <LI>" + item.toUtf8() + "<BR>") +
                lineBreak;
        }
    }

    QByteArray startTag = region.sliced(0, parts->list.end).toByteArray();
    QByteArray endTag = region.sliced(starts[n]).toByteArray();
    const ListStyle* wanted = style == styleBefore ? nullptr : listStyleNamed(style);
    if (wanted != nullptr && html5) {
        // A bullet's kind in the list's style, a numbering in its TYPE, the other form gone.
        const bool bullets = QByteArrayView(wanted->name) == "UL";
        const std::optional<QString> type =
            wanted->type == nullptr ? std::nullopt : std::optional(QLatin1String(wanted->type));
        startTag = changedTag(
            region, parts->list,
            tagChanges(region, parts->list, {},
                       {{"TYPE", bullets ? std::nullopt : type},
                        {"style:list-style-type",
                         bullets && type ? std::optional(type->toLower()) : std::nullopt}}));
    } else if (wanted != nullptr) {
        const std::vector<AttributeChange> type{
            wanted->type == nullptr
                ? AttributeChange{"TYPE", AttributeChange::Kind::Remove, {}}
                : AttributeChange{"TYPE", AttributeChange::Kind::Set, QLatin1String(wanted->type)}};
        startTag = changedTag(region, parts->list, type);
    }
    if (wanted != nullptr) {
        if (parts->list.upperName() != wanted->name) {
            rename(startTag, 1, parts->list.name.size(), wanted->name);
            const qsizetype at = parts->endTag - starts[n] + 2;
            rename(endTag, at, parts->list.name.size(), wanted->name);
        }
    }
    return startTag + region.sliced(parts->list.end, bodyStart - parts->list.end).toByteArray() +
           body + endTag;
}

// ---- captions ----

std::optional<Caption> captionAfter(QByteArrayView region, const StartTag& table) {
    const qsizetype lt = skipSpaces(region, table.end, region.size());
    const auto caption = startTagAt(region, lt, region.size() - lt);
    if (!caption || caption->upperName() != "CAPTION") return std::nullopt;
    const auto end = endTagOf(region, *caption, region.size() - caption->end);
    if (!end) return std::nullopt;
    return Caption{lt, pastEndTag(region, *end), {caption->end, *end}};
}

// ---- table shapes ----

std::optional<QString> firstCellStyle(QByteArrayView page, const StartTag& table,
                                      QStringView property) {
    for (qsizetype at = page.indexOf('<', table.end); at >= 0; at = page.indexOf('<', at + 1)) {
        if (page.sliced(at).startsWith("</") &&
            page.sliced(at + 2)
                    .first(std::min<qsizetype>(5, page.size() - at - 2))
                    .compare("table", Qt::CaseInsensitive) == 0)
            return std::nullopt;
        const auto tag = startTagAt(page, at, page.size() - at);
        if (!tag) continue;
        const QByteArray name = tag->upperName();
        if (name == "TD" || name == "TH") return styleText(page, *tag, property);
        if (name == "TABLE") return std::nullopt;
        at = tag->end - 1;
    }
    return std::nullopt;
}

namespace {
// The columns a cell takes: its COLSPAN as a browser reads it (the leading digits, 1 when
// there are none or they say 0, no more than 1000).
int columnSpan(QByteArrayView page, const StartTag& cell) {
    const QString span = attributeText(page, cell, "COLSPAN").value_or(QString()).trimmed();
    int n = 0;
    for (qsizetype i = 0; i < span.size() && span[i] >= u'0' && span[i] <= u'9'; ++i)
        n = std::min(1000, n * 10 + (span[i].unicode() - u'0'));
    return std::max(n, 1);
}
} // namespace

namespace {
// Walks a table's tags from its start tag to its end tag (or the end of the page): each start
// tag at the table's own level goes to own, each end tag at that level (its "<") to closed; the
// tags of tables inside its cells are theirs.
template <typename Own, typename Closed>
void walkTable(QByteArrayView page, const StartTag& table, Own own, Closed closed) {
    int depth = 0; // tables open inside this one
    for (qsizetype at = table.end; (at = page.indexOf('<', at)) >= 0;) {
        if (page.sliced(at).startsWith("<!--")) {
            const qsizetype close = page.indexOf("-->", at + 4);
            if (close < 0) break;
            at = close + 3;
            continue;
        }
        if (page.sliced(at).startsWith("</")) {
            if (startsWithNoCase(page, at, "</TABLE")) {
                if (depth == 0) break;
                --depth;
            } else if (depth == 0) {
                closed(at);
            }
            ++at;
            continue;
        }
        const auto tag = startTagAt(page, at, page.size() - at);
        if (!tag) {
            // A start tag that never ends holds the rest of the page, as a browser reads it;
            // looking for tags inside it again would also read the rest once for each "<".
            if (at + 1 < page.size() && QChar::isLetter(char32_t(uchar(page[at + 1]))) &&
                uchar(page[at + 1]) < 128)
                break;
            ++at;
            continue;
        }
        at = tag->end;
        if (tag->upperName() == "TABLE")
            ++depth;
        else if (depth == 0)
            own(*tag);
    }
}
} // namespace

TableShape tableShape(QByteArrayView page, const StartTag& table) {
    TableShape shape;
    bool inRow = false; // a row of this table is open
    walkTable(
        page, table,
        [&](const StartTag& tag) {
            const QByteArray name = tag.upperName();
            if (name == "TR") {
                ++shape.rows;
                inRow = true;
            } else if (name == "THEAD" || name == "TBODY" || name == "TFOOT") {
                inRow = false;
            } else if (name == "TD" || name == "TH") {
                if (!inRow) {
                    // A cell outside any row opens one, as a browser does.
                    ++shape.rows;
                    inRow = true;
                }
                if (shape.rows == 1) shape.columns += columnSpan(page, tag);
            }
        },
        [&](qsizetype at) {
            if (startsWithNoCase(page, at, "</TR") || startsWithNoCase(page, at, "</THEAD") ||
                startsWithNoCase(page, at, "</TBODY") || startsWithNoCase(page, at, "</TFOOT"))
                inRow = false;
        });
    return shape;
}

std::vector<TagReplacement> cellsWithPadding(QByteArrayView page, const StartTag& table,
                                             const std::optional<QString>& padding) {
    std::vector<TagReplacement> out;
    walkTable(
        page, table,
        [&](const StartTag& tag) {
            const QByteArray name = tag.upperName();
            if (name != "TD" && name != "TH") return;
            const QByteArray bytes =
                changedTag(page, tag, tagChanges(page, tag, {}, {{"style:padding", padding}}));
            if (bytes != page.sliced(tag.start, tag.end - tag.start))
                out.push_back({tag.start, tag.end, bytes});
        },
        [](qsizetype) {});
    return out;
}

// ---- files ----

SourceFields readSource(const QString& address, const QString& webPrefix) {
    const QString file = QStringLiteral("FILE://");
    if (address.startsWith(file, Qt::CaseInsensitive))
        return {true, address.mid(file.size()), address.left(file.size())};
    if (webPrefix.isEmpty() ? address.contains(QLatin1String("://"))
                            : address.startsWith(webPrefix, Qt::CaseInsensitive))
        return {false, address.mid(webPrefix.size()), address.left(webPrefix.size())};
    return {true, address, QString()};
}

QString sourceAddress(const std::optional<SourceFields>& filled, const SourceFields& now,
                      const QString& webPrefix, const QString& pageFile, bool relative) {
    const bool sameKind = filled && filled->fromDisk == now.fromDisk;
    if (sameKind && now.text == filled->text) return filled->prefix + now.text;
    if (!now.fromDisk) return (sameKind ? filled->prefix : webPrefix) + now.text;
    if (sameKind && filled->prefix.isEmpty() && !QDir::isAbsolutePath(now.text)) return now.text;
    if (sameKind && !relative) return filled->prefix + now.text;
    return diskFileUrl(now.text, pageFile, relative);
}

QString diskFileUrl(const QString& path, const QString& pageFile, bool relative) {
    const QString asTyped = QStringLiteral("FILE://") + path;
    if (!relative || pageFile.isEmpty()) return asTyped;
    const QDir folder(QFileInfo(pageFile).absolutePath());
    const QString file = QDir::cleanPath(folder.absoluteFilePath(path));
    // A file that shares no folder with the page but the root is named in full.
    const QString top = folder.absolutePath().section(QLatin1Char('/'), 1, 1);
    if (file.section(QLatin1Char('/'), 1, 1) != top || top.isEmpty()) return asTyped;
    const QString rel = folder.relativeFilePath(file);
    return QString::fromLatin1(QUrl::toPercentEncoding(rel, "/!$'()*+,;=:@"));
}

} // namespace bv
