/*
 * Inserts a horizontal line at the caret, or changes the line tag the dialog was opened on.
 * fields() gathers the controls into a HorizontalLine, from which both the new tag and the values
 * of an edited tag are made; fillFrom() goes the other way, from a tag to the controls. Continue
 * inserts only when edit_.writeChanges() returns false. After an insertion it runs the Cancel
 * handler, so the next line starts from the defaults again.
 */
#include "dialogs/elements/HorLine.h"

#include "dialogs/elements/ElementHtml.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bv {

THorLine::THorLine(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("THorLine"), tr("Insert horizontal line")),
      Label5(makeLabel(this, "Label5", tr("Select and fill out line-display options:"))),
      Label1(makeLabel(this, "Label1", tr("Height:"))),
      ComboBox4(makeCombo(this, "ComboBox4",
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")},
                          QStringLiteral("1"), tr("How thick do you want the line to be?"))),
      Label2(makeLabel(this, "Label2", tr("Width:"))),
      Edit1(makeEdit(this, "Edit1", tr("Enter line width"))),
      RadioButton1(makeRadio(this, "RadioButton1", tr("Percent(%)"))),
      RadioButton2(makeRadio(this, "RadioButton2", tr("Pixels"))),
      Label3(makeLabel(this, "Label3", tr("Align:"))),
      ComboBox1(makeChoiceCombo(
          this, "ComboBox1",
          {QT_TRANSLATE_NOOP("Choices", "Center"), QT_TRANSLATE_NOOP("Choices", "Left"),
           QT_TRANSLATE_NOOP("Choices", "Right")},
          QStringLiteral("Center"), tr("Where do you want to align the horizontal line?"))),
      Label4(makeLabel(this, "Label4", tr("Shade:"))),
      RadioButton3(makeRadio(this, "RadioButton3", tr("Yes"))),
      RadioButton4(makeRadio(this, "RadioButton4", tr("No"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Create line"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), edit_([this] { return tagValues(); }) {
    // Radio buttons of one parent exclude each other by default. Without a group for each pair,
    // choosing a shade would clear the choice of percent or pixels.
    auto* width = new QButtonGroup(this);
    width->addButton(RadioButton1);
    width->addButton(RadioButton2);
    auto* shade = new QButtonGroup(this);
    shade->addButton(RadioButton3);
    shade->addButton(RadioButton4);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox4, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(RadioButton1, 1, 2);
    grid->addWidget(RadioButton2, 1, 3);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(Label4, 3, 0);
    auto* shading = new QHBoxLayout;
    shading->addWidget(RadioButton3);
    shading->addWidget(RadioButton4);
    shading->addStretch(1);
    grid->addLayout(shading, 3, 1, 1, 3);
    // Index 0 puts the heading above the grid and the buttons.
    fieldsAboveButtons(this, grid, {BitBtn1, BitBtn2})->insertWidget(0, Label5);

    // Together with the combos' start values these are the defaults: height 1, width 100 percent,
    // centred, shaded. BitBtn2Click() sets the same ones, so a change here belongs there too.
    Edit1->setText(QStringLiteral("100"));
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);

    edit_.setEditCaptions(this, BitBtn1, tr("Edit horizontal line"), tr("Change line"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void THorLine::showDialog() {
    // Ends an edit still open and resets its fields, so that a plain opening inserts a new line
    // and does not go on with the old tag. It has to come before the base call, because Cancel
    // hides the dialog.
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
    // Only the first showing moves the focus to the percent button; later ones leave it alone.
    if (!shown_) RadioButton1->setFocus();
    shown_ = true;
}

HorizontalLine THorLine::fields() const {
    // The values follow the order of the members in HorizontalLine: size, width, percent, align,
    // shaded. The start values give "1", "100", true, "Center", true. Size, width and align are
    // all strings, so swapping two of them would still compile.
    return {ComboBox4->currentText(), Edit1->text(), RadioButton1->isChecked(),
            choiceKey(ComboBox1), !RadioButton4->isChecked()};
}

std::vector<FieldValue> THorLine::tagValues() const {
    return horizontalLineValues(fields(), writeHtml5());
}

void THorLine::editTag(const TagTarget& target) {
    // When the tag was opened, this counts as the first showing, and a later showDialog() does not
    // move the focus.
    if (edit_.open(*this, target, [this](const QByteArray& region, const StartTag& tag) {
            fillFrom(region, tag);
        }))
        shown_ = true;
}

// The button that applies is checked and its group clears the other; unchecking the checked button
// of an exclusive group would do nothing. A shaded line measured in pixels checks RadioButton2 and
// RadioButton3.
void THorLine::fillFrom(const QByteArray& region, const StartTag& tag) {
    const HorizontalLine line = horizontalLineOf(region, tag);
    ComboBox4->setEditText(line.size);
    Edit1->setText(line.width);
    (line.percent ? RadioButton1 : RadioButton2)->setChecked(true);
    setChoiceKey(ComboBox1, line.align);
    (line.shaded ? RadioButton3 : RadioButton4)->setChecked(true);
}

void THorLine::BitBtn1Click() {
    // A changed tag ends here: the dialog hides without the reset that follows an insertion.
    if (edit_.writeChanges()) {
        hide();
        return;
    }
    const HorizontalLine line = fields();
    // The HTML5 tag is made from the same attribute list that tagValues() gives for an edited tag,
    // so both write a field alike.
    const QString html =
        writeHtml5()
            ? html5StartTag(QStringLiteral("hr"), horizontalLineValues(line, true))
            : horizontalLineHtml(line.size, line.width, line.percent, line.align, line.shaded);
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    // Clears up through Cancel, which resets the controls; the tag has been built and inserted by
    // then.
    BitBtn2Click();
}

// Serves as the common reset as well as the button's handler: showDialog() and BitBtn1Click() call
// it too.
void THorLine::BitBtn2Click() {
    edit_.end();
    ComboBox4->setEditText(QStringLiteral("1"));
    Edit1->setText(QStringLiteral("100"));
    setChoiceKey(ComboBox1, QStringLiteral("Center"));
    RadioButton3->setChecked(true);
    RadioButton1->setChecked(true);
    hide();
}

} // namespace bv
