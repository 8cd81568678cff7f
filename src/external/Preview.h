// Preview in the desktop's browser: the active page is saved and handed to the program that
// the desktop associates with its type.
#pragma once

#include "platform/ProgramValues.h" // PreviewFile

#include <QString>

namespace bv {

class TEditForm;

// Saves the document with its Save command, makes its caption the PreviewFile and asks the
// desktop to open PreviewFile, without waiting. When the save fails, the previous PreviewFile
// is opened and the save's error is raised afterwards. When the user cancels the Save As of a
// page without a file, the preview stops: nothing is opened and PreviewFile stays.
void previewWeb(TEditForm& document);

} // namespace bv
