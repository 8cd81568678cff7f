#include "dialogs/structures/Table.h"

namespace bv {

TTables::TTables(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TTables"), QStringLiteral("Create table")) {}

} // namespace bv
