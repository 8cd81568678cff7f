/*
 * Converts the tag bv::tagAt finds at an offset into a SeenTag, copying the name out of the page's
 * bytes.
 */
#include "ScannedTags.h"
#include "document/TagText.h"

namespace fuzz {

std::optional<SeenTag> typedTagAt(QByteArrayView page, qsizetype at) {
    const std::optional<bv::TagSpan> tag = bv::tagAt(page, at, page.size());
    if (!tag) return std::nullopt;
    return SeenTag{tag->closing, tag->start, tag->end,
                   page.sliced(tag->nameStart, tag->nameLength).toByteArray()};
}

} // namespace fuzz
