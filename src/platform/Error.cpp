/*
 * Replaces only the first "%s"; a pattern without one comes back unchanged, argument dropped.
 */
#include "platform/Error.h"

namespace bv {

QString format(const QString& pattern, const QString& argument) {
    QString out = pattern;
    const qsizetype at = out.indexOf(QLatin1String("%s"));
    if (at >= 0) out.replace(at, 2, argument);
    return out;
}

} // namespace bv
