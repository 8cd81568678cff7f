#include "dialogs/elements/LinkColor.h"

namespace bv {

TLinkColor::TLinkColor(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TLinkColor"), QStringLiteral("Set the link colors")) {}

} // namespace bv
