// Insert image: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TImageAdd : public ModelessDialog {
    Q_OBJECT
public:
    explicit TImageAdd(QWidget* parent);
};

} // namespace bv
