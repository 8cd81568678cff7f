// The preferences window: a check box for each preference that is on or off, OK and Cancel.
#pragma once

#include "platform/ModelessDialog.h"

#include <QHash>

class QCheckBox;
class QPushButton;

namespace bv {

class TPreferences : public ModelessDialog {
    Q_OBJECT
public:
    explicit TPreferences(QWidget* parent);

    // Shows the preferences in force.
    void showDialog() override;

    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void cancel() override { CancelButtonClick(); }

private:
    void OkButtonClick();
    void CancelButtonClick();
    void showValues();

    QHash<QString, QCheckBox*> flags_;
};

} // namespace bv
