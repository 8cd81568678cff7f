/*
 * Lets the user name an FTP program and starts it. The dialog's buttons and LaunchFTP share one
 * value, FtpProgram: BitBtn1Click sets it and LaunchFTP reads it each time it runs, so a new text
 * has to be stored before the launch. The text stays one string until LaunchFTP splits it into
 * program and arguments.
 */
#include "external/FTPs.h"

#include "platform/DialogFields.h"

#include "external/CommandLine.h"
#include "platform/Characters.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace bv {

// The initialisers run in the order the header declares the members: Edit1 has to stay ahead of
// SpeedButton1, whose creation takes it.
TFTPing::TFTPing(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFTPing"), tr("Change FTP program")),
      Label1(makeLabel(this, "Label1", tr("Enter the location of your FTP program:"))),
      Edit1(makeEdit(this, "Edit1")),
      // The browse dialog offers every file: no filter, no default extension.
      SpeedButton1(makeBrowseButton(this, "SpeedButton1", Edit1, FileDialogSpec{},
                                    style()->standardIcon(QStyle::SP_DirOpenIcon))),
      BitBtn1(makeButton(this, "BitBtn1", tr("OK"), ButtonRole::Default)),
      BitBtn3(makeButton(this, "BitBtn3", tr("Launch FTP"))),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))) {
    Label1->setBuddy(Edit1);
    SpeedButton1->setAutoRaise(true);

    auto* field = new QHBoxLayout;
    field->addWidget(Edit1, 1);
    field->addWidget(SpeedButton1);
    auto* buttons = buttonRow({BitBtn1, BitBtn3, BitBtn2}, RowAlign::Centre);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(field);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(380, 130);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TFTPing::BitBtn1Click() {
    const QString text = Edit1->text();
    try {
        IniFile(SettingsFile)
            .writeString(QStringLiteral("FTPsession"), QStringLiteral("Program"), text);
    } catch (...) {
        // The new program is in force for this run even when it could not be stored.
        FtpProgram = text;
        // Passing the failure on skips the clearing and hiding below, and in BitBtn3Click the
        // launch too.
        throw;
    }
    FtpProgram = text;
    Edit1->clear();
    hide();
}

void TFTPing::BitBtn2Click() {
    Edit1->clear();
    hide();
}

void TFTPing::BitBtn3Click() {
    BitBtn1Click();
    LaunchFTP(this);
    hide();
}

void LaunchFTP(TFTPing* dialog) {
    if (FtpProgram.isEmpty()) {
        if (dialog != nullptr) dialog->showDialog();
        return;
    }
    // The limit covers the whole line, arguments and quotes included: 254 characters still pass,
    // 255 do not.
    if (characterCount(FtpProgram) > MaxFtpProgramLength) return;
    const std::optional<QStringList> words = splitCommandLine(FtpProgram);
    // A text of blanks alone passes the isEmpty test above but splits into no words, and
    // constFirst needs at least one.
    if (!words || words->isEmpty()) return;
    // Started detached and without a shell; whether it could start is not reported.
    platform().startProgram(words->constFirst(), words->mid(1));
}

} // namespace bv
