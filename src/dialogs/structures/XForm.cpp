/*
 * Sets up the shared ExtraHtmlForm with a form prompt and FormExtraHtml, adding no behaviour
 * itself.
 */
#include "dialogs/structures/XForm.h"

namespace bv {

TXForms::TXForms(QWidget* parent)
    : ExtraHtmlForm(parent, QStringLiteral("TXForms"),
                    tr("Enter all extra HTML or JavaScript code for the <FORM> tag:"),
                    QStringLiteral("\r\n"), FormExtraHtml) {}

} // namespace bv
