/*
 * Lets the user pick one colour for new links and one for followed links, and writes both into a
 * page. While edit_ is active the fields were filled from a BODY tag already on the page, and
 * Continue writes only the colours that differ from what was filled in; otherwise Continue puts
 * fresh text into the active editor. On either path writeHtml5() decides between a style rule in
 * the head and the LINK and VLINK attributes. The text fields hold what gets written; the swatches
 * only display it.
 */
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

// Each text field starts with the same colour as its swatch, so Continue without a pick passes on
// #000000 and #FFFFFF.
TLinkColor::TLinkColor(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TLinkColor"), tr("Set the link colors")),
      Label1(makeLabel(this, "Label1", tr("New link:"))),
      Panel1(makeSwatch(this, "Panel1", Qt::black, tr("Click to select color"))),
      Edit1(makeDisplayField(this, "Edit1", QStringLiteral("#000000"))),
      Label2(makeLabel(this, "Label2", tr("Followed link:"))),
      Panel2(makeSwatch(this, "Panel2", Qt::white, tr("Click to select color"))),
      Edit2(makeDisplayField(this, "Edit2", QStringLiteral("#FFFFFF"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Continue"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), edit_([this] { return tagValues(); }) {

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Panel1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Panel2, 1, 1);
    grid->addWidget(Edit2, 1, 2);
    fieldsAboveButtons(this, grid, {BitBtn1, BitBtn2});

    connect(Panel1, &QPushButton::clicked, this, guarded([this] { Panel1Click(); }));
    connect(Panel2, &QPushButton::clicked, this, guarded([this] { Panel2Click(); }));
    edit_.setEditCaptions(this, BitBtn1, tr("Edit the link colors"), tr("Change colors"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

// Cancelling the colour dialog leaves swatch, field and lastChosen_ as they were. Both panels
// share lastChosen_, so after a pick for one the dialog opens on that colour for the other.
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

// Ends a tag edit first, because BitBtn1Click() picks its path by edit_.active() and would
// otherwise write to the earlier tag.
void TLinkColor::showDialog() {
    edit_.end();
    ModelessDialog::showDialog();
}

// The order matters: writeEdit() takes index 0 for a:link and the other entry for a:visited.
std::vector<FieldValue> TLinkColor::tagValues() const {
    return {{"LINK", present(Edit1->text())}, {"VLINK", present(Edit2->text())}};
}

void TLinkColor::editTag(const TagTarget& target) {
    // Shown for its own work, the dialog still has to give a BODY tag its name back.
    if (isVisible() && !edit_.active()) return noticeBusy(*this);
    edit_.open(*this, target, [&](const QByteArray& region, const StartTag& tag) {
        // A colour the BODY has no attribute for may stand in a rule of the head, as HTML5
        // mode writes it.
        const QByteArrayView page =
            target.editor != nullptr ? target.editor->bytesIn(0, target.start) : QByteArrayView();
        for (auto [name, selector, panel, edit, start] :
             {std::tuple{"LINK", "a:link", Panel1, Edit1, QColor(Qt::black)},
              std::tuple{"VLINK", "a:visited", Panel2, Edit2, QColor(Qt::white)}}) {
            // The attribute wins over the head's rule; with neither, the field stays empty.
            const QString text =
                attributeText(region, tag, name)
                    .value_or(headLinkColor(page, page.size(), selector).value_or(QString()));
            const QColor color = QColor::fromString(text);
            edit->setText(text);
            // Text that is no valid colour stays in the field as it is, while the swatch falls
            // back to black for LINK or white for VLINK.
            setPanelColor(panel, color.isValid() ? color : start);
        }
    });
}

void TLinkColor::writeEdit() {
    // A changed colour goes into the head's rule in HTML5, its attribute taken away; otherwise
    // into its attribute, the rule's colour taken away.
    const bool html5 = writeHtml5();
    const std::vector<FieldValue>& before = edit_.filled();
    std::vector<FieldValue> after = tagValues();
    std::vector<LinkColorRule> rules;
    // If only VLINK changed in HTML5 mode, i = 0 is skipped, and i = 1 adds one a:visited rule
    // with the new colour and empties after[1]. An unchanged colour is never moved between
    // attribute and rule.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i < before.size() && before[i] == after[i]) continue;
        rules.push_back({i == 0 ? "a:link" : "a:visited", html5 ? after[i].value : std::nullopt});
        if (html5) after[i].value = std::nullopt;
    }
    // The rules are captured by value, so this callable does not depend on the local vector.
    const Beside head = [rules](const RichEdit& e, qsizetype body) {
        return headLinkColorChanges(e.bytesIn(0, body + 1), body, rules, e.lineBreak());
    };
    edit_.write(withChangedStartTag(edit_.target().bytes, before, after), head);
}

void TLinkColor::BitBtn1Click() {
    if (edit_.active()) {
        writeEdit();
        hide();
        return;
    }
    if (writeHtml5()) {
        // Links take their colours from a rule in the page's head; the BODY tag gets its name
        // back.
        const QString rule = linkColorsStyle(Edit1->text(), Edit2->text());
        // The tag's name goes back first, and only then is the text read for headInsertion(), so
        // that its offsets fit the changed page. The early return leaves just this lambda; the
        // dialog is hidden all the same.
        withActiveEditor([&](RichEdit& e) {
            const qsizetype body = giveBodyWordBack(e);
            const HeadInsertion head = headInsertion(e.utf8(), body);
            if (head.at < 0) return;
            e.replaceBytes(head.at, 0, headStyleText(head, rule, e.lineBreak()).toUtf8());
        });
        hide();
        return;
    }
    const QString html = linkColorsHtml(Edit1->text(), Edit2->text());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    hide();
}

void TLinkColor::BitBtn2Click() {
    cancelBodyDialog(edit_);
    hide();
}

} // namespace bv
