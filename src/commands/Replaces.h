// Replace text: replaces a text by another everywhere in the active page.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class TReplace : public ModelessDialog {
    Q_OBJECT
public:
    explicit TReplace(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* BitBtn1; // Replace
    QPushButton* BitBtn2; // Done
    QPushButton* BitBtn3; // Cancel

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void cancel() override { BitBtn3Click(); }

private:
    void clearFields();
};

} // namespace bv
