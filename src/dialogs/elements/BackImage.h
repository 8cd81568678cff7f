// Set the background image: gives a page's BODY tag, whose name was just taken out, its name
// back together with a BACKGROUND attribute (or alone, when cancelled).
#pragma once

#include "platform/ModelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace bv {

class TBackImage : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackImage(QWidget* parent);

    QLabel* Label3;
    QRadioButton* RadioButton1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QRadioButton* RadioButton2;
    QLabel* Label2;
    QLabel* Label4;
    QLineEdit* Edit2;
    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void cancel() override { BitBtn2Click(); }

private:
    void resetSource();
};

} // namespace bv
