#include "commands/Replaces.h"

namespace bv {

TReplace::TReplace(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TReplace"), QStringLiteral("Replace text")) {}

} // namespace bv
