// Set the background sound: writes a BGSOUND element for a sound file on disk or on the web
// at the caret of the active document.
#pragma once

#include "platform/ModelessDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace bv {

class TBackSound : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackSound(QWidget* parent);

    QLabel* Label1;
    QRadioButton* RadioButton1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QRadioButton* RadioButton2;
    QLabel* Label2;
    QLineEdit* Edit2;
    QCheckBox* CheckBox1;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void cancel() override { BitBtn2Click(); }

private:
    void resetSource();
};

} // namespace bv
