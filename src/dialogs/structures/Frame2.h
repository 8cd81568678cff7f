// Create webpage with frames: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFrames2 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFrames2(QWidget* parent);
};

} // namespace bv
