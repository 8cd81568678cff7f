// Special characters: inserts an accented letter or symbol as a numeric character reference.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class TChars2 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TChars2(QWidget* parent);

    QLabel* Label1;
    QListWidget* ListBox1; // the characters
    QListWidget* ListBox2; // their references, row for row; never shown
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* BitBtn1; // Insert
    QPushButton* BitBtn2; // Cancel

    void ListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void cancel() override { BitBtn2Click(); }
};

} // namespace bv
