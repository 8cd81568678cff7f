// Small helpers the program's dialogs share for building and switching their controls.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QColor;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace bv {

// A field switched by a check box or radio button: enabled and in the window colour, or
// disabled and in the button-face colour. Its text stays.
void setFieldEnabled(QWidget* field, bool enabled);

// Of two alternative fields, switches on the chosen one and empties and switches off the other.
void chooseField(QWidget* chosen, QLineEdit* other);

// The open dialog with the given filter; a chosen file's path goes into the edit.
void browseFile(QLineEdit* edit, const QString& filter);

// The hint of a control: shown as its tool tip and in the status line.
void setHint(QWidget* control, const QString& hint);

// Gives a control its name, for chaining at its creation.
template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* boldLabel(const QString& text, QWidget* parent);

// A dialog button; only the one made default answers Enter, whatever has the focus.
QPushButton* button(const QString& caption, const char* name, QWidget* parent,
                    bool isDefault = false);

// A dialog's row of buttons, pushed to the right, or centred.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, bool centred = false);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& hint = {});
// A combo box with an editable text field; typing never adds to its items.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QString& hint = {});

// A colour swatch panel: a flat button filled with its colour; a click chooses another.
QPushButton* makeSwatch(QWidget* parent, const char* name, const QColor& color,
                        const QString& hint);
// Fills a swatch or a plain panel with a colour.
void setPanelColor(QWidget* panel, const QColor& color);
QColor panelColor(const QWidget* panel);

} // namespace bv
