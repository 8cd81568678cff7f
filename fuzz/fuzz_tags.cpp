// Fuzzes the tag finder and the attribute editor: whatever the page, a tag found at the caret
// changed in nothing, or set to the values it reads, gives back exactly its bytes, and a value
// set reads back as it was set from a tag that still ends where it should.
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
    const QByteArray page(reinterpret_cast<const char*>(bytes + 2), static_cast<qsizetype>(size - 2));
    const qsizetype caret = page.isEmpty() ? 0 : ((bytes[0] << 8) | bytes[1]) % (page.size() + 1);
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
