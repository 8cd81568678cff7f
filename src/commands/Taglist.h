// List all HTML tags: inserts the skeleton of a chosen tag at the caret.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include <QList>
#include <QStringList>

#include <utility>

class QListWidget;
class QPushButton;

namespace bv {

// The names of the tags the list offers, once each, as they are written there.
QStringList tagListNames();
// The rows the list shows in the HTML5 mode, as shown and as inserted: a comment, the doctype
// and each of HTML5's elements, in lower case, a void element without an end tag.
QList<std::pair<QString, QString>> html5TagRows();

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

private:
    // The described rows, or HTML5's while the HTML5 mode is on.
    void showRows();
    bool showingHtml5_ = false;
};

} // namespace bv
