/*
 * Mixes a colour from three sliders, with the texts below them as the state the mix is read from.
 * A slider move writes the value into its own edit, then repaints the swatch from all three edits.
 * Continue hands the mix to the font dialog both as HTML text and as a QColor, Cancel hands over
 * nothing, and both hide this window and show the font dialog. setFontWindow() has to run first,
 * or the colour has no receiver.
 */
#include "dialogs/elements/FontColor.h"

#include "dialogs/elements/ElementHtml.h"
#include "dialogs/elements/Fonts.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace bv {

namespace {

// A slider of one colour component, 0 to 255.
QScrollBar* makeSlider(QWidget* parent, const char* name, const QString& hint) {
    auto* bar = named(new QScrollBar(Qt::Vertical, parent), name);
    // A vertical scroll bar has its minimum at the top, so dragging down raises the component.
    bar->setRange(0, 255);
    bar->setValue(0);
    bar->setSingleStep(1);
    // A click beside the thumb moves by 16: fifteen clicks lead from 0 to 240, and the sixteenth
    // stops at 255.
    bar->setPageStep(16);
    bar->setTracking(true); // every step while the thumb is dragged
    bar->setMinimumHeight(140);
    setHint(bar, hint);
    return bar;
}

// The value of one colour component, shown below its slider.
QLineEdit* makeValue(QWidget* parent, const char* name) {
    QLineEdit* edit = makeDisplayField(parent, name, QStringLiteral("0"));
    edit->setMaximumWidth(48);
    return edit;
}

// Text that is no number counts as 0, as toInt() returns 0 on failure; the clamp keeps the rest in
// the range QColor accepts, so "300" gives 255.
int component(const QLineEdit* edit) {
    return std::clamp(edit->text().toInt(), 0, 255);
}

} // namespace

TFontColor::TFontColor(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFontColor"), tr("Select color")),
      Panel1(makeColorPanel(this, "Panel1", Qt::black, QSize(120, 160))),
      Shape1(makeColorPanel(this, "Shape1", Qt::red, QSize(16, 12))),
      Shape2(makeColorPanel(this, "Shape2", Qt::green, QSize(16, 12))),
      Shape3(makeColorPanel(this, "Shape3", Qt::blue, QSize(16, 12))),
      RedScroll(makeSlider(this, "RedScroll", tr("Red color index"))),
      GreenScroll(makeSlider(this, "GreenScroll", tr("Green color index"))),
      BlueScroll(makeSlider(this, "BlueScroll", tr("Blue color index"))),
      RedEdit(makeValue(this, "RedEdit")), GreenEdit(makeValue(this, "GreenEdit")),
      Blueedit(makeValue(this, "Blueedit")),
      BitBtn2(makeButton(this, "BitBtn2", tr("Continue"), ButtonRole::Default)),
      BitBtn1(makeButton(this, "BitBtn1", tr("Cancel"))) {
    auto* sliders = new QGridLayout;
    int column = 0;
    for (auto [shape, bar, edit] :
         {std::tuple{Shape1, RedScroll, RedEdit}, std::tuple{Shape2, GreenScroll, GreenEdit},
          std::tuple{Shape3, BlueScroll, Blueedit}}) {
        sliders->addWidget(shape, 0, column, Qt::AlignHCenter);
        sliders->addWidget(bar, 1, column, Qt::AlignHCenter);
        sliders->addWidget(edit, 2, column, Qt::AlignHCenter);
        ++column;
    }
    auto* top = new QHBoxLayout;
    top->addWidget(Panel1, 1);
    top->addLayout(sliders);
    auto* buttons = buttonRow({BitBtn2, BitBtn1});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(RedScroll, &QScrollBar::valueChanged, this, guarded([this] { RedScrollScroll(); }));
    connect(GreenScroll, &QScrollBar::valueChanged, this, guarded([this] { GreenScrollScroll(); }));
    connect(BlueScroll, &QScrollBar::valueChanged, this, guarded([this] { BlueScrollScroll(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    guard([this] { FormCreate(); });
}

// Reads the edits and not the sliders, so a slider handler has to write its edit before it calls
// this.
QColor TFontColor::mixedColor() const {
    return QColor(component(RedEdit), component(GreenEdit), component(Blueedit));
}

void TFontColor::FormCreate() {
    setPanelColor(Panel1, mixedColor());
}

// The edit comes first: painting before it would show the mix with the previous red.
void TFontColor::RedScrollScroll() {
    RedEdit->setText(QString::number(RedScroll->value()));
    setPanelColor(Panel1, mixedColor());
}

void TFontColor::GreenScrollScroll() {
    GreenEdit->setText(QString::number(GreenScroll->value()));
    setPanelColor(Panel1, mixedColor());
}

void TFontColor::BlueScrollScroll() {
    Blueedit->setText(QString::number(BlueScroll->value()));
    setPanelColor(Panel1, mixedColor());
}

void TFontColor::setFontWindow(TFonts* window) {
    fonts_.handOver(window);
}

void TFontColor::BitBtn2Click() {
    const QColor color = mixedColor();
    // The text is what the tag will carry, the QColor paints the font dialog's swatch. Without a
    // font dialog this step is skipped and the window still closes.
    if (TFonts* fonts = fonts_.get()) fonts->setColor(htmlColor(color), color);
    backToFonts();
}

void TFontColor::BitBtn1Click() {
    backToFonts();
}

// Only hides the window: sliders and edits are not reset here, after Cancel either.
void TFontColor::backToFonts() {
    hide();
    fonts_.show();
}

} // namespace bv
