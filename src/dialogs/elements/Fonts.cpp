#include "dialogs/elements/Fonts.h"

namespace bv {

TFonts::TFonts(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFonts"), QStringLiteral("Set text font")) {}

} // namespace bv
