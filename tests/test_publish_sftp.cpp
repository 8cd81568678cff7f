// Publishing to a real SFTP server: Debian's sshd, started by the test on a free port of
// 127.0.0.1 with a host key, user keys and a configuration of its own in a scratch folder. The
// program's HOME is a scratch folder too, so the known hosts are the test's.
#include "TestSupport.h"

#include "external/Publish.h"
#include "external/PublishPlan.h"
#include "external/PublishTransfer.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace bv;

namespace {

// An absolute path is needed here, because sshd refuses to run when it is started by a bare name
// and has to execute itself again for a connection.
const QString Sshd = QStringLiteral("/usr/sbin/sshd");
const QString Passphrase = QStringLiteral("open sesame 7");
// Planning reads every file of the site and a publish runs a real ssh session: on a loaded
// machine either takes longer than QTRY's five seconds.
constexpr int LongWait = 30000;

// True only when the program started, ended by itself within 20 seconds and returned 0. On failure
// the caller's buffer is left untouched, so a caller has to test the result before it reads the
// output.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // waitForFinished is also false for a program that could not be started, so a missing tool and
    // a hanging one take the same way out. The exit code means something only once the process has
    // ended, hence the order of the tests.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out != nullptr) *out = p.readAllStandardOutput();
    return true;
}

// Binds to port 0, which lets the kernel pick an unused port, and reads the choice back with
// getsockname. The socket is closed before the port is used, so another process can take the port
// in between; the SshServer constructor answers that with several attempts. The result is 0 when a
// call fails.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// The tests log in as the account that runs them, since an sshd without root rights can only open
// sessions for its own user. The name is empty when the account has no passwd entry.
QString userName() {
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// The server: sshd in the foreground, its log on standard error.
class SshServer {
public:
    // A constructor that cannot get a server running throws nothing: it leaves started false and
    // the reason in why, and initTestCase turns that into a skip.
    SshServer() {
        if (!QFileInfo(Sshd).isExecutable()) {
            why = QStringLiteral("sshd (openssh-server) is not installed");
            return;
        }
        const QString keygen = QStandardPaths::findExecutable(QStringLiteral("ssh-keygen"));
        // ssh-keygen writes the private key under the given name and the public one beside it with
        // .pub added. An empty phrase leaves the private key unencrypted.
        auto key = [&](const QString& name, const QString& phrase) {
            return runTool(keygen, {"-q", "-t", "ed25519", "-N", phrase, "-f", path(name)});
        };
        // The keys have different parts: host_key identifies the server, user_key logs in without
        // a question, locked_key needs the passphrase, and stranger_key stays out of
        // authorized_keys so that the server turns it down.
        if (keygen.isEmpty() || !key("host_key", "") || !key("user_key", "") ||
            !key("locked_key", Passphrase) || !key("stranger_key", "")) {
            why = QStringLiteral("ssh-keygen could not make the keys");
            return;
        }
        // Each .pub file ends with a line break, so joining the two gives one key per line, as
        // sshd expects.
        bvtest::writeAll(path("authorized_keys"), bvtest::readAll(path("user_key.pub")) +
                                                      bvtest::readAll(path("locked_key.pub")));
        QDir().mkpath(remote());
        // sshd keeps the folder of its privilege separation there, and wants it when root.
        if (geteuid() == 0) QDir().mkpath(QStringLiteral("/run/sshd"));
        // Every attempt takes a new port, so losing one to another process costs one round. After
        // five failures why holds the reason of the last.
        for (int attempt = 0; attempt < 5 && !started; ++attempt)
            start();
    }
    // Asks sshd to end with SIGTERM and uses SIGKILL only if it is still there after five seconds.
    // The last wait collects the killed process; after a normal end it returns at once.
    ~SshServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString remote() const { return dir_.filePath(QStringLiteral("remote")); }
    // Reading drains the pipe, so the pieces are collected in log_. A caller sees the whole text
    // so far, and a message that arrived in two reads is still found by a search.
    QByteArray log() { return log_ += process_.readAllStandardError(); }
    // The line that makes the server known.
    QByteArray knownHostsLine() const {
        // A public key file reads as type, key and comment, separated by spaces; only the first
        // two belong in a known hosts line. value() gives an empty array for a part that is not
        // there, where an index would stop the program.
        const QList<QByteArray> pub = bvtest::readAll(path("host_key.pub")).split(' ');
        // Known hosts files write an address with a port other than 22 as [address]:port. Without
        // the brackets the entry would not match this server.
        return "[127.0.0.1]:" + QByteArray::number(port) + ' ' + pub.value(0) + ' ' +
               pub.value(1).trimmed() + '\n';
    }

    bool started = false;
    QString why;
    int port = 0;

private:
    // One attempt: writes a configuration for a new port, starts sshd and waits until its log says
    // that it listens. Both failing ways out set why and leave started false, which keeps the
    // constructor's loop going.
    void start() {
        port = freePort();
        QByteArray config;
        config += "Port " + QByteArray::number(port) + "\nListenAddress 127.0.0.1\n";
        config += "HostKey " + path("host_key").toUtf8() + "\n";
        config += "AuthorizedKeysFile " + path("authorized_keys").toUtf8() + "\n";
        config += "PidFile " + path("sshd.pid").toUtf8() + "\n";
        // StrictModes is off because sshd would otherwise check the owner and modes of the folders
        // above authorized_keys, and a scratch folder need not pass. Password logins are on so
        // that a wrong password is really tried and refused. internal-sftp runs inside sshd, so no
        // separate sftp-server program has to be found.
        config += "StrictModes no\nUsePAM no\nPasswordAuthentication yes\n"
                  "KbdInteractiveAuthentication no\nPermitRootLogin yes\nMaxAuthTries 20\n"
                  "MaxStartups 50\nSubsystem sftp internal-sftp\nLogLevel VERBOSE\n";
        bvtest::writeAll(path("sshd_config"), config);
        // The server goes with the test, also when the test dies before its destructor runs.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // With -D sshd stays in the foreground and so remains this object's own child, which the
        // destructor can end. With -e the log goes to standard error, where log() reads it.
        process_.start(Sshd, {"-f", path("sshd_config"), "-D", "-e"});
        if (!process_.waitForStarted(5000)) {
            why = QStringLiteral("sshd did not start: ") + process_.errorString();
            return;
        }
        QElapsedTimer t;
        t.start();
        // Ends early when sshd exits, for example because the port was taken. waitForReadyRead
        // watches standard output, the default read channel, while the log comes on standard
        // error; the call thus acts mainly as a pause of up to 200 ms during which the pipes are
        // read.
        while (t.elapsed() < 10000 && process_.state() == QProcess::Running) {
            process_.waitForReadyRead(200);
            if (log().contains("Server listening on")) {
                started = true;
                return;
            }
        }
        why = QStringLiteral("sshd did not listen: ") + QString::fromLocal8Bit(log());
        // The process has to be gone before the next attempt, because a QProcess that is still
        // running refuses to be started again.
        process_.kill();
        process_.waitForFinished(5000);
    }

    // Declared before process_ and therefore destroyed after it: the folder with the keys and the
    // configuration is removed only when the server has ended.
    QTemporaryDir dir_;
    QProcess process_;
    QByteArray log_;
};

// Every file under a folder, by path relative to it, with its contents.
QMap<QString, QByteArray> filesUnder(const QString& root) {
    QMap<QString, QByteArray> out;
    // Hidden files are included so that dot files and leftover temporary files show up in a
    // comparison. Folders themselves are not reported, so an empty one goes unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // The key is the path below root, as in img/photo.jpg, the same form makeSite takes. A
        // site's map can therefore be compared directly with what arrived. A root that does not
        // exist gives an empty map.
        out.insert(QDir(root).relativeFilePath(f), bvtest::readAll(f));
    }
    return out;
}

} // namespace

