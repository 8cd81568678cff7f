// Create table: builds the skeleton of a table and writes it as whole lines at the caret.
#pragma once

#include "dialogs/structures/StructureHtml.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/Companion.h"

namespace bv {

class TXTables;

class TTables : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTables(QWidget* parent);

    QLabel* Label1;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label4;
    QComboBox* ComboBox2;
    QLabel* Label2;
    QPushButton* BitBtn3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2; // switches Edit1
    QLineEdit* Edit1;
    QCheckBox* CheckBox3; // switches Edit2
    QLineEdit* Edit2;
    QCheckBox* CheckBox4; // switches Edit3
    QLineEdit* Edit3;
    QCheckBox* CheckBox5; // switches Edit4 and Edit5
    QLabel* Label5;
    QLineEdit* Edit4;
    QLabel* Label6;
    QLineEdit* Edit5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void FormCreate();
    void BitBtn1Click(); // Create table
    void BitBtn2Click(); // Cancel
    void BitBtn3Click(); // Extra HTML

    // The window "Extra HTML" opens; without one the button does nothing.
    void setExtraHtmlWindow(TXTables* window);

    void showDialog() override;
    // Opens the dialog on a TABLE start tag on the page and the caption that follows it; the
    // boxes of rows and columns show the table's own, disabled, as the rows are not rebuilt.
    // "Create table" changes what the user changed.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    std::vector<FieldValue> tagValues() const;
    TableSpec spec() const;
    void fillFrom(const TagTarget& target, const QByteArray& region, const StartTag& tag);
    void writeEdit();

    Companion<TXTables> extraHtml_;
    // The padding the fields give: none when unchecked or empty.
    std::optional<QString> paddingGiven() const;

    SourceTagEdit edit_;
    QString filledCaptionText_;
    std::optional<QString> filledPadding_;
};

} // namespace bv
