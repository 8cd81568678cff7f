// Listbox items: appends the OPTION lines of the list box the form dialog has just begun.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "platform/Companion.h"

namespace bv {

class TFormAdd;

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

    // The form dialog whose list box this window fills: a form in progress elsewhere ends
    // before a line is written, and the form dialog comes to the front again when this window
    // closes. Without one the lines go to the active page alone.
    void setFormDialog(TFormAdd* form);

protected:
    void cancel() override { BitBtn3Click(); }

private:
    void backToForm();
    // Appends one line at the end of the page of the form in progress, or of the active page
    // while no form is in progress.
    bool appendToFormPage(const QString& line);

    Companion<TFormAdd> form_;
};

} // namespace bv
