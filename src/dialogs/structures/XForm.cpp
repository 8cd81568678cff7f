#include "dialogs/structures/XForm.h"

namespace bv {

TXForms::TXForms(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TXForms"), QStringLiteral("Extra HTML")) {}

} // namespace bv
