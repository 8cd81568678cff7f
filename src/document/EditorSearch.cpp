/*
 * Marks the matches of a search around the visible part of a page, marks the match the search
 * stands on apart, and replaces many ranges of the buffer in one sweep. An editor has one
 * SearchMarks, made on demand as its child and driven by the control's update notification. Each
 * update first drops the current mark if the selection has left it, then refreshes the others,
 * which costs a new search only when the stretch or its text has changed.
 */
#include "document/EditorSearch.h"

#include "document/EditorControl.h"
#include "document/Indicators.h"
#include "platform/Error.h"

#include <QHash>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

// Filling and clearing act on whichever indicator is current, and this leaves its own one current;
// a caller that fills another must select it first.
void clearIndicator(const ScintillaCalls& sci, int indicator) {
    sci.setIndicatorCurrent(indicator);
    sci.indicatorClearBytes(0, sci.lengthBytes());
}

// Moves a buffer offset back (or on) to the start of the character it falls in.
qsizetype alignToCharacter(const ScintillaCalls& sci, qsizetype at, bool forward) {
    const qsizetype length = sci.lengthBytes();
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With a two-byte character at 5 and 6,
    // offset 6 moves back to 5 or on to 7.
    while (at > 0 && at < length && (sci.charAtByte(at) & 0xC0) == 0x80)
        at += forward ? 1 : -1;
    return at;
}

} // namespace

ByteRange selectedBytes(const RichEdit& editor) {
    const qsizetype s = controlOf(editor).selectionStartByte();
    const qsizetype e = controlOf(editor).selectionEndByte();
    return ByteRange{s, e - s};
}

void selectBytes(RichEdit& editor, qsizetype start, qsizetype end) {
    const ScintillaCalls& sci = controlOf(editor);
    sci.selectBytes(start, end);
    editor.showPlace(start, end);
}

void replaceByteRanges(RichEdit& editor, const std::vector<ByteEdit>& edits,
                       const QByteArray& pieces) {
    const ScintillaCalls& sci = controlOf(editor);
    const CaretLineLayoutOnly layouts(sci);
    // A replacement of another length shifts the text after it, so going backwards keeps the
    // remaining starts valid. With edits at 10 and 50, growing the first by 3 would move the
    // second to 53.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
        sci.replaceBytes(it->start, it->length, pieces.constData() + it->from, it->size);
    }
}

// ---- the marks ----

SearchMarks::SearchMarks(RichEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("SearchMarks"));
    const auto defineMarks = [this] {
        editor_->defineMark(indicators::SearchMatch, Sci::INDIC_ROUNDBOX,
                            EditorColour::SearchMatch);
        editor_->defineMark(indicators::CurrentMatch, Sci::INDIC_STRAIGHTBOX,
                            EditorColour::CurrentMatch);
    };
    defineMarks();
    connect(editor_, &RichEdit::coloursChanged, this, guarded(defineMarks));
    // The current mark lasts only while the selection is exactly its range, so the match must be
    // selected by the time the next update comes, or its mark is taken away.
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this, guarded([this](int) {
                if (current_) {
                    const ByteRange s = selectedBytes(*editor_);
                    if (s.start != current_->start || s.length != current_->length) clearCurrent();
                }
                refresh();
            }));
}

SearchMarks& SearchMarks::of(RichEdit& editor) {
    if (auto* marks = editor.findChild<SearchMarks*>(QString(), Qt::FindDirectChildrenOnly))
        return *marks;
    return *new SearchMarks(&editor);
}

void SearchMarks::follow(const TextSearch& search) {
    const bool same =
        search_ && search_->pattern() == search.pattern() && search_->options() == search.options();
    if (!same) {
        search_ = search;
        clearIndicator(controlOf(editor_), indicators::SearchMatch);
        // refresh() compares the stretch and its text but not the search, so without this reset a
        // new search on an unchanged view would return early and mark nothing.
        marked_ = {};
        markedHash_ = 0;
    }
    refresh();
}

void SearchMarks::stop() {
    // With no search left, refresh() returns at once on later updates.
    search_.reset();
    clearIndicator(controlOf(editor_), indicators::SearchMatch);
    clearCurrent();
    marked_ = {};
    markedHash_ = 0;
}

void SearchMarks::setCurrent(qsizetype start, qsizetype end) {
    // Filling adds to what is already marked, so the earlier match has to be cleared first.
    clearCurrent();
    const ScintillaCalls& sci = controlOf(editor_);
    sci.setIndicatorCurrent(indicators::CurrentMatch);
    sci.indicatorFillBytes(start, end - start);
    current_ = ByteRange{start, end - start};
}

void SearchMarks::clearCurrent() {
    if (!current_) return;
    clearIndicator(controlOf(editor_), indicators::CurrentMatch);
    current_.reset();
}

void SearchMarks::refresh() {
    if (!search_ || !search_->isValid()) return;
    const ScintillaCalls& sci = controlOf(editor_);
    const QWidget* view = editor_->viewport();
    qsizetype first = sci.byteAtPoint(0, 0);
    qsizetype last = sci.byteAtPoint(view->width(), view->height());
    if (last < first) std::swap(first, last);
    // A little of the text around the view, so that a match reaching into it from outside is
    // found whole; never more than Reach, however the page is laid out.
    const qsizetype length = sci.lengthBytes();
    // With bytes 5000 to 9000 in view on a long page, the stretch runs from 3976 to 10024. Both
    // ends are moved outwards to whole characters, so the search is not given half of one.
    const qsizetype start = alignToCharacter(sci, std::max<qsizetype>(0, first - 1024), false);
    qsizetype end = std::min(length, std::max(last, first) + 1024);
    end = alignToCharacter(sci, std::min(end, start + Reach), true);
    const QByteArrayView text = editor_->bytesIn(start, end - start);
    const size_t hash = qHash(text) ^ qHash(start);
    // Updates also come when only the caret moves; the marks in place are then still right.
    if (marked_.start == start && marked_.length == end - start && markedHash_ == hash) return;
    clearIndicator(sci, indicators::SearchMatch);
    // Recorded before the search runs, so an expression that fails as too costly is not tried
    // again until the stretch, its text or the search changes.
    marked_ = ByteRange{start, end - start};
    markedHash_ = hash;
    std::vector<ByteRange> found;
    try {
        search_->forEach(text, 0, -1, [&](const TextMatch& m) {
            // Offsets count from the start of the stretch: with start at 3976, a match at 24 lies
            // at 4000 in the buffer. Empty matches, such as x* can give, have no bytes to mark.
            if (m.end > m.start) found.push_back(ByteRange{start + m.start, m.length()});
            return true;
        });
    } catch (const Error&) {
        // An expression too costly to run: the bar says so when it searches; nothing is marked.
        return;
    }
    sci.setIndicatorCurrent(indicators::SearchMatch);
    for (const ByteRange& r : found)
        sci.indicatorFillBytes(r.start, r.length);
}

} // namespace bv
