// Replace text: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TReplace : public ModelessDialog {
    Q_OBJECT
public:
    explicit TReplace(QWidget* parent);
};

} // namespace bv
