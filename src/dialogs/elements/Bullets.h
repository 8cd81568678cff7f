// Insert a bulletted list: collects list items one by one and writes the whole list, one line
// per tag, into the active document at the caret.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"

#include <QStringList>

namespace bv {

class RichEdit;

class TBullets : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBullets(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QListWidget* ListBox1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void Button1Click(); // Add to list
    void Button2Click(); // Delete from list
    void Button3Click(); // Clear list
    void BitBtn1Click(); // Continue
    void BitBtn2Click(); // Cancel

    void showDialog() override;
    // Opens the dialog on a list on the page (its start tag to its end tag): the style and the
    // items show in their fields, and "Continue" changes what the user changed there.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    QStringList items() const;

    SourceTagEdit edit_;
    QString filledStyle_;
};

} // namespace bv
