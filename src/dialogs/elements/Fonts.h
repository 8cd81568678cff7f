// Set text font: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFonts : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFonts(QWidget* parent);
};

} // namespace bv
