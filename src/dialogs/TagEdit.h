// A dialog editing an element that is already on the page: which page, where the element
// stood and what its bytes were when the dialog was opened on it, and writing its new bytes
// there as one undo step.
#pragma once

#include "dialogs/TagFields.h"
#include "platform/Preferences.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace bv {

class ModelessDialog;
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

// The changes the edit of a region makes to the page outside it (a TagReplacement's offsets
// are the page's, as it stands when the region is written), given the editor and where the
// region begins on its page now; none of them may reach into the region.
using Beside = std::function<std::vector<TagReplacement>(const RichEdit& editor, qsizetype region)>;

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
    // beside, when given, names the changes the same undo step makes to the page outside the
    // region (a table's cells after its start tag, a rule in the head before a BODY tag).
    void write(const QByteArray& bytes, const Beside& beside = {});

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

// The edit of an element that is already on the page, as every dialog that edits one goes
// through it. The dialog is shown on the start tag its region begins with and fills its fields
// from the tag; the values its fields give at that moment are kept, so that the confirm button
// writes back only the attributes the user changed. After the confirm button the fields keep
// what was written; Cancel, and any other opening of the dialog, end the edit and leave the
// page as it is. A dialog whose fields show an address through a source picker has it filled
// here too, so that an address the user did not touch keeps its form.
class SourceTagEdit {
public:
    using Values = std::function<std::vector<FieldValue>()>;
    using Fill = std::function<void(const QByteArray& region, const StartTag& tag)>;

    // values: the attributes the dialog's fields give as they stand now; the same function
    // takes the snapshot when the fields are filled and the values written back.
    // A dialog that writes no attribute of the start tag itself gives no values.
    explicit SourceTagEdit(Values values = {}, SourcePicker* picker = nullptr,
                           QString webPrefix = {})
        : values_(std::move(values)), picker_(picker), webPrefix_(std::move(webPrefix)) {}

    // For a dialog that makes its picker after its edit.
    void setSourcePicker(SourcePicker* picker, QString webPrefix) {
        picker_ = picker;
        webPrefix_ = std::move(webPrefix);
    }

    bool active() const { return edit_.active(); }
    const TagTarget& target() const { return edit_.target(); }
    void setEditCaptions(QWidget* dialog, QAbstractButton* confirm, const QString& title,
                         const QString& confirmText) {
        edit_.setEditCaptions(dialog, confirm, title, confirmText);
    }

    // Shows the dialog on the start tag the target's region begins with, has fill fill the
    // fields from it, and begins the edit with the values they give. False, with nothing
    // shown, when the region begins with no start tag.
    bool open(ModelessDialog& dialog, const TagTarget& target, const Fill& fill);
    // Fills the source picker with the tag's address; called by fill.
    void fillSource(const QString& address);

    // The address the picker gives, for a new element or for the tag being edited.
    QString source() const;
    // The values of the fields as they were filled.
    const std::vector<FieldValue>& filled() const { return filled_; }
    // The region's start tag with the attributes whose values differ from those filled.
    QByteArray changedStartTag() const;
    // Writes the region with its start tag changed (and the changes beside it) and ends the
    // edit; false when no tag is being edited.
    bool writeChanges(const Beside& beside = {});
    // Writes the region's new bytes and ends the edit.
    void write(const QByteArray& bytes, const Beside& beside = {}) { edit_.write(bytes, beside); }
    // Ends the edit, if one is going on, leaving the page as it is; the picker is emptied of
    // the address the tag gave it.
    void end();

private:
    Values values_;
    SourcePicker* picker_;
    QString webPrefix_;
    TagEdit edit_;
    SourceFields address_;
    std::vector<FieldValue> filled_;
};

// For the dialogs a BODY command opens after taking the tag's name out: gives the tag its name
// back at the editor's caret; the byte offset of the tag's "<".
qsizetype giveBodyWordBack(RichEdit& e);
// Their Cancel: ends an edit of a tag, or else gives the BODY tag its name back alone.
void cancelBodyDialog(SourceTagEdit& edit);

// Tells the user that a dialog is in the middle of its own work and cannot take a tag now.
void noticeBusy(const QWidget& dialog);

} // namespace bv
