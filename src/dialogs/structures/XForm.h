// The "Extra HTML" window for the <FORM> tag.
#pragma once

#include "dialogs/ExtraHtml.h"

namespace bv {

// The extra HTML inside the FORM start tag, last confirmed in TXForms; empty at start.
extern QString FormExtraHtml;

class TXForms : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXForms(QWidget* parent);
};

} // namespace bv
