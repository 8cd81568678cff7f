// The find and replace dialogs, through their controls, on the real editor control.
#include "TestSupport.h"

#include "commands/Findtext.h"
#include "commands/Replaces.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Finds a child of the dialog at any depth by its type and object name. A missing control ends the
// whole test program through qFatal, so callers use the result without a null check.
template <typename W> W* control(QWidget* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) qFatal("no control %s", name);
    return w;
}

QLineEdit* edit(QWidget* d, const char* name) {
    return control<QLineEdit>(d, name);
}
QPushButton* pushButton(QWidget* d, const char* name) {
    return control<QPushButton>(d, name);
}

// The three counts are added up, so the sum is zero only when there was no error, no notice and no
// confirmation.
bool noMessages(const bvtest::Program& p) {
    return p.platform().count("error") + p.platform().count("notice") +
               p.platform().count("confirm") ==
           0;
}

void closeAllDocuments(bvtest::Program& p) {
    for (bv::TEditForm* d : p.main().documents())
        d->close();
    // QTRY_VERIFY runs the event loop while it polls, so a document that goes away some time after
    // close() still counts as closed.
    QTRY_VERIFY(p.active() == nullptr);
}

} // namespace

// Each test builds a bvtest::Program of its own, so text, selection and field contents are not
// handed from one row to the next. Expected positions and lengths are in QString units (UTF-16),
// where an emoji such as U+1F600 takes two.
class FindTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsHoldTheirControls_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        // Expected controls are packed as "name=value" and taken apart with section(): part 0 is
        // the object name, all that follows the first '=' is the value.
        QTest::addColumn<QStringList>("labels");  // name=text, bold
        QTest::addColumn<QStringList>("edits");   // name=hint
        QTest::addColumn<QStringList>("buttons"); // name=caption
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("find") << "TFind"
                              << "Find text" << QStringList{"Label1=Enter text to find:"}
                              << QStringList{"Edit1=What text do you want to find?"}
                              << QStringList{"BitBtn1=Find", "BitBtn2=Cancel"} << "BitBtn1";
        // Here Done is the default button and not Replace, so Enter closes the dialog and leaves
        // the text alone; enterPressesDoneAndEscCancel() tests that.
        QTest::newRow("replace")
            << "TReplace"
            << "Replace text"
            << QStringList{"Label1=Enter text to replace:", "Label2=Replace with:"}
            << QStringList{"Edit1=Enter the text that you want to replace",
                           "Edit2=With what text do you want to replace the text entered above?"}
            << QStringList{"BitBtn1=Replace", "BitBtn2=Done", "BitBtn3=Cancel"} << "BitBtn2";
    }
    void dialogsHoldTheirControls() {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        bvtest::Program p;
        // The cast gives both branches the common type QWidget*, which the conditional operator
        // would not find between pointers to two different dialog classes.
        QWidget* d = dialog == QLatin1String("TFind") ? static_cast<QWidget*>(p.main().forms.Find)
                                                      : p.main().forms.Replace;
        QCOMPARE(d->objectName(), dialog);
        QCOMPARE(d->windowTitle(), caption);
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        for (const QString& l : labels) {
            auto* label = d->findChild<QLabel*>(l.section(QLatin1Char('='), 0, 0));
            QVERIFY2(label != nullptr, qPrintable(l));
            QCOMPARE(label->text(), l.section(QLatin1Char('='), 1));
            QVERIFY(label->font().bold());
        }
        for (const QString& e : edits) {
            auto* field = d->findChild<QLineEdit*>(e.section(QLatin1Char('='), 0, 0));
            QVERIFY2(field != nullptr, qPrintable(e));
            QCOMPARE(field->toolTip(), e.section(QLatin1Char('='), 1));
            // The same hint has to be set twice, as tool tip and as status tip.
            QCOMPARE(field->statusTip(), e.section(QLatin1Char('='), 1));
            QVERIFY(field->text().isEmpty());
        }
        for (const QString& b : buttons) {
            const QString name = b.section(QLatin1Char('='), 0, 0);
            auto* button = d->findChild<QPushButton*>(name);
            QVERIFY2(button != nullptr, qPrintable(b));
            QCOMPARE(button->text(), b.section(QLatin1Char('='), 1));
            // Compared for each listed button, so a second default button fails the test just as a
            // missing one does.
            QCOMPARE(button->isDefault(), name == defaultButton);
        }
    }

    // ---- find ----

    void findsTheFirstOccurrence_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("start");
        const QString page = bv::initialPageText();
        // The expected start is that of "title" inside "the title", four characters in. A search
        // that ignored case and stopped at an earlier "TITLE" would fail this row.
        QTest::newRow("lower-case title on the default page")
            << page << "title" << int(page.indexOf(QLatin1String("the title")) + 4);
        // The matches start at 2, 5 and 8; only the one at 2 is right, in both rounds.
        QTest::newRow("three times: the first") << "x ab ab ab"
                                                << "ab" << 2;
        // Ten QString units stand before the match: one for é, two for the line break, one for €,
        // two for the next break and four for "end ". Counted in UTF-8 bytes it would be 13, so a
        // byte offset passed on unconverted fails here.
        QTest::newRow("behind line breaks and multi-byte characters")
            << "\u00e9\r\n\u20ac\r\nend \u00e9t\u00e9"
            << "\u00e9t\u00e9" << 10;
        // The first emoji fills units 1 and 2 and the blank unit 3, so the match starts at 4. Its
        // length is 3: the letter and both halves of the emoji.
        QTest::newRow("emoji, found whole") << "a\U0001F600 b\U0001F600\u4e2d"
                                            << "b\U0001F600" << 4;
    }
    void findsTheFirstOccurrence() {
        QFETCH(QString, text);
        QFETCH(QString, wanted);
        QFETCH(int, start);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(text);
        // With the caret at the end, a search that ran forward from it would find nothing, so this
        // shows that the search starts at the top. The second round begins with the first match
        // selected; in "x ab ab ab" a search going on behind it would give 5 instead of 2.
        e.setSelStart(text.size());               // wherever the caret stood
        for (int round = 0; round < 2; ++round) { // again after reopening: the same one
            p.trigger(QStringLiteral("Findtext1"));
            bv::TFind* d = p.main().forms.Find;
            QVERIFY(d->isVisible());
            edit(d, "Edit1")->setText(wanted);
            pushButton(d, "BitBtn1")->click();
            QCOMPARE(e.selStart(), qsizetype(start));
            QCOMPARE(e.selLength(), wanted.size());
            QCOMPARE(e.selText(), wanted);
            QVERIFY(!d->isVisible());
            QVERIFY(edit(d, "Edit1")->text().isEmpty());
        }
        QCOMPARE(e.text(), text);
        QVERIFY(noMessages(p));
    }

    void findWithoutResultLeavesTheDialogOpen_data() {
        QTest::addColumn<QString>("wanted");
        QTest::newRow("not in the text (case-sensitive)") << "what's";
        QTest::newRow("empty field") << "";
    }
    // The text is not set here, so the search runs over the page a new program starts with. A
    // failed search keeps the dialog and its field as they are, while a successful one hides the
    // dialog and empties the field.
    void findWithoutResultLeavesTheDialogOpen() {
        QFETCH(QString, wanted);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // A position other than 0 shows that the caret is neither moved nor sent back to the
        // start.
        e.setSelStart(3);
        p.trigger(QStringLiteral("Findtext1"));
        bv::TFind* d = p.main().forms.Find;
        edit(d, "Edit1")->setText(wanted);
        pushButton(d, "BitBtn1")->click();
        QVERIFY(d->isVisible());
        QCOMPARE(edit(d, "Edit1")->text(), wanted);
        QCOMPARE(e.selStart(), 3);
        QCOMPARE(e.selLength(), 0);
        QVERIFY(noMessages(p));
    }

    // Half of a surrogate pair is no character of the page: neither half of the emoji nor the
    // "?" that stands for a lone half in UTF-8 is found.
    void halfOfAPairIsFoundNowhere_data() {
        QTest::addColumn<QString>("wanted");
        QTest::newRow("first half") << QString(QChar(0xD83D));
        QTest::newRow("second half") << QString(QChar(0xDE00));
        // In UTF-16 the emoji is D83D DE00, so "a" and D83D do stand side by side at the start of
        // the text. A plain QString comparison would match there, and it must not count.
        QTest::newRow("a letter and the first half") << "a" + QString(QChar(0xD83D));
    }
    void halfOfAPairIsFoundNowhere() {
        QFETCH(QString, wanted);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // The lone "?" at 4 and the "a?" at 6 are bait: a half turned into "?" on the way to UTF-8
        // would match one of them.
        e.setText(QStringLiteral("a\U0001F600 ? a?"));
        e.setSelStart(1);
        p.trigger(QStringLiteral("Findtext1"));
        bv::TFind* d = p.main().forms.Find;
        edit(d, "Edit1")->setText(wanted);
        // Makes sure that the field took the lone half unchanged; otherwise finding nothing would
        // prove nothing.
        QCOMPARE(edit(d, "Edit1")->text(), wanted);
        pushButton(d, "BitBtn1")->click();
        QVERIFY(d->isVisible());
        QCOMPARE(e.selStart(), 1);
        // The position alone is not enough: a match on the first half would also start at 1, but
        // with a length of 1.
        QCOMPARE(e.selLength(), 0);
        QVERIFY(noMessages(p));
    }

    void findAnswersEnterAndEsc() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("one two"));
        p.trigger(QStringLiteral("Findtext1"));
        bv::TFind* d = p.main().forms.Find;
        // Fetched once and used again after reopening, so the dialog has to keep the same field
        // object while it is hidden.
        QLineEdit* field = edit(d, "Edit1");
        field->setText(QStringLiteral("two"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(e.selText(), QStringLiteral("two"));
        QVERIFY(!d->isVisible());

        p.trigger(QStringLiteral("Findtext1"));
        // "one" does occur in the text, so if Esc searched before closing, the selection would
        // move away from "two".
        field->setText(QStringLiteral("one"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(field->text().isEmpty());
        QCOMPARE(e.selText(), QStringLiteral("two"));
    }

    // ---- replace ----

    void replaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret"); // -1: the caret stays where it was
        QString page = bv::initialPageText();
        // replace() changes the string it is called on, so it works on a copy and page keeps the
        // original for the row.
        const QString lower = QString(page).replace(QLatin1String("BODY"), QLatin1String("body"));
        // "</body" is six characters long, so the caret is expected right behind the last word
        // replaced, before the ">".
        QTest::newRow("both BODY tags of the default page")
            << page << "BODY"
            << "body" << lower << int(lower.indexOf(QLatin1String("</body>")) + 6);
        // A single pass over "aaaa" would leave "aa". The row expects "xax", so an "a" just put in
        // counts towards the next match: xaaaax, xaaax, xaax, xax. The caret ends behind the last
        // "a" put in, at 2.
        QTest::newRow("two a by one: four become one") << "xaaaax"
                                                       << "aa"
                                                       << "a"
                                                       << "xax" << 2;
        // The counterpart to the row above: "cats" again holds "cat", and replacing that once more
        // would never end. Each word gains one "s" only, and the caret stands at 14, the end of
        // the text.
        QTest::newRow("replacement holding the text ends") << "a cat, a cat"
                                                           << "cat"
                                                           << "cats"
                                                           << "a cats, a cats" << 14;
        QTest::newRow("nothing to replace") << "abc"
                                            << "x"
                                            << "y"
                                            << "abc" << -1;
        // An empty replacement counts as nothing to do, like an empty search field: text,
        // selection and modified flag stay as they were.
        QTest::newRow("empty replacement deletes nothing") << "abc"
                                                           << "b"
                                                           << ""
                                                           << "abc" << -1;
        QTest::newRow("empty search field") << "abc"
                                            << ""
                                            << "y"
                                            << "abc" << -1;
        // The result is é, two à, €, the line break and two à, so the caret belongs at 8. Each
        // replacement lengthens the text, which moves the later match from 5 to 6.
        QTest::newRow("multi-byte text") << "\u00e9a\u20ac\r\na"
                                         << "a"
                                         << "\u00e0\u00e0"
                                         << "\u00e9\u00e0\u00e0\u20ac\r\n\u00e0\u00e0" << 8;
        // Two units become one each time, so the text shrinks from 6 units to 4 and the caret ends
        // at 4.
        QTest::newRow("emoji by CJK") << "x\U0001F600a\U0001F600"
                                      << "\U0001F600"
                                      << "\u4e2d"
                                      << "x\u4e2da\u4e2d" << 4;
        // Neither the first half of the emoji nor the "?" at the end, which a lone half becomes in
        // UTF-8, may turn into "y".
        QTest::newRow("half of a pair replaces nothing")
            << "xy\U0001F600?" << QString(QChar(0xD83D)) << "y"
            << "xy\U0001F600?" << -1;
    }
    void replaces() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(text);
        // Cleared after the text is set, so that the flag checked below tells only what Replace
        // did.
        e.setModified(false);
        // One selected character at 1 marks the state before the click: rows with caret -1 expect
        // exactly this selection back, the others a bare caret.
        e.setSelStart(1);
        e.setSelLength(1);
        p.trigger(QStringLiteral("Replacetext2"));
        bv::TReplace* d = p.main().forms.Replace;
        edit(d, "Edit1")->setText(find);
        edit(d, "Edit2")->setText(with);
        pushButton(d, "BitBtn1")->click();
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.selStart(), qsizetype(caret < 0 ? 1 : caret));
        QCOMPARE(e.selLength(), caret < 0 ? 1 : 0);
        // Unlike Find, the dialog stays open after a click, and both fields are emptied even if
        // nothing was replaced.
        QVERIFY(d->isVisible());
        QVERIFY(edit(d, "Edit1")->text().isEmpty());
        QVERIFY(edit(d, "Edit2")->text().isEmpty());
        // A caret of 0 or more also says that the row changes the text, so a click without effect
        // must not mark the document as modified.
        QCOMPARE(e.modified(), caret >= 0);
        QVERIFY(noMessages(p));
        if (caret >= 0) { // one undo step brings the text back
            e.undoLast();
            QCOMPARE(e.text(), text);
        }
    }

    void enterPressesDoneAndEscCancel_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    // The fields hold a pair that would turn "aaa" into "bbb", so unchanged text proves that
    // neither key replaced anything. Both keys also have to hide the dialog and empty its fields.
    void enterPressesDoneAndEscCancel() {
        QFETCH(int, key);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("aaa"));
        p.trigger(QStringLiteral("Replacetext2"));
        bv::TReplace* d = p.main().forms.Replace;
        edit(d, "Edit1")->setText(QStringLiteral("a"));
        edit(d, "Edit2")->setText(QStringLiteral("b"));
        QTest::keyClick(edit(d, "Edit2"), Qt::Key(key));
        QCOMPARE(e.text(), QStringLiteral("aaa"));
        QVERIFY(!d->isVisible());
        QVERIFY(edit(d, "Edit1")->text().isEmpty());
        QVERIFY(edit(d, "Edit2")->text().isEmpty());
    }

    // Both documents hold the same "x", so only the choice of document decides which one changes:
    // the new one, which is active, and not the first.
    void replaceActsOnTheActiveDocument() {
        bvtest::Program p;
        bv::TEditForm* first = p.active();
        first->Editor->setText(QStringLiteral("x"));
        p.trigger(QStringLiteral("Newweb1"));
        QVERIFY(p.active() != first);
        p.editor().setText(QStringLiteral("x"));
        p.trigger(QStringLiteral("Replacetext2"));
        bv::TReplace* d = p.main().forms.Replace;
        edit(d, "Edit1")->setText(QStringLiteral("x"));
        edit(d, "Edit2")->setText(QStringLiteral("y"));
        pushButton(d, "BitBtn1")->click();
        QCOMPARE(p.editor().text(), QStringLiteral("y"));
        QCOMPARE(first->Editor->text(), QStringLiteral("x"));
    }

    // Both dialogs are opened while there is still a document and stay up when the last one
    // closes. Their buttons then have to cope without an editor.
    void withoutDocumentTheButtonsDoNothing() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Findtext1"));
        p.trigger(QStringLiteral("Replacetext2"));
        closeAllDocuments(p);
        bv::TFind* f = p.main().forms.Find;
        bv::TReplace* r = p.main().forms.Replace;
        edit(f, "Edit1")->setText(QStringLiteral("BODY"));
        pushButton(f, "BitBtn1")->click();
        QVERIFY(f->isVisible());
        QCOMPARE(edit(f, "Edit1")->text(), QStringLiteral("BODY"));
        edit(r, "Edit1")->setText(QStringLiteral("a"));
        edit(r, "Edit2")->setText(QStringLiteral("b"));
        pushButton(r, "BitBtn1")->click();
        QVERIFY(r->isVisible());
        // The field keeps its text here, whereas with a document open a click on Replace empties
        // it even without a match.
        QCOMPARE(edit(r, "Edit1")->text(), QStringLiteral("a"));
        QCOMPARE(p.platform().count("error"), 0);
        pushButton(r, "BitBtn2")->click(); // Done still closes
        QVERIFY(!r->isVisible());
    }
};

// QTEST_MAIN supplies main() and the application object that widgets need. The .moc include has to
// follow because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(FindTest)
#include "test_find.moc"
