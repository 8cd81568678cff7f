// Pages changed by other programs: each document window watches its file, and checks it
// (size, modification time, and the file itself) when the window is activated, when the file
// or its folder changes, and before a save, so that nothing another program wrote is
// overwritten unasked and nothing the user typed is thrown away unasked.
//
// The news of a change never comes as a question: a question that appears by itself takes the
// keys being typed as its answer. It comes as a bar above the page's editor, which never takes
// the focus. A page without unsaved changes is loaded again by itself and the bar says so; a
// page with unsaved changes keeps them until the user chooses on the bar. Either reload is one
// undo step.
#pragma once

#include "platform/FileIo.h"

#include <QFileSystemWatcher>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace bv {

class TEditForm;

// The bar above a page's editor that tells of a change another program made to its file.
class OutsideChangeBar : public QFrame {
    Q_OBJECT
public:
    enum class News {
        Changed,  // the page has unsaved changes: Reload, Show differences, Keep mine
        Reloaded, // the page was loaded again by itself: Close
        Gone,     // the file was deleted or moved: Keep mine
        Failed,   // loading the page again failed: Reload (to try again), Keep mine
    };
    explicit OutsideChangeBar(QWidget* parent = nullptr);
    void tell(News news, const QString& message);
    News news() const { return news_; }

    QLabel* Message;
    QPushButton* ReloadButton;
    QPushButton* DifferencesButton;
    QPushButton* KeepButton;
    QPushButton* CloseButton;

private:
    News news_ = News::Changed;
};

// The differences between a page and its file, in a window of their own beside the program's
// (not modal): a unified diff, read-only.
class TDifferences : public QWidget {
    Q_OBJECT
public:
    explicit TDifferences(QWidget* parent = nullptr);
    void showDifferences(const QString& path, const QString& diff);

    QPlainTextEdit* Diff;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class OutsideChanges : public QObject {
    Q_OBJECT
public:
    explicit OutsideChanges(TEditForm& form);

    // The bar, for the window to place above its editor; hidden while there is no news.
    OutsideChangeBar* bar() const { return bar_; }

    // The page was loaded from or saved to the file as it is now (loaded); later changes are
    // measured against that. The user has last heard of the file as noticed.
    void fileIs(const QString& path, const FileStamp& loaded, const FileStamp& noticed);
    void fileIs(const QString& path, const FileStamp& stamp) { fileIs(path, stamp, stamp); }
    // This window tried to write the page to path and failed: whatever the attempt left there
    // is no change of another program's.
    void writtenTo(const QString& path);
    // The page came back from a recovery record whose file another program changed or took
    // away since: the bar tells of it, as of any change.
    void recoveredOverChanged(bool fileGone);
    // The window became the active document window: it looks for a change.
    void activated();
    // Before the page is written to path: false when another program changed the file since
    // it was loaded or saved and the user does not want it overwritten.
    bool mayOverwrite(const QString& path);

    // The bar's buttons.
    void ReloadButtonClick();
    void DifferencesButtonClick();
    void KeepButtonClick();
    void CloseButtonClick();

private:
    void changedOnDisk();
    void check();
    void watch();
    void tell(OutsideChangeBar::News news);

    TEditForm& form_;
    QFileSystemWatcher watcher_;
    QTimer checkTimer_;
    OutsideChangeBar* bar_;
    QPointer<TDifferences> differences_;
    QString path_;      // the file the page was loaded from or saved to; empty: none
    FileStamp loaded_;  // that file as it was loaded or saved
    FileStamp noticed_; // that file as the user last heard of it
    QString failure_;   // why loading it again by itself failed
};

} // namespace bv
