// Fuzzes the page decoder and encoder: any bytes decode to a text that encodes back to exactly
// those bytes, in the format the decoder found.
#include "document/TextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const bv::DecodedText decoded = bv::decodeText(page);
    // Whatever was read can be written back in its own format, with nothing to decide.
    const std::optional<QByteArray> encoded = bv::encodeText(decoded.text, decoded.format);
    if (!encoded || *encoded != page) {
        std::fprintf(stderr, "page fault: %lld bytes decode and encode to %lld other bytes\n",
                     static_cast<long long>(page.size()),
                     static_cast<long long>(encoded ? encoded->size() : -1));
        std::abort();
    }
    // New line breaks follow the page's own style, and a text in that style keeps it.
    const QString eol = bv::lineBreakText(decoded.format.lineBreak);
    const QString once = bv::withLineBreaks(decoded.text, decoded.format.lineBreak);
    if (bv::withLineBreaks(once, decoded.format.lineBreak) != once ||
        once.count(eol) != decoded.text.count(u'\n') + decoded.text.count(u'\r') -
                               decoded.text.count(QStringLiteral("\r\n"))) {
        std::fprintf(stderr, "line breaks are not written in the page's style\n");
        std::abort();
    }
    return 0;
}
