// The "Extra HTML" window for the <TABLE> tag.
#pragma once

#include "dialogs/ExtraHtml.h"

namespace bv {

// The extra HTML inside the TABLE start tag, last confirmed in TXTables; empty at start.
extern QString TableExtraHtml;

class TXTables : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXTables(QWidget* parent);
};

} // namespace bv
