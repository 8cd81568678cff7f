#include "commands/char2.h"

namespace bv {

TChars2::TChars2(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TChars2"), QStringLiteral("Special characters")) {}

} // namespace bv
