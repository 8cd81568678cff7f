// Set the background sound: writes a BGSOUND element for a sound file on disk or on the web
// at the caret of the active document.
#pragma once

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class TBackSound : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackSound(QWidget* parent);

    QLabel* Label1;
    // Then the source (source_): RadioButton1 "disk" with Edit1 and the browse button
    // SpeedButton1; RadioButton2 "web" with the label Label2 "HTTP://" and Edit2. Choosing one
    // empties the other's field.
    QCheckBox* CheckBox1; // switches ComboBox1
    QLabel* Label3;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();

    void showDialog() override;
    // Opens the dialog on a tag on the page; "Continue" changes what the user changed,
    // "Cancel" changes nothing.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    std::vector<FieldValue> tagValues() const;

    SourcePicker* source_;
    SourceTagEdit edit_; // a tag on the page being edited
};

} // namespace bv
