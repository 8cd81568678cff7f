// Lookups the element dialog tests share: controls by name, the field colour rule, keys.
#pragma once

#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace bvtest {

// The check box and radio button rule: enabled in the window colour, or disabled in the
// button-face colour.
inline bool paintedEnabled(QWidget* field) {
    const QPalette standard = QApplication::palette(field);
    return field->isEnabled() &&
           field->palette().color(QPalette::Base) == standard.color(QPalette::Base);
}
inline bool paintedDisabled(QWidget* field) {
    const QPalette standard = QApplication::palette(field);
    return !field->isEnabled() &&
           field->palette().color(QPalette::Base) == standard.color(QPalette::Button);
}

inline void setCombo(QWidget* dialog, const char* name, const QString& text) {
    control<QComboBox>(dialog, name)->setEditText(text);
}
inline void setEdit(QWidget* dialog, const char* name, const QString& text) {
    control<QLineEdit>(dialog, name)->setText(text);
}

// Shows the dialog as the program does and gives it the keyboard.
inline void showActive(QWidget* dialog) {
    QApplication::setActiveWindow(dialog);
    dialog->activateWindow();
    QApplication::processEvents();
}

// A key pressed where the keyboard is in the dialog.
inline void press(QWidget* dialog, Qt::Key key) {
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

} // namespace bvtest
