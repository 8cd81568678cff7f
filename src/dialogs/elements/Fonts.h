// Set text font: wraps the selection of the active document in a FONT element with a face,
// a size and a colour; the colour is mixed in TFontColor.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/Companion.h"

namespace bv {

class TFontColor;

class TFonts : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFonts(QWidget* parent);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QLabel* Label3;
    QPushButton* Panel1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void FormCreate();
    void GetFontNames();
    void Panel1Click();
    void BitBtn1Click(); // Continue
    void BitBtn2Click(); // Cancel

    // The colour handed back by TFontColor: its text and the swatch.
    void setColor(const QString& text, const QColor& color);

    // The window the swatch opens to mix the colour; without one the swatch does nothing.
    void setColorWindow(TFontColor* window);

    void showDialog() override;
    // Opens the dialog on a FONT tag on the page; "Continue" changes what the user changed.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    std::vector<FieldValue> tagValues() const;

    Companion<TFontColor> colorWindow_;
    SourceTagEdit edit_;
};

} // namespace bv
