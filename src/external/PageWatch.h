// What the live preview and the page checker need of a document window beside its page (whose
// text and changes RichEdit::page() gives): where the page lives, and the editor position of a
// line and column.
#pragma once

#include "document/ChildWeb.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace bv {

// A document window held without owning it: none once the window is going, from the start of
// its destruction (when it is no document window any more) and not only from its end.
class DocumentRef {
public:
    DocumentRef(TEditForm* document = nullptr) : window_(document) {}
    TEditForm* get() const { return qobject_cast<TEditForm*>(window_.data()); }
    operator TEditForm*() const { return get(); }
    TEditForm* operator->() const { return get(); }

private:
    QPointer<QObject> window_;
};

// How long typing must pause before the preview and the live check look at the page again.
inline constexpr int TypingPause = 500; // milliseconds

// The page's path: its file, or for a page without one, its name in the current folder (where
// its relative addresses lead until it is saved).
QString pagePath(const TEditForm& document);

// The editor position (a QString index) of a 0-based line and a 1-based column counted in
// characters; a column past the line's end stands for its end, a line past the last for the
// last.
qsizetype positionAt(const RichEdit& editor, int line, int column);

} // namespace bv
