// Spelling as the user writes and of a whole page: the misspelt words a reader reads get the
// wavy underline (in English and through LANG in other languages), never markup; a right
// click offers suggestions, one replacing the word as one undo step, "Add to dictionary"
// (Enchant's personal list, in a scratch HOME) and "Ignore for this page"; a missing
// dictionary is stated once; "Check spelling" lists rows in the Problems pane beside the page
// check's. With the preference off nothing of this happens and no dictionary is loaded.
#include "TestSupport.h"
#include "document/EditorControl.h"

#include "app/Docks.h"
#include "app/Language.h"
#include "document/Indicators.h"
#include "external/Problems.h"
#include "external/Speller.h"
#include "external/Spelling.h"
#include "platform/Preferences.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>

using bv::LiveSpelling;
using bv::TProblems;
using Sci = QsciScintillaBase;

namespace {

constexpr int Wait = 60000;

QByteArray page(const QByteArray& body) {
    return "<!DOCTYPE html>\r\n<html>\r\n<head><title>A page</title></head>\r\n<body>\r\n" + body +
           "\r\n</body>\r\n</html>\r\n";
}

void spellingOn(const QString& language = QStringLiteral("en_US")) {
    bv::Preferences::current().apply({{QStringLiteral("SpellCheck"), QStringLiteral("1")},
                                      {QStringLiteral("SpellLanguage"), language}});
}

// Waits until the screen's words are marked; false when they never are.
LiveSpelling* settle(bv::RichEdit& e) {
    LiveSpelling* s = LiveSpelling::of(e);
    if (s == nullptr) return nullptr;
    const bool done = QTest::qWaitFor(
        [&] {
            s->checkShown();
            return s->settled();
        },
        Wait);
    return done ? s : nullptr;
}

// The words marked, as their bytes.
QStringList marked(bv::RichEdit& e) {
    QStringList words;
    LiveSpelling* s = settle(e);
    if (s == nullptr) return {QStringLiteral("(never settled)")};
    for (const auto& [start, end] : s->markedRanges())
        words << QString::fromUtf8(e.bytesIn(start, end - start));
    return words;
}

// Opens the editor's context menu over the byte at a position.
QMenu* rightClick(bvtest::Program& p, qsizetype position) {
    bv::RichEdit& e = p.editor();
    const bv::ScintillaCalls& sci = bv::controlOf(e);
    const QPoint at(int(sci.xOfByte(position)) + 2, int(sci.yOfByte(position)) + 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, e.viewport()->mapToGlobal(at));
    QApplication::sendEvent(e.viewport(), &event);
    return p.active()->PopupMenu1;
}

QStringList names(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

QAction* named(const QMenu* menu, const QString& name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == name) return a;
    return nullptr;
}

QStringList rows(const TProblems& pane) {
    return bvtest::problemRows(pane);
}

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { bv::Preferences::current().reset(); }

    // First, before anything asks for a dictionary.
    void offChangesNothing() {
        bvtest::Program p;
        p.editor().loadUtf8(page("<p>Teh wrold</p>"));
        QTest::qWait(50);
        QVERIFY(LiveSpelling::of(p.editor()) == nullptr);
        const bv::ScintillaCalls& sci = bv::controlOf(p.editor());
        QCOMPARE(
            sci.indicatorValueAtByte(bv::indicators::Misspelt, p.editor().utf8().indexOf("Teh")),
            0);
        QCOMPARE(p.active()->PopupMenu1->actions().size(),
                 rightClick(p, p.editor().utf8().indexOf("Teh"))->actions().size());
        p.active()->PopupMenu1->hide();
        QVERIFY(!bv::Speller::made());
    }

