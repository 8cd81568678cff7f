#include "external/PageWatch.h"

#include "document/ChildWeb.h"
#include "platform/Error.h"

#include <QDir>

namespace bv {

QString pagePath(const TEditForm& document) {
    const QString caption = document.caption();
    if (isUntitledCaption(caption)) return QDir::current().absoluteFilePath(caption);
    return QFileInfo(caption).absoluteFilePath();
}

QByteArray pageBytes(const RichEdit& editor) {
    QByteArray bytes = editor.utf8().toByteArray();
    if (editor.holding()) bytes += editor.heldText().toUtf8();
    return bytes;
}

QMetaObject::Connection
watchChanges(RichEdit* editor, QObject* context,
             std::function<void(qsizetype position, qsizetype length, bool inserting)> changing) {
    // The control tells of a change before it is made whatever else it is told to announce
    // (see RichEdit::followChanges).
    return QObject::connect(
        editor, &QsciScintillaBase::SCN_MODIFIED, context,
        guarded([changing = std::move(changing)](int position, int type, const char*, int length,
                                                 int, int, int, int, int, int) {
            if ((type & QsciScintillaBase::SC_MOD_BEFOREINSERT) != 0)
                changing(position, length, true);
            else if ((type & QsciScintillaBase::SC_MOD_BEFOREDELETE) != 0)
                changing(position, length, false);
        }));
}

qsizetype positionAt(const RichEdit& editor, int line, int column) {
    const ScintillaCalls& sci = editor.control();
    const qsizetype lines = sci(QsciScintillaBase::SCI_GETLINECOUNT);
    line = static_cast<int>(std::clamp<qsizetype>(line, 0, lines - 1));
    const qsizetype start = sci(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const qsizetype end = sci(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    qsizetype at = sci(QsciScintillaBase::SCI_POSITIONRELATIVE, start, std::max(column, 1) - 1);
    if (at < start || at > end) at = end; // past the line's end, or past the text's
    return editor.bytesToIndex(at);
}

} // namespace bv
