// The live preview: a pane beside the document area that shows the active page as a browser
// engine (Qt WebEngine) renders it, from the text in its editor rather than its file, a moment
// after typing pauses. It reaches no network unless the preferences allow it, opens no window,
// lets no script read the files on the disk, and follows no link itself: a link the user
// clicks opens in a document window when it leads to a local page and in the desktop's browser
// otherwise, and anything the page does by itself to go elsewhere is dropped. A click in it
// puts the caret at the source of what was clicked, and the caret moving in the source brings
// its element into view.
#pragma once

#include "external/PageWatch.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWebEngineProfile;
class QWebEngineView;
class QWebEnginePage;

namespace bv {

class LatestJob;

// Readies the browser engine; main() calls it before the application object exists.
void prepareBrowserEngine();
// Whether the context the engine's drawing shares has been created: by the first start of the
// engine in a live preview pane, not before.
bool sharedContextCreated();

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
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Page;
    class Server;
    class NetworkGuard;

    void startEngine();
    void applyPreferences();
    // Takes the page's text now (or, of a page too large to show whole, the part on screen)
    // and shows it once it is marked, unless it is what the pane shows already.
    void refresh();
    void display(const QByteArray& marked, bool same, const QString& path);
    // The screen of a page shown by its part moved off that part.
    void screenMoved();
    void loaded(bool ok);
    // The page asks to go to this address: handed on only when it is the link the user just
    // clicked or chose with a key in the pane.
    void navigationAsked(const QUrl& url, bool inFrame);
    // The user pressed or typed in the pane a moment ago and nothing was handed on for it yet.
    bool gestureOpen() const;
    // Hands the address on when it is the link the user's last press or key was given to.
    void handOnIfClicked(const QUrl& url);
    void handOn(const QUrl& url);
    // Real input reached the engine (a press at this point, or a key).
    void userInput(const QPoint* at);
    void frameProbed(quint64 serial, bool onFrame);
    // What the user's last press or key in the page was given to, as the preview's own script
    // saw it: called only when that came moments ago, during the latest gesture.
    void lastInput(std::function<void(qsizetype source, const QUrl& link)> then);
    void linkClicked(const QUrl& url);
    // The press was a click: the caret goes to the source of what was pressed on.
    void clicked();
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
    QString shownPath_;    // the page on screen, or on its way there
    QByteArray shownText_; // the text it was given
    // The bytes of the page shown by its part; -1 when the page is shown whole.
    qsizetype partFrom_ = -1;
    qsizetype partTo_ = -1;
    QPointF scroll_; // where the page on screen was scrolled to before this text came
    bool keepScroll_ = false;
    bool reading_ = false; // a text is being read into the pane
    bool stale_ = false;   // the page changed while the pane was hidden
    QPoint pressedAt_{-1, -1};
    qsizetype placedAt_ = -1; // where a click in the pane put the caret, not to be revealed

    // The latest press or key the user gave the pane, and the link it was given to.
    struct Gesture {
        quint64 serial = 0;
        qint64 at = -1;       // on clock_
        DocumentRef document; // the document the pane showed
        bool probed = false;  // whether it went into a frame is known
        bool onFrame = false;
        bool used = false;  // one gesture hands on one address at most
        bool press = false; // a press (else a key)
        QPointF point;      // where the press was, in the page's own units
        QList<QUrl> asked;  // frames' addresses that came before the probe's answer
    };
    QElapsedTimer clock_;
    Gesture gesture_;
};

} // namespace bv
