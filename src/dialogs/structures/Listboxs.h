// Listbox items: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TListboxs : public ModelessDialog {
    Q_OBJECT
public:
    explicit TListboxs(QWidget* parent);
};

} // namespace bv
