// The Window menu's arrangements of the document windows inside the main window's document
// area: tiling, cascading and lining up the minimised windows.
#pragma once

#include <QSize>

class QMdiArea;

namespace bv {

// Tiles the windows that are not minimised side by side, horizontally: each as wide as the
// area, one above the other in the order they were created, sharing the area's height.
void tileWindows(QMdiArea& area);

// Cascades the windows that are not minimised, as the desktop's cascade does: each window
// takes a good part of the area (cascadeWindowSize), the first stands at the top left, each
// next one a title bar's height lower and further right (cascadeStep), starting again at the
// top left when the next would leave the area. The windows keep their order from back to
// front and the active window comes last, in front of the others.
void cascadeWindows(QMdiArea& area);

// The size of every cascaded window in an area of this size: two thirds of its width and
// height, never less than a usable minimum, never more than the area.
QSize cascadeWindowSize(const QSize& area);

// How far each cascaded window stands from the one before, across and down: the height of a
// document window's title bar.
int cascadeStep(const QMdiArea& area);

// Lines up the minimised windows along the bottom of the area, left to right in the order they
// were created, rows going upwards when a row is full.
void arrangeIcons(QMdiArea& area);

// Minimises every window, the last created first.
void minimizeAll(QMdiArea& area);

} // namespace bv
