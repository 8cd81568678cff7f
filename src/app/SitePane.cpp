/*
 * Shows one folder, the site, as a tree in a dock and lets the user open, create, rename and trash
 * its entries. folder_ is empty until openSite has run, and the handlers that create, rename or
 * delete do nothing before that. A rename runs in two stages: moveEntry starts a job that works
 * out which links must change, and makeMove then moves the entry and mends the links, or starts
 * over if an open page has changed meanwhile. lastMove_ keeps the latest move only, for
 * UndoRenameClick to reverse.
 */
#include "app/SitePane.h"

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "document/EditorSearch.h"
#include "external/SiteLinks.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace bv {

namespace {

const QString Section = QStringLiteral("TSite");
const QString FolderKey = QStringLiteral("Folder");

// The files Branvel opens itself; the others go to the program the desktop has for them.
bool isEditable(const QString& path) {
    // Static, so the pattern list is built on the first call and then reused.
    static const FilePatterns texts(
        QLatin1String(DefaultSitePatterns) +
        QStringLiteral(";*.txt;*.xml;*.svg;*.json;*.md;*.php;*.asp;*.htaccess"));
    return texts.matches(QFileInfo(path).fileName());
}

// The icons of the kinds of file a site holds, from the desktop's theme.
class SiteIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isDir()) {
            const QString name = info.fileName();
            QString themed;
            if (FilePatterns(QLatin1String(SitePagePatterns)).matches(name))
                themed = QStringLiteral("text-html");
            else if (name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
                themed = QStringLiteral("text-css");
            else if (name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive))
                themed = QStringLiteral("text-javascript");
            else if (FilePatterns(
                         QStringLiteral("*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp;*.ico;*.bmp"))
                         .matches(name))
                themed = QStringLiteral("image-x-generic");
            if (!themed.isEmpty()) {
                const QIcon i = QIcon::fromTheme(themed);
                // A theme need not have the icon; the base class then chooses one, as it does for
                // folders and for kinds not listed above.
                if (!i.isNull()) return i;
            }
        }
        return QFileIconProvider::icon(info);
    }
};

// Leaves out of the tree what a site walk leaves out.
class SiteFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        // The test sees the bare name, not the path. A folder turned down here takes everything
        // below it out of the tree.
        return !leftOutOfSite(index.data(Qt::DisplayRole).toString());
    }
};

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& text,
                            const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

// A name typed for a new entry or a rename: one name, or a path below the site.
std::optional<QString> entryPath(const QString& folder, const QString& site, const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) return std::nullopt;
    // A relative name is resolved against folder, and cleanPath folds "..". With folder /s/docs
    // and site /s, "../img" becomes /s/img and is accepted, while "../../x" becomes /x and is
    // refused below. The slash in that test also refuses the site folder itself and a neighbour
    // such as /s2.
    const QString full = QDir::cleanPath(QDir(folder).absoluteFilePath(t));
    // Nothing leaves the site.
    if (!full.startsWith(QDir::cleanPath(site) + QLatin1Char('/'))) return std::nullopt;
    return full;
}

} // namespace

