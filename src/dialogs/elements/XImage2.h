// The "Extra HTML" window for the <HREF> tag.
#pragma once

#include "dialogs/ExtraHtml.h"

namespace bv {

// The extra HTML for the link around an image, last confirmed in TXImages2; empty at start.
extern QString ImageLinkExtraHtml;

class TXImages2 : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXImages2(QWidget* parent);
};

} // namespace bv
