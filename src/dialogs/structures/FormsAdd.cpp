#include "dialogs/structures/FormsAdd.h"

namespace bv {

TFormAdd::TFormAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFormAdd"), QStringLiteral("Create a Form")) {}

} // namespace bv
