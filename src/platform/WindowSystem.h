// What the program asks of the desktop's window manager for its top-level windows: which
// buttons a title bar shows, and a maximised main window that fills the screen also where no
// window manager maximises it.
#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

class QWidget;

namespace bv {

// The buttons a window's title bar may show. No window of the program asks for a system menu,
// a minimise or a maximise button except the main window, which keeps the desktop's defaults.
enum class TitleBarButtons {
    None,     // a title bar with the caption only: the window is left through its own buttons
    CloseOnly // the caption and a close box
};

// The values of the window manager hints that Motif defined and window managers still read.
namespace motif {
enum : quint32 {
    HintsFunctions = 1U << 0,
    HintsDecorations = 1U << 1,
    FunctionAll = 1U << 0,
    FunctionResize = 1U << 1,
    FunctionMove = 1U << 2,
    FunctionMinimise = 1U << 3,
    FunctionMaximise = 1U << 4,
    FunctionClose = 1U << 5,
    DecorationAll = 1U << 0,
    DecorationBorder = 1U << 1,
    DecorationResizeHandle = 1U << 2,
    DecorationTitle = 1U << 3,
    DecorationMenu = 1U << 4,
    DecorationMinimise = 1U << 5,
    DecorationMaximise = 1U << 6,
};
} // namespace motif

// The five values of the window's _MOTIF_WM_HINTS property (flags, functions, decorations,
// input mode, status) that ask for a title bar with these buttons.
std::array<quint32, 5> motifWmHints(TitleBarButtons buttons);

// Makes the window ask for a title bar with these buttons each time it is shown. Qt's own hints
// for a title bar without buttons leave the decorations to the window manager, and many show a
// system menu or a close box then; these hints name the decorations as well. The request is
// an object living as the window's child; on desktops other than X11 it asks nothing.
void askForTitleBarButtons(QWidget* window, TitleBarButtons buttons);

// The buttons the window asks for, or nothing when it asks for none of its own.
std::optional<TitleBarButtons> askedTitleBarButtons(const QWidget* window);

// Whether the desktop maximises a window on request: false on an X server without a window
// manager that supports the maximised state, true elsewhere.
bool desktopMaximisesWindows();

// Shows the window maximised. Where the desktop does not maximise windows, the window first
// takes the whole available geometry of its screen, so that it fills the screen all the same.
void showMaximisedFillingTheScreen(QWidget* window, bool desktopMaximises);

} // namespace bv
