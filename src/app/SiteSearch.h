// Find and replace in the whole site: TSiteSearch, a window of its own beside the main
// window. The search runs off the user-interface thread, its results streaming into the list
// as they come; Replace all writes each chosen file atomically in its own encoding (or
// changes it in its document window, one undo step, left unsaved), and Undo site replace puts
// the written files back as long as no one changed them since.
#pragma once

#include "document/SiteFiles.h"

#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace bv {

class LatestJob;
class TFrameForm;
class TEditForm;

class TSiteSearch : public QWidget {
    Q_OBJECT
public:
    explicit TSiteSearch(TFrameForm& main);
    ~TSiteSearch() override;

    QLineEdit* FindText;
    QLineEdit* ReplaceText;
    QCheckBox* MatchCase;
    QCheckBox* WholeWords;
    QCheckBox* RegularExpression;
    QLineEdit* Files;
    QPushButton* Find;
    QPushButton* ReplaceAll;
    QPushButton* Cancel;
    QProgressBar* Progress;
    QTreeWidget* Results;
    QLabel* Status;

    // Shows the window for the site in this folder, the focus in FindText.
    void showFor(const QString& folder);
    const QString& folder() const { return folder_; }

    void FindClick();
    void ReplaceAllClick();
    void CancelClick();
    // Undo site replace: puts back the files the last Replace all wrote.
    void undoReplace();
    bool canUndo() const { return !undo_.empty() || !changedInWindows_.isEmpty(); }
    // Whether a search or a replace is running.
    bool busy() const;
    // Opens the page of a hit at its match.
    void chooseHit(QTreeWidgetItem* item);

    // The data of a hit's row.
    enum Role { PathRole = Qt::UserRole, StartRole, EndRole, MarkStartRole, MarkLengthRole };

signals:
    // A search, a replace or an undo has finished and shows its outcome.
    void finished();

private:
    struct Summary;
    TextSearch currentSearch() const;
    void addResults(std::vector<SiteFileResult>& batch);
    // Takes waiting results into the list, a few milliseconds at a time.
    void drain();
    // Empties the list at once; the rows are deleted a few milliseconds at a time.
    void clearResults();
    void deleteDiscarded();
    void searchDone(const Summary& summary);
    void replaceDone(const SiteReplaceOutcome& outcome, QList<FileLeftAlone> leftAlone,
                     qsizetype inWindows);
    void listLeftAlone(const QString& title, const QList<FileLeftAlone>& list);
    void listPaths(const QString& title, const QStringList& paths);
    void setRunning(bool running);
    QString relative(const QString& path) const;
    TEditForm* documentOf(const QString& path) const;
    bool replaceInWindow(TEditForm& d, const OpenPage& searched, const TextSearch& s,
                         qsizetype& count);

    TFrameForm& main_;
    QString folder_;
    LatestJob* job_;
    quint64 generation_ = 0;
    std::shared_ptr<std::atomic_bool> stopReplace_;
    bool replacing_ = false;

    // The last search that ran to its end, with what it found.
    struct Done {
        bool valid = false;
        TextSearch search;
        QString files;
        QString folder;
        OpenPages open;
        QList<SiteFileResult> results;
    } last_;
    QList<SiteFileResult> found_;        // of the search in progress
    std::deque<SiteFileResult> pending_; // handed over, not yet in the list
    bool draining_ = false;
    std::function<void()> finish_; // the search's end, once its rows are in the list
    OpenPages open_;               // the open pages that search looked at
    qsizetype listedHits_ = 0;
    qsizetype progress_ = 0;                  // the files taken into the list
    QElapsedTimer sinceProgress_;             // since the progress bar last moved
    std::vector<QTreeWidgetItem*> discarded_; // out of the list, to be deleted

    std::vector<WrittenFile> undo_;
    QStringList changedInWindows_;
};

} // namespace bv
