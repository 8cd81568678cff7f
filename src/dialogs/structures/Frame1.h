// Create webpage with frames: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFrames1 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFrames1(QWidget* parent);
};

} // namespace bv
