// Special characters: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TChars2 : public ModelessDialog {
    Q_OBJECT
public:
    explicit TChars2(QWidget* parent);
};

} // namespace bv
