/*
 * Carries a dialog's edit of an existing tag from opening to writing. SourceTagEdit::open fills
 * the fields and keeps a snapshot of their values; the confirm button compares the fields with it,
 * and TagEdit::write finds the region again and replaces it. The page can change in between, so
 * the stored offset is only a first guess and the stored bytes decide. The address functions read
 * the active page for a new element, but the tag's own page during an edit.
 */
#include "dialogs/TagEdit.h"

#include "dialogs/TagFields.h"
#include "dialogs/elements/ElementHtml.h"
#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "document/TagSource.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace bv {

void TagEdit::begin(const TagTarget& target) {
    target_ = target;
    active_ = true;
    showCaptions(true);
}

void TagEdit::end() {
    target_ = TagTarget();
    active_ = false;
    showCaptions(false);
}

void TagEdit::setEditCaptions(QWidget* dialog, QAbstractButton* confirm, const QString& title,
                              const QString& confirmText) {
    // The present captions are saved as the dialog's own, so this has to be called while no edit
    // is showing its captions.
    captions_ = {dialog, confirm, title, confirmText, dialog->windowTitle(), confirm->text()};
}

void TagEdit::showCaptions(bool editing) {
    if (captions_.dialog)
        captions_.dialog->setWindowTitle(editing ? captions_.title : captions_.ownTitle);
    if (captions_.confirm)
        captions_.confirm->setText(editing ? captions_.confirmText : captions_.ownConfirmText);
}

void TagEdit::write(const QByteArray& bytes, const Beside& beside) {
    // A copy, because end() clears target_ while the old bytes and offset are still needed below.
    const TagTarget t = target_;
    end();
    // With beside given, equal bytes do not settle it: there may still be changes outside the
    // region, which are known only once it is found.
    if (bytes == t.bytes && !beside) return;
    RichEdit* e = t.editor;
    if (e == nullptr) {
        platform().notice(QCoreApplication::translate(
            "TagEdit", "The page of the tag was closed; nothing was written."));
        return;
    }
    // Only the tag finder's reach around the tag is read, so a large page costs nothing.
    const qsizetype size = e->indexToBytes(e->textLength());
    // Clamping to the page's present size keeps from at or below limit even when the page has
    // shrunk to less than the old offset.
    const qsizetype from = std::clamp<qsizetype>(t.start - EditTagReach, 0, size);
    const qsizetype limit = std::min(size, t.start + t.bytes.size() + EditTagReach);
    const QByteArrayView near = e->bytesIn(from, limit - from);
    const qsizetype here = t.start - from;
    qsizetype at = -1;
    if (here >= 0 && near.sliced(std::min(here, near.size())).startsWith(t.bytes)) {
        at = here;
    } else {
        // The text before the tag changed: the nearest copy of its bytes is the tag.
        for (qsizetype i = 0; (i = near.indexOf(t.bytes, i)) >= 0; ++i) {
            // With here at 50 and copies at 20, 60 and 90, 20 is taken first, then 60 as the
            // nearer; the search stops there, since later copies are only farther away. At equal
            // distance the earlier copy stays.
            if (at < 0 || std::abs(i - here) < std::abs(at - here)) at = i;
            if (i > here) break;
        }
    }
    if (at < 0) {
        platform().notice(QCoreApplication::translate(
            "TagEdit", "The tag changed while its dialog was open; nothing was written."));
        return;
    }
    // beside gets the place where the region was found, not the old offset, so its changes fit the
    // page as it is now.
    std::vector<TagReplacement> edits =
        beside ? beside(*e, from + at) : std::vector<TagReplacement>();
    if (bytes == t.bytes && edits.empty()) return;
    edits.push_back({from + at, from + at + t.bytes.size(), bytes});
    // From the back of the page, so that each change's offsets still hold; of two at the same
    // place, what is inserted there goes in after the bytes there are replaced.
    std::sort(edits.begin(), edits.end(), [](const TagReplacement& x, const TagReplacement& y) {
        return x.start != y.start ? x.start > y.start : x.end > y.end;
    });
    RichEdit::UndoGroup group(e);
    // A change whose bytes already stand on the page is passed over.
    for (const TagReplacement& edit : edits)
        if (QByteArrayView(edit.bytes) != e->bytesIn(edit.start, edit.end - edit.start))
            e->replaceBytes(edit.start, edit.end - edit.start, edit.bytes);
}

