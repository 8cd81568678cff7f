#include "commands/Findtext.h"

namespace bv {

TFind::TFind(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFind"), QStringLiteral("Find text")) {}

} // namespace bv
