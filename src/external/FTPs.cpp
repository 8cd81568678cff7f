#include "external/FTPs.h"

#include "platform/DialogFields.h"

#include "document/DocumentHost.h"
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

QString FtpProgram;

TFTPing::TFTPing(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFTPing"), QStringLiteral("Change FTP program")),
      Label1(new QLabel(QStringLiteral("Enter the location of your FTP program:"), this)),
      Edit1(new QLineEdit(this)), SpeedButton1(new QToolButton(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn3(new QPushButton(QStringLiteral("Launch FTP"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)) {
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Label1->setBuddy(Edit1);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButton1->setAutoRaise(true);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    auto* field = new QHBoxLayout;
    field->addWidget(Edit1, 1);
    field->addWidget(SpeedButton1);
    auto* buttons = buttonRow({BitBtn1, BitBtn3, BitBtn2}, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(field);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(380, 130);

    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TFTPing::SpeedButton1Click() {
    // The browse dialog offers every file: no filter, no default extension.
    const auto chosen = platform().openFileName(FileDialogSpec{});
    if (chosen) Edit1->setText(*chosen);
}

void TFTPing::BitBtn1Click() {
    const QString text = Edit1->text();
    try {
        IniFile(SettingsFile)
            .writeString(QStringLiteral("FTPsession"), QStringLiteral("Program"), text);
    } catch (...) {
        // The new program is in force for this run even when it could not be stored.
        FtpProgram = text;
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
    LaunchFTP();
    hide();
}

void LaunchFTP() {
    if (FtpProgram.isEmpty()) {
        DocumentHost* host = documentHost();
        TFTPing* dialog = host ? host->hostWindow()->findChild<TFTPing*>() : nullptr;
        if (dialog != nullptr) dialog->showDialog();
        return;
    }
    if (characterCount(FtpProgram) > MaxFtpProgramLength) return;
    const std::optional<QStringList> words = splitCommandLine(FtpProgram);
    if (!words || words->isEmpty()) return;
    // Started detached and without a shell; whether it could start is not reported.
    platform().startProgram(words->constFirst(), words->mid(1));
}

} // namespace bv
