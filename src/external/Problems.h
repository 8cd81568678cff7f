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

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace bv {

class LatestJob;
class RichEdit;
struct CheckResult;

class TProblems : public QDockWidget {
    Q_OBJECT
public:
    explicit TProblems(QWidget* parent);
    ~TProblems() override;

    QTreeWidget* Problems;
    QLabel* ProblemsNote;

    // Checks the document's page now.
    void check(TEditForm* document);
    // The active document changed: with "Check the page as I type" it is checked now and
    // again whenever typing pauses.
    void follow(TEditForm* active);
    // The document whose problems the list shows.
    TEditForm* checkedDocument() const { return checked_; }
    bool checking() const;
    const LineMarks& marks() const { return marks_; }

    // Puts the caret at a row's line and column in its document.
    void chooseRow(QTreeWidgetItem* row);

signals:
    // A check's rows are in the list.
    void checked();

private:
    void showResult(const CheckResult& result, const DocumentRef& document);
    void watchLive();
    // Shows a note that names a document: the text before its caption and the text behind,
    // shown with the caption as it is now and again whenever the document is renamed.
    void setNote(TEditForm* document, const QString& before, const QString& after = {});
    void showNote();

    LatestJob* job_;
    LineMarks marks_;
    DocumentRef checked_;
    DocumentRef active_;
    QMetaObject::Connection typing_;
    QMetaObject::Connection gone_;
    QMetaObject::Connection renamed_;
    DocumentRef named_; // the document the note names
    QString noteBefore_;
    QString noteAfter_;
    QTimer pause_;
};

} // namespace bv
