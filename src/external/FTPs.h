// Change FTP program: names the program that publishes the pages, stores it in the settings
// file and starts it.
#pragma once

#include "platform/ModelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace bv {

class TFTPing : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFTPing(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;

    // Browse: puts the chosen file's full path into the edit; a cancelled dialog keeps it.
    void SpeedButton1Click();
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
// Path or command of the FTP program, read from the settings file at start-up.
extern QString FtpProgram;

// The longest FtpProgram that is started, in characters; a longer one starts nothing.
constexpr qsizetype MaxFtpProgramLength = 254;

// The Launch FTP command: shows the FTP program dialog while no program is named; otherwise
// starts the program, detached, once. What the user typed behind the program's path reaches
// it as its arguments. A command that is too long or cannot be started starts nothing and
// reports nothing.
void LaunchFTP();
} // namespace bv
