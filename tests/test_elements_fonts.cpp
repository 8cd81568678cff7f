// The font dialog and its colour mixer, driven through their controls in a running program.
#include "test_elements_support.h"

#include "dialogs/elements/FontColor.h"
#include "dialogs/elements/Fonts.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"

#include <QPushButton>
#include <QScrollBar>

using namespace bvtest;
using bv::RichEdit;

namespace {

// The child is looked up by name inside the given dialog, so "Panel1" is one widget in the font
// dialog and another in the colour dialog.
QColor swatch(QWidget* dialog, const char* name) {
    return bv::panelColor(control<QWidget>(dialog, name));
}

} // namespace

class ElementFontsTest : public QObject {
    Q_OBJECT
private slots:
    // Checks what both dialogs hold before anyone has opened them; later tests rely on these start
    // values: Arial, size 1, black, and sliders at 0.
    void fontWindow() {
        Program p;
        QWidget* d = p.main().forms.Fonts;
        QCOMPARE(d->windowTitle(), QStringLiteral("Set text font"));
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Arial"));
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->count(), 5);
        QCOMPARE(control<QWidget>(d, "Panel1")->toolTip(),
                 QStringLiteral("Select color to use with font"));
        QCOMPARE(swatch(d, "Panel1"), QColor(Qt::black));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#000000"));
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit1")));
        QVERIFY(control<QPushButton>(d, "BitBtn1")->isDefault());

