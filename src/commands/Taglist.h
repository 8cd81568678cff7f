// List all HTML tags: inserts the skeleton of a chosen tag at the caret.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace bv {

// The names of the tags the list offers, once each, as they are written there.
QStringList tagListNames();

class TTagslist : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTagslist(QWidget* parent);

    QListWidget* subscrib; // the tags as shown
    QListWidget* tags;     // what each inserts, row for row; never shown
    QPushButton* BitBtn2;  // Insert tag
    QPushButton* BitBtn3;  // Done
    QPushButton* BitBtn1;  // Cancel

    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    void cancel() override { BitBtn1Click(); }
};

} // namespace bv
