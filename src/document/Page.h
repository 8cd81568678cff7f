// The page a document window edits: its text as the editor control holds it, in bytes of its
// UTF-8 form, its file format, the text a form in progress holds out of it, and the one stream
// of its changes that every part of the program following the text listens to.
#pragma once

#include "document/ScintillaCalls.h"
#include "document/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <functional>

namespace bv {

class Page;
class RichEdit;

// One change of the text in the control's buffer: bytes [position, position + removed)
// replaced by `inserted` bytes. The control makes every change an insertion or a deletion, so
// one of the two counts is 0.
struct PageChange {
    qsizetype position = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    // A change that leaves the page as a whole what it was, or that the page's history does not
    // follow change by change: the held text going out of the buffer or back in, the text a load
    // replaces and puts in (the page then is its file's again: Page::savedOrLoaded).
    bool quiet = false;
    const Page* page = nullptr;

    // The bytes going, while they are still there: during Page::changing only.
    QByteArrayView removedBytes() const;
    // The bytes put in, once they are there: during Page::changed only.
    QByteArrayView insertedBytes() const;
};

class Page : public QObject {
    Q_OBJECT
public:
    explicit Page(RichEdit& editor);
    ~Page() override;

    // ---- the text, in bytes of the buffer (the held text not included) ----
    qsizetype byteLength() const;
    qsizetype lineCount() const;
    // The line (0-based) that holds a byte, the last for a position at or past the end.
    qsizetype lineOfByte(qsizetype position) const;
    // Where a line begins and where its text ends (before its line break); a line past the last
    // begins and ends at the end of the text.
    qsizetype lineStart(qsizetype line) const;
    qsizetype lineEnd(qsizetype line) const;
    // The byte a count of characters from another stands at, at most the line's end.
    qsizetype byteAtColumn(qsizetype line, qsizetype characters) const;
    qsizetype caretByte() const;
    qsizetype caretLine() const { return lineOfByte(caretByte()); } // 0-based
    // The whole buffer, valid until the next change; for one-pass scans of large pages.
    QByteArrayView bytes() const;
    // A range of the buffer, valid until the next change; unlike bytes() it leaves the buffer's
    // gap where it is unless the range holds it, so it costs nothing on a large page.
    QByteArrayView bytesIn(qsizetype start, qsizetype length) const;
    // The whole page as UTF-8: the text with the held text at the end (a copy).
    QByteArray pageUtf8() const;

    // ---- the file format; its line-break style is used for every new line break ----
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    // ---- the text held out of the page (see RichEdit::holdTail) ----
    bool holding() const { return holdMark_ != 0; }
    const QByteArray& held() const { return held_; }
    void holdFrom(qsizetype position);
    // Puts the held text back at the end and ends the hold; the byte where it begins.
    qsizetype releaseHeld();
    // A load replaced the page: the held text went with it. Whether anything was held.
    bool dropHeld();
    // Whether an undo went back past the taking out, so that the held text is to go back.
    bool holdUndone() const { return holdUndone_; }

    // ---- the change stream ----
    // Every change of the buffer, whoever makes it (typing, a command, undo, a load), is
    // announced twice, each time with its position and counts in bytes: changing() just before
    // it is made and changed() once it is complete. The control gives no notice after a change
    // (that notice costs a copy of the change's text), so changed() comes when the next change
    // begins, when the control updates the view, or at settle(), whichever is first; it always
    // comes before the next changing(). Connect directly: a PageChange lives for the signal.
    void settle();
    // Changes made while this runs are quiet (see PageChange::quiet).
    void quietly(const std::function<void()>& change);
    // Changes the buffer without a step in the undo history.
    void unrecorded(const std::function<void()>& change);
    // The save point and a page marked modified, from the editor.
    void markSaved();
    void markModified();
    int savePoints() const { return savePoints_; }
    // Lets the control announce each change with its text, which it does only while an
    // assistive technology listens.
    void setAnnouncing(bool on);
    // Undo groups open (see RichEdit::UndoGroup), which a change outside the history reopens.
    void undoGroupBegun();
    void undoGroupEnded();

signals:
    void changing(const bv::PageChange& change);
    void changed(const bv::PageChange& change);
    // The text is as it was last loaded or saved (not modified).
    void savedOrLoaded();
    // The page counts as modified from now on, whatever its text.
    void markedModified();

private:
    void noticed(int position, int type, const char* text, int length, int token);
    void insertBytes(qsizetype position, QByteArrayView bytes);

    RichEdit& editor_;
    ScintillaCalls sci_;
    TextFormat format_;
    QByteArray held_;  // the text held out of the page
    int holdMark_ = 0; // the mark of the hold in the undo history; 0: none
    int lastMark_ = 0;
    bool holdUndone_ = false;
    int undoGroups_ = 0;
    int quiet_ = 0;
    bool announcing_ = true;
    int savePoints_ = 0;
    // The change begun and not yet told as complete; position < 0: none.
    PageChange pending_{.position = -1};
};

} // namespace bv