        // The installed faces, sorted.
        p.platform().families = {QStringLiteral("Zapf"), QStringLiteral("arial narrow"),
                                 QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")};
        // The program's own font dialog existed before the families were replaced, so a second one
        // is built to see the new list. It is declared after the program and so is destroyed
        // before it.
        bv::TFonts fonts(nullptr);
        auto* faces = control<QComboBox>(&fonts, "ComboBox1");
        QStringList items;
        for (int i = 0; i < faces->count(); ++i)
            items << faces->itemText(i);
        // The order ignores case: "arial narrow" stands between "Arial" and "DejaVu Sans", where a
        // plain comparison of character codes would put it after "Zapf".
        QCOMPARE(items, (QStringList{"Arial", "arial narrow", "DejaVu Sans", "Zapf"}));
        QCOMPARE(faces->currentText(), QStringLiteral("Arial"));

        QWidget* c = p.main().forms.FontColor;
        QCOMPARE(c->windowTitle(), QStringLiteral("Select color"));
        // Each bar covers one colour channel, so 0 to 255 is the whole range a QColor component
        // takes.
        for (const char* name : {"RedScroll", "GreenScroll", "BlueScroll"}) {
            auto* bar = control<QScrollBar>(c, name);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 255);
            QCOMPARE(bar->value(), 0);
        }
        QCOMPARE(control<QWidget>(c, "GreenScroll")->statusTip(),
                 QStringLiteral("Green color index"));
        // Shape1 is red while all three sliders stand at 0, so it does not show the mix; Panel1
        // does.
        QCOMPARE(swatch(c, "Shape1"), QColor(Qt::red));
        QCOMPARE(swatch(c, "Panel1"), QColor(Qt::black));
        QVERIFY(control<QPushButton>(c, "BitBtn2")->isDefault());
    }

    // The page is "<Hello>" and the selection starts behind its first bracket, which is why every
    // result has one more bracket at each end than the element itself.
    void writeElement_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("size");
        // Characters selected from position 1: 5 takes the whole word, 0 leaves only a caret in
        // front of it.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        QTest::newRow("defaults around a word")
            << "Arial"
            << "1" << 5 << "<<FONT FACE=Arial SIZE=1 COLOR=#000000>Hello</FONT>>";
        QTest::newRow("no selection: an empty element")
            << "Arial"
            << "1" << 0 << "<<FONT FACE=Arial SIZE=1 COLOR=#000000></FONT>Hello>";
        // Face and size go into the tag just as typed, with no quotes added round a face that has
        // spaces.
        QTest::newRow("face with spaces, typed size")
            << "Times New Roman"
            << "+2" << 5 << "<<FONT FACE=Times New Roman SIZE=+2 COLOR=#000000>Hello</FONT>>";
    }
    void writeElement() {
        QFETCH(QString, face);
        QFETCH(QString, size);
        QFETCH(int, length);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<Hello>"));
        e.setSelStart(1);
        e.setSelLength(length);
        QWidget* d = p.main().forms.Fonts;
        // The trigger returns while the dialog is still open, which lets the test go on to work
        // its controls.
        p.trigger(QStringLiteral("TextFont1"));
        QVERIFY(d->isVisible());
        setCombo(d, "ComboBox1", face);
        setCombo(d, "ComboBox2", size);
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        // The caret ends up behind the closing tag, whose length is 7. In the first row "</FONT>"
        // begins at 44, so the caret is at 51, before the page's last bracket; with no selection
        // it is at 46, before "Hello".
        QCOMPARE(e.selStart(), result.indexOf(QStringLiteral("</FONT>")) + 7);
        // Continue keeps the choice for the next use.
        QVERIFY(!d->isVisible());
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), face);
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentText(), size);
    }

    // One walk through both dialogs, in which each step starts from the values the step before
    // left, so the order of the blocks matters. The font dialog hides while the colour dialog is
    // open and returns when that one closes.
    void mixingColours() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QString());
        QWidget* d = p.main().forms.Fonts;
        QWidget* c = p.main().forms.FontColor;
        p.trigger(QStringLiteral("TextFont1"));
        control<QPushButton>(d, "Panel1")->click();
        QVERIFY(!d->isVisible());
        QVERIFY(c->isVisible());

        // Dragging a thumb mixes the colour at every step, before it is let go.
        auto* red = control<QScrollBar>(c, "RedScroll");
        // With the slider held down, Qt passes a new position on as the value only if the bar
        // tracks; without tracking the checks before the release would still see 0.
        red->setSliderDown(true);
        red->setSliderPosition(200);
        QCOMPARE(control<QLineEdit>(c, "RedEdit")->text(), QStringLiteral("200"));
        QCOMPARE(swatch(c, "Panel1"), QColor(200, 0, 0));
        // The drag ends on 10, so the colours expected from here on show that the last position
        // counts and not the 200 passed on the way.
        red->setSliderPosition(10);
        red->setSliderDown(false);
        // Set without a drag, this bar must update its field and the mix too.
        control<QScrollBar>(c, "BlueScroll")->setValue(255);
        QCOMPARE(control<QLineEdit>(c, "Blueedit")->text(), QStringLiteral("255"));
        QCOMPARE(control<QLineEdit>(c, "GreenEdit")->text(), QStringLiteral("0"));
        QCOMPARE(swatch(c, "Panel1"), QColor(10, 0, 255));

        control<QPushButton>(c, "BitBtn2")->click(); // Continue
        QVERIFY(!c->isVisible());
        QVERIFY(d->isVisible());
        // Each channel becomes two hex digits: 10 is 0A, 0 is 00 and 255 is FF.
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#0A00FF"));
        QCOMPARE(swatch(d, "Panel1"), QColor(10, 0, 255));

        // Cancel in the colour dialog changes nothing.
        control<QPushButton>(d, "Panel1")->click();
        // This changes the mix in the colour dialog only; the font dialog must still hold the
        // colour from the last Continue.
        control<QScrollBar>(c, "GreenScroll")->setValue(160);
        showActive(c);
        press(c, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QVERIFY(d->isVisible());
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#0A00FF"));
        QCOMPARE(swatch(d, "Panel1"), QColor(10, 0, 255));

        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), QStringLiteral("<FONT FACE=Arial SIZE=1 COLOR=#0A00FF></FONT>"));

        // Cancel in the font dialog brings back its start values, not the sliders'.
        p.trigger(QStringLiteral("TextFont1"));
        setCombo(d, "ComboBox1", QStringLiteral("Courier New"));
        setCombo(d, "ComboBox2", QStringLiteral("4"));
        // BitBtn2 is Cancel in this dialog, but Continue in the colour dialog.
        control<QPushButton>(d, "BitBtn2")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Arial"));
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#000000"));
        QCOMPARE(swatch(d, "Panel1"), QColor(Qt::black));
        // The sliders keep even the green 160 that was dropped with Escape, so the mixer and the
        // font dialog now hold different colours.
        QCOMPARE(swatch(c, "Panel1"), QColor(10, 160, 255));
        QCOMPARE(control<QLineEdit>(c, "GreenEdit")->text(), QStringLiteral("160"));
        QCOMPARE(e.text(), QStringLiteral("<FONT FACE=Arial SIZE=1 COLOR=#0A00FF></FONT>"));
    }
};

QTEST_MAIN(ElementFontsTest)
#include "test_elements_fonts.moc"
