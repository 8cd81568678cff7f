// Create a Form: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TFormAdd : public ModelessDialog {
    Q_OBJECT
public:
    explicit TFormAdd(QWidget* parent);
};

} // namespace bv
