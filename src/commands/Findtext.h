// Find text: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFind : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFind(QWidget* parent);
};

} // namespace bv
