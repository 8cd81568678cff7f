#include "dialogs/structures/Frame.h"

namespace bv {

TFrames::TFrames(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFrames"), QStringLiteral("Create frames")) {}

} // namespace bv
