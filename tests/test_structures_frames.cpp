// The frames chooser and the two frame-set page dialogs, driven through their controls.
#include "TestSupport.h"

#include "dialogs/structures/Frame.h"
#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Drives the frames chooser and the two page dialogs as a user would, by command, mouse click and
// key press, then checks which windows are visible and what text lands in the editor. A test
// builds its own bvtest::Program, so fields and open documents start fresh. The chooser's picture
// leads to one of the page dialogs, and that dialog's create button opens a new document holding
// the frame set. The helpers pick the dialog under test and fill its six edit fields. Controls are
// looked up by object name, so renaming one in a form breaks these tests.
class StructuresFramesTest : public QObject {
    Q_OBJECT

    QWidget* dialog(const bvtest::Program& p, bool rows) const {
        // The cast gives the conditional a common type: one branch is already a QWidget pointer
        // and the other converts to it. Without it the two form pointers would have to agree on a
        // type by themselves.
        return rows ? static_cast<QWidget*>(p.main().forms.Frames1) : p.main().forms.Frames2;
    }
    // Needs at least six values, since the loop indexes the list without checking its length. They
    // run file, name, size for the first frame (Edit1 to Edit3), then the same for the second
    // (Edit4 to Edit6).
    void fill(QWidget* d, const QStringList& values) const {
        const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
        for (int i = 0; i < 6; ++i)
            bvtest::control<QLineEdit>(d, names[i])->setText(values[i]);
    }

private slots:
    // Command and picture change together: both rows exercise the same chooser form, and the rows
    // flag tells which page dialog the picture has to open.
    void chooser_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("rows");
        QTest::newRow("menu, horizontal split") << "Frame1"
                                                << "Image1" << true;
        QTest::newRow("file bar, vertical split") << "Frame"
                                                  << "Image2" << false;
    }
    // Checks the fixed texts first, then makes two passes over the same chooser instance: one
    // through a picture into a page dialog, one straight out by the Cancel button.
    void chooser() {
        QFETCH(QString, command);
        QFETCH(QString, picture);
        QFETCH(bool, rows);
        bvtest::Program p;
        bv::TFrames* c = p.main().forms.Frames;
        QCOMPARE(c->objectName(), QStringLiteral("TFrames"));
        QCOMPARE(c->windowTitle(), QStringLiteral("Create frames"));
        QCOMPARE(bvtest::control<QLabel>(c, "Label1")->text(),
                 QStringLiteral("Select a frame template:"));
        QCOMPARE(bvtest::control<QWidget>(c, "Image1")->toolTip(),
                 QStringLiteral("Horizontal split"));
        QCOMPARE(bvtest::control<QWidget>(c, "Image1")->statusTip(),
                 QStringLiteral("Horizontal split"));
        QCOMPARE(bvtest::control<QWidget>(c, "Image2")->toolTip(),
                 QStringLiteral("Vertical split"));
        QCOMPARE(bvtest::control<QPushButton>(c, "BitBtn1")->text(), QStringLiteral("Cancel"));

        p.trigger(command);
        QVERIFY(c->isVisible());
        // The pictures have to be push buttons for this lookup to find them; the result is used
        // unchecked, so a picture of another widget type would give a null pointer here.
        c->findChild<QPushButton*>(picture)->click();
        QVERIFY(!c->isVisible());
        QWidget* d = dialog(p, rows);
        QVERIFY(d->isVisible());
        // The negated flag selects the other page dialog, which proves that the picture opened one
        // dialog and not both.
        QVERIFY(!dialog(p, !rows)->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(!c->isVisible()); // Cancel does not bring the chooser back

        // The second pass shows that a chooser already used once can be opened again, and that
        // cancelling it leaves the page dialog hidden.
        p.trigger(command);
        bvtest::control<QPushButton>(c, "BitBtn1")->click();
        QVERIFY(!c->isVisible());
        QVERIFY(!d->isVisible());
    }

    // The expected tab orders differ between the dialogs: the row version starts at RadioButton1
    // and visits ComboBox1 and ComboBox2 before the edits, while the column version starts at
    // RadioButton2 and reaches those boxes after Edit3. Both finish at ComboBox5.
    void pageDialogs_data() {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("rows") << true << "top"
                              << "bottom"
                              << QStringList{"RadioButton1", "RadioButton2", "ComboBox1",
                                             "ComboBox2",    "Edit1",        "Edit2",
                                             "Edit3",        "Edit4",        "Edit5",
                                             "Edit6",        "ComboBox3",    "ComboBox4",
                                             "BitBtn1",      "BitBtn2",      "ComboBox5"};
        QTest::newRow("columns") << false << "left"
                                 << "right"
                                 << QStringList{"RadioButton2", "RadioButton1", "Edit1",
                                                "Edit2",        "Edit3",        "ComboBox1",
                                                "ComboBox2",    "Edit4",        "Edit5",
                                                "Edit6",        "ComboBox3",    "ComboBox4",
                                                "BitBtn1",      "BitBtn2",      "ComboBox5"};
    }
    // Inspects the dialog without opening it, so the values seen are those it has right after the
    // program is built.
    void pageDialogs() {
        QFETCH(bool, rows);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, order);
        bvtest::Program p;
        QWidget* d = dialog(p, rows);
        QCOMPARE(d->objectName(), rows ? QStringLiteral("TFrames1") : QStringLiteral("TFrames2"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Create webpage with frames"));
        QVERIFY(bvtest::hasLabel(d, rows ? "Frameheight in:" : "Framewidth in:"));
        QVERIFY(bvtest::hasLabel(d, rows ? "Frame height:" : "Frame width:"));
        // Passing the text as the message names the label that was not found; a plain check inside
        // the loop would not tell which one failed.
        for (const char* text :
             {"Frameborder:", "HTML-file:", "Frame name:", "Scrolling:", "Resizable:", "1", "2"})
            QVERIFY2(bvtest::hasLabel(d, QString::fromLatin1(text)), text);
        QCOMPARE(bvtest::control<QRadioButton>(d, "RadioButton1")->text(),
                 QStringLiteral("Percent (%)"));
        QVERIFY(bvtest::control<QRadioButton>(d, "RadioButton1")->isChecked());
        QCOMPARE(bvtest::control<QRadioButton>(d, "RadioButton2")->text(),
                 QStringLiteral("Pixels"));
        // The two dialogs word this hint differently, not just height against width: "Enter height
        // of top frame" but "Enter the width of the left frame".
        const auto size = [&](const QString& which) {
            return rows ? "Enter height of " + which + " frame"
                        : "Enter the width of the " + which + " frame";
        };
        const QList<std::pair<const char*, QString>> hints{
            {"Edit1", "HTML-file to use with " + first + " frame"},
            {"Edit2", "Enter name to link with " + first + " frame"},
            {"Edit3", size(first)},
            {"Edit4", "HTML-file to use with " + second + " frame"},
            {"Edit5", "Enter name to link with " + second + " frame"},
            {"Edit6", size(second)}};
        for (const auto& [name, hint] : hints) {
            QCOMPARE(bvtest::control<QLineEdit>(d, name)->toolTip(), hint);
            QCOMPARE(bvtest::control<QLineEdit>(d, name)->statusTip(), hint);
            QVERIFY(bvtest::control<QLineEdit>(d, name)->text().isEmpty());
        }
        const QList<std::pair<const char*, QStringList>> boxes{{"ComboBox1", {"Auto", "No"}},
                                                               {"ComboBox2", {"Yes", "No"}},
                                                               {"ComboBox3", {"Auto", "No"}},
                                                               {"ComboBox4", {"Yes", "No"}},
                                                               {"ComboBox5", {"Yes", "No"}}};
        // The boxes are editable, so a user can type text that is not in the list. The count is
        // checked before the items, and the first item has to be the starting text.
        for (const auto& [name, items] : boxes) {
            auto* box = bvtest::control<QComboBox>(d, name);
            QVERIFY(box->isEditable());
            QCOMPARE(box->count(), 2);
            QCOMPARE(QStringList({box->itemText(0), box->itemText(1)}), items);
            QCOMPARE(box->currentText(), items.first());
        }
        QCOMPARE(bvtest::control<QPushButton>(d, "BitBtn1")->text(),
                 QStringLiteral("Create this webpage"));
        QVERIFY(bvtest::control<QPushButton>(d, "BitBtn1")->isDefault());
        QCOMPARE(bvtest::control<QPushButton>(d, "BitBtn2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(bvtest::tabOrder(d, order), order);
    }

    // Follows the whole path for two rows in percent, from menu command to finished page. The old
    // document and its text are remembered first, to prove that the page goes to a new window and
    // leaves the old one alone.
    void documentedPage() {
        bvtest::Program p;
        bv::TEditForm* before = p.active();
        const QString beforeText = before->Editor->text();
        QWidget* d = dialog(p, true);
        p.trigger("Frame1");
        bvtest::control<QPushButton>(p.main().forms.Frames, "Image1")->click();
        fill(d, {"a.htm", "top", "30", "b.htm", "bottom", "70"});
        // Return works here because BitBtn1 is the dialog's default button, so this covers the
        // keyboard way of creating the page.
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.main().documents().size(), 2);
        QVERIFY(p.active() != before);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled2"));
        QCOMPARE(before->Editor->text(), beforeText);
        // Sizes 30 and 70 become "30%,70%". The double space before MARGINHEIGHT is where the
        // border attributes would stand, the space before the closing bracket is where NORESIZE
        // would, and no line break follows the last tag.
        QCOMPARE(p.editor().text(),
                 QStringLiteral(
                     "<HTML>\r\n<HEAD>\r\n<TITLE>Framepage</TITLE>\r\n</HEAD>\r\n"
                     "<FRAMESET ROWS=\"30%,70%\" >\r\n"
                     "<FRAME SRC=\"a.htm\" NAME=\"top\" SCROLLING=\"Auto\"  MARGINHEIGHT=1 "
                     "MARGINWIDTH=1 >\r\n"
                     "<FRAME SRC=\"b.htm\" NAME=\"bottom\" SCROLLING=\"Auto\"  MARGINHEIGHT=1 "
                     "MARGINWIDTH=1 >\r\n"
                     "</FRAMESET>\r\n<NOFRAMES></NOFRAMES>\r\n</HTML>"));

        // The fields keep what was used; a second page gets a window of its own.
        p.main().forms.Frames1->showDialog();
        // Edit1 and Edit6 are the first and last fields filled above, so they sample both frames.
        QCOMPARE(bvtest::control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("a.htm"));
        QCOMPARE(bvtest::control<QLineEdit>(d, "Edit6")->text(), QStringLiteral("70"));
        bvtest::control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(p.main().documents().size(), 3);
    }

    // Takes the non-default choice for most settings, so that each leaves a mark in the page:
    // plain pixel sizes, border attributes, a scrolling value and NORESIZE on the left frame.
    void columnsInPixelsWithoutBorder() {
        bvtest::Program p;
        QWidget* d = dialog(p, false);
        p.trigger("Frame");
        bvtest::control<QPushButton>(p.main().forms.Frames, "Image2")->click();
        fill(d, {"l.htm", "left", "100", "r.htm", "right", "200"});
        bvtest::control<QRadioButton>(d, "RadioButton2")->click();
        // "No" in this box adds FRAMEBORDER="yes" BORDER=0 to the frame set and to both frames;
        // the starting value "Yes" adds nothing.
        bvtest::control<QComboBox>(d, "ComboBox5")->setEditText("No");
        bvtest::control<QComboBox>(d, "ComboBox1")->setEditText("No");
        bvtest::control<QComboBox>(d, "ComboBox2")->setEditText("No");
        bvtest::control<QComboBox>(d, "ComboBox4")
            ->setEditText("no"); // not exactly "No": resizable
        bvtest::control<QPushButton>(d, "BitBtn1")->click();
        const QStringList lines = p.editor().text().split("\r\n");
        // Four lines of head come first, so index 4 is the frame set, 5 and 6 are the frames, and
        // 7 to 9 close the page.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[4],
                 QStringLiteral("<FRAMESET COLS=\"100,200\" FRAMEBORDER=\"yes\" BORDER=0>"));
        QCOMPARE(lines[5], QStringLiteral("<FRAME SRC=\"l.htm\" NAME=\"left\" SCROLLING=\"No\" "
                                          "FRAMEBORDER=\"yes\" BORDER=0 MARGINHEIGHT=1 "
                                          "MARGINWIDTH=1 NORESIZE>"));
        QCOMPARE(lines[6], QStringLiteral("<FRAME SRC=\"r.htm\" NAME=\"right\" SCROLLING=\"Auto\" "
                                          "FRAMEBORDER=\"yes\" BORDER=0 MARGINHEIGHT=1 "
                                          "MARGINWIDTH=1 >"));
    }

    // Opens the dialog directly, without the chooser. Cancel must hide it without resetting the
    // text or the radio button, and the document count must stay at the one the program starts
    // with.
    void cancelKeepsFieldsAndWritesNothing() {
        bvtest::Program p;
        QWidget* d = dialog(p, true);
        p.main().forms.Frames1->showDialog();
        bvtest::control<QLineEdit>(d, "Edit2")->setText("kept");
        bvtest::control<QRadioButton>(d, "RadioButton2")->click();
        bvtest::control<QPushButton>(d, "BitBtn2")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.main().documents().size(), 1);
        p.main().forms.Frames1->showDialog();
        QCOMPARE(bvtest::control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("kept"));
        QVERIFY(bvtest::control<QRadioButton>(d, "RadioButton2")->isChecked());
    }

    void writtenAlsoWithNoPageOpen() {
        bvtest::Program p;
        // Clears the modified flag so that the page has no unsaved changes when it is closed.
        p.editor().setModified(false);
        p.active()->close();
        // Objects released through deleteLater wait for the event loop, which this test does not
        // return to, so their deletion is forced here before the empty list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.main().documents().isEmpty());
        p.main().forms.Frames2->showDialog();
        bvtest::control<QPushButton>(dialog(p, false), "BitBtn1")->click();
        QCOMPARE(p.main().documents().size(), 1);
        // With both size fields empty and percent still selected, the sign is added to nothing,
        // which gives "%,%". The page is written all the same.
        QCOMPARE(p.editor().text().split("\r\n")[4], QStringLiteral("<FRAMESET COLS=\"%,%\" >"));
        QVERIFY(p.editor().modified());
    }
};

// Supplies a main with a QApplication, which widgets need before they can be created. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(StructuresFramesTest)
#include "test_structures_frames.moc"
