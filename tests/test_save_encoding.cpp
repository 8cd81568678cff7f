// Saving a Windows-1252 page that holds characters Windows-1252 cannot hold: the user is asked,
// and the page is written as UTF-8, with character references, or not at all, as answered.
// Characters are typed and pasted into the editor and the page is saved through the menu and
// the file bar, as a user does.
#include "TestSupport.h"

#include "document/TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QToolButton>

using namespace bv;

namespace {

// A Windows-1252 page with accented letters, each one byte.
const QByteArray latinPage = "<P>caf\xE9 na\xEFve</P>\r\n";
// Where the characters go: behind "<P>café ".
constexpr int insertAt = 8;

const QStringList choices{QStringLiteral("Save as UTF-8"),
                          QStringLiteral("Write character references"), QStringLiteral("Cancel")};
enum Choice { SaveAsUtf8, WriteReferences, Cancel };

QString question(const QString& path, const QString& first) {
    return path +
           QStringLiteral(" is saved as Windows-1252, which cannot hold some of its characters. "
                          "The first is ") +
           first + QLatin1Char('.');
}

// Types text into the editor as the keyboard does; a character outside the Basic Multilingual
// Plane (an emoji from a picker or a compose sequence) arrives from the input method.
void type(RichEdit& editor, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, 2));
            QApplication::sendEvent(&editor, &commit);
            ++i;
        } else {
            // The key of a character that the keyboard layout types, such as AltGr+I for "→".
            QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, QString(text[i]),
                                Qt::NoModifier);
        }
    }
}

// Pastes text from the clipboard with the Edit menu's Paste.
void paste(bvtest::Program& p, const QString& text) {
    QApplication::clipboard()->setText(text);
    p.trigger(QStringLiteral("Paste1"));
}

void insert(bvtest::Program& p, bool pasted, const QString& text) {
    if (pasted)
        paste(p, text);
    else
        type(p.editor(), text);
}

// Loads the page from a real file and puts the caret where the characters go.
QString loadLatinPage(bvtest::Program& p, const QByteArray& bytes = latinPage) {
    const QString path = p.path(QStringLiteral("latin.htm"));
    bvtest::writeAll(path, bytes);
    p.active()->LoadDocument(path);
    p.editor().setFocus();
    p.editor().setSelStart(insertAt);
    return path;
}

QToolButton* saveButton(bvtest::Program& p) {
    return p.main().findChild<QToolButton*>(QStringLiteral("Save"));
}

} // namespace

class SaveEncodingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }

    // Each answer, for a typed and a pasted character, inside and outside the Basic
    // Multilingual Plane: the file's bytes exactly, and what the page is afterwards.
    void answers_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("named");
        const QString arrow = QStringLiteral("\u2192");
        const QString emoji = QStringLiteral("\U0001F600");
        const QString arrowNamed = QStringLiteral("\"\u2192\" (U+2192)");
        const QString emojiNamed = QStringLiteral("\"\U0001F600\" (U+1F600)");
        const QByteArray arrowUtf8 = "<P>caf\xC3\xA9 \xE2\x86\x92na\xC3\xAFve</P>\r\n";
        const QByteArray arrowReference = "<P>caf\xE9 &#8594;na\xEFve</P>\r\n";
        const QByteArray emojiUtf8 = "<P>caf\xC3\xA9 \xF0\x9F\x98\x80na\xC3\xAFve</P>\r\n";
        const QByteArray emojiReference = "<P>caf\xE9 &#128512;na\xEFve</P>\r\n";
        for (const bool pasted : {false, true}) {
            const char* how = pasted ? "pasted" : "typed";
            QTest::addRow("%s arrow, UTF-8", how)
                << pasted << arrow << int(SaveAsUtf8) << arrowUtf8 << arrowNamed;
            QTest::addRow("%s arrow, references", how)
                << pasted << arrow << int(WriteReferences) << arrowReference << arrowNamed;
            QTest::addRow("%s arrow, cancel", how)
                << pasted << arrow << int(Cancel) << latinPage << arrowNamed;
            QTest::addRow("%s emoji, UTF-8", how)
                << pasted << emoji << int(SaveAsUtf8) << emojiUtf8 << emojiNamed;
            QTest::addRow("%s emoji, references", how)
                << pasted << emoji << int(WriteReferences) << emojiReference << emojiNamed;
            QTest::addRow("%s emoji, cancel", how)
                << pasted << emoji << int(Cancel) << latinPage << emojiNamed;
        }
        QTest::newRow("typed euro sign, Cyrillic and arrow: the first named")
            << false << QStringLiteral("\u20AC\u0416\u2192") << int(WriteReferences)
            << QByteArray("<P>caf\xE9 \x80&#1046;&#8594;na\xEFve</P>\r\n")
            << QStringLiteral("\"\u0416\" (U+0416)");
        QTest::newRow("pasted control character named by its number")
            << true << QStringLiteral("\u0080") << int(WriteReferences)
            << QByteArray("<P>caf\xE9 &#128;na\xEFve</P>\r\n") << QStringLiteral("U+0080");
        QTest::newRow("pasted two emoji, two references")
            << true << QStringLiteral("\U0001F600\U0001F44D") << int(WriteReferences)
            << QByteArray("<P>caf\xE9 &#128512;&#128077;na\xEFve</P>\r\n") << emojiNamed;
    }
    void answers() {
        QFETCH(bool, pasted);
        QFETCH(QString, inserted);
        QFETCH(int, choice);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        insert(p, pasted, inserted);
        const QString typedText = QString::fromLatin1(latinPage).insert(insertAt, inserted);
        QCOMPARE(p.editor().text(), typedText);
        p.platform().chooseAnswers = {choice};
        p.trigger(QStringLiteral("Saveweb1"));

        QCOMPARE(p.platform().texts(QStringLiteral("choose")), QStringList{question(path, named)});
        QCOMPARE(p.platform().calls.last().arguments, choices);
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QCOMPARE(bvtest::readAll(path), bytes);
        // The editor keeps the characters as typed, whatever the file holds.
        QCOMPARE(p.editor().text(), typedText);
        QCOMPARE(p.editor().modified(), choice == Cancel);
        QCOMPARE(p.editor().format().encoding,
                 choice == SaveAsUtf8 ? Encoding::Utf8 : Encoding::Windows1252);
        QVERIFY(!p.editor().format().byteOrderMark);
        QCOMPARE(p.editor().format().lineBreak, LineBreak::CRLF);
        QCOMPARE(p.active()->caption(), path);
        if (choice == SaveAsUtf8) {
            // Read back, the file is the page as typed.
            p.active()->LoadDocument(path);
            QCOMPARE(p.editor().text(), typedText);
            QCOMPARE(p.editor().format().encoding, Encoding::Utf8);
        }
    }

    // A cancelled question writes nothing and says so: save() returns false, and the file,
    // its folder and the page are as they were.
    void cancelWritesNothing() {
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        type(p.editor(), QStringLiteral("\u2192"));
        const QStringList before = QDir(p.dir().path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!p.active()->save());
        saveButton(p)->click();
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 2);
        QCOMPARE(bvtest::readAll(path), latinPage);
        QCOMPARE(QDir(p.dir().path()).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(p.editor().modified());
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }

    // Once saved as UTF-8 the page stays UTF-8: later saves ask nothing.
    void utf8StaysUtf8() {
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        paste(p, QStringLiteral("\u2192"));
        p.platform().chooseAnswers = {SaveAsUtf8};
        saveButton(p)->click();
        type(p.editor(), QStringLiteral("\u0416"));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 1);
        QCOMPARE(bvtest::readAll(path),
                 QByteArray("<P>caf\xC3\xA9 \xE2\x86\x92\xD0\x96na\xC3\xAFve</P>\r\n"));
        QVERIFY(!p.editor().modified());
    }

    // Character references leave the page Windows-1252, so the next save asks again; an
    // unchanged page then writes the same bytes.
    void referencesAskAgainAtTheNextSave() {
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        type(p.editor(), QStringLiteral("\u2192"));
        p.platform().chooseAnswers = {WriteReferences, WriteReferences, Cancel};
        p.trigger(QStringLiteral("Saveweb1"));
        const QByteArray once = bvtest::readAll(path);
        QCOMPARE(once, QByteArray("<P>caf\xE9 &#8594;na\xEFve</P>\r\n"));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(bvtest::readAll(path), once);
        saveButton(p)->click();
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 3);
        QCOMPARE(bvtest::readAll(path), once);
        // Reloaded, the file shows the references as text, in Windows-1252.
        p.active()->LoadDocument(path);
        QCOMPARE(p.editor().text(), QString::fromLatin1(once));
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
    }

    // Characters Windows-1252 holds, the undefined-looking bytes it maps included, ask nothing
    // and keep every byte.
    void holdableCharactersAskNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unchanged") << latinPage << QString() << latinPage;
        QTest::newRow("typed accented letters and the euro sign")
            << latinPage << QStringLiteral("\u00E0\u20AC\u0160")
            << QByteArray("<P>caf\xE9 \xE0\x80\x8Ana\xEFve</P>\r\n");
        QTest::newRow("bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D")
            << QByteArray("<P>caf\xE9 \x81\x8D\x8F\x90\x9D</P>\n") << QStringLiteral("\u0081")
            << QByteArray("<P>caf\xE9 \x81\x81\x8D\x8F\x90\x9D</P>\n");
    }
    void holdableCharactersAskNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, inserted);
        QFETCH(QByteArray, bytes);
        bvtest::Program p;
        const QString path = loadLatinPage(p, file);
        if (!inserted.isEmpty()) paste(p, inserted);
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 0);
        QCOMPARE(bvtest::readAll(path), bytes);
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
        QVERIFY(!p.editor().modified());
    }

    // A UTF-8 page holds everything: nothing is asked.
    void utf8PageAsksNothing() {
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("utf8.htm"));
        bvtest::writeAll(path, "<P>caf\xC3\xA9</P>\n");
        p.active()->LoadDocument(path);
        p.editor().setSelStart(3);
        type(p.editor(), QStringLiteral("\u2192\U0001F600"));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 0);
        QCOMPARE(bvtest::readAll(path), QByteArray("<P>\xE2\x86\x92\xF0\x9F\x98\x80"
                                                   "caf\xC3\xA9</P>\n"));
    }

    // Save web as asks about the new file; cancelling leaves no file and the old name.
    void saveAsAsksAboutTheNewFile() {
        bvtest::Program p;
        const QString target = p.path(QStringLiteral("new.htm"));
        p.editor().setSelStart(0);
        type(p.editor(), QStringLiteral("\u2192"));
        p.platform().saveAnswers = {target, target};
        p.platform().chooseAnswers = {Cancel, WriteReferences};
        p.trigger(QStringLiteral("Savewebas1"));
        QCOMPARE(p.platform().texts(QStringLiteral("choose")),
                 QStringList{question(target, QStringLiteral("\"\u2192\" (U+2192)"))});
        QVERIFY(!QFile::exists(target));
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        QCOMPARE(CurrentFileName, QStringLiteral("Untitled1"));
        QVERIFY(p.editor().modified());

        p.trigger(QStringLiteral("Savewebas1"));
        QCOMPARE(p.active()->caption(), target);
        QCOMPARE(bvtest::readAll(target), QByteArray("&#8594;") + initialPageText().toLatin1());
        QVERIFY(!p.editor().modified());
    }

    // The close question's Yes followed by Cancel here keeps the window and its work; so does
    // the exit question.
    void closeAndExitStayWhenTheQuestionIsCancelled() {
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        type(p.editor(), QStringLiteral("\u2192"));
        p.platform().confirmAnswers = {Answer::Yes, Answer::Yes, Answer::Yes};
        p.platform().chooseAnswers = {Cancel, Cancel, WriteReferences};
        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.main().documents().size(), 1);
        QVERIFY(!p.main().close());
        QCOMPARE(p.main().documents().size(), 1);
        QCOMPARE(bvtest::readAll(path), latinPage);
        QVERIFY(p.editor().modified());
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 2);

        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.main().documents().size(), 0);
        QCOMPARE(bvtest::readAll(path), QByteArray("<P>caf\xE9 &#8594;na\xEFve</P>\r\n"));
    }

    // Preview web saves first: a cancelled question shows nothing; an answer shows the page.
    void previewAsksFirst() {
        bvtest::Program p;
        const QString path = loadLatinPage(p);
        type(p.editor(), QStringLiteral("\u2192"));
        p.platform().chooseAnswers = {Cancel, SaveAsUtf8};
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("desktop")), 0);
        QCOMPARE(bvtest::readAll(path), latinPage);
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("desktop")), QStringList{path});
        QCOMPARE(bvtest::readAll(path),
                 QByteArray("<P>caf\xC3\xA9 \xE2\x86\x92na\xC3\xAFve</P>\r\n"));
        QCOMPARE(p.platform().count(QStringLiteral("choose")), 2);
    }
};

QTEST_MAIN(SaveEncodingTest)
#include "test_save_encoding.moc"
