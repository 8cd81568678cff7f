#include "external/LivePreview.h"

#include "document/ChildWeb.h"
#include "external/PagePart.h"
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
#include <QGuiApplication>
#include <QLocale>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <atomic>
#include <functional>
#include <unistd.h>
#include <utility>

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
  window.branvelReveal = function (offset, atTop) {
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
        marks[i].scrollIntoView({block: atTop ? 'start' : 'nearest', inline: 'nearest'});
        // Scrolled by whole pixels, an element that ends between two is left short of the
        // view by the fraction: one pixel more shows it whole.
        var r = marks[i].getBoundingClientRect(), over = r.bottom - window.innerHeight;
        if (over > 0 && over < 1 && r.top >= 1) window.scrollBy(0, 1);
        return at(marks[i]);
      }
    }
    return -1;
  };
  // The user's own last press or key in the page, as the page got it: what it was given to
  // (the source of the marked element, and the address of the link, if any) and when. Events
  // that scripts make are not trusted, and this world sees them first.
  var lastInput = null;
  function linkOf(e) {
    for (; e; e = e.parentElement) {
      var tag = e.localName;
      if ((tag === 'a' || tag === 'area') && typeof e.href === 'string' && e.hasAttribute('href'))
        return e.href;
    }
    return '';
  }
  function noteInput(event) {
    if (!event.isTrusted) return;
    var e = event.target;
    if (e && e.nodeType !== 1) e = e.parentElement;
    var source = -1;
    for (var s = e; s; s = s.parentElement)
      if (s.hasAttribute && s.hasAttribute(attr)) { source = at(s); break; }
    lastInput = {time: performance.now(), source: source, link: linkOf(e),
                 press: event.type === 'mousedown', x: event.clientX, y: event.clientY};
  }
  window.addEventListener('mousedown', noteInput, true);
  window.addEventListener('keydown', noteInput, true);
  // The last input, when it is of the kind asked for (a press at this point, or a key).
  window.branvelLastInput = function (press, x, y) {
    var i = lastInput;
    if (i === null || i.press !== press ||
        (press && (Math.abs(i.x - x) > 1.5 || Math.abs(i.y - y) > 1.5)))
      return [-1, '', -1];
    return [i.source, i.link, performance.now() - i.time];
  };
  // Whether a press at a point, or a key, goes into a frame (whose events this world does not
  // see).
  function isFrame(e) {
    return !!e && ['iframe', 'frame', 'object', 'embed'].indexOf(e.localName) >= 0;
  }
  window.branvelFrameAt = function (x, y) { return isFrame(document.elementFromPoint(x, y)); };
  window.branvelFrameFocused = function () { return isFrame(document.activeElement); };
})();
)JS";

// How long after the user's press or key in the pane the page may still go to the link it
// was given to: a click's navigation comes within milliseconds, a loaded machine's well within
// this.
constexpr qint64 GestureWindow = 1500;
// How much earlier than the program the page may see the user's press or key (the two clocks
// are read at different moments).
constexpr qint64 InputSlack = 250;
// How soon the page is asked again about an input it has not seen yet.
constexpr int InputRetry = 20;

// The kinds of request by which a page's scripts read what they load (fetch, XMLHttpRequest,
// beacons, reports, prefetches): none of them may load a file of the disk.
bool scriptReads(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
    case QWebEngineUrlRequestInfo::ResourceTypePing:
    case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
    case QWebEngineUrlRequestInfo::ResourceTypePrefetch:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
    case QWebEngineUrlRequestInfo::ResourceTypeUnknown:
        return true;
    default:
        return false;
    }
}

// Two spellings of one address: the engine's and a script's.
bool sameAddress(const QUrl& a, const QUrl& b) {
    return a.isValid() && a.adjusted(QUrl::NormalizePathSegments).toEncoded() ==
                              b.adjusted(QUrl::NormalizePathSegments).toEncoded();
}

// An address whose load never leaves the machine.
bool onMachine(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    for (const char* local : {"file", "data", "blob", "about", PreviewScheme, FrameScheme})
        if (scheme == QLatin1String(local)) return true;
    return false;
}

