// The "Extra HTML" window for the <HREF> tag.
#pragma once

#include "dialogs/ExtraHtml.h"
#include "platform/ProgramValues.h" // LinkExtraHtml, which this window writes

namespace bv {

class TXLinks : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXLinks(QWidget* parent);
};

} // namespace bv
