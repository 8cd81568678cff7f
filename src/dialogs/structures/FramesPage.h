// What the two "Create webpage with frames" windows share: the one for frames one above the
// other (TFrames1) and the one for frames side by side (TFrames2) differ only in their words,
// their tab order and the FRAMESET attribute they write.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

class QPixmap;

namespace bv {

class FramesPageDialog : public ModelessDialog {
    Q_OBJECT
public:
    QLabel* Image1;             // the picture of the layout
    QLabel* Html5Note;          // that the page has no HTML5 form
    QRadioButton* RadioButton1; // Percent (%)
    QRadioButton* RadioButton2; // Pixels
    QComboBox* ComboBox5;       // Frameborder
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QPushButton* BitBtn1; // Create this webpage
    QPushButton* BitBtn2; // Cancel

    // Writes the page into a new document window and closes.
    void BitBtn1Click();
    // Closes; the fields keep their values.
    void BitBtn2Click() { hide(); }

    void showDialog() override;

protected:
    // rows: the frames stand one above the other; otherwise side by side.
    FramesPageDialog(QWidget* parent, const QString& className, bool rows);
    void cancel() override { BitBtn2Click(); }

private:
    bool rows_;
};

// A picture of a page split in two: top and bottom, or left and right.
QPixmap splitPagePicture(bool rows, int width, int height);

} // namespace bv
