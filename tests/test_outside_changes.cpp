// Pages changed by other programs, on the real file system: a file rewritten, replaced by
// another, deleted or moved while its page is open, in the active window or in another one;
// the bar above the page that tells of it and what each of its buttons does, the reloads and
// their undo, the question a save asks, and that nothing is told about a file that the same
// window wrote or that nobody changed.
#include "TestSupport.h"

#include "document/OutsideChanges.h"
#include "document/RecoveryJournal.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

using namespace bv;

namespace {

const QByteArray Original = "<HTML>\r\n<BODY>\r\nline two\r\nline three\r\n</BODY>\r\n</HTML>\r\n";
const QByteArray Theirs = "<HTML>\r\n<BODY>\r\nchanged by them\r\n</BODY>\r\n</HTML>\r\n";

QString overwriteQuestion(const QString& path) {
    return path + QStringLiteral(
                      " has been changed by another program since it was opened. Overwrite it?");
}
QString changedNews(const QString& path) {
    return path + QStringLiteral(" has been changed by another program. Your unsaved changes "
                                 "stay as they are until you choose.");
}
QString reloadedNews(const QString& path) {
    return path + QStringLiteral(" has been changed by another program and was loaded again. "
                                 "Undo brings back the text as it was.");
}
QString goneNews(const QString& path) {
    return path + QStringLiteral(" has been deleted or moved by another program. Save web "
                                 "writes it anew.");
}

// Lets every check that activations and the file watcher asked for run: the news of a change
// waits a little for more of it.
void settle() {
    QTest::qWait(400);
}

// Opens a page written with the original text in a window of its own; returns its path.
QString openPage(bvtest::Program& p) {
    const QString page = p.path(QStringLiteral("page.htm"));
    bvtest::writeAll(page, Original);
    p.main().openFiles({page});
    return page;
}

OutsideChangeBar* bar(TEditForm* doc) {
    return bvtest::control<OutsideChangeBar>(doc, "OutsideChange");
}
bool barShown(TEditForm* doc) {
    return bar(doc)->isVisibleTo(doc);
}
QString barText(TEditForm* doc) {
    return barShown(doc) ? bvtest::control<QLabel>(bar(doc), "Message")->text() : QString();
}
// The buttons the bar shows.
QStringList barButtons(TEditForm* doc) {
    QStringList shown;
    for (const char* name : {"ReloadButton", "DifferencesButton", "KeepButton", "CloseButton"})
        if (bvtest::control<QPushButton>(bar(doc), name)->isVisibleTo(bar(doc)))
            shown.append(QString::fromLatin1(name));
    return shown;
}
// Clicks a button the bar shows; false when it does not show it.
bool press(TEditForm* doc, const char* name) {
    auto* b = bvtest::control<QPushButton>(bar(doc), name);
    if (!barShown(doc) || !b->isVisibleTo(bar(doc))) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}
const QStringList ChangedButtons{"ReloadButton", "DifferencesButton", "KeepButton"};

// Tells when the news of a change has reached the program: a watcher of the test's own, made
// before the change, has heard of it and the events in hand are done. A folder tells of files
// made, replaced or deleted in it; a file tells of what is written into it in place.
class News {
public:
    explicit News(const QString& path)
        : folderSpy_(&watcher_, &QFileSystemWatcher::directoryChanged),
          fileSpy_(&watcher_, &QFileSystemWatcher::fileChanged) {
        watcher_.addPath(path);
    }
    bool arrived() {
        QElapsedTimer t;
        t.start();
        while (folderSpy_.isEmpty() && fileSpy_.isEmpty() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        return !folderSpy_.isEmpty() || !fileSpy_.isEmpty();
    }

private:
    QFileSystemWatcher watcher_;
    QSignalSpy folderSpy_;
    QSignalSpy fileSpy_;
};

// Another program's ways of changing a file.
void rewriteInPlace(const QString& path, const QByteArray& bytes) {
    bvtest::writeAll(path, bytes);
}
void replaceByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = path + QStringLiteral(".new");
    bvtest::writeAll(temp, bytes);
    QCOMPARE(std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()),
             0);
}

} // namespace

