// Extra HTML: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TXTables : public ModelessDialog {
    Q_OBJECT
public:
    explicit TXTables(QWidget* parent);
};

} // namespace bv
