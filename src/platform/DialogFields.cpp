/*
 * Builds the dialogs' controls and layouts and keeps a switched field's colour in step with its
 * enabled state. Both change together in setFieldEnabled(), which display fields, tied check boxes
 * and SourcePicker go through. In SourcePicker the radio buttons hold the choice: checking one
 * emits toggled, whose handler calls choose() to switch the fields and the browse button. Its
 * constructor checks neither button, so the fields match a choice only once reset(), set() or a
 * click has made one.
 */
#include "platform/DialogFields.h"

#include "platform/Error.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace bv {

void setHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, LabelStyle style) {
    auto* label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    if (style == LabelStyle::Bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// The accessible name is a copy of the label's present text, so a label whose text changes later
// needs this call again.
void labelFor(QLabel* label, QWidget* control) {
    control->setAccessibleName(label->text());
    label->setBuddy(control);
}

QHBoxLayout* labelledRow(QAbstractButton* box, QLabel* label) {
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(label, 1);
    labelFor(label, box);
    return row;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& hint) {
    auto* edit = named(new QLineEdit(parent), name);
    if (!hint.isEmpty()) setHint(edit, hint);
    return edit;
}

QLineEdit* makeDisplayField(QWidget* parent, const char* name, const QString& text) {
    QLineEdit* field = makeEdit(parent, name);
    field->setText(text);
    setFieldEnabled(field, false);
    return field;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QString& hint, TypedCase typed) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The box's completer decides whether Enter gives a typed text an item's spelling.
    if (typed == TypedCase::Kept && combo->completer())
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo->addItems(items);
    // Adding items to an empty box selects the first one and shows it, so the wanted text is set
    // last.
    combo->setEditText(text);
    if (!hint.isEmpty()) setHint(combo, hint);
    return combo;
}

QComboBox* makeChoiceCombo(QWidget* parent, const char* name, const QStringList& keys,
                           const QString& key, const QString& hint, TypedCase typed) {
    QComboBox* combo = makeCombo(parent, name, {}, QString(), hint, typed);
    for (const QString& k : keys)
        combo->addItem(QCoreApplication::translate("Choices", k.toUtf8().constData()), k);
    setChoiceKey(combo, key);
    return combo;
}

// Looks the text up instead of asking for the current index, because setChoiceKey() changes the
// text and leaves the index behind. The search minds case: if the key "Left" is shown as "Links",
// the text "Links" gives "Left", while "links" comes back as typed.
QString choiceKey(const QComboBox* combo) {
    const QString text = combo->currentText();
    const int shown = combo->findText(text);
    return shown >= 0 ? combo->itemData(shown).toString() : text;
}

void setChoiceKey(QComboBox* combo, const QString& key) {
    const int item = combo->findData(key, Qt::UserRole, Qt::MatchExactly);
    combo->setEditText(item >= 0 ? combo->itemText(item) : key);
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* box = named(new QCheckBox(text, parent), name);
    if (!hint.isEmpty()) setHint(box, hint);
    return box;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& text) {
    return named(new QRadioButton(text, parent), name);
}

QFrame* makeGroupBox(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return box;
}

void setFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    // The colours come from the application's palette, because an earlier call has already
    // overwritten the field's own Base; taken from there, a field once disabled would stay in the
    // button colour.
    const QPalette standard = QApplication::palette(field);
    QPalette p = field->palette();
    // Given no colour group, this sets the active, inactive and disabled colours alike, so a
    // disabled field shows it too.
    p.setColor(QPalette::Base, standard.color(enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(p);
    // The text of an editable combo box sits in a line edit of its own, which needs the same
    // palette.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

void tieFields(QCheckBox* box, std::initializer_list<QWidget*> fields) {
    // These pointers turn null when their widget is destroyed, so a field that goes before the box
    // is skipped.
    QList<QPointer<QWidget>> tied;
    for (QWidget* field : fields)
        tied << field;
    const auto apply = [box, tied] {
        for (QWidget* field : tied)
            if (field != nullptr) setFieldEnabled(field, box->isChecked());
    };
    QObject::connect(box, &QCheckBox::toggled, box, guarded(apply));
    // toggled comes only with a change, so the box's present state is applied once here.
    apply();
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonRole role) {
    auto* b = named(new QPushButton(caption, parent), name);
    // A push button in a QDialog starts out auto-default and would take Enter over from the
    // default button when focused.
    b->setAutoDefault(false);
    b->setDefault(role == ButtonRole::Default);
    return b;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, RowAlign align) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    // Equal stretches on both sides centre the buttons; the leading one alone pushes them right.
    if (align == RowAlign::Centre) row->addStretch(1);
    return row;
}

QVBoxLayout* fieldsAboveButtons(QWidget* dialog, QLayout* fields,
                                std::initializer_list<QWidget*> buttons) {
    // Made with the dialog as its parent, this becomes the dialog's own layout, so the dialog must
    // not have one yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttonRow(buttons));
    return layout;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> left,
                       std::initializer_list<QWidget*> right) {
    auto* row = new QHBoxLayout;
    for (QWidget* b : left)
        row->addWidget(b);
    row->addStretch(1);
    for (QWidget* b : right)
        row->addWidget(b);
    return row;
}

QToolButton* makeBrowseButton(QWidget* parent, const char* name, QLineEdit* target,
                              const FileDialogSpec& dialog, const QIcon& icon) {
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(icon);
    // With the edit as the connection's context, no click reaches the handler once the edit is
    // gone. The dialog's settings are captured by copy, since SourcePicker passes a temporary.
    QObject::connect(button, &QToolButton::clicked, target, guarded([target, dialog] {
                         const std::optional<QString> file = platform().openFileName(dialog);
                         if (file) target->setText(*file);
                     }));
    return button;
}

SourcePicker::SourcePicker(QWidget* parent, const Choice& onDisk, const Choice& onWeb,
                           const char* prefixLabel, const QString& filter, OtherField other)
    : QObject(parent), other_(other) {
    // The controls come in the order the Tab key visits them.
    const auto choice = [parent](const char* radioName, const Choice& c, QLabel*& label) {
        QRadioButton* radio = makeRadio(parent, radioName, c.label ? QString() : c.words);
        label = c.label ? makeLabel(parent, c.label, c.words) : nullptr;
        if (label != nullptr) labelFor(label, radio);
        return radio;
    };
    // Both radio buttons get the same parent, which is what makes Qt uncheck one when the other is
    // checked.
    disk = choice("RadioButton1", onDisk, diskLabel);
    diskPath = makeEdit(parent, "Edit1", onDisk.hint);
    diskPath->setMinimumWidth(260);
    browse = makeBrowseButton(
        parent, "SpeedButton1", diskPath,
        {QCoreApplication::translate("DialogFields", "Open"), filter, QString(), QString()},
        QIcon(QStringLiteral(":/icons/Open.svg")));
    web = choice("RadioButton2", onWeb, webLabel);
    prefix = makeLabel(parent, prefixLabel, QStringLiteral("HTTP://"));
    webAddress = makeEdit(parent, "Edit2", onWeb.hint);

    // A switch of choice emits toggled from both buttons; the test lets only the one now checked
    // call choose().
    connect(disk, &QRadioButton::toggled, this, guarded([this] {
                if (disk->isChecked()) choose(true);
            }));
    connect(web, &QRadioButton::toggled, this, guarded([this] {
                if (web->isChecked()) choose(false);
            }));
}

bool SourcePicker::fromDisk() const {
    return disk->isChecked();
}

QString SourcePicker::chosenText() const {
    return fromDisk() ? diskPath->text() : webAddress->text();
}

void SourcePicker::choose(bool onDisk) {
    QLineEdit* chosen = onDisk ? diskPath : webAddress;
    QLineEdit* other = onDisk ? webAddress : diskPath;
    setFieldEnabled(chosen, true);
    if (other_ == OtherField::Emptied) other->clear();
    setFieldEnabled(other, false);
    browse->setVisible(onDisk);
}

void SourcePicker::reset() {
    disk->setChecked(true);
    // Checking a button that is already checked emits nothing, so the fields are switched here
    // explicitly as well.
    choose(true);
    diskPath->clear();
    webAddress->clear();
}

// The text goes in last, because reset() empties both fields. For the web, reset() first chooses
// the disk, so checking the web button is a real change and its handler calls choose(false), even
// if the web was chosen before.
void SourcePicker::set(bool onDisk, const QString& text) {
    reset();
    (onDisk ? disk : web)->setChecked(true);
    (onDisk ? diskPath : webAddress)->setText(text);
}

void SourcePicker::addRowsTo(QBoxLayout* layout) const {
    const auto choiceRow = [layout](QRadioButton* radio, QLabel* label) {
        if (label != nullptr)
            layout->addLayout(labelledRow(radio, label));
        else
            layout->addWidget(radio);
    };
    const auto fieldRow = [layout](std::initializer_list<std::pair<QWidget*, int>> widgets) {
        auto* row = new QHBoxLayout;
        row->addSpacing(20);
        for (const auto& [w, stretch] : widgets)
            row->addWidget(w, stretch);
        layout->addLayout(row);
    };
    choiceRow(disk, diskLabel);
    fieldRow({{diskPath, 1}, {browse, 0}});
    choiceRow(web, webLabel);
    fieldRow({{prefix, 0}, {webAddress, 1}});
}

QPushButton* makeSwatch(QWidget* parent, const char* name, const QColor& color,
                        const QString& hint) {
    auto* swatch = named(new QPushButton(parent), name);
    swatch->setFlat(true);
    swatch->setAutoDefault(false);
    swatch->setMinimumSize(40, 24);
    swatch->setCursor(Qt::PointingHandCursor);
    setHint(swatch, hint);
    setPanelColor(swatch, color);
    return swatch;
}

QFrame* makeColorPanel(QWidget* parent, const char* name, const QColor& color, QSize size) {
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setMinimumSize(size);
    setPanelColor(panel, color);
    return panel;
}

// The colour goes under the widget's own background role, which panelColor() reads back, and under
// Window and Button as well. Filling must be switched on, or a plain frame would not paint it.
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

// Links neighbours pairwise: a, b, c gives a to b, then b to c. A null entry would break the
// chain, as the widget after it is not linked to the one before.
void setTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace bv
