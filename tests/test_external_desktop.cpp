// The preview and the FTP launcher through the real desktop: xdg-open picks the program that a
// private XDG configuration names as the default for HTML, and the FTP program is a real
// process. Both are stub shell scripts that write down what they were given.
#include "TestSupport.h"

#include "external/FTPs.h"
#include "external/Preview.h"
#include "platform/QtPlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

// The real desktop for opening files and starting programs; anything that would wait for the
// user is refused and recorded instead, so a fault cannot leave the test hanging.
class DesktopPlatform : public bv::QtPlatform {
public:
    QStringList refused;
    void errorReport(const QString& m) override { refused << QStringLiteral("error: ") + m; }
    void notice(const QString& m) override { refused << QStringLiteral("notice: ") + m; }
    bv::Answer confirm(const QString& q) override {
        refused << QStringLiteral("confirm: ") + q;
        return bv::Answer::Cancel;
    }
    std::optional<QString> openFileName(const bv::FileDialogSpec&) override {
        refused << QStringLiteral("open dialog");
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const bv::FileDialogSpec&) override {
        refused << QStringLiteral("save dialog");
        return std::nullopt;
    }
};

void writeExecutable(const QString& path, const QByteArray& script) {
    bvtest::writeAll(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A stub program: writes its arguments, one a line, to a file (complete once it exists).
QByteArray stubScript(const QString& record) {
    return QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
        .arg(record)
        .toUtf8();
}

// Waits up to ten seconds for a stub to write down its arguments.
QStringList waitForRecord(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path) && timer.elapsed() < 10000)
        QTest::qWait(50);
    QString text = QString::fromUtf8(bvtest::readAll(path));
    if (text.endsWith(u'\n')) text.chop(1);
    return QFile::exists(path) ? text.split(u'\n') : QStringList{};
}

} // namespace

class ExternalDesktopTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString root(const QString& name) const { return home_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(),
                 "xdg-open (Debian package xdg-utils) is needed");
        QVERIFY(home_.isValid());
        for (const char* d : {"home", "config", "data/applications", "sysdata", "sysconfig"})
            QVERIFY(QDir(home_.path()).mkpath(QLatin1String(d)));
        // A desktop of this test's own: no desktop environment, only the stub for HTML.
        qputenv("HOME", root(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", root(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", root(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", root(QStringLiteral("sysdata")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", root(QStringLiteral("sysconfig")).toUtf8());
        for (const char* v :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER", "WAYLAND_DISPLAY"})
            qunsetenv(v);
        // xdg-open asks the MIME defaults only when it believes a display is there; none is
        // needed, and no real one may lead it to a desktop environment's own opener.
        qputenv("DISPLAY", ":97");

        const QString browser = root(QStringLiteral("browser.sh"));
        writeExecutable(browser, stubScript(root(QStringLiteral("browser-got"))));
        bvtest::writeAll(root(QStringLiteral("data/applications/bvtest-browser.desktop")),
                         QStringLiteral("[Desktop Entry]\nType=Application\nName=Test browser\n"
                                        "Exec=%1 %f\nMimeType=text/html;\n")
                             .arg(browser)
                             .toUtf8());
        bvtest::writeAll(root(QStringLiteral("config/mimeapps.list")),
                         "[Default Applications]\ntext/html=bvtest-browser.desktop\n");
    }

    void previewReachesTheDefaultProgramForHtml() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<HTML>\r\n<BODY>\r\nold\r\n</BODY>\r\n</HTML>\r\n");
        p.main().openFiles({page});
        p.editor().setText(QStringLiteral("<HTML>\r\n<BODY>\r\nnew\r\n</BODY>\r\n</HTML>\r\n"));
        auto* desktop = new DesktopPlatform;
        auto scripted = bv::installPlatform(std::unique_ptr<bv::Platform>(desktop));

        p.trigger(QStringLiteral("Previewweb1"));
        const QStringList got = waitForRecord(root(QStringLiteral("browser-got")));
        const QStringList refused = desktop->refused;
        bv::installPlatform(std::move(scripted));

        QCOMPARE(refused, QStringList{});
        QCOMPARE(got, QStringList{page});
        QVERIFY(bvtest::readAll(page).contains("new"));
    }

    void launchStartsTheFtpProgramWithTypedArguments() {
        bvtest::Program p;
        const QString folder = root(QStringLiteral("My FTP"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/ftp stub.sh");
        const QString record = root(QStringLiteral("ftp-got"));
        writeExecutable(program, stubScript(record));
        bv::FtpProgram = QStringLiteral("'%1' -u \"web user\" ftp.example.org $HOME").arg(program);
        auto* desktop = new DesktopPlatform;
        auto scripted = bv::installPlatform(std::unique_ptr<bv::Platform>(desktop));

        p.trigger(QStringLiteral("LaunchFTP1"));
        const QStringList got = waitForRecord(record);
        const QStringList refused = desktop->refused;
        bv::installPlatform(std::move(scripted));

        QCOMPARE(refused, QStringList{});
        QCOMPARE(got, (QStringList{"-u", "web user", "ftp.example.org", "$HOME"}));
    }
};

QTEST_MAIN(ExternalDesktopTest)
#include "test_external_desktop.moc"
