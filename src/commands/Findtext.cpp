/*
 * Looks for the typed text in the UTF-8 bytes of the active page, always from the page's start, so
 * the match is exact and case counts. A hit is selected, brought into view and ends the dialog
 * through the same path as Cancel, which also empties the field.
 */
#include "commands/Findtext.h"

#include "platform/DialogFields.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TFind::TFind(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFind"), tr("Find text")),
      Label1(makeLabel(this, "Label1", tr("Enter text to find:"), LabelStyle::Bold)),
      Edit1(makeEdit(this, "Edit1", tr("What text do you want to find?"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Find"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))) {
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void TFind::BitBtn1Click() {
    const QString wanted = Edit1->text();
    // Half of a surrogate pair is not a character the page can hold: it is found nowhere.
    if (wanted.isEmpty() || !wanted.isValidUtf16()) return;
    bool found = false;
    withActiveEditor([&](RichEdit& editor) {
        const QByteArray bytes = wanted.toUtf8();
        const qsizetype at = editor.utf8().indexOf(QByteArrayView(bytes));
        if (at < 0) return;
        // The hit is a byte offset, while the selection is counted in QString units: "é" is two
        // bytes but one unit. So the start is converted, the length comes from the QString, and
        // showPlace gets bytes.
        editor.setSelStart(editor.bytesToIndex(at));
        editor.setSelLength(wanted.size());
        editor.showPlace(at, at + bytes.size());
        found = true;
    });
    // Without a hit the dialog stays open with its text kept.
    if (found) BitBtn2Click();
}

void TFind::BitBtn2Click() {
    Edit1->clear();
    hide();
}

} // namespace bv
