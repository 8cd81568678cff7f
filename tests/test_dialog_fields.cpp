// The shared builders the dialogs are made of, on their own: the check box tied to its fields,
// the choice of a file on disk or on the web with its browse button, what Enter does to a typed
// combo text, the program-wide values' reset, and dialogs that do without their companions.
#include "TestSupport.h"
#include "test_elements_support.h"

#include "dialogs/elements/FontColor.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame.h"
#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/Table.h"
#include "platform/DialogFields.h"
#include "platform/ProgramValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace bvtest;
using bv::SourcePicker;

namespace {

// A window holding a picker, laid out as the dialogs lay it out.
struct PickerWindow {
    // Takes the two settings that differ between tests; everything else about the picker is fixed
    // here. The disk choice gets the name of a label for its words, while the web choice passes
    // nullptr, so its words go on the radio button itself, as sourceChoiceWords checks.
    explicit PickerWindow(SourcePicker::OtherField other, const char* diskLabel = "Label1") {
        picker = new SourcePicker(&window,
                                  {QStringLiteral("On disk:"), diskLabel, QStringLiteral("Where?")},
                                  {QStringLiteral("On the web:"), nullptr, QStringLiteral("URL?")},
                                  "Label4", QStringLiteral("Pictures|*.gif|All files|*.*"), other);
        // A layout constructed with a widget installs itself there and belongs to it, so the
        // layout needs no delete of its own.
        picker->addRowsTo(new QVBoxLayout(&window));
        // Runs last, once the controls exist, so a test begins with the disk choice made and both
        // fields empty.
        picker->reset();
    }
    // The helpers find controls by object name, which ties the tests to the names the picker
    // gives: Edit1 and RadioButton1 for the disk, Edit2 and RadioButton2 for the web.
    QLineEdit* edit(const char* name) { return control<QLineEdit>(&window, name); }
    QRadioButton* radio(const char* name) { return control<QRadioButton>(&window, name); }
    QToolButton* browse() { return control<QToolButton>(&window, "SpeedButton1"); }

    QDialog window;
    SourcePicker* picker;
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot with a _data twin once per row
// of that table. The widgets are local to each test. Where a test must show that nothing was
// reported, it opens a ScriptedScope before making the widgets and counts the recorded "error"
// calls at the end.
class DialogFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // However the box changes, its fields follow it; their texts stay.
    void tiedFieldsFollowTheirBox_data() {
        // The bool is the state wanted after the change. Clicking and pressing Space ignore it
        // because they toggle, which works only as long as the test starts from an unchecked box
        // and asks for true, then false.
        QTest::addColumn<std::function<void(QCheckBox*, bool)>>("change");
        QTest::newRow("clicked") << std::function<void(QCheckBox*, bool)>(
            [](QCheckBox* box, bool) { box->click(); });
        QTest::newRow("set by the program") << std::function<void(QCheckBox*, bool)>(
            [](QCheckBox* box, bool on) { box->setChecked(on); });
        QTest::newRow("Space on the box") << std::function<void(QCheckBox*, bool)>(
            [](QCheckBox* box, bool) { QTest::keyClick(box, Qt::Key_Space); });
    }
    void tiedFieldsFollowTheirBox() {
        QFETCH(std::function<void(QCheckBox*, bool)>, change);
        ScriptedScope scripted;
        QDialog window;
        QCheckBox* box = bv::makeCheck(&window, "CheckBox1", QStringLiteral("Both"));
        QLineEdit* edit = bv::makeEdit(&window, "Edit1");
        QComboBox* combo =
            bv::makeCombo(&window, "ComboBox1", {QStringLiteral("1")}, QStringLiteral("1"));
        // Set before the fields are tied, so the final comparison covers both the disabling done
        // by tying and the two changes after it.
        edit->setText(QStringLiteral("kept"));
        bv::tieFields(box, {edit, combo});
        window.show();
        // No change has been made yet: tying to an unchecked box must disable the fields by
        // itself.
        QVERIFY(paintedDisabled(edit));
        QVERIFY(paintedDisabled(combo));
        // An editable combo box shows its text in a child line edit, which has to be checked apart
        // from the combo around it.
        QVERIFY(paintedDisabled(combo->lineEdit()));

        change(box, true);
        QVERIFY(box->isChecked());
        QVERIFY(paintedEnabled(edit));
        QVERIFY(paintedEnabled(combo));
        QVERIFY(paintedEnabled(combo->lineEdit()));
        change(box, false);
        QVERIFY(!box->isChecked());
        QVERIFY(paintedDisabled(edit));
        QVERIFY(paintedDisabled(combo));
        QCOMPARE(edit->text(), QStringLiteral("kept"));
        QCOMPARE(combo->currentText(), QStringLiteral("1"));
        QCOMPARE(scripted->count(QStringLiteral("error")), 0);
    }

