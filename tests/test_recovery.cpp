// Recovery of unsaved pages inside one program: the record each page with unsaved changes
// keeps, what it holds, when it goes, and the offer of records left by an earlier run that
// ended without closing its pages (their files are copied aside before that run's program
// closes them, as a killed program would leave them). The recovery window itself is tested
// as a widget; tests/desktop/recovery.sh kills the real program.
#include "TestSupport.h"

#include "dialogs/structures/FormsAdd.h"
#include "document/RecoveryJournal.h"
#include "platform/RecoveryStore.h"
#include "platform/RecoveryWindow.h"
#include "platform/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace bv;

namespace {

QStringList recordFiles(const QString& stateHome) {
    return QDir(stateHome + QStringLiteral("/branvel/recovery"))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The text the record of a window holds once every write asked for is done.
QByteArray recorded(TEditForm* doc) {
    waitForRecordWrites();
    if (doc->recordPath().isEmpty()) return "(no record)";
    const std::optional<RecoveredPage> page = readRecoveredPage(doc->recordPath());
    return page ? page->utf8 : QByteArray("(unreadable record)");
}

// Waits until the record of a window holds the whole page.
bool recordHoldsThePage(TEditForm* doc) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (recorded(doc) == doc->Editor->pageUtf8()) return true;
        QTest::qWait(20);
    }
    qWarning("record: %s\npage: %s", recorded(doc).left(300).constData(),
             doc->Editor->pageUtf8().left(300).constData());
    return false;
}

// Types each character as a key with that text, as a keyboard does (beyond ASCII too).
void typeInto(RichEdit& editor, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&editor, &press);
    }
}

