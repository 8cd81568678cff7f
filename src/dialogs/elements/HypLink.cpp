/*
 * Drives a modeless dialog that works in two modes, told apart by edit_.active(). For a new link,
 * showDialog proposes the selection as the text and BitBtn1Click inserts a finished element at the
 * caret. For a link on the page, editTag fills the fields from the source bytes and records what
 * it put there, and writeEdit replaces the parts that differ from that record. The edited link's
 * other attributes are held in extra_, which the extra HTML window updates through a callback.
 */
#include "dialogs/elements/HypLink.h"

#include "dialogs/TagFields.h"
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

THyper::THyper(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("THyper"), tr("Create hyperlink")),
      Label2(makeLabel(this, "Label2", tr("Make an hyperlink to:"))),
      ComboBox1(makeCombo(this, "ComboBox1", linkSchemes(), QStringLiteral("HTTP://"))),
      LinkTo(makeEdit(this, "LinkTo", tr("Enter URL to link to"))),
      BitBtn3(makeButton(this, "BitBtn3", tr("Extra HTML"))),
      Label1(makeLabel(this, "Label1", tr("Enter the text displayed with the hyperlink:"))),
      LinkText(makeEdit(this, "LinkText", tr("This is the text that appears on the webpage"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Create link"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), edit_([this] { return tagValues(); }) {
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

    bv::setTabOrder({LinkText, ComboBox1, LinkTo, BitBtn3, BitBtn1, BitBtn2});

    edit_.setEditCaptions(this, BitBtn1, tr("Edit hyperlink"), tr("Change link"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
}

void THyper::showDialog() {
    // An edit still open is cancelled before the dialog is shown for a new link, so the edited
    // link's address does not stay in the fields.
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
    LinkText->setText(activeSelection());
    LinkText->setFocus();
}

void THyper::BitBtn1Click() {
    if (edit_.active()) {
        writeEdit();
        // Must follow writeEdit, which still reads the edit's target.
        endEdit();
        hide();
        return;
    }
    // The HTML5 builder takes the address as one string, the other takes scheme and rest apart.
    // LinkExtraHtml serves new links; an edit uses extra_ instead.
    const QString html = writeHtml5() ? hyperlinkHtml5(ComboBox1->currentText() + LinkTo->text(),
                                                       LinkExtraHtml, LinkText->text())
                                      : hyperlinkHtml(ComboBox1->currentText(), LinkTo->text(),
                                                      LinkExtraHtml, LinkText->text());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    BitBtn2Click();
}

void THyper::BitBtn2Click() {
    endEdit();
    ComboBox1->setEditText(QStringLiteral("HTTP://"));
    LinkTo->clear();
    LinkText->clear();
    hide();
}

namespace {
// The attributes that have a field of their own. editTag and writeEdit must pass the same list, so
// that what is read into extra_ is exactly what is written back from it.
const std::vector<QByteArray> LinkAttributes{"HREF"};
} // namespace

std::vector<FieldValue> THyper::tagValues() const {
    return {{"HREF", present(ComboBox1->currentText() + LinkTo->text())}};
}

void THyper::editTag(const TagTarget& target) {
    if (!edit_.open(*this, target, [this](const QByteArray& region, const StartTag& tag) {
            const SplitAddress address =
                splitAddress(attributeText(region, tag, "HREF").value_or(QString()), linkSchemes());
            ComboBox1->setEditText(address.scheme);
            LinkTo->setText(address.rest);
            // The text is the raw source between the tags, so inner markup shows as markup and
            // writeEdit puts it back without escaping.
            const auto contents = contentsOf(region, tag);
            LinkText->setText(contents ? QString::fromUtf8(region.sliced(
                                             contents->start, contents->end - contents->start))
                                       : QString());
            extra_ = unknownAttributes(region, tag, LinkAttributes);
            if (TXLinks* x = extraHtml_.get()) {
                x->editText(extra_, [this](const QString& text) { extra_ = text; });
                // Taken back from the window before filledExtra_ is recorded, so that a difference
                // in form made by the window alone does not count as a change.
                extra_ = x->handedText();
            }
            filledText_ = LinkText->text();
            filledExtra_ = extra_;
        }))
        return;
    LinkText->setFocus();
}

void THyper::writeEdit() {
    const QByteArray region = edit_.target().bytes;
    const auto tag = startTagAt(region, 0, region.size());
    if (!tag) return;
    QByteArray start = edit_.changedStartTag();
    if (extra_ != filledExtra_) start = withUnknownAttributes(start, LinkAttributes, extra_);
    QByteArray rest = region.sliced(tag->end);
    // rest begins right after the start tag, so the contents sit at offset 0: if the link's text
    // is "old", its first 3 bytes give way to the new text and the end tag behind them stays.
    if (const auto contents = contentsOf(region, *tag); contents && LinkText->text() != filledText_)
        rest.replace(0, contents->end - contents->start, LinkText->text().toUtf8());
    edit_.write(start + rest);
}

void THyper::endEdit() {
    edit_.end();
    if (TXLinks* x = extraHtml_.get()) x->endEditText();
}

void THyper::setExtraHtmlWindow(TXLinks* window) {
    extraHtml_.handOver(window);
}

void THyper::BitBtn3Click() {
    extraHtml_.show();
}

} // namespace bv
