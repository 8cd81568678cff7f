#include "dialogs/elements/Bullets.h"

#include "dialogs/TagFields.h"
#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TBullets::TBullets(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBullets"), tr("Insert a bulletted list")),
      Label1(makeLabel(this, "Label1", tr("Enter items to add:"))),
      Edit1(makeEdit(this, "Edit1", tr("Enter item and the click on Add to list"))),
      // Enter adds the item typed, so items are entered by typing each and pressing Enter.
      Button1(makeButton(this, "Button1", tr("Add to list"), ButtonRole::Default)),
      Button2(makeButton(this, "Button2", tr("Delete from list"))),
      Button3(makeButton(this, "Button3", tr("Clear list"))),
      ListBox1(named(new QListWidget(this), "ListBox1")),
      Label2(makeLabel(this, "Label2", tr("Select bullet to use:"))),
      ComboBox1(makeChoiceCombo(
          this, "ComboBox1",
          {QT_TRANSLATE_NOOP("Choices", "Circles"), QT_TRANSLATE_NOOP("Choices", "Squares"),
           QT_TRANSLATE_NOOP("Choices", "Numbers"), QT_TRANSLATE_NOOP("Choices", "Capital letters"),
           QT_TRANSLATE_NOOP("Choices", "Normal letters"),
           QT_TRANSLATE_NOOP("Choices", "Roman numbers (caps)"),
           QT_TRANSLATE_NOOP("Choices", "Roman numbers (norm)")},
          QStringLiteral("Circles"), tr("What bullet type do you prefer?"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Continue"))),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))) {
    ListBox1->setSortingEnabled(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* items = new QVBoxLayout;
    items->addWidget(Label1);
    items->addWidget(Edit1);
    items->addWidget(Button1);
    items->addWidget(Button2);
    items->addWidget(Button3);
    items->addStretch(1);
    auto* group = new QHBoxLayout;
    group->addLayout(items);
    group->addWidget(ListBox1, 1);
    auto* style = new QHBoxLayout;
    style->addWidget(Label2);
    style->addWidget(ComboBox1, 1);
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(group, 1);
    layout->addLayout(style);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    edit_.setEditCaptions(this, BitBtn1, tr("Edit the bulletted list"), tr("Change list"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TBullets::Button1Click() {
    if (Edit1->text().isEmpty()) return;
    ListBox1->addItem(Edit1->text());
    Edit1->clear();
}

void TBullets::Button2Click() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty()) return;
    delete ListBox1->takeItem(ListBox1->row(selected.first()));
}

void TBullets::Button3Click() {
    ListBox1->clear();
}

QStringList TBullets::items() const {
    QStringList out;
    out.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        out << ListBox1->item(i)->text();
    return out;
}

void TBullets::showDialog() {
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
}

void TBullets::editTag(const TagTarget& target) {
    edit_.open(*this, target, [this](const QByteArray& region, const StartTag& list) {
        Edit1->clear();
        ListBox1->clear();
        ListBox1->addItems(listItemsOf(region));
        setChoiceKey(ComboBox1, listStyleOf(region, list));
        filledStyle_ = choiceKey(ComboBox1);
    });
}

void TBullets::BitBtn1Click() {
    if (edit_.active()) {
        // A list emptied is left as it was: the dialog writes nothing for no items.
        if (RichEdit* e = edit_.target().editor; e != nullptr && ListBox1->count() > 0)
            edit_.write(listWithChanges(edit_.target().bytes, filledStyle_, choiceKey(ComboBox1),
                                        items(), e->lineBreak().toUtf8(), writeHtml5()));
        edit_.end();
        // The style keeps what was written; the items were the list's own contents and go,
        // as they go after a new list.
        Edit1->clear();
        ListBox1->clear();
        hide();
        return;
    }
    if (ListBox1->count() > 0) {
        const QStringList lines = writeHtml5() ? listHtmlLines5(choiceKey(ComboBox1), items())
                                               : listHtmlLines(choiceKey(ComboBox1), items());
        withActiveEditor([&](RichEdit& e) { e.insertLinesBeforeTail(lines); });
    }
    BitBtn2Click();
}

void TBullets::BitBtn2Click() {
    edit_.end();
    Edit1->clear();
    setChoiceKey(ComboBox1, QStringLiteral("Circles"));
    ListBox1->clear();
    hide();
}

} // namespace bv
