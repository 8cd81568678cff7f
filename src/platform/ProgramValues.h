// The values the whole program shares, each living for the whole run. They are plain values,
// kept together here in the lowest layer so that every part of the program that reads or
// writes one sees the same variable. Only the FTP program and the recent files go into the
// settings file; the extra HTML texts never do.
#pragma once

#include <QString>

namespace bv {

// Full path of the settings file beside the program, set at start-up.
extern QString SettingsFile;
// Path of the page last handed to the browser.
extern QString PreviewFile;
// Path or command of the FTP program, read from the settings file at start-up.
extern QString FtpProgram;
// Name of the document last activated, opened or saved.
extern QString CurrentFileName;
// The file named on the command line, while it is still to be loaded by the first window.
extern QString CommandLineFile;
extern bool CommandLineFilePending;
// The recent-files slot written last; 0 at program start.
extern int RecentSlot;

// The extra HTML last confirmed in each "Extra HTML" window; empty at start.
extern QString LinkExtraHtml;      // for hyperlinks (TXLinks)
extern QString ImageExtraHtml;     // inside the image tag (TXImages1)
extern QString ImageLinkExtraHtml; // for the link around an image (TXImages2)
extern QString TableExtraHtml;     // inside the TABLE start tag (TXTables)
extern QString FormExtraHtml;      // inside the FORM start tag (TXForms)

// Gives every value above its start value, as before the program's first window.
void resetProgramValues();

} // namespace bv
