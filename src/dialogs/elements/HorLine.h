// Insert horizontal line: builds one HR tag from a thickness, a width, an alignment and a
// shading choice, and writes it at the caret of the active document.
#pragma once

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "dialogs/elements/ElementHtml.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class THorLine : public ModelessDialog {
    Q_OBJECT
public:
    explicit THorLine(QWidget* parent);

    void showDialog() override;

    QLabel* Label5;
    QLabel* Label1;
    QComboBox* ComboBox4;
    QLabel* Label2;
    QLineEdit* Edit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label4;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click(); // Create line
    void BitBtn2Click(); // Cancel

    // Opens the dialog on an HR tag on the page; "Create line" changes what the user changed.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    HorizontalLine fields() const;
    std::vector<FieldValue> tagValues() const;
    void fillFrom(const QByteArray& region, const StartTag& tag);

    bool shown_ = false;
    SourceTagEdit edit_;
};

} // namespace bv
