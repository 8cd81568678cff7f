/*
 * Ties an ExtraHtmlForm to TableExtraHtml, which TTables::spec() reads when the table dialog
 * builds its markup.
 */
#include "dialogs/structures/XTable.h"

namespace bv {

TXTables::TXTables(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXTables"),
                    tr("Enter all extra HTML or JavaScript code for the <TABLE> tag:"),
                    QStringLiteral("\r\n"), TableExtraHtml, LabelStyle::Bold) {}

} // namespace bv
