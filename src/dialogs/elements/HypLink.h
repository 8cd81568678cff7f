// Create hyperlink: builds one anchor element from a scheme, a URL, the link's text and the
// extra HTML of TXLinks, and writes it at the caret of the active document.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"
#include "platform/Companion.h"

namespace bv {

class TXLinks;

class THyper : public ModelessDialog {
    Q_OBJECT
public:
    explicit THyper(QWidget* parent);

    // Shows the dialog and proposes the active document's selection as the link text.
    void showDialog() override;

    QLabel* Label2;
    QComboBox* ComboBox1;
    QLineEdit* LinkTo;
    QPushButton* BitBtn3;
    QLabel* Label1;
    QLineEdit* LinkText;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click(); // Create link
    void BitBtn2Click(); // Cancel
    void BitBtn3Click(); // Extra HTML

    // The window "Extra HTML" opens; without one the button does nothing.
    void setExtraHtmlWindow(TXLinks* window);

    // Opens the dialog on a link on the page (its start tag to its end tag): the fields show
    // its address and text, the "Extra HTML" window its other attributes, and "Create link"
    // changes what the user changed there.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    std::vector<FieldValue> tagValues() const;
    void writeEdit();
    void endEdit();

    Companion<TXLinks> extraHtml_;
    SourceTagEdit edit_;
    QString filledText_;
    QString filledExtra_;
    QString extra_; // the tag's other attributes as the "Extra HTML" window last handed them
};

} // namespace bv
