#include "dialogs/elements/XImage1.h"

namespace bv {

TXImages1::TXImages1(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TXImages1"), QStringLiteral("Extra HTML")) {}

} // namespace bv
