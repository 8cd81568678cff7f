// Create table: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TTables : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTables(QWidget* parent);
};

} // namespace bv
