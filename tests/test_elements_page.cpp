// The background image, background sound and link colour dialogs, driven through their
// controls in a running program. The BODY commands leave the caret where the word BODY was
// taken out of the tag; the tests start from that state: "<" and ">" with the caret between.
#include "test_elements_support.h"

#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/LinkColor.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace bvtest;
using bv::RichEdit;

namespace {

// Builds the state a BODY command leaves. The first line, <HTML> and its line end, takes 8
// characters, so the opening bracket is at index 8 and the caret at 9 stands right behind it. What
// is passed as rest follows the caret and must bring its own closing bracket.
void openTag(RichEdit& e, const QString& rest = QStringLiteral(">")) {
    e.setText(QStringLiteral("<HTML>\r\n<") + rest + QStringLiteral("\r\n</HTML>"));
    e.setSelStart(9);
}

// The expected page around a finished tag. It repeats the first and last line that openTag writes,
// so the two must change together; tag includes the closing bracket.
QString page(const QString& tag) {
    return QStringLiteral("<HTML>\r\n<") + tag + QStringLiteral("\r\n</HTML>");
}

// The state both source dialogs start in and return to on closing. isHidden is asked instead of
// isVisible because the dialog is not on screen at these points, and a child of a closed window
// never counts as visible. A failed check returns from this helper only; the calling test runs on,
// marked as failed.
void checkSourceReset(QWidget* d) {
    QVERIFY(control<QRadioButton>(d, "RadioButton1")->isChecked());
    QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());
    QVERIFY(paintedEnabled(control<QLineEdit>(d, "Edit1")));
    QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QString());
    QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit2")));
    QVERIFY(!control<QToolButton>(d, "SpeedButton1")->isHidden());
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once per row. Each
// test builds its own Program, and backgroundSound relies on that: it expects the repeat box
// unticked although the row before may have ticked it.
class ElementPageTest : public QObject {
    Q_OBJECT
private slots:
    // Both source dialogs: switching the source empties the field left.
    void sourceChoice_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("image") << "TBackImage";
        QTest::newRow("sound") << "TBackSound";
    }
    // Text is entered before each switch, since a field that was already empty would pass the
    // check even if switching did not clear it. The dialog is never shown here.
    void sourceChoice() {
        QFETCH(QString, dialog);
        Program p;
        auto* d = p.main().findChild<QWidget*>(dialog);
        QVERIFY(d);
        checkSourceReset(d);
        setEdit(d, "Edit1", QStringLiteral("disk"));
        control<QRadioButton>(d, "RadioButton2")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QString());
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit1")));
        QVERIFY(paintedEnabled(control<QLineEdit>(d, "Edit2")));
        QVERIFY(control<QToolButton>(d, "SpeedButton1")->isHidden());
        setEdit(d, "Edit2", QStringLiteral("web"));
        control<QRadioButton>(d, "RadioButton1")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QString());
        checkSourceReset(d);
    }

    void backgroundImage_data() {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("tag");
        QTest::newRow("disk, browsed") << false << "C:\\web\\back.gif"
                                       << ">"
                                       << "BODY BACKGROUND=\"FILE://C:\\web\\back.gif\">";
        QTest::newRow("web, written as typed") << true << "www.x.org/b.gif"
                                               << ">"
                                               << "BODY BACKGROUND=\"www.x.org/b.gif\">";
        QTest::newRow("other attributes follow directly")
            << false << "/a b.jpg"
            << " TEXT=red>"
            << "BODY BACKGROUND=\"FILE:///a b.jpg\" TEXT=red>";
    }
    void backgroundImage() {
        QFETCH(bool, web);
        QFETCH(QString, path);
        QFETCH(QString, rest);
        QFETCH(QString, tag);
        Program p;
        RichEdit& e = p.editor();
        openTag(e, rest);
        QWidget* d = p.main().forms.BackImage;
        d->show();
        if (web) {
            control<QRadioButton>(d, "RadioButton2")->click();
            setEdit(d, "Edit2", path);
        } else {
            // The answer has to be queued before the click, because the file dialog is answered
            // from this list while the click is handled.
            p.platform().openAnswers = {path};
            control<QToolButton>(d, "SpeedButton1")->click();
            QCOMPARE(p.platform().fileDialogs.at(0).filter,
                     QStringLiteral("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"));
        }
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), page(tag));
        // The caret ends behind the inserted text and before rest. In the first row tag has 41
        // characters and rest has 1, so it stands at 9 + 41 - 1 = 49, just before the closing
        // bracket.
        QCOMPARE(e.selStart(), 9 + tag.size() - rest.size());
        QVERIFY(!d->isVisible());
        checkSourceReset(d);
    }

    // Cancel, or Esc, puts back exactly the word.
    void cancelRestoresTheTag_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("escape");
        QTest::newRow("image, Cancel") << "TBackImage" << false;
        QTest::newRow("image, Esc") << "TBackImage" << true;
        QTest::newRow("link colours, Cancel") << "TLinkColor" << false;
        QTest::newRow("link colours, Esc") << "TLinkColor" << true;
    }
    void cancelRestoresTheTag() {
        QFETCH(QString, dialog);
        QFETCH(bool, escape);
        Program p;
        RichEdit& e = p.editor();
        openTag(e);
        auto* d = p.main().findChild<QWidget*>(dialog);
        d->show();
        // A value entered before leaving shows that Cancel drops it and writes no BACKGROUND
        // attribute.
        if (dialog == QLatin1String("TBackImage")) setEdit(d, "Edit1", QStringLiteral("x.gif"));
        if (escape) {
            // The key goes to the widget that has the focus, so the dialog is made the active
            // window first.
            showActive(d);
            press(d, Qt::Key_Escape);
        } else {
            control<QPushButton>(d, "BitBtn2")->click();
        }
        QCOMPARE(e.text(), page(QStringLiteral("BODY>")));
        // 9 + 4: the caret stands behind BODY, before the closing bracket.
        QCOMPARE(e.selStart(), 13);
        QVERIFY(!d->isVisible());
        if (dialog == QLatin1String("TBackImage")) checkSourceReset(d);
    }

    void backgroundSound_data() {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("loop"); // empty: no repeat
        QTest::addColumn<QString>("result");
        // The address is written without quotes here, unlike in the BACKGROUND attribute.
        QTest::newRow("disk, no repeat") << false << "C:\\snd\\a.mid"
                                         << ""
                                         << "x<BGSOUND SRC=FILE://C:\\snd\\a.mid>y";
        QTest::newRow("repeat infinite") << false << "s.wav"
                                         << "infinite"
                                         << "x<BGSOUND SRC=FILE://s.wav LOOP=infinite>y";
        QTest::newRow("web, repeat 3") << true << "www.x.org/s.wav"
                                       << "3"
                                       << "x<BGSOUND SRC=www.x.org/s.wav LOOP=3>y";
    }
    void backgroundSound() {
        QFETCH(bool, web);
        QFETCH(QString, path);
        QFETCH(QString, loop);
        QFETCH(QString, result);
        Program p;
        RichEdit& e = p.editor();
        // SEL gets selected, so the tag has to replace a selection; x and y show that the text
        // around it stays.
        e.setText(QStringLiteral("xSELy"));
        e.setSelStart(1);
        e.setSelLength(3);
        QWidget* d = p.main().forms.BackSound;
        QCOMPARE(d->windowTitle(), QStringLiteral("Set the background sound"));
        p.trigger(QStringLiteral("Backgroundsound1"));
        QVERIFY(d->isVisible());
        auto* repeat = control<QCheckBox>(d, "CheckBox1");
        auto* count = control<QComboBox>(d, "ComboBox1");
        QVERIFY(!repeat->isChecked());
        QVERIFY(paintedDisabled(count));
        // The count is preset even while its box is disabled. The row without a loop shows that
        // this text reaches the tag only when the repeat box is ticked.
        QCOMPARE(count->currentText(), QStringLiteral("infinite"));
        if (web) {
            control<QRadioButton>(d, "RadioButton2")->click();
            setEdit(d, "Edit2", path);
        } else {
            p.platform().openAnswers = {path};
            control<QToolButton>(d, "SpeedButton1")->click();
            QCOMPARE(p.platform().fileDialogs.at(0).filter,
                     QStringLiteral("Wave & Midi files|*.wav;*.mid|All files|*.*"));
        }
        if (!loop.isEmpty()) {
            repeat->click();
            QVERIFY(paintedEnabled(count));
            count->setEditText(loop);
        }
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), result);
        // One before the end: the caret stands between the new tag and y.
        QCOMPARE(e.selStart(), result.size() - 1);
        QVERIFY(!d->isVisible());
        checkSourceReset(d);
        // The repeat choice stays for the next use.
        QCOMPARE(repeat->isChecked(), !loop.isEmpty());
        QCOMPARE(count->currentText(), loop.isEmpty() ? QStringLiteral("infinite") : loop);
    }

    // No word was taken out of the text for this dialog, so Cancel has nothing to put back and the
    // document must stay exactly as it was.
    void soundCancelWritesNothing() {
        Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("abc"));
        e.setSelStart(1);
        QWidget* d = p.main().forms.BackSound;
        p.trigger(QStringLiteral("Backgroundsound1"));
        control<QRadioButton>(d, "RadioButton2")->click();
        setEdit(d, "Edit2", QStringLiteral("x"));
        control<QPushButton>(d, "BitBtn2")->click();
        QCOMPARE(e.text(), QStringLiteral("abc"));
        QVERIFY(!d->isVisible());
        checkSourceReset(d);
    }

    // One dialog goes through several uses in a row, and each block depends on the colours the
    // block before it left.
    void linkColours() {
        Program p;
        RichEdit& e = p.editor();
        QWidget* d = p.main().forms.LinkColor;
        QCOMPARE(d->windowTitle(), QStringLiteral("Set the link colors"));
        QCOMPARE(bv::panelColor(control<QWidget>(d, "Panel1")), QColor(Qt::black));
        QCOMPARE(bv::panelColor(control<QWidget>(d, "Panel2")), QColor(Qt::white));
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit1")));
        QVERIFY(paintedDisabled(control<QLineEdit>(d, "Edit2")));
        QCOMPARE(control<QWidget>(d, "Panel2")->statusTip(),
                 QStringLiteral("Click to select color"));
        QVERIFY(control<QPushButton>(d, "BitBtn1")->isDefault());

        // Confirmed without choosing: black and white, a space before the bracket.
        openTag(e);
        d->show();
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), page(QStringLiteral("BODY LINK=\"#000000\" VLINK=\"#FFFFFF\" >")));
        QVERIFY(!d->isVisible());

        // A chosen colour, one cancelled; the dialog opens on the colour chosen last.
        p.platform().colorAnswers = {QColor(1, 2, 128), std::nullopt, QColor(255, 0, 0)};
        // The dialog is closed at this point; click() needs an enabled button, not a visible one.
        // The answers are used up in order, one per click: 1, 2, 128 is written in hex as 01, 02,
        // 80, and nullopt stands for a cancelled choice.
        control<QPushButton>(d, "Panel1")->click();
        control<QPushButton>(d, "Panel2")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#010280"));
        QCOMPARE(bv::panelColor(control<QWidget>(d, "Panel1")), QColor(1, 2, 128));
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(bv::panelColor(control<QWidget>(d, "Panel2")), QColor(Qt::white));
        control<QPushButton>(d, "Panel2")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("#FF0000"));
        // These are the colours the picker was opened with. Panel2 starts from #010280, chosen for
        // Panel1, and not from its own white; the cancelled choice leaves that start colour for
        // the third click.
        QCOMPARE(p.platform().texts(QStringLiteral("color")),
                 (QStringList{"#000000", "#010280", "#010280"}));

        // The colours stay after Cancel and after Continue.
        openTag(e);
        d->show();
        control<QPushButton>(d, "BitBtn2")->click();
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#010280"));
        // The text is set again because the Cancel above acted on the opened tag.
        openTag(e);
        d->show();
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), page(QStringLiteral("BODY LINK=\"#010280\" VLINK=\"#FF0000\" >")));
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("#FF0000"));
    }

    void noDocumentWritesNothing() {
        Program p;
        QWidget* d = p.main().forms.BackImage;
        d->show();
        // The document goes away while the dialog is open, so Cancel has nowhere to put BODY. It
        // still has to close the dialog, and without an error message.
        delete p.active();
        control<QPushButton>(d, "BitBtn2")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }
};

// Supplies main, which creates the application object and runs the slots. The moc file included
// below holds the meta-object code for a Q_OBJECT class declared in a .cpp file; without it the
// test does not link.
QTEST_MAIN(ElementPageTest)
#include "test_elements_page.moc"
