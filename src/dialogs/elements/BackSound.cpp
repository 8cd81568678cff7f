#include "dialogs/elements/BackSound.h"

namespace bv {

TBackSound::TBackSound(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackSound"),
                     QStringLiteral("Set the background sound")) {}

} // namespace bv
