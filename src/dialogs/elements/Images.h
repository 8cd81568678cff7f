// Insert image: builds one IMG element, optionally inside a link, from a picture on disk or on
// the web and the display options chosen, and writes it at the caret of the active document.
#pragma once

#include "platform/ModelessDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace bv {

struct ImageElement;

class TImageAdd : public ModelessDialog {
    Q_OBJECT
public:
    explicit TImageAdd(QWidget* parent);

    // Shows the dialog and proposes the active document's selection as the alternative text.
    void showDialog() override;

    QTabWidget* PageControl1;
    // Page "Image file"
    QLabel* Label1;
    QPushButton* BitBtn3;
    QRadioButton* RadioButton1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QToolButton* SpeedButton1;
    QRadioButton* RadioButton2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit2;
    QCheckBox* CheckBox1;
    QLabel* Label5;
    QLineEdit* Edit3;
    // Page "Display options"
    QLabel* Label6;
    QCheckBox* CheckBox5;
    QLineEdit* Edit6;
    QCheckBox* CheckBox4;
    QLineEdit* Edit7;
    QCheckBox* CheckBox2;
    QComboBox* ComboBox2;
    QCheckBox* CheckBox3;
    QComboBox* ComboBox1;
    QCheckBox* CheckBox6;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Edit4;
    QLabel* Label9;
    QLineEdit* Edit5;
    // Page "Hyperlink"
    QLabel* Label10;
    QLabel* Image1;
    QCheckBox* CheckBox7;
    QLabel* Label11;
    QPushButton* BitBtn4;
    QComboBox* ComboBox3;
    QLineEdit* Edit8;

    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void SpeedButton1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // The element as the controls describe it now.
    ImageElement element() const;

protected:
    void cancel() override { BitBtn2Click(); }

private:
    void resetFields();
};

} // namespace bv