    void marksTheMisspeltWords_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("English text and read attributes")
            << QByteArray("<p title=\"A titel\">The wrold is <b>grate</b> and rund.</p>\r\n"
                          "<img src=\"x.png\" alt=\"A smal cat\">")
            << QStringList{"titel", "wrold", "rund", "smal"};
        QTest::newRow("markup, URLs, references, style and script never")
            << QByteArray("<dvi clas=\"navv\" hreff=\"http://exmaple.com/pagge\">Fine</dvi>\r\n"
                          "<p>See https://exmaple.org/pagge or mial@exmaple.org &amp;&nbsp;&copy;"
                          "</p>\r\n<style>p { colr: red }</style><script>var wrng;</script>\r\n"
                          "<!-- commment --><p>misspeled_word CamlCase abc123</p>")
            << QStringList{};
        QTest::newRow("a second language through lang")
            << QByteArray("<p lang=\"fr\">Le chien de la maizon est caf&eacute; cafx</p>\r\n"
                          "<p lang=\"de-DE\">Der Hund bellt laut Hunnd</p><p>Hund wrold</p>")
            << QStringList{"maizon", "cafx", "Hunnd", "Hund", "wrold"};
    }
    void marksTheMisspeltWords() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, words);
        bvtest::Program p;
        spellingOn();
        p.editor().loadUtf8(page(body));
        QCOMPARE(marked(p.editor()), words);
    }

    // The page's language is its HTML element's, and the preference's language is for the
    // words of no element with LANG.
    void languageOfThePageAndThePreference() {
        bvtest::Program p;
        spellingOn(QStringLiteral("de"));
        p.editor().loadUtf8("<html><p>Der Hund bellt wrold</p></html>");
        QCOMPARE(marked(p.editor()), QStringList{"wrold"});
        bv::Preferences::current().apply({{QStringLiteral("SpellLanguage"), QStringLiteral("en")}});
        QCOMPARE(marked(p.editor()).join(u' '), QStringLiteral("Hund bellt wrold"));
        p.editor().loadUtf8("<html lang=fr><p>Le chien wrold</p></html>");
        QCOMPARE(marked(p.editor()), QStringList{"wrold"});
    }

    // Typing marks the words the typing changes.
    void typingMarksAndUnmarks() {
        bvtest::Program p;
        spellingOn();
        bv::RichEdit& e = p.editor();
        e.loadUtf8(page("<p>A cat</p>"));
        QCOMPARE(marked(e), QStringList{});
        e.setSelStart(e.bytesToIndex(e.utf8().indexOf("cat") + 3));
        QTest::keyClicks(&e, "ttt");
        QCOMPARE(marked(e), QStringList{"catttt"});
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(marked(e), QStringList{});
        bv::Preferences::current().apply({{QStringLiteral("SpellCheck"), QStringLiteral("0")}});
        QVERIFY(LiveSpelling::of(e) == nullptr);
    }

    // The few words a key makes new are marked in the paint that shows the key, without a
    // second pass once a worker has asked the dictionary.
    void aKeysWordIsMarkedInItsOwnPaint() {
        bvtest::Program p;
        spellingOn();
        bv::RichEdit& e = p.editor();
        e.loadUtf8(page("<p>A cat and a dog</p>"));
        QCOMPARE(marked(e), QStringList{});
        LiveSpelling* s = LiveSpelling::of(e);
        e.setSelStart(e.bytesToIndex(e.utf8().indexOf("cat") + 3));
        QTest::keyClicks(&e, "zq");
        s->checkShown();
        QVERIFY(s->settled());
        QList<QByteArray> words;
        for (const auto& [start, end] : s->markedRanges())
            words << e.bytesIn(start, end - start).toByteArray();
        QCOMPARE(words, QList<QByteArray>{"catzq"});
    }

    void suggestionReplacesTheWordAsOneUndoStep() {
        bvtest::Program p;
        spellingOn();
        bv::RichEdit& e = p.editor();
        const QByteArray before = page("<p>The wrold is round.</p>");
        e.loadUtf8(before);
        QCOMPARE(marked(e), QStringList{"wrold"});
        const int items = p.active()->PopupMenu1->actions().size();
        QMenu* menu = rightClick(p, e.utf8().indexOf("wrold") + 2);
        const QStringList all = names(menu);
        QVERIFY2(all.size() > items + 3 && all.first() == QLatin1String("Suggestion1"),
                 qPrintable(all.join(u' ')));
        const qsizetype added = all.indexOf(QStringLiteral("Addtodictionary1"));
        QCOMPARE(all.mid(added, 3), (QStringList{"Addtodictionary1", "Ignoreforthispage1", "-"}));
        QCOMPARE(all.at(added - 1), QStringLiteral("-"));
        QVERIFY(added - 1 <= 8);
        QAction* world = nullptr;
        for (int i = 1; i < added; ++i)
            if (QAction* a = named(menu, QStringLiteral("Suggestion%1").arg(i));
                a != nullptr && a->text() == QLatin1String("world"))
                world = a;
        QVERIFY2(world != nullptr, qPrintable(all.join(u' ')));
        world->trigger();
        menu->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(names(menu).size(), items); // the menu is as it was
        QCOMPARE(e.pageUtf8(), page("<p>The world is round.</p>"));
        QCOMPARE(marked(e), QStringList{});
        e.undoLast();
        QCOMPARE(e.pageUtf8(), before);
    }

    void addToDictionaryWritesThePersonalList() {
        bvtest::Program p;
        spellingOn();
        bv::RichEdit& e = p.editor();
        e.loadUtf8(page("<p>Branvelish words and Branvelish</p>"));
        QCOMPARE(marked(e), (QStringList{"Branvelish", "Branvelish"}));
        QMenu* menu = rightClick(p, e.utf8().indexOf("Branvelish"));
        QAction* add = named(menu, QStringLiteral("Addtodictionary1"));
        QVERIFY(add != nullptr);
        add->trigger();
        menu->hide();
        QCOMPARE(marked(e), QStringList{});
        const QString list = QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                                 .filePath(QStringLiteral("enchant/en_US.dic"));
        QVERIFY2(bvtest::readAll(list).contains("Branvelish"), qPrintable(list));
        // A page opened afterwards knows the word too.
        p.trigger(QStringLiteral("Newweb1"));
        p.editor().loadUtf8(page("<p>Branvelish</p>"));
        QCOMPARE(marked(p.editor()), QStringList{});
    }

    void ignoreForThisPage() {
        bvtest::Program p;
        spellingOn();
        p.editor().loadUtf8(page("<p>Zorblax and zorblax</p>"));
        bv::TEditForm* first = p.active();
        QCOMPARE(marked(p.editor()), (QStringList{"Zorblax", "zorblax"}));
        QMenu* menu = rightClick(p, p.editor().utf8().indexOf("zorblax"));
        named(menu, QStringLiteral("Ignoreforthispage1"))->trigger();
        menu->hide();
        QCOMPARE(marked(p.editor()), QStringList{"Zorblax"});
        // Not on another page.
        p.trigger(QStringLiteral("Newweb1"));
        p.editor().loadUtf8(page("<p>zorblax</p>"));
        QCOMPARE(marked(p.editor()), QStringList{"zorblax"});
        // The whole check of the first page leaves it out too.
        p.main().mdiArea()->setActiveSubWindow(first);
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy done(&pane, &TProblems::spellingChecked);
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(done.wait(Wait));
        const QStringList found = rows(pane);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().startsWith(QLatin1String("5:4 Spelling Zorblax")),
                 qPrintable(found.first()));
    }

    void missingDictionaryIsStatedOnce() {
        bvtest::Program p;
        spellingOn();
        QLabel* status = p.main().StatusPanel0;
        status->clear();
        bv::RichEdit& e = p.editor();
        e.loadUtf8(page("<p lang=\"tlh\">Qapla' batlh</p><p lang=tlh>nuqneH</p>"));
        QCOMPARE(marked(e), QStringList{});
        QCOMPARE(status->text(), QStringLiteral("No spelling dictionary is installed for \"tlh\""));
        status->clear();
        e.setSelStart(e.bytesToIndex(e.utf8().indexOf("nuqneH")));
        QTest::keyClicks(&e, "x");
        QCOMPARE(marked(e), QStringList{});
        QCOMPARE(status->text(), QString());
        // The preference's own language missing is stated too, by its name.
        bv::Preferences::current().apply({{QStringLiteral("SpellLanguage"), QStringLiteral("xx")}});
        e.loadUtf8(page("<p>wrold</p>"));
        QCOMPARE(marked(e), QStringList{});
        QCOMPARE(status->text(), QStringLiteral("No spelling dictionary is installed for \"xx\""));
    }

    // "Check spelling" lists every misspelt word beside the page check's rows, with the
    // spelling preference off; a row takes the caret to its word.
    void checkSpellingListsRowsAndJumps() {
        bvtest::Program p;
        bv::Preferences::current().apply(
            {{QStringLiteral("SpellLanguage"), QStringLiteral("en_US")}});
        bv::RichEdit& e = p.editor();
        e.loadUtf8(page("<p>The wrold</p>\r\n<p><blink2>A smal cat</blink2></p>"));
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy checked(&pane, &TProblems::checked);
        p.trigger(QStringLiteral("Checkpage1"));
        QVERIFY(checked.wait(Wait));
        const QStringList pageRows = rows(pane);
        QVERIFY(!pageRows.isEmpty());
        QSignalSpy spelt(&pane, &TProblems::spellingChecked);
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(spelt.wait(Wait));
        const QStringList all = rows(pane);
        QCOMPARE(all.mid(0, pageRows.size()), pageRows);
        const QStringList spelling = all.mid(pageRows.size());
        QCOMPARE(spelling.size(), 2);
        QVERIFY2(spelling[0].startsWith(QLatin1String("5:8 Spelling wrold: ")) &&
                     spelling[0].contains(QLatin1String("world")),
                 qPrintable(spelling[0]));
        QVERIFY2(spelling[1].startsWith(QLatin1String("6:14 Spelling smal")),
                 qPrintable(spelling[1]));
        QVERIFY(LiveSpelling::of(e) == nullptr);
        // Again: the spelling rows are replaced, the page check's stay.
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(spelt.wait(Wait));
        QCOMPARE(rows(pane), all);
        // The jump.
        pane.chooseRow(pane.Problems->topLevelItem(int(pageRows.size()) + 1));
        QCOMPARE(e.selStart(), e.bytesToIndex(e.utf8().indexOf("smal")));
    }

    // The pane shows a row's kind translated; a second check still finds the first one's
    // spelling rows to replace, and keeps the page check's.
    void aSecondCheckReplacesTheSpellingRowsInAnyLanguage() {
        QVERIFY(bv::installLanguage(QStringLiteral("de")));
        bvtest::Program p;
        bv::Preferences::current().apply(
            {{QStringLiteral("SpellLanguage"), QStringLiteral("en_US")}});
        p.editor().loadUtf8(page("<p>The wrold</p>\r\n<p><blink2>A smal cat</blink2></p>"));
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy checked(&pane, &TProblems::checked);
        p.trigger(QStringLiteral("Checkpage1"));
        QVERIFY(checked.wait(Wait));
        const qsizetype pageRows = rows(pane).size();
        QSignalSpy spelt(&pane, &TProblems::spellingChecked);
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(spelt.wait(Wait));
        const QStringList all = rows(pane);
        QCOMPARE(all.size(), pageRows + 2);
        QVERIFY2(!all.last().contains(QLatin1String("Spelling")), qPrintable(all.last()));
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(spelt.wait(Wait));
        QCOMPARE(rows(pane), all);
        QVERIFY(bv::installLanguage(QString()));
    }

    // A newer check takes the place of one in progress.
    void newerCheckReplacesOne() {
        bvtest::Program p;
        bv::Preferences::current().apply(
            {{QStringLiteral("SpellLanguage"), QStringLiteral("en_US")}});
        QByteArray body;
        for (int i = 0; i < 20000; ++i)
            body += "<p>Some wrold text</p>\r\n";
        p.editor().loadUtf8(page(body));
        TProblems& pane = *p.main().docks().ProblemsPane;
        QSignalSpy spelt(&pane, &TProblems::spellingChecked);
        p.trigger(QStringLiteral("Checkspelling1"));
        p.editor().loadUtf8(page("<p>Only one wrold</p>"));
        p.trigger(QStringLiteral("Checkspelling1"));
        QVERIFY(spelt.wait(Wait));
        QTest::qWait(200);
        QCOMPARE(spelt.count(), 1);
        QCOMPARE(rows(pane).size(), 1);
    }
};

int main(int argc, char* argv[]) {
    // Enchant's personal word list lives under these folders: a scratch one, never the user's.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    SpellingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spelling.moc"
