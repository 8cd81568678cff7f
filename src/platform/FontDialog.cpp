/*
 * Builds a dialog that edits one font choice and hands it back through choice(). The families are
 * filtered and ordered first, then the constructor fills the fields from the initial choice and
 * connects them. Later edits to the family, size or colour end in updateSample(), which redraws
 * the sample from the same choice() that the caller reads, so the two agree.
 */
#include "platform/FontDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace bv {

QStringList FontDialog::listed(const QStringList& families, Purpose purpose) {
    QStringList fixed;
    // For TextFont, fixed stays empty, so the result is one alphabetical list.
    QStringList others;
    for (const QString& f : families)
        (purpose == Purpose::EditorFont && QFontDatabase::isFixedPitch(f) ? fixed : others) << f;
    const auto byName = [](const QString& a, const QString& b) {
        return a.localeAwareCompare(b) < 0;
    };
    std::stable_sort(fixed.begin(), fixed.end(), byName);
    std::stable_sort(others.begin(), others.end(), byName);
    return fixed + others;
}

QStringList FontDialog::families(Purpose purpose) {
    QStringList shown;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) shown << f;
    return listed(shown, purpose);
}

FontDialog::FontDialog(const FontChoice& initial, QWidget* parent, Purpose purpose)
    : QDialog(parent), family_(new QComboBox(this)), size_(new QSpinBox(this)),
      color_(new QPushButton(this)), sample_(new QLabel(this)), chosen_(initial.color),
      given_(initial.name) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Font"));
    family_->setObjectName(QStringLiteral("Family"));
    size_->setObjectName(QStringLiteral("Size"));
    color_->setObjectName(QStringLiteral("Color"));
    sample_->setObjectName(QStringLiteral("Sample"));
    family_->setEditable(true);
    family_->setInsertPolicy(QComboBox::NoInsert);
    family_->addItems(families(purpose));
    family_->completer()->setCompletionMode(QCompleter::InlineCompletion);
    // completer() is null unless the box is editable, so setEditable(true) has to come first.
    family_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // The family given, also one that is not installed, which stays the choice until another
    // is chosen.
    const int given = family_->findText(initial.name, Qt::MatchFixedString);
    // An index of -1 clears the edit field, so the uninstalled name is put in after this call.
    family_->setCurrentIndex(given);
    if (given < 0) family_->setEditText(initial.name);
    // Plain text: the sample's "<HTML>" is no markup.
    sample_->setTextFormat(Qt::PlainText);
    sample_->setText(QStringLiteral("AaBbYyZz <HTML>"));
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a size of 120
    // down to 99.
    size_->setRange(1, 400);
    size_->setValue(initial.size);
    sample_->setMinimumHeight(48);
    sample_->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), family_);
    form->addRow(tr("&Size:"), size_);
    if (purpose == Purpose::EditorFont) {
        // The button is already a child of the dialog, so leaving it out of the form would not
        // hide it. chosen_ keeps the initial colour, which choice() then returns.
        color_->hide();
    } else {
        form->addRow(tr("&Color:"), color_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(color_, &QPushButton::clicked, this, &FontDialog::pickColor);
    connect(family_, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(size_, &QSpinBox::valueChanged, this, &FontDialog::updateSample);
    // The connections were made after the fields were filled, so the first sample is drawn here.
    updateSample();
}

FontChoice FontDialog::choice() const {
    // An emptied field keeps the family the dialog was opened with.
    const QString family = family_->currentText().trimmed();
    return FontChoice{family.isEmpty() ? given_ : family, size_->value(), chosen_};
}

void FontDialog::pickColor() {
    const QColor c =
        QColorDialog::getColor(chosen_, this, QString(), QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog returns an invalid colour, and the earlier one stays.
    if (c.isValid()) chosen_ = c;
    updateSample();
}

void FontDialog::updateSample() {
    QFont f(choice().name);
    f.setPointSize(size_->value());
    sample_->setFont(f);
    // name() gives the "#rrggbb" form, which the style sheet accepts; pure red reads "#FF0000" on
    // the button.
    sample_->setStyleSheet(QStringLiteral("color: %1").arg(chosen_.name()));
    color_->setText(chosen_.name().toUpper());
}

} // namespace bv
