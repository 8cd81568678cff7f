/*
 * Supplies the texts and LinkExtraHtml, not the image link's ImageLinkExtraHtml, to ExtraHtmlForm.
 */
#include "dialogs/elements/XLink.h"

namespace bv {

TXLinks::TXLinks(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXLinks"),
                    tr("Enter all extra HTML or JavaScript code for the <HREF> tag:"),
                    QStringLiteral(""), LinkExtraHtml) {}

} // namespace bv
