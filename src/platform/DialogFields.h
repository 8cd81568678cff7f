// The one vocabulary the program's dialogs are built with: named controls with their hints,
// labels, fields, check boxes tied to the fields they switch, buttons and rows of them, browse
// buttons, the choice of a file on disk or on the web, colour panels, and the tab order. The
// dialogs' headers include it for the control classes it declares.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QIcon;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSize;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace bv {

struct FileDialogSpec;

// ---- names and hints ----

// Gives a control its name, for chaining at its creation.
template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The hint of a control: shown as its tool tip and in the status line.
void setHint(QWidget* control, const QString& hint);

// ---- labels ----

enum class LabelStyle { Plain, Bold };

// A label that shows its text as typed (a text such as "<IMG>" is no markup).
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text,
                  LabelStyle style = LabelStyle::Plain);
// A control named by the label beside it: the label's text is its accessible name and the
// label its buddy.
void labelFor(QLabel* label, QWidget* control);
// A check box or radio button with the label that names it to its right.
QHBoxLayout* labelledRow(QAbstractButton* box, QLabel* label);

// ---- fields ----

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& hint = {});
// A field that only shows a value: disabled and in the button-face colour.
QLineEdit* makeDisplayField(QWidget* parent, const char* name, const QString& text);

// What Enter does to a typed text that matches an item but for its case: the text stays as
// typed, or it takes the item's spelling.
enum class TypedCase { Kept, TakesItems };
// A combo box with an editable text field; typing never adds to its items.
QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items,
                     const QString& text, const QString& hint = {},
                     TypedCase typed = TypedCase::Kept);

// A combo box whose items are words the program reads back: each item shows its English key
// translated in the context "Choices" (marked with QT_TRANSLATE_NOOP("Choices", ...)) and
// keeps the key as its data; the text starts as the given key's item.
QComboBox* makeChoiceCombo(QWidget* parent, const char* name, const QStringList& keys,
                           const QString& key, const QString& hint = {},
                           TypedCase typed = TypedCase::Kept);
// The English key of a choice combo box's text: the key of the item that shows the text, else
// the text as typed (a typed English key thus stays itself).
QString choiceKey(const QComboBox* combo);
// Shows the item of an English key in a choice combo box; a text that is no item's key is
// shown as it is.
void setChoiceKey(QComboBox* combo, const QString& key);

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text,
                     const QString& hint = {});
QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& text = {});

// A sunken box that groups controls.
QFrame* makeGroupBox(QWidget* parent);

// ---- switching fields ----

// A field switched by a check box or radio button: enabled and in the window colour, or
// disabled and in the button-face colour. Its text stays.
void setFieldEnabled(QWidget* field, bool enabled);

// Ties fields to the check box that switches them: enabled in the window colour while it is
// checked, disabled in the button-face colour while it is not. Holds from now on, at every
// change of the box, however it is changed; the fields keep their texts.
void tieFields(QCheckBox* box, std::initializer_list<QWidget*> fields);

// ---- buttons ----

enum class ButtonRole { Plain, Default };

// A dialog button; only the one made default answers Enter, whatever has the focus.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonRole role = ButtonRole::Plain);

enum class RowAlign { Right, Centre };
// A dialog's row of buttons, pushed to the right, or centred.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, RowAlign align = RowAlign::Right);
// A dialog's layout: its fields above, the space left, then the row of its buttons.
QVBoxLayout* fieldsAboveButtons(QWidget* dialog, QLayout* fields,
                                std::initializer_list<QWidget*> buttons);
// A row with buttons at its left end and at its right end.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);

// A small picture button that browses for a file: it runs the open dialog through the platform
// and puts the chosen file's full path into the edit; a cancelled dialog leaves the edit as it
// was.
QToolButton* makeBrowseButton(QWidget* parent, const char* name, QLineEdit* target,
                              const FileDialogSpec& dialog, const QIcon& icon);

// ---- the source of a file ----

// Where a file lies: on disk, its path typed or browsed for, or on the web, its address
// behind the label "HTTP://". Two radio buttons choose; the chosen field is enabled in the
// window colour and the other one disabled in the button-face colour, and the browse button
// shows only while "disk" is chosen. Its controls carry the names the dialogs give them:
// RadioButton1, Edit1 and SpeedButton1 for the disk, RadioButton2 and Edit2 for the web.
class SourcePicker : public QObject {
public:
    // One choice: its words, on a label of this name beside its radio button, or on the radio
    // button itself when the label has no name; and the hint of its field.
    struct Choice {
        QString words;
        const char* label;
        QString hint;
    };
    // Whether choosing one field empties the other.
    enum class OtherField { Kept, Emptied };

    // prefixLabel: the name of the label "HTTP://" before the web field; filter: what the
    // browse button's open dialog offers.
    SourcePicker(QWidget* parent, const Choice& onDisk, const Choice& onWeb,
                 const char* prefixLabel, const QString& filter, OtherField other);

    QRadioButton* disk;
    QLabel* diskLabel; // nullptr when the radio button carries the words
    QLineEdit* diskPath;
    QToolButton* browse;
    QRadioButton* web;
    QLabel* webLabel; // nullptr when the radio button carries the words
    QLabel* prefix;
    QLineEdit* webAddress;

    bool fromDisk() const;
    // The text of the chosen field, as typed.
    QString chosenText() const;
    // The start state: "disk" chosen, both fields empty.
    void reset();
    // The start state, then the choice made and its field holding a text.
    void set(bool onDisk, const QString& text);
    // The four rows: disk choice, its path and browse button, web choice, its address.
    void addRowsTo(QBoxLayout* layout) const;

private:
    void choose(bool onDisk);

    OtherField other_;
};

// ---- colour panels ----

// A colour swatch panel: a flat button filled with its colour; a click chooses another.
QPushButton* makeSwatch(QWidget* parent, const char* name, const QColor& color,
                        const QString& hint);
// A plain framed panel filled with a colour, at least of the given size.
QFrame* makeColorPanel(QWidget* parent, const char* name, const QColor& color, QSize size);
// Fills a swatch or a plain panel with a colour.
void setPanelColor(QWidget* panel, const QColor& color);
QColor panelColor(const QWidget* panel);

// ---- tab order ----

// The Tab key visits the widgets in this order.
void setTabOrder(std::initializer_list<QWidget*> order);

} // namespace bv
