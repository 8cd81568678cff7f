// Find text: finds the first occurrence of a text in the active page and selects it.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class TFind : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFind(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1; // Find
    QPushButton* BitBtn2; // Cancel

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void cancel() override { BitBtn2Click(); }
};

} // namespace bv
