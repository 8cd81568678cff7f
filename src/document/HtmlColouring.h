// Live colouring of the page's HTML in an editor: tags, attribute names and values, character
// references, comments, and the pieces of its style sheets and scripts get a colour of their
// own as the user types, and a colour a style sheet names gets a swatch of that colour. The
// colours are indicators drawn over the text's own colour, so the display attributes (the
// styles of Color tags and Page layout) stay as they are beneath them and show again once the
// colouring goes. Only what comes on screen is coloured, just before it is painted.
#pragma once

#include "document/ColourScan.h"
#include "document/EditorColours.h"
#include "document/HtmlTokens.h"

#include <QColor>
#include <QObject>
#include <QPointer>

namespace bv {

class RichEdit;

class HtmlColouring : public QObject {
    Q_OBJECT
public:
    // Colours the editor's page for as long as it lives.
    explicit HtmlColouring(RichEdit* editor);
    // Leaves the editor as it is: it may be going too.
    ~HtmlColouring() override;
    HtmlColouring(const HtmlColouring&) = delete;
    HtmlColouring& operator=(const HtmlColouring&) = delete;

    // Switches an editor's colouring on, or off with its colours; the colouring is the
    // editor's child.
    static void setEnabled(RichEdit& editor, bool on);
    static HtmlColouring* of(const RichEdit& editor);

    // The indicator and the colour of each kind of piece, in a set of colours.
    static int indicator(ColourKind kind);
    static QColor colour(ColourKind kind, const ColourSet& set = lightColours());
    static int indicator(HtmlToken kind) { return indicator(static_cast<ColourKind>(kind)); }
    static QColor colour(HtmlToken kind, const ColourSet& set = lightColours()) {
        return colour(static_cast<ColourKind>(kind), set);
    }
    // How far above the screen the colouring looks for the state it starts from when the
    // screen is far below what has been coloured from the top of the page.
    static constexpr qsizetype LeadIn = 64 * 1024;

    // Colours what the screen shows now, if it is not coloured yet; the paint does this too.
    void colourShown();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Gives the indicators the colours of the editor's set.
    void defineIndicators();
    // Colours bytes [from, to), which begin a line in the given state.
    void colour(qsizetype from, qsizetype to, ColourState state);
    ColourState stateOfLineAt(qsizetype position) const;
    qsizetype lineStartOf(qsizetype position) const;
    void changedAt(qsizetype position);

    QPointer<RichEdit> editor_;
    // Everything before exact_ is coloured, from the start of the page on.
    qsizetype exact_ = 0;
    // A stretch coloured from a state found by looking LeadIn bytes above it, when the screen
    // went far below exact_; empty when islandTo_ <= islandFrom_.
    qsizetype islandFrom_ = 0;
    qsizetype islandTo_ = 0;
};

} // namespace bv
