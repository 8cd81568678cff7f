#include "commands/char2.h"

#include "platform/DialogFields.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {

// The characters offered, in the order of the list. All of them lie in Latin-1, where the
// Windows code page and Unicode give every character the same number; the thorn is the small
// one and is inserted with its own number.
// The row the user picked: the selected one; none before the first pick.
int pickedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> picked = list->selectedItems();
    return picked.isEmpty() ? -1 : list->row(picked.constFirst());
}

const char16_t SpecialCharacters[] =
    u"ÄÁÀÂÃäáàâãËÉÈÊëéèêÜÚÙÛüúùûÏÍÌÎïíìî¡¤¼½¾¥×®þ«»ß§ÐðØø¶æÆ¢©ñÑµçÇ¿";

} // namespace

TChars2::TChars2(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TChars2"), tr("Special characters")),
      Label1(makeLabel(this, "Label1", tr("Select character:"), LabelStyle::Bold)),
      ListBox1(named(new QListWidget(this), "ListBox1")),
      ListBox2(named(new QListWidget(this), "ListBox2")),
      Label2(makeLabel(this, "Label2", tr("Selected:"), LabelStyle::Bold)),
      Edit1(makeEdit(this, "Edit1", tr("Character to insert:"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Insert"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))) {
    for (const char16_t* c = SpecialCharacters; *c != 0; ++c) {
        ListBox1->addItem(QString(QChar(*c)));
        ListBox2->addItem(QStringLiteral("&#%1;").arg(static_cast<unsigned>(*c)));
    }
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Accents on capitals need room above the letter: a larger type and rows with space.
    QFont letters = ListBox1->font();
    letters.setPointSizeF(letters.pointSizeF() * 1.5);
    ListBox1->setFont(letters);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 4px; }"));
    ListBox2->hide();
    setHint(ListBox1, tr("Select special character to use"));

    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    resize(260, 360);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this,
            guarded([this] { ListBox1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TChars2::ListBox1Click() {
    const int row = pickedRow(ListBox1);
    if (row >= 0) Edit1->setText(ListBox1->item(row)->text());
}

void TChars2::BitBtn1Click() {
    // With no page open there is nothing to insert into: the dialog waits for one.
    if (documentHost() == nullptr || documentHost()->activeDocument() == nullptr) return;
    const int row = pickedRow(ListBox1);
    if (!Edit1->text().isEmpty() && row >= 0) {
        const QString reference = ListBox2->item(row)->text();
        withActiveEditor([&](RichEdit& editor) { editor.insertAtCaret(reference); });
    }
    hide();
}

void TChars2::BitBtn2Click() {
    hide();
}

} // namespace bv
