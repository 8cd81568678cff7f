#include "dialogs/elements/Images.h"

namespace bv {

TImageAdd::TImageAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TImageAdd"), QStringLiteral("Insert image")) {}

} // namespace bv
