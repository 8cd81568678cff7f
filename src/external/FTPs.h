// Change FTP program: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFTPing : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFTPing(QWidget* parent);
};

} // namespace bv

namespace bv {
// Path or command of the FTP program, read from the settings file at start-up.
extern QString FtpProgram;
// Starts the FTP program, if one is named; starts nothing and reports nothing otherwise.
void LaunchFTP();
} // namespace bv