// All tests share one server, so each uses a remote folder of its own below remote() and a fresh
// HOME from init. A test first creates the Program, then normally calls trustServer, makes a site,
// opens the publish window and publishes; those about unknown or changed host keys leave
// trustServer out.
class PublishSftpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SshServer> server_;
    // Replaced by init for every test, which also deletes the folder of the test before, with its
    // known hosts.
    std::unique_ptr<QTemporaryDir> home_;

    QString knownHosts() const { return home_->filePath(QStringLiteral(".ssh/known_hosts")); }
    // Enters the real host key before the publish, so that the question about an unknown host does
    // not come up in tests about something else.
    void trustServer() {
        QDir().mkpath(home_->filePath(QStringLiteral(".ssh")));
        bvtest::writeAll(knownHosts(), server_->knownHostsLine());
    }

    // A site in the program's folder: its pages, written as given.
    QString makeSite(const bvtest::Program& p, const QMap<QString, QByteArray>& files) {
        // The keys of the map are paths relative to the site with forward slashes. Parent folders
        // are made first, since opening a file for writing does not create them.
        const QString site = p.path(QStringLiteral("site"));
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString f = site + QLatin1Char('/') + it.key();
            QDir().mkpath(QFileInfo(f).absolutePath());
            bvtest::writeAll(f, it.value());
        }
        return site;
    }

    // The remote folder is an absolute path on this same machine. That lets the tests look at the
    // result straight through the file system, without a second SFTP session.
    PublishSettings settingsFor(const QString& remoteFolder) const {
        PublishSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server_->port;
        s.user = userName();
        s.remoteFolder = remoteFolder;
        s.login = PublishLogin::KeyFile;
        s.keyFile = server_->path(QStringLiteral("user_key"));
        return s;
    }

    // Opens the site's first page and the publish window on it, and waits for its list.
    TPublish& openPublish(const bvtest::Program& p, const QString& site, const PublishSettings& s,
                          const QString& page = QStringLiteral("index.htm")) {
        // The settings reach the program only through this file, so they have to be written before
        // the window is opened.
        writePublishSettings(SettingsFile, site, s);
        // A page is opened only if the active one is not from this site, judged by the path at the
        // start of its caption. A second call within one test therefore keeps the page that is
        // already open.
        if (p.active() == nullptr || !p.active()->caption().startsWith(site))
            p.main().openFiles({site + QLatin1Char('/') + page});
        p.trigger(QStringLiteral("Publishsite1"));
        TPublish& w = p.main().publishWindow();
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a plain return on failure, which a
        // function returning a reference does not allow. The lambda takes that return. After a
        // timeout the failure is recorded, but the test goes on with the window.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait); }();
        return w;
    }

    // Presses Publish and waits for the publish and the new list.
    void publish(TPublish& w, bool deleting = false) {
        // Set on every call, so a box ticked for an earlier publish does not carry over to one
        // that should delete nothing.
        w.DeleteRemote->setChecked(deleting);
        w.PublishButtonClick();
        // The order matters: the new list is made after the publish, so planning() could still be
        // false while files are being sent. A timeout leaves only this helper; the calling test
        // runs on with the failure recorded.
        QTRY_VERIFY_WITH_TIMEOUT(!w.publishing(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
    }

    QMap<QString, QByteArray> remoteFiles(const QString& folder) const {
        return filesUnder(server_->remote() + QLatin1Char('/') + folder);
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<SshServer>();
        // A QSKIP in initTestCase skips every test of the class, so a machine without sshd reports
        // a skip and its reason instead of failures.
        if (!server_->started) QSKIP(qPrintable(server_->why));
    }

    // Runs before each test and so before its Program is created, which then starts with the
    // scratch HOME.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home_->path()));
        // Keeps out the agent of the user who runs the tests, whose keys could change the result
        // of a login, and also removes the socket theSshAgentLogsIn leaves in the environment.
        qunsetenv("SSH_AUTH_SOCK");
        Preferences::current().reset();
    }

    void cleanup() { Preferences::current().reset(); }

    void aFirstPublishSendsEverySiteFileByteForByteAndASecondNothing() {
        bvtest::Program p;
        trustServer();
        QByteArray binary;
        // 7 and 256 have no common factor, so the bytes 0, 7, 14 and so on pass through all 256
        // values before they repeat; i = 37 gives 259 % 256 = 3. Zero bytes, CR and LF all occur,
        // which would expose a transfer that treats the file as text.
        for (int i = 0; i < 300000; ++i)
            binary += char(i * 7 % 256);
        // Each entry tries one thing: a CRLF line end, a subfolder with binary data, a space and a
        // # in the path, three things that are left out, and a file of no bytes.
        const QMap<QString, QByteArray> site{{"index.htm", "<html>home</html>\r\n"},
                                             {"img/photo.jpg", binary},
                                             {"a b/#page 1.htm", "spaces\n"},
                                             {".git/HEAD", "ref: main"},
                                             {"templates/base.htm", "<tpl>"},
                                             {"index.htm.bak", "old"},
                                             {"empty.txt", ""}};
        const QString folder = makeSite(p, site);
        const QString remote = server_->remote() + "/first";
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        // The comparison depends on the order: the plan lists paths sorted, so img/photo.jpg comes
        // before index.htm.
        QCOMPARE(w.plan().newFiles,
                 (QStringList{"a b/#page 1.htm", "empty.txt", "img/photo.jpg", "index.htm"}));
        // An excluded folder appears once, with a slash at its end, and not file by file. Three of
        // the seven entries drop out, which leaves the four in the list below.
        QCOMPARE(w.plan().excluded, (QStringList{".git/", "index.htm.bak", "templates/"}));
        QCOMPARE(w.SendList->count(), 4);
        publish(w);
        QVERIFY2(p.platform().count("backgroundNotice") == 0,
                 qPrintable(p.platform().texts("backgroundNotice").join('\n')));
        QMap<QString, QByteArray> expected = site;
        expected.remove(".git/HEAD");
        expected.remove("templates/base.htm");
        expected.remove("index.htm.bak");
        QCOMPARE(remoteFiles("first"), expected); // no temporary file is left either
        QVERIFY(w.plan().nothingToDo(true));
        QVERIFY(w.StatusLabel->text().startsWith("Published: 4 files sent"));

        // A second publish has nothing to send: a file changed on the server stays changed.
        bvtest::writeAll(remote + "/index.htm", "changed on the server");
        // The altered copy survives because the plan compares the site with the record of what was
        // sent, and there nothing has changed.
        publish(w);
        QCOMPARE(bvtest::readAll(remote + "/index.htm"), QByteArray("changed on the server"));
        QVERIFY(w.StatusLabel->text().startsWith("Nothing to send"));
    }

    void aChangedAndANewFileAreTheOnlyOnesSentAndDeletionsWaitForTheBox() {
        bvtest::Program p;
        trustServer();
        const QString folder =
            makeSite(p, {{"index.htm", "one"}, {"same.htm", "same"}, {"gone.htm", "gone"}});
        const QString remote = server_->remote() + "/second";
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        publish(w);
        QCOMPARE(remoteFiles("second").size(), 3);
        // Marks the server's copy of a file that does not change locally. If it were sent again
        // the mark would be overwritten, and the comparison below would show it.
        bvtest::writeAll(remote + "/same.htm", "marked on the server");

        // The new text is as long as the old one, three bytes, so a comparison by size alone would
        // miss the change.
        bvtest::writeAll(folder + "/index.htm", "two");
        bvtest::writeAll(folder + "/new.htm", "new");
        QVERIFY(QFile::remove(folder + "/gone.htm"));
        // The window's list dates from the last planning. Triggering the command again makes it
        // read the edited site; w stays the same window.
        p.trigger(QStringLiteral("Publishsite1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        QCOMPARE(w.plan().newFiles, QStringList{"new.htm"});
        QCOMPARE(w.plan().changedFiles, QStringList{"index.htm"});
        QCOMPARE(w.plan().deletions, QStringList{"gone.htm"});
        QVERIFY(!w.DeleteRemote->isChecked()); // off by default
        publish(w);
        QCOMPARE(remoteFiles("second"),
                 (QMap<QString, QByteArray>{{"index.htm", "two"},
                                            {"new.htm", "new"},
                                            {"same.htm", "marked on the server"},
                                            {"gone.htm", "gone"}}));
        // The file was not deleted on the server, so it stays in the record and is offered for
        // deletion again.
        QCOMPARE(w.plan().deletions, QStringList{"gone.htm"});

        // With the box ticked the file goes, and the record forgets it.
        publish(w, true);
        QVERIFY(!QFile::exists(remote + "/gone.htm"));
        QVERIFY(w.plan().deletions.isEmpty());
        QVERIFY(p.platform().texts("backgroundNotice").isEmpty());

        // A file deleted on the server already counts as deleted.
        bvtest::writeAll(folder + "/late.htm", "late");
        p.trigger(QStringLiteral("Publishsite1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        publish(w);
        // Removed on both sides without the program's knowledge: the record still has late.htm, so
        // it is planned as a deletion, and the server then has no such file. That has to pass
        // without a notice and leave the list empty.
        QVERIFY(QFile::remove(remote + "/late.htm"));
        QVERIFY(QFile::remove(folder + "/late.htm"));
        p.trigger(QStringLiteral("Publishsite1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        QCOMPARE(w.plan().deletions, QStringList{"late.htm"});
        publish(w, true);
        QVERIFY(p.platform().texts("backgroundNotice").isEmpty());
        QVERIFY(w.plan().deletions.isEmpty());
    }

    void aDryRunOnlyLists() {
        bvtest::Program p;
        trustServer();
        const QString folder = makeSite(p, {{"index.htm", "x"}});
        TPublish& w = openPublish(p, folder, settingsFor(server_->remote() + "/dry"));
        w.DryRun->setChecked(true);
        w.PublishButtonClick();
        // Checked without waiting, because a dry run has to end within the click itself. The
        // missing remote folder below shows that not even the folders were prepared.
        QVERIFY(!w.publishing());
        QVERIFY(w.StatusLabel->text().contains("Nothing was sent"));
        QVERIFY(!QFileInfo::exists(server_->remote() + "/dry"));
        QCOMPARE(w.plan().newFiles, QStringList{"index.htm"});
    }

    // Cancelled between files and in the middle of one: the record holds exactly the files
    // that are in place on the server, no half file is in place, and the next publish sends
    // the rest.
    void aCancelledPublishLeavesTheRecordTrue_data() {
        QTest::addColumn<bool>("midFile");
        QTest::newRow("between files") << false;
        QTest::newRow("in the middle of a file") << true;
    }
    // Calls runPublish directly instead of using the window, since the progress hook can then set
    // the flag at an exact point of the transfer.
    void aCancelledPublishLeavesTheRecordTrue() {
        QFETCH(bool, midFile);
        bvtest::Program p;
        trustServer();
        const QByteArray big(8 * 1024 * 1024, 'b');
        const QString folder =
            makeSite(p, {{"a.htm", "first"}, {"b-big.bin", big}, {"c.htm", "third"}});
        // Each data row gets its own remote folder, and with it its own record; otherwise the
        // second row would find the files of the first.
        const QString name = midFile ? "cancel-mid" : "cancel-between";
        const QString remote = server_->remote() + "/" + name;
        const PublishSettings s = settingsFor(remote);
        PublishJob job;
        job.siteFolder = folder;
        job.settings = s;
        job.send = {"a.htm", "b-big.bin", "c.htm"};
        // The same folder and settings are given to the window later, so its plan starts from the
        // record this cancelled job leaves.
        job.recordFile = recordPath(folder, s);
        job.knownHosts = knownHosts();
        std::atomic_bool cancelled{false};
        PublishHooks hooks;
        hooks.progress = [&](const PublishProgress& pr) {
            // "first" in a.htm is five bytes long. A count above 5 while b-big.bin is being sent
            // therefore means that bytes of the big file have gone out, even if the count includes
            // the file before. In the other row the flag is set as soon as one file is done.
            if (midFile ? pr.file == "b-big.bin" && pr.bytesDone > 5 : pr.filesDone == 1)
                cancelled = true;
        };
        const PublishOutcome out = runPublish(job, hooks, cancelled);
        QCOMPARE(int(out.end), int(PublishOutcome::End::Cancelled));
        // Both rows expect the same: a.htm is complete, and a partly sent b-big.bin counts as not
        // sent.
        QCOMPARE(out.sent, QStringList{"a.htm"});
        const PublishRecord record = loadRecord(job.recordFile);
        QCOMPARE(record.files.keys(), QStringList{"a.htm"});
        QCOMPARE(record.files.value("a.htm"), fileStateOf("first"));
        QVERIFY(!QFile::exists(remote + "/b-big.bin"));
        QVERIFY(!QFile::exists(remote + "/c.htm"));

        // This site has no index.htm, so the page to open is named.
        TPublish& w = openPublish(p, folder, s, "a.htm");
        QCOMPARE(w.plan().newFiles, (QStringList{"b-big.bin", "c.htm"}));
        publish(w);
        QCOMPARE(bvtest::readAll(remote + "/b-big.bin"), big);
        QCOMPARE(bvtest::readAll(remote + "/c.htm"), QByteArray("third"));
        QVERIFY(w.plan().nothingToDo(true));
    }

    void theCancelButtonStopsAPublish() {
        bvtest::Program p;
        trustServer();
        QMap<QString, QByteArray> files;
        // Forty files of 2 MiB each, 80 MiB in all, give the test time to cancel while files are
        // still being sent. The number is padded to two digits, so 7 gives f07.bin.
        for (int i = 0; i < 40; ++i)
            files.insert(QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0')),
                         QByteArray(2 * 1024 * 1024, char('a' + i % 26)));
        files.insert("index.htm", "home");
        const QString folder = makeSite(p, files);
        const PublishSettings s = settingsFor(server_->remote() + "/cancel-button");
        TPublish& w = openPublish(p, folder, s);
        w.PublishButtonClick();
        // Waits for the first sign of progress, so that Cancel meets a running transfer and not
        // one that is still connecting.
        QTRY_VERIFY_WITH_TIMEOUT(w.Progress->value() > 0, LongWait);
        w.CancelButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w.publishing(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        QVERIFY(w.isVisible()); // Cancel stopped the publish; the window stays
        QVERIFY2(w.StatusLabel->text().startsWith("Cancelled"), qPrintable(w.StatusLabel->text()));
        const PublishRecord record = loadRecord(recordPath(folder, s));
        QVERIFY(record.files.size() < files.size());
        // How many files got through depends on timing, so the test checks the relation instead:
        // what the record lists is on the server with exactly the recorded state. The map may also
        // be empty.
        for (auto it = record.files.cbegin(); it != record.files.cend(); ++it)
            QCOMPARE(fileStateOf(bvtest::readAll(s.remoteFolder + "/" + it.key())), it.value());
        publish(w);
        QCOMPARE(remoteFiles("cancel-button"), files);
    }

    // Two publishes to one server take turns (another window, a saved page, another Branvel),
    // so that neither loses the lines the other adds to the record.
    void aPublishWaitsWhileAnotherIsSendingToTheSameServer() {
        bvtest::Program p;
        trustServer();
        const QString folder = makeSite(p, {{"index.htm", "one"}});
        const PublishSettings s = settingsFor(server_->remote() + "/turns");
        TPublish& w = openPublish(p, folder, s);
        const QString record = recordPath(folder, s);
        // Opening the lock file creates the file but not its folder, and before the first publish
        // that folder need not exist.
        QDir().mkpath(QFileInfo(record).absolutePath());
        QFile lock(record + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // flock belongs to the open file, not to the process, so this lock also holds off a
        // publish in the same program that opens the file itself. LOCK_NB makes the call fail at
        // once instead of blocking the test.
        QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0); // as the other publish holds it
        w.PublishButtonClick();
        // qWait keeps the event loop running, so the publish could go ahead if the lock did not
        // hold it back.
        QTest::qWait(1500);
        QVERIFY(w.publishing());
        QVERIFY(!QFileInfo::exists(s.remoteFolder + "/index.htm"));
        ::flock(lock.handle(), LOCK_UN);
        QTRY_VERIFY_WITH_TIMEOUT(!w.publishing(), 30000);
        QCOMPARE(bvtest::readAll(s.remoteFolder + "/index.htm"), QByteArray("one"));
        QCOMPARE(loadRecord(record).files.keys(), QStringList{"index.htm"});

        // Cancelled while it waits, it sends nothing.
        bvtest::writeAll(folder + "/index.htm", "two");
        p.trigger(QStringLiteral("Publishsite1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        w.PublishButtonClick();
        // A short time for the publish to reach the lock. Cancel must then end the wait although
        // the lock is still held; it is released only after the checks.
        QTest::qWait(300);
        w.CancelButtonClick();
        QTRY_VERIFY_WITH_TIMEOUT(!w.publishing(), 10000);
        QCOMPARE(bvtest::readAll(s.remoteFolder + "/index.htm"), QByteArray("one"));
        ::flock(lock.handle(), LOCK_UN);
    }

    void aFailedPublishStopsWithTheFileAndTheServersWordsAndTheNextFinishes() {
        bvtest::Program p;
        trustServer();
        const QString folder =
            makeSite(p, {{"index.htm", "a"}, {"sub/page.htm", "in sub"}, {"zz.htm", "z"}});
        const QString remote = server_->remote() + "/failing";
        QDir().mkpath(remote);
        // A file where the site needs a folder: the server cannot make the folder.
        bvtest::writeAll(remote + "/sub", "a file in the way");
        // The files go in sorted order: index.htm arrives, sub/page.htm fails because sub is a
        // file, and zz.htm is not tried. The plan and the record are checked for exactly that
        // split.
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        publish(w);
        const QStringList notices = p.platform().texts("backgroundNotice");
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].startsWith("Publishing stopped at sub/page.htm: "),
                 qPrintable(notices[0]));
        // At least six more characters must follow the file name, so that a message without any
        // reason fails the test.
        QVERIFY(notices[0].size() >
                QStringLiteral("Publishing stopped at sub/page.htm: ").size() + 5);
        QCOMPARE(w.plan().newFiles, (QStringList{"sub/page.htm", "zz.htm"}));
        QCOMPARE(loadRecord(recordPath(folder, settingsFor(remote))).files.keys(),
                 QStringList{"index.htm"});

        QVERIFY(QFile::remove(remote + "/sub"));
        // Marks the file that had already arrived. The second publish must send only the other two
        // and leave this copy alone.
        bvtest::writeAll(remote + "/index.htm", "marked on the server");
        publish(w);
        // The platform's counts run over the whole test, so 1 means that the second publish added
        // no notice.
        QCOMPARE(p.platform().count("backgroundNotice"), 1);
        QCOMPARE(remoteFiles("failing"),
                 (QMap<QString, QByteArray>{{"index.htm", "marked on the server"},
                                            {"sub/page.htm", "in sub"},
                                            {"zz.htm", "z"}}));
    }

    void anUnknownHostIsAskedAboutAndYesAddsIt() {
        bvtest::Program p;
        const QString folder = makeSite(p, {{"index.htm", "x"}});
        const QString remote = server_->remote() + "/unknown";
        QByteArray listed;
        QVERIFY(runTool("ssh-keygen", {"-l", "-E", "sha256", "-f", server_->path("host_key.pub")},
                        &listed));
        // ssh-keygen -l prints the key length, the fingerprint, the comment and the type; the
        // second field is the fingerprint, with SHA256: in front.
        const QString fingerprint = QString::fromLatin1(listed.split(' ').value(1));
        QVERIFY(fingerprint.startsWith("SHA256:"));

        // trustServer is not called here, so the program has to ask. The first answer is no: it
        // must end in a notice, with no file sent and no key stored.
        p.platform().trustAnswers = {false};
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        publish(w);
        QCOMPARE(p.platform().count("trustHost"), 1);
        QCOMPARE(p.platform().calls.last().kind, QStringLiteral("backgroundNotice"));
        // The count above has found exactly one such question, so the search has a result that can
        // be dereferenced.
        const auto asked = std::find_if(p.platform().calls.cbegin(), p.platform().calls.cend(),
                                        [](const auto& c) { return c.kind == "trustHost"; });
        QCOMPARE(asked->arguments, QStringList{fingerprint});
        QVERIFY(asked->text.contains(QString::number(server_->port)));
        QVERIFY(!QFileInfo::exists(remote + "/index.htm"));
        QVERIFY(!QFileInfo::exists(knownHosts()) || bvtest::readAll(knownHosts()).isEmpty());

        p.platform().trustAnswers = {true};
        // Nothing was sent the first time, so the plan still holds index.htm and the command need
        // not be triggered again.
        publish(w);
        QCOMPARE(p.platform().count("trustHost"), 2);
        QCOMPARE(bvtest::readAll(remote + "/index.htm"), QByteArray("x"));
        QByteArray found;
        // ssh-keygen -F looks the host up the way ssh does and returns an error when it finds
        // none, so this checks the form of the line the program wrote as well as its presence.
        QVERIFY(
            runTool("ssh-keygen",
                    {"-F", QStringLiteral("[127.0.0.1]:%1").arg(server_->port), "-f", knownHosts()},
                    &found));
        QVERIFY(found.contains("ssh-ed25519"));

        // Known from now on: nothing is asked.
        bvtest::writeAll(folder + "/index.htm", "y");
        p.trigger(QStringLiteral("Publishsite1"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.planning(), LongWait);
        publish(w);
        QCOMPARE(p.platform().count("trustHost"), 2);
        QCOMPARE(bvtest::readAll(remote + "/index.htm"), QByteArray("y"));
    }

    void aChangedHostKeyIsRefusedAndNothingIsSent() {
        bvtest::Program p;
        const QString folder = makeSite(p, {{"index.htm", "x"}});
        const QString remote = server_->remote() + "/changed";
        QTemporaryDir other;
        QVERIFY(
            runTool("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", other.filePath("k")}));
        const QList<QByteArray> pub = bvtest::readAll(other.filePath("k.pub")).split(' ');
        QDir().mkpath(home_->filePath(".ssh"));
        // The right address with the key of another pair, which is what a client sees when a
        // server's key has changed. ssh-keygen adds a comment after the key, so pub[1] has no line
        // break and one is added here.
        const QByteArray known =
            "[127.0.0.1]:" + QByteArray::number(server_->port) + ' ' + pub[0] + ' ' + pub[1] + '\n';
        bvtest::writeAll(knownHosts(), known);
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        publish(w);
        // A changed key is not a matter for a question: the program refuses by itself, and the
        // known hosts file must stay byte for byte as it was.
        QCOMPARE(p.platform().count("trustHost"), 0);
        const QStringList notices = p.platform().texts("backgroundNotice");
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].startsWith("The host key of 127.0.0.1 (port "), qPrintable(notices[0]));
        QVERIFY(notices[0].contains("is not the one in " + knownHosts()));
        QVERIFY(notices[0].contains("Nothing was sent"));
        QVERIFY(remoteFiles("changed").isEmpty());
        QVERIFY(loadRecord(recordPath(folder, settingsFor(remote))).files.isEmpty());
        QCOMPARE(bvtest::readAll(knownHosts()), known);
    }

    void aWrongPasswordOrKeyFailsWithTheServersReason_data() {
        QTest::addColumn<int>("login");
        QTest::addColumn<QString>("key");
        QTest::newRow("password") << int(PublishLogin::Password) << QString();
        QTest::newRow("key the server does not know")
            << int(PublishLogin::KeyFile) << QStringLiteral("stranger_key");
    }
    // In the password row keyFile keeps user_key, which the server would accept. The refusal thus
    // also shows that a password login does not fall back on the key.
    void aWrongPasswordOrKeyFailsWithTheServersReason() {
        QFETCH(int, login);
        QFETCH(QString, key);
        bvtest::Program p;
        trustServer();
        const QString folder = makeSite(p, {{"index.htm", "x"}});
        const QString remote = server_->remote() + "/wrong-login";
        PublishSettings s = settingsFor(remote);
        s.login = PublishLogin(login);
        if (!key.isEmpty()) s.keyFile = server_->path(key);
        // Easy to recognise, so that the checks below can look for it in the notice and in the
        // status line.
        const QString secret = QStringLiteral("wrong-secret-%1").arg(login);
        p.platform().secretAnswers = {secret};
        TPublish& w = openPublish(p, folder, s);
        publish(w);
        // stranger_key has no passphrase, so the key row must not ask for anything.
        QCOMPARE(p.platform().count("secret"), s.login == PublishLogin::Password ? 1 : 0);
        const QStringList notices = p.platform().texts("backgroundNotice");
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("127.0.0.1 (port " + QString::number(server_->port) +
                                     ") refused the login of " + userName() + ": "),
                 qPrintable(notices[0]));
        // The login failed, not a file: the message names none.
        QVERIFY2(notices[0].startsWith("127.0.0.1 (port "), qPrintable(notices[0]));
        QVERIFY(!notices[0].contains(secret));
        QVERIFY(!w.StatusLabel->text().contains(secret));
        QVERIFY(!QFileInfo::exists(remote + "/index.htm"));
    }

    void aPassphraseIsAskedUsedAndNeverWritten() {
        bvtest::Program p;
        trustServer();
        const QString folder = makeSite(p, {{"index.htm", "locked"}});
        const QString remote = server_->remote() + "/passphrase";
        PublishSettings s = settingsFor(remote);
        s.keyFile = server_->path("locked_key");
        // Cancelling the question publishes nothing.
        TPublish& w = openPublish(p, folder, s);
        // No answer has been set, which counts as cancelling the question. The publish must not
        // have started by the time the click returns.
        w.PublishButtonClick();
        QVERIFY(!w.publishing());
        QCOMPARE(p.platform().count("secret"), 1);
        p.platform().secretAnswers = {Passphrase};
        publish(w);
        QCOMPARE(p.platform().count("secret"), 2);
        QVERIFY(p.platform().texts("secret").last().contains("locked_key"));
        QCOMPARE(bvtest::readAll(remote + "/index.htm"), QByteArray("locked"));

        // No file the program wrote holds the passphrase or a password.
        PublishSettings byPassword = settingsFor(remote);
        byPassword.login = PublishLogin::Password;
        const QString password = QStringLiteral("a-password-never-written");
        bvtest::writeAll(folder + "/index.htm", "again");
        p.platform().secretAnswers = {password};
        // The window is hidden and the command run again with the new settings, this time for a
        // password login.
        w.hide();
        openPublish(p, folder, byPassword);
        // The result of this login is not checked; it is here so that a password passes through
        // the program before the files are searched.
        publish(w);
        for (const QString& root : {p.dir().path(), p.stateHome(), home_->path()}) {
            const QMap<QString, QByteArray> written = filesUnder(root);
            // An empty result would make the search below pass without looking at anything, so the
            // program's folder and its state folder must contain files. HOME is allowed to be
            // empty.
            QVERIFY(!written.isEmpty() || root == home_->path());
            for (auto it = written.cbegin(); it != written.cend(); ++it) {
                QVERIFY2(!it.value().contains(Passphrase.toUtf8()), qPrintable(it.key()));
                QVERIFY2(!it.value().contains(password.toUtf8()), qPrintable(it.key()));
            }
        }
        // The kind of login is stored, so the settings were written and it is only the password
        // that is left out.
        QVERIFY(bvtest::readAll(SettingsFile).contains("Login=password"));
    }

    void theSshAgentLogsIn() {
        const QString agent = QStandardPaths::findExecutable("ssh-agent");
        const QString add = QStandardPaths::findExecutable("ssh-add");
        if (agent.isEmpty() || add.isEmpty()) QSKIP("ssh-agent (openssh-client) is not installed");
        bvtest::Program p;
        trustServer();
        QTemporaryDir sockets;
        const QString socket = sockets.filePath("agent");
        QProcess running;
        // With -D the agent stays in the foreground and can be ended through this QProcess; -a
        // puts its socket at a known path.
        running.start(agent, {"-D", "-a", socket});
        QVERIFY(running.waitForStarted());
        // The process can be running before it has made its socket, and ssh-add would fail without
        // it.
        QTRY_VERIFY(QFileInfo::exists(socket));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SSH_AUTH_SOCK", socket);
        QVERIFY(runTool(add, {server_->path("user_key")}, nullptr, env));
        // Set in the test's own environment so that the program finds the agent. The environment
        // made above serves only ssh-add.
        qputenv("SSH_AUTH_SOCK", QFile::encodeName(socket));
        const QString folder = makeSite(p, {{"index.htm", "by agent"}});
        PublishSettings s = settingsFor(server_->remote() + "/agent");
        s.login = PublishLogin::Agent;
        // With no key file named, the login can succeed only through the key held by the agent.
        s.keyFile.clear();
        TPublish& w = openPublish(p, folder, s);
        publish(w);
        QVERIFY2(p.platform().texts("backgroundNotice").isEmpty(),
                 qPrintable(p.platform().texts("backgroundNotice").join('\n')));
        QCOMPARE(p.platform().count("secret"), 0);
        QCOMPARE(bvtest::readAll(server_->remote() + "/agent/index.htm"), QByteArray("by agent"));
        running.terminate();
        running.waitForFinished();
    }

    void aSavedPageIsPublishedByItselfWhenThePreferenceIsOn() {
        bvtest::Program p;
        trustServer();
        const QString folder = makeSite(p, {{"index.htm", "<html>v1</html>"}, {"other.htm", "o1"}});
        const QString remote = server_->remote() + "/on-save";
        writePublishSettings(SettingsFile, folder, settingsFor(remote));
        p.main().openFiles({folder + "/index.htm"});
        // Changed on disk but not saved in the editor: a save may publish only its own page, so
        // this file must not arrive.
        bvtest::writeAll(folder + "/other.htm", "o2");

        // Off by default: a save sends nothing.
        p.editor().setText("<html>v2</html>");
        p.trigger("Saveweb1");
        QVERIFY(!p.main().pagePublisher().busy());
        QVERIFY(!QFileInfo::exists(remote));

        Preferences::current().apply({{QStringLiteral("PublishOnSave"), QStringLiteral("1")}});
        p.editor().setText("<html>v3</html>");
        p.trigger("Saveweb1");
        // Checked right after the save, without waiting: the publish has to be under way when the
        // command returns, or the wait below would end before anything had begun.
        QVERIFY(p.main().pagePublisher().busy());
        QTRY_VERIFY_WITH_TIMEOUT(!p.main().pagePublisher().busy(), 30000);
        // Compared with the file on disk and not with the text given to the editor, since what
        // counts is that the server has what was saved.
        QCOMPARE(
            remoteFiles("on-save"),
            (QMap<QString, QByteArray>{{"index.htm", bvtest::readAll(folder + "/index.htm")}}));
        QVERIFY(bvtest::readAll(folder + "/index.htm").contains("v3"));
        QVERIFY2(p.main().StatusPanel0->text().startsWith("Published index.htm to 127.0.0.1"),
                 qPrintable(p.main().StatusPanel0->text()));
        QVERIFY(p.platform().texts("backgroundNotice").isEmpty());
        // The record knows the page: Publish site sends only the other file now.
        TPublish& w = openPublish(p, folder, settingsFor(remote));
        // other.htm has never been sent, so it counts as new and not as changed, although it was
        // edited.
        QCOMPARE(w.plan().newFiles, QStringList{"other.htm"});
        QVERIFY(w.plan().changedFiles.isEmpty());
    }

    void aFailedPublishAfterASaveAsksNothingAndTellsWithoutTakingTheFocus() {
        bvtest::Program p;
        // The server is not among the known hosts: a save may not ask about it.
        const QString folder = makeSite(p, {{"index.htm", "<html>v1</html>"}});
        const QString remote = server_->remote() + "/on-save-fails";
        writePublishSettings(SettingsFile, folder, settingsFor(remote));
        p.main().openFiles({folder + "/index.htm"});
        Preferences::current().apply({{QStringLiteral("PublishOnSave"), QStringLiteral("1")}});
        p.editor().setText("<html>v2</html>");
        p.trigger("Saveweb1");
        QTRY_VERIFY_WITH_TIMEOUT(!p.main().pagePublisher().busy(), 30000);
        // After a save no question may appear in front of the writer. The failure is told only by
        // a background notice and the same text in the status panel.
        QCOMPARE(p.platform().count("trustHost"), 0);
        QCOMPARE(p.platform().count("notice"), 0);
        QCOMPARE(p.platform().count("error"), 0);
        const QStringList told = p.platform().texts("backgroundNotice");
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains("not among your known hosts"), qPrintable(told[0]));
        QCOMPARE(p.main().StatusPanel0->text(), told[0]);
        QVERIFY(!QFileInfo::exists(remote + "/index.htm"));

        // A login that asks for a password is not tried after a save.
        trustServer();
        // The host is known by now, so the login is the only thing left that could need a
        // question. The save has to give up with a message instead of asking for the password.
        PublishSettings byPassword = settingsFor(remote);
        byPassword.login = PublishLogin::Password;
        writePublishSettings(SettingsFile, folder, byPassword);
        p.editor().setText("<html>v3</html>");
        p.trigger("Saveweb1");
        QTRY_VERIFY(!p.main().pagePublisher().busy());
        QCOMPARE(p.platform().count("secret"), 0);
        QVERIFY(p.main().StatusPanel0->text().contains("asks for a password"));
        QVERIFY(!QFileInfo::exists(remote + "/index.htm"));
    }
};

// Supplies main() with a QApplication, which the windows need, and runs the slots. The class is
// declared in a .cpp file, so the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(PublishSftpTest)
#include "test_publish_sftp.moc"
