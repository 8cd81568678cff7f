// Create frames: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFrames : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFrames(QWidget* parent);
};

} // namespace bv
