#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace bv {

namespace {

// The connection to the X server, or nothing on other desktops.
xcb_connection_t* x11Connection() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<quint16>(qstrlen(name)), name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values, or nothing when the window or the property does not exist.
std::vector<quint32> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                xcb_atom_t type) {
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), &error),
        &std::free);
    std::free(error);
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void writeMotifWmHints(QWidget* window, TitleBarButtons buttons) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return;
    const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    const std::array<quint32, 5> values = motifWmHints(buttons);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints,
                        hints, 32, static_cast<quint32>(values.size()), values.data());
    xcb_flush(c);
}

// Writes the window's hints each time it is shown: its native window exists by then, Qt has
// written its own hints into it, and the window manager reads them when the window maps.
class TitleBarRequest : public QObject {
public:
    TitleBarRequest(QWidget* window, TitleBarButtons buttons) : QObject(window), buttons_(buttons) {
        setObjectName(QStringLiteral("TitleBarRequest"));
        window->installEventFilter(this);
    }
    TitleBarButtons buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == parent())
            writeMotifWmHints(static_cast<QWidget*>(watched), buttons_);
        return false;
    }

private:
    TitleBarButtons buttons_;
};

} // namespace

std::array<quint32, 5> motifWmHints(TitleBarButtons buttons) {
    using namespace motif;
    quint32 functions = FunctionMove | FunctionResize;
    if (buttons == TitleBarButtons::CloseOnly) functions |= FunctionClose;
    // A border and a title bar; neither a system menu nor minimise or maximise buttons.
    const quint32 decorations = DecorationBorder | DecorationResizeHandle | DecorationTitle;
    return {HintsFunctions | HintsDecorations, functions, decorations, 0, 0};
}

void askForTitleBarButtons(QWidget* window, TitleBarButtons buttons) {
    new TitleBarRequest(window, buttons);
}

std::optional<TitleBarButtons> askedTitleBarButtons(const QWidget* window) {
    for (const QObject* child : window->children())
        if (const auto* request = dynamic_cast<const TitleBarRequest*>(child))
            return request->buttons();
    return std::nullopt;
}

bool desktopMaximisesWindows() {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr) return true;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (screens.rem == 0) return true;
    const xcb_window_t root = screens.data->root;
    // A window manager that follows the desktop's conventions names a window of its own on the
    // root window, which names itself in turn while the window manager runs.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<quint32> manager = property32(c, root, check, XCB_ATOM_WINDOW);
    if (manager.size() != 1) return false;
    if (property32(c, manager.front(), check, XCB_ATOM_WINDOW) != manager) return false;
    const std::vector<quint32> supported =
        property32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    auto supports = [&](const char* name) {
        return std::find(supported.begin(), supported.end(), atom(c, name)) != supported.end();
    };
    return supports("_NET_WM_STATE_MAXIMIZED_VERT") && supports("_NET_WM_STATE_MAXIMIZED_HORZ");
}

void showMaximisedFillingTheScreen(QWidget* window, bool desktopMaximises) {
    if (!desktopMaximises) {
        if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
}

} // namespace bv
