#include "dialogs/elements/BackImage.h"

namespace bv {

TBackImage::TBackImage(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TBackImage"),
                     QStringLiteral("Set the background image")) {}

} // namespace bv
