#include "dialogs/structures/Frame2.h"

namespace bv {

TFrames2::TFrames2(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFrames2"),
                     QStringLiteral("Create webpage with frames")) {}

} // namespace bv
