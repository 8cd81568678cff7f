// The editor control's named calls (ScintillaCalls), for the parts of the document layer that
// give the editor more to do (marks, margins, colouring, indicators, the tag aids) without being
// the editor itself.
// Everything above this layer reaches the text through RichEdit and its Page, whose calls say
// what they take, so this header is the document layer's own: the build defines
// BRANVEL_DOCUMENT_INTERNALS for it (and for the tests, which look at margins and indicators).
#pragma once

#ifndef BRANVEL_DOCUMENT_INTERNALS
#error "document/EditorControl.h is the document layer's own: use RichEdit and Page"
#endif

#include "document/RichEdit.h"

namespace bv {

class EditorControl {
public:
    static const ScintillaCalls& of(const RichEdit& editor) { return editor.sci_; }
};

inline const ScintillaCalls& controlOf(const RichEdit& editor) {
    return EditorControl::of(editor);
}
inline const ScintillaCalls& controlOf(const RichEdit* editor) {
    return EditorControl::of(*editor);
}

} // namespace bv
