// Select color: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFontColor : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFontColor(QWidget* parent);
};

} // namespace bv
