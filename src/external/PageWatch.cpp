/*
 * Gives a document window's absolute path and turns a line and column into an editor index by way
 * of the page's byte offset.
 */
#include "external/PageWatch.h"

#include "document/ChildWeb.h"

#include <QDir>

namespace bv {

QString pagePath(const TEditForm& document) {
    const QString caption = document.caption();
    if (isUntitledCaption(caption)) return QDir::current().absoluteFilePath(caption);
    return QFileInfo(caption).absoluteFilePath();
}

qsizetype positionAt(const RichEdit& editor, int line, int column) {
    const Page& page = editor.page();
    const qsizetype last = page.lineCount() - 1;
    // The line is clamped because an edit may have shortened the page.
    const qsizetype at = page.byteAtColumn(std::clamp<qsizetype>(line, 0, last), column - 1);
    return editor.bytesToIndex(at);
}

} // namespace bv
