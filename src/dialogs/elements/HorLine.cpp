#include "dialogs/elements/HorLine.h"

namespace bv {

THorLine::THorLine(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("THorLine"), QStringLiteral("Insert horizontal line")) {
}

} // namespace bv
