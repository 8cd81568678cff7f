/*
 * Keeps a background marker on chosen lines of one editor and remembers the handle the control
 * gave for each. The control moves its markers along with the text, so a remembered handle is
 * checked with lineOf before mark uses it again.
 */
#include "document/LineMarks.h"

#include "document/EditorControl.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

namespace bv {

using Sci = QsciScintillaBase;

void LineMarks::attach(RichEdit* editor) {
    // Must run while editor_ is still the previous editor, or that one would keep its marks.
    clear();
    disconnect(watching_);
    editor_ = editor;
    if (editor == nullptr) return;
    const auto defineMarker = [editor] {
        const ScintillaCalls& sci = controlOf(editor);
        sci.markerDefine(Marker, Sci::SC_MARK_BACKGROUND);
        sci.markerSetBack(Marker,
                          controlColour(editor->colours().colour(EditorColour::ProblemLine)));
    };
    defineMarker();
    disconnect(colouring_);
    colouring_ = connect(editor, &RichEdit::coloursChanged, this, guarded(defineMarker));
    // A change takes the marks off the lines it touches.
    watching_ =
        connect(&editor->page(), &Page::changing, this, guarded([this](const PageChange& c) {
            if (editor_ == nullptr) return;
            const Page& page = editor_->page();
            const qsizetype first = page.lineOfByte(c.position);
            // A change that removes 10 bytes at 100 unmarks the lines of bytes 100 to 110; a plain
            // insertion unmarks one line.
            const qsizetype last = page.lineOfByte(c.position + c.removed);
            for (qsizetype line = first; line <= last; ++line)
                controlOf(editor_).markerDelete(line, Marker);
        }));
}

int LineMarks::mark(int line) {
    if (editor_ == nullptr) return -1;
    if (const auto it = handles_.constFind(line); it != handles_.cend() && lineOf(*it) == line)
        return *it;
    const int handle = static_cast<int>(controlOf(editor_).markerAdd(line, Marker));
    handles_.insert(line, handle);
    return handle;
}

int LineMarks::lineOf(int handle) const {
    if (editor_ == nullptr || handle < 0) return -1;
    return static_cast<int>(controlOf(editor_).markerLineFromHandle(handle));
}

bool LineMarks::marked(int line) const {
    if (editor_ == nullptr) return false;
    const qsizetype bits = controlOf(editor_).markersOnLine(line);
    // The control returns one bit for each marker number, so other markers on the line are masked
    // out.
    return (bits & (qsizetype(1) << Marker)) != 0;
}

void LineMarks::unmark(qsizetype first, qsizetype last) {
    if (editor_ == nullptr) return;
    for (qsizetype line = first; line <= last; ++line) {
        controlOf(editor_).markerDelete(line, Marker);
        handles_.remove(static_cast<int>(line));
    }
}

void LineMarks::clear() {
    handles_.clear();
    if (editor_ != nullptr) controlOf(editor_).markerDeleteAll(Marker);
}

} // namespace bv
