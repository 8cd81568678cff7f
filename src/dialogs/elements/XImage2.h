// The "Extra HTML" window for the <HREF> tag.
#pragma once

#include "dialogs/ExtraHtml.h"
#include "platform/ProgramValues.h" // ImageLinkExtraHtml, which this window writes

namespace bv {

class TXImages2 : public ExtraHtmlForm {
    Q_OBJECT
public:
    explicit TXImages2(QWidget* parent);
};

} // namespace bv
