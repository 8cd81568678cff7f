// Listbox items: appends the OPTION lines of the list box the form dialog has just begun.
#pragma once

#include "platform/ModelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bv {

class TListboxs : public ModelessDialog {
    Q_OBJECT
public:
    explicit TListboxs(QWidget* parent);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text;
    QLabel* label3;
    QLineEdit* Value;
    QPushButton* BitBtn1; // Add to listbox
    QPushButton* BitBtn2; // Done
    QPushButton* BitBtn3; // Cancel

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void cancel() override { BitBtn3Click(); }

private:
    void backToForm();
    // Appends one line at the end of the active page, after a form in progress elsewhere has
    // been ended in its own page.
    bool appendToActive(const QString& line);
};

} // namespace bv
