// A dialog editing an element that is already on the page: which page, where the element
// stood and what its bytes were when the dialog was opened on it, and writing its new bytes
// there as one undo step.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

class QWidget;

namespace bv {

class SourcePicker;
struct SourceFields;

class RichEdit;
class TEditForm;

// The part of a page that one dialog edits.
struct TagTarget {
    QPointer<RichEdit> editor;
    qsizetype start = 0; // byte offset of the region in the page
    QByteArray bytes;    // the region as it stood
    QString pageFile;    // the page's file; empty for a page that has none yet
};

class TagEdit {
public:
    bool active() const { return active_; }
    const TagTarget& target() const { return target_; }
    void begin(const TagTarget& target);
    void end();

    // Puts the region's new bytes in place of the old ones, as one undo step; bytes equal to
    // the old ones change nothing. When the page no longer holds the old bytes where they
    // stood, the nearest place within the tag finder's reach that holds them takes the new
    // ones; when none does (the user typed into the tag meanwhile), or the page was closed,
    // the user is told and nothing is written. Ends the edit.
    void write(const QByteArray& bytes);

private:
    TagTarget target_;
    bool active_ = false;
};

// The file of a document window's page; empty for a page that has none yet.
QString pageFileOf(const TEditForm* document);
// The same for the active document window.
QString activePageFile();
// Whether files on disk are written relative to the page.
bool relativePaths();

// The address a source picker gives: for a new element on the active page, or, while the tag
// is edited, for the tag's page, keeping what its address had where the fields kept it.
QString pickedSource(const SourcePicker& picker, const TagEdit& edit, const SourceFields& filled,
                     const QString& webPrefix);

// Tells the user that a dialog is in the middle of its own work and cannot take a tag now.
void noticeBusy(const QWidget& dialog);

} // namespace bv
