// Extra HTML: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TXImages1 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TXImages1(QWidget* parent);
};

} // namespace bv
