// List all HTML tags: a window of the program, created once at start-up.
#pragma once

#include "platform/ModelessDialog.h"

namespace bv {

class TTagslist : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTagslist(QWidget* parent);
};

} // namespace bv