TSite::TSite(TFrameForm& main)
    : QDockWidget(tr("Site"), &main), main_(main), planner_(new LatestJob(this)) {
    setObjectName(QStringLiteral("TSite"));
    auto* body = new QWidget(this);
    Tree = new QTreeView(body);
    Tree->setObjectName(QStringLiteral("Tree"));
    NewFile =
        makeToolButton(body, "NewFile", tr("New file"), tr("Make a new file in the chosen folder"));
    NewFolder = makeToolButton(body, "NewFolder", tr("New folder"),
                               tr("Make a new folder in the chosen folder"));
    RenameFile = makeToolButton(body, "RenameFile", tr("Rename"),
                                tr("Rename or move the chosen file or folder"));
    DeleteFile = makeToolButton(body, "DeleteFile", tr("Delete"),
                                tr("Move the chosen file or folder to the trash"));
    UndoRename = makeToolButton(body, "UndoRename", tr("Undo rename"),
                                tr("Move the last renamed entry back, with its links"));
    UndoRename->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* b : {NewFile, NewFolder, RenameFile, DeleteFile, UndoRename})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(Tree);
    setWidget(body);

    model_ = new QFileSystemModel(this);
    // The model does not own its icon provider, which its worker thread uses as long as it
    // runs: one for the whole program.
    static SiteIcons icons;
    model_->setIconProvider(&icons);
    model_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    // Read-only keeps the tree from renaming or moving entries by itself; that has to go through
    // moveEntry, or the links would not be mended.
    model_->setReadOnly(true);
    filter_ = new SiteFilter(this);
    filter_->setSourceModel(model_);
    filter_->setRecursiveFilteringEnabled(false);
    // The tree deals in indexes of filter_, the file system model in its own. Whatever passes
    // between them needs mapToSource or mapFromSource.
    Tree->setModel(filter_);
    for (int c = 1; c < model_->columnCount(); ++c)
        Tree->hideColumn(c);
    Tree->setHeaderHidden(true);
    Tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QToolButton* b : {NewFile, NewFolder, RenameFile, DeleteFile, UndoRename}) {
        auto* a = new QAction(b->text(), Tree);
        a->setObjectName(b->objectName() + QStringLiteral("Item"));
        // The menu item presses the button, and click() does nothing on a disabled button, so both
        // obey the same state and run the same handler.
        connect(a, &QAction::triggered, b, &QToolButton::click);
        connect(b, &QToolButton::clicked, this, [a, b] { a->setEnabled(b->isEnabled()); });
        Tree->addAction(a);
    }
    connect(NewFile, &QToolButton::clicked, this, guarded([this] { NewFileClick(); }));
    connect(NewFolder, &QToolButton::clicked, this, guarded([this] { NewFolderClick(); }));
    connect(RenameFile, &QToolButton::clicked, this, guarded([this] { RenameFileClick(); }));
    connect(DeleteFile, &QToolButton::clicked, this, guarded([this] { DeleteFileClick(); }));
    connect(UndoRename, &QToolButton::clicked, this, guarded([this] { UndoRenameClick(); }));
    // A double click or Enter.
    connect(Tree, &QTreeView::activated, this, guarded([this](const QModelIndex& index) {
                const QString path = model_->filePath(filter_->mapToSource(index));
                // Folders are left to the tree, which expands and collapses them itself.
                if (!QFileInfo(path).isDir()) openEntry(path);
            }));
    updateButtons();
}

void TSite::openSite(const QString& folderGiven) {
    const QString folder = QDir::cleanPath(QFileInfo(folderGiven).absoluteFilePath());
    // Checked before anything changes, so a failed call leaves the site that was open as it is.
    if (!QFileInfo(folder).isDir()) throw Error(format(tr("Cannot open folder %s"), folder));
    // A move still being planned belongs to the old site, as does the move that could be undone,
    // so both are dropped along with it.
    planner_->cancel();
    folder_ = folder;
    lastMove_.reset();
    const QModelIndex root = model_->setRootPath(folder);
    Tree->setRootIndex(filter_->mapFromSource(root));
    setWindowTitle(tr("Site - ") + QFileInfo(folder).fileName());
    const IniFile file(SettingsFile);
    // The settings file is written only when the folder differs from the stored one.
    if (file.readString(Section, FolderKey, QString()) != folder)
        file.writeString(Section, FolderKey, folder);
    updateButtons();
    show();
    raise();
    emit siteOpened(folder);
}

void TSite::reopenSite() {
    if (!Preferences::current().flag(QStringLiteral("ReopenPages"))) return;
    const QString folder = IniFile(SettingsFile).readString(Section, FolderKey, QString());
    // A stored folder that has since gone is passed over silently; openSite would throw.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    // openSite shows the pane, so its visibility is noted first and put back after.
    const bool shown = !isHidden();
    openSite(folder);
    setVisible(shown); // the pane keeps the place and visibility it was left with
}

// Without a selection the answer is the site folder itself. RenameFileClick and DeleteFileClick
// compare against folder_ for this reason, so that the whole site is never renamed or trashed.
QString TSite::chosenPath() const {
    const QModelIndex index = Tree->currentIndex();
    if (!index.isValid()) return folder_;
    return model_->filePath(filter_->mapToSource(index));
}

