// The list and horizontal line dialogs, driven through their controls in a running program.
#include "test_elements_support.h"

#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/HorLine.h"
#include "document/RichEdit.h"
#include "document/TextFile.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace bvtest;
using bv::RichEdit;

namespace {

// Reads the rows from top to bottom without trimming them, so order, duplicates and surrounding
// spaces all show in a comparison.
QStringList listItems(QWidget* d) {
    auto* list = control<QListWidget>(d, "ListBox1");
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Uses the Add button, so the dialog's own rules decide whether the text becomes an item. It does
// not promise one: an empty text adds nothing.
void addItem(QWidget* d, const QString& text) {
    setEdit(d, "Edit1", text);
    control<QPushButton>(d, "Button1")->click();
}

} // namespace

// Covers two dialogs that insert at the caret, the list and the horizontal line. Every test has
// its own Program and follows the same path: prepare text and selection, trigger the action, fill
// the controls, press a button, then compare the editor text and the reset controls.
class ElementListsTest : public QObject {
    Q_OBJECT
private slots:
    void listWindow() {
        Program p;
        QWidget* d = p.main().forms.Bullets;
        QCOMPARE(d->windowTitle(), QStringLiteral("Insert a bulletted list"));
        auto* style = control<QComboBox>(d, "ComboBox1");
        QStringList items;
        for (int i = 0; i < style->count(); ++i)
            items << style->itemText(i);
        QCOMPARE(items,
                 (QStringList{"Circles", "Squares", "Numbers", "Capital letters", "Normal letters",
                              "Roman numbers (caps)", "Roman numbers (norm)"}));
        QCOMPARE(style->currentText(), QStringLiteral("Circles"));
        QCOMPARE(style->statusTip(), QStringLiteral("What bullet type do you prefer?"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->toolTip(),
                 QStringLiteral("Enter item and the click on Add to list"));
        // The default button is the one that adds an item, not the one that writes the list, so
        // Enter can be used to enter several items without closing the window.
        QVERIFY(control<QPushButton>(d, "Button1")->isDefault());
        QVERIFY(!control<QPushButton>(d, "BitBtn1")->isDefault());
    }

    // Adding, deleting and clearing items; Enter in the item field adds.
    void editingTheList() {
        Program p;
        QWidget* d = p.main().forms.Bullets;
        p.trigger(QStringLiteral("Bullet1"));
        QVERIFY(d->isVisible());
        addItem(d, QString()); // nothing to add
        QCOMPARE(listItems(d), QStringList{});
        addItem(d, QStringLiteral(" one "));
        addItem(d, QStringLiteral(" one "));
        addItem(d, QStringLiteral("   "));
        // Items are taken as typed: duplicates stay, spaces are not trimmed, and an item of blanks
        // counts as text. Only the empty string was refused.
        QCOMPARE(listItems(d), (QStringList{" one ", " one ", "   "}));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());

        showActive(d);
        auto* edit = control<QLineEdit>(d, "Edit1");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("four"));
        press(d, Qt::Key_Return);
        QCOMPARE(listItems(d).last(), QStringLiteral("four"));
        QVERIFY(d->isVisible());

        auto* list = control<QListWidget>(d, "ListBox1");
        // Deletion works on the selected row, so the selection is cleared first to prove that the
        // button does nothing without one.
        list->clearSelection();
        control<QPushButton>(d, "Button2")->click(); // nothing selected
        QCOMPARE(list->count(), 4);
        // Selects the second of the two equal items. One " one " must remain afterwards, so
        // deletion goes by row and does not remove entries with the same text.
        list->item(1)->setSelected(true);
        control<QPushButton>(d, "Button2")->click();
        QCOMPARE(listItems(d), (QStringList{" one ", "   ", "four"}));
        control<QPushButton>(d, "Button3")->click();
        QCOMPARE(list->count(), 0);
    }

