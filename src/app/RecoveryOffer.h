// At start-up, once the main window is shown: the pages that recovery records hold which no
// running Branvel keeps, offered in the recovery window.
#pragma once

namespace bv {

class TFrameForm;

// Recover opens each page in a document window of its own, modified, and its old record goes
// once the window keeps a record of its own; Discard removes the records; Later leaves them
// for the next start.
void offerRecovery(TFrameForm& main);

} // namespace bv
