/*
 * Wraps the editor's selection in a font element, or changes the font tag the dialog was opened
 * on. Both ways read the same three controls, and writeHtml5() decides between a FONT tag and a
 * styled span. Continue first lets edit_ write its changes and inserts a new element only when
 * that returns false. The colour makes a round trip: the swatch hides this dialog and opens the
 * window given to setColorWindow(), and the result comes back through setColor().
 */
#include "dialogs/elements/Fonts.h"

#include "dialogs/elements/ElementHtml.h"
#include "dialogs/elements/FontColor.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bv {

// edit_ gets a function and not the values themselves, so that it reads the controls as they stand
// at the time of the call.
TFonts::TFonts(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFonts"), tr("Set text font")),
      Label1(makeLabel(this, "Label1", tr("Select font:"))),
      ComboBox1(makeCombo(this, "ComboBox1", {}, QStringLiteral("Arial"),
                          tr("Select font you want to use..."))),
      Label2(makeLabel(this, "Label2", tr("Select fontsize:"))),
      ComboBox2(makeCombo(this, "ComboBox2",
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")},
                          QStringLiteral("1"), tr("What size do you prefer?"))),
      Label3(makeLabel(this, "Label3", tr("Select fontcolor:"))),
      Panel1(makeSwatch(this, "Panel1", Qt::black, tr("Select color to use with font"))),
      Edit1(makeDisplayField(this, "Edit1", QStringLiteral("#000000"))),
      BitBtn1(makeButton(this, "BitBtn1", tr("Continue"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), edit_([this] { return tagValues(); }) {
    ComboBox1->setMinimumWidth(200);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Panel1, 2, 1);
    grid->addWidget(Edit1, 2, 2);
    fieldsAboveButtons(this, grid, {BitBtn1, BitBtn2});

    connect(Panel1, &QPushButton::clicked, this, guarded([this] { Panel1Click(); }));
    edit_.setEditCaptions(this, BitBtn1, tr("Edit text font"), tr("Change font"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    guard([this] { FormCreate(); });
}

void TFonts::FormCreate() {
    GetFontNames();
}

// Appends to the list, so a second call would enter each name twice.
void TFonts::GetFontNames() {
    QStringList names = platform().fontFamilies();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names that differ only in case would compare as equal; the case-sensitive comparison
        // then gives them a fixed order, "Arial" before "arial".
        return c != 0 ? c < 0 : a < b;
    });
    // The combo starts without items, and Qt makes the first item added to an empty combo the
    // current one. That would replace the "Arial" set at the start, so the text is kept and put
    // back.
    const QString text = ComboBox1->currentText();
    ComboBox1->addItems(names);
    ComboBox1->setEditText(text);
}

void TFonts::setColorWindow(TFontColor* window) {
    colorWindow_.handOver(window);
}

void TFonts::Panel1Click() {
    // Tested before hide(): without a colour window nothing would bring this dialog back.
    if (colorWindow_.get() == nullptr) return;
    hide();
    colorWindow_.show();
}

void TFonts::showDialog() {
    // A plain opening is for a new element. An edit still open is cancelled first, which also
    // restores the default fields; otherwise Continue could still go to the old tag. Cancel hides
    // the dialog, so the base class shows it afterwards.
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
}

std::vector<FieldValue> TFonts::tagValues() const {
    return fontValues({ComboBox1->currentText(), ComboBox2->currentText(), Edit1->text()},
                      writeHtml5());
}

void TFonts::editTag(const TagTarget& target) {
    edit_.open(*this, target, [this](const QByteArray& region, const StartTag& tag) {
        const FontFields font = fontOf(region, tag);
        ComboBox1->setEditText(font.face);
        ComboBox2->setEditText(font.size);
        // A colour text Qt cannot read, such as an empty one, still goes into Edit1 as it stands;
        // only the swatch falls back to black.
        const QColor color = QColor::fromString(font.color);
        setColor(font.color, color.isValid() ? color : QColor(Qt::black));
    });
}

void TFonts::BitBtn1Click() {
    if (edit_.writeChanges()) {
        hide();
        return;
    }
    // Asked once, so that the opening and the closing tag are of the same form.
    const bool html5 = writeHtml5();
    const QString open =
        html5 ? fontOpenTag5({ComboBox1->currentText(), ComboBox2->currentText(), Edit1->text()})
              : fontOpenTag(ComboBox1->currentText(), ComboBox2->currentText(), Edit1->text());
    withActiveEditor([&](RichEdit& e) {
        // Read before the first insertion can change the selection. With nothing selected the two
        // tags stand side by side.
        const QString selected = e.selText();
        e.insertAtCaret(open);
        e.insertRaw(selected);
        e.insertAtCaret(html5 ? fontCloseTag5() : fontCloseTag());
    });
    // Unlike Cancel, this leaves face, size and colour as chosen for the next element.
    hide();
}

void TFonts::BitBtn2Click() {
    edit_.end();
    ComboBox1->setEditText(QStringLiteral("Arial"));
    ComboBox2->setEditText(QStringLiteral("1"));
    setColor(QStringLiteral("#000000"), Qt::black);
    hide();
}

// The tag is built from the text alone; the colour is just for the swatch, so callers have to pass
// two that match.
void TFonts::setColor(const QString& text, const QColor& color) {
    Edit1->setText(text);
    setPanelColor(Panel1, color);
}

} // namespace bv
