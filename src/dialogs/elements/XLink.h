// The "Extra HTML" window for the <HREF> tag.
#pragma once

#include "dialogs/ExtraHtml.h"

namespace bv {

// The extra HTML for hyperlinks, last confirmed in TXLinks; empty at start.
extern QString LinkExtraHtml;

class TXLinks : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXLinks(QWidget* parent);
};

} // namespace bv
