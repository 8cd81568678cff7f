#include "dialogs/elements/BackImage.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TBackImage::TBackImage(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackImage"),
                     QStringLiteral("Set the background image")),
      Label3(makeLabel(this, "Label3", QStringLiteral("Enter the image file (Jpeg or Gif):"))) {
    source_ =
        new SourcePicker(this,
                         {QStringLiteral("Use image located on disk:"), "Label1",
                          QStringLiteral("Where is the image located?")},
                         {QStringLiteral("Use image located on the web:"), "Label2",
                          QStringLiteral("What's the URL to the image?")},
                         "Label4", QStringLiteral("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"),
                         SourcePicker::OtherField::Emptied);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Continue"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    source_->addRowsTo(layout);
    layout->addStretch(1);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TBackImage::FormCreate() {
    source_->reset();
}

void TBackImage::BitBtn1Click() {
    const QString html = backgroundImageHtml(sourceUrl(source_->fromDisk(), source_->chosenText()));
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    source_->reset();
    hide();
}

void TBackImage::BitBtn2Click() {
    withActiveEditor([](RichEdit& e) { e.insertAtCaret(bodyWord()); });
    source_->reset();
    hide();
}

} // namespace bv
