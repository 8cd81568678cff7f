/*
 * Collects the options of a list box one at a time and writes them to a page as they are added.
 * BitBtn1Click appends one option line, BitBtn2Click appends the end tag of the SELECT, and
 * BitBtn3Click writes nothing; the last two then return to the form dialog. The start tag is not
 * written here, so it must already be at the end of the page before the first option is added.
 */
#include "dialogs/structures/Listboxs.h"

#include "dialogs/TagEdit.h"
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
    : ModelessDialog(parent, QStringLiteral("TListboxs"), tr("Listbox items")) {
    Label1 = makeLabel(this, "Label1", tr("Add items to your listbox:"));
    Label2 = makeLabel(this, "Label2", tr("Item text:"));
    Text = makeEdit(this, "Text", tr("Enter text to display in the listbox"));
    label3 = makeLabel(this, "label3", tr("Item value:"));
    Value = makeEdit(this, "Value", tr("Enter value to go with the item entered above"));
    BitBtn1 = makeButton(this, "BitBtn1", tr("Add to listbox"));
    BitBtn2 = makeButton(this, "BitBtn2", tr("Done"), ButtonRole::Default);
    BitBtn3 = makeButton(this, "BitBtn3", tr("Cancel"));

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

    bv::setTabOrder({Text, Value, BitBtn1, BitBtn2, BitBtn3});

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));

    // Comes last because it clears the two edits, which must exist by then.
    FormCreate();
}

void TListboxs::FormCreate() {
    Text->clear();
    Value->clear();
}

void TListboxs::setFormDialog(TFormAdd* form) {
    form_.handOver(form);
}

bool TListboxs::appendToFormPage(const QString& line) {
    // The option lines go into the page of the form in progress, whichever page is active.
    TFormAdd* form = form_.get();
    // Once a form dialog is set, its formPage() alone decides: a null from it makes the method
    // return false rather than fall back to the active document.
    TEditForm* doc = form != nullptr             ? form->formPage()
                     : documentHost() != nullptr ? documentHost()->activeDocument()
                                                 : nullptr;
    if (doc == nullptr) return false;
    RichEdit::UndoGroup group(doc->Editor);
    doc->Editor->appendLine(line);
    return true;
}

// The edits are cleared only after the line has reached a page; when there is none, the typed pair
// stays for another try.
void TListboxs::BitBtn1Click() {
    if (appendToFormPage(writeHtml5() ? optionLine5(Value->text(), Text->text())
                                      : optionLine(Value->text(), Text->text())))
        FormCreate();
}

// Text still standing in the edits is dropped, not added as a last option.
void TListboxs::BitBtn2Click() {
    FormCreate();
    appendToFormPage(writeHtml5() ? QStringLiteral("</select>") : QStringLiteral("</SELECT>"));
    backToForm();
}

// Options appended earlier stay in the page.
void TListboxs::BitBtn3Click() {
    FormCreate();
    backToForm();
}

// The form is brought forward before this window hides; a form dialog that is itself hidden is
// left so.
void TListboxs::backToForm() {
    if (TFormAdd* form = form_.get(); form && form->isVisible()) {
        form->raise();
        form->activateWindow();
    }
    hide();
}

} // namespace bv
