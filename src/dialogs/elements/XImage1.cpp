/*
 * Supplies the texts and ImageExtraHtml to ExtraHtmlForm, whose behaviour this window inherits
 * unchanged.
 */
#include "dialogs/elements/XImage1.h"

namespace bv {

TXImages1::TXImages1(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXImages1"),
                    tr("Enter all extra HTML or JavaScript code for the <IMG> tag:"),
                    QStringLiteral(""), ImageExtraHtml) {}

} // namespace bv
