#include "external/Preview.h"

#include "platform/Error.h"

namespace bv {

QString PreviewFile;

void previewWeb(TEditForm&) {
    throw Error(QStringLiteral("This command is not available yet"));
}

} // namespace bv
