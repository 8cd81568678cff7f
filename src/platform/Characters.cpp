/*
 * Counts and cuts UTF-16 text by whole characters: characterUnits gives the step at an index, and
 * the other two walk by it from the start, never stopping inside a surrogate pair.
 */
#include "platform/Characters.h"

namespace bv {

qsizetype characterUnits(QStringView text, qsizetype i) {
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += characterUnits(text, i))
        ++count;
    return count;
}

QStringView firstCharacters(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (; count > 0 && i < text.size(); --count)
        i += characterUnits(text, i);
    return text.first(i);
}

} // namespace bv
