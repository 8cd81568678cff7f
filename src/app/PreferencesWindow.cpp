#include "app/PreferencesWindow.h"

#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

TPreferences::TPreferences(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TPreferences"), QStringLiteral("Preferences")) {
    auto* layout = new QVBoxLayout(this);
    for (const PreferenceSpec& spec : preferenceSpecs()) {
        if (spec.kind != PreferenceSpec::Kind::Flag) continue;
        auto* box = new QCheckBox(spec.caption, this);
        box->setObjectName(spec.key);
        layout->addWidget(box);
        flags_.insert(spec.key, box);
    }
    OkButton = makeButton(this, "OkButton", QStringLiteral("OK"), ButtonRole::Default);
    CancelButton = makeButton(this, "CancelButton", QStringLiteral("Cancel"));
    layout->addStretch(1);
    layout->addLayout(buttonRow({OkButton, CancelButton}));
    connect(OkButton, &QPushButton::clicked, this, guarded([this] { OkButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, guarded([this] { CancelButtonClick(); }));
    showValues();
}

void TPreferences::showValues() {
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it)
        it.value()->setChecked(Preferences::current().flag(it.key()));
}

void TPreferences::showDialog() {
    showValues();
    ModelessDialog::showDialog();
}

void TPreferences::OkButtonClick() {
    QHash<QString, QString> values;
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it)
        values.insert(it.key(),
                      it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    hide();
    Preferences::current().apply(values);
}

void TPreferences::CancelButtonClick() {
    showValues();
    hide();
}

} // namespace bv
