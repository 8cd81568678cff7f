#include "dialogs/elements/Bullets.h"

namespace bv {

TBullets::TBullets(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBullets"),
                     QStringLiteral("Insert a bulletted list")) {}

} // namespace bv
