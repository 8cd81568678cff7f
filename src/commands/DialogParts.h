// Small pieces the markup dialogs share when they build their controls.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace bv {

// Names a control as the program knows it.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The hint of a control: its tooltip and its status text.
inline void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

inline QLabel* boldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A dialog button; only the one made default answers Enter, whatever has the focus.
inline QPushButton* button(const QString& caption, const char* name, QWidget* parent,
                           bool isDefault = false) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

} // namespace bv
