// The live preview: a pane beside the document area that shows the active page as a browser
// engine (Qt WebEngine) renders it, from the text in its editor rather than its file, a moment
// after typing pauses. It reaches no network unless the preferences allow it, opens no window,
// and follows no link itself: a link to a local page opens that page in a document window,
// any other goes to the desktop's browser. A click in it puts the caret at the source of what
// was clicked, and the caret moving in the source brings its element into view.
#pragma once

#include "external/PageWatch.h"

#include <QDockWidget>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QWebEngineProfile;
class QWebEngineView;
class QWebEnginePage;

namespace bv {

class LatestJob;

// Readies the browser engine; main() calls it before the application object exists.
void prepareBrowserEngine();

class TLivePreview : public QDockWidget {
    Q_OBJECT
public:
    explicit TLivePreview(QWidget* parent);
    ~TLivePreview() override;

    // Shows this document's page from now on; nullptr shows nothing.
    void follow(TEditForm* document);
    TEditForm* document() const { return document_; }

    // The engine's view and page: none until the pane is first shown.
    QWebEngineView* view() const { return view_; }
    QWebEnginePage* page() const;

signals:
    // A text of the page is on screen.
    void rendered();
    // A link to a page on the local disk was clicked.
    void pageLinked(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Page;
    class Server;
    class NetworkGuard;

    void startEngine();
    void applyPreferences();
    // Takes the page's text now and shows it once it is marked.
    void refresh();
    void display(const QByteArray& marked, const QString& path);
    void loaded();
    void linkClicked(const QUrl& url);
    void clicked(QPoint at);
    void goToSource(const DocumentRef& document, qsizetype offset);
    void revealCaret();

    DocumentRef document_;
    QList<QMetaObject::Connection> watching_;
    QTimer typing_;
    QTimer caret_;
    LatestJob* marking_;
    QWebEngineProfile* profile_ = nullptr;
    Page* page_ = nullptr;
    Server* server_ = nullptr;
    NetworkGuard* guard_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QString shownPath_; // the page on screen, or on its way there
    QPointF scroll_;    // where the page on screen was scrolled to before this text came
    bool keepScroll_ = false;
    bool stale_ = false; // the page changed while the pane was hidden
    QPoint pressedAt_{-1, -1};
};

} // namespace bv
