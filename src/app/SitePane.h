// The site pane TSite: the tree of the site's folder beside the document area (hidden files
// and the folders of version control and build tools left out), following changes on disk.
// A page opens on a double click or Enter; New file, New folder, Rename and Delete (to the
// desktop's trash) act on the chosen entry, and renaming or moving a page or an image offers
// to mend the links to it in every page of the site, as one step that can be undone.
#pragma once

#include "document/SiteFiles.h"

#include <QDockWidget>

class QFileSystemModel;
class QSortFilterProxyModel;
class QToolButton;
class QTreeView;

namespace bv {

class LatestJob;
class TFrameForm;

class TSite : public QDockWidget {
    Q_OBJECT
public:
    explicit TSite(TFrameForm& main);

    QTreeView* Tree;
    QToolButton* NewFile;
    QToolButton* NewFolder;
    QToolButton* RenameFile;
    QToolButton* DeleteFile;
    QToolButton* UndoRename;

    // Shows the tree of this folder, remembered as the site last open.
    void openSite(const QString& folder);
    // The site's folder; empty while no site is open.
    const QString& folder() const { return folder_; }
    // The site last open comes back, when the preference asks for it.
    void reopenSite();

    // The chosen entry of the tree (its absolute path); the site's folder when none is.
    QString chosenPath() const;
    void choosePath(const QString& path);

    // The pane's commands, on the chosen entry.
    void NewFileClick();
    void NewFolderClick();
    void RenameFileClick();
    void DeleteFileClick();
    void UndoRenameClick();
    // Moves a file or folder of the site, offering to mend the links to it first. The links
    // are looked for beside the window; the list is offered, and the move made, once they are
    // known. A later move, or another site, drops a move still being planned.
    void moveEntry(const QString& from, const QString& to);
    // Whether a move's links are still being looked for.
    bool planning() const;
    // Opens the entry: a page in a document window, another file with the desktop.
    void openEntry(const QString& path);

signals:
    void siteOpened(const QString& folder);

private:
    // The folder that a new entry goes into: the chosen folder, or the chosen file's.
    QString targetFolder() const;
    // The path of a new entry, its name asked for; raises for a name that is taken or leaves
    // the site.
    std::optional<QString> askNewEntry(const QString& caption, const QString& prompt,
                                       const QString& initial);
    void updateButtons();
    struct Plan;
    // The move once its links are known, unless a page open in a window changed meanwhile,
    // when they are looked for again.
    void makeMove(const QString& from, const QString& to, const Plan& plan);

    TFrameForm& main_;
    QString folder_;
    QFileSystemModel* model_;
    QSortFilterProxyModel* filter_;
    LatestJob* planner_; // looks for the links a move changes

    // The last move, for its undo: where the entry went, and the pages it rewrote.
    struct Move {
        QString from;
        QString to;
        std::vector<WrittenFile> pages;
        QStringList inWindows;
    };
    std::optional<Move> lastMove_;
};

} // namespace bv