    // The rows vary the caret, the line break and the style for the same two items. A caret at the
    // start of a line gets a break after the list, and a caret further along gets one before it
    // instead.
    void writeList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("unixBreaks");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("result");
        const QString ol = QStringLiteral("<OL>\r\n  <LI>One<BR>\r\n  <LI>Two<BR>\r\n</OL>");
        // In "a\r\nb\r\n" the \r and \n take offsets 1 and 2, so 3 is the start of the line "b".
        // The list needs no break in front, and the one behind it keeps "b" on its own line.
        QTest::newRow("caret at the start of a line") << "a\r\nb\r\n"
                                                      << 3 << 0 << false << "Numbers"
                                                      << "a\r\n" + ol + "\r\nb\r\n";
        QTest::newRow("empty document") << "" << 0 << 0 << false << "Numbers" << ol + "\r\n";
        // The two literals join to "abcd\r\nef", with the caret after "ab". A break is put before
        // the list, but "cd" follows </OL> directly.
        QTest::newRow("caret inside a line: the tail follows the closing line")
            << "ab"
               "cd\r\nef"
            << 2 << 0 << false << "Numbers"
            << "ab\r\n" + ol + "cd\r\nef";
        QTest::newRow("caret at the end") << "abc" << 3 << 0 << false << "Numbers"
                                          << "abc\r\n" + ol;
        // The list goes in at the start of the selection and the selected "cd" survives behind it,
        // unlike the line dialog, which replaces what is selected.
        QTest::newRow("a selection moves behind the list")
            << "abcdef" << 2 << 2 << false << "Circles"
            << "ab\r\n<UL TYPE=CIRCLE>\r\n  <LI>One<BR>\r\n  <LI>Two<BR>\r\n</UL>cdef";
        QTest::newRow("page with LF breaks")
            << "a\nb" << 2 << 0 << true << "Squares"
            << "a\n<UL TYPE=SQUARE>\n  <LI>One<BR>\n  <LI>Two<BR>\n</UL>\nb";
        QTest::newRow("style cleared: numbered") << "" << 0 << 0 << false << "" << ol + "\r\n";
        // Style names are matched with their case, so "circles" is not "Circles". No opening or
        // closing tag is written then, whereas an empty style in the row before gives a numbered
        // list.
        QTest::newRow("unknown style: items only") << "" << 0 << 0 << false << "circles"
                                                   << "  <LI>One<BR>\r\n  <LI>Two<BR>\r\n";
    }
    void writeList() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, unixBreaks);
        QFETCH(QString, style);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        if (unixBreaks) e.setFormat({bv::Encoding::Utf8, false, bv::LineBreak::LF});
        e.setText(text);
        e.setSelStart(start);
        e.setSelLength(length);
        QWidget* d = p.main().forms.Bullets;
        p.trigger(QStringLiteral("Bullet"));
        addItem(d, QStringLiteral("One"));
        addItem(d, QStringLiteral("Two"));
        // Text left in the item field without pressing Add must not become part of the list.
        setEdit(d, "Edit1", QStringLiteral("not added"));
        setCombo(d, "ComboBox1", style);
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        QCOMPARE(e.selLength(), 0);
        // Back to the start state, hidden.
        QVERIFY(!d->isVisible());
        QCOMPARE(listItems(d), QStringList{});
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Circles"));
    }

    // The two halves have different reasons to write nothing: first OK with no items, where the
    // typed text was not added, then Cancel with one item in the list. Both have to reset the
    // controls.
    void emptyListAndCancelWriteNothing() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("keep"));
        e.setSelStart(2);
        QWidget* d = p.main().forms.Bullets;
        p.trigger(QStringLiteral("Bullet1"));
        setEdit(d, "Edit1", QStringLiteral("typed"));
        setCombo(d, "ComboBox1", QStringLiteral("Numbers"));
        // With no items OK does not write even an empty pair of tags. The caret stays at 2.
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), QStringLiteral("keep"));
        QCOMPARE(e.selStart(), 2);
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Circles"));

        p.trigger(QStringLiteral("Bullet1"));
        addItem(d, QStringLiteral("x"));
        setCombo(d, "ComboBox1", QStringLiteral("Numbers"));
        showActive(d);
        press(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(e.text(), QStringLiteral("keep"));
        QCOMPARE(listItems(d), QStringList{});
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Circles"));
    }

    // ---- the horizontal line dialog ----

    void lineWindow() {
        Program p;
        QWidget* d = p.main().forms.HorLine;
        QCOMPARE(d->windowTitle(), QStringLiteral("Insert horizontal line"));
        QCOMPARE(control<QComboBox>(d, "ComboBox4")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->count(), 3);
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->itemText(2), QStringLiteral("Right"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("100"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->statusTip(), QStringLiteral("Enter line width"));
        QVERIFY(control<QPushButton>(d, "BitBtn1")->isDefault());
        // Width and shading are two separate choices.
        auto* pixels = control<QRadioButton>(d, "RadioButton2");
        auto* noShade = control<QRadioButton>(d, "RadioButton4");
        pixels->click();
        noShade->click();
        // Radio buttons with the same parent exclude each other in Qt unless they are grouped, so
        // finding both checked proves that width and shading have separate groups. The next two
        // checks show that each click released its own partner.
        QVERIFY(pixels->isChecked() && noShade->isChecked());
        QVERIFY(!control<QRadioButton>(d, "RadioButton1")->isChecked());
        QVERIFY(!control<QRadioButton>(d, "RadioButton3")->isChecked());

        p.trigger(QStringLiteral("Horizontalline1"));
        showActive(d);
        QCOMPARE(d->focusWidget(), control<QRadioButton>(d, "RadioButton1"));
    }

    // WIDTH gets a percent sign unless the pixel button is chosen, so 100 becomes "100%" and 400
    // stays "400". The alignment is copied from the combo as it is spelled there.
    void createLine_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<QString>("align");
        QTest::addColumn<bool>("noShade");
        QTest::addColumn<QString>("result");
        QTest::newRow("defaults") << "1"
                                  << "100" << false << "Center" << false
                                  << "[<HR SIZE=1 WIDTH=100% ALIGN=Center>]";
        QTest::newRow("pixels") << "2"
                                << "400" << true << "Left" << false
                                << "[<HR SIZE=2 WIDTH=400 ALIGN=Left>]";
        QTest::newRow("no shade") << "1"
                                  << "100" << false << "Right" << true
                                  << "[<HR SIZE=1 WIDTH=100% ALIGN=Right NOSHADE>]";
        // The values are not checked: an empty size gives "SIZE=", and "wide" is written as the
        // width.
        QTest::newRow("empty and typed values")
            << ""
            << "wide" << true << "" << true << "[<HR SIZE= WIDTH=wide ALIGN= NOSHADE>]";
    }
    void createLine() {
        QFETCH(QString, size);
        QFETCH(QString, width);
        QFETCH(bool, pixels);
        QFETCH(QString, align);
        QFETCH(bool, noShade);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("[sel]"));
        // Selects "sel" between the brackets. The line replaces it, and the brackets show that
        // nothing outside the selection is touched.
        e.setSelStart(1);
        e.setSelLength(3);
        QWidget* d = p.main().forms.HorLine;
        p.trigger(QStringLiteral("SpeedButton1"));
        QVERIFY(d->isVisible());
        setCombo(d, "ComboBox4", size);
        setEdit(d, "Edit1", width);
        if (pixels) control<QRadioButton>(d, "RadioButton2")->click();
        setCombo(d, "ComboBox1", align);
        if (noShade) control<QRadioButton>(d, "RadioButton4")->click();
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        // Right behind the inserted tag, since the closing bracket is the last character of the
        // result.
        QCOMPARE(e.selStart(), result.size() - 1);
        QVERIFY(!d->isVisible());
        QCOMPARE(control<QComboBox>(d, "ComboBox4")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("100"));
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("Center"));
        QVERIFY(control<QRadioButton>(d, "RadioButton1")->isChecked());
        QVERIFY(control<QRadioButton>(d, "RadioButton3")->isChecked());
    }

    void cancelLine() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("x"));
        QWidget* d = p.main().forms.HorLine;
        p.trigger(QStringLiteral("Horizontalline1"));
        // Changes the width and both radio groups away from their defaults, so that the checks
        // after Cancel can tell a real reset from controls that were not touched.
        setEdit(d, "Edit1", QStringLiteral("7"));
        control<QRadioButton>(d, "RadioButton2")->click();
        control<QRadioButton>(d, "RadioButton4")->click();
        control<QPushButton>(d, "BitBtn2")->click();
        QCOMPARE(e.text(), QStringLiteral("x"));
        QVERIFY(!d->isVisible());
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("100"));
        QVERIFY(control<QRadioButton>(d, "RadioButton1")->isChecked());
        QVERIFY(control<QRadioButton>(d, "RadioButton3")->isChecked());
    }
};

// Provides main() and the application object that the widgets need; the .moc include after it
// brings in the generated code for the class defined here.
QTEST_MAIN(ElementListsTest)
#include "test_elements_lists.moc"
