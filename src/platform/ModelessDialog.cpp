/*
 * Sets up a non-modal dialog and centres it each time it goes from hidden to shown.
 */
#include "platform/ModelessDialog.h"

#include "platform/Error.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>

namespace bv {

ModelessDialog::ModelessDialog(QWidget* parent, const QString& className, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(className);
    setWindowTitle(caption);
    setModal(false);
    askForTitleBarButtons(this, TitleBarButtons::None);
}

void centreOnScreen(QWidget* window) {
    QWidget* owner = window->parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = window->frameGeometry();
    // The frame is centred, not the contents, because move() places the frame's top left corner.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void ModelessDialog::centreOnScreen() {
    // The size must be settled first, since centring works from it.
    adjustSize();
    bv::centreOnScreen(this);
}

void ModelessDialog::showDialog() {
    // A dialog already on screen stays where the user moved it.
    if (!isVisible()) centreOnScreen();
    show();
    raise();
    activateWindow();
}

} // namespace bv
