// The preferences window: a check box for each preference that is on or off, a button for the
// editor font, a field for each preference that is a text, a list for the language, OK and
// Cancel. The list grows with the
// table of preferences and scrolls when it is longer than the window.
#pragma once

#include "platform/ModelessDialog.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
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
    void FontButtonClick(const QString& key);
    void showValues();
    void showFont(const QString& key);

    QHash<QString, QCheckBox*> flags_;
    QHash<QString, QPushButton*> fonts_;
    QHash<QString, QLineEdit*> texts_;
    QHash<QString, QComboBox*> choices_;
    QHash<QString, QString> fontValues_; // the font chosen for each font preference, until OK
};

} // namespace bv
