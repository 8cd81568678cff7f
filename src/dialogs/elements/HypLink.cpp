#include "dialogs/elements/HypLink.h"

namespace bv {

THyper::THyper(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("THyper"), QStringLiteral("Create hyperlink")) {}

} // namespace bv
