// Extra HTML: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TXForms : public ModelessDialog {
    Q_OBJECT
public:
    explicit TXForms(QWidget* parent);
};

} // namespace bv
