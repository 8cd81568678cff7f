#include "platform/ModelessDialog.h"

#include "platform/Error.h"

#include <QGuiApplication>
#include <QScreen>

namespace bv {

ModelessDialog::ModelessDialog(QWidget* parent, const QString& className, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(className);
    setWindowTitle(caption);
    setModal(false);
}

void ModelessDialog::centreOnScreen() {
    adjustSize();
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void ModelessDialog::showDialog() {
    if (!isVisible()) centreOnScreen();
    show();
    raise();
    activateWindow();
}

} // namespace bv
