// A window that a dialog opens or answers, handed to the dialog once, when every window of
// the program exists. Until it is handed over, and after it is gone, the dialog does without
// it: what would have used it does nothing.
#pragma once

#include <QPointer>

namespace bv {

template <typename W> class Companion {
public:
    void handOver(W* window) { window_ = window; }
    // The window; nullptr when there is none.
    W* get() const { return window_.data(); }
    // Shows the window in front, when there is one.
    void show() const {
        if (W* w = get()) w->showDialog();
    }

private:
    QPointer<W> window_;
};

} // namespace bv
