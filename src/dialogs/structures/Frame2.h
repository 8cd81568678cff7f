// Create webpage with frames, columns: the frames side by side.
#pragma once

#include "dialogs/structures/FramesPage.h"

namespace bv {

class TFrames2 : public FramesPageDialog {
    Q_OBJECT
public:
    explicit TFrames2(QWidget* parent);
};

} // namespace bv
