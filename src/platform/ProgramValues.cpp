/*
 * Defines the shared values and returns them to their start state; resetProgramValues() names each
 * one by hand, so a value added here must be added there or it survives a reset.
 */
#include "platform/ProgramValues.h"

namespace bv {

QString SettingsFile;
QString PreviewFile;
QString FtpProgram;
QString CurrentFileName;
QString CommandLineFile;
bool CommandLineFilePending = false;
int RecentSlot = 0;

QString LinkExtraHtml;
QString ImageExtraHtml;
QString ImageLinkExtraHtml;
QString TableExtraHtml;
QString FormExtraHtml;

void resetProgramValues() {
    for (QString* text :
         {&SettingsFile, &PreviewFile, &FtpProgram, &CurrentFileName, &CommandLineFile,
          &LinkExtraHtml, &ImageExtraHtml, &ImageLinkExtraHtml, &TableExtraHtml, &FormExtraHtml})
        text->clear();
    CommandLineFilePending = false;
    RecentSlot = 0;
}

} // namespace bv
