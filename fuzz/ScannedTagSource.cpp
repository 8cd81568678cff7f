/*
 * Converts the start tag bv::startTagAt finds at an offset into a SeenTag, never marked closing.
 */
#include "ScannedTags.h"
#include "document/TagSource.h"

namespace fuzz {

std::optional<SeenTag> sourceTagAt(QByteArrayView page, qsizetype at) {
    const std::optional<bv::StartTag> tag = bv::startTagAt(page, at);
    if (!tag) return std::nullopt;
    return SeenTag{false, tag->start, tag->end, tag->name};
}

} // namespace fuzz
