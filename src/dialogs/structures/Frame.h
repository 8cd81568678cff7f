// Create frames: the chooser of the layout of a frame-set page.
#pragma once

#include "platform/ModelessDialog.h"

class QLabel;
class QPushButton;

namespace bv {

class TFrames : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFrames(QWidget* parent);

    QLabel* Label1;
    QPushButton* Image1;  // a page split into top and bottom
    QPushButton* Image2;  // a page split into left and right
    QPushButton* BitBtn1; // Cancel

    void Image1Click();
    void Image2Click();
    void BitBtn1Click() { hide(); }

protected:
    void cancel() override { BitBtn1Click(); }
};

} // namespace bv
