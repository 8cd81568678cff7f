// Publishing, without a server: the settings of a site folder, the patterns that leave files
// out, the record of what was sent, the plan of what to send and delete, and the pieces of
// SSH that the transfer builds on (fingerprints, known hosts lines, encrypted keys, addresses).
#include "TestSupport.h"

#include "external/PublishPlan.h"
#include "external/PublishTransfer.h"
#include "platform/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace bv;

namespace {

// Short name for the size and hash record that the tests compare. Going through fileStateOf, the
// function the library offers for this, means expected values are computed from contents instead
// of being written out as hashes.
FileState state(const QByteArray& contents) {
    return fileStateOf(contents);
}

// Makes the parent folders first, because opening a file for writing does not create them. For
// "root/.git/HEAD" this creates "root/.git".
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    bvtest::writeAll(path, bytes);
}

// Runs a program and returns its standard output; nothing when it failed.
std::optional<QByteArray> run(const QString& program, const QStringList& arguments) {
    // A program that cannot start, runs longer than 20 seconds or returns a non-zero code gives
    // nullopt. Callers can therefore test the result directly or turn it into empty bytes with
    // value_or.
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}

} // namespace

// Each private slot is one test that Qt runs by itself. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, so the two names must stay in step.
class PublishPlanTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the matching rule: a pattern without a slash is held against each part of the
    // path, so ".git" catches "lib/.git/HEAD" at its middle part. It must match the whole part,
    // which is why "git" stays in.
    void patternsLeaveOutFilesAndFolders_data() {
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("excluded");
        const QString d = PublishSettings::defaultExclude();
        QTest::newRow("git folder") << d << ".git" << true;
        QTest::newRow("inside a git folder") << d << ".git/objects/ab" << true;
        QTest::newRow("a nested git folder") << d << "lib/.git/HEAD" << true;
        QTest::newRow("a name like git") << d << "git/index.htm" << false;
        QTest::newRow("templates folder") << d << "templates/page.htm" << true;
        QTest::newRow("backup") << d << "index.htm.bak" << true;
        QTest::newRow("backup deep down") << d << "a/b/c.bak" << true;
        // The backup pattern has to reach the end of the name, so a "bak" in the middle does not
        // count.
        QTest::newRow("bak inside a name") << d << "index.bak.htm" << false;
        QTest::newRow("a page") << d << "index.htm" << false;
        QTest::newRow("pattern with a folder") << "drafts/*.htm"
                                               << "drafts/new.htm" << true;
        QTest::newRow("pattern with a folder elsewhere") << "drafts/*.htm"
                                                         << "a/drafts/new.htm" << false;
        // A slash at the end does not tie the pattern down to an exact path: it names a folder,
        // and everything below that folder is left out too.
        QTest::newRow("folder written with a slash") << "private/"
                                                     << "private/x.htm" << true;
        // Commas, single spaces and runs of spaces all separate patterns. The name checked here is
        // the third one, after two spaces, so a splitter that stops early would fail.
        QTest::newRow("commas and spaces") << "*.psd, *.tmp  notes.txt"
                                           << "notes.txt" << true;
        QTest::newRow("no patterns") << ""
                                     << "index.htm.bak" << false;
    }
    void patternsLeaveOutFilesAndFolders() {
        QFETCH(QString, exclude);
        QFETCH(QString, path);
        QFETCH(bool, excluded);
        QCOMPARE(isExcluded(path, excludePatterns(exclude)), excluded);
    }

    void theRecordReadsBackWhatWasWritten() {
        PublishRecord record;
        record.files.insert(QStringLiteral("index.htm"), state("<html>"));
        // The name holds both real spaces and a literal "%20". An encoding that uses percent signs
        // must encode the percent sign as well, or this would come back as a space.
        record.files.insert(QStringLiteral("a folder/with spaces %20.htm"), state("x"));
        // A line break in a name would split the entry in two, so it has to be written in an
        // encoded form. The count of line breaks below would be 6 instead of 5 otherwise.
        record.files.insert(QStringLiteral("line\nbreak.htm"), state(""));
        record.files.insert(QStringLiteral("\u00e9t\u00e9/\u65e5\u672c.htm"), state("yy"));
        const QByteArray text = serializeRecord(record);
        QCOMPARE(text.count('\n'), 5); // the header and one line each
        QCOMPARE(parseRecord(text).files, record.files);
    }

    // The record works as a log: entries are appended as transfers happen and the last one for a
    // path wins. Here "a.htm" ends with its second state and "b.htm" is sent and then deleted,
    // leaving one file.
    void laterLinesOfTheRecordOverrideEarlierOnes() {
        QByteArray text = recordHeader();
        text += recordSentLine(QStringLiteral("a.htm"), state("one"));
        text += recordSentLine(QStringLiteral("b.htm"), state("b"));
        text += recordSentLine(QStringLiteral("a.htm"), state("two"));
        text += recordDeletedLine(QStringLiteral("b.htm"));
        const PublishRecord r = parseRecord(text);
        QCOMPARE(r.files.size(), 1);
        QCOMPARE(r.files.value(QStringLiteral("a.htm")), state("two"));
    }

    // Each tail is put after a good record with one file, "a.htm". The tail must be ignored
    // without losing the good line before it.
    void aRecordCutShortOrDamagedKeepsWhatReads_data() {
        QTest::addColumn<QByteArray>("tail");
        const QByteArray sent = recordSentLine(QStringLiteral("c.htm"), state("c"));
        // Every field is there and only the line break is gone. The line is still refused, since
        // without the break nobody can tell whether the path was cut off.
        QTest::newRow("last line without its break") << sent.chopped(1);
        QTest::newRow("half a line") << sent.left(20);
        QTest::newRow("a bad hash") << QByteArray("+ 1234 5 c.htm\n");
        // The hash has the full 64 characters here, so the negative size alone must be enough to
        // refuse the line.
        QTest::newRow("a bad size") << QByteArray("+ " + QByteArray(64, 'a') + " -5 c.htm\n");
        QTest::newRow("an unknown line") << QByteArray("? c.htm\n");
        // If this line were obeyed, "a.htm" would disappear from the record. A cut path could name
        // a different file than the one deleted.
        QTest::newRow("a deletion cut short") << QByteArray("- a.htm");
    }
    void aRecordCutShortOrDamagedKeepsWhatReads() {
        QFETCH(QByteArray, tail);
        const QByteArray text =
            recordHeader() + recordSentLine(QStringLiteral("a.htm"), state("a"));
        const PublishRecord r = parseRecord(text + tail);
        QCOMPARE(r.files.keys(), QStringList{QStringLiteral("a.htm")});
        QCOMPARE(r.files.value(QStringLiteral("a.htm")), state("a"));
    }

    void aFileThatIsNoRecordReadsAsNothingSent() {
        QVERIFY(parseRecord("").files.isEmpty());
        // The second line is a well-formed entry, but the text does not begin with the record
        // header, so nothing in it is believed.
        QVERIFY(parseRecord("[Publish]\n+ " + QByteArray(64, 'a') + " 1 a.htm\n").files.isEmpty());
    }

    void thePlanSendsNewAndChangedFilesAndOffersDeletions() {
        SiteScan site;
        site.files.insert(QStringLiteral("same.htm"), state("same"));
        // "new text" and "old text" are both 8 bytes long, so only the hash tells them apart.
        // "grown.htm" covers the other case, where the size differs too.
        site.files.insert(QStringLiteral("changed.htm"), state("new text"));
        site.files.insert(QStringLiteral("grown.htm"), state("abcd"));
        // Put in before "a-new.htm", while the plan is expected to list the new files by name.
        site.files.insert(QStringLiteral("b-new.htm"), state("12345"));
        site.files.insert(QStringLiteral("a-new.htm"), state("1"));
        site.excluded << QStringLiteral(".git/");
        site.unreadable << QStringLiteral("locked.htm");
        PublishRecord sent;
        sent.files.insert(QStringLiteral("same.htm"), state("same"));
        sent.files.insert(QStringLiteral("changed.htm"), state("old text"));
        sent.files.insert(QStringLiteral("grown.htm"), state("abc"));
        sent.files.insert(QStringLiteral("gone.htm"), state("gone"));
        // Recorded as sent but absent from site.files, just like "gone.htm". Its entry in
        // site.unreadable is the only thing that keeps it out of the deletions.
        sent.files.insert(QStringLiteral("locked.htm"), state("locked"));
        const PublishPlan plan = planPublish(site, sent);
        QCOMPARE(plan.newFiles, (QStringList{"a-new.htm", "b-new.htm"}));
        QCOMPARE(plan.changedFiles, (QStringList{"changed.htm", "grown.htm"}));
        // A file that cannot be read now is not taken for one the site no longer has.
        QCOMPARE(plan.deletions, QStringList{"gone.htm"});
        QCOMPARE(plan.excluded, QStringList{".git/"});
        QCOMPARE(plan.unreadable, QStringList{"locked.htm"});
        // Files are counted at their full present size, not by how much they grew: a-new 1, b-new
        // 5, changed 8 and grown 4, which makes 18.
        QCOMPARE(plan.bytesToSend, qint64(1 + 5 + 8 + 4));
        QVERIFY(!plan.nothingToDo(false));

        // A record equal to the site's files leaves nothing to send and nothing to delete, as
        // after a complete publish. The lists of excluded and unreadable files are still filled,
        // and they do not count as work.
        const PublishPlan again = planPublish(site, [&] {
            PublishRecord r;
            r.files = site.files;
            return r;
        }());
        QVERIFY(again.nothingToDo(true));
    }

    void aScanHashesTheSiteAndDoesNotEnterWhatIsLeftOut() {
        QTemporaryDir dir;
        const QString root = dir.path();
        write(root + "/index.htm", "<html>index</html>");
        // The length is given because the data contains zero bytes. Without it the array would end
        // at the first zero, after 8 of the 10 bytes.
        write(root + "/img/logo.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        write(root + "/.git/HEAD", "ref");
        write(root + "/old.htm.bak", "old");
        write(root + "/.hidden.htm", "hidden pages are published");
        // If the link were followed, "loop/logo.png" would appear among the files, and a link to a
        // parent folder could make the walk go round without end.
        QVERIFY(QFile::link(root + "/img", root + "/loop")); // a link to a folder is not walked
        const SiteScan scan = scanSite(root, excludePatterns(PublishSettings::defaultExclude()));
        QStringList files = scan.files.keys();
        files.sort();
        QCOMPARE(files, (QStringList{".hidden.htm", "img/logo.png", "index.htm"}));
        QCOMPARE(scan.files.value("img/logo.png"), state(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)));
        QStringList excluded = scan.excluded;
        excluded.sort();
        // The folder is reported once, with a slash at its end, and not as ".git/HEAD". That shows
        // the scan stopped at the folder instead of testing each file in it.
        QCOMPARE(excluded, (QStringList{".git/", "old.htm.bak"}));
    }

    void settingsAreKeptForEachSiteFolder() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("bvdata.ini");
        // Characters that would end a key or a section in the settings file.
        const QString odd = QStringLiteral("/home/u/my site=[1]; ");
        const QString plain = QStringLiteral("/home/u/plain");
        // The settings file does not exist yet, and reading it gives default settings instead of
        // an error.
        QCOMPARE(readPublishSettings(ini, odd), PublishSettings{});
        PublishSettings a;
        a.host = "example.org";
        a.port = 2222;
        a.user = "ann";
        a.remoteFolder = "public_html/site";
        a.login = PublishLogin::KeyFile;
        a.keyFile = "/home/u/.ssh/id_ed25519";
        a.exclude = "*.psd";
        // Leaves the port, the remote folder and others at their defaults, so a value leaking over
        // from the first site would show in the comparison.
        PublishSettings b;
        b.host = "other.example";
        b.user = "bob";
        b.login = PublishLogin::Password;
        writePublishSettings(ini, odd, a);
        writePublishSettings(ini, plain, b);
        // Both sites are read only after both were written, so this also proves that the second
        // write kept the first site's settings.
        QCOMPARE(readPublishSettings(ini, odd), a);
        QCOMPARE(readPublishSettings(ini, plain), b);
        const QByteArray text = bvtest::readAll(ini);
        QVERIFY(text.startsWith("[Publish]"));
        QVERIFY(!text.contains("my site=")); // the folder cannot end its keys
    }

    void aPageBelongsToTheNearestSiteWithAServer() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("bvdata.ini");
        PublishSettings s;
        s.host = "example.org";
        s.user = "ann";
        writePublishSettings(ini, dir.filePath("site"), s);
        writePublishSettings(ini, dir.filePath("site/blog"), s);
        // Both "site" and "site/blog" contain this page, and the deeper folder wins. The test
        // creates none of these folders or pages, so the answer has to come from the paths in the
        // settings file.
        QCOMPARE(siteOfPage(ini, dir.filePath("site/blog/2026/post.htm")),
                 dir.filePath("site/blog"));
        QCOMPARE(siteOfPage(ini, dir.filePath("site/about/me.htm")), dir.filePath("site"));
        // With no configured folder above the page the result is nullopt, not an empty path.
        QCOMPARE(siteOfPage(ini, dir.filePath("elsewhere/page.htm")), std::nullopt);
    }

    void eachDestinationHasARecordOfItsOwn() {
        QTemporaryDir state;
        // Must be set before the first recordPath call, since the path is built from it. It also
        // keeps the test out of the real state folder of whoever runs it.
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        PublishSettings s;
        s.host = "example.org";
        s.user = "ann";
        const QString first = recordPath("/site", s);
        QVERIFY(first.startsWith(state.path() + "/branvel/publish/"));
        // A slash at the end of the site folder must not change the path, or the same site would
        // get a second, empty record and be sent again in full.
        QCOMPARE(recordPath("/site/", s), first);
        PublishSettings otherFolder = s;
        otherFolder.remoteFolder = "www";
        PublishSettings otherPort = s;
        otherPort.port = 2222;
        // The remote folder, the port and the local folder each lead to a different record. If two
        // destinations shared one, files sent to the first would be taken as present on the
        // second.
        QVERIFY(recordPath("/site", otherFolder) != first);
        QVERIFY(recordPath("/site", otherPort) != first);
        QVERIFY(recordPath("/other", s) != first);
    }

    void hostsThatGoIntoAnAddress_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("plain");
        QTest::newRow("name") << "www.example.org" << true;
        QTest::newRow("address") << "127.0.0.1" << true;
        // Colons are accepted in an IPv6 address, while "example.org:23" below is refused, so a
        // plain search for a colon would not be enough.
        QTest::newRow("ipv6") << "::1" << true;
        QTest::newRow("user in it") << "evil@example.org" << false;
        QTest::newRow("path in it") << "example.org/x" << false;
        QTest::newRow("port in it") << "example.org:23" << false;
        // A host that begins with a dash would be read as an option when handed to a command line
        // program.
        QTest::newRow("option") << "-oProxyCommand=x" << false;
        QTest::newRow("space") << "a b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void hostsThatGoIntoAnAddress() {
        QFETCH(QString, host);
        QFETCH(bool, plain);
        QCOMPARE(isPlainHost(host), plain);
    }

    void remoteAddressesAndPaths() {
        PublishSettings s;
        s.host = "example.org";
        s.port = 2222;
        s.remoteFolder = "public html/";
        // A relative remote folder starts at the login's home, written "/~/". The slash at the end
        // of the setting is not doubled, and this form keeps spaces and "#" as they are.
        QCOMPARE(remotePath(s, "a b/#1.htm"), QStringLiteral("/~/public html/a b/#1.htm"));
        // The address needs percent encoding: an unencoded "#" would begin a fragment and cut the
        // file name off. The slashes and the "~" stay as they are.
        QCOMPARE(remoteUrl(s, "a b/#1.htm"),
                 QByteArray("sftp://example.org:2222/~/public%20html/a%20b/%231.htm"));
        // A folder that begins with a slash is used from the root of the server, without "/~/".
        s.remoteFolder = "/var/www";
        QCOMPARE(remotePath(s, "index.htm"), QStringLiteral("/var/www/index.htm"));
        s.remoteFolder.clear();
        QCOMPARE(remotePath(s, "index.htm"), QStringLiteral("/~/index.htm"));
        s.host = "::1";
        // The brackets keep the colons of the IPv6 address apart from the one before the port.
        QCOMPARE(remoteUrl(s, "x"), QByteArray("sftp://[::1]:2222/~/x"));
    }

    // The fingerprint and the known hosts line agree with OpenSSH's own tools.
    void fingerprintsAndKnownHostsLinesAsOpenSshHasThem() {
        const QString keygen = QStandardPaths::findExecutable("ssh-keygen");
        if (keygen.isEmpty()) QSKIP("ssh-keygen (openssh-client) is not installed");
        QTemporaryDir dir;
        const QString key = dir.filePath("host_key");
        QVERIFY(run(keygen, {"-q", "-t", "ed25519", "-N", "", "-f", key}));
        // A public key file holds the key type, the key in base64 and a comment, separated by
        // spaces. The second field is decoded to the raw key; the size check guards that access.
        const QList<QByteArray> pub = bvtest::readAll(key + ".pub").split(' ');
        QVERIFY(pub.size() >= 2);
        const QByteArray blob = QByteArray::fromBase64(pub[1]);
        const QByteArray listed =
            run(keygen, {"-l", "-E", "sha256", "-f", key + ".pub"}).value_or(QByteArray());
        // The listing also holds the key length and comment, so the fingerprint is searched for
        // within it. A failed run gives empty bytes, which fails here too.
        QVERIFY2(listed.contains(keyFingerprint(blob).toLatin1()), listed.constData());

        const QString known = dir.filePath("known_hosts");
        // The two results are joined as they are, so each line has to bring its own line break.
        bvtest::writeAll(known, knownHostsLine("127.0.0.1", 2299, blob) +
                                    knownHostsLine("example.org", 22, blob));
        // A port other than 22 is written as "[host]:port", while port 22 leaves the bare host
        // name, as the lookups below expect. Only the key itself was passed in, so the type name
        // must come from its bytes.
        QVERIFY(bvtest::readAll(known).startsWith("[127.0.0.1]:2299 ssh-ed25519 "));
        QVERIFY(run(keygen, {"-F", "[127.0.0.1]:2299", "-f", known})
                    .value_or(QByteArray())
                    .contains("ssh-ed25519"));
        QVERIFY(run(keygen, {"-F", "example.org", "-f", known})
                    .value_or(QByteArray())
                    .contains("ssh-ed25519"));
    }

    void keysThatNeedAPassphrase() {
        const QString keygen = QStandardPaths::findExecutable("ssh-keygen");
        if (keygen.isEmpty()) QSKIP("ssh-keygen (openssh-client) is not installed");
        QTemporaryDir dir;
        // Covers both file formats, with and without a passphrase. PEM files announce encryption
        // in readable text, while OpenSSH's own format keeps the cipher name inside the base64
        // data, so one check cannot serve both. The PEM rows use ecdsa because ssh-keygen writes
        // ed25519 keys in its own format.
        const struct {
            const char* name;
            QStringList options;
            bool encrypted;
        } keys[] = {
            {"open", {"-t", "ed25519", "-N", ""}, false},
            {"locked", {"-t", "ed25519", "-N", "a phrase"}, true},
            {"pem-open", {"-t", "ecdsa", "-m", "PEM", "-N", ""}, false},
            {"pem-locked", {"-t", "ecdsa", "-m", "PEM", "-N", "a phrase"}, true},
        };
        for (const auto& k : keys) {
            // Each key gets its own file name, because ssh-keygen asks before it overwrites a file
            // and nobody is there to answer.
            const QString path = dir.filePath(k.name);
            QVERIFY(run(keygen, QStringList{"-q"} + k.options + QStringList{"-f", path}));
            QVERIFY2(keyIsEncrypted(bvtest::readAll(path)) == k.encrypted, k.name);
        }
        // Data that is no key at all counts as not encrypted.
        QVERIFY(!keyIsEncrypted("not a key"));
    }
};

// Supplies main with a Qt application and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PublishPlanTest)
#include "test_publish_plan.moc"
