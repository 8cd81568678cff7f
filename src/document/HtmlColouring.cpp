#include "document/HtmlColouring.h"

#include "document/EditorControl.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QEvent>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

// The indicators of the colouring, one for each kind of piece; others of the program's own
// use the container indicators below these.
constexpr int FirstIndicator = 24;

long bgr(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

constexpr HtmlToken AllKinds[] = {HtmlToken::Tag,
                                  HtmlToken::AttributeName,
                                  HtmlToken::AttributeValue,
                                  HtmlToken::CharacterReference,
                                  HtmlToken::Comment,
                                  HtmlToken::Script,
                                  HtmlToken::Style};

} // namespace

int HtmlColouring::indicator(HtmlToken kind) {
    return FirstIndicator + static_cast<int>(kind);
}

QColor HtmlColouring::colour(HtmlToken kind) {
    switch (kind) {
    case HtmlToken::Tag:
        return QColor(0x00, 0x00, 0xC0);
    case HtmlToken::AttributeName:
        return QColor(0x80, 0x00, 0x80);
    case HtmlToken::AttributeValue:
        return QColor(0xB0, 0x30, 0x00);
    case HtmlToken::CharacterReference:
        return QColor(0x00, 0x80, 0x80);
    case HtmlToken::Comment:
        return QColor(0x00, 0x80, 0x00);
    case HtmlToken::Script:
        return QColor(0x80, 0x60, 0x00);
    case HtmlToken::Style:
        return QColor(0x60, 0x60, 0x60);
    }
    return QColor(Qt::black);
}

HtmlColouring::HtmlColouring(RichEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("HtmlColouring"));
    const ScintillaCalls& sci = controlOf(editor);
    for (const HtmlToken kind : AllKinds) {
        sci(Sci::SCI_INDICSETSTYLE, indicator(kind), Sci::INDIC_TEXTFORE);
        sci(Sci::SCI_INDICSETFORE, indicator(kind), bgr(colour(kind)));
    }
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
    const qsizetype length = sci(Sci::SCI_GETLENGTH);
    for (const HtmlToken kind : AllKinds) {
        sci(Sci::SCI_SETINDICATORCURRENT, indicator(kind));
        sci(Sci::SCI_INDICATORCLEARRANGE, 0, length);
    }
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
    return sci(Sci::SCI_POSITIONFROMLINE, sci(Sci::SCI_LINEFROMPOSITION, position));
}

HtmlState HtmlColouring::stateOfLineAt(qsizetype position) const {
    const ScintillaCalls& sci = controlOf(editor_);
    const qsizetype line = sci(Sci::SCI_LINEFROMPOSITION, position);
    return line == 0 ? HtmlTextState : static_cast<HtmlState>(sci(Sci::SCI_GETLINESTATE, line));
}

void HtmlColouring::changedAt(qsizetype position) {
    const qsizetype start = lineStartOf(position);
    exact_ = std::min(exact_, start);
    if (islandTo_ > start) islandTo_ = start;
    if (islandTo_ <= islandFrom_) islandFrom_ = islandTo_ = 0;
}

void HtmlColouring::colourShown() {
    if (!editor_) return;
    const ScintillaCalls& sci = controlOf(editor_);
    const qsizetype length = sci(Sci::SCI_GETLENGTH);
    const qsizetype lines = sci(Sci::SCI_GETLINECOUNT);
    const qsizetype firstShown = sci(Sci::SCI_GETFIRSTVISIBLELINE);
    const qsizetype firstLine = sci(Sci::SCI_DOCLINEFROMVISIBLE, firstShown);
    const qsizetype lastLine =
        sci(Sci::SCI_DOCLINEFROMVISIBLE, firstShown + sci(Sci::SCI_LINESONSCREEN) + 1);
    const qsizetype shownFrom = sci(Sci::SCI_POSITIONFROMLINE, firstLine);
    const qsizetype shownTo =
        lastLine + 1 < lines ? sci(Sci::SCI_POSITIONFROMLINE, lastLine + 1) : length;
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
    const HtmlState state =
        scanHtml(editor_->bytesIn(leadFrom, shownFrom - leadFrom), stateOfLineAt(leadFrom)).end;
    colour(shownFrom, shownTo, state);
    islandFrom_ = shownFrom;
    islandTo_ = shownTo;
}

void HtmlColouring::colour(qsizetype from, qsizetype to, HtmlState state) {
    if (to <= from) return;
    const ScintillaCalls& sci = controlOf(editor_);
    const HtmlScan scan = scanHtml(editor_->bytesIn(from, to - from), state);
    for (const HtmlToken kind : AllKinds) {
        sci(Sci::SCI_SETINDICATORCURRENT, indicator(kind));
        sci(Sci::SCI_INDICATORCLEARRANGE, from, to - from);
    }
    int current = -1;
    for (const HtmlSpan& s : scan.spans) {
        const int wanted = indicator(s.kind);
        if (wanted != current) sci(Sci::SCI_SETINDICATORCURRENT, wanted);
        current = wanted;
        sci(Sci::SCI_INDICATORFILLRANGE, from + s.start, s.length);
    }
    qsizetype line = sci(Sci::SCI_LINEFROMPOSITION, from);
    for (const HtmlState s : scan.lineStates)
        sci(Sci::SCI_SETLINESTATE, ++line, s);
}

} // namespace bv
