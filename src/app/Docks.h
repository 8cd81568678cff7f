// The panes beside the document area: the live preview and the page checker's problems. The
// main window makes them; each follows the active document, and where it stands (which edge,
// or floating and where) and whether it is shown are kept in the settings file, in a section
// named after the pane, as soon as they change.
#pragma once

#include <QObject>

class QDockWidget;

namespace bv {

class TFrameForm;
class TLivePreview;
class TProblems;

class Docks : public QObject {
    Q_OBJECT
public:
    explicit Docks(TFrameForm& main);

    TLivePreview* LivePreview;
    TProblems* ProblemsPane;

    // Live preview: shows or hides the preview.
    void showPreview(bool shown);
    // Check page: shows the problems and checks the active page.
    void checkActivePage();
    // The main window's active document window changed.
    void documentActivated();

private:
    void place(QDockWidget* dock, Qt::DockWidgetArea byDefault);
    void openLinkedPage(const QString& path);

    TFrameForm& main_;
};

} // namespace bv