class OutsideChangesTest : public QObject {
    Q_OBJECT
private slots:
    // The user types into a page with unsaved changes while another program appends to its
    // file: no question comes to take the keys (a Space, Enter or "y" would have answered one),
    // every key goes into the page, and nothing is loaded until the user chooses.
    void typingGoesOnIntoThePage() {
        bvtest::Program p;
        const QString page = openPage(p);
        RichEdit& e = p.editor();
        e.setFocus();
        QTest::keyClicks(&e, QStringLiteral("mine"));
        // What the keys typed next would answer, if anything asked.
        p.platform().yesNoAnswers = {true, true, true};
        News news(page);
        QFile file(page);
        QVERIFY(file.open(QIODevice::Append));
        file.write("<!-- x -->\n");
        file.close();
        QVERIFY(news.arrived());
        QString typed = QStringLiteral("mine");
        for (const QString& keys :
             {QStringLiteral(" y"), QStringLiteral("y "), QStringLiteral("yes")}) {
            QTest::keyClicks(&e, keys);
            typed += keys;
            QTest::qWait(100);
        }
        QTest::keyClick(&e, Qt::Key_Return);
        QTest::qWait(300);
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
        QVERIFY(e.modified());
        QCOMPARE(e.text(), typed + QStringLiteral("\r\n") + QString::fromUtf8(Original));
        QCOMPARE(bvtest::readAll(page), Original + "<!-- x -->\n");
        // The news is on the bar above the page, which has not taken the keys.
        QCOMPARE(barText(p.active()), changedNews(page));
        QVERIFY(QApplication::focusWidget() == &e);
        QCOMPARE(bar(p.active())->parentWidget(), e.parentWidget());
        QVERIFY(bar(p.active())->geometry().bottom() < e.geometry().top());
    }

