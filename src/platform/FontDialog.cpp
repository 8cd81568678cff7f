#include "platform/FontDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>

namespace bv {

QStringList FontDialog::listed(const QStringList& families, Purpose purpose) {
    if (purpose != Purpose::EditorFont) return families;
    QStringList fixed;
    QStringList others;
    for (const QString& f : families)
        (QFontDatabase::isFixedPitch(f) ? fixed : others) << f;
    return fixed + others;
}

FontDialog::FontDialog(const FontChoice& initial, QWidget* parent, Purpose purpose)
    : QDialog(parent), family_(new QFontComboBox(this)), size_(new QSpinBox(this)),
      color_(new QPushButton(this)), sample_(new QLabel(QStringLiteral("AaBbYyZz <HTML>"), this)),
      chosen_(initial.color) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    family_->setObjectName(QStringLiteral("Family"));
    size_->setObjectName(QStringLiteral("Size"));
    color_->setObjectName(QStringLiteral("Color"));
    family_->setCurrentFont(QFont(initial.name));
    size_->setRange(1, 400);
    size_->setValue(initial.size);
    sample_->setMinimumHeight(48);
    sample_->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Font:"), family_);
    form->addRow(QStringLiteral("&Size:"), size_);
    if (purpose == Purpose::EditorFont) {
        if (auto* model = qobject_cast<QStringListModel*>(family_->model()))
            model->setStringList(listed(model->stringList(), purpose));
        family_->setCurrentFont(QFont(initial.name));
        color_->hide();
    } else {
        form->addRow(QStringLiteral("&Color:"), color_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(color_, &QPushButton::clicked, this, &FontDialog::pickColor);
    connect(family_, &QFontComboBox::currentFontChanged, this, &FontDialog::updateSample);
    connect(size_, &QSpinBox::valueChanged, this, &FontDialog::updateSample);
    updateSample();
}

FontChoice FontDialog::choice() const {
    return FontChoice{family_->currentFont().family(), size_->value(), chosen_};
}

void FontDialog::pickColor() {
    const QColor c =
        QColorDialog::getColor(chosen_, this, QString(), QColorDialog::DontUseNativeDialog);
    if (c.isValid()) chosen_ = c;
    updateSample();
}

void FontDialog::updateSample() {
    QFont f = family_->currentFont();
    f.setPointSize(size_->value());
    sample_->setFont(f);
    sample_->setStyleSheet(QStringLiteral("color: %1").arg(chosen_.name()));
    color_->setText(chosen_.name().toUpper());
}

} // namespace bv
