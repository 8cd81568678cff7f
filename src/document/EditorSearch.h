// A search on a page in its editor: the matches in view marked, a match selected, and many
// matches replaced as one step of the undo history. Works on the editor through its public
// operations and its control's messages, in bytes of its UTF-8 buffer.
#pragma once

#include "document/RichEdit.h"
#include "document/TextSearch.h"

#include <QObject>

#include <optional>
#include <vector>

namespace bv {

// The selection as bytes of the buffer.
ByteRange selectedBytes(const RichEdit& editor);
// Selects bytes of the buffer, the caret at their end, and shows them as a place gone to.
void selectBytes(RichEdit& editor, qsizetype start, qsizetype end);

// Replaces ranges of the buffer, given in order and not overlapping, by their pieces of
// `pieces`; the rest of the text, with its display attributes, stays as it is. The caller makes
// it one undo step. Costs the page once over, however many ranges there are: they are
// replaced from the last to the first, so the buffer's gap travels through the page once.
void replaceByteRanges(RichEdit& editor, const std::vector<ByteEdit>& edits,
                       const QByteArray& pieces);

// The matches of a search marked in the part of a page that is on screen (and a little
// around it), following the view as it scrolls and the text as it changes; the match the
// search stands on is marked apart while it is selected.
class SearchMarks : public QObject {
    Q_OBJECT
public:
    // The marks of an editor, made the first time they are asked for.
    static SearchMarks& of(RichEdit& editor);

    // Marks the matches of this search from now on; an empty or bad search marks nothing.
    void follow(const TextSearch& search);
    // Takes every mark away and follows nothing.
    void stop();
    // The match the search stands on, marked apart until the selection leaves it.
    void setCurrent(qsizetype start, qsizetype end);
    const std::optional<ByteRange>& current() const { return current_; }

    // The bytes around the view that are searched for marks, at most.
    static constexpr qsizetype Reach = 64 * 1024;

private:
    explicit SearchMarks(RichEdit* editor);
    void refresh();
    void clearCurrent();

    RichEdit* editor_;
    std::optional<TextSearch> search_;
    ByteRange marked_;                 // the range last searched for marks
    size_t markedHash_ = 0;            // and what its text was
    std::optional<ByteRange> current_; // the match the search stands on
};

} // namespace bv
