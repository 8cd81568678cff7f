#include "platform/Error.h"

#include "platform/Platform.h"

namespace bv {

QString format(const QString& pattern, const QString& argument) {
    QString out = pattern;
    const qsizetype at = out.indexOf(QLatin1String("%s"));
    if (at >= 0) out.replace(at, 2, argument);
    return out;
}

void guard(const std::function<void()>& handler) noexcept {
    try {
        try {
            handler();
        } catch (const Error& e) {
            platform().errorReport(e.message());
        } catch (const std::bad_alloc&) {
            platform().errorReport(QStringLiteral("Out of memory"));
        } catch (const std::exception& e) {
            platform().errorReport(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            platform().errorReport(QStringLiteral("Unexpected error"));
        }
    } catch (...) {
        // Showing the report failed as well; nothing more can be done without crossing a Qt frame.
    }
}

} // namespace bv
