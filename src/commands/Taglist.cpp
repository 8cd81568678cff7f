#include "commands/Taglist.h"

namespace bv {

TTagslist::TTagslist(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TTagslist"), QStringLiteral("List all HTML tags")) {}

} // namespace bv
