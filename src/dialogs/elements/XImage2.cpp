/*
 * Supplies the texts and ImageLinkExtraHtml to ExtraHtmlForm, with a CR LF as the fourth argument.
 */
#include "dialogs/elements/XImage2.h"

namespace bv {

TXImages2::TXImages2(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXImages2"),
                    tr("Enter all extra HTML or JavaScript code for the <HREF> tag:"),
                    QStringLiteral("\r\n"), ImageLinkExtraHtml) {}

} // namespace bv
