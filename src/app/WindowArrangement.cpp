/*
 * Places the document windows of an MDI area by computing rectangles in the coordinates of its
 * viewport. Tiling and cascading leave minimised windows out, while lining up the icons handles
 * only those. Each arrangement is worked out once from the present size of the area, so nothing
 * here follows a later resize.
 */
#include "app/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace bv {

namespace {

// A document window smaller than this shows too little of its page to be worked in.
constexpr QSize UsableMinimum(240, 160);

QList<QMdiSubWindow*> windowsNotMinimised(const QMdiArea& area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area.subWindowList(order))
        if (!w->isMinimized()) out << w;
    return out;
}

} // namespace

void tileWindows(QMdiArea& area) {
    const QList<QMdiSubWindow*> shown = windowsNotMinimised(area, QMdiArea::CreationOrder);
    if (shown.isEmpty()) return;
    const QRect space = area.viewport()->rect();
    // Whole-number division loses a remainder, which the last window takes up: 500 shared by three
    // gives 166, 166 and 168. The lower limit of 1 keeps a height from becoming zero when there
    // are more windows than pixels.
    const int h = std::max(1, space.height() / static_cast<int>(shown.size()));
    int y = 0;
    for (QMdiSubWindow* w : shown) {
        w->showNormal();
        const int height = (w == shown.last()) ? space.height() - y : h;
        w->setGeometry(0, y, space.width(), height);
        y += h;
    }
}

QSize cascadeWindowSize(const QSize& area) {
    const QSize wanted(area.width() * 2 / 3, area.height() * 2 / 3);
    // The order of the two limits matters, as the area has the last word. An area of 900 by 600
    // gives 600 by 400; 300 by 200 gives 240 by 160; 200 by 100 gives the whole 200 by 100.
    return wanted.expandedTo(UsableMinimum).boundedTo(area);
}

int cascadeStep(const QMdiArea& area) {
    QStyleOptionTitleBar title;
    title.initFrom(&area);
    title.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    QStyle* style = area.style();
    return style->pixelMetric(QStyle::PM_TitleBarHeight, &title, nullptr) +
           style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, nullptr);
}

void cascadeWindows(QMdiArea& area) {
    QMdiSubWindow* active = area.currentSubWindow();
    // From back to front, the active window last.
    QList<QMdiSubWindow*> windows = windowsNotMinimised(area, QMdiArea::StackingOrder);
    // Removes and appends in one go. If there is no active window, or it is minimised, nothing is
    // removed and so nothing is added.
    if (windows.removeAll(active) > 0) windows << active;
    if (windows.isEmpty()) return;
    const QRect space = area.viewport()->rect();
    const QSize size = cascadeWindowSize(space.size());
    const int step = cascadeStep(area);
    QPoint at(0, 0);
    for (QMdiSubWindow* w : windows) {
        // With an area of 900 by 600, windows of 600 by 400 and a step of 25, the ninth window at
        // 200,200 just fits and the tenth goes back to 0,0.
        if (at != QPoint(0, 0) && !space.contains(QRect(at, size))) at = QPoint(0, 0);
        w->showNormal();
        w->setGeometry(QRect(at, size));
        w->raise();
        at += QPoint(step, step);
    }
    // Raising the windows one by one must not decide which is active, so the earlier choice is set
    // again at the end.
    if (active != nullptr && windows.contains(active)) area.setActiveSubWindow(active);
}

void arrangeIcons(QMdiArea& area) {
    const QRect space = area.viewport()->rect();
    int x = 0;
    // y is the lower edge of the current row. QRect::bottom() is the last row of pixels inside,
    // hence the added 1.
    int y = space.bottom() + 1;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isMinimized()) continue;
        const QSize size = w->size();
        // The test for x > 0 lets a window wider than the area still take a place at the start of
        // a row, instead of leaving an empty row below it.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height());
        x += size.width();
    }
}

void minimizeAll(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        windows[i]->showMinimized();
}

} // namespace bv
