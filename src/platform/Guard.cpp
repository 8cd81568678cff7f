// The one guard every handler runs through: it reports what went wrong through the platform,
// which the text library beneath it does not know.
#include "platform/Error.h"

#include "platform/Platform.h"
#include <QCoreApplication>

namespace bv {

void guard(const std::function<void()>& handler) noexcept {
    try {
        try {
            handler();
        } catch (const Error& e) {
            platform().errorReport(e.message());
        } catch (const std::bad_alloc&) {
            platform().errorReport(QCoreApplication::translate("Guard", "Out of memory"));
        } catch (const std::exception& e) {
            platform().errorReport(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            platform().errorReport(QCoreApplication::translate("Guard", "Unexpected error"));
        }
    } catch (...) {
        // Showing the report failed as well; nothing more can be done without crossing a Qt frame.
    }
}

} // namespace bv
