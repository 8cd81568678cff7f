// The hyperlink and image dialogs with their "Extra HTML" windows, driven through their
// controls in a running program.
#include "test_elements_support.h"

#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/XImage1.h"
#include "dialogs/elements/XImage2.h"
#include "dialogs/elements/XLink.h"
#include "document/RichEdit.h"
#include "document/TextFile.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace bvtest;
using bv::RichEdit;

namespace {

// Fills one of the "Extra HTML" windows and confirms it through its OK button, so the window's own
// handler converts and stores the text. setPlainText replaces whatever the memo held, including a
// start text, so an empty argument confirms an empty memo.
void confirmExtraHtml(QWidget* window, const QString& text) {
    window->show();
    control<QPlainTextEdit>(window, "Memo1")->setPlainText(text);
    control<QPushButton>(window, "BitBtn1")->click();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once per row
// where a matching _data slot exists. Every test builds its own Program, so windows and editor
// start fresh, and works the dialogs through named controls. The extra HTML texts are variables in
// namespace bv, outside the windows that edit them, which is why several tests look at how long
// they last.
class ElementLinksTest : public QObject {
    Q_OBJECT
private slots:
    void hyperlinkWindow() {
        Program p;
        QWidget* h = p.main().forms.Hyper;
        QCOMPARE(h->objectName(), QStringLiteral("THyper"));
        QCOMPARE(h->windowTitle(), QStringLiteral("Create hyperlink"));
        auto* scheme = control<QComboBox>(h, "ComboBox1");
        QStringList items;
        for (int i = 0; i < scheme->count(); ++i)
            items << scheme->itemText(i);
        // Comparing whole lists pins the order and the number of the schemes as well as their
        // wording.
        QCOMPARE(items,
                 (QStringList{"HTTP://", "MAILTO:", "NEWS:", "FTP://", "FILE://", "GOPHER://"}));
        QCOMPARE(scheme->currentText(), QStringLiteral("HTTP://"));
        QVERIFY(scheme->isEditable());
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->statusTip(),
                 QStringLiteral("Enter URL to link to"));
        QCOMPARE(control<QLineEdit>(h, "LinkText")->toolTip(),
                 QStringLiteral("This is the text that appears on the webpage"));
        QVERIFY(control<QPushButton>(h, "BitBtn1")->isDefault());
        QCOMPARE(control<QPushButton>(h, "BitBtn2")->text(), QStringLiteral("Cancel"));
        QCOMPARE(control<QPushButton>(h, "BitBtn3")->text(), QStringLiteral("Extra HTML"));

        // Tab order: link text, scheme, URL, Extra HTML, Create link, Cancel.
        p.trigger(QStringLiteral("Hyperlink1"));
        // Keyboard focus needs an active window: QApplication::focusWidget() below reports the
        // focus of the active window.
        showActive(h);
        QCOMPARE(h->focusWidget(), control<QLineEdit>(h, "LinkText"));
        // The walk starts on LinkText and the sixth Tab has to come back to it, so the array
        // proves a closed cycle as well as the order.
        const char* order[] = {"ComboBox1", "LinkTo", "BitBtn3", "BitBtn1", "BitBtn2", "LinkText"};
        for (const char* name : order) {
            press(h, Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            // Focus may rest on an unnamed inner widget, so the loop climbs to the nearest
            // ancestor that has a name. It ends with null if there is none, and the check after it
            // then stops the test before f is dereferenced.
            while (f && f->objectName().isEmpty())
                f = f->parentWidget(); // a combo's own field
            QVERIFY(f);
            QCOMPARE(f->objectName(), QLatin1String(name));
        }
    }

    // Each row is one run of createLink. The page is "abwordcd" with "word" selected, so the
    // results differ in the opening tag alone. The space after the quoted address is there even
    // without extra HTML, which goes between that space and the closing bracket.
    void createLink_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("unixBreaks");
        QTest::addColumn<QString>("result");
        // An empty URL is no error: the address is then the scheme text by itself.
        QTest::newRow("defaults: an empty link to the bare scheme")
            << "HTTP://"
            << ""
            << "" << false << "ab<A HREF=\"HTTP://\" >word</A>cd";
        QTest::newRow("scheme emptied") << ""
                                        << "page2.htm"
                                        << "" << false << "ab<A HREF=\"page2.htm\" >word</A>cd";
        QTest::newRow("mail") << "MAILTO:"
                              << "a@b.org"
                              << "" << false << "ab<A HREF=\"MAILTO:a@b.org\" >word</A>cd";
        QTest::newRow("scheme typed twice")
            << "HTTP://"
            << "HTTP://x.org"
            << "" << false << "ab<A HREF=\"HTTP://HTTP://x.org\" >word</A>cd";
        // The memo separates lines with \n, while the tag must carry the line break of the page:
        // \r\n here, and a plain \n in the next row.
        QTest::newRow("extra HTML of two lines, page with CRLF")
            << "HTTP://"
            << "x"
            << "A=1\nB=2" << false << "ab<A HREF=\"HTTP://x\" A=1\r\nB=2>word</A>cd";
        QTest::newRow("extra HTML of two lines, page with LF")
            << "HTTP://"
            << "x"
            << "A=1\nB=2" << true << "ab<A HREF=\"HTTP://x\" A=1\nB=2>word</A>cd";
        // QPlainTextEdit::toPlainText() turns U+00A0 into an ordinary space, so this row fails if
        // the extra HTML is taken from that call alone.
        QTest::newRow("no-break space kept")
            << "HTTP://"
            << "x" << QString(QChar(0xA0)) << false
            << QString("ab<A HREF=\"HTTP://x\" ") + QChar(0xA0) + ">word</A>cd";
    }
    // The selection is proposed as the link text and replaced by the link.
    void createLink() {
        QFETCH(QString, scheme);
        QFETCH(QString, url);
        QFETCH(QString, extra);
        QFETCH(bool, unixBreaks);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        // The break style is set before the extra HTML is confirmed, because the OK button stores
        // the text with its breaks already converted, as extraHtmlWindows shows.
        if (unixBreaks) e.setFormat({bv::Encoding::Utf8, false, bv::LineBreak::LF});
        e.setText(QStringLiteral("abwordcd"));
        // Offset 2 and length 4 select "word" and leave "ab" and "cd" as markers on both sides.
        // The selection has to exist before the action is triggered, since opening the window
        // copies it into LinkText.
        e.setSelStart(2);
        e.setSelLength(4);
        // Rows without extra HTML skip the window and so count on the stored text being empty at
        // this point.
        if (!extra.isEmpty()) confirmExtraHtml(p.main().forms.XLinks, extra);
        p.trigger(QStringLiteral("Hyperlink1"));
        QWidget* h = p.main().forms.Hyper;
        QVERIFY(h->isVisible());
        QCOMPARE(control<QLineEdit>(h, "LinkText")->text(), QStringLiteral("word"));
        setCombo(h, "ComboBox1", scheme);
        setEdit(h, "LinkTo", url);
        control<QPushButton>(h, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        // The caret ends up right behind </A>, before the two characters "cd". In the first row
        // the text is 31 characters long and the caret stands at 29. In the CRLF row a line break
        // counts as two characters here.
        QCOMPARE(e.selStart(), result.size() - 2);
        QCOMPARE(e.selLength(), 0);
        // Back to the start state, hidden.
        QVERIFY(!h->isVisible());
        QCOMPARE(control<QComboBox>(h, "ComboBox1")->currentText(), QStringLiteral("HTTP://"));
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QString());
        QCOMPARE(control<QLineEdit>(h, "LinkText")->text(), QString());
    }

    // Follows one window through three stages: triggered again while still open, cancelled, and
    // confirmed from the keyboard. The selection set for the second stage is still in place for
    // the third, because Cancel leaves the editor alone.
    void reopeningAndCancel() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("one two"));
        e.setSelStart(0);
        e.setSelLength(3);
        p.trigger(QStringLiteral("Hyperlink")); // the tool button
        QWidget* h = p.main().forms.Hyper;
        setCombo(h, "ComboBox1", QStringLiteral("NEWS:"));
        setEdit(h, "LinkTo", QStringLiteral("group"));
        // The window is still open when the selection moves to "two". Triggering the action again
        // fetches the new link text but keeps the scheme and URL that were already entered.
        e.setSelStart(4);
        e.setSelLength(3);
        p.trigger(QStringLiteral("Hyperlink1"));
        QCOMPARE(control<QLineEdit>(h, "LinkText")->text(), QStringLiteral("two"));
        QCOMPARE(control<QComboBox>(h, "ComboBox1")->currentText(), QStringLiteral("NEWS:"));
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QStringLiteral("group"));

        // Written straight to the variable, without the XLinks window, so that the check after
        // Cancel shows that this window resets its own fields and leaves the stored text as it
        // was.
        bv::LinkExtraHtml = QStringLiteral("X=1");
        showActive(h);
        press(h, Qt::Key_Escape); // Esc is Cancel
        QVERIFY(!h->isVisible());
        QCOMPARE(e.text(), QStringLiteral("one two"));
        QCOMPARE(control<QComboBox>(h, "ComboBox1")->currentText(), QStringLiteral("HTTP://"));
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QString());
        QCOMPARE(control<QLineEdit>(h, "LinkText")->text(), QString());
        QCOMPARE(bv::LinkExtraHtml, QStringLiteral("X=1"));

        // Enter creates the link.
        p.trigger(QStringLiteral("Hyperlink1"));
        showActive(h);
        control<QLineEdit>(h, "LinkTo")->setFocus();
        QTest::keyClicks(control<QLineEdit>(h, "LinkTo"), QStringLiteral("y.org"));
        press(h, Qt::Key_Return);
        QCOMPARE(e.text(), QStringLiteral("one <A HREF=\"HTTP://y.org\" X=1>two</A>"));
        QVERIFY(!h->isVisible());
    }

    // The rows name the three windows by object name. The third column is the text each memo holds
    // when the program starts, which is a single line break for TXImages2 and nothing for the
    // other two.
    void extraHtmlWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("startMemo");
        QTest::newRow("TXLinks") << "TXLinks"
                                 << "Enter all extra HTML or JavaScript code for the <HREF> tag:"
                                 << "";
        QTest::newRow("TXImages1") << "TXImages1"
                                   << "Enter all extra HTML or JavaScript code for the <IMG> tag:"
                                   << "";
        QTest::newRow("TXImages2") << "TXImages2"
                                   << "Enter all extra HTML or JavaScript code for the <HREF> tag:"
                                   << "\n";
    }
    void extraHtmlWindows() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, startMemo);
        Program p;
        // The three windows share the base type ExtraHtmlForm, so the object name decides which
        // one is found.
        auto* x = p.main().findChild<bv::ExtraHtmlForm*>(window);
        QVERIFY(x);
        // A reference, not a copy: the window writes to the variable while the test runs, and the
        // later comparisons have to see the new text. The last branch serves TXImages2.
        QString& value = window == QLatin1String("TXLinks")     ? bv::LinkExtraHtml
                         : window == QLatin1String("TXImages1") ? bv::ImageExtraHtml
                                                                : bv::ImageLinkExtraHtml;
        QCOMPARE(x->windowTitle(), QStringLiteral("Extra HTML"));
        QCOMPARE(control<QLabel>(x, "Label1")->text(), label);
        auto* memo = control<QPlainTextEdit>(x, "Memo1");
        QCOMPARE(memo->toPlainText(), startMemo);
        QVERIFY(control<QPushButton>(x, "BitBtn1")->isDefault());

        // OK with the start text untouched stores it as the page's line break would be.
        x->show();
        control<QPushButton>(x, "BitBtn1")->click();
        // For TXImages2 the untouched "\n" is stored as "\r\n", so a confirmed start text is not
        // the same as an empty one. The other two windows store an empty text.
        QCOMPARE(value, startMemo.isEmpty() ? QString() : QStringLiteral("\r\n"));
        QVERIFY(!x->isVisible());

        confirmExtraHtml(x, QStringLiteral("A=1\nB=2"));
        QCOMPARE(value, QStringLiteral("A=1\r\nB=2"));
        QCOMPARE(memo->toPlainText(), QString()); // empty on the next opening
        // Confirming the empty memo clears the text, as Cancel does.
        confirmExtraHtml(x, QString());
        QCOMPARE(value, QString());
        // Stores a text first, so that the empty value found after Esc can come only from Cancel.
        // Cancel here wipes the stored text, unlike Cancel in the link and image dialogs, which
        // keeps it.
        confirmExtraHtml(x, QStringLiteral("C=3"));
        // Enter in the memo starts a new line; Esc is Cancel.
        x->show();
        showActive(x);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("a"));
        // The key goes to the memo itself while BitBtn1 is the default button. The memo has to
        // keep it as a line break, and the window has to stay open with nothing confirmed.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        QVERIFY(x->isVisible());
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\nb"));
        press(x, Qt::Key_Escape);
        QVERIFY(!x->isVisible());
        QCOMPARE(value, QString());
        QCOMPARE(memo->toPlainText(), QString());
    }

    void extraHtmlButtonsOpenTheirWindows() {
        Program p;
        QWidget* h = p.main().forms.Hyper;
        QWidget* img = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("Hyperlink1"));
        // The extra window opens beside the link window instead of replacing it, so the
        // half-filled link stays available.
        control<QPushButton>(h, "BitBtn3")->click();
        QVERIFY(p.main().forms.XLinks->isVisible());
        QVERIFY(h->isVisible());
        p.trigger(QStringLiteral("ImageFigure1"));
        control<QPushButton>(img, "BitBtn3")->click();
        QVERIFY(p.main().forms.XImages1->isVisible());
        // The image dialog has two such buttons, BitBtn3 for the <IMG> text and BitBtn4 for the
        // link text. Checking that the second window is still closed between the two clicks
        // catches buttons that are swapped or open both.
        QVERIFY(!p.main().forms.XImages2->isVisible());
        control<QPushButton>(img, "BitBtn4")->click();
        QVERIFY(p.main().forms.XImages2->isVisible());
    }

    // Creating a link does not use up the extra HTML, so T=1 appears in both tags. The second link
    // lands behind the first because the caret is left after the inserted text, and with nothing
    // selected the link text is empty.
    void extraHtmlOutlivesLinks() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QString());
        confirmExtraHtml(p.main().forms.XLinks, QStringLiteral("T=1"));
        QWidget* h = p.main().forms.Hyper;
        for (int i = 0; i < 2; ++i) {
            p.trigger(QStringLiteral("Hyperlink1"));
            control<QPushButton>(h, "BitBtn1")->click();
        }
        QCOMPARE(e.text(),
                 QStringLiteral("<A HREF=\"HTTP://\" T=1></A><A HREF=\"HTTP://\" T=1></A>"));
    }

    void noDocumentWritesNothing() {
        Program p;
        QWidget* h = p.main().forms.Hyper;
        p.trigger(QStringLiteral("Hyperlink1"));
        // The document goes away while the link window is open, so its OK button finds no active
        // document. It must still close and reset its fields, and report no error.
        delete p.active();
        QVERIFY(p.active() == nullptr);
        setEdit(h, "LinkTo", QStringLiteral("x"));
        control<QPushButton>(h, "BitBtn1")->click();
        QVERIFY(!h->isVisible());
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QString());
    }

    // ---- the image dialog ----

    void imageWindowStartState() {
        Program p;
        QWidget* d = p.main().forms.ImageAdd;
        QCOMPARE(d->windowTitle(), QStringLiteral("Insert image"));
        auto* pages = control<QTabWidget>(d, "PageControl1");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), QStringLiteral("Image file"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Display options"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Hyperlink"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(control<QRadioButton>(d, "RadioButton1")->isChecked());
        QVERIFY(paintedEnabled(control<QLineEdit>(d, "Edit1")));
        // isHidden() is used because the dialog has not been shown: isVisible() is false for the
        // children of a hidden window, whatever their own state.
        QVERIFY(!control<QToolButton>(d, "SpeedButton1")->isHidden());
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit2")));
        // Passing the name to QVERIFY2 tells which control failed, since the loop checks them all
        // on the same line.
        for (const char* name : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
            QVERIFY2(paintedDisabled(control<QLineEdit>(d, name)), name);
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"})
            QVERIFY2(paintedDisabled(control<QComboBox>(d, name)), name);
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->count(), 9);
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->itemText(8), QStringLiteral("absbottom"));
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->toolTip(),
                 QStringLiteral("Select border width. "));
        QVERIFY(control<QPushButton>(d, "BitBtn1")->isDefault());
    }

    // The source buttons and check boxes decide which fields can be used, but they do not erase
    // text. The disk and web sources keep their contents while the other one is chosen.
    void imageSwitches() {
        Program p;
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", QStringLiteral("disk.gif"));
        control<QRadioButton>(d, "RadioButton2")->click();
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit1")));
        QVERIFY(control<QToolButton>(d, "SpeedButton1")->isHidden());
        QVERIFY(paintedEnabled(control<QLineEdit>(d, "Edit2")));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("disk.gif"));
        setEdit(d, "Edit2", QStringLiteral("web.gif"));
        control<QRadioButton>(d, "RadioButton1")->click();
        QVERIFY(paintedEnabled(control<QLineEdit>(d, "Edit1")));
        QVERIFY(!control<QToolButton>(d, "SpeedButton1")->isHidden());
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("web.gif"));

        // Pairs each check box with the fields it switches. CheckBox6 governs two edits, and
        // CheckBox7 governs a combo and an edit together, so the fields are looked up below as
        // plain QWidget.
        const std::pair<const char*, std::vector<const char*>> switches[] = {
            {"CheckBox1", {"Edit3"}},
            {"CheckBox5", {"Edit6"}},
            {"CheckBox4", {"Edit7"}},
            {"CheckBox2", {"ComboBox2"}},
            {"CheckBox3", {"ComboBox1"}},
            {"CheckBox6", {"Edit4", "Edit5"}},
            {"CheckBox7", {"ComboBox3", "Edit8"}},
        };
        for (const auto& [box, fields] : switches) {
            auto* check = control<QCheckBox>(d, box);
            // The first click must enable the fields and the second disable them again, which
            // leaves each box unchecked before the next one is tried.
            check->click();
            for (const char* f : fields)
                QVERIFY2(paintedEnabled(control<QWidget>(d, f)), f);
            check->click();
            for (const char* f : fields)
                QVERIFY2(paintedDisabled(control<QWidget>(d, f)), f);
        }
    }

    void browse() {
        Program p;
        QWidget* d = p.main().forms.ImageAdd;
        // Prepared replies for two file dialogs: the first picks a file and the second,
        // std::nullopt, is a cancel. A cancelled dialog must leave the path chosen earlier in
        // Edit1.
        p.platform().openAnswers = {QStringLiteral("/pics/logo.gif"), std::nullopt};
        control<QToolButton>(d, "SpeedButton1")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("/pics/logo.gif"));
        control<QToolButton>(d, "SpeedButton1")->click(); // cancelled
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("/pics/logo.gif"));
        QCOMPARE(p.platform().fileDialogs.size(), 2);
        QCOMPARE(p.platform().fileDialogs[0].filter,
                 QStringLiteral("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"));
    }

    // The results show the fixed build of the tag: the source, a space, the extra HTML, a space,
    // then the options. Without extra HTML the two spaces stand side by side. BORDER is written in
    // every row, as 0 unless CheckBox2 is checked.
    void insertImage_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("result");
        // setup: a list of steps "name=value" (edit or combo text) and "name" (click).
        QTest::newRow("defaults with a disk path")
            << "Edit1=C:\\pics\\logo.gif"
            << "a<IMG SRC=\"FILE://C:\\pics\\logo.gif\"  BORDER=0 >b";
        // Checking the box without choosing a value writes the alignment that the combo already
        // shows, "middle".
        QTest::newRow("alignment only, left at middle")
            << "Edit1=x.gif;CheckBox3"
            << "a<IMG SRC=\"FILE://x.gif\"  BORDER=0 ALIGN=middle>b";
        QTest::newRow("border 3") << "Edit1=x.gif;CheckBox2;ComboBox2=3"
                                  << "a<IMG SRC=\"FILE://x.gif\"  BORDER=3 >b";
        // The combo still holds 3 after the second click, but an unchecked box means that its
        // value is ignored and BORDER falls back to 0.
        QTest::newRow("border typed, box unchecked again")
            << "Edit1=x.gif;CheckBox2;ComboBox2=3;CheckBox2"
            << "a<IMG SRC=\"FILE://x.gif\"  BORDER=0 >b";
        QTest::newRow("web source keeps the disk text unused")
            << "Edit1=x.gif;RadioButton2;Edit2=www.y.org/p.jpg"
            << "a<IMG SRC=\"HTTP://www.y.org/p.jpg\"  BORDER=0 >b";
        QTest::newRow("alt text only when checked") << "Edit1=x.gif;Edit3=Alt"
                                                    << "a<IMG SRC=\"FILE://x.gif\"  BORDER=0 >b";
        QTest::newRow("alt checked") << "Edit1=x.gif;CheckBox1;Edit3=Alt"
                                     << "a<IMG SRC=\"FILE://x.gif\"  ALT=\"Alt\" BORDER=0 >b";
        // CheckBox4 is checked while Edit7 stays empty, so WIDTH= is written without a value
        // instead of being left out. The other fields map as Edit6 to HEIGHT, Edit4 to HSPACE and
        // Edit5 to VSPACE.
        QTest::newRow("sizes and spacing, empty width")
            << "Edit1=x.gif;CheckBox5;Edit6=10;CheckBox4;CheckBox6;Edit4=1;Edit5=2"
            << "a<IMG SRC=\"FILE://x.gif\"  HEIGHT=10 WIDTH= HSPACE=1 VSPACE=2 BORDER=0 >b";
        QTest::newRow("linked") << "Edit1=x.gif;CheckBox7;ComboBox3=HTTP://;Edit8=www.z.org"
                                << "a<A HREF=\"HTTP://www.z.org\" ><IMG SRC=\"FILE://x.gif\"  "
                                   "BORDER=0 ></A>b";
        QTest::newRow("link fields unused while unchecked")
            << "Edit1=x.gif;CheckBox7;Edit8=www.z.org;CheckBox7"
            << "a<IMG SRC=\"FILE://x.gif\"  BORDER=0 >b";
    }
    void insertImage() {
        QFETCH(QString, setup);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("aSELb"));
        e.setSelStart(1);
        e.setSelLength(3);
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("Image"));
        // Opening the dialog proposes the selection as the alternative text. It reaches the tag
        // only if CheckBox1 is checked, which is why the default row has no ALT.
        QCOMPARE(control<QLineEdit>(d, "Edit3")->text(), QStringLiteral("SEL"));
        for (const QString& step : setup.split(QLatin1Char(';'))) {
            // Splits a step at its first equals sign. "ComboBox2=3" has it at index 9, giving the
            // name "ComboBox2" and the value "3"; "CheckBox3" has none, so the index is -1 and the
            // control is clicked. Values must not contain a semicolon, since that separates the
            // steps.
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            const QByteArray name = step.left(eq < 0 ? step.size() : eq).toLatin1();
            if (eq < 0) {
                control<QAbstractButton>(d, name.constData())->click();
            } else if (auto* c = d->findChild<QComboBox*>(QLatin1String(name))) {
                c->setEditText(step.mid(eq + 1));
            } else {
                setEdit(d, name.constData(), step.mid(eq + 1));
            }
        }
        // Leaves the first page on purpose, so that finding index 0 after OK proves a reset and
        // not an untouched tab.
        control<QTabWidget>(d, "PageControl1")->setCurrentIndex(2);
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        // The result ends with the single character "b", so this is the position right behind the
        // inserted element.
        QCOMPARE(e.selStart(), result.size() - 1);
        // Back in the start state.
        QVERIFY(!d->isVisible());
        QCOMPARE(control<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
        QVERIFY(control<QRadioButton>(d, "RadioButton1")->isChecked());
        for (const char* name :
             {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
            QVERIFY2(control<QLineEdit>(d, name)->text().isEmpty(), name);
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                 "CheckBox6", "CheckBox7"})
            QVERIFY2(!control<QCheckBox>(d, name)->isChecked(), name);
        // The row "linked" confirms with CheckBox7 checked, so the reset has to disable the fields
        // again as well as empty them.
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit8")));
        QCOMPARE(control<QComboBox>(d, "ComboBox1")->currentText(), QStringLiteral("middle"));
        QCOMPARE(control<QComboBox>(d, "ComboBox2")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(d, "ComboBox3")->currentText(), QStringLiteral("HTTP://"));
    }

    // The two extra texts belong to different tags: the one from XImages1 goes into <IMG>, the one
    // from XImages2 into the surrounding <A>. The second appears only when CheckBox7 asks for a
    // link.
    void imageExtraHtml() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QString());
        confirmExtraHtml(p.main().forms.XImages1, QStringLiteral("NAME=a"));
        confirmExtraHtml(p.main().forms.XImages2, QStringLiteral("TARGET=b"));
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", QStringLiteral("x.gif"));
        control<QCheckBox>(d, "CheckBox7")->click();
        setEdit(d, "Edit8", QStringLiteral("y"));
        control<QPushButton>(d, "BitBtn1")->click();
        const QString first = QStringLiteral(
            "<A HREF=\"HTTP://y\" TARGET=b><IMG SRC=\"FILE://x.gif\" NAME=a BORDER=0 ></A>");
        QCOMPARE(e.text(), first);
        // Cancel resets the fields but keeps both texts for the next image.
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", QStringLiteral("lost.gif"));
        control<QPushButton>(d, "BitBtn2")->click();
        QCOMPARE(e.text(), first);
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", QStringLiteral("z.gif"));
        control<QPushButton>(d, "BitBtn1")->click();
        // CheckBox7 was reset with the other fields, so this image has no link and TARGET=b is not
        // written, while NAME=a is used again. The image follows the first one because the caret
        // was left behind it.
        QCOMPARE(e.text(), first + QStringLiteral("<IMG SRC=\"FILE://z.gif\" NAME=a BORDER=0 >"));
    }
};

// Supplies main() with an application object and runs the slots above. The .moc file is included
// below because the Q_OBJECT class is defined in this source file, so its generated code has to be
// compiled with it.
QTEST_MAIN(ElementLinksTest)
#include "test_elements_links.moc"