bool sameDocument(const QUrl& a, const QUrl& b) {
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

// The line at the top of the preview of a page shown by its part: what is shown of it.
QByteArray partNote(const PagePart& part) {
    const QLocale locale;
    const QString text =
        QCoreApplication::translate("bv::TLivePreview",
                                    "This page is too large to preview whole (%1 MB): lines %2 to "
                                    "%3 of %4, around the lines on screen, are shown.")
            .arg(locale.toString(static_cast<double>(part.pageSize) / (1024 * 1024), 'f', 1),
                 locale.toString(part.firstLine + 1), locale.toString(part.lastLine + 1),
                 locale.toString(part.lineCount));
    return QByteArrayLiteral(
               "<div id=\"branvel-part\" style=\"all: initial; display: block; position: sticky; "
               "top: 0; z-index: 2147483647; background: #ffffe1; color: #000; font: 13px "
               "sans-serif; padding: 3px 6px; border-bottom: 1px solid #c8c88c\">") +
           text.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</div>");
}

struct Marked {
    QByteArray text;
    bool same = false; // the text the pane was given last
};

} // namespace

} // namespace bv

// Qt's own setter of the context every OpenGL context of the program shares with (exported by
// Qt GUI; the engine's own start-up sets it the same way).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace bv {

namespace {

QOpenGLContext* sharedContext = nullptr;
bool sharedContextMade = false;

void deleteSharedContext() {
    if (QOpenGLContext::globalShareContext() == sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

} // namespace

void prepareBrowserEngine() {
    // The engine shares its drawing contexts with the program's windows, through one context
    // that must be named before the application object is made. Creating it loads the
    // OpenGL driver (with a software renderer, some 50 MB and a tenth of a second), which
    // neither the editor nor a session that never shows the live preview needs: so it is
    // named now and created only when the engine first starts (createSharedContext), and
    // neither the engine's start-up nor Qt's makes one of its own, as they would without it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (sharedContext == nullptr && QOpenGLContext::globalShareContext() == nullptr) {
        sharedContext = new QOpenGLContext;
        qt_gl_set_global_share_context(sharedContext);
        qAddPostRoutine(deleteSharedContext);
    }
    QWebEngineUrlScheme scheme(PreviewScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Pages served under it are local content: they may load the files beside them and
    // "file:" addresses, and no page from the network may load them.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    QWebEngineUrlScheme frames(FrameScheme);
    frames.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    frames.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(frames);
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
        // A place in the page itself: the pane moves within it.
        if (isMainFrame && url.hasFragment() && sameDocument(url, this->url())) return true;
        // The engine calls a script's "location = ..." or click() a link clicked too: which of
        // them the user gave is for the preview to tell.
        if (type == NavigationTypeLinkClicked) {
            guard([&] { preview_->navigationAsked(url, !isMainFrame); });
            return false;
        }
        // A link of the page aimed at one of its frames comes as the frame's own load: one to
        // an address off the machine right after the user's press or key is asked as a link,
        // and the frame stays as it is.
        if (!isMainFrame && !onMachine(url) && preview_->gestureOpen()) {
            guard([&] { preview_->navigationAsked(url, true); });
            return false;
        }
        // The pane goes only where the preview sends it (and its frames load as the profile
        // lets them); a script, a form or a refresh that would take it elsewhere stays where
        // it is.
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
            if (!handed_) guard([&] { preview_->navigationAsked(url, false); });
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
            const QUrl url = job->requestUrl();
            const QString path = url.path();
            if (url.scheme() == QLatin1String(PreviewScheme) && path == path_) {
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
// preferences let the preview load from the network; and of the disk only what the page shows
// (its images, style sheets, scripts, fonts, media and frames), never what a script reads.
class TLivePreview::NetworkGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    std::atomic_bool remote{false};

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme().toLower();
        const bool page = scheme == QLatin1String(PreviewScheme);
        const bool frame = scheme == QLatin1String(FrameScheme);
        if (page || frame || scheme == QLatin1String("file")) {
            if (scriptReads(info.resourceType())) {
                info.block(true);
                return;
            }
            // A frame of the preview's own comes again under a host of its own.
            const auto type = info.resourceType();
            const bool nested = type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame ||
                                type == QWebEngineUrlRequestInfo::ResourceTypeObject;
            if (nested && (page || (frame && !issued_.remove(url.host())))) {
                const QString host = QStringLiteral("f%1").arg(++frames_);
                issued_.insert(host);
                QUrl own;
                own.setScheme(QLatin1String(FrameScheme));
                own.setHost(host);
                own.setPath(url.path());
                own.setQuery(url.query());
                info.redirect(own);
            }
            return;
        }
        if (!onMachine(url) && !remote.load()) info.block(true);
    }

private:
    // The hosts given to frames whose loads have not come yet (the engine asks on the
    // user-interface thread).
    QSet<QString> issued_;
    quint64 frames_ = 0;
};

// ---- the pane ----

TLivePreview::TLivePreview(QWidget* parent)
    : QDockWidget(tr("Live preview"), parent), marking_(new LatestJob(this)) {
    setObjectName(QStringLiteral("TLivePreview"));
    clock_.start();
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
    RichEdit::setCaretRests(false);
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
        // The engine's view makes the main window compose every repaint whole.
        RichEdit::setCaretRests(true);
        if (view_ == nullptr)
            startEngine();
        else if (stale_)
            refresh();
    });
}

