#include "dialogs/elements/XImage2.h"

namespace bv {

TXImages2::TXImages2(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TXImages2"), QStringLiteral("Extra HTML")) {}

} // namespace bv
