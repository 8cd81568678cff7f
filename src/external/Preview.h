// Preview in the desktop's browser: the active page is saved and handed to the program that
// the desktop associates with its type.
#pragma once

#include <QString>

namespace bv {

class TEditForm;

// Path of the page last handed to the browser.
extern QString PreviewFile;

void previewWeb(TEditForm& document);

} // namespace bv