void TLivePreview::hideEvent(QHideEvent* e) {
    QDockWidget::hideEvent(e);
    guard([] { RichEdit::setCaretRests(false); });
}

bool sharedContextCreated() {
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    return shared != nullptr && (shared != sharedContext || sharedContextMade);
}

void TLivePreview::startEngine() {
    if (sharedContext != nullptr && !sharedContextMade) {
        sharedContextMade = true;
        sharedContext->setScreen(QGuiApplication::primaryScreen());
        sharedContext->create();
    }
    profile_ = new QWebEngineProfile(this); // off the record: nothing is kept on the disk
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    server_ = new Server(this);
    profile_->installUrlSchemeHandler(PreviewScheme, server_);
    profile_->installUrlSchemeHandler(FrameScheme, server_);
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
    connect(page_, &QWebEnginePage::loadFinished, this, guarded([this](bool ok) { loaded(ok); }));
    refresh();
}

void TLivePreview::applyPreferences() {
    QWebEngineSettings* s = profile_->settings();
    const bool remote = Preferences::current().flag(QStringLiteral("PreviewRemote"));
    guard_->remote = remote;
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, remote);
    // The page's images, style sheets, scripts and frames load from the disk without this;
    // with it a script could read any file.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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
        // The control's own caret signal counts the caret's column from the line's start at
        // every move (milliseconds in a line of 256 KB) while anything listens to it; its
        // notice tells of caret moves and of the scroll bar, which it moves with the signals
        // blocked.
        watching_ << connect(document->Editor, &QsciScintillaBase::SCN_UPDATEUI, this,
                             guarded([this](int updated) {
                                 if ((updated & QsciScintillaBase::SC_UPDATE_SELECTION) != 0)
                                     caret_.start();
                                 if ((updated & QsciScintillaBase::SC_UPDATE_V_SCROLL) != 0)
                                     screenMoved();
                             }));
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
        shownText_.clear();
        partFrom_ = partTo_ = -1;
        keepScroll_ = false;
        page_->setHtml(QString());
        return;
    }
    const QString path = pagePath(*document_);
    const RichEdit& e = *document_->Editor;
    const bv::Page& text = e.page();
    auto done = [this, path](const Marked& m) { display(m.text, m.same, path); };
    if (text.byteLength() + text.held().size() <= PreviewWholeLimit) {
        partFrom_ = partTo_ = -1;
        QByteArray text = e.pageUtf8();
        marking_->start(
            [text = std::move(text), shown = shownText_](const std::atomic_bool&) {
                Marked m{markSourceOffsets(text)};
                m.same = m.text == shown;
                return m;
            },
            std::move(done));
        return;
    }
    // A page too large to show whole: the part on screen, a few hundred KB of it copied here.
    const ByteRange screen = e.linesOnScreen();
    PagePart part = takePart(text, screen.start, screen.start + screen.length);
    partFrom_ = part.partStart;
    partTo_ = part.partStart + part.part.size();
    marking_->start(
        [part = std::move(part), shown = shownText_](const std::atomic_bool&) {
            Marked m{previewOfPart(part, partNote(part))};
            m.same = m.text == shown;
            return m;
        },
        std::move(done));
}