void TSite::choosePath(const QString& path) {
    const QModelIndex index = filter_->mapFromSource(model_->index(path));
    // The index is invalid when the filter leaves the entry out; the selection then stays where it
    // was.
    if (index.isValid()) Tree->setCurrentIndex(index);
}

// New entries go into the chosen folder, or beside the chosen file.
QString TSite::targetFolder() const {
    const QString chosen = chosenPath();
    return QFileInfo(chosen).isDir() ? chosen : QFileInfo(chosen).absolutePath();
}

void TSite::updateButtons() {
    const bool open = !folder_.isEmpty();
    for (QToolButton* b : {NewFile, NewFolder, RenameFile, DeleteFile})
        b->setEnabled(open);
    UndoRename->setEnabled(lastMove_.has_value());
}

void TSite::openEntry(const QString& path) {
    if (!isEditable(path)) {
        platform().openWithDesktop(path);
        return;
    }
    // A file that is already open gets its window brought to the front instead of a second one.
    // Untitled windows are skipped, as their captions are not paths.
    for (TEditForm* d : main_.documents())
        if (!isUntitledCaption(d->caption()) &&
            QFileInfo(d->caption()).absoluteFilePath() == path) {
            main_.mdiArea()->setActiveSubWindow(d);
            return;
        }
    main_.openFiles({path});
}

std::optional<QString> TSite::askNewEntry(const QString& caption, const QString& prompt,
                                          const QString& initial) {
    if (folder_.isEmpty()) return std::nullopt;
    // Taken before the question is asked, so the folder is the one chosen when the button was
    // pressed.
    const QString into = targetFolder();
    const auto typed = platform().askText(caption, prompt, initial);
    if (!typed) return std::nullopt;
    // No value means the user gave up; a name that cannot be used is an error instead, so that the
    // user is told about it.
    const auto path = entryPath(into, folder_, *typed);
    if (!path) throw Error(format(tr("%s is no name for an entry of the site"), *typed));
    if (QFileInfo::exists(*path)) throw Error(format(tr("%s already exists"), *path));
    return path;
}

void TSite::NewFileClick() {
    const auto path =
        askNewEntry(tr("New file"), tr("Name of the new file:"), QStringLiteral("page.htm"));
    if (!path) return;
    // The typed name may hold folders: "sub/page.htm" makes "sub" first if it is not there. A
    // failure here shows up when the file is opened below.
    QDir().mkpath(QFileInfo(*path).absolutePath());
    QFile file(*path);
    // NewOnly: never opens a file that came in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Error(format(tr("Cannot create file %s"), *path));
    file.close();
    choosePath(*path);
}

void TSite::NewFolderClick() {
    const auto path =
        askNewEntry(tr("New folder"), tr("Name of the new folder:"), QStringLiteral("folder"));
    if (!path) return;
    if (!QDir().mkpath(*path)) throw Error(format(tr("Cannot create folder %s"), *path));
    choosePath(*path);
}

void TSite::RenameFileClick() {
    const QString chosen = chosenPath();
    if (folder_.isEmpty() || chosen == folder_) return;
    const QString relative = QDir(folder_).relativeFilePath(chosen);
    const auto typed = platform().askText(
        tr("Rename"), tr("New name (a path below the site's folder moves it there):"), relative);
    if (!typed || typed->trimmed() == relative) return;
    // The name is resolved from the site's folder, not from the entry's own, to match the relative
    // path offered in the prompt. For docs/a.htm, typing "b.htm" moves the file to the top of the
    // site; "docs/b.htm" keeps it in its folder.
    const auto to = entryPath(folder_, folder_, *typed);
    if (!to) throw Error(format(tr("%s is no name for a file of the site"), *typed));
    moveEntry(chosen, *to);
}

// A move's links, as found in the site's pages: an open page as its window held it.
struct TSite::Plan {
    QHash<QString, PageBytes> shown;  // the open pages, by their paths
    QHash<QString, FileStamp> stamps; // the pages read from the disk, as they were read
    // The positions in these edits count bytes of the text as it was read for the plan, so they
    // fit only that text.
    QList<LinkEdit> edits;
};

