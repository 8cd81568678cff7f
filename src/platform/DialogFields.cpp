#include "platform/DialogFields.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace bv {

void setFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    const QPalette standard = QApplication::palette(field);
    QPalette p = field->palette();
    p.setColor(QPalette::Base, standard.color(enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(p);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent, bool isDefault) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, bool centred) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    if (centred) row->addStretch(1);
    return row;
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void chooseField(QWidget* chosen, QLineEdit* other) {
    setFieldEnabled(chosen, true);
    other->clear();
    setFieldEnabled(other, false);
}

void browseFile(QLineEdit* edit, const QString& filter) {
    const std::optional<QString> file =
        platform().openFileName({QStringLiteral("Open"), filter, QString(), QString()});
    if (file) edit->setText(*file);
}

void setHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) setHint(edit, hint);
    return edit;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QString& hint) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // A text typed in another case than an item's stays as typed.
    if (combo->completer()) combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo->addItems(items);
    combo->setEditText(text);
    if (!hint.isEmpty()) setHint(combo, hint);
    return combo;
}

QPushButton* makeSwatch(QWidget* parent, const char* name, const QColor& color,
                        const QString& hint) {
    auto* swatch = new QPushButton(parent);
    swatch->setObjectName(QLatin1String(name));
    swatch->setFlat(true);
    swatch->setAutoDefault(false);
    swatch->setMinimumSize(40, 24);
    swatch->setCursor(Qt::PointingHandCursor);
    setHint(swatch, hint);
    setPanelColor(swatch, color);
    return swatch;
}

void setPanelColor(QWidget* panel, const QColor& color) {
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(panel->backgroundRole(), color);
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    panel->setPalette(p);
}

QColor panelColor(const QWidget* panel) {
    return panel->palette().color(panel->backgroundRole());
}

} // namespace bv
