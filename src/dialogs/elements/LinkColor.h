// Set the link colors: gives a page's BODY tag, whose name was just taken out, its name back
// together with LINK and VLINK colours (or alone, when cancelled).
#pragma once

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include <QColor>

namespace bv {

class TLinkColor : public ModelessDialog {
    Q_OBJECT
public:
    explicit TLinkColor(QWidget* parent);

    QLabel* Label1;
    QPushButton* Panel1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QPushButton* Panel2;
    QLineEdit* Edit2;
    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void Panel1Click();
    void Panel2Click();
    void BitBtn1Click();
    void BitBtn2Click();

    void showDialog() override;
    // Opens the dialog on a BODY tag on the page; "Continue" changes what the user changed,
    // "Cancel" changes nothing.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    void chooseFor(QPushButton* panel, QLineEdit* edit);
    std::vector<FieldValue> tagValues() const;
    void writeEdit();

    QColor lastChosen_ = Qt::black; // where the colour dialog opens, for either panel
    SourceTagEdit edit_;
};

} // namespace bv