    void aBoxCheckedAlreadyEnablesItsFieldsAtOnce() {
        QDialog window;
        QCheckBox* box = bv::makeCheck(&window, "CheckBox1", QStringLiteral("On"));
        box->setChecked(true);
        QLineEdit* edit = bv::makeEdit(&window, "Edit1");
        // An edit could be enabled simply because it was made that way. Disabling it first means
        // that the enabled look at the end can come only from tieFields reading the box's present
        // state.
        bv::setFieldEnabled(edit, false);
        bv::tieFields(box, {edit});
        QVERIFY(paintedEnabled(edit));
    }

    void aFieldThatIsGoneIsLeftOut() {
        ScriptedScope scripted;
        QDialog window;
        QCheckBox* box = bv::makeCheck(&window, "CheckBox1", QStringLiteral("On"));
        auto* gone = bv::makeEdit(&window, "Edit1");
        QLineEdit* stays = bv::makeEdit(&window, "Edit2");
        bv::tieFields(box, {gone, stays});
        // Deleting a child widget also takes it out of its parent, so the window will not delete
        // it again. The tie, however, was given its pointer and must notice that the widget is
        // gone before the click reaches it.
        delete gone;
        box->click();
        // Edit2 comes after the deleted field in the list, so this also shows that the rest of the
        // list is still handled.
        QVERIFY(paintedEnabled(stays));
        QCOMPARE(scripted->count(QStringLiteral("error")), 0);
    }

    // The source choice: the chosen field in the window colour, the other in the button-face
    // colour, the browse button only beside the disk path; the other field's text kept or
    // emptied as the dialog wants it.
    void sourceChoice_data() {
        QTest::addColumn<SourcePicker::OtherField>("other");
        QTest::newRow("texts kept") << SourcePicker::OtherField::Kept;
        QTest::newRow("other emptied") << SourcePicker::OtherField::Emptied;
    }
    void sourceChoice() {
        QFETCH(SourcePicker::OtherField, other);
        // Decides what the field that loses the choice should hold. The chosen field keeps its
        // text in both rows.
        const bool emptied = other == SourcePicker::OtherField::Emptied;
        PickerWindow w(other);
        w.window.show();
        QVERIFY(w.radio("RadioButton1")->isChecked());
        QVERIFY(w.picker->fromDisk());
        QVERIFY(paintedEnabled(w.edit("Edit1")));
        QVERIFY(paintedDisabled(w.edit("Edit2")));
        QVERIFY(w.browse()->isVisible());

        w.edit("Edit1")->setText(QStringLiteral("C:\\pics\\a.gif"));
        w.edit("Edit2")->setText(QStringLiteral("www.example.org/a.gif"));
        // Both fields hold text at this point, though only the disk was chosen. The switch may
        // empty Edit1, the field being left, but never Edit2, the one being chosen.
        w.radio("RadioButton2")->click();
        QVERIFY(!w.picker->fromDisk());
        QVERIFY(paintedDisabled(w.edit("Edit1")));
        QVERIFY(paintedEnabled(w.edit("Edit2")));
        QVERIFY(!w.browse()->isVisible());
        QCOMPARE(w.edit("Edit1")->text(), emptied ? QString() : QStringLiteral("C:\\pics\\a.gif"));
        QCOMPARE(w.picker->chosenText(), QStringLiteral("www.example.org/a.gif"));

        // Writes to the disk path while it is disabled. When the disk is chosen again, "b.gif"
        // must survive even in the emptying row, and the web address is now the one to go.
        w.edit("Edit1")->setText(QStringLiteral("b.gif"));
        w.radio("RadioButton1")->click();
        QVERIFY(paintedEnabled(w.edit("Edit1")));
        QVERIFY(paintedDisabled(w.edit("Edit2")));
        QVERIFY(w.browse()->isVisible());
        QCOMPARE(w.edit("Edit2")->text(),
                 emptied ? QString() : QStringLiteral("www.example.org/a.gif"));
        QCOMPARE(w.picker->chosenText(), QStringLiteral("b.gif"));

        // Moves the choice to the web first, so that reset has to bring it back. Both texts must
        // then be empty in the "texts kept" row too: keeping applies to a change of choice, not to
        // a reset.
        w.radio("RadioButton2")->click();
        w.picker->reset();
        QVERIFY(w.picker->fromDisk());
        QVERIFY(paintedEnabled(w.edit("Edit1")));
        QVERIFY(paintedDisabled(w.edit("Edit2")));
        QVERIFY(w.browse()->isVisible());
        QCOMPARE(w.edit("Edit1")->text(), QString());
        QCOMPARE(w.edit("Edit2")->text(), QString());
    }

