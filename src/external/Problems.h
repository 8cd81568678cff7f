// The page checker's pane: the problems of a page's HTML as HTML Tidy finds them, and the
// local files the page names that are not there, one row each (line, column, kind, message).
// Checks run beside the user-interface thread, a newer one taking the place of one in
// progress; choosing a row puts the caret there, and the lines concerned are marked in the
// editor until their text changes.
#pragma once

#include "document/LineMarks.h"
#include "external/PageWatch.h"

#include <QDockWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <array>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace bv {

class LatestJob;
class RichEdit;
struct CheckResult;
struct SpellingResult;
struct Problem;
struct SiteCheckResult;

class TProblems : public QDockWidget {
    Q_OBJECT
public:
    explicit TProblems(QWidget* parent);
    ~TProblems() override;

    QTreeWidget* Problems;
    QLabel* ProblemsNote;
    // The progress of a check of the whole site, shown while it runs.
    QProgressBar* CheckProgress;

    // Checks the document's page now.
    void check(TEditForm* document);
    // Lists the misspelt words of the document's page beside the rows of the last check of
    // that page, in place of those of the last spelling check.
    void checkSpelling(TEditForm* document);
    bool checkingSpelling() const;
    // The active document changed: with "Check the page as I type" it is checked now and
    // again whenever typing pauses.
    void follow(TEditForm* active);
    // The document whose problems the list shows.
    TEditForm* checkedDocument() const { return checked_; }
    bool checking() const;
    const LineMarks& marks() const { return marks_; }

    // Puts the caret at a row's line and column in its document.
    void chooseRow(QTreeWidgetItem* row);

    // Checks every page of the site in this folder; its rows name their files.
    void checkSite(const QString& folder);
    // Puts the caret of a page's editor at a 1-based line and column.
    static void placeCaret(RichEdit& editor, int line, int column);

signals:
    // A check's rows are in the list.
    void checked();
    // A spelling check's rows are in the list.
    void spellingChecked();
    // A row of a site check was chosen: its file is to be opened at the line and column.
    void fileRowChosen(const QString& path, int line, int column);

private:
    // The check as the user types: the whole page, or on a page too large for that, the part
    // on screen, whose rows take the place of those of its lines.
    void checkLive();
    void showResult(const CheckResult& result, const DocumentRef& document);
    void showPart(const CheckResult& result, const DocumentRef& document, qsizetype firstLine,
                  qsizetype lastLine);
    // The rows of the check as the user types follow the lines that changes put in and take
    // out above them.
    void followLines(const DocumentRef& document);
    void shiftRows(qsizetype line, qsizetype delta);
    void showSpelling(const SpellingResult& result, const DocumentRef& document);
    // The rows of problems, marked on their lines.
    void addRows(const QList<Problem>& problems);
    // The list shows the rows of this document from now on.
    void showDocument(const DocumentRef& document);
    void watchLive();
    // Shows a note that names a document: the text before its caption and the text behind,
    // shown with the caption as it is now and again whenever the document is renamed.
    void setNote(TEditForm* document, const QString& before, const QString& after = {});
    void showNote();
    // The note of a check's rows: how many were found (none, one, %1 many), how many of them
    // are listed, and what more there is to say.
    void setCountNote(TEditForm* document, qsizetype listed, qsizetype unlisted,
                      const std::array<QString, 3>& counted, const QString& more = {});
    void showSiteResult(const SiteCheckResult& result, const QString& folder);

    LatestJob* job_;
    LatestJob* spellingJob_;
    LineMarks marks_;
    DocumentRef checked_;
    DocumentRef active_;
    QMetaObject::Connection typing_;
    QMetaObject::Connection gone_;
    QMetaObject::Connection renamed_;
    QList<QMetaObject::Connection> lines_; // while the rows follow the lines
    qsizetype changeLine_ = 0;             // the line of the change being made
    qsizetype linesBefore_ = 0;            // the page's lines before it
    DocumentRef named_;                    // the document the note names
    QString noteBefore_;
    QString noteAfter_;
    QTimer pause_;
    QTimer progressTick_; // shows how far a site check has come
    std::shared_ptr<std::atomic<qsizetype>> siteDone_;
    std::shared_ptr<std::atomic<qsizetype>> siteTotal_;
};

} // namespace bv
