// The program's dialogs: created once, shown modeless on top of the program's windows, centred
// on the screen, with a title bar that has no buttons, so only their own buttons hide them; Esc
// is Cancel, and so is a close box where a window manager adds one all the same.
#pragma once

#include <QDialog>

namespace bv {

// Moves a window to the middle of its screen (its owner's screen when it has one).
void centreOnScreen(QWidget* window);

class ModelessDialog : public QDialog {
    Q_OBJECT
public:
    ModelessDialog(QWidget* parent, const QString& className, const QString& caption);

    // Shows the dialog centred on the screen, in front, without blocking.
    virtual void showDialog();

protected:
    // Esc: what the dialog's Cancel button does; hides the dialog unless overridden.
    virtual void cancel() { hide(); }
    void reject() override { cancel(); }
    void centreOnScreen();
};

} // namespace bv