void TLivePreview::screenMoved() {
    if (partFrom_ < 0 || document_ == nullptr || isHidden()) return;
    const ByteRange screen = document_->Editor->linesOnScreen();
    if (screen.start < partFrom_ || screen.start + screen.length > partTo_) typing_.start();
}

void TLivePreview::display(const QByteArray& marked, bool same, const QString& path) {
    // The text the pane shows already: nothing to read again.
    if (same && path == shownPath_) return;
    // The same page shown anew keeps its place; another page starts at its top, and a part
    // at the lines on screen.
    keepScroll_ = path == shownPath_;
    // A text still on its way (typing went on while a long page was being read) has no place
    // of its own yet: the pane keeps the place of the one shown whole before it.
    if (!reading_) scroll_ = page_->scrollPosition();
    reading_ = true;
    shownPath_ = path;
    shownText_ = marked;
    server_->setPage(path, marked);
    page_->load(previewUrl(path));
}

void TLivePreview::loaded(bool ok) {
    // A load cut short by the next text is not the end of the reading.
    if (ok) reading_ = false;
    if (ok && partFrom_ >= 0 && document_ != nullptr) {
        // A part is shown at the lines on screen.
        page_->runJavaScript(QStringLiteral("window.branvelReveal && branvelReveal(%1, true)")
                                 .arg(document_->Editor->linesOnScreen().start),
                             QWebEngineScript::ApplicationWorld,
                             [self = QPointer<TLivePreview>(this)](const QVariant&) {
                                 guard([&] {
                                     if (self) emit self->rendered();
                                 });
                             });
        return;
    }
    if (!ok || !keepScroll_ || scroll_.isNull()) {
        emit rendered();
        return;
    }
    page_->runJavaScript(
        QStringLiteral("window.scrollTo(%1, %2)")
            .arg(QString::number(scroll_.x(), 'f', 2), QString::number(scroll_.y(), 'f', 2)),
        QWebEngineScript::ApplicationWorld, [self = QPointer<TLivePreview>(this)](const QVariant&) {
            guard([&] {
                if (self) emit self->rendered();
            });
        });
}

// Only the user's own input reaches the engine's widget here: a page's scripts can make events
// inside the page (click() on a link among them) but none of the program's. So a navigation
// is the user's when it comes within moments of a press or key in the pane and goes to the
// very link that stood under the pointer, or had the focus, when it came, as the preview's
// own script world (which the page's scripts cannot reach) reads it. A page's script that
// sends the pane elsewhere on the user's click, or a timer that fires just after one, asks
// for another address and is dropped; one gesture hands on one address.
void TLivePreview::userInput(const QPoint* at) {
    if (page_ == nullptr) return;
    Gesture& g = gesture_;
    const quint64 serial = g.serial + 1;
    g = Gesture();
    g.serial = serial;
    g.at = clock_.elapsed();
    g.document = document_;
    g.press = at != nullptr;
    QString probe = QStringLiteral("!!window.branvelFrameFocused && branvelFrameFocused()");
    if (at != nullptr) {
        g.point = QPointF(*at) / page_->zoomFactor();
        probe = QStringLiteral("!!window.branvelFrameAt && branvelFrameAt(%1, %2)")
                    .arg(g.point.x())
                    .arg(g.point.y());
    }
    page_->runJavaScript(probe, QWebEngineScript::ApplicationWorld,
                         [self = QPointer<TLivePreview>(this), serial](const QVariant& v) {
                             guard([&] {
                                 if (self) self->frameProbed(serial, v.toBool());
                             });
                         });
}

void TLivePreview::frameProbed(quint64 serial, bool onFrame) {
    Gesture& g = gesture_;
    if (serial != g.serial) return;
    g.probed = true;
    g.onFrame = onFrame;
    const QList<QUrl> asked = std::exchange(g.asked, {});
    for (const QUrl& url : asked)
        if (onFrame)
            handOn(url);
        else
            handOnIfClicked(url);
}

