// The "Extra HTML" window for the <IMG> tag.
#pragma once

#include "dialogs/ExtraHtml.h"
#include "platform/ProgramValues.h" // ImageExtraHtml, which this window writes

namespace bv {

class TXImages1 : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXImages1(QWidget* parent);
};

} // namespace bv