QString pageFileOf(const TEditForm* document) {
    if (document == nullptr || isUntitledCaption(document->caption())) return {};
    return document->caption();
}

QString activePageFile() {
    return pageFileOf(documentHost() != nullptr ? documentHost()->activeDocument() : nullptr);
}

bool relativePaths() {
    return Preferences::current().flag(QStringLiteral("RelativePaths"));
}

QString pickedSource(const SourcePicker& picker, const TagEdit& edit, const SourceFields& filled,
                     const QString& webPrefix) {
    // The prefix stays empty because sourceAddress reads only the kind and text of the present
    // fields.
    const SourceFields now{picker.fromDisk(), picker.chosenText(), {}};
    if (!edit.active())
        return sourceAddress(std::nullopt, now, webPrefix, activePageFile(), relativePaths());
    return sourceAddress(filled, now, webPrefix, edit.target().pageFile, relativePaths());
}

QString SourceTagEdit::source() const {
    if (picker_ == nullptr) return {};
    return pickedSource(*picker_, edit_, address_, webPrefix_);
}

bool SourceTagEdit::open(ModelessDialog& dialog, const TagTarget& target, const Fill& fill) {
    const auto tag = startTagAt(target.bytes, 0, target.bytes.size());
    // Checked before the dialog is shown, so a refusal leaves the window and any edit under way
    // untouched.
    if (!tag) return false;
    // The dialog's own opening would end the edit that is beginning.
    dialog.ModelessDialog::showDialog();
    // Cleared before fill, which may not call fillSource for a tag without an address; the last
    // tag's address would otherwise remain.
    address_ = {};
    fill(target.bytes, *tag);
    edit_.begin(target);
    // Taken after begin, so that a values function that calls source() gets the tag's address by
    // the same rules now and at the confirm button. Taken earlier, an untouched address could look
    // changed.
    filled_ = values_ ? values_() : std::vector<FieldValue>();
    return true;
}

void SourceTagEdit::fillSource(const QString& address) {
    address_ = readSource(address, webPrefix_);
    if (picker_ != nullptr) picker_->set(address_.fromDisk, address_.text);
}

QByteArray SourceTagEdit::changedStartTag() const {
    const QByteArray& region = edit_.target().bytes;
    const auto tag = startTagAt(region, 0, region.size());
    if (!tag) return {};
    // Without a values function the snapshot is compared with itself, which gives no changes.
    return changedTag(region, *tag,
                      tagChanges(region, *tag, filled_, values_ ? values_() : filled_));
}

bool SourceTagEdit::writeChanges(const Beside& beside) {
    if (!edit_.active()) return false;
    // The new bytes are worked out before write ends the edit, while the target and the tag's
    // address rules still hold.
    edit_.write(withChangedStartTag(edit_.target().bytes, filled_, values_ ? values_() : filled_),
                beside);
    return true;
}

void SourceTagEdit::end() {
    // Asked before edit_.end() clears the flag; with no edit going on, the picker keeps what the
    // user chose for a new element.
    if (edit_.active() && picker_ != nullptr) picker_->reset();
    edit_.end();
}

qsizetype giveBodyWordBack(RichEdit& e) {
    e.insertAtCaret(bodyWord());
    // The caret now stands behind the word, and the "<" is taken to be right before it: with a
    // word of 4 bytes and the caret at byte 15, the tag begins at 10.
    return e.indexToBytes(e.selStart()) - bodyWord().size() - 1;
}

void cancelBodyDialog(SourceTagEdit& edit) {
    // During an edit the tag on the page still has its name, so inserting the word would double
    // it.
    if (edit.active())
        edit.end();
    else
        withActiveEditor([](RichEdit& e) { giveBodyWordBack(e); });
}

void noticeBusy(const QWidget& dialog) {
    platform().notice(QCoreApplication::translate(
                          "TagEdit", "Finish \"%1\" first: it is waiting for its own buttons.")
                          .arg(dialog.windowTitle()));
}

} // namespace bv
