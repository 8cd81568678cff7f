// The panes beside the document area: the live preview, the page checker's problems and the
// site. The
// main window makes them; each follows the active document. Where each stands (which edge, or
// floating and where), how large it is and whether it is shown are kept in the settings file,
// in a section named after the pane, as soon as the user changes them, and come back when the
// main window is first shown, once the settings file is known.
#pragma once

#include <QObject>
#include <vector>

class QDockWidget;

namespace bv {

class TFrameForm;
class TLivePreview;
class TProblems;
class TSite;

class Docks : public QObject {
    Q_OBJECT
public:
    explicit Docks(TFrameForm& main);

    TLivePreview* LivePreview;
    TProblems* ProblemsPane;
    TSite* SitePane;

    // Live preview: shows or hides the preview.
    void showPreview(bool shown);
    // Check page: shows the problems and checks the active page.
    void checkActivePage();
    // Check spelling: shows the problems and lists the active page's misspelt words.
    void checkActivePageSpelling();
    // Check site: shows the problems of every page of the site in the folder.
    void checkSite(const QString& folder);
    // The main window's active document window changed.
    void documentActivated();
    // The program ends: the panes are hidden with it, which the user did not ask for.
    void programEnds() { ending_ = true; }

    // The share of the main window's width (beside it) or height (above or below it) that a
    // pane takes while the user has not sized it yet.
    static constexpr double PreviewShare = 0.4;
    static constexpr double ProblemsShare = 0.25;
    static constexpr double SiteShare = 0.2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The problems pane, shown and raised, for a check to begin.
    TProblems& shownProblems();
    struct Pane {
        QDockWidget* dock;
        Qt::DockWidgetArea byDefault;
        double share;
        bool sizedByUser = false; // in this run: the stored or default size is no longer applied
        int lastSize = -1;        // across its edge, as last applied or stored
    };
    void restore(Pane& pane);
    void follow(Pane& pane);
    // Gives a docked, shown pane the size it is to have, until the user sizes it.
    void applySize(Pane& pane);
    // After the user has dragged a pane's edge: its new size is kept.
    void keepSizes();
    void openLinkedPage(const QString& path);
    // Opens a page at a 1-based line and column.
    void openPageAt(const QString& path, int line, int column);

    TFrameForm& main_;
    std::vector<Pane> panes_;
    bool restored_ = false;
    bool ending_ = false;
};

} // namespace bv
