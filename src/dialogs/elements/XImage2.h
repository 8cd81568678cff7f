// Extra HTML: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TXImages2 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TXImages2(QWidget* parent);
};

} // namespace bv
