// Create a Form: builds a form over several clicks, one component line per "Add component",
// in the document window where the form was begun.
#pragma once

#include "document/ChildWeb.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/Companion.h"

#include <QPointer>

namespace bv {

class TListboxs;
class TXForms;

// The text taken out behind the caret by the first "Add component" of a form, held until the
// form is done or cancelled; empty while no form holds any. The page of the form holds it
// (RichEdit::heldText()), so that it is saved and printed with the page and goes back into that
// page only.
QString FormTail();

class TFormAdd : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFormAdd(QWidget* parent);

    QRadioButton* RadioButton1; // Create new form
    QRadioButton* RadioButton2; // Use excisting form
    QLabel* Label2;
    QRadioButton* RadioButton3; // Post
    QRadioButton* RadioButton4; // Get
    QLabel* Label3;
    QComboBox* ComboBox2; // scheme of the action
    QLineEdit* Edit1;     // rest of the action
    QLabel* Label1;
    QComboBox* ComboBox1; // kind of component
    QPushButton* BitBtn4; // Extra HTML
    QLabel* Label4;
    QLineEdit* Name;
    QLabel* Label5;
    QLineEdit* Size;
    QLabel* Label6;
    QLineEdit* Value;
    QCheckBox* CheckBox1; // Checked
    QLabel* Label7;
    QLineEdit* Rows;
    QLabel* Label8;
    QLineEdit* Columns;
    QCheckBox* CheckBox2; // Multiselect
    QPushButton* BitBtn1; // Add component
    QPushButton* BitBtn3; // Done
    QPushButton* BitBtn2; // Cancel

    void FormCreate();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // The document window of the form in progress; nullptr while none is.
    TEditForm* formDocument() const { return formDocument_; }
    // The page the next piece of a form goes into: the page of the form in progress, brought
    // to the front when another one is active, or else the active page; nullptr while no
    // document window is open.
    TEditForm* formPage();

    // The window that takes the items of a list box after "Add component" adds one, and the
    // one "Extra HTML" opens; without them nothing is opened.
    void setCompanions(TListboxs* listItems, TXForms* extraHtml);

    void showDialog() override;
    // Opens the dialog on a FORM start tag or a component on the page: the method and action,
    // or the component's kind and fields; the kind box and "Add component" are disabled
    // meanwhile, and "Done" changes what the user changed.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    void setKindLayout(const QString& kind);
    // Puts the held text back at the end of the form's document, the caret behind it, and
    // ends the form.
    void endForm();
    // An undo went back past the start of the form: the text is back in its page, and the
    // dialog starts afresh as Cancel leaves it.
    void formUndone();

    std::vector<FieldValue> tagValues() const;
    void fillFrom(const QByteArray& region, const StartTag& tag);
    void endEdit();

    SourceTagEdit edit_;
    QString editedKind_; // the component edited; empty for a FORM tag

    QPointer<TEditForm> formDocument_;
    QMetaObject::Connection holdEnded_;
    Companion<TListboxs> listItems_;
    Companion<TXForms> extraHtml_;
};

} // namespace bv