// The records of pages left unsaved by a program that ended without closing them: each is
// copied aside while the program runs and put back once it has gone.
class LeftBehind {
public:
    explicit LeftBehind(const QString& stateHome) : folder_(stateHome + "/branvel/recovery") {}
    void keep() {
        waitForRecordWrites();
        kept_.clear();
        for (const QString& name : QDir(folder_).entryList({QStringLiteral("*.rec")}, QDir::Files))
            kept_.insert(name, bvtest::readAll(folder_ + '/' + name));
    }
    void restore() const {
        waitForRecordWrites();
        for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
            bvtest::writeAll(folder_ + '/' + it.key(), it.value());
    }
    int count() const { return static_cast<int>(kept_.size()); }

private:
    QString folder_;
    QMap<QString, QByteArray> kept_;
};

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // Whatever changes a page, its record holds the whole page shortly after: typed keys, a
    // command inserting text, a command rewriting the whole text, undo, a form in progress
    // holding the text behind the caret; in the user's state folder only.
    void recordHoldsTheWholePage_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("untitled page") << "untitled";
        QTest::newRow("saved page, UTF-8") << "utf8";
        QTest::newRow("saved page, Windows-1252") << "cp1252";
        QTest::newRow("form in progress") << "form";
    }
    void recordHoldsTheWholePage() {
        QFETCH(QString, kind);
        bvtest::Program p;
        const QString state = p.stateHome();
        const QString page = p.path(QStringLiteral("page.htm"));
        if (kind == QLatin1String("utf8"))
            bvtest::writeAll(page, "<P>caf\xC3\xA9 \xE2\x82\xAC</P>\r\n<P>two</P>\r\n");
        if (kind == QLatin1String("cp1252") || kind == QLatin1String("form"))
            bvtest::writeAll(page, "<P>caf\xE9 \x80</P>\r\n<P>two</P>\r\n");
        if (kind != QLatin1String("untitled")) p.main().openFiles({page});
        TEditForm* doc = p.active();
        RichEdit& e = *doc->Editor;
        QVERIFY(doc->recordPath().isEmpty()); // nothing to recover yet

        e.setSelStart(5);
        typeInto(e, QStringLiteral("A")); // a single key, and nothing after it
        QVERIFY(!doc->recordPath().isEmpty());
        QVERIFY(recordHoldsThePage(doc));
        typeInto(e, QStringLiteral("typed \u00e9"));
        QVERIFY(recordHoldsThePage(doc));
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&e, &backspace);
        QApplication::sendEvent(&e, &backspace);
        e.insertAtCaret(QStringLiteral("<B>inserted</B>\n"));
        if (kind == QLatin1String("form")) {
            p.trigger(QStringLiteral("Form1"));
            TFormAdd* form = p.main().forms.FormAdd;
            form->RadioButton1->setChecked(true);
            form->Name->setText(QStringLiteral("who"));
            form->BitBtn1->click();
            QVERIFY(e.holding());
            typeInto(e, QStringLiteral("typed during the form"));
        } else {
            e.setText(e.text() + QStringLiteral("<P>rewritten whole</P>\r\n"));
            e.undo();
            typeInto(e, QStringLiteral("x"));
        }
        QVERIFY(recordHoldsThePage(doc));
        if (kind == QLatin1String("form")) {
            // The held text stands in its place at the end of what the record holds.
            QVERIFY(e.holding());
            QVERIFY(recorded(doc).endsWith(e.heldText().toUtf8()));
            QVERIFY(!e.heldText().isEmpty());
        }

        // Only in the state folder: nothing beside the page, nothing in the settings file.
        QCOMPARE(QFileInfo(doc->recordPath()).absolutePath(), state + "/branvel/recovery");
        QCOMPARE(recordFiles(state).size(), 2); // the record and its lock
        QCOMPARE(QDir(p.dir().path()).entryList(QDir::Files | QDir::Hidden).filter("page").size(),
                 kind == QLatin1String("untitled") ? 0 : 1);
        QVERIFY(!bvtest::readAll(SettingsFile).contains("recover"));
    }

    // A record starts from a copy of the page's file when the file is still the one loaded,
    // with the file's hash; from the text when another program changed the file meanwhile.
    // Either way it holds the page as typed.
    void recordStartsFromTheFileItCameFrom_data() {
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("file as loaded") << false;
        QTest::newRow("file changed before the first key") << true;
    }
    void recordStartsFromTheFileItCameFrom() {
        QFETCH(bool, changedBefore);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        const QByteArray bytes = "<HTML>\r\n<BODY>\r\nloaded\r\n</BODY>\r\n</HTML>\r\n";
        bvtest::writeAll(page, bytes);
        p.main().openFiles({page});
        TEditForm* doc = p.active();
        if (changedBefore) bvtest::writeAll(page, "something else entirely, and longer");
        doc->Editor->setSelStart(16);
        typeInto(*doc->Editor, QStringLiteral("typed "));
        QVERIFY(recordHoldsThePage(doc));
        const std::optional<RecordContents> r = readRecord(doc->recordPath());
        QVERIFY(r);
        QCOMPARE(r->header.baseIsFile, !changedBefore);
        QCOMPARE(r->header.path, page);
        QCOMPARE(r->header.caption, page);
        if (!changedBefore) {
            QVERIFY(r->base == bytes);
            QCOMPARE(r->header.fileHash,
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        }
        QVERIFY(recordText(*r) == "<HTML>\r\n<BODY>\r\ntyped loaded\r\n</BODY>\r\n</HTML>\r\n");
    }

    // Saving, closing with Yes or No, and undoing back to the saved text remove the record;
    // a program that ends leaves none.
    void recordGoesWhenNothingIsLeftToRecover_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("save") << "save";
        QTest::newRow("close, Yes") << "yes";
        QTest::newRow("close, No") << "no";
        QTest::newRow("undo to the saved text") << "undo";
        QTest::newRow("the program ends") << "exit";
    }
    void recordGoesWhenNothingIsLeftToRecover() {
        QFETCH(QString, how);
        QTemporaryDir state;
        const QString page = state.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<P>old</P>\r\n");
        {
            bvtest::Program p({page}, [&](ScriptedPlatform&) {
                qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
            });
            TEditForm* doc = p.active();
            p.trigger(QStringLiteral("Newweb1")); // a second page with its own record
            TEditForm* other = p.active();
            typeInto(*other->Editor, QStringLiteral("other "));
            p.main().mdiArea()->setActiveSubWindow(doc);
            typeInto(*doc->Editor, QStringLiteral("new "));
            QVERIFY(recordHoldsThePage(doc));
            QVERIFY(recordHoldsThePage(other));
            QCOMPARE(recordFiles(state.path()).size(), 4);
            const QString record = doc->recordPath();
            if (how == QLatin1String("save")) {
                p.trigger(QStringLiteral("Saveweb1"));
                QCOMPARE(bvtest::readAll(page), QByteArray("new <P>old</P>\r\n"));
            } else if (how == QLatin1String("yes") || how == QLatin1String("no")) {
                p.platform().confirmAnswers.push_back(how == QLatin1String("yes") ? Answer::Yes
                                                                                  : Answer::No);
                p.trigger(QStringLiteral("Closeweb1"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled2")});
            } else if (how == QLatin1String("undo")) {
                doc->Editor->undo();
                QVERIFY(!doc->Editor->modified());
                QTRY_VERIFY(!QFileInfo::exists(record));
            }
            if (how != QLatin1String("exit")) {
                waitForRecordWrites();
                QVERIFY(!QFileInfo::exists(record));
                QVERIFY(!QFileInfo::exists(record + ".lock"));
                QCOMPARE(recordFiles(state.path()).size(), 2); // the other page's
                // The page saved goes on with a record of its own at its next change.
                if (how == QLatin1String("save")) {
                    typeInto(*doc->Editor, QStringLiteral("more "));
                    QVERIFY(recordHoldsThePage(doc));
                    QVERIFY(doc->recordPath() != record);
                }
            }
            other->Editor->setModified(false);
        }
        waitForRecordWrites();
        QCOMPARE(recordFiles(state.path()), QStringList());
    }

    // The records a killed program left are offered after the main window is shown; Recover
    // opens each page, as typed and modified, under its name (an untitled page under a new
    // "Untitled" caption), leaves the files on disk alone, and the old records go.
    void recoverOpensEachPage() {
        QTemporaryDir state;
        const QString page = state.filePath(QStringLiteral("page.htm"));
        const QByteArray onDisk = "<P>saved</P>\r\n";
        bvtest::writeAll(page, onDisk);
        const auto here = [&](ScriptedPlatform&) {
            qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        };
        LeftBehind left(state.path());
        QByteArray typedPage, typedUntitled;
        {
            bvtest::Program p({page}, here);
            typeInto(*p.active()->Editor, QStringLiteral("typed "));
            typedPage = p.active()->Editor->pageUtf8();
            p.trigger(QStringLiteral("Newweb1"));
            p.editor().loadText(QStringLiteral("<P>untitled</P>\r\n"));
            typeInto(p.editor(), QStringLiteral("new "));
            typedUntitled = p.editor().pageUtf8();
            for (TEditForm* d : p.main().documents())
                QVERIFY(recordHoldsThePage(d));
            left.keep();
        }
        left.restore();
        QCOMPARE(left.count(), 2);

        bvtest::Program p({}, [&](ScriptedPlatform& s) {
            here(s);
            s.recoveryAnswers.push_back(RecoveryChoice::Recover);
        });
        QTRY_COMPARE(p.platform().count(QStringLiteral("recover")), 1);
        QVERIFY(p.main().isVisible()); // the main window came first
        // At no moment is neither the old record nor the recovered window's own on the disk:
        // the window's is written before the old one goes.
        waitForRecordWrites();
        QCOMPARE(p.main().documents().size(), 3);
        for (TEditForm* d : p.main().documents().mid(1))
            QVERIFY(QFileInfo::exists(d->recordPath()));
        const QList<RecoverablePage> listed = p.platform().recoveryRequests.value(0);
        QCOMPARE(listed.size(), 2);
        QStringList names;
        for (const RecoverablePage& l : listed) {
            names << l.name;
            QVERIFY(l.lastChanged.isValid());
            QVERIFY(qAbs(l.lastChanged.secsTo(QDateTime::currentDateTime())) < 600);
            QCOMPARE(l.onDisk,
                     l.name == page ? QStringLiteral("unchanged") : QStringLiteral("no file yet"));
        }
        QCOMPARE(names, (QStringList{page, QStringLiteral("Untitled2")}));

        QCOMPARE(p.main().documents().size(), 3);
        QCOMPARE(bvtest::captions(p).first(), QStringLiteral("Untitled1"));
        for (TEditForm* d : p.main().documents().mid(1)) {
            QVERIFY(d->Editor->modified());
            if (d->caption() == page)
                QVERIFY(d->Editor->pageUtf8() == typedPage);
            else
                QVERIFY(d->Editor->pageUtf8() == typedUntitled);
        }
        // In the order the records began; the untitled page gets a new caption.
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled1", page, "Untitled3"}));
        QCOMPARE(bvtest::readAll(page), onDisk); // the file on disk is not touched
        // The old records are gone; each recovered window keeps a record of its own.
        waitForRecordWrites();
        for (TEditForm* d : p.main().documents().mid(1))
            QVERIFY(recordHoldsThePage(d));
        QCOMPARE(recordFiles(state.path()).filter(QStringLiteral(".rec")).size(), 4);
        // Saving the recovered page writes it; its record goes.
        p.main().mdiArea()->setActiveSubWindow(p.main().documents().at(1));
        p.trigger(QStringLiteral("Saveweb1"));
        QVERIFY(p.platform().count(QStringLiteral("yesno")) == 0);
    }

    // Discard removes the records, so the next start offers nothing; Later keeps them for
    // the next start; a record another running program keeps is not offered at all.
    void discardLaterAndOtherPrograms() {
        QTemporaryDir state;
        const auto here = [&](ScriptedPlatform&) {
            qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        };
        LeftBehind left(state.path());
        {
            bvtest::Program p({}, here);
            typeInto(p.editor(), QStringLiteral("lost? "));
            QVERIFY(recordHoldsThePage(p.active()));
            left.keep();
        }
        left.restore();
        const auto start = [&](std::optional<RecoveryChoice> answer) {
            return std::make_unique<bvtest::Program>(QStringList{}, [&](ScriptedPlatform& s) {
                here(s);
                if (answer) s.recoveryAnswers.push_back(*answer);
            });
        };
        {
            // A program whose page has unsaved changes of its own keeps its record to itself.
            bvtest::Program running({}, here);
            typeInto(running.editor(), QStringLiteral("still running "));
            QVERIFY(recordHoldsThePage(running.active()));
            auto p = start(RecoveryChoice::Later);
            QTRY_COMPARE(p->platform().count(QStringLiteral("recover")), 1);
            QCOMPARE(p->platform().recoveryRequests.value(0).size(), 1);
            QCOMPARE(p->main().documents().size(), 1);
            running.editor().setModified(false);
        }
        {
            auto p = start(RecoveryChoice::Later); // Later kept them for this start
            QTRY_COMPARE(p->platform().count(QStringLiteral("recover")), 1);
            QCOMPARE(p->platform().recoveryRequests.value(0).size(), 1);
        }
        {
            auto p = start(RecoveryChoice::Discard);
            QTRY_COMPARE(p->platform().count(QStringLiteral("recover")), 1);
            QCOMPARE(p->platform().recoveryRequests.value(0).size(), 1);
            QCOMPARE(p->main().documents().size(), 1);
            waitForRecordWrites();
            QCOMPARE(recordFiles(state.path()), QStringList());
        }
        auto p = start(RecoveryChoice::Recover);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(p->platform().count(QStringLiteral("recover")), 0);
        QCOMPARE(p->main().documents().size(), 1);
    }

    // A record whose file another program changed, deleted or replaced since it began is
    // still recovered as typed, and the list says what became of the file; a save then asks
    // before it overwrites a file that changed.
    void fileChangedSinceTheRecordBegan_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("rewritten") << "rewrite"
                                   << "changed by another program since";
        QTest::newRow("deleted") << "delete"
                                 << "deleted or moved since";
        QTest::newRow("touched only") << "touch"
                                      << "unchanged";
    }
    void fileChangedSinceTheRecordBegan() {
        QFETCH(QString, change);
        QFETCH(QString, onDisk);
        QTemporaryDir state;
        const QString page = state.filePath(QStringLiteral("page.htm"));
        const QByteArray original = "<P>before</P>\r\n";
        bvtest::writeAll(page, original);
        const auto here = [&](ScriptedPlatform&) {
            qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        };
        LeftBehind left(state.path());
        QByteArray typed;
        {
            bvtest::Program p({page}, here);
            typeInto(p.editor(), QStringLiteral("mine "));
            typed = p.editor().pageUtf8();
            QVERIFY(recordHoldsThePage(p.active()));
            left.keep();
        }
        left.restore();
        if (change == QLatin1String("rewrite")) bvtest::writeAll(page, "<P>theirs</P>\r\n");
        if (change == QLatin1String("delete")) QVERIFY(QFile::remove(page));
        if (change == QLatin1String("touch")) {
            QFile f(page);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        }
        const QByteArray diskBefore = bvtest::readAll(page);

        bvtest::Program p({}, [&](ScriptedPlatform& s) {
            here(s);
            s.recoveryAnswers.push_back(RecoveryChoice::Recover);
        });
        QTRY_COMPARE(p.platform().count(QStringLiteral("recover")), 1);
        QCOMPARE(p.platform().recoveryRequests.value(0).value(0).onDisk, onDisk);
        QCOMPARE(p.active()->caption(), page);
        QVERIFY(p.editor().pageUtf8() == typed);
        QVERIFY(p.editor().modified());
        QCOMPARE(bvtest::readAll(page), diskBefore);
        // Activating the recovered window asks nothing: the list told of the change.
        p.active()->FormActivate();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), 0);
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);

        p.platform().yesNoAnswers.push_back(false);
        p.trigger(QStringLiteral("Saveweb1"));
        if (change == QLatin1String("rewrite")) {
            QCOMPARE(p.platform().texts(QStringLiteral("yesno")),
                     QStringList{page + QStringLiteral(" has been changed by another program "
                                                       "since it was opened. Overwrite it?")});
            QCOMPARE(bvtest::readAll(page), diskBefore);
            QVERIFY(p.editor().modified());
        } else {
            QCOMPARE(p.platform().count(QStringLiteral("yesno")), change == QLatin1String("touch"));
            if (change == QLatin1String("delete")) QVERIFY(bvtest::readAll(page) == typed);
        }
    }

    // A record cut short by a kill in the middle of an entry reads as it was before that
    // entry; bytes that are no record are never offered.
    void damagedRecords() {
        QTemporaryDir state;
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        QVERIFY(!makeRecoveryFolder().isEmpty());
        const QString path = newRecordPath();
        RecordHeader h;
        h.caption = QStringLiteral("Untitled1");
        h.started = QDateTime::currentDateTime();
        QVERIFY(writeRecord(path, h, "abcdef"));
        RecordEntry one;
        one.position = 3;
        one.inserted = "123";
        RecordEntry two;
        two.position = 0;
        two.removed = 2;
        QVERIFY(appendToRecord(path, {one}));
        QVERIFY(appendToRecord(path, {two}));
        QCOMPARE(recordText(*readRecord(path)), QByteArray("c123def"));
        const QByteArray whole = bvtest::readAll(path);
        for (qsizetype cut = 1; cut < 21; ++cut) { // inside the last entry
            bvtest::writeAll(path, whole.left(whole.size() - cut));
            const std::optional<RecordContents> r = readRecord(path);
            QVERIFY(r);
            QVERIFY(r->torn);
            QCOMPARE(recordText(*r), QByteArray("abc123def"));
        }
        QByteArray flipped = whole;
        flipped[flipped.size() - 6] = static_cast<char>(flipped[flipped.size() - 6] ^ 0x40);
        bvtest::writeAll(path, flipped);
        QCOMPARE(recordText(*readRecord(path)), QByteArray("abc123def"));
        bvtest::writeAll(newRecordPath(), "not a record at all");
        bvtest::writeAll(newRecordPath(), whole.left(20)); // the header cut short
        QCOMPARE(recordPaths().size(), 3);
        int readable = 0;
        for (const QString& r : recordPaths())
            readable += readRecoveredPage(r).has_value();
        QCOMPARE(readable, 1);
    }

    // The journal's edits replayed in order give the text, whatever the order of positions.
    void replayAppliesEditsInOrder() {
        const QByteArray base = "0123456789";
        QList<RecordEntry> edits;
        const auto edit = [&](qint64 at, qint64 removed, const QByteArray& inserted) {
            RecordEntry e;
            e.position = at;
            e.removed = removed;
            e.inserted = inserted;
            edits.append(e);
        };
        QByteArray expected = base;
        const auto apply = [&](qint64 at, qint64 removed, const QByteArray& inserted) {
            edit(at, removed, inserted);
            expected.replace(at, removed, inserted);
        };
        apply(10, 0, "ab");
        apply(0, 3, "");
        apply(4, 2, "XYZ");
        apply(0, 0, ">");
        apply(3, 5, "");
        apply(static_cast<qint64>(expected.size()), 0, "<");
        QCOMPARE(replayEdits(base, edits), expected);
        edit(static_cast<qint64>(expected.size()), 1, "beyond the end"); // does not fit: stops
        edit(0, 0, "after it");
        QCOMPARE(replayEdits(base, edits), expected);
        QCOMPARE(replayEdits(QByteArray(), {}), QByteArray());
    }

    // The window itself: caption, the list of pages, the three buttons, Recover the default
    // and Esc for Later.
    void recoveryWindow() {
        const QDateTime when(QDate(2026, 12, 20), QTime(14, 5, 9));
        TRecovery w(
            {{QStringLiteral("/home/me/page.htm"), when,
              QStringLiteral("changed by another program since")},
             {QStringLiteral("Untitled3"), when.addSecs(60), QStringLiteral("no file yet")}},
            nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("TRecovery"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Recover unsaved pages"));
        QVERIFY(w.isModal());
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QTreeWidget* pages = bvtest::control<QTreeWidget>(&w, "Pages");
        QCOMPARE(pages->topLevelItemCount(), 2);
        QCOMPARE(pages->topLevelItem(0)->text(0), QStringLiteral("/home/me/page.htm"));
        QCOMPARE(pages->topLevelItem(0)->text(1), recoveryTime(when));
        QCOMPARE(pages->topLevelItem(0)->text(2),
                 QStringLiteral("changed by another program since"));
        QCOMPARE(pages->topLevelItem(1)->text(0), QStringLiteral("Untitled3"));
        QCOMPARE(pages->headerItem()->text(1), QStringLiteral("Last changed"));
        QVERIFY(recoveryTime(when).contains(QStringLiteral("14")));
        auto* recover = bvtest::control<QPushButton>(&w, "Recover");
        auto* discard = bvtest::control<QPushButton>(&w, "Discard");
        auto* later = bvtest::control<QPushButton>(&w, "Later");
        QCOMPARE(recover->text(), QStringLiteral("Recover"));
        QCOMPARE(discard->text(), QStringLiteral("Discard"));
        QCOMPARE(later->text(), QStringLiteral("Later"));
        QVERIFY(recover->isDefault());
        QVERIFY(!discard->isDefault() && !later->isDefault());

        for (auto [button, choice] : {std::pair{recover, RecoveryChoice::Recover},
                                      std::pair{discard, RecoveryChoice::Discard},
                                      std::pair{later, RecoveryChoice::Later}}) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            button->click();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.choice(), choice);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.RecoverClick();
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.choice(), RecoveryChoice::Later);
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(w.choice(), RecoveryChoice::Recover);
    }
};

QTEST_MAIN(RecoveryTest)
#include "test_recovery.moc"
