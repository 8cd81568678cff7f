#include "dialogs/elements/XLink.h"

namespace bv {

TXLinks::TXLinks(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TXLinks"), QStringLiteral("Extra HTML")) {}

} // namespace bv
