// The "Extra HTML" window for the <TABLE> tag.
#pragma once

#include "dialogs/ExtraHtml.h"
#include "platform/ProgramValues.h" // TableExtraHtml, which this window writes

namespace bv {

class TXTables : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXTables(QWidget* parent);
};

} // namespace bv
