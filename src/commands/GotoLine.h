// Go to line: puts the caret at the start of a line of the active page, given by its number.
#pragma once

#include "platform/ModelessDialog.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bv {

class TGotoLine : public ModelessDialog {
    Q_OBJECT
public:
    explicit TGotoLine(QWidget* parent);

    QLabel* Label1;
    QLineEdit* Line;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Shows the dialog with the number of the caret's line, ready to be typed over.
    void showDialog() override;

    // Goes to the line typed, the last one for a number beyond it; anything but a number is
    // refused with a notice, and the dialog stays open.
    void OkButtonClick();
    void CancelButtonClick();

protected:
    void cancel() override { CancelButtonClick(); }
};

// The line a typed number goes to (0-based) in a page of `lines` lines; none for a text that is
// no whole number.
std::optional<qsizetype> lineToGoTo(const QString& typed, qsizetype lines);

} // namespace bv
