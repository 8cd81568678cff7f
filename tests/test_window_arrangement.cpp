// Cascading on a document area of its own: every window takes a good part of the area, each
// stands a title bar's height below and right of the one before, starting again at the top
// left when the next would leave the area, and the active one comes in front.
#include "app/WindowArrangement.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace bv;

namespace {

// A document area of the given size with the given number of windows, the last one active
// and maximised, as a new document window is.
class Area {
public:
    Area(const QSize& size, int windows) {
        area.resize(size);
        area.show();
        for (int i = 0; i < windows; ++i) {
            QMdiSubWindow* w = area.addSubWindow(new QLabel(QStringLiteral("page %1").arg(i)));
            w->setObjectName(QStringLiteral("window%1").arg(i));
            w->showMaximized();
            area.setActiveSubWindow(w);
        }
        QCoreApplication::processEvents();
    }
    QRect space() const { return area.viewport()->rect(); }
    QList<QMdiSubWindow*> created() const { return area.subWindowList(QMdiArea::CreationOrder); }
    QList<QMdiSubWindow*> backToFront() const {
        return area.subWindowList(QMdiArea::StackingOrder);
    }
    QMdiArea area;
};

// Minimises every window from the last to the first, as "Minimize All" does.
void minimiseAll(Area& a) {
    const QList<QMdiSubWindow*> windows = a.created();
    for (QMdiSubWindow* w : windows)
        w->showNormal();
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        windows[i]->showMinimized();
    for (QMdiSubWindow* w : windows)
        QVERIFY(w->isMinimized());
}

} // namespace

class WindowArrangementTest : public QObject {
    Q_OBJECT
private slots:
    void cascadedWindowsUseTheArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("active"); // the window made active before cascading
        QTest::newRow("three in a large area") << QSize(1200, 800) << 3 << 2;
        QTest::newRow("the first one active") << QSize(1200, 800) << 3 << 0;
        QTest::newRow("one window") << QSize(900, 600) << 1 << 0;
        QTest::newRow("more than fit before starting again") << QSize(600, 400) << 12 << 5;
        QTest::newRow("an area below the usable minimum") << QSize(200, 120) << 4 << 3;
    }
    void cascadedWindowsUseTheArea() {
        QFETCH(QSize, size);
        QFETCH(int, windows);
        QFETCH(int, active);
        Area a(size, windows);
        QMdiSubWindow* chosen = a.created().at(active);
        a.area.setActiveSubWindow(chosen);
        QList<QMdiSubWindow*> order = a.backToFront();
        order.removeAll(chosen);
        order << chosen;

        cascadeWindows(a.area);
        QCoreApplication::processEvents();

        const QRect space = a.space();
        const QSize expected = cascadeWindowSize(space.size());
        // Two thirds of the area, but never below a usable size unless the area itself is.
        QCOMPARE(expected.width(), std::min(space.width(), std::max(space.width() * 2 / 3, 240)));
        QCOMPARE(expected.height(),
                 std::min(space.height(), std::max(space.height() * 2 / 3, 160)));
        const int step = cascadeStep(a.area);
        QVERIFY2(step >= 16 && step <= 48, qPrintable(QString::number(step)));

        QPoint at(0, 0);
        int restarts = 0;
        for (QMdiSubWindow* w : order) {
            QVERIFY(!w->isMaximized());
            QCOMPARE(w->size(), expected);
            QVERIFY2(space.contains(w->geometry()), qPrintable(w->objectName()));
            if (at != QPoint(0, 0) && !space.contains(QRect(at, expected))) {
                at = QPoint(0, 0);
                ++restarts;
            }
            QCOMPARE(w->pos(), at);
            at += QPoint(step, step);
        }
        // The order from back to front is kept, the chosen window in front and still active.
        QCOMPARE(a.backToFront(), order);
        QCOMPARE(a.area.currentSubWindow(), chosen);
        if (windows == 12) QVERIFY(restarts > 0);
    }

    void cascadingLeavesMinimisedWindowsWhereTheyAre() {
        Area a(QSize(900, 600), 3);
        QMdiSubWindow* icon = a.created().at(1);
        for (QMdiSubWindow* w : a.created())
            w->showNormal();
        icon->showMinimized();
        const QRect before = icon->geometry();
        cascadeWindows(a.area);
        QVERIFY(icon->isMinimized());
        QCOMPARE(icon->geometry(), before);
        QCOMPARE(a.created().at(0)->pos(), QPoint(0, 0));
        QCOMPARE(a.created().at(2)->pos(), QPoint(cascadeStep(a.area), cascadeStep(a.area)));
    }

    void cascadingNothingDoesNothing() {
        Area a(QSize(600, 400), 0);
        cascadeWindows(a.area);
        Area b(QSize(600, 400), 2);
        minimiseAll(b);
        cascadeWindows(b.area);
        for (QMdiSubWindow* w : b.created())
            QVERIFY(w->isMinimized());
    }
};

QTEST_MAIN(WindowArrangementTest)
#include "test_window_arrangement.moc"
