// The "Extra HTML" window for the <FORM> tag.
#pragma once

#include "dialogs/ExtraHtml.h"
#include "platform/ProgramValues.h" // FormExtraHtml, which this window writes

namespace bv {

class TXForms : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXForms(QWidget* parent);
};

} // namespace bv
