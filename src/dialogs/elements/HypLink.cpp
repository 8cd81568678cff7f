#include "dialogs/elements/HypLink.h"

#include "dialogs/elements/ElementHtml.h"
#include "dialogs/elements/XLink.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {
QStringList schemes() {
    return {QStringLiteral("HTTP://"), QStringLiteral("MAILTO:"), QStringLiteral("NEWS:"),
            QStringLiteral("FTP://"),  QStringLiteral("FILE://"), QStringLiteral("GOPHER://")};
}
} // namespace

THyper::THyper(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("THyper"), QStringLiteral("Create hyperlink")),
      Label2(makeLabel(this, "Label2", QStringLiteral("Make an hyperlink to:"))),
      ComboBox1(makeCombo(this, "ComboBox1", schemes(), QStringLiteral("HTTP://"))),
      LinkTo(makeEdit(this, "LinkTo", QStringLiteral("Enter URL to link to"))),
      BitBtn3(new QPushButton(QStringLiteral("Extra HTML"), this)),
      Label1(makeLabel(this, "Label1",
                       QStringLiteral("Enter the text displayed with the hyperlink:"))),
      LinkText(makeEdit(this, "LinkText",
                        QStringLiteral("This is the text that appears on the webpage"))),
      BitBtn1(new QPushButton(QStringLiteral("Create link"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)) {
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);
    LinkTo->setMinimumWidth(220);

    auto* target = new QHBoxLayout;
    target->addWidget(ComboBox1);
    target->addWidget(LinkTo, 1);
    target->addWidget(BitBtn3);
    auto* fields = new QVBoxLayout;
    fields->addWidget(Label2);
    fields->addLayout(target);
    fields->addSpacing(8);
    fields->addWidget(Label1);
    fields->addWidget(LinkText);
    fields->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    setTabOrder(LinkText, ComboBox1);
    setTabOrder(ComboBox1, LinkTo);
    setTabOrder(LinkTo, BitBtn3);
    setTabOrder(BitBtn3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
}

void THyper::showDialog() {
    ModelessDialog::showDialog();
    QString selected;
    withActiveEditor([&](RichEdit& e) { selected = e.selText(); });
    LinkText->setText(selected);
    LinkText->setFocus();
}

void THyper::BitBtn1Click() {
    const QString html =
        hyperlinkHtml(ComboBox1->currentText(), LinkTo->text(), LinkExtraHtml, LinkText->text());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    BitBtn2Click();
}

void THyper::BitBtn2Click() {
    ComboBox1->setEditText(QStringLiteral("HTTP://"));
    LinkTo->clear();
    LinkText->clear();
    hide();
}

void THyper::BitBtn3Click() {
    if (TXLinks* x = extraHtmlWindow()) x->showDialog();
}

TXLinks* THyper::extraHtmlWindow() const {
    return parentWidget() ? parentWidget()->findChild<TXLinks*>() : nullptr;
}

} // namespace bv