namespace {

// The document windows of pages, by their paths.
QHash<QString, TEditForm*> pageWindows(TFrameForm& main) {
    // Untitled windows are left out, having no path. If two windows show the same path, the later
    // one takes the entry.
    QHash<QString, TEditForm*> windows;
    for (TEditForm* d : main.documents())
        if (!isUntitledCaption(d->caption()))
            windows.insert(QFileInfo(d->caption()).absoluteFilePath(), d);
    return windows;
}

} // namespace

bool TSite::planning() const {
    return planner_->busy();
}

// Returns before anything has moved. The move itself is made by makeMove, once the job has found
// the links.
void TSite::moveEntry(const QString& fromGiven, const QString& toGiven) {
    const QString from = QDir::cleanPath(fromGiven);
    const QString to = QDir::cleanPath(toGiven);
    if (QFileInfo::exists(to)) throw Error(format(tr("%s already exists"), to));
    // What the pages hold now: an open page as its window holds it.
    QHash<QString, PageBytes> shown;
    const QHash<QString, TEditForm*> windows = pageWindows(main_);
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        shown.insert(
            it.key(),
            PageBytes{it.value()->Editor->utf8().toByteArray(), it.value()->Editor->format(), {}});
    // The job works on copies of the paths and page texts, and so touches neither the windows nor
    // this object while it runs.
    const QString site = folder_;
    planner_->start(
        [site, from, to, shown](const std::atomic_bool& cancelled) {
            Plan plan;
            plan.shown = shown;
            const PageReader read = [&](const QString& path) -> std::optional<PageBytes> {
                // An open page is read from the copy of its window's text, which may differ from
                // the file. Only pages read from disk get a stamp, which makeMove hands to
                // rewriteSiteFile.
                const auto open = plan.shown.constFind(path);
                if (open != plan.shown.constEnd()) return *open;
                std::optional<PageBytes> p = readSitePage(path, nullptr);
                if (p) plan.stamps.insert(path, p->stamp);
                return p;
            };
            plan.edits = linkEditsForMove(site, from, to, read, &cancelled);
            return plan;
        },
        [this, site, from, to](const Plan& plan) {
            // If another site has been opened in the meantime, the plan is dropped.
            if (site == folder_) makeMove(from, to, plan);
        });
}

