// Pages changed by other programs, on the real file system: a file rewritten, replaced by
// another, deleted or moved while its page is open, in the active window or in another one;
// the questions asked, what each answer does, and that nothing is asked about a file that the
// same window wrote or that nobody changed.
#include "TestSupport.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

using namespace bv;

namespace {

const QByteArray Original = "<HTML>\r\n<BODY>\r\nline two\r\nline three\r\n</BODY>\r\n</HTML>\r\n";
const QByteArray Theirs = "<HTML>\r\n<BODY>\r\nchanged by them\r\n</BODY>\r\n</HTML>\r\n";

QString changedQuestion(const QString& path) {
    return path + QStringLiteral(" has been changed by another program. Load it again?");
}
QString losingQuestion(const QString& path) {
    return path + QStringLiteral(
                      " has been changed by another program. Load it again and lose your changes?");
}
QString overwriteQuestion(const QString& path) {
    return path + QStringLiteral(
                      " has been changed by another program since it was opened. Overwrite it?");
}
QString goneNotice(const QString& path) {
    return path + QStringLiteral(" has been deleted or moved by another program.");
}

// Lets every check that activations and the file watcher asked for run.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Tells when the news of a change in a folder has reached the program: a watcher of the test's
// own, made before the change, has heard of it and the events in hand are done.
class FolderNews {
public:
    explicit FolderNews(const QString& folder)
        : spy_(&watcher_, &QFileSystemWatcher::directoryChanged) {
        watcher_.addPath(folder);
    }
    bool arrived() {
        QElapsedTimer t;
        t.start();
        while (spy_.isEmpty() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        return !spy_.isEmpty();
    }

private:
    QFileSystemWatcher watcher_;
    QSignalSpy spy_;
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
    // A page open in the active window, its file changed by another program: the question
    // comes by itself. Yes loads the file again with the caret on its line; No keeps the text,
    // which counts as modified from then on. A modified page's question says that its changes
    // would be lost.
    void changedWhileActive_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("byRename");
        QTest::newRow("unmodified, Yes") << false << true << false;
        QTest::newRow("unmodified, No") << false << false << false;
        QTest::newRow("modified, Yes") << true << true << false;
        QTest::newRow("modified, No") << true << false << false;
        QTest::newRow("replaced by another file, Yes") << false << true << true;
        QTest::newRow("replaced by another file, No") << true << false << true;
    }
    void changedWhileActive() {
        QFETCH(bool, modified);
        QFETCH(bool, yes);
        QFETCH(bool, byRename);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
        RichEdit& e = p.editor();
        e.setCaretLine(3);
        if (modified) e.insertAtCaret(QStringLiteral("mine "));
        const QString before = e.text();
        p.platform().yesNoAnswers.push_back(yes);
        if (byRename)
            replaceByRename(page, Theirs);
        else
            rewriteInPlace(page, Theirs);
        QTRY_COMPARE(p.platform().count(QStringLiteral("yesno")), 1);
        QCOMPARE(p.platform().texts(QStringLiteral("yesno")).first(),
                 modified ? losingQuestion(page) : changedQuestion(page));
        if (yes) {
            QCOMPARE(e.text().toUtf8(), Theirs);
            QVERIFY(!e.modified());
            QCOMPARE(e.caretLine(), 3);
            QCOMPARE(e.selStart(), e.text().indexOf(QLatin1String("</BODY>")));
        } else {
            QCOMPARE(e.text(), before);
            QVERIFY(e.modified());
        }
        QCOMPARE(p.active()->caption(), page);
        QCOMPARE(bvtest::readAll(page), Theirs); // nothing is written
        // Asked once for each change: activating the window again asks nothing more.
        p.active()->FormActivate();
        settle();
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 1);
        // A Save after No asks before it overwrites their version.
        if (!yes) {
            p.platform().yesNoAnswers.push_back(false);
            p.trigger(QStringLiteral("Saveweb1"));
            QCOMPARE(p.platform().texts(QStringLiteral("yesno")).last(), overwriteQuestion(page));
            QCOMPARE(bvtest::readAll(page), Theirs);
            QVERIFY(e.modified());
        }
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }

