// A dialog editing an element that is already on the page: which page, where the element
// stood and what its bytes were when the dialog was opened on it, and writing its new bytes
// there as one undo step.
#pragma once

#include "dialogs/TagFields.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

namespace bv {

class SourcePicker;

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

    // How the dialog says that it edits a tag: while it does, its window title and its
    // confirm button read these; their own captions, as they stand now, come back when the
    // edit ends.
    void setEditCaptions(QWidget* dialog, QAbstractButton* confirm, const QString& title,
                         const QString& confirmText);

    // Puts the region's new bytes in place of the old ones, as one undo step; bytes equal to
    // the old ones change nothing. When the page no longer holds the old bytes where they
    // stood, the nearest place within the tag finder's reach that holds them takes the new
    // ones; when none does (the user typed into the tag meanwhile), or the page was closed,
    // the user is told and nothing is written. Ends the edit.
    void write(const QByteArray& bytes);

private:
    void showCaptions(bool editing);

    TagTarget target_;
    bool active_ = false;
    struct Captions {
        QPointer<QWidget> dialog;
        QPointer<QAbstractButton> confirm;
        QString title, confirmText;       // while editing
        QString ownTitle, ownConfirmText; // otherwise
    };
    Captions captions_;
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

// The edit of a start tag whose address a source picker shows (the background image and
// sound dialogs): the tag being edited, its address as the picker was filled with it, and the
// values of all the dialog's fields at that moment, so that "Continue" writes back only the
// attributes the user changed.
class SourceTagEdit {
public:
    SourceTagEdit(SourcePicker* picker, QString webPrefix)
        : picker_(picker), webPrefix_(std::move(webPrefix)) {}

    bool active() const { return edit_.active(); }
    void setEditCaptions(QWidget* dialog, QAbstractButton* confirm, const QString& title,
                         const QString& confirmText) {
        edit_.setEditCaptions(dialog, confirm, title, confirmText);
    }
    // The address the picker gives, for a new element or for the tag being edited.
    QString source() const;
    // Fills the picker with the tag's address and begins editing the tag; the dialog fills its
    // other fields, then calls filled() with their values.
    void begin(const TagTarget& target, const QString& address);
    void filled(std::vector<FieldValue> values) { filled_ = std::move(values); }
    // Writes the attributes whose values differ from those filled and ends the edit; false
    // when no tag is being edited.
    bool writeChanges(const std::vector<FieldValue>& values);
    // Ends the edit, if one is going on, leaving the page as it is; the picker is emptied of
    // the address the tag gave it.
    void end();

private:
    SourcePicker* picker_;
    QString webPrefix_;
    TagEdit edit_;
    SourceFields address_;
    std::vector<FieldValue> filled_;
};

// Tells the user that a dialog is in the middle of its own work and cannot take a tag now.
void noticeBusy(const QWidget& dialog);

} // namespace bv
