// Pages changed by other programs: each document window watches its file, and checks it
// (size, modification time, and the file itself) when the window is activated and before a
// save, so that nothing another program wrote is overwritten unasked and nothing the user
// typed is thrown away unasked.
#pragma once

#include "platform/FileIo.h"

#include <QFileSystemWatcher>
#include <QObject>

namespace bv {

class TEditForm;

class OutsideChanges : public QObject {
    Q_OBJECT
public:
    explicit OutsideChanges(TEditForm& form);

    // The page was loaded from or saved to the file as it is now (loaded); later changes are
    // measured against that. The user has last heard of the file as noticed.
    void fileIs(const QString& path, const FileStamp& loaded, const FileStamp& noticed);
    void fileIs(const QString& path, const FileStamp& stamp) { fileIs(path, stamp, stamp); }
    // This window tried to write the page to path and failed: whatever the attempt left there
    // is no change of another program's.
    void writtenTo(const QString& path);
    // The window became the active document window: it asks about a change it finds.
    void activated();
    // Before the page is written to path: false when another program changed the file since
    // it was loaded or saved and the user does not want it overwritten.
    bool mayOverwrite(const QString& path);

private:
    void changedOnDisk();
    void check();
    void watch();

    TEditForm& form_;
    QFileSystemWatcher watcher_;
    QString path_;      // the file the page was loaded from or saved to; empty: none
    FileStamp loaded_;  // that file as it was loaded or saved
    FileStamp noticed_; // that file as the user last heard of it
    bool checkPending_ = false;
    bool asking_ = false;
};

} // namespace bv
