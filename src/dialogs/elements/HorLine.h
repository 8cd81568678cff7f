// Insert horizontal line: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class THorLine : public ModelessDialog {
    Q_OBJECT
public:
    explicit THorLine(QWidget* parent);
};

} // namespace bv
