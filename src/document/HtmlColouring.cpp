#include "document/HtmlColouring.h"

#include "document/EditorControl.h"
#include "document/Indicators.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QEvent>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

// The indicators of the colouring: those of HTML's pieces from 24, those of CSS and scripts
// from indicators::CodePieces.
constexpr int FirstIndicator = 24;
constexpr int HtmlKinds = 7;
// The control draws an indicator with this flag in the colour of each range's value.
constexpr int ValueFore = 1;

constexpr ColourKind kindAt(int k) {
    return static_cast<ColourKind>(k);
}

void clearIndicators(const ScintillaCalls& sci, qsizetype from, qsizetype length) {
    for (int k = 0; k < ColourKinds; ++k) {
        sci.setIndicatorCurrent(HtmlColouring::indicator(kindAt(k)));
        sci.indicatorClearBytes(from, length);
    }
    sci.setIndicatorCurrent(indicators::ColourSwatch);
    sci.indicatorClearBytes(from, length);
}

} // namespace

int HtmlColouring::indicator(ColourKind kind) {
    const int k = static_cast<int>(kind);
    return k < HtmlKinds ? FirstIndicator + k : indicators::CodePieces + k - HtmlKinds;
}

QColor HtmlColouring::colour(ColourKind kind, const ColourSet& set) {
    return set.colour(colourRole(kind));
}

void HtmlColouring::defineIndicators() {
    const ScintillaCalls& sci = controlOf(editor_);
    for (int k = 0; k < ColourKinds; ++k) {
        sci.indicSetStyle(indicator(kindAt(k)), Sci::INDIC_TEXTFORE);
        sci.indicSetFore(indicator(kindAt(k)),
                         controlColour(colour(kindAt(k), editor_->colours())));
    }
}

HtmlColouring::HtmlColouring(RichEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("HtmlColouring"));
    defineIndicators();
    connect(editor, &RichEdit::coloursChanged, this, guarded([this] {
                if (editor_) defineIndicators();
            }));
    const ScintillaCalls& sci = controlOf(editor);
    // A swatch is a thick bar under the colour's name, in that colour.
    sci.indicSetStyle(indicators::ColourSwatch, Sci::INDIC_COMPOSITIONTHICK);
    sci.indicSetFlags(indicators::ColourSwatch, ValueFore);
    // A change makes everything from its line on uncoloured; the control tells of each one
    // before it is made, whoever makes it.
    connect(&editor->page(), &Page::changing, this,
            guarded([this](const PageChange& c) { changedAt(c.position); }));
    editor->viewport()->installEventFilter(this);
    editor->viewport()->update();
}

HtmlColouring::~HtmlColouring() = default;

void HtmlColouring::setEnabled(RichEdit& editor, bool on) {
    HtmlColouring* present = of(editor);
    if (on && present == nullptr) new HtmlColouring(&editor);
    if (on || present == nullptr) return;
    editor.viewport()->removeEventFilter(present);
    const ScintillaCalls& sci = controlOf(editor);
    clearIndicators(sci, 0, sci.lengthBytes());
    delete present;
}

HtmlColouring* HtmlColouring::of(const RichEdit& editor) {
    return editor.findChild<HtmlColouring*>(QString(), Qt::FindDirectChildrenOnly);
}

bool HtmlColouring::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && editor_ && watched == editor_->viewport())
        guard([this] { colourShown(); });
    return false; // the paint goes on, with the colours in place
}

qsizetype HtmlColouring::lineStartOf(qsizetype position) const {
    const ScintillaCalls& sci = controlOf(editor_);
    return sci.lineStartByte(sci.lineFromByte(position));
}

ColourState HtmlColouring::stateOfLineAt(qsizetype position) const {
    const ScintillaCalls& sci = controlOf(editor_);
    const qsizetype line = sci.lineFromByte(position);
    return line == 0 ? 0 : static_cast<ColourState>(sci.lineState(line));
}

void HtmlColouring::changedAt(qsizetype position) {
    const qsizetype start = lineStartOf(position);
    exact_ = std::min(exact_, start);
    if (islandTo_ > start) islandTo_ = start;
    if (islandTo_ <= islandFrom_) islandFrom_ = islandTo_ = 0;
}

void HtmlColouring::colourShown() {
    if (!editor_) return;
    const ByteRange shown = editor_->linesOnScreen();
    const qsizetype shownFrom = shown.start;
    const qsizetype shownTo = shown.start + shown.length;
    if (shownTo <= exact_) return;
    if (shownFrom - exact_ <= LeadIn) {
        colour(exact_, shownTo, stateOfLineAt(exact_));
        exact_ = shownTo;
        if (islandFrom_ < exact_) islandFrom_ = islandTo_ = 0;
        return;
    }
    // Far below what is coloured from the top: the colouring starts on the screen, from the
    // state that reading the lines above it gives, and keeps that stretch apart.
    if (islandTo_ > islandFrom_ && islandFrom_ <= shownFrom) {
        if (shownTo <= islandTo_) return;
        if (shownFrom - islandTo_ <= LeadIn) {
            colour(islandTo_, shownTo, stateOfLineAt(islandTo_));
            islandTo_ = shownTo;
            return;
        }
    }
    const qsizetype leadFrom = lineStartOf(std::max(exact_, shownFrom - LeadIn));
    // Below what is coloured, the state of the lead-in's first line is not known; the tags of
    // style sheets and scripts above it tell whether it lies in one.
    ColourState leadState = stateOfLineAt(leadFrom);
    if (leadFrom > exact_)
        leadState =
            rawTextStateAbove(
                [this](qsizetype from, qsizetype length) { return editor_->bytesIn(from, length); },
                leadFrom)
                .value_or(leadState);
    const ColourState state =
        scanColours(editor_->bytesIn(leadFrom, shownFrom - leadFrom), leadState).end;
    colour(shownFrom, shownTo, state);
    islandFrom_ = shownFrom;
    islandTo_ = shownTo;
}

void HtmlColouring::colour(qsizetype from, qsizetype to, ColourState state) {
    if (to <= from) return;
    const ScintillaCalls& sci = controlOf(editor_);
    const ColourScan scan = scanColours(editor_->bytesIn(from, to - from), state);
    clearIndicators(sci, from, to - from);
    int current = -1;
    for (const ColourSpan& s : scan.spans) {
        const int wanted = indicator(s.kind);
        if (wanted != current) sci.setIndicatorCurrent(wanted);
        current = wanted;
        sci.indicatorFillBytes(from + s.start, s.length);
    }
    sci.setIndicatorCurrent(indicators::ColourSwatch);
    for (const Swatch& w : scan.swatches) {
        sci.setIndicatorValue(Sci::SC_INDICVALUEBIT | controlColour(QColor(w.rgb)));
        sci.indicatorFillBytes(from + w.start, w.length);
    }
    sci.setIndicatorValue(1);
    qsizetype line = sci.lineFromByte(from);
    for (const ColourState s : scan.lineStates)
        sci.setLineState(++line, s);
}

} // namespace bv
