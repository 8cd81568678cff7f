// Create frames: the chooser of the layout of a frame-set page.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "platform/Companion.h"

namespace bv {

class TFrames1;
class TFrames2;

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

    // The dialogs of the two layouts, for frames one above the other and side by side; a
    // layout without its dialog only closes this one.
    void setPageDialogs(TFrames1* rows, TFrames2* columns);

protected:
    void cancel() override { BitBtn1Click(); }

private:
    Companion<TFrames1> rows_;
    Companion<TFrames2> columns_;
};

} // namespace bv
