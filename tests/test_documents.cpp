// The life of document windows: creation, names, loading, saving, printing, closing and exit,
// and the enabling of the document commands.
#include "TestSupport.h"

#include "platform/Error.h"

#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QToolBar>

using namespace bv;

// Each test starts its own Program, triggers commands by their action names and reads the outcome
// from window captions, editor text, files on disk and the calls recorded by p.platform(). Dialogs
// are answered from queues there, so an answer must be pushed before the command that asks for it.
// Some checks also read the program-wide CurrentFileName and CommandLineFilePending.
class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void firstWindowHoldsThePageSkeleton() {
        bvtest::Program p;
        QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled1")});
        // The editor hands back its text with the line breaks as they are, CR LF here, so the
        // comparison covers them as well as the words.
        QCOMPARE(p.editor().text(),
                 QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> What's the title ?? </TITLE>\r\n"
                                "</HEAD>\r\n<BODY>\r\n\r\nCreate your web here...\r\n\r\n"
                                "</BODY>\r\n</HTML>\r\n"));
        // The program put this text in, not the user, so the page must count as unchanged;
        // otherwise closing an untouched window would ask to save it.
        QVERIFY(!p.editor().modified());
        QVERIFY(p.active()->isMaximized());
        QCOMPARE(p.editor().objectName(), QStringLiteral("Editor"));
        QCOMPARE(p.editor().format().lineBreak, LineBreak::CRLF);
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
        QCOMPARE(CurrentFileName, QStringLiteral("Untitled1"));
    }

    void newWebNumbersByOpenWindows() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(CurrentFileName, QStringLiteral("Untitled1")); // the design caption at activation
        // The caption and CurrentFileName differ at this moment: the window is already Untitled2
        // while the program-wide name still says Untitled1.
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled2"));
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled1", "Untitled2", "Untitled3"}));
        // A page opened from a file counts among the open windows, as before.
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "x");
        p.main().openFiles({page});
        p.trigger(QStringLiteral("Newweb1"));
        // Three untitled pages and the opened file make four windows, so the next number is 5, and
        // Untitled4 is skipped.
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled5"));
    }

    // Closing windows never lets a number come round again, however they are closed and
    // whichever are left: two windows of one name would be two pages under one name.
    void untitledNumbersAreNeverGivenTwice() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        p.trigger(QStringLiteral("Newweb1"));
        // Leaves Untitled2 and Untitled3. Counting the open windows and adding one would give 3 a
        // second time; the expected name is Untitled4.
        p.main().documents().first()->close();
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled2", "Untitled3", "Untitled4"}));
        // Every window closed: the numbers go on from the highest given.
        while (!p.main().documents().isEmpty())
            p.main().documents().last()->close();
        // With no window open a plain count would start again at 1. The highest number given so
        // far was 4, so 5 follows.
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled5")});
        // Many new windows, closed as they come: never one name twice in the run.
        QStringList given{QStringLiteral("Untitled5")};
        // Twelve new pages, with the oldest window closed before the first, fourth, seventh and
        // tenth of them. The number of open windows therefore falls and rises again, which would
        // bring back names if numbers followed it alone. Only uniqueness is required here, not an
        // unbroken sequence.
        for (int i = 0; i < 12; ++i) {
            if (i % 3 == 0) p.main().documents().first()->close();
            p.trigger(QStringLiteral("Newweb1"));
            QVERIFY2(!given.contains(p.active()->caption()), qPrintable(p.active()->caption()));
            given << p.active()->caption();
        }
    }

    // The page must exist before the program starts, so the test makes its own temporary folder
    // instead of using p.path. Declared first, the folder also outlives the program.
    void commandLineFile() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<P>hello</P>\n");
        bvtest::Program p({page});
        // A single caption shows that the file was loaded into the first window, with no Untitled1
        // beside it.
        QCOMPARE(bvtest::captions(p), QStringList{page});
        // The lone LF is still there: loading does not turn line breaks into the CR LF of a new
        // page.
        QCOMPARE(p.editor().text(), QStringLiteral("<P>hello</P>\n"));
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QVERIFY(!CommandLineFilePending);
    }

    void commandLineFileThatCannotBeRead() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.htm"));
        bvtest::Program p({missing});
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Cannot open file ") + missing + QLatin1Char('.')});
        // The failed load leaves a usable first window, with its usual name and skeleton; six
        // characters are enough to recognise the opening tag.
        QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled1")});
        QCOMPARE(p.editor().text().left(6), QStringLiteral("<HTML>"));
        p.trigger(QStringLiteral("Newweb1")); // later windows do not try again
        QCOMPARE(p.platform().count(QStringLiteral("error")), 1);
    }

    // A file is loaded at start when it is the one argument. With two, even two good paths to the
    // same page, the program starts as if there were none.
    void twoArgumentsLoadNothing() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "x");
        bvtest::Program p({page, page});
        QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled1")});
    }

    void openWeb() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("open.htm"));
        bvtest::writeAll(page, "<P>x</P>");
        p.platform().openAnswers.push_back(page);
        p.trigger(QStringLiteral("Openweb1"));
        // The opened page gets a window of its own; the untouched Untitled1 is not reused.
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled1", page}));
        QCOMPARE(p.editor().text(), QStringLiteral("<P>x</P>"));
        // The caret stands at the start of a loaded page. Other tests rely on this when they
        // insert text and expect it in front.
        QCOMPARE(p.editor().selStart(), 0);
        QCOMPARE(CurrentFileName, page);
        const FileDialogSpec spec = p.platform().fileDialogs.last();
        QCOMPARE(spec.filter,
                 QStringLiteral("Html - files|*.htm;*.html|Text - files|*.txt|All files|*.*"));
        QCOMPARE(spec.defaultExtension, QStringLiteral("htm"));

        p.platform().openAnswers.push_back(std::nullopt); // cancelled: nothing happens
        // "Open" and "Openweb1" are two actions for the same command, so the cancelled case goes
        // through the other one.
        p.trigger(QStringLiteral("Open"));
        QCOMPARE(p.main().documents().size(), 2);

        // A file that cannot be read gets no window.
        const QString missing = p.path(QStringLiteral("gone.htm"));
        p.platform().openAnswers.push_back(missing);
        p.trigger(QStringLiteral("Openweb1"));
        QCOMPARE(p.main().documents().size(), 2);
        QCOMPARE(p.platform().texts(QStringLiteral("error")).last(),
                 QStringLiteral("Cannot open file ") + missing + QLatin1Char('.'));
    }

    void droppedFiles() {
        bvtest::Program p;
        QStringList paths;
        // Each file holds its own short name as content.
        for (const char* n : {"a.htm", "b.htm"}) {
            paths << p.path(QLatin1String(n));
            bvtest::writeAll(paths.last(), n);
        }
        // A very long name is taken whole.
        const QString longDir = p.path(QString(200, QLatin1Char('d')));
        // The folder name has 200 characters and the file name 124, so the path is longer than 320
        // characters, while each part stays below the 255 that common file systems allow for one
        // name.
        QVERIFY(QDir().mkpath(longDir));
        paths << longDir + QLatin1Char('/') + QString(120, QLatin1Char('f')) +
                     QStringLiteral(".htm");
        bvtest::writeAll(paths.last(), "long");
        const QString missing = p.path(QStringLiteral("missing.htm"));
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& s : paths)
            urls << QUrl::fromLocalFile(s);
        // The missing file is placed between good ones on purpose. The repeated first path after
        // it is what shows whether the drop went on past the error.
        urls << QUrl::fromLocalFile(missing) << QUrl::fromLocalFile(paths.first());
        // The events below take the mime data by pointer, so it is complete before they are made
        // and lives until the test ends.
        mime.setUrls(urls);
        // Dropped on a document's editor, the files open as documents instead of being pasted.
        QWidget* target = p.editor().viewport();
        // A real drop follows only where the drag was accepted, so the enter event is sent first
        // and must be accepted.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled1", paths[0], paths[1], paths[2]}));
        // The file opened last is the active one, and it was read in full through its long path.
        QCOMPARE(p.editor().text(), QStringLiteral("long"));
        // The missing file stopped the rest of the drop.
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Cannot open file ") + missing + QLatin1Char('.')});
        // The window that received the drop still begins with its skeleton; no path was pasted in
        // front of it.
        QCOMPARE(p.main().documents().first()->Editor->text().left(6), QStringLiteral("<HTML>"));
    }

    void saveOfAnUntitledPageAsksForAName_data() {
        // The number of windows is also the number in the last caption. The row with 11 makes sure
        // that a name with two digits still counts as untitled.
        QTest::addColumn<int>("windows");
        QTest::newRow("Untitled1") << 1;
        QTest::newRow("Untitled3") << 3;
        QTest::newRow("Untitled11") << 11;
    }
    void saveOfAnUntitledPageAsksForAName() {
        QFETCH(int, windows);
        bvtest::Program p;
        // Starts at 1 because the program already has one window: for 3, the command runs twice.
        for (int i = 1; i < windows; ++i)
            p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled") + QString::number(windows));
        const QString target = p.path(QStringLiteral("saved.htm"));
        p.platform().saveAnswers.push_back(target);
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("save")), 1);
        QCOMPARE(p.platform().fileDialogs.last().filter,
                 QStringLiteral("Html - files|*.htm|Text - files|*.txt"));
        QCOMPARE(p.platform().fileDialogs.last().defaultExtension, QStringLiteral("htm"));
        QCOMPARE(p.active()->caption(), target);
        // The page holds plain ASCII, so its Latin-1 bytes are the same as those written in
        // Windows-1252.
        QCOMPARE(bvtest::readAll(target), initialPageText().toLatin1());
        // A relative path, so this looks in the current folder: the caption of an unnamed page
        // must not have been used as a file name.
        QVERIFY(!QFileInfo::exists(QStringLiteral("Untitled") + QString::number(windows)));
        // Now named, Save (also the file bar's "Save web as..." button) writes without asking.
        p.editor().insertAtCaret(QStringLiteral("x"));
        p.trigger(QStringLiteral("Save"));
        // Still 1, the call from the first save, so the second one did not ask.
        QCOMPARE(p.platform().count(QStringLiteral("save")), 1);
        QCOMPARE(bvtest::readAll(target).left(1), QByteArray("x"));
        QCOMPARE(CurrentFileName, target);
        QVERIFY(!p.editor().modified());
    }

    void saveAsProposesTheCurrentName() {
        bvtest::Program p;
        // No answer has been queued, and the dialog then counts as cancelled.
        p.trigger(QStringLiteral("Savewebas1")); // cancelled
        QCOMPARE(p.platform().fileDialogs.last().fileName, QStringLiteral("Untitled1"));
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
    }

    void overwriteQuestion_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes") << Answer::Yes;
        QTest::newRow("no") << Answer::No;
        QTest::newRow("cancel") << Answer::Cancel;
    }
    void overwriteQuestion() {
        QFETCH(Answer, answer);
        bvtest::Program p;
        const QString target = p.path(QStringLiteral("exists.htm"));
        bvtest::writeAll(target, "old");
        // Two answers for two questions in a row: the dialog gives the name, and the confirmation
        // follows because that file exists.
        p.platform().saveAnswers.push_back(target);
        p.platform().confirmAnswers.push_back(answer);
        p.trigger(QStringLiteral("Savewebas1"));
        QCOMPARE(p.platform().texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("OK to overwrite ") + target});
        if (answer == Answer::Yes) {
            QCOMPARE(bvtest::readAll(target), initialPageText().toLatin1());
            QCOMPARE(p.active()->caption(), target);
        } else {
            // "No" and "cancel" come to the same thing: neither the file nor the window's name may
            // change.
            QCOMPARE(bvtest::readAll(target), QByteArray("old"));
            QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        }
    }

    void failedSaveLeavesTheDocumentModified() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "old");
        p.active()->LoadDocument(page);
        p.editor().insertAtCaret(QStringLiteral("new "));
        // The file's folder is replaced by a plain file: no write can reach it now.
        const QString moved = p.path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(moved));
        // The folder elsewhere has been made, but not the sub folder below it, so creating this
        // file fails.
        const QString blocked = moved + QStringLiteral("/sub/page.htm");
        // Saving goes by the caption, so changing it directs the next save to the unreachable path
        // without a dialog.
        p.active()->setCaption(blocked);
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Cannot create file ") + blocked + QLatin1Char('.')});
        // The flag must survive the failure, since it is what makes a later close ask about the
        // changes.
        QVERIFY(p.editor().modified());
        QCOMPARE(bvtest::readAll(page), QByteArray("old"));
    }

    void closeQuestion_data() {
        // For each answer: whether the window goes away, and what the file holds afterwards. The
        // inserted "x" lands at the caret, at the start, so a save turns "<P>" into "x<P>".
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("yes saves") << Answer::Yes << true << QByteArray("x<P>");
        QTest::newRow("no discards") << Answer::No << true << QByteArray("<P>");
        QTest::newRow("cancel keeps") << Answer::Cancel << false << QByteArray("<P>");
    }
    void closeQuestion() {
        QFETCH(Answer, answer);
        QFETCH(bool, closed);
        QFETCH(QByteArray, onDisk);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<P>");
        p.active()->LoadDocument(page);
        p.trigger(QStringLiteral("Closeweb1")); // unmodified: no question
        QCOMPARE(p.main().documents().size(), 0);
        QCOMPARE(p.platform().count(QStringLiteral("confirm")), 0);
        // The window was closed just above, so the page is opened again to be changed this time.
        p.main().openFiles({page});
        p.editor().insertAtCaret(QStringLiteral("x"));
        p.platform().confirmAnswers.push_back(answer);
        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("Save changes to ") + page + QLatin1Char('?')});
        QCOMPARE(p.main().documents().isEmpty(), closed);
        // The page has a file already, so "yes" writes straight to it; no name is queued because
        // none is asked for.
        QCOMPARE(bvtest::readAll(page), onDisk);
    }

    // Yes, then a cancelled Save As: the window stays open with its changes.
    void yesThenCancelledSaveAsKeepsTheWindow() {
        // An untitled page has no file to write to, so "yes" leads on to the Save As dialog, and
        // cancelling that has to cancel the close as well.
        bvtest::Program p;
        p.editor().insertAtCaret(QStringLiteral("work"));
        p.platform().confirmAnswers.push_back(Answer::Yes);
        p.platform().saveAnswers.push_back(std::nullopt);
        p.active()->close();
        QCOMPARE(p.main().documents().size(), 1);
        QVERIFY(p.editor().modified());
        QVERIFY(p.editor().text().startsWith(QStringLiteral("work")));
    }

    void exitAsksEveryWindowActiveFirst() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("first.htm"));
        bvtest::writeAll(page, "a");
        p.active()->LoadDocument(page);
        p.editor().insertAtCaret(QStringLiteral("1"));
        p.trigger(QStringLiteral("Newweb1"));
        p.editor().insertAtCaret(QStringLiteral("2"));
        p.trigger(QStringLiteral("Newweb1")); // untouched: not asked
        // Three windows are open: the changed page, a changed Untitled2 and an untouched
        // Untitled3. Making Untitled2 active puts it ahead of the older page in the questions,
        // which opening order alone would not do.
        p.main().mdiArea()->setActiveSubWindow(p.main().documents()[1]);

        // Cancel on the second window asked stops the exit; the first answer stands.
        p.platform().confirmAnswers = {Answer::No, Answer::Cancel};
        p.trigger(QStringLiteral("ExitBranvel1"));
        QCOMPARE(p.platform().texts(QStringLiteral("confirm")),
                 (QStringList{"Save changes to Untitled2?", "Save changes to " + page + "?"}));
        QVERIFY(p.main().isVisible());
        // All three windows remain, even the one answered "no": nothing is closed until the whole
        // round of questions has been passed.
        QCOMPARE(p.main().documents().size(), 3);

        // Yes with a cancelled Save As stops it too.
        p.platform().calls.clear();
        p.platform().confirmAnswers = {Answer::Yes};
        p.platform().saveAnswers = {std::nullopt};
        p.trigger(QStringLiteral("ExitBranvel1"));
        QVERIFY(p.main().isVisible());

        p.platform().calls.clear();
        // "No" is for Untitled2 and "yes" for the page. The count of 2 shows that Untitled2 is
        // asked about again; its earlier "no" did not settle the matter for a new attempt.
        p.platform().confirmAnswers = {Answer::No, Answer::Yes};
        // Closes the main window directly instead of through the menu command, and must go through
        // the same questions.
        p.main().close();
        QCOMPARE(p.platform().count(QStringLiteral("confirm")), 2);
        QVERIFY(!p.main().isVisible());
        // The page had a file, so "yes" wrote it without a dialog: "1" inserted in front of "a".
        QCOMPARE(bvtest::readAll(page), QByteArray("1a"));
    }

    void commandsFollowTheDocumentWindows() {
        bvtest::Program p;
        // Fetched once and read again after windows close and open, so the same action must change
        // its state.
        QAction* close = p.action(QStringLiteral("Closeweb1"));
        QVERIFY(close->isEnabled());
        p.active()->close();
        QVERIFY(!close->isEnabled());
        QVERIFY(!p.action(QStringLiteral("Tile1"))->isEnabled());
        // Both tool bars are disabled as a whole when the last document goes, while the menu
        // commands that need no document stay available.
        QVERIFY(!p.main().CoolBar->isEnabled());
        QVERIFY(!p.main().Buttonbar->isEnabled());
        QVERIFY(p.action(QStringLiteral("Newweb1"))->isEnabled());
        QVERIFY(p.action(QStringLiteral("Openweb1"))->isEnabled());
        QVERIFY(p.action(QStringLiteral("Showhelp1"))->isEnabled());
        p.trigger(QStringLiteral("Newweb1"));
        QVERIFY(close->isEnabled());
        QVERIFY(p.main().CoolBar->isEnabled());
        // "Untitled1" was given to the window closed: the new one has the next number.
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled2"));
    }

    void editCommandsActOnTheActiveWindow() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        RichEdit& e = p.editor();
        // The first six characters are the opening "<HTML>" tag, without the line break that
        // follows it.
        e.setSelStart(0);
        e.setSelLength(6);
        p.trigger(QStringLiteral("Copy1"));
        // Deleting leaves the clipboard alone, so the copied tag is still there for the paste
        // further down.
        p.trigger(QStringLiteral("Delete1"));
        QVERIFY(e.text().startsWith(QStringLiteral("\r\n<HEAD>")));
        p.trigger(QStringLiteral("undo"));
        QVERIFY(e.text().startsWith(QStringLiteral("<HTML>")));
        p.trigger(QStringLiteral("Selectall1"));
        // The whole page is selected, so pasting replaces it all and leaves just the copied tag.
        QCOMPARE(e.selLength(), e.textLength());
        p.trigger(QStringLiteral("Paste1"));
        QCOMPARE(e.text(), QStringLiteral("<HTML>"));
        // The first window was open all along and must be untouched by the commands given to the
        // second.
        QCOMPARE(p.main().documents().first()->Editor->text().left(6), QStringLiteral("<HTML>"));
        // The context menu acts on its own window's editor.
        p.active()->Undo2->trigger();
        // Undoing the paste brings back the page to its end, not merely the opening tag that the
        // pasted text also has.
        QVERIFY(e.text().endsWith(QStringLiteral("</HTML>\r\n")));
        const QStringList items{"Undo", "", "Cut", "Copy", "Paste", "", "Delete"};
        QStringList shown;
        // Separators have an empty text, so they appear as "" and their places are compared along
        // with the items.
        for (QAction* a : p.active()->PopupMenu1->actions())
            shown << a->text();
        // The program's own items follow the described ones.
        const QStringList added{"", "Edit tag..."};
        QCOMPARE(shown, items + added);
    }

    void printsOneJobNamedAfterTheDocument() {
        bvtest::Program p;
        const QString pdf = p.path(QStringLiteral("out.pdf"));
        // Takes the place of the print dialog: it may set up the printer, and returning true means
        // that the user agreed. Sending the job to a PDF file lets the test look at the result.
        p.platform().printAnswer = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        p.trigger(QStringLiteral("Print"));
        QCOMPARE(p.platform().count(QStringLiteral("print")), 1);
        QCOMPARE(p.active()->printer().docName(), QStringLiteral("Untitled1"));
        const QByteArray bytes = bvtest::readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // The file header alone could belong to an empty document; a page object shows that
        // something was laid out.
        QVERIFY(bytes.contains("/Type /Page"));
        p.platform().printAnswer = nullptr; // cancelled: nothing printed
        // The first job's file has to go, or its presence would hide whether the cancelled command
        // printed anything.
        QFile::remove(pdf);
        p.trigger(QStringLiteral("Printweb1"));
        QVERIFY(!QFileInfo::exists(pdf));
        p.trigger(QStringLiteral("Printsetup1"));
        QCOMPARE(p.platform().count(QStringLiteral("printerSetup")), 1);
    }
};

// Supplies main and the application object the windows need, then runs the slots one after
// another.
QTEST_MAIN(DocumentsTest)
#include "test_documents.moc"
