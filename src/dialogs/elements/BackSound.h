// Set the background sound: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TBackSound : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackSound(QWidget* parent);
};

} // namespace bv
