// The form dialog, its list box window and its "Extra HTML" window, driven through their
// controls; and the held text of a form in progress across windows.
#include "TestSupport.h"

#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/XForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The two blanks after FORM are where the extra HTML of the form goes: with none set they stand
// side by side, while "NAME=f" plus a line break gives "<FORM NAME=f\r\n METHOD=...". An expected
// text written with a single blank would never match.
const QString PostTag = QStringLiteral("<FORM  METHOD=\"Post\" ACTION=\"MAILTO:\">");

// The expected line of a Textbox component. The Size attribute is written even when its field is
// empty, so textbox("n") ends in Size="". The line break between components is not part of it;
// each test adds it where it belongs.
QString textbox(const QString& name, const QString& size = QString()) {
    return "<INPUT TYPE=\"Text\" Name=\"" + name + "\" Size=\"" + size + "\">";
}

} // namespace

// Each test builds its own program, sets the text and caret of a page and works the dialog's
// controls. The first Add begins a form: the text behind the caret leaves the editor and is held,
// so text() ends at the last component, FormTail() gives the held part and formDocument() the
// page. Done, Cancel or undoing the first component puts the text back, after which the tail is
// empty and the document null. Positions count "\r" and "\n" as one character each.
class StructuresFormTest : public QObject {
    Q_OBJECT

    bv::TFormAdd* form(const bvtest::Program& p) const { return p.main().forms.FormAdd; }
    // The button is found by object name and clicked by a call, not by the mouse, so this also
    // works while the dialog is hidden. Several tests rely on that and never open it.
    void click(QWidget* dlg, const char* button) const {
        bvtest::control<QPushButton>(dlg, button)->click();
    }
    // Chooses a kind and fills the component's name.
    void component(const bvtest::Program& p, const QString& kind, const QString& name) const {
        // The kind must be set before the name, since a change of kind empties the fields and
        // would wipe a name filled in earlier. Choosing the kind already shown is no change, so
        // Size, Value and the check boxes then keep what the previous component had.
        bvtest::control<QComboBox>(form(p), "ComboBox1")->setEditText(kind);
        bvtest::control<QLineEdit>(form(p), "Name")->setText(name);
    }
    // Brings a page to the front without touching its text or caret, so a test can make another
    // page active while a form is in progress.
    void activate(bv::TEditForm* d) const { d->mdiArea()->setActiveSubWindow(d); }
    // Gives the active page a text and a caret and adds one component of a form there.
    bv::TEditForm* formIn(const bvtest::Program& p, const QString& text, int caret,
                          const QString& kind, const QString& name) const {
        // The page is taken before anything else happens and returned at the end, because callers
        // open a second page next, and from then on the active page is a different one.
        bv::TEditForm* d = p.active();
        d->Editor->setText(text);
        d->Editor->setSelStart(caret);
        component(p, kind, name);
        // Begins the form: whatever stands behind the caret is now held, and the editor's text()
        // no longer shows it. For the kind Listbox this also opens the list box window.
        click(form(p), "BitBtn1");
        return d;
    }

private slots:
    // Checks the dialog as it stands at program start: captions, box contents, hints, default
    // button, start state, radio groups and tab order. The captions are compared letter for
    // letter, the spelling "excisting" included.
    void controls() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        QCOMPARE(f->objectName(), QStringLiteral("TFormAdd"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Create a Form"));
        const QList<std::pair<const char*, QString>> texts{{"RadioButton1", "Create new form"},
                                                           {"RadioButton2", "Use excisting form"},
                                                           {"RadioButton3", "Post"},
                                                           {"RadioButton4", "Get"},
                                                           {"CheckBox1", "Checked"},
                                                           {"CheckBox2", "Multiselect"},
                                                           {"BitBtn1", "Add component"},
                                                           {"BitBtn2", "Cancel"},
                                                           {"BitBtn3", "Done"},
                                                           {"BitBtn4", "Extra HTML"}};
        for (const auto& [name, text] : texts)
            QCOMPARE(bvtest::control<QAbstractButton>(f, name)->text(), text);
        const QList<std::pair<const char*, QString>> labels{{"Label1", "Select component to add:"},
                                                            {"Label2", "Form method:"},
                                                            {"Label3", "Action:"},
                                                            {"Label4", "Name:"},
                                                            {"Label5", "Size:"},
                                                            {"Label6", "Value:"},
                                                            {"Label7", "Rows:"},
                                                            {"Label8", "Columns:"}};
        for (const auto& [name, text] : labels)
            QCOMPARE(bvtest::control<QLabel>(f, name)->text(), text);
        // Reads a box's whole list in order, so a missing, added or moved entry fails the
        // comparison. The order of ComboBox1 matters in particular, since "Textbox", its first
        // entry, is also the start state.
        const auto items = [&](const char* name) {
            QStringList out;
            auto* box = bvtest::control<QComboBox>(f, name);
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };
        QCOMPARE(items("ComboBox2"),
                 (QStringList{"MAILTO:", "HTTP://", "NEWS:", "FTP://", "FILE://", "GOPHER://"}));
        QCOMPARE(items("ComboBox1"),
                 (QStringList{"Textbox", "Passwordbox", "Radiobutton", "Checkbox", "Textarea",
                              "Listbox", "Submit button", "Reset button"}));
        QCOMPARE(bvtest::control<QComboBox>(f, "ComboBox1")->toolTip(),
                 QStringLiteral("Select the component you want to add to the form"));
        QCOMPARE(bvtest::control<QComboBox>(f, "ComboBox1")->statusTip(),
                 QStringLiteral("Select the component you want to add to the form"));
        // Return in the dialog therefore means Done, not Add: a user who presses it after typing a
        // name ends the form without adding that component.
        QVERIFY(bvtest::control<QPushButton>(f, "BitBtn3")->isDefault());
        QVERIFY(!bvtest::control<QPushButton>(f, "BitBtn1")->isDefault());

        // Start state.
        QVERIFY(bvtest::control<QRadioButton>(f, "RadioButton1")->isChecked());
        QVERIFY(bvtest::control<QRadioButton>(f, "RadioButton3")->isChecked());
        QCOMPARE(bvtest::control<QComboBox>(f, "ComboBox2")->currentText(),
                 QStringLiteral("MAILTO:"));
        QCOMPARE(bvtest::control<QComboBox>(f, "ComboBox1")->currentText(),
                 QStringLiteral("Textbox"));
        QVERIFY(bvtest::control<QLineEdit>(f, "Edit1")->text().isEmpty());

        // The method is a group of its own.
        bvtest::control<QRadioButton>(f, "RadioButton4")->click();
        // Choosing Get must leave "Create new form" chosen. With all four radio buttons in one
        // exclusive group, the click on RadioButton4 would have cleared RadioButton1.
        QVERIFY(bvtest::control<QRadioButton>(f, "RadioButton1")->isChecked());
        bvtest::control<QRadioButton>(f, "RadioButton2")->click();
        QVERIFY(bvtest::control<QRadioButton>(f, "RadioButton4")->isChecked());
        QVERIFY(!bvtest::control<QRadioButton>(f, "RadioButton1")->isChecked());

        // The tab order does not follow the numbers in the names: Done (BitBtn3) comes before
        // Cancel (BitBtn2), and the kind box ComboBox1 is last but one, behind the buttons.
        const QStringList order{
            "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "ComboBox2", "Edit1",
            "Name",         "Size",         "Value",        "CheckBox1",    "Rows",      "Columns",
            "CheckBox2",    "BitBtn1",      "BitBtn3",      "BitBtn2",      "ComboBox1", "BitBtn4"};
        QCOMPARE(bvtest::tabOrder(f, order), order);
    }

    // Two commands lead to the same dialog. It is hidden in between, as otherwise the second check
    // would pass on the window the first command had opened.
    void menuAndButtonOpenIt() {
        bvtest::Program p;
        p.trigger("Form1");
        QVERIFY(form(p)->isVisible());
        form(p)->hide();
        p.trigger("Form");
        QVERIFY(form(p)->isVisible());
    }

    void fieldLayoutByKind_data() {
        // Each row gives a kind, the caption that Label4 must then have and the names of the
        // optional controls that must show. Optional controls not named in a row must be hidden.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        const QStringList size{"Label5", "Size"};
        // Shared by Radiobutton and Checkbox, the two kinds that have a value and a checked state.
        const QStringList value{"CheckBox1", "Label6", "Value"};
        QTest::newRow("Textbox") << "Textbox"
                                 << "Name:" << size;
        QTest::newRow("Passwordbox") << "Passwordbox"
                                     << "Name:" << size;
        QTest::newRow("Radiobutton") << "Radiobutton"
                                     << "Name:" << value;
        QTest::newRow("Checkbox") << "Checkbox"
                                  << "Name:" << value;
        QTest::newRow("Textarea") << "Textarea"
                                  << "Name:" << QStringList{"Label7", "Rows", "Label8", "Columns"};
        QTest::newRow("Listbox") << "Listbox"
                                 << "Name:" << QStringList{"Label5", "Size", "CheckBox2"};
        // The two button kinds need no optional control: the Name field itself holds the text of
        // the button, which is why its caption changes to "Caption:" and the list is empty.
        QTest::newRow("Submit button") << "Submit button"
                                       << "Caption:" << QStringList{};
        QTest::newRow("Reset button") << "Reset button"
                                      << "Caption:" << QStringList{};
    }
    void fieldLayoutByKind() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        // Another kind first, so that choosing this one is a change.
        bvtest::control<QComboBox>(f, "ComboBox1")
            ->setEditText(kind == "Textarea" ? "Listbox" : "Textarea");
        // Every field and both check boxes are given something to lose, so that the checks at the
        // end prove that the change of kind emptied them.
        for (const char* e : {"Name", "Size", "Value", "Rows", "Columns"})
            bvtest::control<QLineEdit>(f, e)->setText("x");
        bvtest::control<QCheckBox>(f, "CheckBox1")->setChecked(true);
        bvtest::control<QCheckBox>(f, "CheckBox2")->setChecked(true);
        bvtest::control<QComboBox>(f, "ComboBox1")->setEditText(kind);
        QCOMPARE(bvtest::control<QLabel>(f, "Label4")->text(), caption);
        QVERIFY(!bvtest::control<QLineEdit>(f, "Name")->isHidden());
        // The dialog is never opened here, so isVisible() would be false for each control.
        // isHidden() tells whether the control itself was hidden and works without a visible
        // parent.
        for (const char* name : {"Label5", "Size", "Label6", "Value", "CheckBox1", "Label7", "Rows",
                                 "Label8", "Columns", "CheckBox2"})
            QCOMPARE(bvtest::control<QWidget>(f, name)->isHidden(),
                     !shown.contains(QString::fromLatin1(name)));
        for (const char* e : {"Name", "Size", "Value", "Rows", "Columns"})
            QVERIFY(bvtest::control<QLineEdit>(f, e)->text().isEmpty());
        QVERIFY(!bvtest::control<QCheckBox>(f, "CheckBox1")->isChecked());
        QVERIFY(!bvtest::control<QCheckBox>(f, "CheckBox2")->isChecked());
    }

