// Change FTP program: names the program that publishes the pages, stores it in the settings
// file and starts it.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"
#include "platform/ProgramValues.h" // FtpProgram

namespace bv {

class TFTPing : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFTPing(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1; // browses for the program: its full path goes into Edit1
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;

    // OK: stores the edit's text as the FTP program in the settings file and in FtpProgram,
    // then empties the edit and hides. A failed write stops before the edit is emptied.
    void BitBtn1Click();
    // Cancel: empties the edit and hides; the stored program stays.
    void BitBtn2Click();
    // Launch FTP: what OK does, then the Launch FTP command, then hides.
    void BitBtn3Click();

protected:
    void cancel() override { BitBtn2Click(); }
};

} // namespace bv

namespace bv {
// The longest FtpProgram that is started, in characters; a longer one starts nothing.
constexpr qsizetype MaxFtpProgramLength = 254;

// The Launch FTP command: shows the FTP program dialog (when there is one) while no program is
// named; otherwise starts the program, detached, once. What the user typed behind the
// program's path reaches it as its arguments. A command that is too long or cannot be started
// starts nothing and reports nothing.
void LaunchFTP(TFTPing* dialog);
} // namespace bv
