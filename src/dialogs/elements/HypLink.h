// Create hyperlink: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class THyper : public ModelessDialog {
    Q_OBJECT
public:
    explicit THyper(QWidget* parent);
};

} // namespace bv
