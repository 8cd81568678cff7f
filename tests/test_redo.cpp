// Edit > Redo: it redoes the active page's last undone step, and can be chosen only while
// there is one, whichever way the step was undone and whichever page is active.
#include "TestSupport.h"

#include "app/Commands.h"
#include "document/RichEdit.h"
#include "platform/Preferences.h"

#include <QApplication>
#include <QMdiArea>

using namespace bv;

namespace {

bool redoEnabled(const bvtest::Program& p) {
    QCoreApplication::processEvents();
    return p.action(QStringLiteral("Redo1"))->isEnabled();
}

} // namespace

class TestRedo : public QObject {
    Q_OBJECT
private slots:
    void redoesTheLastUndoneStepWhileThereIsOne() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QString());
        QVERIFY(!redoEnabled(p));
        e.insertAtCaret(QStringLiteral("one"));
        e.insertAtCaret(QStringLiteral(" two"));
        QVERIFY(!redoEnabled(p));
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(e.text(), QStringLiteral("one"));
        QVERIFY(redoEnabled(p));
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(e.text(), QString());
        QVERIFY(redoEnabled(p));
        p.trigger(QStringLiteral("Redo1"));
        QCOMPARE(e.text(), QStringLiteral("one"));
        QVERIFY(redoEnabled(p));
        p.trigger(QStringLiteral("Redo1"));
        QCOMPARE(e.text(), QStringLiteral("one two"));
        QVERIFY(!redoEnabled(p));
        // A new change after an undo leaves nothing to redo.
        p.trigger(QStringLiteral("Undo1"));
        QVERIFY(redoEnabled(p));
        e.insertAtCaret(QStringLiteral("!"));
        QVERIFY(!redoEnabled(p));
        QCOMPARE(e.text(), QStringLiteral("one!"));
    }

    // The editor's own undo key, and a page's own menu, count as much as the Edit menu.
    void followsEveryUndoAndTheActivePage() {
        bvtest::Program p;
        TEditForm* first = p.active();
        first->Editor->setText(QString());
        first->Editor->insertAtCaret(QStringLiteral("a"));
        QApplication::setActiveWindow(&p.main());
        first->Editor->setFocus();
        QTest::keyClick(first->Editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(first->Editor->text(), QString());
        QVERIFY(redoEnabled(p));
        p.trigger(QStringLiteral("Newweb1"));
        QVERIFY(p.active() != first);
        QVERIFY(!redoEnabled(p)); // the new page has nothing to redo
        p.main().mdiArea()->setActiveSubWindow(first);
        QVERIFY(redoEnabled(p));
        // Loading a page drops its history, and with it what there was to redo.
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<P>x</P>");
        first->Editor->loadText(QStringLiteral("<P>x</P>"));
        QVERIFY(!redoEnabled(p));
        // With no page open it stays off.
        first->Editor->insertAtCaret(QStringLiteral("b"));
        first->Editor->undo();
        QVERIFY(redoEnabled(p));
        for (TEditForm* d : p.main().documents()) {
            d->Editor->setModified(false);
            d->close();
        }
        QCoreApplication::processEvents();
        QVERIFY(p.main().documents().isEmpty());
        QVERIFY(!redoEnabled(p));
    }

    void theStandardKeysRedo_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+Y") << QKeySequence(QStringLiteral("Ctrl+Y"));
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    }
    void theStandardKeysRedo() {
        QFETCH(QKeySequence, key);
        QVERIFY(shortcutKeys(QStringLiteral("Redo1")).contains(key));
        bvtest::Program p;
        Preferences::current().apply({{QStringLiteral("StandardShortcuts"), QStringLiteral("1")}});
        QVERIFY(p.action(QStringLiteral("Redo1"))->shortcuts().contains(key));
        RichEdit& e = p.editor();
        e.setText(QString());
        e.insertAtCaret(QStringLiteral("a"));
        e.undo();
        QVERIFY(redoEnabled(p));
        QApplication::setActiveWindow(&p.main());
        e.setFocus();
        QTest::keySequence(&e, key);
        QCOMPARE(e.text(), QStringLiteral("a"));
        QVERIFY(!redoEnabled(p));
        Preferences::current().apply({{QStringLiteral("StandardShortcuts"), QStringLiteral("0")}});
        QVERIFY(p.action(QStringLiteral("Redo1"))->shortcuts().isEmpty());
    }
};

QTEST_MAIN(TestRedo)
#include "test_redo.moc"
