// Set text font: wraps the selection of the active document in a FONT element with a face,
// a size and a colour; the colour is mixed in TFontColor.
#pragma once

#include "platform/ModelessDialog.h"

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

protected:
    void cancel() override { BitBtn2Click(); }
};

} // namespace bv
