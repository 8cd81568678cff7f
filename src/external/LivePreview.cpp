#include "external/LivePreview.h"

#include "document/ChildWeb.h"
#include "external/PageWatch.h"
#include "external/PreviewSource.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QBuffer>
#include <QChildEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <atomic>
#include <unistd.h>

namespace bv {

namespace {

// Runs in the preview's own script world, apart from the page's scripts and whether or not
// the page may run any: finds the source offset of what stands at a point, and brings the
// element whose start tag stands last at or before an offset into view.
const char* const SourceScript = R"JS(
(function () {
  var attr = 'data-branvel-at';
  var marks = null;
  function at(e) { return parseInt(e.getAttribute(attr), 10); }
  window.branvelSourceAt = function (x, y) {
    for (var e = document.elementFromPoint(x, y); e; e = e.parentElement)
      if (e.hasAttribute && e.hasAttribute(attr)) return at(e);
    return -1;
  };
  window.branvelReveal = function (offset) {
    if (marks === null) {
      marks = Array.prototype.slice.call(document.querySelectorAll('[' + attr + ']'));
      marks.sort(function (a, b) { return at(a) - at(b); });
    }
    var lo = 0, hi = marks.length - 1, found = -1;
    while (lo <= hi) {
      var mid = (lo + hi) >> 1;
      if (at(marks[mid]) <= offset) { found = mid; lo = mid + 1; } else { hi = mid - 1; }
    }
    for (var i = found; i >= 0; --i) {
      if (marks[i].isConnected && marks[i].getClientRects().length > 0) {
        marks[i].scrollIntoView({block: 'nearest', inline: 'nearest'});
        return at(marks[i]);
      }
    }
    return -1;
  };
})();
)JS";

bool sameDocument(const QUrl& a, const QUrl& b) {
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

} // namespace

void prepareBrowserEngine() {
    // The engine shares its drawing contexts with the program's windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QWebEngineUrlScheme scheme(PreviewScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Pages served under it are local content: they may load the files beside them and
    // "file:" addresses, and no page from the network may load them.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    // The engine's sandbox cannot start for the root user (as which build machines and
    // containers run the program and its tests) and the engine then refuses to start at all;
    // so for root alone it runs without it. Everyone else keeps the sandbox.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Without a window system that can draw with a GPU (the offscreen and minimal platforms
    // the tests use, or no display at all), the engine draws in software from the start
    // instead of trying the GPU first. Elsewhere it falls back to software by itself when the
    // GPU does not work.
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    const bool noDisplay =
        !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (qpa.startsWith("offscreen") || qpa.startsWith("minimal") || noDisplay) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu")) {
            flags += flags.isEmpty() ? "--disable-gpu" : " --disable-gpu";
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        }
    }
}

// ---- the engine's parts ----

// The page in the pane: it follows no link and opens no window.
class TLivePreview::Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, TLivePreview* preview)
        : QWebEnginePage(profile, preview), preview_(preview) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type == NavigationTypeLinkClicked) {
            // A link to a place in the page itself moves within it.
            if (isMainFrame && url.hasFragment() && sameDocument(url, this->url())) return true;
            guard([&] { preview_->linkClicked(url); });
            return false;
        }
        // The pane goes only where the preview sends it (and its frames load as the profile
        // lets them); a script or a refresh that would take it elsewhere stays where it is.
        return !isMainFrame || type == NavigationTypeTyped;
    }

    QWebEnginePage* createWindow(WebWindowType) override {
        // A link that asks for a window of its own comes through a page that is never shown:
        // its first address is handed over like a link clicked, and the page goes.
        return new Catcher(profile(), this, preview_);
    }

private:
    class Catcher : public QWebEnginePage {
    public:
        Catcher(QWebEngineProfile* profile, QObject* parent, TLivePreview* preview)
            : QWebEnginePage(profile, parent), preview_(preview) {}

    protected:
        bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
            if (url.scheme() == QLatin1String("about")) return false;
            if (!handed_) guard([&] { preview_->linkClicked(url); });
            handed_ = true;
            deleteLater();
            return false;
        }

    private:
        TLivePreview* preview_;
        bool handed_ = false;
    };

    TLivePreview* preview_;
};

