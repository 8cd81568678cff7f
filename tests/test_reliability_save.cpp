// Saving pages under real faults: a full disk, failing writes and renames, a program killed in
// the middle of a save, targets that cannot be written, links and permissions. In every case
// the file on disk is the old or the new version, and the work in the editor is not lost.
#include "Pattern.h"
#include "Reliability.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bv;

namespace {

QString errorFor(const QString& path) {
    return QStringLiteral("Cannot create file ") + path + QLatin1Char('.');
}

// Loads the page into the active window and types text in front of it.
void loadAndChange(bvtest::Program& p, const QString& path, const QString& typed) {
    p.active()->LoadDocument(path);
    p.editor().setSelStart(0);
    p.editor().insertAtCaret(typed);
    QVERIFY(p.editor().modified());
}

// A folder for the test: the small filesystem when the machine allows one, a plain temporary
// folder otherwise.
enum class Fault { FullDisk, InjectedFullDisk, InjectedIoError, InjectedRename, MountPoint };

} // namespace

Q_DECLARE_METATYPE(Fault)

class ReliabilitySaveTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { bv::writeFaults() = bv::WriteFaults{}; }

    // The save fails; the file keeps its old contents, no temporary file is left, the document
    // stays modified, and once the fault is gone the same window saves its work.
    void failedSaveLosesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("disk full") << Fault::FullDisk << false;
        QTest::newRow("disk full, hard-linked") << Fault::FullDisk << true;
        QTest::newRow("disk full (injected)") << Fault::InjectedFullDisk << false;
        QTest::newRow("disk full, hard-linked (injected)") << Fault::InjectedFullDisk << true;
        QTest::newRow("write error half-way (injected)") << Fault::InjectedIoError << false;
        QTest::newRow("write error half-way, hard-linked (injected)")
            << Fault::InjectedIoError << true;
        QTest::newRow("rename fails (injected)") << Fault::InjectedRename << false;
        QTest::newRow("rename onto a mount point") << Fault::MountPoint << false;
    }
    void failedSaveLosesNothing() {
        QFETCH(Fault, fault);
        QFETCH(bool, hardLinked);
        bvtest::SmallFilesystem small(64);
        QTemporaryDir plain;
        const bool real = fault == Fault::FullDisk || fault == Fault::MountPoint;
        if (fault == Fault::FullDisk && !small.mounted())
            QSKIP("no small filesystem can be mounted here; the injected rows cause the same");
        const QString dir = fault == Fault::FullDisk ? small.dir() : plain.path();
        const QString page = dir + QStringLiteral("/page.htm");
        const QString other = dir + QStringLiteral("/other-name.htm");
        const QByteArray old = bvtest::patternPage(4096, 'o');
        bvtest::writeAll(page, old);
        if (hardLinked) QCOMPARE(::link(page.toLocal8Bit(), other.toLocal8Bit()), 0);
        const QByteArray mountSource = plain.filePath(QStringLiteral("source")).toLocal8Bit();
        if (fault == Fault::MountPoint) {
            bvtest::writeAll(QString::fromLocal8Bit(mountSource), old);
            if (::mount(mountSource.constData(), page.toLocal8Bit().constData(), nullptr, MS_BIND,
                        nullptr) != 0)
                QSKIP("no file can be mounted here; the injected rename fault causes the same");
        }
        const QStringList before = bvtest::entries(dir);

        bvtest::Program p;
        const QString typed = QString::fromLatin1(bvtest::patternPage(200 * 1024, 'n'));
        loadAndChange(p, page, typed);
        const QString work = p.editor().text();
        {
            WriteFaults faults;
            if (fault == Fault::InjectedFullDisk) faults.spaceLeft = 100 * 1024;
            if (fault == Fault::InjectedIoError) faults.ioErrorAfter = 100 * 1024;
            if (fault == Fault::InjectedRename) faults.renameFails = true;
            bvtest::InjectedFaults injected(faults);
            p.trigger(QStringLiteral("Saveweb1"));
        }
        QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{errorFor(page)});
        QVERIFY(p.editor().modified());
        QCOMPARE(p.editor().text(), work);
        QCOMPARE(p.active()->caption(), page);
        QVERIFY(bvtest::readAll(page) == old);
        QCOMPARE(bvtest::entries(dir), before);
        if (hardLinked) QCOMPARE(bvtest::inodeOf(other), bvtest::inodeOf(page));

        // With the fault gone (or the page small enough for the disk) the save goes through.
        if (fault == Fault::MountPoint) {
            QCOMPARE(::umount2(page.toLocal8Bit().constData(), MNT_DETACH), 0);
            // The page's path names another file now: the save asks before it overwrites it.
            p.platform().yesNoAnswers.push_back(true);
        }
        if (real) p.editor().setText(QStringLiteral("<P>short</P>\r\n"));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("yesno")), fault == Fault::MountPoint ? 1 : 0);
        QCOMPARE(p.platform().count(QStringLiteral("error")), 1);
        QVERIFY(!p.editor().modified());
        QCOMPARE(bvtest::readAll(page), p.editor().text().toLatin1());
        QCOMPARE(bvtest::entries(dir), before);
        if (hardLinked) {
            QCOMPARE(bvtest::inodeOf(other), bvtest::inodeOf(page));
            QCOMPARE(bvtest::readAll(other), bvtest::readAll(page));
        }
    }

    // Answering Yes to the close question, or at exit, with a save that fails keeps the window
    // and its work.
    void closeAndExitKeepTheWorkWhenTheSaveFails() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "old");
        loadAndChange(p, page, QStringLiteral("typed "));
        WriteFaults faults;
        faults.spaceLeft = 0;
        bvtest::InjectedFaults injected(faults);
        p.platform().confirmAnswers = {Answer::Yes, Answer::Yes};
        p.trigger(QStringLiteral("Closeweb1"));
        QCOMPARE(p.main().documents().size(), 1);
        QVERIFY(!p.main().close());
        QCOMPARE(p.main().documents().size(), 1);
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 (QStringList{errorFor(page), errorFor(page)}));
        QCOMPARE(p.editor().text(), QStringLiteral("typed old"));
        QCOMPARE(bvtest::readAll(page), QByteArray("old"));
    }

    // What is not a writable regular file is never written: the error is reported and the
    // document stays modified.
    void targetsThatCannotBeWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder no longer exists") << "gone";
        QTest::newRow("path through a regular file") << "through";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("target is a FIFO") << "fifo";
        QTest::newRow("target is a device") << "device";
        QTest::newRow("loop of links") << "loop";
    }
    void targetsThatCannotBeWritten() {
        QFETCH(QString, kind);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "old");
        loadAndChange(p, page, QStringLiteral("typed "));
        QString target = p.path(QStringLiteral("target"));
        if (kind == QLatin1String("gone")) target = p.path(QStringLiteral("gone/page.htm"));
        if (kind == QLatin1String("through")) target = page + QStringLiteral("/page.htm");
        if (kind == QLatin1String("folder")) QVERIFY(QDir(p.dir().path()).mkdir("target"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
        if (kind == QLatin1String("device")) target = QStringLiteral("/dev/null");
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(p.path(QStringLiteral("target2")), target));
            QVERIFY(QFile::link(target, p.path(QStringLiteral("target2"))));
        }
        const QStringList before = bvtest::entries(p.dir().path());
        struct stat was {};
        ::lstat(target.toLocal8Bit().constData(), &was);
        p.active()->setCaption(target);
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{errorFor(target)});
        QVERIFY(p.editor().modified());
        QCOMPARE(bvtest::entries(p.dir().path()), before);
        QCOMPARE(bvtest::readAll(page), QByteArray("old"));
        struct stat now {};
        ::lstat(target.toLocal8Bit().constData(), &now);
        QCOMPARE(now.st_mode, was.st_mode);
        QCOMPARE(now.st_ino, was.st_ino);
    }

    // As a user whom the permissions bind: a read-only file is not written; a writable file in
    // a read-only folder is written in place; no new file appears in a read-only folder.
    void permissions_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("writable file in a read-only folder") << "read-only folder";
        QTest::newRow("new file in a read-only folder") << "new file";
    }
    void permissions() {
        BV_AS_UNPRIVILEGED_USER();
        QFETCH(QString, kind);
        bvtest::Program p;
        const QString folder = p.path(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        const QString page = folder + QStringLiteral("/page.htm");
        bvtest::writeAll(page, "old");
        loadAndChange(p, page, QStringLiteral("typed "));
        const ino_t inode = bvtest::inodeOf(page);
        if (kind == QLatin1String("read-only file"))
            QCOMPARE(::chmod(page.toLocal8Bit(), 0444), 0);
        else
            QCOMPARE(::chmod(folder.toLocal8Bit(), 0555), 0);
        QString target = page;
        if (kind == QLatin1String("new file")) {
            target = folder + QStringLiteral("/new.htm");
            p.platform().saveAnswers.push_back(target);
            p.trigger(QStringLiteral("Savewebas1"));
        } else {
            p.trigger(QStringLiteral("Saveweb1"));
        }
        const QStringList entries = bvtest::entries(folder);
        ::chmod(folder.toLocal8Bit(), 0755);
        if (kind == QLatin1String("read-only folder")) {
            QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
            QVERIFY(!p.editor().modified());
            QCOMPARE(bvtest::readAll(page), QByteArray("typed old"));
            QCOMPARE(bvtest::inodeOf(page), inode);
        } else {
            QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{errorFor(target)});
            QVERIFY(p.editor().modified());
            QCOMPARE(bvtest::readAll(page), QByteArray("old"));
        }
        QCOMPARE(entries, QStringList{QStringLiteral("page.htm")});
    }

    // A save through a symbolic link writes the link's target, and the link stays a link.
    void symbolicLinks_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("relative link to another folder") << "relative";
        QTest::newRow("chain of two links") << "chain";
        QTest::newRow("dangling link") << "dangling";
    }
    void symbolicLinks() {
        QFETCH(QString, kind);
        bvtest::Program p;
        QVERIFY(QDir().mkpath(p.path(QStringLiteral("pages"))));
        QVERIFY(QDir().mkpath(p.path(QStringLiteral("links"))));
        const QString target = p.path(QStringLiteral("pages/page.htm"));
        const QString link = p.path(QStringLiteral("links/link.htm"));
        if (kind != QLatin1String("dangling")) bvtest::writeAll(target, "old");
        if (kind == QLatin1String("chain")) {
            QVERIFY(QFile::link(target, p.path(QStringLiteral("links/middle.htm"))));
            QCOMPARE(::symlink("middle.htm", link.toLocal8Bit()), 0);
        } else {
            QCOMPARE(::symlink("../pages/page.htm", link.toLocal8Bit()), 0);
        }
        const QStringList links = bvtest::entries(p.path(QStringLiteral("links")));
        p.active()->setCaption(link);
        p.editor().setText(QStringLiteral("new"));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bvtest::readAll(target), QByteArray("new"));
        QCOMPARE(bvtest::entries(p.path(QStringLiteral("links"))), links);
        QCOMPARE(bvtest::entries(p.path(QStringLiteral("pages"))), QStringList{"page.htm"});
    }

    // A file keeps its owner, group and permissions; a hard-linked file stays one file under
    // all of its names.
    void ownerModeAndLinksAreKept_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("one name") << false;
        QTest::newRow("hard-linked") << true;
    }
    void ownerModeAndLinksAreKept() {
        QFETCH(bool, hardLinked);
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        const QString other = p.path(QStringLiteral("other.htm"));
        bvtest::writeAll(page, "old");
        QCOMPARE(::chmod(page.toLocal8Bit(), 0640), 0);
        const bool root = ::geteuid() == 0;
        if (root) QCOMPARE(::chown(page.toLocal8Bit(), 65534, 65534), 0);
        if (hardLinked) QCOMPARE(::link(page.toLocal8Bit(), other.toLocal8Bit()), 0);
        struct stat was {};
        QCOMPARE(::stat(page.toLocal8Bit(), &was), 0);
        const QStringList before = bvtest::entries(p.dir().path());
        loadAndChange(p, page, QStringLiteral("new "));
        p.trigger(QStringLiteral("Saveweb1"));
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        struct stat now {};
        QCOMPARE(::stat(page.toLocal8Bit(), &now), 0);
        QCOMPARE(bvtest::readAll(page), QByteArray("new old"));
        QCOMPARE(now.st_mode, was.st_mode);
        QCOMPARE(now.st_uid, was.st_uid);
        QCOMPARE(now.st_gid, was.st_gid);
        QCOMPARE(bvtest::entries(p.dir().path()), before);
        if (hardLinked) {
            QCOMPARE(now.st_ino, was.st_ino);
            QCOMPARE(now.st_nlink, was.st_nlink);
            QCOMPARE(bvtest::readAll(other), QByteArray("new old"));
        } else {
            QVERIFY(now.st_ino != was.st_ino); // replaced as a whole by a rename
        }
    }

    // A helper program saving a 200 MB page is killed at random moments: the page is the old
    // or the new version, never a mix, and no temporary file is left (a hard-linked page,
    // rewritten in place, may be cut short, but then its old contents wait beside it).
    void killedDuringASave_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("one name") << false;
        QTest::newRow("hard-linked") << true;
    }
    void killedDuringASave() {
        QFETCH(bool, hardLinked);
        const qsizetype size = 200 * 1024 * 1024;
        const QByteArray newPage = bvtest::patternPage(size, 'n');
        const QByteArray oldPage = bvtest::patternPage(hardLinked ? size : 4096, 'o');
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        const QStringList save = {QStringLiteral("save"), page, QString::number(size),
                                  QStringLiteral("n")};
        const auto prepare = [&] {
            QFile::remove(page);
            bvtest::writeAll(page, oldPage);
            if (hardLinked) {
                QFile::remove(dir.filePath(QStringLiteral("other.htm")));
                QCOMPARE(::link(page.toLocal8Bit(), dir.filePath("other.htm").toLocal8Bit()), 0);
            }
        };
        // One save to its end tells how long a save takes on this machine.
        prepare();
        QProcess timing;
        timing.start(bvtest::helperProgram(), save);
        QVERIFY(timing.waitForReadyRead(60000));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(timing.waitForFinished(60000));
        const qint64 duration = clock.elapsed();
        QVERIFY(bvtest::readAll(page) == newPage);
        int sawOld = 0, sawNew = 0, sawCut = 0;
        const int rounds = 5;
        for (int round = 0; round < rounds; ++round) {
            prepare();
            const QStringList before = bvtest::entries(dir.path());
            QProcess helper;
            helper.start(bvtest::helperProgram(), save);
            QVERIFY(helper.waitForReadyRead(60000));
            // Killed at moments spread over the whole save, with some randomness.
            const qint64 at = duration * (2 * round + 1) / (2 * rounds);
            QTest::qSleep(static_cast<int>(at + QRandomGenerator::global()->bounded(20)));
            ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
            QVERIFY(helper.waitForFinished(60000));
            const QByteArray now = bvtest::readAll(page);
            QStringList after = bvtest::entries(dir.path());
            if (now == oldPage) {
                ++sawOld;
            } else if (now == newPage) {
                ++sawNew;
            } else {
                // Only a page rewritten in place can be caught half-way, and its old contents
                // must then be complete in the copy beside it.
                QVERIFY2(hardLinked, "a page replaced by renaming was left half-written");
                QCOMPARE(after.size(), before.size() + 1);
                after.removeOne(QStringLiteral("other.htm"));
                after.removeOne(QStringLiteral("page.htm"));
                QVERIFY(bvtest::readAll(dir.filePath(after.value(0))) == oldPage);
                ++sawCut;
                continue;
            }
            if (!hardLinked) QCOMPARE(after, before);
            for (const QString& name : after) // a copy made for the in-place write goes with it
                if (name.startsWith(QLatin1Char('.'))) QFile::remove(dir.filePath(name));
        }
        qInfo("a save takes %lld ms; after a kill: old %d, new %d, cut short with a copy %d",
              duration, sawOld, sawNew, sawCut);
    }
};

QTEST_MAIN(ReliabilitySaveTest)
#include "test_reliability_save.moc"
