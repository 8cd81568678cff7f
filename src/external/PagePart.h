// The part of a page too large to be previewed or checked whole as the user types that stands
// for the lines on screen: the page's head (everything up to its BODY start tag, with the style
// sheets), the start tags of the elements open where the part begins, and the part's whole
// lines. Pure text work on copies of a few small ranges of the page, which the user-interface
// thread takes and a worker puts together.
#pragma once

#include "external/PageCheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <atomic>
#include <utility>

namespace bv {

class Page;

// The pages larger than these are previewed, and checked as the user types, by the part on
// screen: Tidy takes about 80 ms for a MB, the browser engine longer.
inline constexpr qsizetype PreviewWholeLimit = 10 * 1024 * 1024;
inline constexpr qsizetype CheckWholeLimit = 512 * 1024;

struct PagePart {
    QByteArray begin;          // the page's first bytes, where its head is looked for
    QByteArray before;         // the bytes before the part, where its open elements are found
    qsizetype beforeStart = 0; // where `before` begins in the page
    QByteArray part;           // whole lines of the page
    qsizetype partStart = 0;   // where the part begins in the page
    qsizetype firstLine = 0;   // the part's first line (0-based)
    qsizetype lastLine = 0;    // its last line
    qsizetype lineCount = 0;   // the page's lines
    qsizetype pageSize = 0;    // the page's bytes

    // Whether the part is the page's start, head and all (begin and before are then empty).
    bool fromStart() const { return partStart == 0; }
};

// How much of the page's start is searched for its head, how much before the part for the
// elements open there, and how much is taken above and below the bytes asked for.
inline constexpr qsizetype HeadLookout = 256 * 1024;
inline constexpr qsizetype OpenLookBack = 64 * 1024;
inline constexpr qsizetype PartMargin = 32 * 1024;

// Takes the whole lines around the bytes [from, to) of the page with a margin, and the ranges
// that the head and the open elements are found in: a few hundred KB, whatever the page's size.
PagePart takePart(const Page& page, qsizetype from, qsizetype to);

// Where the head ends in the page's first bytes: behind its BODY start tag; -1 when they hold
// none.
qsizetype headEnd(QByteArrayView begin);

// The start tags (offset and length in the text) of the elements still open at the end of a
// text, outermost first, as a browser would have them open there: void elements and those an
// end tag closed are not, and a paragraph, list item, cell or row ends where the next one (or,
// for a paragraph, a block) begins. With wrappersOnly, only the outermost of them up to the
// first that came after an element of its parent had ended: the elements that wrap the whole
// page rather than the section of it that the text ends in.
QList<std::pair<qsizetype, qsizetype>> openElements(QByteArrayView text, bool wrappersOnly = false);

// What the preview shows for a part: the head, the note (HTML, put where the body begins), the
// open elements' start tags and the part, every start tag marked with its offset in the page
// (markSourceOffsets).
QByteArray previewOfPart(const PagePart& part, QByteArrayView note);

// The text a part is checked by (the head, the open elements' start tags on one line of their
// own, then the part) and the 1-based line of that text where the part's first line stands.
std::pair<QByteArray, int> checkTextOfPart(const PagePart& part);

// The problems found in a part's text that lie in the part, on the page's lines: those of the
// head and of the open elements go, and so do those of the part's last line, where the
// elements the cut leaves open are reported (unless the part ends the page).
QList<Problem> problemsInPart(const QList<Problem>& found, const PagePart& part, int partLine);

// The check of a part: checkPage on its text, its rows on the page's lines.
CheckResult checkPart(const PagePart& part, const QString& folder,
                      const std::atomic_bool& cancelled);

} // namespace bv