// Serves the page under the preview's scheme from the text handed to it, and the files beside
// it from the disk.
class TLivePreview::Server : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setPage(const QString& path, const QByteArray& html) {
        path_ = path;
        html_ = html;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        guard([&] {
            const QString path = job->requestUrl().path();
            if (path == path_) {
                auto* buffer = new QBuffer(job);
                buffer->setData(html_);
                buffer->open(QIODevice::ReadOnly);
                // The editor's text is UTF-8 whatever the page's own META says.
                job->reply("text/html;charset=utf-8", buffer);
                return;
            }
            auto* file = new QFile(path, job);
            if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            job->reply(QMimeDatabase().mimeTypeForFile(path).name().toUtf8(), file);
        });
    }

private:
    QString path_;
    QByteArray html_;
};

// Lets through only addresses of the disk, data addresses and the preview's own, unless the
// preferences let the preview load from the network.
class TLivePreview::NetworkGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    std::atomic_bool remote{false};

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme().toLower();
        for (const char* local : {"file", "data", "blob", "about", PreviewScheme})
            if (scheme == QLatin1String(local)) return;
        if (!remote.load()) info.block(true);
    }
};

// ---- the pane ----

TLivePreview::TLivePreview(QWidget* parent)
    : QDockWidget(QStringLiteral("Live preview"), parent), marking_(new LatestJob(this)) {
    setObjectName(QStringLiteral("TLivePreview"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    typing_.setSingleShot(true);
    typing_.setInterval(TypingPause);
    connect(&typing_, &QTimer::timeout, this, guarded([this] { refresh(); }));
    caret_.setSingleShot(true);
    caret_.setInterval(100);
    connect(&caret_, &QTimer::timeout, this, guarded([this] { revealCaret(); }));
    connect(&Preferences::current(), &Preferences::changed, this, guarded([this] {
        if (view_ == nullptr) return;
        applyPreferences();
        shownPath_.clear(); // shown afresh, as the new preferences allow
        refresh();
    }));
}

TLivePreview::~TLivePreview() {
    // The page goes before its profile.
    delete view_;
    delete page_;
}

QWebEnginePage* TLivePreview::page() const {
    return page_;
}

void TLivePreview::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    guard([this] {
        if (view_ == nullptr)
            startEngine();
        else if (stale_)
            refresh();
    });
}

void TLivePreview::startEngine() {
    profile_ = new QWebEngineProfile(this); // off the record: nothing is kept on the disk
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    server_ = new Server(this);
    profile_->installUrlSchemeHandler(PreviewScheme, server_);
    guard_ = new NetworkGuard(this);
    profile_->setUrlRequestInterceptor(guard_);
    QWebEngineScript script;
    script.setName(QStringLiteral("branvel-source"));
    script.setSourceCode(QLatin1String(SourceScript));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    profile_->scripts()->insert(script);

    page_ = new Page(profile_, this);
    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("PreviewView"));
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->installEventFilter(this);
    setWidget(view_);
    applyPreferences();
    connect(page_, &QWebEnginePage::loadFinished, this, guarded([this](bool) { loaded(); }));
    refresh();
}

void TLivePreview::applyPreferences() {
    QWebEngineSettings* s = profile_->settings();
    const bool remote = Preferences::current().flag(QStringLiteral("PreviewRemote"));
    guard_->remote = remote;
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, remote);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled,
                    Preferences::current().flag(QStringLiteral("PreviewScripts")));
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

void TLivePreview::follow(TEditForm* document) {
    if (document != nullptr && document == document_) return;
    for (const auto& c : watching_)
        disconnect(c);
    watching_.clear();
    document_ = document;
    typing_.stop();
    if (document != nullptr) {
        watching_ << connect(&document->Editor->page(), &bv::Page::changing, this,
                             guarded([this](const bv::PageChange&) { typing_.start(); }));
        watching_ << connect(document->Editor, &QsciScintilla::cursorPositionChanged, this,
                             guarded([this] { caret_.start(); }));
        // A page saved under another name has its relative addresses elsewhere.
        watching_ << connect(document, &QWidget::windowTitleChanged, this,
                             guarded([this] { refresh(); }));
        watching_ << connect(document, &QObject::destroyed, this,
                             guarded([this] { follow(nullptr); }));
    }
    refresh();
}

