#include "dialogs/structures/Listboxs.h"

#include "platform/DialogFields.h"

#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/StructureHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TListboxs::TListboxs(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TListboxs"), QStringLiteral("Listbox items")) {
    Label1 = named(new QLabel(QStringLiteral("Add items to your listbox:"), this), "Label1");
    Label2 = named(new QLabel(QStringLiteral("Item text:"), this), "Label2");
    Text = named(new QLineEdit(this), "Text");
    setHint(Text, QStringLiteral("Enter text to display in the listbox"));
    label3 = named(new QLabel(QStringLiteral("Item value:"), this), "label3");
    Value = named(new QLineEdit(this), "Value");
    setHint(Value, QStringLiteral("Enter value to go with the item entered above"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Add to listbox"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Done"), this), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn3");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        b->setAutoDefault(false);
    BitBtn2->setDefault(true);

    auto* edits = new QGridLayout;
    edits->addWidget(Label2, 0, 0);
    edits->addWidget(Text, 0, 1);
    edits->addWidget(label3, 1, 0);
    edits->addWidget(Value, 1, 1);
    auto* ends = new QHBoxLayout;
    ends->addWidget(BitBtn2);
    ends->addWidget(BitBtn3);
    auto* right = new QVBoxLayout;
    right->addWidget(BitBtn1);
    right->addLayout(ends);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(edits, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(body);

    const QList<QWidget*> order{Text, Value, BitBtn1, BitBtn2, BitBtn3};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));

    FormCreate();
}

void TListboxs::FormCreate() {
    Text->clear();
    Value->clear();
}

bool TListboxs::appendToActive(const QString& line) {
    if (parentWidget() != nullptr)
        if (auto* form = parentWidget()->findChild<TFormAdd*>()) form->settleForm();
    bool written = false;
    withActiveEditor([&](RichEdit& e) {
        e.appendLine(line);
        written = true;
    });
    return written;
}

void TListboxs::BitBtn1Click() {
    if (appendToActive(optionLine(Value->text(), Text->text()))) FormCreate();
}

void TListboxs::BitBtn2Click() {
    FormCreate();
    appendToActive(QStringLiteral("</SELECT>"));
    backToForm();
}

void TListboxs::BitBtn3Click() {
    FormCreate();
    backToForm();
}

void TListboxs::backToForm() {
    if (parentWidget() != nullptr)
        if (auto* form = parentWidget()->findChild<TFormAdd*>(); form && form->isVisible()) {
            form->raise();
            form->activateWindow();
        }
    hide();
}

} // namespace bv
