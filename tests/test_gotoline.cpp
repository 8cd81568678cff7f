// Go to line: the dialog made when first needed, good numbers, numbers beyond the page, and
// text that is no number, told through the platform's notice.
#include "TestSupport.h"

#include "commands/GotoLine.h"
#include "document/EditorControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace bv;
using bvtest::control;

namespace {

using Sci = QsciScintillaBase;

// Ten lines "line 1" to "line 10" and a last, empty one behind the final line break.
QString tenLines() {
    // The tenth line also ends in a line break, so the control has an eleventh, empty line, which
    // the cases below expect as the last.
    QString text;
    for (int i = 1; i <= 10; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    return text;
}

// The 1-based line of the caret and whether it stands at the line's start.
QString caretLine(const RichEdit& e) {
    const qsizetype caret = controlOf(e).caretByte();
    const qsizetype line = controlOf(e).lineFromByte(caret);
    // A plain "7" in an expected result therefore also proves that the caret went to the line's
    // first byte.
    const bool atStart = caret == controlOf(e).lineStartByte(line);
    return QStringLiteral("%1%2").arg(line + 1).arg(atStart ? "" : " (not at its start)");
}

// Gives null as long as the main window has no such child, which is how a test sees that the
// dialog has not been made yet.
TGotoLine* dialog(const bvtest::Program& p) {
    return p.main().findChild<TGotoLine*>();
}

// The ten lines in the page, the caret in the first, and the dialog open with a line typed.
TGotoLine* typeLine(const bvtest::Program& p, const QString& typed) {
    p.editor().setText(tenLines());
    // Each of the first nine lines takes 8 characters with its break, so 9 stands one character
    // into the second line. refusesWhatIsNoNumber expects to find the caret there again.
    p.editor().setSelStart(9);
    p.trigger(QStringLiteral("Gotoline1"));
    TGotoLine* d = dialog(p);
    // Replaces the number that the dialog filled in from the caret's line.
    control<QLineEdit>(d, "Line")->setText(typed);
    return d;
}

} // namespace

class GotoLineTest : public QObject {
    Q_OBJECT
private slots:
    void madeWhenFirstNeeded() {
        bvtest::Program p;
        QVERIFY(dialog(p) == nullptr);
        p.editor().setText(tenLines());
        // Two characters into the line, so that a caret moved to the line's start would show up
        // after Cancel.
        p.editor().setSelStart(p.editor().text().indexOf(QLatin1String("line 4")) + 2);
        p.trigger(QStringLiteral("Gotoline1"));
        TGotoLine* d = dialog(p);
        QVERIFY(d != nullptr);
        QCOMPARE(d->objectName(), QStringLiteral("TGotoLine"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Go to line"));
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QLineEdit* line = control<QLineEdit>(d, "Line");
        QCOMPARE(line->text(), QStringLiteral("4")); // the caret's line, ready to type over
        QCOMPARE(line->selectedText(), QStringLiteral("4"));
        QCOMPARE(control<QPushButton>(d, "OkButton")->text(), QStringLiteral("OK"));
        QVERIFY(control<QPushButton>(d, "OkButton")->isDefault());
        QCOMPARE(control<QPushButton>(d, "CancelButton")->text(), QStringLiteral("Cancel"));
        // Cancel leaves the caret; the same dialog is shown again.
        control<QPushButton>(d, "CancelButton")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(caretLine(p.editor()), QStringLiteral("4 (not at its start)"));
        p.trigger(QStringLiteral("Gotoline1"));
        QCOMPARE(dialog(p), d);
        // The pointer is still good because the dialog was hidden and not destroyed. Escape is
        // sent to the field and has to reach the dialog from there.
        QTest::keyClick(line, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }

    void goesToTheLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << "1"
                               << "1";
        QTest::newRow("middle") << "7"
                                << "7";
        QTest::newRow("blanks round it") << "  3 "
                                         << "3";
        QTest::newRow("with a plus sign") << "+2"
                                          << "2";
        QTest::newRow("the empty last line") << "11"
                                             << "11";
        QTest::newRow("beyond the page: the last line") << "999"
                                                        << "11";
        // This has 23 digits, more than a 64-bit integer holds, yet it has to count as a number
        // that is too large and not as text that is no number.
        QTest::newRow("beyond any page") << "99999999999999999999999"
                                         << "11";
        // Numbers below 1 go to the last line, just as those beyond the page do.
        QTest::newRow("zero is out of range") << "0"
                                              << "11";
        QTest::newRow("negative is out of range") << "-4"
                                                  << "11";
    }
    void goesToTheLine() {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        bvtest::Program p;
        TGotoLine* d = typeLine(p, typed);
        QTest::keyClick(control<QLineEdit>(d, "Line"), Qt::Key_Return); // OK
        QCOMPARE(caretLine(p.editor()), line);
        QCOMPARE(p.editor().selLength(), 0);
        QVERIFY(!d->isVisible());
        QCOMPARE(p.platform().count("notice"), 0);
        QCOMPARE(p.editor().text(), tenLines());
    }

    void refusesWhatIsNoNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        // The whole text has to be a number: the leading 3 must not be taken alone.
        QTest::newRow("a number and letters") << "3a";
        QTest::newRow("a fraction") << "1.5";
        QTest::newRow("a sign alone") << "-";
        QTest::newRow("nothing") << "";
    }
    void refusesWhatIsNoNumber() {
        QFETCH(QString, typed);
        bvtest::Program p;
        TGotoLine* d = typeLine(p, typed);
        control<QPushButton>(d, "OkButton")->click();
        // Comparing the whole list proves that there was exactly one notice.
        QCOMPARE(p.platform().texts("notice"),
                 QStringList{QStringLiteral("'%1' is not a valid line number").arg(typed)});
        QVERIFY(d->isVisible()); // to be typed again
        QCOMPARE(p.editor().selStart(), qsizetype(9));
    }

    void scrollsTheLineIntoView() {
        bvtest::Program p;
        QString text;
        for (int i = 1; i <= 3000; ++i)
            text += QStringLiteral("row %1\r\n").arg(i);
        RichEdit& e = p.editor();
        e.setText(text);
        e.setSelStart(0);
        p.trigger(QStringLiteral("Gotoline1"));
        control<QLineEdit>(dialog(p), "Line")->setText(QStringLiteral("2500"));
        control<QPushButton>(dialog(p), "OkButton")->click();
        QCOMPARE(caretLine(e), QStringLiteral("2500"));
        // The view may scroll only once events are handled, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(controlOf(e).firstVisibleLine() > 2000);
        const qsizetype first = controlOf(e).firstVisibleLine();
        QVERIFY(first <= 2499);
        QVERIFY(2499 < first + controlOf(e).linesOnScreen());
    }

    // A pure check of the numbers, apart from the dialog.
    void lineNumbers() {
        // The second argument is the number of lines and the result counts from 0, so "5" gives 4,
        // and "11" on ten lines is held to 9.
        QCOMPARE(lineToGoTo(QStringLiteral("5"), 10), std::optional<qsizetype>(4));
        QCOMPARE(lineToGoTo(QStringLiteral("11"), 10), std::optional<qsizetype>(9));
        // With no lines at all the result stays 0 and does not fall to -1.
        QCOMPARE(lineToGoTo(QStringLiteral("1"), 0), std::optional<qsizetype>(0));
        QCOMPARE(lineToGoTo(QStringLiteral("x1"), 10), std::nullopt);
    }
};

QTEST_MAIN(GotoLineTest)
#include "test_gotoline.moc"
