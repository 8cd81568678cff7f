#include "dialogs/elements/LinkColor.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TLinkColor::TLinkColor(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TLinkColor"), QStringLiteral("Set the link colors")),
      Label1(makeLabel(this, "Label1", QStringLiteral("New link:"))),
      Panel1(makeSwatch(this, "Panel1", Qt::black, QStringLiteral("Click to select color"))),
      Edit1(makeDisplayField(this, "Edit1", QStringLiteral("#000000"))),
      Label2(makeLabel(this, "Label2", QStringLiteral("Followed link:"))),
      Panel2(makeSwatch(this, "Panel2", Qt::white, QStringLiteral("Click to select color"))),
      Edit2(makeDisplayField(this, "Edit2", QStringLiteral("#FFFFFF"))),
      BitBtn1(makeButton(this, "BitBtn1", QStringLiteral("Continue"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", QStringLiteral("Cancel"))) {

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Panel1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Panel2, 1, 1);
    grid->addWidget(Edit2, 1, 2);
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(Panel1, &QPushButton::clicked, this, guarded([this] { Panel1Click(); }));
    connect(Panel2, &QPushButton::clicked, this, guarded([this] { Panel2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TLinkColor::chooseFor(QPushButton* panel, QLineEdit* edit) {
    const std::optional<QColor> color = platform().chooseColor(lastChosen_);
    if (!color) return;
    lastChosen_ = *color;
    setPanelColor(panel, *color);
    edit->setText(htmlColor(*color));
}

void TLinkColor::Panel1Click() {
    chooseFor(Panel1, Edit1);
}
void TLinkColor::Panel2Click() {
    chooseFor(Panel2, Edit2);
}

void TLinkColor::BitBtn1Click() {
    const QString html = linkColorsHtml(Edit1->text(), Edit2->text());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    hide();
}

void TLinkColor::BitBtn2Click() {
    withActiveEditor([](RichEdit& e) { e.insertAtCaret(bodyWord()); });
    hide();
}

} // namespace bv
