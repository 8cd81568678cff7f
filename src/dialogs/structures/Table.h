// Create table: builds the skeleton of a table and writes it as whole lines at the caret.
#pragma once

#include "platform/ModelessDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bv {

class TTables : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTables(QWidget* parent);

    QLabel* Label1;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label4;
    QComboBox* ComboBox2;
    QLabel* Label2;
    QPushButton* BitBtn3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLineEdit* Edit1;
    QCheckBox* CheckBox3;
    QLineEdit* Edit2;
    QCheckBox* CheckBox4;
    QLineEdit* Edit3;
    QCheckBox* CheckBox5;
    QLabel* Label5;
    QLineEdit* Edit4;
    QLabel* Label6;
    QLineEdit* Edit5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void FormCreate();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void BitBtn1Click(); // Create table
    void BitBtn2Click(); // Cancel
    void BitBtn3Click(); // Extra HTML

protected:
    void cancel() override { BitBtn2Click(); }
};

} // namespace bv
