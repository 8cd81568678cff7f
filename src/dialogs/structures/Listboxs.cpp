#include "dialogs/structures/Listboxs.h"

namespace bv {

TListboxs::TListboxs(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TListboxs"), QStringLiteral("Listbox items")) {}

} // namespace bv