    void textThatIsNoKindChangesNothing() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bvtest::control<QComboBox>(f, "ComboBox1")->setEditText("Radiobutton");
        bvtest::control<QLineEdit>(f, "Value")->setText("v");
        // "Radio" is the beginning of a kind but not one itself, as happens while a user types
        // into the box. The layout of the last valid kind and the value "v" must survive it.
        bvtest::control<QComboBox>(f, "ComboBox1")->setEditText("Radio");
        QCOMPARE(bvtest::control<QLineEdit>(f, "Value")->text(), QStringLiteral("v"));
        QVERIFY(!bvtest::control<QLineEdit>(f, "Value")->isHidden());
        // Such a kind adds no line, but the form is begun all the same.
        bv::RichEdit& e = p.editor();
        e.setText("a\r\nb");
        // Position 3 in "a\r\nb" is in front of "b", so "b" is the text that gets held. The start
        // tag follows "a\r\n" directly, because the line break belongs to the component's line and
        // no such line is written.
        e.setSelStart(3);
        click(f, "BitBtn1");
        QCOMPARE(e.text(), "a\r\n" + PostTag);
        QCOMPARE(bv::FormTail(), QStringLiteral("b"));
    }

    void documentedExample() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        e.setText("<BODY>\r\n</BODY>");
        // "<BODY>" is 6 characters and its line break 2, so 8 is the start of the second line and
        // "</BODY>" is what the form holds until Done.
        e.setSelStart(8);
        p.trigger("Form1");
        bvtest::control<QLineEdit>(f, "Edit1")->setText("me@example.org");
        component(p, "Textbox", "email");
        bvtest::control<QLineEdit>(f, "Size")->setText("20");
        click(f, "BitBtn1");
        // Add leaves the dialog open for further components; Done and Cancel close it.
        QVERIFY(f->isVisible());
        // Going from Textbox to Submit button empties the fields, and the name now fills the VALUE
        // attribute. The submit line has no Name attribute.
        component(p, "Submit button", "Send");
        click(f, "BitBtn1");
        click(f, "BitBtn3");
        QCOMPARE(e.text(), QStringLiteral("<BODY>\r\n<FORM  METHOD=\"Post\" "
                                          "ACTION=\"MAILTO:me@example.org\">\r\n") +
                               textbox("email", "20") +
                               "\r\n<INPUT TYPE=\"Submit\" VALUE=\"Send\">\r\n</FORM></BODY>");
        // After Done the caret stands behind the text that was put back, here behind "</BODY>",
        // and not behind "</FORM>".
        QCOMPARE(e.selStart(), e.textLength());
        QVERIFY(!f->isVisible());
        // Start state again, as at program start.
        QCOMPARE(bvtest::control<QComboBox>(f, "ComboBox1")->currentText(),
                 QStringLiteral("Textbox"));
        QCOMPARE(bvtest::control<QLabel>(f, "Label4")->text(), QStringLiteral("Name:"));
        QVERIFY(!bvtest::control<QLineEdit>(f, "Size")->isHidden());
        QVERIFY(bvtest::control<QLineEdit>(f, "Edit1")->text().isEmpty());
        QVERIFY(bvtest::control<QLineEdit>(f, "Name")->text().isEmpty());
        QVERIFY(bv::FormTail().isEmpty());
    }

    // When a FORM start tag is written, with which method and action, and where the lines go.
    void startTag_data() {
        // "Create new form" writes a start tag unless the page already has one in capitals.
        // Writing the start tag replaces the selection; without it the selection stays. The rows
        // end with Done, so they also show where the end tag goes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("existing"); // "Use excisting form"
        QTest::addColumn<bool>("get");
        QTest::addColumn<QString>("expected");
        const QString get = "<FORM  METHOD=\"Get\" ACTION=\"HTTP://h\">";
        QTest::newRow("empty page")
            << "" << 0 << 0 << false << false << PostTag + "\r\n" + textbox("n") + "\r\n</FORM>";
        // "abcd" with the caret at 2 is split into "ab" and a held "cd". The start tag is added
        // directly to "ab" without a line break, and "cd" comes back directly behind "</FORM>".
        QTest::newRow("Get, inside a line") << "abcd" << 2 << 0 << false << true
                                            << "ab" + get + "\r\n" + textbox("n") + "\r\n</FORM>cd";
        // Start 1 and length 2 select "bc", which the start tag replaces. The held text begins
        // behind the selection, so it is just "d".
        QTest::newRow("selection replaced by the start tag")
            << "abcd" << 1 << 2 << false << false
            << "a" + PostTag + "\r\n" + textbox("n") + "\r\n</FORM>d";
        // "Create new form" is chosen, yet no second start tag appears, because the page has
        // "<FORM " already. Position 17 is the end of the page (15 characters and a line break).
        // There the component starts at once, without a break of its own in front, as the caret is
        // already at the start of a line.
        QTest::newRow("page already holds a form")
            << "<FORM ACTION=x>\r\n"
            << 17 << 0 << false << false
            << "<FORM ACTION=x>\r\n" + textbox("n") + "\r\n</FORM>\r\n";
        // The look for an existing form is case sensitive: "<form >" is not found, so the page
        // ends up with two start tags.
        QTest::newRow("lower case does not count")
            << "<form >\r\n"
            << 9 << 0 << false << false
            << "<form >\r\n" + PostTag + "\r\n" + textbox("n") + "\r\n</FORM>";
        // The held text is "\r\n</FORM>\r\n" and has an end tag of its own. The result contains
        // one "</FORM>", so Done has written no second one here.
        QTest::newRow("inside an existing form")
            << "<FORM ACTION=x>\r\n\r\n</FORM>\r\n"
            << 17 << 0 << true << false
            << "<FORM ACTION=x>\r\n" + textbox("n") + "\r\n\r\n</FORM>\r\n";
        // No start tag is written, so nothing replaces the selected "bc": the component begins at
        // position 1 and all of "bcd" is held and put back. As the page has no end tag, Done adds
        // one.
        QTest::newRow("existing form chosen, selection kept behind")
            << "abcd" << 1 << 2 << true << false << "a\r\n" + textbox("n") + "\r\n</FORM>bcd";
    }
    void startTag() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, existing);
        QFETCH(bool, get);
        QFETCH(QString, expected);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        e.setText(text);
        // The text comes first, then the start, then the length. The positions refer to the new
        // text, and both must be in place before the dialog opens and the first Add reads them.
        e.setSelStart(start);
        e.setSelLength(length);
        p.trigger("Form");
        if (existing) bvtest::control<QRadioButton>(f, "RadioButton2")->click();
        if (get) {
            bvtest::control<QRadioButton>(f, "RadioButton4")->click();
            bvtest::control<QComboBox>(f, "ComboBox2")->setEditText("HTTP://");
            bvtest::control<QLineEdit>(f, "Edit1")->setText("h");
        }
        component(p, "Textbox", "n");
        click(f, "BitBtn1");
        click(f, "BitBtn3");
        QCOMPARE(e.text(), expected);
    }

    void secondComponentTakesNoSecondTail() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        e.setText("top\r\nbottom");
        // Position 5 is behind "top\r\n", so "bottom" is held from the first component on.
        e.setSelStart(5);
        component(p, "Radiobutton", "r");
        bvtest::control<QLineEdit>(f, "Value")->setText("1");
        click(f, "BitBtn1");
        QCOMPARE(bv::FormTail(), QStringLiteral("bottom"));
        // The caret is moved in between: the next line still goes to the end.
        e.setSelStart(1);
        e.setSelLength(2);
        component(p, "Checkbox", "c");
        // Set after the kind, since the change from Radiobutton to Checkbox has emptied the Value
        // field. The same change leaves CheckBox1 off, so one click turns it on.
        bvtest::control<QLineEdit>(f, "Value")->setText("2");
        bvtest::control<QCheckBox>(f, "CheckBox1")->click();
        click(f, "BitBtn1");
        QCOMPARE(bv::FormTail(), QStringLiteral("bottom"));
        // The second Add still has "Create new form" chosen but must not write another start tag.
        QCOMPARE(e.text().count("<FORM "), 1);
        click(f, "BitBtn3");
        // An unchecked component keeps the blank in front of ">", where a checked one has CHECKED.
        // The blank is part of the expected text.
        QCOMPARE(e.text(), "top\r\n" + PostTag +
                               "\r\n<INPUT TYPE=\"Radio\" Name=\"r\" VALUE=\"1\" >"
                               "\r\n<INPUT TYPE=\"Checkbox\" Name=\"c\" VALUE=\"2\" CHECKED>"
                               "\r\n</FORM>bottom");
    }

    // Undo and redo never hide text: the page holds "bottom" exactly once in every state, and
    // once a form has ended nothing is held again.
    void undoAndRedoAfterDone() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        const QString page = QStringLiteral("top\r\nbottom");
        e.setText(page);
        e.setSelStart(5);
        component(p, "Radiobutton", "r");
        bvtest::control<QLineEdit>(f, "Value")->setText("1");
        // One step for undo: the start tag and the first component are written together, so a
        // single undo later takes both away.
        click(f, "BitBtn1");
        QCOMPARE(bv::FormTail(), QStringLiteral("bottom"));
        click(f, "BitBtn3");
        const QString radio = "\r\n<INPUT TYPE=\"Radio\" Name=\"r\" VALUE=\"1\" >";
        const QString done = "top\r\n" + PostTag + radio + "\r\n</FORM>bottom";
        QCOMPARE(e.text(), done);
        // Undoing Done takes the end tag away and leaves the text in the page.
        e.undoLast();
        // The radio line and "bottom" now touch, because the line break in front of "</FORM>" was
        // part of the undone step.
        QCOMPARE(e.text(), "top\r\n" + PostTag + radio + "bottom");
        QVERIFY(bv::FormTail().isEmpty());
        QVERIFY(f->formDocument() == nullptr);
        // Takes the component and the start tag away together and gives the page as it was before
        // the dialog wrote into it.
        e.undoLast();
        QCOMPARE(e.text(), page);
        e.undoLast(); // the text set at the start
        QVERIFY(bv::FormTail().isEmpty());
        // Three redos match the three undos: the text set at the start, the start tag with its
        // component, and the end tag.
        for (int i = 0; i < 3; ++i)
            e.redo();
        QCOMPARE(e.text(), done);
        QVERIFY(bv::FormTail().isEmpty());
        // Through the Edit menu's Undo and the editor's own key as well.
        p.trigger(QStringLiteral("Undo1"));
        // The menu command and the key take one step each, so together they undo Done and the
        // component. The two Ctrl+Y below bring both back.
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.text(), page);
        QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.text(), done);
        QVERIFY(bv::FormTail().isEmpty());
    }

    // While a form is in progress, undoing past its first component ends it: the text is back
    // in the page and the dialog starts afresh, as Cancel leaves it; a redo hides nothing.
    void undoPastTheFirstComponentEndsTheForm_data() {
        // The column names the way to undo. "undo" and "key" are words of this test, while "Undo1"
        // and "Undo2" are the names of menu items.
        QTest::addColumn<QString>("how");
        QTest::newRow("editor's undo") << "undo";
        QTest::newRow("Edit menu") << "Undo1";
        QTest::newRow("context menu") << "Undo2";
        QTest::newRow("editor's key") << "key";
    }
    void undoPastTheFirstComponentEndsTheForm() {
        QFETCH(QString, how);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::TEditForm* d = p.active();
        bv::RichEdit& e = *d->Editor;
        const QString page = QStringLiteral("top\r\nbottom");
        e.setText(page);
        e.setSelStart(5);
        p.trigger("Form1");
        bvtest::control<QLineEdit>(f, "Edit1")->setText("me");
        component(p, "Textbox", "a");
        click(f, "BitBtn1");
        // The second component matters: the first undo must take back just this one and leave the
        // form in progress.
        component(p, "Textbox", "b");
        click(f, "BitBtn1");
        const QString first =
            "top\r\n<FORM  METHOD=\"Post\" ACTION=\"MAILTO:me\">\r\n" + textbox("a");
        // Undo2 belongs to the page's own window and is reached through it, while Undo1 is
        // triggered by name through the program. The last branch serves the row "key".
        const auto undo = [&] {
            if (how == "undo")
                e.undoLast();
            else if (how == "Undo1")
                p.trigger(how);
            else if (how == "Undo2")
                d->Undo2->trigger();
            else
                QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        };
        undo();
        QCOMPARE(e.text(), first);
        // The first component is still in the page, so the form goes on: "bottom" stays held and
        // the dialog stays open.
        QCOMPARE(bv::FormTail(), QStringLiteral("bottom"));
        QVERIFY(f->isVisible());
        undo();
        QCOMPARE(e.text(), page);
        QVERIFY(bv::FormTail().isEmpty());
        // The undo has removed the start of the form, so the form no longer has a page, the dialog
        // is closed and its fields are emptied, "me" in Edit1 included.
        QVERIFY(f->formDocument() == nullptr);
        QVERIFY(!f->isVisible());
        QVERIFY(bvtest::control<QLineEdit>(f, "Edit1")->text().isEmpty());
        QCOMPARE(bvtest::control<QLineEdit>(f, "Name")->text(), QString());
        // Redone, the components come back in front of the text, which stays in the page.
        e.redo();
        // A redo restores what was written but not the form: nothing is held, so "bottom" shows in
        // the editor right behind the component.
        QCOMPARE(e.text(), first + "bottom");
        e.redo();
        QCOMPARE(e.text(), first + "\r\n" + textbox("b") + "bottom");
        QVERIFY(bv::FormTail().isEmpty());
        // A new form begun now holds the text anew, once.
        p.trigger("Form1");
        // The redone steps leave the caret in front of "bottom", so that is what the new form
        // takes. The name is empty here; the test looks at the held text alone.
        click(f, "BitBtn1");
        QCOMPARE(bv::FormTail(), QStringLiteral("bottom"));
        click(f, "BitBtn3");
        // Guards against the text being both left in the page and put back by Done, which would
        // make it appear twice.
        QCOMPARE(e.text().count(QStringLiteral("bottom")), 1);
    }

    // Undoing in another page while a form is in progress touches neither the form nor its
    // held text.
    void undoInAnotherPageHoldsNothing() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::TEditForm* d = formIn(p, "<BODY>\r\nD-tail", 8, "Textbox", "a");
        bv::TEditForm* other = p.main().newWeb();
        other->Editor->setText("E1");
        other->Editor->setSelStart(2);
        // Gives the other page a step of its own to undo, so that undoLast() has something to take
        // back there without reaching the text set before.
        other->Editor->insertAtCaret(QStringLiteral("x"));
        other->Editor->undoLast();
        QCOMPARE(other->Editor->text(), QStringLiteral("E1"));
        QCOMPARE(f->formDocument(), d);
        QCOMPARE(bv::FormTail(), QStringLiteral("D-tail"));
        // The other page is still active here, yet Done must write its end tag and the held text
        // into the page of the form.
        click(f, "BitBtn3");
        QCOMPARE(d->Editor->text(),
                 "<BODY>\r\n" + PostTag + "\r\n" + textbox("a") + "\r\n</FORM>D-tail");
        QCOMPARE(other->Editor->text(), QStringLiteral("E1"));
        QVERIFY(bv::FormTail().isEmpty());
    }

    // Every file written while a form is in progress holds the whole page, the held text in
    // its place behind the last component; the page on screen and the form go on as they were.
    void filesWrittenDuringAFormHoldTheWholePage_data() {
        // The rows with undos cover what is left of the form at the time of the command: after one
        // undo, one component and the held text; after two, the form has ended and the editor
        // shows the whole page again.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("undos"); // undone before the command
        QTest::newRow("Save web") << "Saveweb1" << 0;
        QTest::newRow("Save web as") << "Savewebas1" << 0;
        QTest::newRow("Preview web") << "Previewweb1" << 0;
        QTest::newRow("Print web") << "Printweb1" << 0;
        QTest::newRow("Save web as, after two undos") << "Savewebas1" << 2;
        QTest::newRow("Save web, after one undo") << "Saveweb1" << 1;
    }
    void filesWrittenDuringAFormHoldTheWholePage() {
        QFETCH(QString, command);
        QFETCH(int, undos);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        const QString file = p.path("page.htm");
        // The byte E9 is "é" in Latin-1 and shows whether a file keeps its encoding. In C++ a hex
        // escape takes every hex digit that follows it; here the blank ends it. A letter from a to
        // f right behind it would be swallowed.
        const QByteArray original = "<BODY>\r\n<P>Caf\xe9 and more</P>\r\n</BODY>\r\n";
        bvtest::writeAll(file, original);
        p.platform().openAnswers.push_back(file);
        p.trigger("Openweb1");
        bv::TEditForm* d = p.active();
        bv::RichEdit& e = *d->Editor;
        // Position 8 is in front of "<P>", so the held text is the paragraph with the accented
        // letter and the end of the page.
        e.setSelStart(8);
        component(p, "Textbox", "a");
        click(f, "BitBtn1");
        component(p, "Textbox", "b");
        click(f, "BitBtn1");
        for (int i = 0; i < undos; ++i)
            e.undoLast();
        // Taken before the command: the editor must show exactly this again afterwards, without
        // the held text that went into the file.
        const QString shown = e.text();
        const QString tail = QString::fromLatin1("<P>Caf\xe9 and more</P>\r\n</BODY>\r\n");
        QCOMPARE(bv::FormTail().isEmpty(), undos == 2);
        // While the form is in progress the file must have the shown text followed by the held
        // text. After two undos the held text is back in the editor, and adding it again would
        // count it twice.
        const QString whole = undos == 2 ? shown : shown + tail;
        QVERIFY(whole.endsWith(tail));

        // Save web as goes to a new name. Save web and Preview web write the page's own file, so a
        // preview in the middle of a form also changes that file.
        const QString target = command == "Savewebas1" ? p.path("copy.htm") : file;
        const QString pdf = p.path("out.pdf");
        p.platform().saveAnswers = {target};
        // Stands in for the print dialog: it turns the printer into a PDF writer with a known file
        // name, and its true lets the printing go ahead.
        p.platform().printAnswer = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        p.trigger(command);
        if (command == "Printweb1") {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
            // The test needs the program pdftotext on the machine. If it cannot be started,
            // waitForFinished() returns false and the test fails here.
            QVERIFY(text.waitForFinished(30000));
            const QString printed = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(printed.contains(QStringLiteral("Caf\u00e9 and more")), qPrintable(printed));
            // Printing puts out the HTML source, so the tag of the second component can be looked
            // for in the text. It must be there just when no component was undone.
            QVERIFY(printed.contains(QStringLiteral("Name=\"b\"")) == (undos == 0));
        } else {
            // Compared byte by byte in Latin-1, so both the line breaks and the single byte E9
            // must have survived.
            QCOMPARE(bvtest::readAll(target), whole.toLatin1());
        }
        // The page stays as it is on screen and the form goes on.
        QCOMPARE(e.text(), shown);
        if (undos < 2) {
            QCOMPARE(f->formDocument(), d);
            // The form is carried on to its end after the command, which proves that writing the
            // file did not use up or double the held text.
            component(p, "Submit button", "Go");
            click(f, "BitBtn1");
            click(f, "BitBtn3");
            QVERIFY(e.text().endsWith("<INPUT TYPE=\"Submit\" VALUE=\"Go\">\r\n</FORM>" + tail));
            QCOMPARE(e.text().count(tail), 1);
        }
    }

    // A page whose only difference from its file is a form in progress still asks before it
    // closes.
    void aFormInProgressIsAChange() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        const QString file = p.path("page.htm");
        bvtest::writeAll(file, "a\r\nb");
        p.platform().openAnswers.push_back(file);
        p.trigger("Openweb1");
        bv::TEditForm* d = p.active();
        QVERIFY(!d->Editor->modified());
        d->Editor->setSelStart(3);
        // With an existing form chosen no start tag is written, and the unknown kind below adds no
        // line. What remains is the bare taking away of "b", the smallest change a form can make.
        bvtest::control<QRadioButton>(f, "RadioButton2")->click();
        bvtest::control<QComboBox>(f, "ComboBox1")->setEditText("no such kind");
        click(f, "BitBtn1");
        QCOMPARE(d->Editor->text(), QStringLiteral("a\r\n"));
        // The caution at closing depends on this flag: the page on screen lacks "b", although
        // nothing was added to it.
        QVERIFY(d->Editor->modified());
        // Answers the question with Cancel, so the close is given up and the form can still be
        // cancelled afterwards.
        p.platform().confirmAnswers = {bv::Answer::Cancel};
        d->close();
        QCOMPARE(p.platform().count("confirm"), 1);
        QCOMPARE(p.active(), d);
        // Cancelled, the text is back and the page is as it was loaded.
        click(f, "BitBtn2");
        QCOMPARE(d->Editor->text(), QStringLiteral("a\r\nb"));
    }

    void textArea() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        // An empty page counts as the start of a line. With no start tag the component therefore
        // begins without a line break and gets one behind it, which Add writes by itself, as Done
        // is not clicked in this test.
        e.setText(QString());
        bvtest::control<QRadioButton>(f, "RadioButton2")->click();
        component(p, "Textarea", "t");
        bvtest::control<QLineEdit>(f, "Rows")->setText("4");
        bvtest::control<QLineEdit>(f, "Columns")->setText("40");
        click(f, "BitBtn1");
        QCOMPARE(e.text(),
                 QStringLiteral("<TEXTAREA NAME=\"t\" ROWS=\"4\" COLS=\"40\">  </TEXTAREA>\r\n"));
    }

    void listBox() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::TListboxs* l = p.main().forms.Listboxs;
        QCOMPARE(l->objectName(), QStringLiteral("TListboxs"));
        QCOMPARE(l->windowTitle(), QStringLiteral("Listbox items"));
        QCOMPARE(bvtest::control<QLabel>(l, "Label1")->text(),
                 QStringLiteral("Add items to your listbox:"));
        QCOMPARE(bvtest::control<QLabel>(l, "Label2")->text(), QStringLiteral("Item text:"));
        // The lower case "label3" is the real object name. Names are compared with case, so
        // "Label3" would not be found.
        QCOMPARE(bvtest::control<QLabel>(l, "label3")->text(), QStringLiteral("Item value:"));
        QCOMPARE(bvtest::control<QLineEdit>(l, "Text")->statusTip(),
                 QStringLiteral("Enter text to display in the listbox"));
        QCOMPARE(bvtest::control<QLineEdit>(l, "Value")->toolTip(),
                 QStringLiteral("Enter value to go with the item entered above"));
        QCOMPARE(bvtest::control<QPushButton>(l, "BitBtn1")->text(),
                 QStringLiteral("Add to listbox"));
        QCOMPARE(bvtest::control<QPushButton>(l, "BitBtn2")->text(), QStringLiteral("Done"));
        QCOMPARE(bvtest::control<QPushButton>(l, "BitBtn3")->text(), QStringLiteral("Cancel"));
        QVERIFY(bvtest::control<QPushButton>(l, "BitBtn2")->isDefault());

        bv::RichEdit& e = p.editor();
        e.setText("x");
        e.setSelStart(1);
        p.trigger("Form1");
        component(p, "Listbox", "lang");
        bvtest::control<QLineEdit>(f, "Size")->setText("3");
        bvtest::control<QCheckBox>(f, "CheckBox2")->click();
        // Add writes the SELECT start tag and opens the list box window for the items, while the
        // form dialog stays open beside it.
        click(f, "BitBtn1");
        QVERIFY(l->isVisible());
        QVERIFY(f->isVisible());
        // Each Add writes one OPTION line and empties both fields, so the next item starts blank.
        // The window stays open until Done or Cancel.
        for (const auto& [text, value] : {std::pair{"Dutch", "nl"}, std::pair{"English", "en"}}) {
            bvtest::control<QLineEdit>(l, "Text")->setText(text);
            bvtest::control<QLineEdit>(l, "Value")->setText(value);
            click(l, "BitBtn1");
            QVERIFY(bvtest::control<QLineEdit>(l, "Text")->text().isEmpty());
            QVERIFY(bvtest::control<QLineEdit>(l, "Value")->text().isEmpty());
        }
        QVERIFY(l->isVisible());
        bvtest::control<QLineEdit>(l, "Text")->setText("left over");
        // Return reaches the default button. "left over" was typed but not added, so Done drops
        // it, and the text below has just the two items before "</SELECT>".
        QTest::keyClick(l, Qt::Key_Return); // Done
        QVERIFY(!l->isVisible());
        QVERIFY(bvtest::control<QLineEdit>(l, "Text")->text().isEmpty());
        QCOMPARE(e.text(), "x" + PostTag +
                               "\r\n<SELECT NAME=\"lang\" SIZE=\"3\" MULTIPLE>"
                               "\r\n<OPTION VALUE=\"nl\">Dutch\r\n<OPTION VALUE=\"en\">English"
                               "\r\n</SELECT>");

        // Cancel in the list box window leaves the SELECT element open.
        component(p, "Listbox", "second");
        click(f, "BitBtn1");
        bvtest::control<QLineEdit>(l, "Text")->setText("unused");
        // Escape works as Cancel: the field is emptied and neither "unused" nor an end tag is
        // written. The form's Done then puts "</FORM>" directly behind the open SELECT.
        QTest::keyClick(l, Qt::Key_Escape);
        QVERIFY(!l->isVisible());
        QVERIFY(bvtest::control<QLineEdit>(l, "Text")->text().isEmpty());
        click(f, "BitBtn3");
        // The same kind again is no change: the fields stay as they were.
        QVERIFY(e.text().endsWith(
            "</SELECT>\r\n<SELECT NAME=\"second\" SIZE=\"3\" MULTIPLE>\r\n</FORM>"));
    }

    void doneWithoutComponents() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText("a\r\nb");
        // The caret at 1 has no influence: no component was added, so nothing is held, and the end
        // tag goes to the end of the page on a line of its own. No start tag is written either.
        e.setSelStart(1);
        p.trigger("Form1");
        click(form(p), "BitBtn3");
        QCOMPARE(e.text(), QStringLiteral("a\r\nb\r\n</FORM>"));
    }

    void cancel_data() {
        QTest::addColumn<int>("components");
        QTest::addColumn<QString>("expected");
        QTest::newRow("without components") << 0 << "abc\r\ndef";
        // The start tag replaces the selection, as text written at the caret does.
        QTest::newRow("after components")
            << 2 << "ab" + PostTag + "\r\n" + textbox("n") + "\r\n" + textbox("n") + "ef";
    }
    void cancel() {
        QFETCH(int, components);
        QFETCH(QString, expected);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = p.editor();
        e.setText("abc\r\ndef");
        // Setting the text may count as a change. Clearing the flag makes the later check speak of
        // the dialog alone.
        e.setModified(false);
        e.setSelStart(2);
        e.setSelLength(4);
        p.trigger("Form1");
        for (int i = 0; i < components; ++i) {
            component(p, "Textbox", "n");
            click(f, "BitBtn1");
        }
        // Get is chosen after the last Add, so it does not show in the page. It is there to prove
        // that Cancel sets the method back to Post.
        bvtest::control<QRadioButton>(f, "RadioButton4")->click();
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.modified(), components > 0);
        if (components == 0) {
            // Opening the dialog and leaving it again must not even move the selection.
            QCOMPARE(e.selStart(), 2);
            QCOMPARE(e.selLength(), 4);
        }
        QVERIFY(bv::FormTail().isEmpty());
        QVERIFY(bvtest::control<QRadioButton>(f, "RadioButton3")->isChecked());
    }

    void extraHtml() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::TXForms* x = p.main().forms.XForms;
        QCOMPARE(x->objectName(), QStringLiteral("TXForms"));
        QCOMPARE(x->windowTitle(), QStringLiteral("Extra HTML"));
        QCOMPARE(bvtest::control<QLabel>(x, "Label1")->text(),
                 QStringLiteral("Enter all extra HTML or JavaScript code for the <FORM> tag:"));
        auto* memo = bvtest::control<QPlainTextEdit>(x, "Memo1");
        // The memo starts with one empty line. Typing goes in front of that line break, which is
        // why the extra HTML read from it later ends in "\r\n".
        QCOMPARE(memo->toPlainText(), QStringLiteral("\n"));
        bv::RichEdit& e = p.editor();

        p.trigger("Form1");
        click(f, "BitBtn4");
        QVERIFY(x->isVisible());
        QTest::keyClicks(memo, "NAME=f");
        click(x, "BitBtn1");
        QCOMPARE(bv::FormExtraHtml, QStringLiteral("NAME=f\r\n"));
        // Builds a form from an empty page and returns what stands in front of the first
        // component. The cut is made at "\r\n<INPUT" and not at the first line break, since the
        // extra HTML may put a line break inside the start tag.
        const auto startLine = [&] {
            e.setText(QString());
            p.trigger("Form1");
            click(f, "BitBtn1");
            click(f, "BitBtn3");
            return e.text().section("\r\n<INPUT", 0, 0);
        };
        const QString withExtra = "<FORM NAME=f\r\n METHOD=\"Post\" ACTION=\"MAILTO:\">";
        QCOMPARE(startLine(), withExtra);
        QCOMPARE(startLine(), withExtra); // kept by Done
        click(f, "BitBtn4");
        // Opening the window again shows an empty memo, not the text entered before.
        QVERIFY(memo->toPlainText().isEmpty());
        QTest::keyClick(x, Qt::Key_Escape);
        // Cancel does more than close the window: the extra HTML from the earlier visit is gone as
        // well. That leaves FormExtraHtml empty at the end, as the start tag in PostTag requires.
        QVERIFY(bv::FormExtraHtml.isEmpty());
        QCOMPARE(startLine(), PostTag);
    }

    // A form in progress belongs to the page it was begun in: with another page active, the
    // next component goes into the form's page, which comes to the front; the other page is
    // not touched. Once the form is done, a new one begins in whichever page is active.
    void aFormInProgressStaysInItsPage() {
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::TEditForm* d = p.active();
        d->Editor->setText("<BODY>\r\nD-tail");
        d->Editor->setSelStart(8);
        p.trigger("Form1");
        component(p, "Textbox", "a");
        click(f, "BitBtn1");
        QCOMPARE(f->formDocument(), d);
        QCOMPARE(bv::FormTail(), QStringLiteral("D-tail"));

        bv::TEditForm* other = p.main().newWeb();
        QCOMPARE(p.active(), other);
        other->Editor->setText("<h1>E1</h1>\r\nE2");
        // The caret in the other page is placed inside a tag on purpose: it must play no part,
        // because the component goes to the form's own page.
        other->Editor->setSelStart(2); // inside <h1>
        component(p, "Textbox", "b");
        click(f, "BitBtn1");
        QCOMPARE(other->Editor->text(), QStringLiteral("<h1>E1</h1>\r\nE2"));
        QCOMPARE(p.active(), d);
        QCOMPARE(f->formDocument(), d);
        QCOMPARE(bv::FormTail(), QStringLiteral("D-tail"));
        // The switch back to the form's page happens silently, without a question or a message.
        QCOMPARE(p.platform().count("confirm") + p.platform().count("notice"), 0);

        // Done is clicked with the other page in front, as Add was before, and must bring the
        // form's page forward again.
        activate(other);
        click(f, "BitBtn3");
        QCOMPARE(p.active(), d);
        QCOMPARE(d->Editor->text(), "<BODY>\r\n" + PostTag + "\r\n" + textbox("a") + "\r\n" +
                                        textbox("b") + "\r\n</FORM>D-tail");
        QCOMPARE(other->Editor->text(), QStringLiteral("<h1>E1</h1>\r\nE2"));
        QVERIFY(f->formDocument() == nullptr);

        // The next form begins in the page active then.
        activate(other);
        // "<h1>E1</h1>" is 11 characters and its line break 2, so 13 is in front of "E2", which
        // the new form then holds.
        other->Editor->setSelStart(13);
        p.trigger("Form1");
        component(p, "Textbox", "c");
        click(f, "BitBtn1");
        QCOMPARE(f->formDocument(), other);
        QCOMPARE(bv::FormTail(), QStringLiteral("E2"));
        click(f, "BitBtn2");
        // Cancel puts "E2" back right behind the component, with no line break and no end tag.
        QCOMPARE(other->Editor->text(), "<h1>E1</h1>\r\n" + PostTag + "\r\n" + textbox("c") + "E2");
    }

    // Each button of the form dialog and of its list box window writes into the page of the
    // form in progress, also while another page is active; that page is never written into.
    void otherWindowsButtonsWriteIntoTheFormsPage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page"); // the form's page afterwards
        QTest::addColumn<bool>("ended");   // the form no longer in progress
        // The page after the one Add in formIn. The list box window is open and the SELECT element
        // not yet closed, so each row adds what its button writes and then the held text.
        const QString select = "x\r\n" + PostTag + "\r\n<SELECT NAME=\"s\" SIZE=\"\" >";
        QTest::newRow("form's Done") << "TFormAdd"
                                     << "BitBtn3" << select + "\r\n</FORM>held" << true;
        QTest::newRow("form's Cancel") << "TFormAdd"
                                       << "BitBtn2" << select + "held" << true;
        // Both fields are empty, which still gives an OPTION line with an empty value. The buttons
        // of the list box window do not end the form, unlike Done and Cancel of the dialog.
        QTest::newRow("list box's Add")
            << "TListboxs"
            << "BitBtn1" << select + "\r\n<OPTION VALUE=\"\">held" << false;
        QTest::newRow("list box's Done") << "TListboxs"
                                         << "BitBtn2" << select + "\r\n</SELECT>held" << false;
    }
    void otherWindowsButtonsWriteIntoTheFormsPage() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(bool, ended);
        bvtest::Program p;
        bv::TEditForm* d = formIn(p, "x\r\nheld", 3, "Listbox", "s");
        bv::TEditForm* other = p.main().newWeb();
        other->Editor->setText("other");
        // Both windows are looked up as children of the main window by object name, so one body
        // serves all rows.
        QWidget* w = p.main().findChild<QWidget*>(window);
        w->findChild<QPushButton*>(button)->click();
        // pageText() is the page with the held text in its place. In the rows where the form goes
        // on, text() would lack "held".
        QCOMPARE(d->Editor->pageText(), page);
        QCOMPARE(other->Editor->text(), QStringLiteral("other"));
        QCOMPARE(p.active(), d);
        QCOMPARE(bv::FormTail().isEmpty(), ended);
        QCOMPARE(form(p)->formDocument() == nullptr, ended);
    }

    // A form never begins inside a tag: at a caret or a selection that starts inside one, it
    // begins behind that tag; a selection that ends inside one is not replaced.
    void aFormNeverBeginsInsideATag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("newForm");     // "Create new form", else "Use excisting form"
        QTest::addColumn<QString>("expected"); // "#" stands for the component's lines
        // Position 2 is inside "<h1>", which ends at 4, so the form begins at 4, in front of
        // "Title".
        QTest::newRow("caret in a start tag")
            << "<h1>Title</h1>" << 2 << 0 << true << "<h1>#Title</h1>";
        QTest::newRow("caret in an end tag")
            << "<h1>Title</h1>" << 12 << 0 << true << "<h1>Title</h1>#";
        // Position 11 is in front of the ">" inside the quotes. That one does not end the tag; the
        // form begins behind the real end at 15.
        QTest::newRow("caret in a value holding \">\"")
            << "<a title=\"a>b\">x</a>" << 11 << 0 << true << "<a title=\"a>b\">#x</a>";
        QTest::newRow("existing form, caret in a tag")
            << "<FORM >\r\n<p align=left>\r\n</FORM>" << 13 << 0 << false
            << "<FORM >\r\n<p align=left>#\r\n</FORM>";
        // The selection runs from 1 to 6, over "h1>Ti". As it starts inside a tag it is not
        // replaced: the form begins behind the tag and "Title" stays whole.
        QTest::newRow("selection from inside a tag")
            << "<h1>Title</h1>" << 1 << 5 << true << "<h1>#Title</h1>";
        // The selection runs from 4 to 12 and "</p>" from 10 to 14, so replacing it would leave
        // half a tag. Nothing is removed, and the form begins at the start of the selection,
        // behind "o".
        QTest::newRow("selection ending inside a tag")
            << "<p>one two</p>" << 4 << 8 << true << "<p>o#ne two</p>";
        // Position 6 is just in front of "</p>" and position 3 in the next row just behind "<p>".
        // Both edges count as outside the tag, so the caret is not moved.
        QTest::newRow("caret in front of a tag") << "<p>one</p>" << 6 << 0 << true << "<p>one#</p>";
        QTest::newRow("caret behind a tag") << "<p>one</p>" << 3 << 0 << true << "<p>#one</p>";
        // Start 1 and length 8 cover "<b>x</b>" exactly. With both ends outside a tag the
        // selection is replaced as usual.
        QTest::newRow("selection of whole tags replaced")
            << "a<b>x</b>c" << 1 << 8 << true << "a#c";
    }
    void aFormNeverBeginsInsideATag() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, newForm);
        QFETCH(QString, expected);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        bv::RichEdit& e = *p.active()->Editor;
        e.setText(text);
        e.setSelStart(start);
        e.setSelLength(length);
        p.trigger("Form1");
        (newForm ? f->RadioButton1 : f->RadioButton2)->setChecked(true);
        component(p, "Textbox", "a");
        click(f, "BitBtn1");
        // Ends the form without an end tag, so the expected texts need nothing but the component's
        // lines in place of "#".
        click(f, "BitBtn2");
        const QString lines = (newForm ? PostTag : QString()) + "\r\n" + textbox("a");
        QCOMPARE(e.text(), QString(expected).replace(QLatin1Char('#'), lines));
    }

    // Closing the page of a form in progress: a save at the close question writes all of it; a
    // refused close lets the form go on.
    void closingThePage_data() {
        // The rows combine what is closed, the page or the whole program, with the answer to the
        // question whether to save.
        QTest::addColumn<bool>("wholeProgram");
        QTest::addColumn<int>("answer");
        QTest::newRow("page, saved") << false << int(bv::Answer::Yes);
        QTest::newRow("page, not saved") << false << int(bv::Answer::No);
        QTest::newRow("page, refused") << false << int(bv::Answer::Cancel);
        QTest::newRow("program, refused") << true << int(bv::Answer::Cancel);
        QTest::newRow("program, saved") << true << int(bv::Answer::Yes);
    }
    void closingThePage() {
        QFETCH(bool, wholeProgram);
        QFETCH(int, answer);
        bvtest::Program p;
        bv::TFormAdd* f = form(p);
        // A guarded pointer, because closing may delete the page: it turns null then, which is
        // checked below, where a plain pointer would dangle.
        QPointer<bv::TEditForm> d = p.active();
        d->Editor->setText("<BODY>\r\nrest");
        d->Editor->setSelStart(8);
        component(p, "Textbox", "a");
        click(f, "BitBtn1");
        const QString path = p.path("page.htm");
        p.platform().confirmAnswers = {bv::Answer(answer)};
        // The page was never saved, so a save also has to ask for a file name.
        p.platform().saveAnswers = {path};
        if (wholeProgram)
            p.main().close();
        else
            d->close();
        // A page deleted with deleteLater() goes away when its event is handled. The test runs
        // outside an event loop, so these events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(p.platform().count("confirm"), 1);

        // The file gets the form as far as it was made, without an end tag, and behind it the held
        // text "rest", which the editor itself did not show.
        const QString whole = "<BODY>\r\n" + PostTag + "\r\n" + textbox("a") + "rest";
        if (bv::Answer(answer) == bv::Answer::Yes)
            QCOMPARE(bvtest::readAll(path), whole.toLatin1());
        if (bv::Answer(answer) == bv::Answer::Cancel) {
            QVERIFY(!d.isNull());
            QCOMPARE(f->formDocument(), d.data());
            QCOMPARE(bv::FormTail(), QStringLiteral("rest"));
            // After the refused close the same form can be finished, which shows that the question
            // has not put the held text back early.
            click(f, "BitBtn3");
            QCOMPARE(d->Editor->text(),
                     "<BODY>\r\n" + PostTag + "\r\n" + textbox("a") + "\r\n</FORM>rest");
        } else if (!wholeProgram) {
            // Closing the page ends its form, so no held text is left that a later Done could
            // write into another page.
            QVERIFY(bv::FormTail().isEmpty());
            QVERIFY(f->formDocument() == nullptr);
            {
                QVERIFY(d.isNull());
                click(f, "BitBtn3"); // nothing open: nothing written, nothing held
                QVERIFY(p.main().documents().isEmpty());
            }
        }
    }
};

// Makes the main function that runs each private slot as a test, once per data row where there is
// a matching _data slot. The moc file is included because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_MAIN(StructuresFormTest)
#include "test_structures_form.moc"
