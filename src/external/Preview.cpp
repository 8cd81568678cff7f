#include "external/Preview.h"

#include "document/ChildWeb.h"
#include "platform/Platform.h"

#include <exception>

namespace bv {

void previewWeb(TEditForm& document) {
    std::exception_ptr failure;
    try {
        // A page without a file has no name to open until Save As gave it one; when the user
        // cancels that, there is nothing to preview.
        if (!document.save()) return;
        PreviewFile = document.caption();
    } catch (...) {
        failure = std::current_exception();
    }
    // The desktop is asked in any case, so the user sees a page even when this save failed;
    // whatever the desktop makes of it is its own report.
    platform().openWithDesktop(PreviewFile);
    if (failure) std::rethrow_exception(failure);
}

} // namespace bv