void TSite::makeMove(const QString& from, const QString& to, const Plan& plan) {
    const QHash<QString, TEditForm*> windows = pageWindows(main_);
    // Offsets found in a window's text hold only as long as that text has not changed.
    bool changed = windows.size() != plan.shown.size();
    for (auto it = windows.cbegin(); it != windows.cend() && !changed; ++it) {
        const auto was = plan.shown.constFind(it.key());
        changed =
            was == plan.shown.constEnd() || it.value()->Editor->utf8() != QByteArrayView(was->utf8);
    }
    // Nothing has been touched so far, so the plan is simply made again from the present texts.
    if (changed) return moveEntry(from, to);
    // Both paths are checked again, as files may have come or gone while the job ran.
    if (QFileInfo::exists(to)) throw Error(format(tr("%s already exists"), to));
    if (!QFileInfo::exists(from)) throw Error(format(tr("%s no longer exists"), from));
    const QHash<QString, FileStamp>& stamps = plan.stamps;
    QList<LinkEdit> edits = plan.edits;
    if (!edits.isEmpty()) {
        const auto chosen = platform().chooseItems(
            tr("Rename"),
            tr("Moving %1 to %2 changes these links. Clear the ones to leave as they are.")
                .arg(QDir(folder_).relativeFilePath(from), QDir(folder_).relativeFilePath(to)),
            describeLinkEdits(folder_, edits));
        // Giving up the list of links gives up the move as well; clearing every item still moves
        // the entry, but leaves the links alone.
        if (!chosen) return;
        QList<LinkEdit> kept;
        for (qsizetype i = 0; i < edits.size(); ++i)
            if (i >= chosen->size() || (*chosen)[i]) kept << edits[i];
        edits = kept;
    }
    QDir().mkpath(QFileInfo(to).absolutePath());
    // The move comes before any link is changed, so when it fails no page has been altered.
    if (!QDir().rename(from, to)) throw Error(format(tr("Cannot rename %s"), from));
    const auto moved = [&](const QString& p) {
        if (p == from) return to;
        if (p.startsWith(from + QLatin1Char('/'))) return to + p.mid(from.size());
        return p;
    };
    // The windows of what moved take its new name.
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        if (moved(it.key()) != it.key()) it.value()->setCaption(moved(it.key()));
    // Grouped by page, so that each page is changed once with all its edits. The keys are paths
    // from before the move, as in windows; moved() turns them into the present ones.
    QMap<QString, QList<LinkEdit>> byPage;
    for (const LinkEdit& e : std::as_const(edits))
        byPage[e.page].append(e);
    Move move{from, to, {}, {}};
    SiteReplaceOutcome outcome;
    for (auto it = byPage.cbegin(); it != byPage.cend(); ++it) {
        const QList<LinkEdit>& pageEdits = it.value();
        if (TEditForm* d = windows.value(it.key())) {
            ReplacementPlan links;
            for (const LinkEdit& e : pageEdits) {
                // The new texts lie end to end in one buffer, and each edit points at its share.
                // "a.htm" and "b/c.htm" give offset 0 with length 5, then offset 5 with length 7.
                const qsizetype at = links.pieces.size();
                links.pieces.append(e.after.toUtf8());
                links.edits.push_back({e.start, e.length, at, links.pieces.size() - at});
            }
            const RichEdit::UndoGroup step(d->Editor);
            replaceByteRanges(*d->Editor, links.edits, links.pieces);
            // Pages changed in a window are noted apart from those written to disk, as
            // UndoRenameClick can only report them.
            move.inWindows << moved(it.key());
            continue;
        }
        rewriteSiteFile(
            moved(it.key()), stamps.value(it.key()),
            [&](const QByteArray& bytes) { return pageWithLinkEdits(bytes, pageEdits); }, outcome);
    }
    move.pages = outcome.written;
    // Replaces the move remembered before, so only the latest one can be undone.
    lastMove_ = move;
    updateButtons();
    choosePath(to);
    if (!outcome.leftAlone.isEmpty()) {
        QStringList lines;
        for (const FileLeftAlone& f : std::as_const(outcome.leftAlone))
            lines << QDir(folder_).relativeFilePath(f.path) + QStringLiteral(": ") +
                         leftAloneReason(f.why);
        platform().notice(tr("The links of these pages were not mended:\n") +
                          lines.join(QLatin1Char('\n')));
    }
}

void TSite::UndoRenameClick() {
    if (!lastMove_) return;
    // A copy is needed because the next line clears the member. Clearing it first means the undo
    // is offered once, even if part of it fails.
    const Move move = *lastMove_;
    lastMove_.reset();
    updateButtons();
    QStringList problems;
    // The pages are put back before the entry returns to its old name, because move.pages was
    // recorded after the move and holds the new paths.
    for (const FileLeftAlone& f : undoSiteReplace(move.pages))
        problems << QDir(folder_).relativeFilePath(f.path) + QStringLiteral(": ") +
                        leftAloneReason(f.why);
    // If something has taken the old name since, the entry stays where it is and the user is told.
    if (QFileInfo::exists(move.from) || !QDir().rename(move.to, move.from)) {
        problems << format(tr("%s could not be moved back"), move.to);
    } else {
        // The windows are looked up afresh, so a page opened after the rename gets its old path
        // back too.
        for (TEditForm* d : main_.documents()) {
            const QString c = QFileInfo(d->caption()).absoluteFilePath();
            if (c == move.to)
                d->setCaption(move.from);
            else if (c.startsWith(move.to + QLatin1Char('/')))
                d->setCaption(move.from + c.mid(move.to.size()));
        }
    }
    for (const QString& p : move.inWindows)
        problems << QDir(folder_).relativeFilePath(p) +
                        tr(": changed in its window, where Undo takes the change back");
    if (!problems.isEmpty())
        platform().information(tr("Not everything of the rename was put back:\n") +
                               problems.join(QLatin1Char('\n')));
}

void TSite::DeleteFileClick() {
    const QString chosen = chosenPath();
    if (folder_.isEmpty() || chosen == folder_) return;
    if (!platform().askYesNo(format(tr("Move %s to the trash?"), chosen))) return;
    // Into the desktop's trash, where it can be had back; never removed for good.
    if (!QFile::moveToTrash(chosen)) throw Error(format(tr("Cannot move %s to the trash"), chosen));
}

} // namespace bv
