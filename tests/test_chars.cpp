// The special character and tag list dialogs, through their controls, on the real editor.
#include "TestSupport.h"

#include "commands/Taglist.h"
#include "commands/char2.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Stops the test run when the name or the widget type does not match, so callers can use the
// result without a null check.
template <typename W> W* control(QWidget* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) qFatal("no control %s", name);
    return w;
}

QListWidget* list(QWidget* d, const char* name) {
    return control<QListWidget>(d, name);
}
QPushButton* pushButton(QWidget* d, const char* name) {
    return control<QPushButton>(d, name);
}

// Picks a row as a click does.
void pick(QListWidget* l, int row) {
    // Sets the current row and the selection together, dropping any earlier pick, so exactly one
    // row is selected afterwards.
    l->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Demands exactly one row with the whole text: looking for "<I>" does not find "<INPUT>", and a
// missing or doubled row stops the test run at once.
int rowOf(QListWidget* l, const QString& text) {
    const QList<QListWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
    if (found.size() != 1) qFatal("no single row %s", qPrintable(text));
    return l->row(found.constFirst());
}

QStringList rows(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

} // namespace

// The dialogs belong to the main window's forms and exist as soon as the program has started, so
// their lists can be read before a menu command shows them.
class CharsTest : public QObject {
    Q_OBJECT
private slots:
    // ---- special characters ----

    void offersTheCharactersInOrder() {
        bvtest::Program p;
        bv::TChars2* d = p.main().forms.Chars2;
        QCOMPARE(d->windowTitle(), QStringLiteral("Special characters"));
        const QString expected =
            QStringLiteral("ÄÁÀÂÃäáàâãËÉÈÊëéèêÜÚÙÛüúùûÏÍÌÎïíìî¡¤¼½¾¥×®þ«»ß§ÐðØø¶æÆ¢©ñÑµçÇ¿");
        // Joining the rows checks every character and the order in one comparison. The joined text
        // would not show an empty row or two characters sharing one, so the count is checked as
        // well.
        QCOMPARE(rows(list(d, "ListBox1")).join(QString()), expected);
        QCOMPARE(list(d, "ListBox1")->count(), 62);
        QCOMPARE(list(d, "ListBox2")->count(), 62);
        p.trigger(QStringLiteral("Specialcharacter1"));
        QVERIFY(d->isVisible());
        // Means something only once the dialog is visible, as a child of a hidden window never
        // counts as visible. This second list has a row for each character but is not for the
        // user.
        QVERIFY(!list(d, "ListBox2")->isVisible());
        QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("Select character:"));
        QCOMPARE(control<QLabel>(d, "Label2")->text(), QStringLiteral("Selected:"));
        QCOMPARE(list(d, "ListBox1")->toolTip(), QStringLiteral("Select special character to use"));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->toolTip(), QStringLiteral("Character to insert:"));
        // The default button is what Enter presses, which insertsTheReference relies on when it
        // sends the key to the list.
        QVERIFY(pushButton(d, "BitBtn1")->isDefault());
        QCOMPARE(pushButton(d, "BitBtn1")->text(), QStringLiteral("Insert"));
        QCOMPARE(pushButton(d, "BitBtn2")->text(), QStringLiteral("Cancel"));
    }

    // The page receives the decimal number of the character and not the character itself: Ä is
    // U+00C4, which is 196, so "&#196;" is inserted.
    void insertsTheReference_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("reference");
        QTest::newRow("first") << "Ä"
                               << "&#196;";
        QTest::newRow("E acute") << "É"
                                 << "&#201;";
        QTest::newRow("multiplication sign") << "×"
                                             << "&#215;";
        QTest::newRow("small thorn") << "þ"
                                     << "&#254;";
        QTest::newRow("copyright") << "©"
                                   << "&#169;";
        QTest::newRow("one half") << "½"
                                  << "&#189;";
        QTest::newRow("last") << "¿"
                              << "&#191;";
    }
    void insertsTheReference() {
        QFETCH(QString, character);
        QFETCH(QString, reference);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("a word b"));
        // In "a word b" position 2 with length 4 selects "word", leaving the blanks on both sides.
        e.setSelStart(2);
        e.setSelLength(4); // the word is replaced
        p.trigger(QStringLiteral("Specialcharacter1"));
        bv::TChars2* d = p.main().forms.Chars2;
        QListWidget* characters = list(d, "ListBox1");
        const int row = rowOf(characters, character);
        pick(characters, row);
        // Picking a row copies its character into the field, before anything is inserted.
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), character);
        pushButton(d, "BitBtn1")->click();
        QCOMPARE(e.text(), "a " + reference + " b");
        // The caret ends right behind the reference: 2 plus the 6 characters of "&#196;" is 8.
        QCOMPARE(e.selStart(), 2 + reference.size());
        QVERIFY(!d->isVisible());
        // Reopened, the character is still picked: Enter inserts it again.
        p.trigger(QStringLiteral("Specialcharacter1"));
        QCOMPARE(characters->selectedItems().value(0), characters->item(row));
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), character);
        // The key goes to the list, yet the default button acts on it. The caret still stands
        // behind the first reference, so the second one lands directly after it.
        QTest::keyClick(characters, Qt::Key_Return);
        QCOMPARE(e.text(), "a " + reference + reference + " b");
        QVERIFY(!d->isVisible());
    }

    // The selected row decides what is inserted, not the field, so typed text alone adds nothing;
    // the dialog closes all the same.
    void insertsNothingWithoutAPick_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty field") << "";
        QTest::newRow("text typed, no row picked") << "x";
    }
    void insertsNothingWithoutAPick() {
        QFETCH(QString, typed);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("ab"));
        p.trigger(QStringLiteral("Specialcharacter1"));
        bv::TChars2* d = p.main().forms.Chars2;
        control<QLineEdit>(d, "Edit1")->setText(typed);
        pushButton(d, "BitBtn1")->click();
        QCOMPARE(e.text(), QStringLiteral("ab"));
        QVERIFY(!d->isVisible());
    }

    void escCancels() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("ab"));
        p.trigger(QStringLiteral("Specialcharacter1"));
        bv::TChars2* d = p.main().forms.Chars2;
        // A row is picked first, so Esc has something to discard.
        pick(list(d, "ListBox1"), 0);
        QTest::keyClick(list(d, "ListBox1"), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(e.text(), QStringLiteral("ab"));
    }

    // ---- tag list ----

    void listsTheTags_data() {
        // Each row pairs the label in the visible list with the text that goes into the page. The
        // blanks in both are part of the values, trailing ones included, as the comparison is
        // exact.
        QTest::addColumn<int>("row"); // 1-based
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("1") << 1 << "<!--..."
                           << "<!-- place comment here-->";
        // The label itself ends in a run of blanks; trimming it here would make the comparison
        // fail.
        QTest::newRow("2") << 2 << "<!--#...                             "
                           << "<!--#    -->";
        QTest::newRow("4") << 4 << "<A ...>"
                           << "<A >  </A>";
        QTest::newRow("15") << 15 << "<BR>"
                            << "<BR>";
        QTest::newRow("16") << 16 << "<CAPTION>"
                            << "<CAPTION> </CAPTION>";
        QTest::newRow("34") << 34 << "<H ALIGN= ...>"
                            << "<H ALIGN=   >  </H >";
        QTest::newRow("46") << 46 << "<INPUT>"
                            << "<INPUT> ";
        QTest::newRow("52") << 52 << "<MAP ...>"
                            << "<MAP    > </MAP>";
        QTest::newRow("57") << 57 << "<NOBR>"
                            << "<NOBR>  ";
        QTest::newRow("70") << 70 << "<SOUND ...>"
                            << "<SOUND   >  ";
        QTest::newRow("74") << 74 << "<TABLE ...>"
                            << "<TABLE    >  </TABLE>";
        QTest::newRow("88") << 88 << "<XMP>"
                            << "<XMP> </XMP>";
    }
    void listsTheTags() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, inserted);
        bvtest::Program p;
        bv::TTagslist* d = p.main().forms.Tagslist;
        // The visible labels and the hidden texts are parallel lists, so their counts must agree:
        // a row missing from one would shift every later insertion.
        QCOMPARE(list(d, "subscrib")->count(), 88);
        QCOMPARE(list(d, "tags")->count(), 88);
        // The data counts rows from 1 and the widget from 0, so row 88 is item 87.
        QCOMPARE(list(d, "subscrib")->item(row - 1)->text(), shown);
        bv::RichEdit& e = p.editor();
        // The brackets lie outside the selection, so they show that "sel" is replaced and nothing
        // beyond it. For "<BR>" the page becomes "[<BR>]" with the caret at 5.
        e.setText(QStringLiteral("[sel]"));
        e.setSelStart(1);
        e.setSelLength(3);
        p.trigger(QStringLiteral("Listalltags1"));
        QVERIFY(d->isVisible());
        QVERIFY(!list(d, "tags")->isVisible());
        pick(list(d, "subscrib"), row - 1);
        pushButton(d, "BitBtn2")->click();
        QCOMPARE(e.text(), "[" + inserted + "]");
        QCOMPARE(e.selStart(), 1 + inserted.size());
        // Unlike the special characters dialog, this one stays open after inserting, so that
        // several tags can follow one another.
        QVERIFY(d->isVisible());
    }

    void insertsTagsOneAfterTheOther() {
        bvtest::Program p;
        bv::TTagslist* d = p.main().forms.Tagslist;
        QCOMPARE(d->windowTitle(), QStringLiteral("List all HTML tags"));
        QCOMPARE(pushButton(d, "BitBtn2")->text(), QStringLiteral("Insert tag"));
        QCOMPARE(pushButton(d, "BitBtn3")->text(), QStringLiteral("Done"));
        QCOMPARE(pushButton(d, "BitBtn1")->text(), QStringLiteral("Cancel"));
        // Done is the default and not Insert tag, so Enter closes the window without adding the
        // picked tag once more.
        QVERIFY(pushButton(d, "BitBtn3")->isDefault());
        bv::RichEdit& e = p.editor();
        e.setText(QString());
        p.trigger(QStringLiteral("Listalltags1"));
        QListWidget* shown = list(d, "subscrib");
        pushButton(d, "BitBtn2")->click(); // nothing picked yet: nothing inserted
        QCOMPARE(e.text(), QString());
        // Each insertion leaves the caret behind its text, so the three follow one another without
        // a gap: 9, 4 and 8 characters, with the caret at 21 in the end.
        for (const char* tag : {"<B>", "<BR>", "<I>"}) {
            pick(shown, rowOf(shown, QString::fromLatin1(tag)));
            pushButton(d, "BitBtn2")->click();
        }
        QCOMPARE(e.text(), QStringLiteral("<B>  </B><BR><I> </I>"));
        QCOMPARE(e.selStart(), e.text().size());
        QTest::keyClick(shown, Qt::Key_Return); // Done
        QVERIFY(!d->isVisible());
        p.trigger(QStringLiteral("Listalltags1"));
        // The last pick outlives closing the window, as it does in the special characters dialog.
        QCOMPARE(shown->selectedItems().value(0)->text(), QStringLiteral("<I>"));
        QTest::keyClick(shown, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        // Neither Enter nor Esc has added the tag that was still picked.
        QCOMPARE(e.text(), QStringLiteral("<B>  </B><BR><I> </I>"));
    }

    void html5ModeListsHtml5Elements() {
        bvtest::Program p;
        bv::TTagslist* d = p.main().forms.Tagslist;
        QListWidget* shown = list(d, "subscrib");
        // Goes through the preferences, so the test also covers the lists being filled again while
        // the program runs.
        const auto use = [](bool on) { bvtest::setPreference("WriteHtml5", on); };
        use(true);
        // After a refill both lists must again have the same length, since a label and its text
        // belong together by row.
        QCOMPARE(shown->count(), list(d, "tags")->count());
        // The second row tells the two lists apart at once: the other one has the "<!--#..." label
        // there.
        QCOMPARE(shown->item(1)->text(), QStringLiteral("<!DOCTYPE html>"));
        for (const char* tag : {"<article>", "<main>", "<nav>", "<figure>", "<picture>",
                                "<video ...>", "<audio ...>", "<time ...>", "<section>"})
            QVERIFY2(!shown->findItems(QLatin1String(tag), Qt::MatchExactly).isEmpty(), tag);
        // Obsolete elements are looked for in both spellings, since the two lists differ in case
        // and an exact match for "<BLINK>" would miss "<blink>".
        for (const char* obsolete : {"<BLINK>", "<MARQUEE ...>", "<CENTER>", "<FONT ...>",
                                     "<blink>", "<center>", "<font>", "<font ...>"})
            QVERIFY2(shown->findItems(QLatin1String(obsolete), Qt::MatchExactly).isEmpty(),
                     obsolete);
        bv::RichEdit& e = p.editor();
        e.setText(QString());
        p.trigger(QStringLiteral("Listalltags1"));
        // Three kinds of entry: an element with its end tag, WBR which has none, and a label whose
        // "..." is not carried into the page.
        for (const char* tag : {"<section>", "<wbr>", "<video ...>"}) {
            pick(shown, rowOf(shown, QLatin1String(tag)));
            pushButton(d, "BitBtn2")->click();
        }
        QCOMPARE(e.text(), QStringLiteral("<section></section><wbr><video></video>"));
        // Off again: the described list.
        use(false);
        QCOMPARE(shown->count(), 88);
        QCOMPARE(shown->item(11)->text(), QStringLiteral("<BLINK>"));
        // The hidden texts have to change back together with the labels; checking the labels alone
        // would miss a mismatch.
        QCOMPARE(list(d, "tags")->item(11)->text(), QStringLiteral("<BLINK>  </BLINK>"));
    }

    void withoutDocumentNothingIsInserted() {
        bvtest::Program p;
        // Both windows are opened while a page exists and stay up together, so the pages can be
        // closed beneath them.
        p.trigger(QStringLiteral("Specialcharacter1"));
        p.trigger(QStringLiteral("Listalltags1"));
        for (bv::TEditForm* doc : p.main().documents())
            doc->close();
        // Closing may finish only when the event loop runs, so this waits until no document is
        // active instead of checking once.
        QTRY_VERIFY(p.active() == nullptr);
        bv::TChars2* chars = p.main().forms.Chars2;
        bv::TTagslist* tags = p.main().forms.Tagslist;
        pick(list(chars, "ListBox1"), 0);
        pushButton(chars, "BitBtn1")->click();
        QVERIFY(chars->isVisible()); // waits for a page to insert into
        pick(list(tags, "subscrib"), 0);
        pushButton(tags, "BitBtn2")->click();
        QVERIFY(tags->isVisible());
        // Pressing the buttons without a page is an ordinary case and must not bring up an error
        // message.
        QCOMPARE(p.platform().count("error"), 0);
        // A new page receives the pick.
        p.trigger(QStringLiteral("Newweb1"));
        // Emptied first, so the comparison does not depend on what a new page starts with.
        p.editor().setText(QString());
        // The row is not picked again: the selection made before the page existed still holds, and
        // Ä is inserted as "&#196;".
        pushButton(chars, "BitBtn1")->click();
        QCOMPARE(p.editor().text(), QStringLiteral("&#196;"));
    }
};

QTEST_MAIN(CharsTest)
#include "test_chars.moc"
