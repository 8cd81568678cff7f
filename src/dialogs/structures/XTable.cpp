#include "dialogs/structures/XTable.h"

namespace bv {

TXTables::TXTables(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TXTables"), QStringLiteral("Extra HTML")) {}

} // namespace bv
