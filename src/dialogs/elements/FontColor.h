// Select color: mixes the font colour from red, green and blue sliders and hands it back to
// the font dialog as an HTML colour.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "platform/Companion.h"

namespace bv {

class TFonts;

class TFontColor : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFontColor(QWidget* parent);

    QFrame* Panel1;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    QScrollBar* RedScroll;
    QScrollBar* GreenScroll;
    QScrollBar* BlueScroll;
    QLineEdit* RedEdit;
    QLineEdit* GreenEdit;
    QLineEdit* Blueedit;
    QPushButton* BitBtn2; // Continue
    QPushButton* BitBtn1; // Cancel

    void FormCreate();
    void RedScrollScroll();
    void GreenScrollScroll();
    void BlueScrollScroll();
    void BitBtn2Click(); // Continue
    void BitBtn1Click(); // Cancel

    // The colour made of the three component edits.
    QColor mixedColor() const;

    // The font dialog that receives the colour and shows again when this window closes;
    // without one the colour goes nowhere.
    void setFontWindow(TFonts* window);

protected:
    void cancel() override { BitBtn1Click(); }

private:
    void backToFonts();

    Companion<TFonts> fonts_;
};

} // namespace bv
