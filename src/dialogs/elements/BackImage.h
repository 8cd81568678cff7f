// Set the background image: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TBackImage : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBackImage(QWidget* parent);
};

} // namespace bv