    // The words of a choice stand on a label that names its radio button, or on the button.
    void sourceChoiceWords() {
        PickerWindow w(SourcePicker::OtherField::Kept);
        auto* label = control<QLabel>(&w.window, "Label1");
        QCOMPARE(label->text(), QStringLiteral("On disk:"));
        QCOMPARE(label->buddy(), w.radio("RadioButton1"));
        // The button beside a separate label has no text of its own, so the words are repeated as
        // its accessible name; without it a screen reader would have nothing to read from the
        // button.
        QCOMPARE(w.radio("RadioButton1")->accessibleName(), QStringLiteral("On disk:"));
        QCOMPARE(w.radio("RadioButton1")->text(), QString());
        QCOMPARE(w.radio("RadioButton2")->text(), QStringLiteral("On the web:"));
        QCOMPARE(control<QLabel>(&w.window, "Label4")->text(), QStringLiteral("HTTP://"));
        QCOMPARE(w.edit("Edit1")->statusTip(), QStringLiteral("Where?"));
        QCOMPARE(w.edit("Edit2")->toolTip(), QStringLiteral("URL?"));
        // The keyboard goes through the disk row to its end, browse button included, before it
        // reaches the web row.
        QCOMPARE(
            tabOrder(&w.window, {"RadioButton1", "Edit1", "SpeedButton1", "RadioButton2", "Edit2"}),
            (QStringList{"RadioButton1", "Edit1", "SpeedButton1", "RadioButton2", "Edit2"}));
    }

