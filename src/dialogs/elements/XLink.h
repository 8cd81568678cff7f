// Extra HTML: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TXLinks : public ModelessDialog {
    Q_OBJECT
public:
    explicit TXLinks(QWidget* parent);
};

} // namespace bv
