#include "document/OutsideChanges.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace bv {

OutsideChanges::OutsideChanges(TEditForm& form) : QObject(&form), form_(form) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            guarded([this] { changedOnDisk(); }));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            guarded([this] { changedOnDisk(); }));
}

void OutsideChanges::fileIs(const QString& path, const FileStamp& loaded,
                            const FileStamp& noticed) {
    path_ = path;
    loaded_ = loaded;
    noticed_ = noticed;
    watch();
}

void OutsideChanges::writtenTo(const QString& path) {
    if (path != path_) return;
    loaded_ = noticed_ = fileStamp(path);
}

void OutsideChanges::watch() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (path_.isEmpty()) return;
    // The folder too: a file replaced by another, deleted or made anew shows there.
    watcher_.addPath(QFileInfo(path_).absolutePath());
    if (QFileInfo::exists(path_)) watcher_.addPath(path_);
}

void OutsideChanges::changedOnDisk() {
    // A file replaced or deleted is no longer watched under its name.
    if (!path_.isEmpty() && !watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    if (documentHost() != nullptr && documentHost()->activeDocument() == &form_) activated();
}

void OutsideChanges::activated() {
    if (checkPending_ || path_.isEmpty()) return;
    // Asked once the activation is over, not in the middle of it.
    checkPending_ = true;
    QTimer::singleShot(0, this, guarded([this] { check(); }));
}

void OutsideChanges::check() {
    checkPending_ = false;
    if (asking_ || path_.isEmpty() || form_.caption() != path_) return;
    if (documentHost() == nullptr || documentHost()->activeDocument() != &form_) return;
    // Not on top of another modal window: the window is activated again when it closes.
    if (QApplication::activeModalWidget() != nullptr) return;
    const FileStamp now = fileStamp(path_);
    if (now == noticed_) return;
    noticed_ = now; // asked once for each change
    struct Asking {
        bool& flag;
        explicit Asking(bool& f) : flag(f) { flag = true; }
        ~Asking() { flag = false; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;
    } asking(asking_);
    if (!now.exists) {
        platform().notice(
            format(QStringLiteral("%s has been deleted or moved by another program."), path_));
        form_.Editor->setModified(true); // closing asks, and Save writes it anew
        return;
    }
    const QString question =
        form_.Editor->modified()
            ? QStringLiteral("%s has been changed by another program. Load it again and lose "
                             "your changes?")
            : QStringLiteral("%s has been changed by another program. Load it again?");
    if (platform().askYesNo(format(question, path_)))
        form_.reload();
    else
        form_.Editor->setModified(true); // the text on screen is no longer the file's
}

bool OutsideChanges::mayOverwrite(const QString& path) {
    if (path != path_) return true; // another file: Save As asked about it
    const FileStamp now = fileStamp(path);
    if (!now.exists || now == loaded_) return true;
    noticed_ = now;
    return platform().askYesNo(format(
        QStringLiteral("%s has been changed by another program since it was opened. Overwrite it?"),
        path));
}

} // namespace bv
