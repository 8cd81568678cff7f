/*
 * Replaces a text throughout the active page, from a small dialog with two fields. One click reads
 * both fields, runs replaceRepeatedly over the editor's whole text and puts the result back with
 * the caret behind the last replacement. The dialog stays open after that with empty fields, while
 * the other two buttons empty them and hide it.
 */
#include "commands/Replaces.h"

#include "platform/DialogFields.h"

#include "commands/MarkupText.h"
#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TReplace::TReplace(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TReplace"), tr("Replace text")),
      Label1(makeLabel(this, "Label1", tr("Enter text to replace:"), LabelStyle::Bold)),
      Edit1(makeEdit(this, "Edit1", tr("Enter the text that you want to replace"))),
      Label2(makeLabel(this, "Label2", tr("Replace with:"), LabelStyle::Bold)),
      Edit2(makeEdit(this, "Edit2",
                     tr("With what text do you want to replace the text entered above?"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Replace"))),
      BitBtn2(makeButton(this, "BitBtn2", tr("Done"), ButtonRole::Default)),
      BitBtn3(makeButton(this, "BitBtn3", tr("Cancel"))) {
    auto* buttons = buttonRow({BitBtn1, BitBtn2, BitBtn3});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addWidget(Label2);
    layout->addWidget(Edit2);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    clearFields();

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
}

void TReplace::clearFields() {
    Edit1->clear();
    Edit2->clear();
}

void TReplace::BitBtn1Click() {
    // With no page open there is nothing to act on; the fields stay for when one is.
    if (documentHost() == nullptr || documentHost()->activeDocument() == nullptr) return;
    const QString find = Edit1->text();
    const QString with = Edit2->text();
    // Both texts are required: with an empty replacement the page is left as it is, and the fields
    // are still emptied below.
    if (!find.isEmpty() && !with.isEmpty()) {
        withActiveEditor([&](RichEdit& editor) {
            const ReplacedText r = replaceRepeatedly(editor.text(), find, with);
            // Without a match the editor isn't written to, so its text and caret stay untouched.
            if (r.count == 0) return;
            editor.setText(r.text);
            // lastEnd counts in the new text, so the caret can only be set once that text is in
            // the editor.
            editor.setSelStart(r.lastEnd);
        });
    }
    clearFields();
}

void TReplace::BitBtn2Click() {
    clearFields();
    hide();
}

void TReplace::BitBtn3Click() {
    clearFields();
    hide();
}

} // namespace bv
