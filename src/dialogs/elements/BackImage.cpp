#include "dialogs/elements/BackImage.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bv {

TBackImage::TBackImage(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackImage"),
                     QStringLiteral("Set the background image")),
      Label3(makeLabel(this, "Label3", QStringLiteral("Enter the image file (Jpeg or Gif):"))),
      RadioButton1(new QRadioButton(this)),
      Label1(makeLabel(this, "Label1", QStringLiteral("Use image located on disk:"))),
      Edit1(makeEdit(this, "Edit1", QStringLiteral("Where is the image located?"))),
      SpeedButton1(new QToolButton(this)), RadioButton2(new QRadioButton(this)),
      Label2(makeLabel(this, "Label2", QStringLiteral("Use image located on the web:"))),
      Label4(makeLabel(this, "Label4", QStringLiteral("HTTP://"))),
      Edit2(makeEdit(this, "Edit2", QStringLiteral("What's the URL to the image?"))),
      BitBtn1(new QPushButton(QStringLiteral("Continue"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)) {
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setAccessibleName(Label1->text());
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setAccessibleName(Label2->text());
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/Open.svg")));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    Edit1->setMinimumWidth(260);

    auto* diskRow = new QHBoxLayout;
    diskRow->addWidget(RadioButton1);
    diskRow->addWidget(Label1, 1);
    auto* disk = new QHBoxLayout;
    disk->addSpacing(20);
    disk->addWidget(Edit1, 1);
    disk->addWidget(SpeedButton1);
    auto* webRow = new QHBoxLayout;
    webRow->addWidget(RadioButton2);
    webRow->addWidget(Label2, 1);
    auto* web = new QHBoxLayout;
    web->addSpacing(20);
    web->addWidget(Label4);
    web->addWidget(Edit2, 1);
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addLayout(diskRow);
    layout->addLayout(disk);
    layout->addLayout(webRow);
    layout->addLayout(web);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(RadioButton1, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton1->isChecked()) RadioButton1Click();
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton2->isChecked()) RadioButton2Click();
            }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TBackImage::FormCreate() {
    resetSource();
}

void TBackImage::RadioButton1Click() {
    chooseField(Edit1, Edit2);
    SpeedButton1->setVisible(true);
}

void TBackImage::RadioButton2Click() {
    chooseField(Edit2, Edit1);
    SpeedButton1->setVisible(false);
}

void TBackImage::SpeedButton1Click() {
    browseFile(Edit1, QStringLiteral("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"));
}

void TBackImage::BitBtn1Click() {
    const QString source = RadioButton1->isChecked() ? localFileUrl(Edit1->text()) : Edit2->text();
    const QString html = backgroundImageHtml(source);
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    resetSource();
    hide();
}

void TBackImage::BitBtn2Click() {
    withActiveEditor([](RichEdit& e) { e.insertAtCaret(bodyWord()); });
    resetSource();
    hide();
}

void TBackImage::resetSource() {
    RadioButton1->setChecked(true);
    RadioButton1Click();
    Edit1->clear();
}

} // namespace bv
