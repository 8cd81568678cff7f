// The table dialog and its "Extra HTML" window, driven through their controls.
#include "TestSupport.h"

#include "dialogs/structures/Table.h"
#include "dialogs/structures/XTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The five blanks in front and the two inside belong to what the tests expect, because the page
// text is compared character for character and this string is also what gets counted in the
// largest table.
const QString Cell = QStringLiteral("     <TD>  </TD>");

// The default table's lines, each followed by a line break.
QString defaultTable(const QString& eol = QStringLiteral("\r\n")) {
    // The join puts a break between the five lines but not behind the last, so one more is added.
    // The placement rows rely on that final break being there when they cut it off again.
    return QStringList{"<TABLE >", "<TR>", Cell, "</TR>", "</TABLE>"}.join(eol) + eol;
}

} // namespace

// Each test builds its own bvtest::Program, reaches the two dialogs through main().forms and finds
// their controls by object name. Values go in through the controls, BitBtn1 or a key finishes the
// dialog, and the result is read back from the editor's text. Functions ending in _data supply
// rows that Qt Test passes one at a time to the function of the same name.
class StructuresTableTest : public QObject {
    Q_OBJECT
private slots:
    // Fixes the texts, hints, defaults and tab order of the table dialog. The dialog is not opened
    // here, so these must hold as soon as the program is built.
    void controls() {
        bvtest::Program p;
        bv::TTables* t = p.main().forms.Tables;
        QCOMPARE(t->objectName(), QStringLiteral("TTables"));
        QCOMPARE(t->windowTitle(), QStringLiteral("Create table"));
        QVERIFY(bvtest::control<QLabel>(t, "Label1")->font().bold());
        QCOMPARE(bvtest::control<QLabel>(t, "Label1")->text(), QStringLiteral("Table settings:"));
        QVERIFY(bvtest::control<QLabel>(t, "Label2")->font().bold());
        QCOMPARE(bvtest::control<QLabel>(t, "Label2")->text(), QStringLiteral("Extra options:"));
        QCOMPARE(bvtest::control<QLabel>(t, "Label3")->text(), QStringLiteral("Number of rows:"));
        QCOMPARE(bvtest::control<QLabel>(t, "Label4")->text(),
                 QStringLiteral("Number of columns:"));
        QCOMPARE(bvtest::control<QLabel>(t, "Label5")->text(), QStringLiteral("Table height:"));
        QCOMPARE(bvtest::control<QLabel>(t, "Label6")->text(), QStringLiteral("Table width:"));
        // Both count boxes are editable, so the six items are suggestions and not a limit; other
        // tests type values such as "$2" and "1000" into them.
        for (const char* name : {"ComboBox1", "ComboBox2"}) {
            auto* box = bvtest::control<QComboBox>(t, name);
            QVERIFY(box->isEditable());
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            // Comparing the collected list in one go catches a missing item, an extra one and a
            // wrong order alike.
            QCOMPARE(items, (QStringList{"1", "2", "3", "4", "5", "6"}));
            QCOMPARE(box->currentText(), QStringLiteral("1"));
        }
        const QList<std::pair<const char*, QString>> hints{
            {"ComboBox1", "Enter number of rows in table"},
            {"ComboBox2", "Enter number of columns in table"},
            {"CheckBox1", "Check to display a border"},
            {"CheckBox2", "The caption appears at the top of the table"},
            {"Edit2", "Empty space between the cells"},
            {"Edit3", "Empty space in the cell"},
            {"Edit4", "Enter table height"},
            {"Edit5", "Enter table width"}};
        for (const auto& [name, hint] : hints) {
            // The names cover combo boxes, check boxes and edits, so the lookup uses their common
            // base class, which also holds the tool tip and the status tip.
            QWidget* w = bvtest::control<QWidget>(t, name);
            QCOMPARE(w->toolTip(), hint);
            QCOMPARE(w->statusTip(), hint);
        }
        // CheckBox5 has an empty caption because it switches two fields together, Edit4 and Edit5,
        // whose names are shown by Label5 and Label6.
        const QList<std::pair<const char*, QString>> captions{{"CheckBox1", "Border"},
                                                              {"CheckBox2", "Caption:"},
                                                              {"CheckBox3", "Cellspacing:"},
                                                              {"CheckBox4", "Cellpadding:"},
                                                              {"CheckBox5", ""}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(bvtest::control<QCheckBox>(t, name)->text(), caption);
        QCOMPARE(bvtest::control<QPushButton>(t, "BitBtn1")->text(),
                 QStringLiteral("Create table"));
        // Being the default button is what lets the Return key create the table;
        // optionsThroughTheControls depends on it.
        QVERIFY(bvtest::control<QPushButton>(t, "BitBtn1")->isDefault());
        QCOMPARE(bvtest::control<QPushButton>(t, "BitBtn2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(bvtest::control<QPushButton>(t, "BitBtn3")->text(), QStringLiteral("Extra HTML"));
        // The expected order follows the fields down to Edit5, then takes Extra HTML ahead of
        // Create table and Cancel.
        const QStringList order{"ComboBox1", "ComboBox2", "CheckBox1", "CheckBox2", "Edit1",
                                "CheckBox3", "Edit2",     "CheckBox4", "Edit3",     "CheckBox5",
                                "Edit4",     "Edit5",     "BitBtn3",   "BitBtn1",   "BitBtn2"};
        QCOMPARE(bvtest::tabOrder(t, order), order);
    }

    void menuAndButtonOpenIt_data() {
        // The menu item and the file bar button are separate commands whose names differ by the
        // trailing 1; both must open the same dialog.
        QTest::addColumn<QString>("command");
        QTest::newRow("menu item") << "Table1";
        QTest::newRow("file bar button") << "Table";
    }
    void menuAndButtonOpenIt() {
        QFETCH(QString, command);
        bvtest::Program p;
        p.trigger(command);
        QVERIFY(p.main().forms.Tables->isVisible());
        // CustomizeWindowHint turns off Qt's default title bar hints, so the close button is
        // absent unless it is asked for, which the next check rules out.
        QVERIFY(p.main().forms.Tables->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!p.main().forms.Tables->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // Each edit follows its check box: enabled in the window colour, or disabled in the
    // button-face colour, always keeping its text.
    void checkBoxesSwitchTheirFields_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("caption") << "CheckBox2" << QStringList{"Edit1"};
        QTest::newRow("cell spacing") << "CheckBox3" << QStringList{"Edit2"};
        QTest::newRow("cell padding") << "CheckBox4" << QStringList{"Edit3"};
        // This row has two edits because one click on CheckBox5 must switch both of them.
        QTest::newRow("height and width") << "CheckBox5" << QStringList{"Edit4", "Edit5"};
    }
    void checkBoxesSwitchTheirFields() {
        QFETCH(QString, box);
        QFETCH(QStringList, edits);
        bvtest::Program p;
        bv::TTables* t = p.main().forms.Tables;
        // The two colours are read from the dialog's own palette, so the test does not depend on
        // the theme it runs under.
        const QColor window = t->palette().color(QPalette::Base);
        const QColor face = t->palette().color(QPalette::Button);
        // If the two colours were equal, the comparisons in the lambda could not tell an enabled
        // edit from a disabled one.
        QVERIFY(window != face);
        auto* check = t->findChild<QCheckBox*>(box);
        // A failing QCOMPARE returns from this lambda and not from the test, so the failure is
        // recorded but the steps after the call still run.
        const auto state = [&](bool on) {
            for (const QString& name : edits) {
                auto* e = t->findChild<QLineEdit*>(name);
                QCOMPARE(e->isEnabled(), on);
                QCOMPARE(e->palette().color(QPalette::Base), on ? window : face);
            }
        };
        state(false);
        check->click();
        state(true);
        // Each edit gets a text made from its own name, such as "Edit4x", so a text that was lost
        // or swapped between two edits would show.
        for (const QString& name : edits)
            t->findChild<QLineEdit*>(name)->setText(name + "x");
        check->click();
        state(false);
        for (const QString& name : edits)
            QCOMPARE(t->findChild<QLineEdit*>(name)->text(), name + "x");
        // The other edits did not move.
        for (const char* other : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            if (!edits.contains(QString::fromLatin1(other)))
                QVERIFY(!bvtest::control<QLineEdit>(t, other)->isEnabled());
    }

    // Where the table goes and what follows it, for each place of the caret.
    void placement_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Inside a line the break moves from the end of the table to its front. With "ab|cd" the
        // page becomes "ab", a break, the five table lines and then "cd" directly behind
        // "</TABLE>".
        const QString inLine = "\r\n" + defaultTable().chopped(2); // breaks in front instead
        QTest::newRow("empty document") << "" << 0 << 0 << defaultTable();
        QTest::newRow("start of the document") << "ab" << 0 << 0 << defaultTable() + "ab";
        // Carriage return and line feed count as one position each, so in "ab\r\ncd" the "c" that
        // starts the second line is at 4.
        QTest::newRow("start of a line")
            << "ab\r\ncd" << 4 << 0 << "ab\r\n" + defaultTable() + "cd";
        QTest::newRow("behind the last line break") << "ab\r\n"
                                                    << 4 << 0 << "ab\r\n" + defaultTable();
        QTest::newRow("inside a line") << "abcd\r\nef" << 2 << 0 << "ab" + inLine + "cd\r\nef";
        QTest::newRow("end of a line") << "ab\r\ncd" << 2 << 0 << "ab" + inLine + "\r\ncd";
        QTest::newRow("end of the document") << "ab" << 2 << 0 << "ab" + inLine;
        // Start 1 and length 3 select "bcd". The table goes in at the start of the selection and
        // does not replace it, so "bcdef" follows in full.
        QTest::newRow("selection is kept behind") << "abcdef" << 1 << 3 << "a" + inLine + "bcdef";
        // Positions count characters, not bytes: the second line starts at 4, although the UTF-8
        // bytes before it number 2 + 3 + 2 = 7.
        QTest::newRow("non-ASCII text")
            << "\u00e9\u20ac\r\n\u00fc" << 4 << 0 << "\u00e9\u20ac\r\n" + defaultTable() + "\u00fc";
    }
    void placement() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(text);
        // The start is set before the length, since the length is counted from the start.
        e.setSelStart(start);
        e.setSelLength(length);
        p.trigger("Table1");
        bv::TTables* t = p.main().forms.Tables;
        bvtest::control<QPushButton>(t, "BitBtn1")->click();
        QCOMPARE(e.text(), expected);
        // The caret ends behind the whole text and not behind the table: in the row with "ab" and
        // caret 0 it stands after "ab".
        QCOMPARE(e.selStart(), e.textLength());
        QCOMPARE(e.selLength(), 0);
        QVERIFY(!t->isVisible());
        QCOMPARE(p.platform().count("error"), 0);
    }

    void theTextBehindKeepsItsColoursAndOneUndoStep() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // "head" and its break take positions 0 to 5, so the "<B>" to be coloured begins at 6,
        // which is also where the table will be inserted.
        const QString page = QStringLiteral("head\r\n<B>behind</B>\r\n");
        e.setText(page);
        e.setSelStart(6);
        e.setSelLength(3);
        e.setSelAttributes(bv::CharAttributes{std::nullopt, std::nullopt, QColor(Qt::red)});
        // Setting the start again puts the insertion point right in front of the coloured tag, the
        // place where colours could be lost or spread.
        e.setSelStart(6);
        p.trigger("Table1");
        bvtest::control<QPushButton>(p.main().forms.Tables, "BitBtn1")->click();
        // The tag has moved by the length of the inserted table, so it is searched for again. The
        // default table holds no "<B>" that could be found in its place.
        const qsizetype tag = e.text().indexOf(QStringLiteral("<B>"));
        QCOMPARE(e.text().mid(tag), page.mid(6));
        // Were the tag still at 6, nothing would have been inserted and the checks around this one
        // would prove nothing.
        QVERIFY(tag > 6);
        QCOMPARE(e.attributesAt(tag).color, std::optional<QColor>(QColor(Qt::red)));
        // Three characters on is the "b" of "behind", which was never coloured; the red must not
        // have spread to it.
        QCOMPARE(e.attributesAt(tag + 3).color, std::nullopt);
        // The table has several lines, yet a single undo has to bring back the whole page.
        e.undoLast();
        QCOMPARE(e.text(), page);
    }

    void optionsThroughTheControls() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QString());
        bv::TTables* t = p.main().forms.Tables;
        p.trigger("Table");
        // "$2" counts as two rows and the blanks in front of the 3 are accepted, while a blank
        // behind a number is refused, as wrongCounts shows.
        bvtest::control<QComboBox>(t, "ComboBox1")->setEditText("$2");
        bvtest::control<QComboBox>(t, "ComboBox2")->setEditText("  3");
        bvtest::control<QCheckBox>(t, "CheckBox1")->click();
        bvtest::control<QCheckBox>(t, "CheckBox2")->click();
        bvtest::control<QLineEdit>(t, "Edit1")->setText("Prices");
        bvtest::control<QCheckBox>(t, "CheckBox3")->click();
        bvtest::control<QLineEdit>(t, "Edit2")->setText("1");
        bvtest::control<QCheckBox>(t, "CheckBox4")->click();
        bvtest::control<QLineEdit>(t, "Edit3")->setText("4");
        bvtest::control<QCheckBox>(t, "CheckBox5")->click();
        // Letters stand in for the sizes: height and width are copied into the tag as typed,
        // without the number check the counts get. Height is the first field, yet WIDTH comes
        // first in the tag.
        bvtest::control<QLineEdit>(t, "Edit4")->setText("H");
        bvtest::control<QLineEdit>(t, "Edit5")->setText("W");
        QTest::keyClick(t, Qt::Key_Return); // the default button
        // Three cells for the column count "  3"; the same row is expected twice for the row count
        // "$2".
        const QString row = QStringList{"<TR>", Cell, Cell, Cell, "</TR>"}.join("\r\n");
        // Two blanks precede BORDER because the bare tag "<TABLE >" already has one and the option
        // brings its own.
        QCOMPARE(e.text(), "<TABLE  BORDER WIDTH=W HEIGHT=H CELLSPACING=1 CELLPADDING=4>\r\n"
                           "<CAPTION>Prices</CAPTION>\r\n" +
                               row + "\r\n" + row + "\r\n</TABLE>\r\n");

        // The dialog comes back in its start state.
        p.trigger("Table1");
        // Creating a table resets the dialog too, not just Cancel, so nothing from the last table
        // may be left when it is opened again.
        QCOMPARE(bvtest::control<QComboBox>(t, "ComboBox1")->currentText(), QStringLiteral("1"));
        QCOMPARE(bvtest::control<QComboBox>(t, "ComboBox2")->currentText(), QStringLiteral("1"));
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            QVERIFY(!bvtest::control<QCheckBox>(t, name)->isChecked());
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
            QVERIFY(bvtest::control<QLineEdit>(t, name)->text().isEmpty());
            QVERIFY(!bvtest::control<QLineEdit>(t, name)->isEnabled());
        }
    }

    // The check box decides about the caption, not the text in its field: Edit1 keeps "Gone" while
    // disabled, and still no CAPTION line may appear.
    void uncheckedCaptionIsNotWritten() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QString());
        bv::TTables* t = p.main().forms.Tables;
        p.trigger("Table1");
        bvtest::control<QCheckBox>(t, "CheckBox2")->click();
        bvtest::control<QLineEdit>(t, "Edit1")->setText("Gone");
        bvtest::control<QCheckBox>(t, "CheckBox2")->click();
        bvtest::control<QPushButton>(t, "BitBtn1")->click();
        QCOMPARE(e.text(), defaultTable());
    }

    void lineBreaksInThePagesOwnStyle() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // The format is copied and put back with just its line break changed, so its other
        // settings stay as they were.
        bv::TextFormat lf = e.format();
        lf.lineBreak = bv::LineBreak::LF;
        e.setFormat(lf);
        e.setText("ab\ncd");
        // With a one-character break the second line of "ab\ncd" starts at 3, so the table is
        // placed as at the start of a line.
        e.setSelStart(3);
        // The extra HTML lives in a variable shared by both dialogs, so it can be set without
        // opening the second window. Its "\r\n" has to come out as "\n", giving "X" and then ">"
        // on a line of its own.
        bv::TableExtraHtml = "X\r\n";
        p.trigger("Table1");
        bvtest::control<QPushButton>(p.main().forms.Tables, "BitBtn1")->click();
        QCOMPARE(e.text(), "ab\n<TABLE X\n>\n<TR>\n" + Cell + "\n</TR>\n</TABLE>\ncd");
    }

    void cancelResetsAndWritesNothing() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // The new program's own text serves as the reference, whatever it holds.
        const QString before = e.text();
        bv::TTables* t = p.main().forms.Tables;
        p.trigger("Table1");
        bvtest::control<QComboBox>(t, "ComboBox1")->setEditText("4");
        bvtest::control<QCheckBox>(t, "CheckBox5")->click();
        bvtest::control<QLineEdit>(t, "Edit4")->setText("9");
        // Escape has to act like the Cancel button: close, write nothing and reset the controls
        // changed above.
        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(!t->isVisible());
        QCOMPARE(e.text(), before);
        QCOMPARE(bvtest::control<QComboBox>(t, "ComboBox1")->currentText(), QStringLiteral("1"));
        QVERIFY(!bvtest::control<QCheckBox>(t, "CheckBox5")->isChecked());
        QVERIFY(bvtest::control<QLineEdit>(t, "Edit4")->text().isEmpty());
        QVERIFY(!bvtest::control<QLineEdit>(t, "Edit4")->isEnabled());
    }

    // A count that is not a whole number, or a table too large to build, is reported and the
    // page comes out exactly as it went in, with the dialog open as it was.
    void wrongCounts_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters for rows") << "abc"
                                          << "1"
                                          << "'abc' is not a valid integer value.";
        // An empty field is not taken as zero or one; it is reported with empty quotes.
        QTest::newRow("empty rows") << ""
                                    << "2"
                                    << "'' is not a valid integer value.";
        // The row count is valid here, so the error has to come from the check of the columns.
        QTest::newRow("bad columns") << "2"
                                     << "3x"
                                     << "'3x' is not a valid integer value.";
        QTest::newRow("trailing blank") << "2 "
                                        << "3"
                                        << "'2 ' is not a valid integer value.";
        // The limit applies to the product and not to either count: 100000 rows by 100 columns
        // make 10000000 cells, above the 100000 allowed.
        QTest::newRow("too many cells")
            << "100000"
            << "100"
            << "A table of 10000000 cells is too large; at most 100000 cells can be created at "
               "once.";
    }
    void wrongCounts() {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(QString, message);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText("head\r\ntail");
        // The mark is cleared after the text is set, so the later check shows whether the refused
        // attempt marked the page as modified.
        e.setModified(false);
        e.setSelStart(2);
        // Positions 2 to 6 select "ad", the line break and "t", so the selection that must survive
        // spans two lines.
        e.setSelLength(5);
        bv::TTables* t = p.main().forms.Tables;
        p.trigger("Table1");
        bvtest::control<QComboBox>(t, "ComboBox1")->setEditText(rows);
        bvtest::control<QComboBox>(t, "ComboBox2")->setEditText(columns);
        bvtest::control<QCheckBox>(t, "CheckBox1")->click();
        bvtest::control<QPushButton>(t, "BitBtn1")->click();
        // Comparing the whole list also proves that the error was reported once and not once for
        // each field.
        QCOMPARE(p.platform().texts("error"), QStringList{message});
        QCOMPARE(e.text(), QStringLiteral("head\r\ntail"));
        QCOMPARE(e.selStart(), 2);
        QCOMPARE(e.selLength(), 5);
        QVERIFY(!e.modified());
        QVERIFY(t->isVisible());
        QCOMPARE(bvtest::control<QComboBox>(t, "ComboBox1")->currentText(), rows);
        QCOMPARE(bvtest::control<QComboBox>(t, "ComboBox2")->currentText(), columns);
        QVERIFY(bvtest::control<QCheckBox>(t, "CheckBox1")->isChecked());
    }

    void largestTableIsBuilt() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText("x");
        e.setSelStart(0);
        bv::TTables* t = p.main().forms.Tables;
        p.trigger("Table1");
        // 1000 rows by 100 columns make exactly 100000 cells, so the limit itself is still
        // allowed.
        bvtest::control<QComboBox>(t, "ComboBox1")->setEditText("1000");
        bvtest::control<QComboBox>(t, "ComboBox2")->setEditText("100");
        bvtest::control<QPushButton>(t, "BitBtn1")->click();
        QCOMPARE(p.platform().count("error"), 0);
        const QString text = e.text();
        QCOMPARE(text.count(Cell), 100000);
        QCOMPARE(text.count("<TR>"), 1000);
        // The "x" that stood behind the caret must follow the closing line, which shows that the
        // table was written to its end.
        QVERIFY(text.endsWith("</TABLE>\r\nx"));
    }

    // Follows the extra HTML from the memo to the stored text and into the tag: typed and kept
    // with OK, untouched by the table's own Cancel, replaced by a second entry, and dropped by the
    // window's Cancel.
    void extraHtml() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        bv::TTables* t = p.main().forms.Tables;
        bv::TXTables* x = p.main().forms.XTables;
        QCOMPARE(x->objectName(), QStringLiteral("TXTables"));
        QCOMPARE(x->windowTitle(), QStringLiteral("Extra HTML"));
        QCOMPARE(bvtest::control<QLabel>(x, "Label1")->text(),
                 QStringLiteral("Enter all extra HTML or JavaScript code for the <TABLE> tag:"));
        QVERIFY(bvtest::control<QLabel>(x, "Label1")->font().bold());
        QVERIFY(bvtest::control<QPushButton>(x, "BitBtn1")->isDefault());
        auto* memo = bvtest::control<QPlainTextEdit>(x, "Memo1");
        QCOMPARE(memo->toPlainText(), QStringLiteral("\n")); // two empty lines
        // With the caret at the very start, typing fills the first line and leaves the second
        // empty line behind it.
        QCOMPARE(memo->textCursor().position(), 0);

        p.trigger("Table1");
        bvtest::control<QPushButton>(t, "BitBtn3")->click();
        QVERIFY(x->isVisible());
        QVERIFY(t->isVisible());
        QTest::keyClicks(memo, "ID=t");
        bvtest::control<QPushButton>(x, "BitBtn1")->click();
        QVERIFY(!x->isVisible());
        // The empty second line is what adds the break behind "ID=t".
        QCOMPARE(bv::TableExtraHtml, QStringLiteral("ID=t\r\n"));
        // OK also empties the memo, so the next entry starts from nothing and not from the two
        // empty lines.
        QVERIFY(memo->toPlainText().isEmpty());

        // Creates a table on an emptied page and returns what stands before the first row: the
        // whole opening tag, including breaks inside it. It leaves the table dialog closed.
        const auto table = [&] {
            e.setText(QString());
            p.trigger("Table1");
            bvtest::control<QPushButton>(t, "BitBtn1")->click();
            return e.text().section("\r\n<TR>", 0, 0);
        };
        QCOMPARE(table(), QStringLiteral("<TABLE ID=t\r\n>"));
        p.trigger("Table1");
        bvtest::control<QPushButton>(t, "BitBtn2")->click(); // the table's Cancel keeps it
        QCOMPARE(table(), QStringLiteral("<TABLE ID=t\r\n>"));

        // table() has closed the dialog, but click() works on a button whose window is hidden, so
        // Extra HTML opens all the same.
        bvtest::control<QPushButton>(t, "BitBtn3")->click();
        QTest::keyClicks(memo, "A");
        QTest::keyClick(memo, Qt::Key_Return); // a new line in the memo, not OK
        QVERIFY(x->isVisible());
        QTest::keyClicks(memo, "B");
        bvtest::control<QPushButton>(x, "BitBtn1")->click();
        // The memo was empty this time, so the text has no break at its end and ">" follows "B"
        // directly.
        QCOMPARE(table(), QStringLiteral("<TABLE A\r\nB>"));

        bvtest::control<QPushButton>(t, "BitBtn3")->click();
        QTest::keyClicks(memo, "unused");
        QTest::keyClick(x, Qt::Key_Escape); // Cancel clears the stored text
        QVERIFY(!x->isVisible());
        QVERIFY(memo->toPlainText().isEmpty());
        // Cancel drops more than the unsaved "unused": the "A\r\nB" stored by the earlier OK is
        // gone as well.
        QVERIFY(bv::TableExtraHtml.isEmpty());
        QCOMPARE(table(), QStringLiteral("<TABLE >"));
    }

    void nothingWrittenWithoutADocument() {
        bvtest::Program p;
        // With no changes marked, closing the page has no unsaved work to deal with.
        p.editor().setModified(false);
        p.active()->close();
        // Objects released with deleteLater() go when their DeferredDelete event is delivered, so
        // it is sent by hand before the documents are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.main().documents().isEmpty());
        bv::TTables* t = p.main().forms.Tables;
        // The dialog is opened directly, without a command. Its button must then do nothing: no
        // error and no new document.
        t->showDialog();
        bvtest::control<QPushButton>(t, "BitBtn1")->click();
        QCOMPARE(p.platform().count("error"), 0);
        QVERIFY(p.main().documents().isEmpty());
    }
};

// Q_OBJECT is used in a class defined in a source file, so its generated moc code has to be
// included below the class.
QTEST_MAIN(StructuresTableTest)
#include "test_structures_table.moc"