    // A page open in the active window, its file changed by another program. Without unsaved
    // changes it is loaded again by itself, the caret on its line, and the bar says so; with
    // them the bar offers Reload and Keep mine, and nothing is loaded until the user chooses.
    // Either reload is one undo step that brings back the text as it was, modified again;
    // Keep mine keeps the text, modified, and a Save then asks before it overwrites.
    void changedWhileActive_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("button"); // pressed on the bar of a modified page
        QTest::addColumn<bool>("byRename");
        QTest::newRow("unmodified") << false << QString() << false;
        QTest::newRow("unmodified, replaced by another file") << false << QString() << true;
        QTest::newRow("modified, Reload") << true << "ReloadButton" << false;
        QTest::newRow("modified, Keep mine") << true << "KeepButton" << false;
        QTest::newRow("modified, replaced by another file, Reload")
            << true << "ReloadButton" << true;
        QTest::newRow("modified, replaced by another file, Keep mine")
            << true << "KeepButton" << true;
    }
    void changedWhileActive() {
        QFETCH(bool, modified);
        QFETCH(QString, button);
        QFETCH(bool, byRename);
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        RichEdit& e = p.editor();
        e.setFocus();
        e.goToLine(3);
        if (modified) e.insertAtCaret(QStringLiteral("mine "));
        const QString before = e.text();
        QVERIFY(!barShown(doc));
        if (byRename)
            replaceByRename(page, Theirs);
        else
            rewriteInPlace(page, Theirs);
        QTRY_VERIFY(barShown(doc));
        QVERIFY(QApplication::focusWidget() == &e); // the bar never takes the focus
        bool reloaded = !modified;
        if (modified) {
            QCOMPARE(barText(doc), changedNews(page));
            QCOMPARE(barButtons(doc), ChangedButtons);
            QCOMPARE(e.text(), before); // nothing loaded until the user chooses
            QVERIFY(press(doc, qPrintable(button)));
            QVERIFY(!barShown(doc));
            QVERIFY(QApplication::focusWidget() == &e);
            reloaded = button == QLatin1String("ReloadButton");
        } else {
            QCOMPARE(barText(doc), reloadedNews(page));
            QCOMPARE(barButtons(doc), QStringList{"CloseButton"});
        }
        if (reloaded) {
            QCOMPARE(e.text().toUtf8(), Theirs);
            QVERIFY(!e.modified());
            QCOMPARE(e.caretLine(), 3);
            QCOMPARE(e.selStart(), e.text().indexOf(QLatin1String("</BODY>")));
        } else {
            QCOMPARE(e.text(), before);
            QVERIFY(e.modified());
        }
        QCOMPARE(doc->caption(), page);
        QCOMPARE(bvtest::readAll(page), Theirs); // nothing is written
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        // Told once of each change: activating the window again tells nothing more.
        if (barShown(doc)) QVERIFY(press(doc, "CloseButton"));
        doc->FormActivate();
        settle();
        QVERIFY(!barShown(doc));
        if (reloaded) {
            // One undo step brings back the text as it was, which is then a change again.
            e.undoLast();
            QCOMPARE(e.text(), before);
            QVERIFY(e.modified());
            e.redo();
            QCOMPARE(e.text().toUtf8(), Theirs);
            QVERIFY(!e.modified());
        } else {
            // A Save after Keep mine asks before it overwrites their version.
            p.platform().yesNoAnswers.push_back(false);
            p.trigger(QStringLiteral("Saveweb1"));
            QCOMPARE(p.platform().texts(QStringLiteral("yesno")),
                     QStringList{overwriteQuestion(page)});
            QCOMPARE(bvtest::readAll(page), Theirs);
            QVERIFY(e.modified());
        }
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
    }

    // A page loaded again takes the file's encoding, byte-order mark and line breaks: saved
    // unchanged it writes the file's bytes back exactly; undone, it holds its old text again,
    // and the recovery record that then begins holds that text.
    void reloadKeepsTheFilesFormat_data() {
        QTest::addColumn<QByteArray>("theirs");
        QTest::newRow("UTF-8 with a byte-order mark, LF")
            << QByteArray("\xEF\xBB\xBF<HTML>\n<BODY>\ncaf\xC3\xA9\n</BODY>\n</HTML>\n");
        QTest::newRow("Windows-1252, CR")
            << QByteArray("<HTML>\r<BODY>\rcaf\xE9\r</BODY>\r</HTML>\r");
        QTest::newRow("emptied") << QByteArray();
    }
    void reloadKeepsTheFilesFormat() {
        QFETCH(QByteArray, theirs);
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        RichEdit& e = p.editor();
        rewriteInPlace(page, theirs);
        QTRY_COMPARE(barText(doc), reloadedNews(page));
        QVERIFY(!e.modified());
        QVERIFY(doc->recordPath().isEmpty());
        const QString reloaded = e.text();
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(bvtest::readAll(page), theirs);
        QCOMPARE(e.text(), reloaded);

        e.undoLast();
        QCOMPARE(e.text().toUtf8(), Original);
        QVERIFY(e.modified());
        QTRY_VERIFY(!doc->recordPath().isEmpty());
        QTest::qWait(RecoveryJournal::FlushDelay * 2);
        waitForRecordWrites();
        const std::optional<RecoveredPage> record = readRecoveredPage(doc->recordPath());
        QVERIFY(record.has_value());
        QCOMPARE(record->utf8, Original);
    }

    // A form in progress holds the text behind the caret out of the page: Reload takes the
    // whole page of the file, and Undo brings back the whole page as it was, held text and all.
    void reloadWhileAFormHoldsText() {
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        RichEdit& e = p.editor();
        const qsizetype body = QString::fromUtf8(Original).indexOf(QLatin1String("line two"));
        e.setSelStart(body);
        e.holdTail(body);
        e.insertAtCaret(QStringLiteral("<FORM>\r\n"));
        const QByteArray whole = e.pageUtf8();
        QSignalSpy ended(&e, &RichEdit::holdEnded);
        rewriteInPlace(page, Theirs);
        QTRY_COMPARE(barText(doc), changedNews(page));
        QVERIFY(press(doc, "ReloadButton"));
        QCOMPARE(e.pageUtf8(), Theirs);
        QVERIFY(!e.holding());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!e.modified());
        e.undoLast();
        QCOMPARE(e.pageUtf8(), whole);
        QVERIFY(e.modified());
    }

    // Show differences: a window of its own, not modal and read-only, with the unified diff
    // from the file to the page; pressed again, the same window shows the diff as it is then.
    // The page and its bar stay as they were.
    void showDifferences() {
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        RichEdit& e = p.editor();
        e.goToLine(2);
        e.insertAtCaret(QStringLiteral("mine\r\n"));
        QByteArray theirs = Original;
        theirs.append("<!-- x -->\n");
        rewriteInPlace(page, theirs);
        QTRY_COMPARE(barText(doc), changedNews(page));
        QVERIFY(press(doc, "DifferencesButton"));
        auto* window = doc->findChild<TDifferences*>(QStringLiteral("TDifferences"));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        auto* diff = bvtest::control<QPlainTextEdit>(window, "Diff");
        QVERIFY(diff->isReadOnly());
        const QString expected = QStringLiteral("--- ") + page +
                                 QStringLiteral(" (the file)\n+++ ") + page +
                                 QStringLiteral(" (this page)\n@@ -1,7 +1,7 @@\n <HTML>\n <BODY>\n"
                                                "+mine\n line two\n line three\n </BODY>\n"
                                                " </HTML>\n-<!-- x -->\n");
        QCOMPARE(diff->toPlainText(), expected);
        QVERIFY(window->windowTitle().contains(page));
        QVERIFY(barShown(doc));
        QVERIFY(e.modified());

        e.undoLast();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(press(doc, "DifferencesButton"));
        QCOMPARE(doc->findChildren<TDifferences*>().size(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(diff->toPlainText(),
                 QStringLiteral("--- ") + page + QStringLiteral(" (the file)\n+++ ") + page +
                     QStringLiteral(" (this page)\n@@ -4,4 +4,3 @@\n line three\n"
                                    " </BODY>\n </HTML>\n-<!-- x -->\n"));
    }

    // A file replaced by another of the same size and modification time is noticed: the file
    // itself is another. One only touched, the same bytes with another time, is no news.
    void sameSizeAndTimeButAnotherFile() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(page).constData(), &st), 0);
        p.main().openFiles({page});
        TEditForm* doc = p.active();
        QByteArray same = Original;
        same.replace("two", "TWO");
        const QString temp = p.path(QStringLiteral("other.htm"));
        bvtest::writeAll(temp, same);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(temp).constData(), times, 0), 0);
        QCOMPARE(
            std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(page).constData()),
            0);
        QTRY_COMPARE(barText(doc), reloadedNews(page));
        QCOMPARE(p.editor().text().toUtf8(), same);
        QVERIFY(press(doc, "CloseButton"));

        // Touched: nothing told, nothing loaded, no undo step; a save then asks nothing.
        p.editor().insertAtCaret(QStringLiteral("mine "));
        p.editor().undoLast();
        QVERIFY(!p.editor().modified());
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(page).constData(), nullptr, 0), 0);
        settle();
        doc->FormActivate();
        settle();
        QVERIFY(!barShown(doc));
        p.editor().undoLast();
        QCOMPARE(p.editor().text().toUtf8(), Original); // the reload was the step before
        p.editor().redo();
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(bvtest::readAll(page), same);
    }

    // Changed while another window is active: the page's own window hears of it all the same,
    // without becoming active or taking the keys from the window that has them.
    void changedWhileInactive_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified") << true;
    }
    void changedWhileInactive() {
        QFETCH(bool, modified);
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        if (modified) doc->Editor->insertAtCaret(QStringLiteral("mine "));
        const QString before = doc->Editor->text();
        p.trigger(QStringLiteral("Newweb1"));
        TEditForm* other = p.active();
        other->Editor->setFocus();
        replaceByRename(page, Theirs);
        QTRY_VERIFY(barShown(doc));
        QCOMPARE(barText(doc), modified ? changedNews(page) : reloadedNews(page));
        QCOMPARE(doc->Editor->text().toUtf8(), modified ? before.toUtf8() : Theirs);
        QCOMPARE(p.active(), other);
        QVERIFY(QApplication::focusWidget() == other->Editor);
        QVERIFY(!barShown(other));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        // Its activation later tells nothing more.
        QVERIFY(press(doc, modified ? "KeepButton" : "CloseButton"));
        p.main().mdiArea()->setActiveSubWindow(doc);
        settle();
        QVERIFY(!barShown(doc));
    }

    // Deleted or moved away: the bar says so and offers Keep mine only; the page becomes
    // modified, so closing asks, and Save writes it anew without asking about overwriting.
    void deletedOrMoved_data() {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("modified");
        QTest::newRow("deleted") << false << false;
        QTest::newRow("moved") << true << false;
        QTest::newRow("deleted, modified") << false << true;
    }
    void deletedOrMoved() {
        QFETCH(bool, moved);
        QFETCH(bool, modified);
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        if (modified) p.editor().insertAtCaret(QStringLiteral("mine "));
        const QByteArray text = p.editor().pageUtf8();
        if (moved)
            QVERIFY(QFile::rename(page, p.path(QStringLiteral("elsewhere.htm"))));
        else
            QVERIFY(QFile::remove(page));
        QTRY_COMPARE(barText(doc), goneNews(page));
        QCOMPARE(barButtons(doc), QStringList{"KeepButton"});
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
        QVERIFY(p.editor().modified());
        QCOMPARE(p.editor().pageUtf8(), text);
        QVERIFY(press(doc, "KeepButton"));
        QVERIFY(!barShown(doc));
        doc->FormActivate();
        settle();
        QVERIFY(!barShown(doc));
        p.platform().confirmAnswers.push_back(Answer::Cancel);
        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("Save changes to ") + page + QLatin1Char('?')});
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(bvtest::readAll(page), text);
        QVERIFY(!p.editor().modified());
        // Written anew, it is watched again: a later change is noticed.
        rewriteInPlace(page, Theirs);
        QTRY_COMPARE(barText(doc), reloadedNews(page));
        QCOMPARE(p.editor().text().toUtf8(), Theirs);
    }

    // A page recovered from a record whose file another program changed or took away since
    // the record began: the bar above it tells of it as of any change, and nothing is loaded.
    void recoveredOverAChangedFile_data() {
        QTest::addColumn<int>("disk");
        QTest::newRow("unchanged") << int(RecoveredPage::Disk::Unchanged);
        QTest::newRow("changed") << int(RecoveredPage::Disk::Changed);
        QTest::newRow("missing") << int(RecoveredPage::Disk::Missing);
    }
    void recoveredOverAChangedFile() {
        QFETCH(int, disk);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        RecoveredPage recovered;
        recovered.header.path = page;
        recovered.header.stamp = fileStamp(page);
        recovered.utf8 = QByteArray("mine ") + Original;
        recovered.disk = RecoveredPage::Disk(disk);
        if (recovered.disk == RecoveredPage::Disk::Changed) rewriteInPlace(page, Theirs);
        if (recovered.disk == RecoveredPage::Disk::Missing) QVERIFY(QFile::remove(page));
        p.trigger(QStringLiteral("Newweb1"));
        TEditForm* doc = p.active();
        doc->recover(recovered);
        settle();
        QCOMPARE(doc->Editor->pageUtf8(), recovered.utf8);
        QVERIFY(doc->Editor->modified());
        switch (recovered.disk) {
        case RecoveredPage::Disk::Changed:
            QCOMPARE(barText(doc), changedNews(page));
            QCOMPARE(barButtons(doc), ChangedButtons);
            break;
        case RecoveredPage::Disk::Missing:
            QCOMPARE(barText(doc), goneNews(page));
            break;
        default:
            QVERIFY(!barShown(doc));
        }
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
    }

    // Save, and the saves other commands make (Preview, Yes to the close question), of a
    // page whose file changed since it was loaded or saved: No writes nothing and keeps the
    // page modified (and its window open), Yes overwrites.
    void saveAsksBeforeOverwriting_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Save, No") << "Saveweb1" << false;
        QTest::newRow("Save, Yes") << "Saveweb1" << true;
        QTest::newRow("Preview, No") << "Previewweb1" << false;
        QTest::newRow("Preview, Yes") << "Previewweb1" << true;
        QTest::newRow("Close, Yes, then No") << "Closeweb1" << false;
        QTest::newRow("Close, Yes, then Yes") << "Closeweb1" << true;
    }
    void saveAsksBeforeOverwriting() {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        bvtest::Program p;
        const QString page = openPage(p);
        QPointer<TEditForm> doc = p.active();
        p.editor().insertAtCaret(QStringLiteral("mine "));
        // Changed while the window is busy elsewhere: the save is the first to see it.
        p.trigger(QStringLiteral("Newweb1"));
        rewriteInPlace(page, Theirs);
        p.main().mdiArea()->setActiveSubWindow(doc);
        p.platform().yesNoAnswers.push_back(yes);
        p.platform().confirmAnswers.push_back(Answer::Yes); // to the close question
        p.trigger(command);
        QCOMPARE(p.platform().texts(QStringLiteral("yesno")), QStringList{overwriteQuestion(page)});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (yes) {
            QCOMPARE(bvtest::readAll(page), QByteArray("mine ") + Original);
            QVERIFY(doc.isNull() || !doc->Editor->modified());
        } else {
            QCOMPARE(bvtest::readAll(page), Theirs);
            QVERIFY(doc->Editor->modified());
        }
        QCOMPARE(doc.isNull(), command == "Closeweb1" && yes);
        QCOMPARE(p.platform().count(QStringLiteral("desktop")), command == "Previewweb1" && yes);
        // Nothing more is asked about the change the save asked about.
        settle();
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 1);
    }

    // Nothing is asked about what the window wrote itself, however often it saves, nor about
    // a page whose file nobody touched; a page saved from another window that holds the same
    // file counts as changed by another program, both ways.
    void ownSavesAndTheSameFileTwice() {
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* first = p.active();
        for (int i = 0; i < 3; ++i) {
            first->Editor->insertAtCaret(QStringLiteral("x"));
            News news(p.dir().path());
            p.trigger(QStringLiteral("Saveweb1"));
            QVERIFY(news.arrived());
            first->FormActivate();
            settle();
        }
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QVERIFY(!barShown(first));
        QCOMPARE(bvtest::readAll(page), QByteArray("xxx") + Original);

        p.main().openFiles({page});
        TEditForm* second = p.active();
        second->Editor->insertAtCaret(QStringLiteral("second "));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        const QByteArray saved = bvtest::readAll(page);
        first->Editor->insertAtCaret(QStringLiteral("first "));
        p.platform().yesNoAnswers = {false};
        QTRY_COMPARE(barText(first), changedNews(page));
        QVERIFY(!barShown(second));
        p.main().mdiArea()->setActiveSubWindow(first);
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("yesno")), QStringList{overwriteQuestion(page)});
        QCOMPARE(bvtest::readAll(page), saved);
        QVERIFY(first->Editor->modified());
    }

    // A file that cannot be read any more when the page is loaded again by itself: no error
    // box comes by itself; the bar tells why, the window keeps its text, now modified, and
    // offers Reload to try again, whose error is reported as the answer to the click.
    void reloadThatFails() {
        bvtest::Program p;
        const QString page = openPage(p);
        TEditForm* doc = p.active();
        const QString before = p.editor().text();
        const QString cannot = QStringLiteral("Cannot open file ") + page + QLatin1Char('.');
        QVERIFY(QFile::remove(page));
        QVERIFY(QDir().mkdir(page)); // a folder in its place
        QTRY_COMPARE(barText(doc), page +
                                       QStringLiteral(" has been changed by another program, "
                                                      "and loading it again failed: ") +
                                       cannot);
        QCOMPARE(barButtons(doc), (QStringList{"ReloadButton", "KeepButton"}));
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QCOMPARE(p.editor().text(), before);
        QVERIFY(p.editor().modified());
        QCOMPARE(doc->caption(), page);

        QVERIFY(press(doc, "ReloadButton"));
        QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{cannot});
        QCOMPARE(p.editor().text(), before);
        QVERIFY(barShown(doc));

        QVERIFY(QDir().rmdir(page));
        bvtest::writeAll(page, Theirs);
        QTRY_COMPARE(barText(doc), changedNews(page));
        QVERIFY(press(doc, "ReloadButton"));
        QCOMPARE(p.editor().text().toUtf8(), Theirs);
        QVERIFY(!p.editor().modified());
    }
};

QTEST_MAIN(OutsideChangesTest)
#include "test_outside_changes.moc"