void TLivePreview::refresh() {
    typing_.stop();
    // A hidden pane shows the page in force when it is shown again.
    stale_ = view_ == nullptr || isHidden();
    if (stale_) return;
    if (document_ == nullptr) {
        marking_->cancel();
        shownPath_.clear();
        keepScroll_ = false;
        page_->setHtml(QString());
        return;
    }
    QByteArray text = document_->Editor->pageUtf8();
    const QString path = pagePath(*document_);
    marking_->start(
        [text = std::move(text)](const std::atomic_bool&) { return markSourceOffsets(text); },
        [this, path](const QByteArray& marked) { display(marked, path); });
}

void TLivePreview::display(const QByteArray& marked, const QString& path) {
    // The same page shown anew keeps its place; another page starts at its top.
    keepScroll_ = path == shownPath_;
    scroll_ = page_->scrollPosition();
    shownPath_ = path;
    server_->setPage(path, marked);
    page_->load(previewUrl(path));
}

void TLivePreview::loaded() {
    if (!keepScroll_ || scroll_.isNull()) {
        emit rendered();
        return;
    }
    page_->runJavaScript(
        QStringLiteral("window.scrollTo(%1, %2)").arg(scroll_.x()).arg(scroll_.y()),
        QWebEngineScript::ApplicationWorld, [self = QPointer<TLivePreview>(this)](const QVariant&) {
            guard([&] {
                if (self) emit self->rendered();
            });
        });
}

void TLivePreview::linkClicked(const QUrl& url) {
    const LinkTarget target = linkTarget(url);
    switch (target.kind) {
    case LinkTarget::Kind::Page:
        emit pageLinked(target.path);
        break;
    case LinkTarget::Kind::LocalFile:
        platform().openWithDesktop(target.path);
        break;
    case LinkTarget::Kind::Address:
        platform().openAddress(target.address);
        break;
    }
}

bool TLivePreview::eventFilter(QObject* watched, QEvent* e) {
    // The engine draws into a widget of its own inside the view: clicks are seen there.
    if (watched == view_ && e->type() == QEvent::ChildAdded)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            child->installEventFilter(this);
    if (watched != view_ && watched->parent() == view_) {
        // The second press of a double click comes as a double click of its own.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            pressedAt_ = m->button() == Qt::LeftButton ? m->position().toPoint() : QPoint(-1, -1);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint at = m->position().toPoint();
            // A click, not the end of a selection dragged in the page.
            if (m->button() == Qt::LeftButton && pressedAt_.x() >= 0 &&
                (at - pressedAt_).manhattanLength() <= 4)
                guard([&] { clicked(at); });
            pressedAt_ = QPoint(-1, -1);
        }
    }
    return QDockWidget::eventFilter(watched, e);
}

void TLivePreview::clicked(QPoint at) {
    if (document_ == nullptr) return;
    const QPointF css = QPointF(at) / page_->zoomFactor();
    page_->runJavaScript(QStringLiteral("window.branvelSourceAt ? branvelSourceAt(%1, %2) : -1")
                             .arg(css.x())
                             .arg(css.y()),
                         QWebEngineScript::ApplicationWorld,
                         [self = QPointer<TLivePreview>(this),
                          clickedIn = DocumentRef(document_)](const QVariant& v) {
                             guard([&] {
                                 if (self) self->goToSource(clickedIn, v.toLongLong());
                             });
                         });
}

void TLivePreview::goToSource(const DocumentRef& document, qsizetype offset) {
    // The answer counts only for the page it was asked of (a link clicked meanwhile may have
    // opened another).
    if (document == nullptr || document != document_ || offset < 0) return;
    RichEdit& e = *document->Editor;
    const qsizetype index = offset <= e.utf8().size() ? e.bytesToIndex(offset) : e.textLength();
    e.setSelStart(index);
    e.ensureCursorVisible();
    e.setFocus();
}

void TLivePreview::revealCaret() {
    if (view_ == nullptr || document_ == nullptr || isHidden()) return;
    const RichEdit& e = *document_->Editor;
    page_->runJavaScript(QStringLiteral("window.branvelReveal && branvelReveal(%1)")
                             .arg(e.indexToBytes(e.selStart())),
                         QWebEngineScript::ApplicationWorld);
}

} // namespace bv