    // The browse button asks the platform's open dialog; a chosen file's path replaces the
    // disk path, a cancelled dialog leaves it.
    void browsing() {
        ScriptedScope scripted;
        PickerWindow w(SourcePicker::OtherField::Emptied);
        w.window.show();
        w.edit("Edit1")->setText(QStringLiteral("typed"));
        // Answers are queued before the click, since the click asks for one at once. An empty
        // optional stands for a cancelled dialog.
        scripted->openAnswers.push_back(std::nullopt);
        w.browse()->click();
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("typed"));
        scripted->openAnswers.push_back(QStringLiteral("/home/me/pics/a b.gif"));
        w.browse()->click();
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("/home/me/pics/a b.gif"));
        // The cancelled dialog counts as well: each of the two clicks must have asked once.
        QCOMPARE(scripted->count(QStringLiteral("open")), 2);
        const bv::FileDialogSpec& spec = scripted->fileDialogs.last();
        QCOMPARE(spec.caption, QStringLiteral("Open"));
        QCOMPARE(spec.filter, QStringLiteral("Pictures|*.gif|All files|*.*"));
    }

    // Enter in a combo box whose text matches an item but for its case.
    void typedCase_data() {
        QTest::addColumn<bv::TypedCase>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("kept as typed") << bv::TypedCase::Kept << "listbox";
        QTest::newRow("takes the item's spelling") << bv::TypedCase::TakesItems << "Listbox";
    }
    void typedCase() {
        QFETCH(bv::TypedCase, typed);
        QFETCH(QString, after);
        QDialog window;
        // The typed text "listbox" differs from the second item only in its first letter, so the
        // two rows part on nothing but the handling of case.
        QComboBox* combo = bv::makeCombo(&window, "ComboBox1",
                                         {QStringLiteral("Textbox"), QStringLiteral("Listbox")},
                                         QStringLiteral("Textbox"), {}, typed);
        window.show();
        // The combo starts with "Textbox"; without clearing, the typed keys would be added to that
        // text.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("listbox"));
        // Before Enter both rows show the text as typed. The item's spelling is taken by Enter,
        // not while typing.
        QCOMPARE(combo->currentText(), QStringLiteral("listbox"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->currentText(), after);
        QCOMPARE(combo->count(), 2); // typing never adds an item
    }

    void resetGivesEveryValueItsStart() {
        // Pointers to the program-wide strings, so one loop can fill them and another read them
        // back. Giving each a text first is what makes an empty string afterwards prove a reset. A
        // new program-wide text is covered only once it is added here.
        const QList<QString*> texts{
            &bv::SettingsFile,    &bv::PreviewFile,   &bv::FtpProgram,     &bv::CurrentFileName,
            &bv::CommandLineFile, &bv::LinkExtraHtml, &bv::ImageExtraHtml, &bv::ImageLinkExtraHtml,
            &bv::TableExtraHtml,  &bv::FormExtraHtml};
        for (QString* text : texts)
            *text = QStringLiteral("set");
        bv::CommandLineFilePending = true;
        bv::RecentSlot = 3;
        bv::resetProgramValues();
        for (const QString* text : texts)
            QVERIFY(text->isEmpty());
        QVERIFY(!bv::CommandLineFilePending);
        QCOMPARE(bv::RecentSlot, 0);
    }

    // A dialog made on its own, without the windows it opens or answers, does nothing where it
    // would have used them, and reports nothing.
    void dialogsAloneDoWithoutTheirCompanions_data() {
        // Each row gives a function that makes the dialog with nullptr, the object name of the
        // control to click, and whether the dialog is still open afterwards. The control is looked
        // up as a QPushButton, whatever its name suggests, so Panel1 and Image1 must be push
        // buttons too.
        QTest::addColumn<std::function<QDialog*()>>("make");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("staysOpen");
        using Make = std::function<QDialog*()>;
        QTest::newRow("hyperlink's Extra HTML")
            << Make([] { return new bv::THyper(nullptr); }) << "BitBtn3" << true;
        QTest::newRow("image's Extra HTML")
            << Make([] { return new bv::TImageAdd(nullptr); }) << "BitBtn3" << true;
        QTest::newRow("image link's Extra HTML")
            << Make([] { return new bv::TImageAdd(nullptr); }) << "BitBtn4" << true;
        QTest::newRow("table's Extra HTML")
            << Make([] { return new bv::TTables(nullptr); }) << "BitBtn3" << true;
        QTest::newRow("form's Extra HTML")
            << Make([] { return new bv::TFormAdd(nullptr); }) << "BitBtn4" << true;
        QTest::newRow("font colour swatch")
            << Make([] { return new bv::TFonts(nullptr); }) << "Panel1" << true;
        QTest::newRow("font colour's Continue")
            << Make([] { return new bv::TFontColor(nullptr); }) << "BitBtn2" << false;
        QTest::newRow("frames layout")
            << Make([] { return new bv::TFrames(nullptr); }) << "Image1" << false;
        QTest::newRow("list box's Cancel")
            << Make([] { return new bv::TListboxs(nullptr); }) << "BitBtn3" << false;
    }
    void dialogsAloneDoWithoutTheirCompanions() {
        QFETCH(std::function<QDialog*()>, make);
        QFETCH(QString, button);
        QFETCH(bool, staysOpen);
        ScriptedScope scripted;
        // The rows return a plain new dialog, so this pointer owns it. Being declared after the
        // scripted scope, it is destroyed first, while the scope still exists.
        const std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        // Taken after the dialog is shown, so the dialog itself is part of the count.
        const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
        control<QPushButton>(dialog.get(), qPrintable(button))->click();
        QCOMPARE(dialog->isVisible(), staysOpen);
        // The loop finds a window that was opened, and names it if the check fails. The count
        // below also finds one that was made but left hidden, since topLevelWidgets lists hidden
        // windows too. It requires besides that a dialog closed by the click is hidden, not
        // deleted.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w == dialog.get() || !w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
        QCOMPARE(scripted->count(QStringLiteral("error")), 0);
    }
};

// Supplies the main function with the application object that widgets need. The class is declared
// in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(DialogFieldsTest)
#include "test_dialog_fields.moc"
