// Set the background image: gives a page's BODY tag, whose name was just taken out, its name
// back together with a BACKGROUND attribute (or alone, when cancelled).
#pragma once

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class TBackImage : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackImage(QWidget* parent);

    QLabel* Label3;
    // Then the source (source_): RadioButton1 with the label Label1 for "disk", Edit1 and the
    // browse button SpeedButton1; RadioButton2 with the label Label2 for "web", the label
    // Label4 "HTTP://" and Edit2. Choosing one empties the other's field.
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
