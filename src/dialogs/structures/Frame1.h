// Create webpage with frames, rows: one frame above the other.
#pragma once

#include "dialogs/structures/FramesPage.h"

namespace bv {

class TFrames1 : public FramesPageDialog {
    Q_OBJECT
public:
    explicit TFrames1(QWidget* parent);
};

} // namespace bv
