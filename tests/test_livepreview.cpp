// The live preview: the engine renders the active document's text beside it, follows the
// active document, resolves the page's relative addresses against its folder, reaches no
// network unless allowed, hands links over instead of following them, and ties clicks and the
// caret to the source. This program starts the browser engine, so it has a main of its own.
#include "TestSupport.h"

#include "app/Docks.h"
#include "external/LivePreview.h"
#include "external/PagePart.h"
#include "external/PreviewSource.h"
#include "platform/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

using bv::TLivePreview;

namespace {

constexpr int Wait = 30000; // the engine's first start can be slow on a loaded machine

// The preview of a started program, shown.
TLivePreview& showPreview(bvtest::Program& p) {
    TLivePreview& preview = *p.main().docks().LivePreview;
    if (preview.isHidden()) p.trigger(QStringLiteral("Livepreview1"));
    return preview;
}

// Runs a script on the page shown, in the preview's own script world (which runs whether or
// not the page may run scripts), and gives its result.
QVariant evaluate(TLivePreview& preview, const QString& script) {
    QVariant result;
    bool done = false;
    preview.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                  [&](const QVariant& v) {
                                      result = v;
                                      done = true;
                                  });
    if (!QTest::qWaitFor([&] { return done; }, Wait))
        qWarning("no answer to %s", qPrintable(script));
    return result;
}

// Writes the page into the editor as the user would have it, and waits until it is shown
// whole (its title is known before the rest of it is read).
void showPage(bvtest::Program& p, TLivePreview& preview, const QString& html,
              const QString& title) {
    p.editor().setText(html);
    QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), title, Wait);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(preview, QStringLiteral("document.readyState")).toString(),
                              QStringLiteral("complete"), Wait);
}

// Clicks the element with this id in the preview, just inside its top left corner (in a
// narrow pane its middle may stand on a child of its that wrapped to a line of its own).
bool clickElement(TLivePreview& preview, const QString& id) {
    const QVariantList box =
        evaluate(preview,
                 QStringLiteral("(function () { var r = document.getElementById('%1')"
                                ".getBoundingClientRect(); return [r.left + 2, r.top + 2]; })()")
                     .arg(id))
            .toList();
    if (box.size() != 2) return false;
    QWidget* surface = preview.view()->focusProxy();
    if (surface == nullptr) return false;
    const qreal zoom = preview.page()->zoomFactor();
    const QPoint at(qRound(box[0].toDouble() * zoom), qRound(box[1].toDouble() * zoom));
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    return true;
}

QString page(const QString& title, const QString& body) {
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>%1</TITLE>\r\n</HEAD>\r\n<BODY>\r\n%2\r\n"
                          "</BODY>\r\n</HTML>\r\n")
        .arg(title, body);
}

// An HTTP server on the loopback address that counts the connections made to it. It answers
// each with an empty page, takes at most a hundred, and closes by itself after two minutes.
class CountingServer : public QObject {
public:
    CountingServer() {
        if (!server_.listen(QHostAddress::LocalHost, 0)) qFatal("cannot listen on 127.0.0.1");
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n"
                             "Content-Length: 0\r\n\r\n");
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                if (connections >= 100) server_.close();
            }
        });
        QTimer::singleShot(120000, &server_, [this] { server_.close(); });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    }
    int connections = 0;

private:
    QTcpServer server_;
};

// Counts the events of one kind that reach a widget.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, int* count) : type_(type), count_(count) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) ++*count_;
        return false;
    }

private:
    QEvent::Type type_;
    int* count_;
};

} // namespace

class LivePreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { bv::Preferences::current().reset(); }

    // Runs first: no pane has been shown in this process before it.
    void theEngineLoadsTheDriverOnlyWhenFirstShown() {
        bvtest::Program p;
        QVERIFY(QOpenGLContext::globalShareContext() != nullptr);
        QVERIFY(!bv::sharedContextCreated());
        TLivePreview& preview = showPreview(p);
        QVERIFY(bv::sharedContextCreated());
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("What's the title ??"),
                                  Wait);
    }

    void followsTheActiveDocumentAndItsTyping() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        QVERIFY(p.action(QStringLiteral("Livepreview1"))->isChecked());
        QVERIFY(p.main().dockWidgetArea(&preview) == Qt::RightDockWidgetArea);
        // The first window's initial text, as the engine reads its TITLE.
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("What's the title ??"),
                                  Wait);

        // The text in the editor is shown, not the file: the saved page says otherwise.
        const QString path = p.path(QStringLiteral("first.htm"));
        bvtest::writeAll(path, page(QStringLiteral("On the disk"), QString()).toUtf8());
        p.platform().openAnswers.push_back(path);
        p.trigger(QStringLiteral("Openweb1"));
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("On the disk"), Wait);
        bv::TEditForm* first = p.active();
        p.editor().setText(page(QStringLiteral("Typed"), QStringLiteral("<P id=m>marker</P>")));
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("Typed"), Wait);
        QCOMPARE(evaluate(preview, QStringLiteral("document.getElementById('m').textContent"))
                     .toString(),
                 QStringLiteral("marker"));
        // Typing goes on: each pause shows the text as it then is.
        p.editor().setSelStart(p.editor().text().indexOf(QStringLiteral("marker")));
        p.editor().insertAtCaret(QStringLiteral("new "));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.getElementById('m').textContent"))
                .toString(),
            QStringLiteral("new marker"), Wait);

        // Another window becomes active, and then the first again.
        p.trigger(QStringLiteral("Newweb1"));
        p.editor().setText(page(QStringLiteral("Second"), QString()));
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("Second"), Wait);
        p.main().mdiArea()->setActiveSubWindow(first);
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("Typed"), Wait);
        QCOMPARE(bvtest::readAll(path), page(QStringLiteral("On the disk"), QString()).toUtf8());

        // With no document left the pane shows nothing.
        for (bv::TEditForm* d : p.main().documents()) {
            d->Editor->setModified(false);
            d->close();
        }
        QTRY_VERIFY_WITH_TIMEOUT(preview.page()->title() != QLatin1String("Typed") &&
                                     preview.page()->title() != QLatin1String("Second"),
                                 Wait);
        QCOMPARE(evaluate(preview, QStringLiteral("document.body ? document.body.innerText : ''"))
                     .toString(),
                 QString());

        // Live preview again hides the pane.
        p.trigger(QStringLiteral("Newweb1"));
        p.trigger(QStringLiteral("Livepreview1"));
        QVERIFY(preview.isHidden());
        QVERIFY(!p.action(QStringLiteral("Livepreview1"))->isChecked());
    }

    void keepsItsPlaceWhileThePageChanges() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        QString body;
        for (int i = 0; i < 200; ++i)
            body += QStringLiteral("<P>Paragraph %1</P>\r\n").arg(i);
        showPage(p, preview, page(QStringLiteral("Long"), body), QStringLiteral("Long"));
        evaluate(preview, QStringLiteral("window.scrollTo(0, 900)"));
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->scrollPosition().y(), 900.0, Wait);
        QSignalSpy rendered(&preview, &TLivePreview::rendered);
        // Text added far below, the caret staying where it is (at the top of the text).
        const QByteArray end = "</BODY>";
        p.editor().replaceBytes(p.editor().utf8().lastIndexOf(end), 0, "<P id=end>The end</P>");
        QTRY_VERIFY_WITH_TIMEOUT(rendered.count() > 0, Wait);
        QCOMPARE(evaluate(preview, QStringLiteral("!!document.getElementById('end')")).toBool(),
                 true);
        QCOMPARE(evaluate(preview, QStringLiteral("window.scrollY")).toInt(), 900);
    }

    void relativeAddressesStartFromThePagesFolder_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a page with a file") << true;
        QTest::newRow("a page without one: the current folder") << false;
    }
    void relativeAddressesStartFromThePagesFolder() {
        QFETCH(bool, saved);
        bvtest::Program p;
        QDir(p.dir().path()).mkdir(QStringLiteral("img"));
        QImage picture(37, 23, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(p.path(QStringLiteral("img/dot.png"))));
        const QString previous = QDir::currentPath();
        if (saved) {
            const QString path = p.path(QStringLiteral("page.htm"));
            bvtest::writeAll(path, "<HTML></HTML>");
            p.platform().openAnswers.push_back(path);
            p.trigger(QStringLiteral("Openweb1"));
        } else {
            QDir::setCurrent(p.dir().path());
        }
        // A style sheet, a script and a frame beside the page, which scripts may not read but
        // which the page shows all the same.
        bvtest::writeAll(p.path(QStringLiteral("img/style.css")), "#s { color: rgb(1, 2, 3); }");
        bvtest::writeAll(p.path(QStringLiteral("script.js")),
                         "document.body.setAttribute('data-script', 'ran');");
        bvtest::writeAll(p.path(QStringLiteral("frame.htm")),
                         "<SCRIPT>parent.postMessage('frame shown', '*');</SCRIPT>");
        TLivePreview& preview = showPreview(p);
        showPage(
            p, preview,
            page(QStringLiteral("Picture"),
                 QStringLiteral(
                     "<LINK rel=stylesheet href=\"img/style.css\"><P id=s>styled</P>"
                     "<IMG id=i SRC=\"img/dot.png\"><IMG id=j SRC=\"img/none.png\">"
                     "<IMG id=k SRC=\"%1\"><SCRIPT>addEventListener('message', "
                     "function (e) { document.body.setAttribute('data-frame', e.data); });"
                     "</SCRIPT><IFRAME src=\"frame.htm\"></IFRAME>"
                     "<SCRIPT src=\"script.js\"></SCRIPT>")
                     .arg(QUrl::fromLocalFile(p.path(QStringLiteral("img/dot.png"))).toString())),
            QStringLiteral("Picture"));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.getElementById('i').naturalWidth")).toInt(),
            37, Wait);
        QCOMPARE(
            evaluate(preview, QStringLiteral("document.getElementById('j').naturalWidth")).toInt(),
            0);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.getElementById('k').naturalWidth")).toInt(),
            37, Wait);
        QCOMPARE(evaluate(preview, QStringLiteral("getComputedStyle(document.getElementById('s'))"
                                                  ".color"))
                     .toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(evaluate(preview, QStringLiteral("document.body.getAttribute('data-script')"))
                     .toString(),
                 QStringLiteral("ran"));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.body.getAttribute('data-frame')"))
                .toString(),
            QStringLiteral("frame shown"), Wait);
        QDir::setCurrent(previous);
    }

    void loadsNothingFromTheNetworkUnlessAllowed() {
        bvtest::Program p;
        CountingServer server;
        const QString remote = server.address();
        TLivePreview& preview = showPreview(p);
        const QString body =
            QStringLiteral(
                "<LINK rel=stylesheet href=\"%1/style.css\">"
                "<LINK rel=preconnect href=\"%1/\"><LINK rel=prefetch href=\"%1/next.htm\">"
                "<IMG src=\"%1/image.png\"><SCRIPT src=\"%1/script.js\"></SCRIPT>"
                "<DIV style=\"background: url(%1/back.png); width: 9px; height: 9px\"></DIV>"
                "<IFRAME src=\"%1/frame.htm\"></IFRAME><VIDEO poster=\"%1/poster.png\"></VIDEO>"
                "<SCRIPT>var left = 2;"
                "function done() { if (--left === 0) document.title = 'tried'; }"
                "fetch('%1/fetch').then(done, done);"
                "try { var w = new WebSocket('%2/socket'); w.onerror = done; w.onopen = done; }"
                " catch (e) { done(); }</SCRIPT>")
                .arg(remote, QString(remote).replace(QLatin1String("http:"), QLatin1String("ws:")));
        p.editor().setText(page(QStringLiteral("Remote"), body));
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("tried"), Wait);
        // Whatever is on its way has had its chance: a round trip through the page.
        evaluate(preview, QStringLiteral("1"));
        QCOMPARE(server.connections, 0);

        // The same page, with the network allowed, does reach the server.
        bv::Preferences::current().apply({{QStringLiteral("PreviewRemote"), QStringLiteral("1")}});
        QTRY_VERIFY_WITH_TIMEOUT(server.connections > 0, Wait);
    }

    void scriptsRunOnlyWhenAllowed_data() {
        QTest::addColumn<QString>("scripts");
        QTest::addColumn<QString>("title");
        QTest::newRow("by default") << QString() << "ran";
        QTest::newRow("not allowed") << "0"
                                     << "Written";
    }
    void scriptsRunOnlyWhenAllowed() {
        QFETCH(QString, scripts);
        QFETCH(QString, title);
        bvtest::Program p;
        if (!scripts.isEmpty())
            bv::Preferences::current().apply({{QStringLiteral("PreviewScripts"), scripts}});
        TLivePreview& preview = showPreview(p);
        // The marker tells that the page is on screen whether or not its script ran.
        p.editor().setText(page(QStringLiteral("Written"),
                                QStringLiteral("<P id=shown>x</P><SCRIPT>document.title = 'ran';"
                                               "window.open('other.htm');</SCRIPT>")));
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("!!document.getElementById('shown')")).toBool(), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), title, Wait);
        // A script opens no window, and nothing is handed to the desktop for it.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(
                     windows.cbegin(), windows.cend(),
                     [](QWidget* w) { return w->inherits("QWebEngineView") && w->isVisible(); }),
                 0);
        QCOMPARE(p.platform().count(QStringLiteral("address")), 0);
        QCOMPARE(p.main().documents().size(), 1);
    }

    void linksAreHandedOverNotFollowed_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens"); // "page", "address" or "file"
        QTest::newRow("a local page") << "<A id=l href=\"other.htm\">go</A>"
                                      << "page";
        QTest::newRow("a local page in a window of its own")
            << "<A id=l href=\"other.htm\" target=_blank>go</A>"
            << "page";
        QTest::newRow("a web address") << "<A id=l href=\"http://example.invalid/x\">go</A>"
                                       << "address";
        QTest::newRow("a local file that is no page") << "<A id=l href=\"notes.pdf\">go</A>"
                                                      << "file";
        QTest::newRow("a link of the page that opens in a frame")
            << "<A id=l href=\"http://example.invalid/x\" target=f>go</A>"
               "<IFRAME name=f src=\"about:blank\"></IFRAME>"
            << "address";
        QTest::newRow("a link in a frame")
            << "<IFRAME id=l style=\"border: 0\" srcdoc=\"<body style='margin: 0'><a "
               "href='http://example.invalid/x' style='display: block; height: 90px'>go</a>\">"
               "</IFRAME>"
            << "address";
    }
    void linksAreHandedOverNotFollowed() {
        QFETCH(QString, link);
        QFETCH(QString, opens);
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("page.htm"));
        const QString other = p.path(QStringLiteral("other.htm"));
        bvtest::writeAll(path, "<HTML></HTML>");
        bvtest::writeAll(other, "<HTML>The other page</HTML>");
        p.platform().openAnswers.push_back(path);
        p.trigger(QStringLiteral("Openweb1"));
        TLivePreview& preview = showPreview(p);
        showPage(p, preview, page(QStringLiteral("Links"), link), QStringLiteral("Links"));
        const QUrl shown = preview.page()->url();
        const qsizetype windows = p.main().documents().size();
        p.platform().calls.clear();
        QVERIFY(clickElement(preview, QStringLiteral("l")));
        if (opens == QLatin1String("page")) {
            QTRY_COMPARE_WITH_TIMEOUT(p.main().documents().size(), windows + 1, Wait);
            QCOMPARE(p.active()->caption(), other);
            QCOMPARE(p.editor().text(), QStringLiteral("<HTML>The other page</HTML>"));
        } else if (opens == QLatin1String("address")) {
            QTRY_COMPARE_WITH_TIMEOUT(p.platform().texts(QStringLiteral("address")),
                                      QStringList{QStringLiteral("http://example.invalid/x")},
                                      Wait);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(p.platform().texts(QStringLiteral("desktop")),
                                      QStringList{p.path(QStringLiteral("notes.pdf"))}, Wait);
        }
        if (opens == QLatin1String("page")) {
            // The pane previews the page now active, the one the link opened in the editor.
            QUrl previewed = shown;
            previewed.setPath(other);
            QTRY_COMPARE_WITH_TIMEOUT(preview.page()->url(), previewed, Wait);
            QTRY_COMPARE_WITH_TIMEOUT(
                evaluate(preview, QStringLiteral("document.body.textContent")).toString(),
                QStringLiteral("The other page"), Wait);
        } else {
            // The pane stays on the page.
            QCOMPARE(preview.page()->url(), shown);
            QCOMPARE(preview.page()->title(), QStringLiteral("Links"));
        }
    }

    void aPageCannotSendItselfOrTheFilesAway() {
        bvtest::Program p;
        CountingServer server;
        const QString remote = server.address();
        const QString secret = p.path(QStringLiteral("secret.txt"));
        bvtest::writeAll(secret, "BRANVEL-SECRET-5823");
        const QString path = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(path, "<HTML></HTML>");
        p.platform().openAnswers.push_back(path);
        p.trigger(QStringLiteral("Openweb1"));
        TLivePreview& preview = showPreview(p);
        // Every way a page has to read a file or to go elsewhere by itself, at once. What each
        // attempt got is written into the page, where the test reads it.
        const QString html =
            QStringLiteral(
                "<HTML>\r\n<HEAD>\r\n<TITLE>Attempts</TITLE>\r\n"
                "<META http-equiv=refresh content=\"1;url=%1/refresh\">\r\n"
                "<LINK rel=stylesheet href=\"%1/style.css\"><LINK rel=prefetch href=\"%1/pre\">\r\n"
                "<STYLE>@font-face { font-family: Far; src: url(%1/font.woff); }"
                " body { font-family: Far; }</STYLE>\r\n</HEAD>\r\n<BODY>\r\n"
                "<PRE id=out></PRE>\r\n<A id=synthetic href=\"%1/click\">a link</A>\r\n"
                "<FORM id=form action=\"%1/form\" method=post><INPUT name=q value=x></FORM>\r\n"
                "<IFRAME id=frame src=\"secret.txt\"></IFRAME>\r\n"
                "<IFRAME id=fileframe src=\"file://%2\"></IFRAME>\r\n"
                "<IFRAME id=nested srcdoc=\"<iframe src=secret.txt></iframe>\"></IFRAME>\r\n"
                "<IFRAME srcdoc=\"<script>top.location = '%1/frame';</script>\"></IFRAME>\r\n"
                "<IMG src=\"%1/image.png\">\r\n"
                "<SCRIPT>\r\n"
                "var out = document.getElementById('out');\r\n"
                "function note(t) { out.textContent += t + '\\n'; }\r\n"
                "function leak(t) { location.href = '%1/leak?' + encodeURIComponent(t); }\r\n"
                "function tryFetch(what, address) {\r\n"
                "  fetch(address).then(function (r) { return r.text(); }).then(\r\n"
                "    function (t) { note(what + ' read: ' + t); leak(t); },\r\n"
                "    function () { note(what + ' refused'); });\r\n"
                "}\r\n"
                "tryFetch('file fetch', 'file://%2');\r\n"
                "tryFetch('relative fetch', 'secret.txt');\r\n"
                "tryFetch('own scheme fetch', 'bvpage:%2');\r\n"
                "var x = new XMLHttpRequest();\r\n"
                "x.onload = function () { note('xhr read: ' + x.responseText); "
                "leak(x.responseText); };\r\n"
                "x.onerror = function () { note('xhr refused'); };\r\n"
                "try { x.open('GET', 'file://%2'); x.send(); } catch (e) { note('xhr refused'); "
                "}\r\n"
                "setTimeout(function () { location.href = '%1/nav?secret'; }, 400);\r\n"
                "try { top.location = '%1/top'; } catch (e) {}\r\n"
                "try { window.open('%1/open'); } catch (e) {}\r\n"
                "document.getElementById('synthetic').click();\r\n"
                "document.getElementById('form').submit();\r\n"
                "try { navigator.sendBeacon('%1/beacon', 'x'); } catch (e) {}\r\n"
                "try { new WebSocket('%3/socket'); } catch (e) {}\r\n"
                "new Image().src = '%1/image2.png';\r\n"
                "setTimeout(function () {\r\n"
                "  function read(f) {\r\n"
                "    var d = null;\r\n"
                "    try { d = f.contentDocument; } catch (e) {}\r\n"
                "    return d && d.body ? d.body.textContent : '';\r\n"
                "  }\r\n"
                "  var n = document.getElementById('nested').contentDocument;\r\n"
                "  var t = read(document.getElementById('frame')) +\r\n"
                "    read(document.getElementById('fileframe')) +\r\n"
                "    (n ? read(n.querySelector('iframe')) : 'no srcdoc');\r\n"
                "  note('frame read: ' + t);\r\n"
                "  if (t) leak(t);\r\n"
                "}, 700);\r\n"
                "setTimeout(function () { note('done'); document.title = 'tried'; }, 1600);\r\n"
                "</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n")
                .arg(remote, secret,
                     QString(remote).replace(QLatin1String("http:"), QLatin1String("ws:")));
        p.platform().calls.clear();
        const qsizetype windows = p.main().documents().size();
        p.editor().setText(html);
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("tried"), Wait);
        // Whatever is on its way has had its chance: a moment more, and a round trip.
        QTest::qWait(500);
        const QString out =
            evaluate(preview, QStringLiteral("document.getElementById('out').textContent"))
                .toString();
        for (const char* refused :
             {"file fetch refused", "relative fetch refused", "own scheme fetch refused",
              "xhr refused", "frame read: \n", "done"})
            QVERIFY2(out.contains(QLatin1String(refused)), qPrintable(out));
        QVERIFY(!evaluate(preview, QStringLiteral("document.documentElement.outerHTML"))
                     .toString()
                     .contains(QLatin1String("BRANVEL-SECRET")));
        // Nothing was handed to the desktop, nothing reached the network, the pane stayed.
        QCOMPARE(p.platform().count(QStringLiteral("address")), 0);
        QCOMPARE(p.platform().count(QStringLiteral("desktop")), 0);
        QCOMPARE(server.connections, 0);
        QCOMPARE(p.main().documents().size(), windows);
        QCOMPARE(preview.page()->url(), bv::previewUrl(path));
    }

    void onlyTheLinkTheUserClicksIsHandedOn() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        const QString body = QStringLiteral(
            "<P id=plain>Nothing to follow here</P>\r\n"
            "<P><A id=hijacked href=\"http://example.invalid/shown\">shown</A></P>\r\n"
            "<P><A id=link href=\"http://example.invalid/real?a=1&amp;b=2\">real</A></P>\r\n"
            "<SCRIPT>\r\n"
            "document.getElementById('plain').onclick = function () {\r\n"
            "  location.href = 'http://example.invalid/on-click'; };\r\n"
            "document.getElementById('hijacked').onclick = function (e) {\r\n"
            "  e.preventDefault(); location.href = 'http://example.invalid/elsewhere'; };\r\n"
            "</SCRIPT>\r\n");
        showPage(p, preview, page(QStringLiteral("Clicks"), body), QStringLiteral("Clicks"));
        p.platform().calls.clear();
        // A script that goes elsewhere on the user's click goes nowhere; the link clicked
        // last is handed on, and only it (its navigation comes after the others').
        QVERIFY(clickElement(preview, QStringLiteral("plain")));
        QVERIFY(clickElement(preview, QStringLiteral("hijacked")));
        QVERIFY(clickElement(preview, QStringLiteral("link")));
        const QStringList real{QStringLiteral("http://example.invalid/real?a=1&b=2")};
        QTRY_COMPARE_WITH_TIMEOUT(p.platform().texts(QStringLiteral("address")), real, Wait);

        QCOMPARE(preview.page()->title(), QStringLiteral("Clicks"));
        QCOMPARE(p.main().documents().size(), 1);
    }

    void aLinkToAPlaceInThePageScrollsThePane() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        QString body = QStringLiteral("<P><A id=down href=\"#bottom\">To the bottom</A></P>\r\n");
        for (int i = 0; i < 200; ++i)
            body += QStringLiteral("<P>Paragraph %1</P>\r\n").arg(i);
        body += QStringLiteral("<H2 id=bottom>Bottom</H2>\r\n");
        showPage(p, preview, page(QStringLiteral("Places"), body), QStringLiteral("Places"));
        const QString text = p.editor().text();
        p.editor().setSelStart(text.indexOf(QStringLiteral("Paragraph 0")));
        p.platform().calls.clear();
        QVERIFY(clickElement(preview, QStringLiteral("down")));
        const QString bottomShown = QStringLiteral(
            "(function () { var r = document.getElementById('bottom').getBoundingClientRect();"
            " return r.top >= 0 && r.bottom <= window.innerHeight; })()");
        // The click also puts the caret at the link; the pane stays at the place it went to.
        QTRY_COMPARE_WITH_TIMEOUT(p.editor().selStart(), text.indexOf(QStringLiteral("<A id=down")),
                                  Wait);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(preview, bottomShown).toBool(), Wait);
        QTest::qWait(400);
        QVERIFY(evaluate(preview, bottomShown).toBool());
        QCOMPARE(preview.page()->title(), QStringLiteral("Places"));
        QCOMPARE(p.platform().calls.size(), 0);
    }

    void aLongPageKeepsItsPlaceAtTheCaret() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        // About 8 MB, in 95,000 paragraphs.
        QString body;
        body.reserve(9'000'000);
        for (int i = 0; i < 95000; ++i)
            body += QStringLiteral("<P id=p%1>Paragraph %1 of a long page, with words enough to "
                                   "fill a line</P>\r\n")
                        .arg(i);
        showPage(p, preview, page(QStringLiteral("Long"), body), QStringLiteral("Long"));
        // Its first line in view (typing makes it longer).
        const QString inView = QStringLiteral(
            "(function () { var r = document.getElementById('p90000').getBoundingClientRect();"
            " return r.top >= 0 && r.top + 20 <= window.innerHeight; })()");
        p.editor().setSelStart(p.editor().text().indexOf(QStringLiteral("Paragraph 90000 ")));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(preview, inView).toBool(), Wait);
        const int before = evaluate(preview, QStringLiteral("window.scrollY")).toInt();
        // Typing goes on while the text typed first is still being read into the pane.
        QSignalSpy started(preview.page(), &QWebEnginePage::loadStarted);
        p.editor().insertAtCaret(QStringLiteral("typed "));
        QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.readyState")).toString() !=
                QLatin1String("complete"),
            Wait);
        p.editor().insertAtCaret(QStringLiteral("more "));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.readyState !== 'complete' ? -1 : "
                                             "document.getElementById('p90000').textContent"
                                             ".indexOf('typed more ')"))
                .toInt(),
            0, Wait);
        QTest::qWait(500);
        QVERIFY2(
            evaluate(preview, inView).toBool(),
            qPrintable(QStringLiteral("scrolled from %1 to %2, the paragraph at %3")
                           .arg(before)
                           .arg(evaluate(preview, QStringLiteral("window.scrollY")).toInt())
                           .arg(evaluate(preview, QStringLiteral("document.getElementById('p90000')"
                                                                 ".getBoundingClientRect().top"))
                                    .toInt())));
    }

    void aClickFindsTheSourceAndTheCaretFindsTheElement() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        QString body = QStringLiteral("<H1 id=top>Top</H1>\r\n");
        for (int i = 0; i < 150; ++i)
            body += QStringLiteral("<P>Line %1 of text</P>\r\n").arg(i);
        body +=
            QStringLiteral("<P id=far>Far d\u00e9j\u00e0 <B id=bold>bold</B> \U0001F600</P>\r\n");
        showPage(p, preview, page(QStringLiteral("Clicks"), body), QStringLiteral("Clicks"));
        const QString text = p.editor().text();

        // The caret put at a far element's source brings it into view.
        QCOMPARE(preview.page()->scrollPosition().y(), 0.0);
        p.editor().setSelStart(text.indexOf(QStringLiteral("bold</B>")));
        QTRY_VERIFY_WITH_TIMEOUT(preview.page()->scrollPosition().y() > 100, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("(function () { var r = document.getElementById("
                                             "'bold').getBoundingClientRect(); return r.top >= 0 "
                                             "&& r.bottom <= window.innerHeight; })()"))
                .toBool(),
            Wait);

        // A click on an element puts the caret at its start tag, characters beyond the basic
        // plane before it counted as the editor counts them. The caret starts in the text beside
        // it, so that bringing the caret into view leaves the pane where it is.
        p.editor().setSelStart(text.indexOf(QStringLiteral("Far d")));
        QVERIFY(clickElement(preview, QStringLiteral("bold")));
        QTRY_COMPARE_WITH_TIMEOUT(p.editor().selStart(), text.indexOf(QStringLiteral("<B id=bold")),
                                  Wait);
        QVERIFY(clickElement(preview, QStringLiteral("far")));
        QTRY_COMPARE_WITH_TIMEOUT(p.editor().selStart(), text.indexOf(QStringLiteral("<P id=far")),
                                  Wait);
        // The caret moving up brings the heading back into view.
        p.editor().setSelStart(text.indexOf(QStringLiteral("Top</H1>")));
        QTRY_VERIFY_WITH_TIMEOUT(preview.page()->scrollPosition().y() < 100, Wait);
        QVERIFY(clickElement(preview, QStringLiteral("top")));
        QTRY_COMPARE_WITH_TIMEOUT(p.editor().selStart(), text.indexOf(QStringLiteral("<H1 id=top")),
                                  Wait);
        // The page's own markup is what the author wrote, apart from the marks.
        QCOMPARE(evaluate(preview, QStringLiteral("document.getElementById('bold').outerHTML"))
                     .toString(),
                 QStringLiteral("<b data-branvel-at=\"%1\" id=\"bold\">bold</b>")
                     .arg(p.editor().utf8().indexOf("<B id=bold")));
    }

    // With the pane shown, the main window is drawn through the engine's compositing, so any
    // repaint costs the whole window; a moment after the last key nothing is drawn any more:
    // the caret rests (shown) and the pane neither reads the page again nor redraws.
    // A page too large to show whole is shown by the lines around those on screen, with its
    // head's styles and the elements they stand in, and a line at the top that says so.
    void aVeryLargePageIsShownByThePartOnScreen() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        QString body = QStringLiteral("<DIV id=outer class=box>\r\n");
        body.reserve(12'000'000);
        for (int i = 0; i < 140000; ++i)
            body += QStringLiteral("<P id=p%1>Paragraph %1 of a very large page, with words "
                                   "enough to fill a line</P>\r\n")
                        .arg(i);
        body += QStringLiteral("</DIV>");
        const QString html =
            QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Huge</TITLE>\r\n<STYLE>P { color: "
                           "rgb(200, 0, 0) } .box P { margin-left: 7px }</STYLE>\r\n</HEAD>\r\n"
                           "<BODY>\r\n%1\r\n</BODY>\r\n</HTML>\r\n")
                .arg(body);
        QVERIFY(html.size() > bv::PreviewWholeLimit);
        p.editor().setText(html);
        p.editor().goToLine(100000);
        const QString note =
            QStringLiteral("(function () { var n = document.getElementById('branvel-part');"
                           " return n ? n.textContent : ''; })()");
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(preview, note).toString().contains(QLatin1String("of")),
                                 Wait);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.readyState")).toString(),
            QStringLiteral("complete"), Wait);
        const QString said = evaluate(preview, note).toString();
        QVERIFY2(said.startsWith(QLatin1String("This page is too large to preview whole")),
                 qPrintable(said));
        QVERIFY2(said.contains(QLocale().toString(p.editor().page().lineCount())),
                 qPrintable(said));
        // The paragraphs around the lines on screen, styled as in the whole page and inside
        // the element that holds them; none far away.
        QCOMPARE(evaluate(preview, QStringLiteral("getComputedStyle(document.getElementById("
                                                  "'p99990')).color"))
                     .toString(),
                 QStringLiteral("rgb(200, 0, 0)"));
        QCOMPARE(evaluate(preview, QStringLiteral("getComputedStyle(document.getElementById("
                                                  "'p99990')).marginLeft"))
                     .toString(),
                 QStringLiteral("7px"));
        QCOMPARE(evaluate(preview, QStringLiteral("document.getElementById('p99990')."
                                                  "parentElement.id"))
                     .toString(),
                 QStringLiteral("outer"));
        QCOMPARE(evaluate(preview, QStringLiteral("!!document.getElementById('p10')")).toBool(),
                 false);
        QVERIFY(evaluate(preview, QStringLiteral("document.querySelectorAll('p').length")).toInt() <
                5000);
        // A click there still finds its source in the whole page.
        QVERIFY(clickElement(preview, QStringLiteral("p99995")));
        QTRY_COMPARE_WITH_TIMEOUT(p.editor().selStart(),
                                  p.editor().text().indexOf(QStringLiteral("<P id=p99995>")), Wait);
        // The screen goes elsewhere: so does the part.
        p.editor().goToLine(139990);
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("!!document.getElementById('p139990')")).toBool(),
            Wait);
        QCOMPARE(evaluate(preview, QStringLiteral("!!document.getElementById('p99990')")).toBool(),
                 false);
    }

    // The page is read into the pane again only when its text changed: not for a move of the
    // caret, nor for a change undone before typing paused.
    void readsThePageAgainOnlyWhenItsTextChanged() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        showPage(p, preview, page(QStringLiteral("Once"), QStringLiteral("<P id=m>marker</P>")),
                 QStringLiteral("Once"));
        QSignalSpy loads(preview.page(), &QWebEnginePage::loadStarted);
        bv::RichEdit& e = p.editor();
        e.setSelStart(e.text().indexOf(QStringLiteral("marker")));
        QTest::qWait(2 * bv::TypingPause);
        e.insertAtCaret(QStringLiteral("x"));
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::qWait(3 * bv::TypingPause);
        QCOMPARE(loads.count(), 0);
        e.insertAtCaret(QStringLiteral("y"));
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(preview, QStringLiteral("document.getElementById('m').textContent"))
                .toString(),
            QStringLiteral("ymarker"), Wait);
        QCOMPARE(loads.count(), 1);
    }

    void fallsIdleAMomentAfterTheLastKey() {
        bvtest::Program p;
        TLivePreview& preview = showPreview(p);
        showPage(p, preview, page(QStringLiteral("Idle"), QStringLiteral("<P>Still</P>")),
                 QStringLiteral("Idle"));
        p.main().activateWindow();
        p.editor().setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
        QTRY_VERIFY(p.editor().hasFocus());

        int paints = 0;
        int loads = 0;
        EventCounter counter(p.editor().viewport(), QEvent::Paint, &paints);
        connect(preview.page(), &QWebEnginePage::loadStarted, &counter, [&] { ++loads; });
        const auto quietFor = [&](int ms) {
            paints = loads = 0;
            QTest::qWait(ms);
            return std::pair(paints, loads);
        };

        QTest::keyClick(&p.editor(), Qt::Key_End);
        QTest::keyClick(&p.editor(), Qt::Key_Space);
        // While the user is at work the caret blinks; then the page is shown anew.
        QVERIFY(quietFor(1900).first > 0);
        QTRY_COMPARE_WITH_TIMEOUT(preview.page()->title(), QStringLiteral("Idle"), Wait);
        QCOMPARE(quietFor(1500), std::pair(0, 0));

        // The next key wakes the caret again.
        QTest::keyClick(&p.editor(), Qt::Key_Left);
        QTest::qWait(100);
        QVERIFY(quietFor(1200).first > 0);
        QTest::qWait(1000);
        QCOMPARE(quietFor(1500), std::pair(0, 0));

        // So does a click in the text.
        QTest::mouseClick(p.editor().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(100);
        QVERIFY(quietFor(1200).first > 0);
        QTest::qWait(1000);
        QCOMPARE(quietFor(1500).first, 0);

        // With the pane hidden the caret blinks on as the user is away.
        p.trigger(QStringLiteral("Livepreview1"));
        QVERIFY(preview.isHidden());
        QTest::qWait(1000);
        QVERIFY(quietFor(1500).first > 0);
    }
};

int main(int argc, char* argv[]) {
    bv::prepareBrowserEngine();
    QApplication app(argc, argv);
    LivePreviewTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_livepreview.moc"
