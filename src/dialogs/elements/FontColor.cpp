#include "dialogs/elements/FontColor.h"

namespace bv {

TFontColor::TFontColor(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFontColor"), QStringLiteral("Select color")) {}

} // namespace bv
