// Fuzzes the reading of recovery records, whose files a kill may cut short or a disk may
// damage: any bytes read as no record or as one whose edits replay without fault, and the same
// bytes cut short read as no record or as that record with fewer of its edits, never as
// another text.
#include "platform/RecoveryStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool sameEdit(const bv::RecordEntry& a, const bv::RecordEntry& b) {
    return a.position == b.position && a.removed == b.removed && a.inserted == b.inserted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const std::optional<bv::RecordContents> whole = bv::parseRecord(data);
    if (!whole) return 0;
    const QByteArray text = bv::replayEdits(whole->base, whole->edits);
    qint64 longest = whole->base.size();
    for (const bv::RecordEntry& e : whole->edits)
        longest += e.inserted.size();
    if (text.size() > longest) {
        std::fprintf(stderr, "record fault: the replay made more text than it was given\n");
        std::abort();
    }
    for (const qsizetype cut : {data.size() / 2, data.size() - 1, data.size() - 7}) {
        if (cut <= 0 || cut >= data.size()) continue;
        const std::optional<bv::RecordContents> part = bv::parseRecord(data.first(cut));
        if (!part) continue;
        bool prefix = part->base == whole->base && part->edits.size() <= whole->edits.size();
        for (qsizetype i = 0; prefix && i < part->edits.size(); ++i)
            prefix = sameEdit(part->edits[i], whole->edits[i]);
        if (!prefix) {
            std::fprintf(stderr,
                         "record fault: cut short after %lld bytes, it reads as another "
                         "record\n",
                         static_cast<long long>(cut));
            std::abort();
        }
    }
    return 0;
}
