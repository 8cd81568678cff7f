#include "dialogs/elements/BackSound.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bv {

TBackSound::TBackSound(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackSound"),
                     QStringLiteral("Set the background sound")),
      Label1(makeLabel(this, "Label1", QStringLiteral("Enter the sound file (Midi or Wave):"))),
      RadioButton1(new QRadioButton(QStringLiteral("Use sound file located on disk:"), this)),
      Edit1(makeEdit(this, "Edit1", QStringLiteral("Where is the sound file located?"))),
      SpeedButton1(new QToolButton(this)),
      RadioButton2(new QRadioButton(QStringLiteral("Use sound file located on the web:"), this)),
      Label2(makeLabel(this, "Label2", QStringLiteral("HTTP://"))),
      Edit2(makeEdit(this, "Edit2", QStringLiteral("Enter URL to sound file"))),
      CheckBox1(new QCheckBox(this)),
      Label3(makeLabel(this, "Label3", QStringLiteral("Number of repeats (optional):"))),
      ComboBox1(makeCombo(this, "ComboBox1",
                          {QStringLiteral("infinite"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                          QStringLiteral("infinite"), QStringLiteral("How much repeats?"))),
      BitBtn1(new QPushButton(QStringLiteral("Continue"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)) {
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/Open.svg")));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setAccessibleName(Label3->text());
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    Edit1->setMinimumWidth(260);

    auto* disk = new QHBoxLayout;
    disk->addSpacing(20);
    disk->addWidget(Edit1, 1);
    disk->addWidget(SpeedButton1);
    auto* web = new QHBoxLayout;
    web->addSpacing(20);
    web->addWidget(Label2);
    web->addWidget(Edit2, 1);
    auto* repeats = new QHBoxLayout;
    repeats->addWidget(CheckBox1);
    repeats->addWidget(Label3);
    repeats->addWidget(ComboBox1, 1);
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RadioButton1);
    layout->addLayout(disk);
    layout->addWidget(RadioButton2);
    layout->addLayout(web);
    layout->addLayout(repeats);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(RadioButton1, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton1->isChecked()) RadioButton1Click();
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton2->isChecked()) RadioButton2Click();
            }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(CheckBox1, &QCheckBox::toggled, this, guarded([this] { CheckBox1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TBackSound::FormCreate() {
    CheckBox1->setChecked(false);
    CheckBox1Click();
    resetSource();
}

void TBackSound::RadioButton1Click() {
    chooseField(Edit1, Edit2);
    SpeedButton1->setVisible(true);
}

void TBackSound::RadioButton2Click() {
    chooseField(Edit2, Edit1);
    SpeedButton1->setVisible(false);
}

void TBackSound::SpeedButton1Click() {
    browseFile(Edit1, QStringLiteral("Wave & Midi files|*.wav;*.mid|All files|*.*"));
}

void TBackSound::CheckBox1Click() {
    setFieldEnabled(ComboBox1, CheckBox1->isChecked());
}

void TBackSound::BitBtn1Click() {
    const QString source = RadioButton1->isChecked() ? localFileUrl(Edit1->text()) : Edit2->text();
    std::optional<QString> loop;
    if (CheckBox1->isChecked()) loop = ComboBox1->currentText();
    const QString html = backgroundSoundHtml(source, loop);
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    resetSource();
    hide();
}

void TBackSound::BitBtn2Click() {
    resetSource();
    hide();
}

void TBackSound::resetSource() {
    RadioButton1->setChecked(true);
    RadioButton1Click();
    Edit1->clear();
}

} // namespace bv
