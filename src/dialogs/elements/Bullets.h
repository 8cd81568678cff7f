// Insert a bulletted list: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TBullets : public ModelessDialog {
    Q_OBJECT
public:
    explicit TBullets(QWidget* parent);
};

} // namespace bv
