/*
 * Puts a background image on a page's BODY tag, either as new markup at the caret or as a change
 * to a tag already there. Both uses share one source picker, and edit_ knows whether a tag is
 * being edited. Continue lets edit_ write first and inserts only when it declines; Cancel and a
 * new insertion both reset the picker and hide the dialog.
 */
#include "dialogs/elements/BackImage.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

// Members initialise in declaration order, so source_ must be declared ahead of edit_, which takes
// its pointer. The values go in as a callback because tagValues() itself reads edit_.
TBackImage::TBackImage(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackImage"), tr("Set the background image")),
      Label3(makeLabel(this, "Label3", tr("Enter the image file (Jpeg or Gif):"))),
      source_(new SourcePicker(
          this, {tr("Use image located on disk:"), "Label1", tr("Where is the image located?")},
          {tr("Use image located on the web:"), "Label2", tr("What's the URL to the image?")},
          "Label4", tr("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"),
          SourcePicker::OtherField::Emptied)),
      edit_([this] { return tagValues(); }, source_) {
    BitBtn1 = makeButton(this, "BitBtn1", tr("Continue"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    source_->addRowsTo(layout);
    layout->addStretch(1);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));

    edit_.setEditCaptions(this, BitBtn1, tr("Edit the background image"), tr("Change image"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TBackImage::FormCreate() {
    source_->reset();
}

void TBackImage::showDialog() {
    // Leaves any earlier edit, so that Continue inserts instead of changing the tag edited last.
    edit_.end();
    ModelessDialog::showDialog();
}

std::vector<FieldValue> TBackImage::tagValues() const {
    return backgroundImageValues(edit_.source(), writeHtml5());
}

void TBackImage::editTag(const TagTarget& target) {
    // Shown for its own work, the dialog still has to give a BODY tag its name back.
    if (isVisible() && !edit_.active()) return noticeBusy(*this);
    edit_.open(*this, target, [this](const QByteArray& region, const StartTag& tag) {
        edit_.fillSource(backgroundImageOf(region, tag));
    });
}

void TBackImage::BitBtn1Click() {
    // True means the edit is dealt with, so the insertion below must not run as well.
    if (edit_.writeChanges()) {
        hide();
        return;
    }
    if (writeHtml5()) {
        // The word goes back, and the image into the style the tag may have already.
        const QString image = cssUrl(edit_.source());
        withActiveEditor([&](RichEdit& e) {
            // This must come first: the offset it returns is where the style goes, and the page is
            // read again afterwards. With a tag from 120 to 146, 26 bytes are replaced.
            const qsizetype tag = giveBodyWordBack(e);
            if (const auto bytes = withStyleProperty(e.utf8(), tag, u"background-image", image))
                e.replaceBytes(tag, startTagAt(e.utf8(), tag)->end - tag, *bytes);
        });
        source_->reset();
        hide();
        return;
    }
    const QString html = backgroundImageHtml(edit_.source());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    source_->reset();
    hide();
}

void TBackImage::BitBtn2Click() {
    cancelBodyDialog(edit_);
    source_->reset();
    hide();
}

} // namespace bv