    // A file replaced by another of the same size and modification time is noticed: the file
    // itself is another.
    void sameSizeAndTimeButAnotherFile() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(page).constData(), &st), 0);
        p.main().openFiles({page});
        QByteArray same = Original;
        same.replace("two", "TWO");
        const QString temp = p.path(QStringLiteral("other.htm"));
        bvtest::writeAll(temp, same);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(temp).constData(), times, 0), 0);
        p.platform().yesNoAnswers.push_back(true);
        QCOMPARE(
            std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(page).constData()),
            0);
        QTRY_COMPARE(p.platform().count(QStringLiteral("yesno")), 1);
        QCOMPARE(p.editor().text().toUtf8(), same);
    }

    // Changed while another window is active: nothing is asked until the page's own window
    // becomes active.
    void changedWhileInactive() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
        TEditForm* doc = p.active();
        p.trigger(QStringLiteral("Newweb1"));
        TEditForm* other = p.active();
        FolderNews news(p.dir().path());
        replaceByRename(page, Theirs);
        QVERIFY(news.arrived());
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(p.active(), other);
        p.platform().yesNoAnswers.push_back(true);
        p.main().mdiArea()->setActiveSubWindow(doc);
        QTRY_COMPARE(p.platform().texts(QStringLiteral("yesno")),
                     QStringList{changedQuestion(page)});
        QCOMPARE(doc->Editor->text().toUtf8(), Theirs);
    }

    // Deleted or moved away: one notice when the window is active; the page becomes modified,
    // so closing asks, and Save writes it anew without asking about overwriting.
    void deletedOrMoved_data() {
        QTest::addColumn<bool>("moved");
        QTest::newRow("deleted") << false;
        QTest::newRow("moved") << true;
    }
    void deletedOrMoved() {
        QFETCH(bool, moved);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
        if (moved)
            QVERIFY(QFile::rename(page, p.path(QStringLiteral("elsewhere.htm"))));
        else
            QVERIFY(QFile::remove(page));
        QTRY_COMPARE(p.platform().texts(QStringLiteral("notice")), QStringList{goneNotice(page)});
        QVERIFY(p.editor().modified());
        p.active()->FormActivate();
        settle();
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 1);
        p.platform().confirmAnswers.push_back(Answer::Cancel);
        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("Save changes to ") + page + QLatin1Char('?')});
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(bvtest::readAll(page), Original);
        QVERIFY(!p.editor().modified());
        // Written anew, it is watched again: a later change is noticed.
        p.platform().yesNoAnswers.push_back(false);
        rewriteInPlace(page, Theirs);
        QTRY_COMPARE(p.platform().texts(QStringLiteral("yesno")),
                     QStringList{changedQuestion(page)});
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
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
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
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
        TEditForm* first = p.active();
        for (int i = 0; i < 3; ++i) {
            first->Editor->insertAtCaret(QStringLiteral("x"));
            FolderNews news(p.dir().path());
            p.trigger(QStringLiteral("Saveweb1"));
            QVERIFY(news.arrived());
            first->FormActivate();
            settle();
        }
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(bvtest::readAll(page), QByteArray("xxx") + Original);

        p.main().openFiles({page});
        TEditForm* second = p.active();
        second->Editor->insertAtCaret(QStringLiteral("second "));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        const QByteArray saved = bvtest::readAll(page);
        first->Editor->insertAtCaret(QStringLiteral("first "));
        p.platform().yesNoAnswers = {false, false};
        p.main().mdiArea()->setActiveSubWindow(first);
        QTRY_COMPARE(p.platform().texts(QStringLiteral("yesno")),
                     QStringList{losingQuestion(page)});
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("yesno")).last(), overwriteQuestion(page));
        QCOMPARE(bvtest::readAll(page), saved);
        QVERIFY(first->Editor->modified());
    }

    // A file that cannot be read any more when Yes loads it again: the error is reported and
    // the window keeps its text.
    void reloadThatFails() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, Original);
        p.main().openFiles({page});
        const QString before = p.editor().text();
        p.platform().yesNoAnswers.push_back(true);
        QVERIFY(QFile::remove(page));
        QVERIFY(QDir().mkdir(page)); // a folder in its place
        QTRY_COMPARE(p.platform().count(QStringLiteral("yesno")), 1);
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Cannot open file ") + page + QLatin1Char('.')});
        QCOMPARE(p.editor().text(), before);
        QCOMPARE(p.active()->caption(), page);
    }
};

QTEST_MAIN(OutsideChangesTest)
#include "test_outside_changes.moc"