void TLivePreview::lastInput(std::function<void(qsizetype, const QUrl&)> then) {
    const Gesture& g = gesture_;
    page_->runJavaScript(
        QStringLiteral("window.branvelLastInput ? branvelLastInput(%1, %2, %3) : []")
            .arg(g.press ? QLatin1String("true") : QLatin1String("false"))
            .arg(g.point.x())
            .arg(g.point.y()),
        QWebEngineScript::ApplicationWorld,
        [self = QPointer<TLivePreview>(this), serial = g.serial,
         then = std::move(then)](const QVariant& v) mutable {
            guard([&] {
                if (!self || serial != self->gesture_.serial) return;
                const QVariantList found = v.toList();
                const qint64 since = self->clock_.elapsed() - self->gesture_.at;
                // The page may not have seen this gesture's press or key yet (the engine
                // hands input and scripts on by separate ways): it is asked again shortly.
                // What it saw must be of this gesture, not an input before it.
                const double age = found.size() == 3 ? found[2].toDouble() : -1;
                if (age < 0 || age > since + InputSlack) {
                    if (since < GestureWindow)
                        QTimer::singleShot(InputRetry, self, [self, then = std::move(then)] {
                            guard([&] {
                                if (self) self->lastInput(then);
                            });
                        });
                    return;
                }
                then(found[0].toLongLong(), QUrl(found[1].toString()));
            });
        });
}

bool TLivePreview::gestureOpen() const {
    const Gesture& g = gesture_;
    return g.at >= 0 && !g.used && clock_.elapsed() - g.at <= GestureWindow;
}

void TLivePreview::navigationAsked(const QUrl& url, bool inFrame) {
    Gesture& g = gesture_;
    if (!gestureOpen()) return;
    if (inFrame) {
        // The preview cannot look into a frame, which is of another origin than the page: a
        // frame that goes elsewhere right after the user's press or key in it goes where its
        // link led. A frame a link of the page itself sends elsewhere is told as the page is.
        if (!g.probed)
            g.asked.append(url);
        else if (g.onFrame)
            handOn(url);
        else
            handOnIfClicked(url);
        return;
    }
    handOnIfClicked(url);
}

void TLivePreview::handOnIfClicked(const QUrl& url) {
    lastInput([this, url](qsizetype, const QUrl& link) {
        if (sameAddress(link, url)) handOn(url);
    });
}

void TLivePreview::handOn(const QUrl& url) {
    if (std::exchange(gesture_.used, true)) return;
    linkClicked(url);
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
            const QPoint at = m->position().toPoint();
            guard([&] { userInput(&at); });
        } else if (e->type() == QEvent::KeyPress) {
            guard([&] { userInput(nullptr); });
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint at = m->position().toPoint();
            // A click, not the end of a selection dragged in the page.
            if (m->button() == Qt::LeftButton && pressedAt_.x() >= 0 &&
                (at - pressedAt_).manhattanLength() <= 4)
                guard([&] { clicked(); });
            pressedAt_ = QPoint(-1, -1);
        }
    }
    return QDockWidget::eventFilter(watched, e);
}

void TLivePreview::clicked() {
    // The source of what the press was given to: by now a link to a place in the page may
    // have moved the page away from under the pointer.
    lastInput([this, document = gesture_.document](qsizetype source, const QUrl&) {
        goToSource(document, source);
    });
}

void TLivePreview::goToSource(const DocumentRef& document, qsizetype offset) {
    // The answer counts only for the page it was asked of (a link clicked meanwhile may have
    // opened another).
    if (document == nullptr || document != document_ || offset < 0) return;
    RichEdit& e = *document->Editor;
    const qsizetype index = offset <= e.utf8().size() ? e.bytesToIndex(offset) : e.textLength();
    // What was clicked is on screen, or on its way there (a link to a place in the page): the
    // pane stays as it is.
    placedAt_ = index != e.selStart() ? index : -1;
    e.setSelStart(index);
    e.ensureCursorVisible();
    e.setFocus();
}

void TLivePreview::revealCaret() {
    if (view_ == nullptr || document_ == nullptr || isHidden()) return;
    const RichEdit& e = *document_->Editor;
    if (std::exchange(placedAt_, -1) == e.selStart()) return;
    page_->runJavaScript(QStringLiteral("window.branvelReveal && branvelReveal(%1)")
                             .arg(e.indexToBytes(e.selStart())),
                         QWebEngineScript::ApplicationWorld);
}

} // namespace bv
