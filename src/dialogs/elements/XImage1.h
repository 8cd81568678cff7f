// The "Extra HTML" window for the <IMG> tag.
#pragma once

#include "dialogs/ExtraHtml.h"

namespace bv {

// The extra HTML inside the image tag, last confirmed in TXImages1; empty at start.
extern QString ImageExtraHtml;

class TXImages1 : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXImages1(QWidget* parent);
};

} // namespace bv
