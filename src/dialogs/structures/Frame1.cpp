#include "dialogs/structures/Frame1.h"

namespace bv {

TFrames1::TFrames1(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFrames1"),
                     QStringLiteral("Create webpage with frames")) {}

} // namespace bv
