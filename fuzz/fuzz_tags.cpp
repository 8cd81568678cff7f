// Fuzzes the tag finder and the attribute editor: whatever the page, a tag found at the caret
// changed in nothing, or set to the values it reads, gives back exactly its bytes, and a value
// set reads back as it was set from a tag that still ends where it should. The dialogs'
// readers: the region at the caret lies in the page, a list's items written back unchanged
// give its bytes, and a split address joins to what it was.
#include "dialogs/TagFields.h"
#include "document/TagSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "tag fault: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 2) return 0;
    const QByteArray page(reinterpret_cast<const char*>(bytes + 2),
                          static_cast<qsizetype>(size - 2));
    const qsizetype caret = page.isEmpty() ? 0 : ((bytes[0] << 8) | bytes[1]) % (page.size() + 1);
    const bv::TagRegion region = bv::tagRegionAtCaret(page, caret);
    if (region.dialog != bv::TagDialog::None) {
        if (region.start < 0 || region.end > page.size() || region.start >= region.end)
            fault("the region lies outside the page");
        const QByteArrayView bytes =
            QByteArrayView(page).sliced(region.start, region.end - region.start);
        if (region.dialog == bv::TagDialog::List) {
            const QStringList items = bv::listItemsOf(bytes);
            const auto list = bv::startTagAt(bytes, 0, bytes.size());
            const QString style = list ? bv::listStyleOf(bytes, *list) : QString();
            if (bv::listWithChanges(bytes, style, style, items, "\r\n") != bytes)
                fault("a list written back unchanged changed");
            bv::listWithChanges(bytes, style, QStringLiteral("Capital letters"),
                                items.mid(1) << QStringLiteral("x"), "\n");
        }
        if (const auto start = bv::startTagAt(bytes, 0, bytes.size())) {
            const QString href = bv::attributeText(bytes, *start, "HREF").value_or(QString());
            const bv::SplitAddress split =
                bv::splitAddress(href, {QStringLiteral("HTTP://"), QStringLiteral("MAILTO:")});
            if (split.scheme + split.rest != href) fault("a split address lost characters");
            const std::vector<QByteArray> known{"HREF"};
            const QByteArray same = bv::withUnknownAttributes(
                bytes.sliced(0, start->end), known, bv::unknownAttributes(bytes, *start, known));
            if (!bv::startTagAt(same, 0, same.size())) fault("the extra attributes broke the tag");
        }
    }
    const auto tag = bv::tagAtCaret(page, caret, {"A", "FONT"}, 1024);
    if (!tag) return 0;
    if (tag->start < 0 || tag->end > page.size() || tag->start >= tag->end)
        fault("the tag lies outside the page");
    const QByteArray original = page.sliced(tag->start, tag->end - tag->start);
    if (bv::changedTag(page, *tag, {}) != original) fault("no change changed the tag");
    std::vector<bv::AttributeChange> same;
    for (const bv::TagAttribute& a : tag->attributes)
        if (a.hasValue && tag->attribute(a.name) == &a)
            same.push_back({a.name, bv::AttributeChange::Kind::Set, bv::attributeValue(page, a)});
    if (bv::changedTag(page, *tag, same) != original) fault("setting what it reads changed it");

    // A new value for the first attribute that can take one reads back from the changed tag.
    for (const bv::TagAttribute& a : tag->attributes) {
        if (a.name.isEmpty() || a.name.startsWith('=') || tag->attribute(a.name) != &a) continue;
        const QString value = QStringLiteral("v&\"'<> x");
        const QByteArray changed =
            bv::changedTag(page, *tag, {{a.name, bv::AttributeChange::Kind::Set, value}});
        const auto again = bv::startTagAt(changed, 0, changed.size());
        if (!again || again->end != changed.size()) fault("a changed tag no longer ends at its >");
        const bv::TagAttribute* read = again->attribute(a.name);
        if (read == nullptr || bv::attributeValue(changed, *read) != value)
            fault("a value set does not read back");
        break;
    }
    return 0;
}
