#include "dialogs/structures/XTable.h"

namespace bv {

QString TableExtraHtml;

TXTables::TXTables(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXTables"),
                    QStringLiteral("Enter all extra HTML or JavaScript code for the <TABLE> tag:"),
                    QStringLiteral("\r\n"), TableExtraHtml, true) {}

} // namespace bv
