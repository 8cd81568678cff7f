#include "dialogs/elements/BackSound.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TBackSound::TBackSound(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackSound"), tr("Set the background sound")),
      Label1(makeLabel(this, "Label1", tr("Enter the sound file (Midi or Wave):"))),
      source_(new SourcePicker(
          this,
          {tr("Use sound file located on disk:"), nullptr, tr("Where is the sound file located?")},
          {tr("Use sound file located on the web:"), nullptr, tr("Enter URL to sound file")},
          "Label2", tr("Wave & Midi files|*.wav;*.mid|All files|*.*"),
          SourcePicker::OtherField::Emptied)),
      edit_([this] { return tagValues(); }, source_) {
    CheckBox1 = makeCheck(this, "CheckBox1", QString());
    Label3 = makeLabel(this, "Label3", tr("Number of repeats (optional):"));
    labelFor(Label3, CheckBox1);
    ComboBox1 = makeChoiceCombo(this, "ComboBox1",
                                {QT_TRANSLATE_NOOP("Choices", "infinite"), QStringLiteral("1"),
                                 QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5")},
                                QStringLiteral("infinite"), tr("How much repeats?"));
    BitBtn1 = makeButton(this, "BitBtn1", tr("Continue"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));

    auto* repeats = new QHBoxLayout;
    repeats->addWidget(CheckBox1);
    repeats->addWidget(Label3);
    repeats->addWidget(ComboBox1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    source_->addRowsTo(layout);
    layout->addLayout(repeats);
    layout->addStretch(1);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));

    tieFields(CheckBox1, {ComboBox1});
    edit_.setEditCaptions(this, BitBtn1, tr("Edit the background sound"), tr("Change sound"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TBackSound::FormCreate() {
    CheckBox1->setChecked(false);
    source_->reset();
}

void TBackSound::showDialog() {
    edit_.end();
    ModelessDialog::showDialog();
}

std::vector<FieldValue> TBackSound::tagValues() const {
    return backgroundSoundValues(
        edit_.source(), CheckBox1->isChecked() ? present(choiceKey(ComboBox1)) : std::nullopt,
        writeHtml5());
}

void TBackSound::editTag(const TagTarget& target) {
    edit_.open(*this, target, [this](const QByteArray& region, const StartTag& tag) {
        edit_.fillSource(attributeText(region, tag, "SRC").value_or(QString()));
        // An audio element's bare LOOP plays for ever.
        std::optional<QString> loop = attributeText(region, tag, "LOOP");
        if (loop && tag.upperName() == "AUDIO") loop = QStringLiteral("infinite");
        CheckBox1->setChecked(loop.has_value());
        if (loop) setChoiceKey(ComboBox1, *loop);
    });
}

void TBackSound::BitBtn1Click() {
    if (edit_.writeChanges()) {
        hide();
        return;
    }
    const QString source = edit_.source();
    std::optional<QString> loop;
    if (CheckBox1->isChecked()) loop = choiceKey(ComboBox1);
    const QString html =
        writeHtml5() ? backgroundSoundHtml5(source, loop) : backgroundSoundHtml(source, loop);
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    source_->reset();
    hide();
}

void TBackSound::BitBtn2Click() {
    edit_.end();
    source_->reset();
    hide();
}

} // namespace bv
