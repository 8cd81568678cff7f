// Set the link colors: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TLinkColor : public ModelessDialog {
    Q_OBJECT
public:
    explicit TLinkColor(QWidget* parent);
};

} // namespace bv
