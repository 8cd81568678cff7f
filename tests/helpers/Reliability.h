// Shared tools of the reliability tests: running a test again as an unprivileged user, a
// small filesystem that fills up, the helper program, and listings of folders.
#pragma once

#include "platform/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bvtest {

inline QString helperProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/reliability_helper");
}

// Every name in a folder, hidden ones included.
inline QStringList entries(const QString& dir) {
    QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

inline ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Root may write anything, so a test of permissions runs again, as user "nobody", in a child
// of this test program that runs only the current test function and data row. Returns true
// when that happened; the caller then returns, the child having made the checks.
inline bool rerunUnprivileged(bool* failed) {
    *failed = false;
    if (::geteuid() != 0) return false;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) return false;
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() != nullptr)
        test += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    // The build may lie in a folder that user cannot enter: the child runs from a copy.
    static QTemporaryDir copies;
    const QString copy =
        copies.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFileInfo::exists(copy) &&
        (!QFile::copy(QCoreApplication::applicationFilePath(), copy) ||
         ::chmod(QFile::encodeName(copies.path()).constData(), 0755) != 0 ||
         ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)) {
        qWarning("cannot copy the test program for user nobody");
        *failed = true;
        return true;
    }
    QProcess child;
    child.setWorkingDirectory(copies.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), QStringLiteral("--"), copy, test});
    const bool finished = child.waitForFinished(240000);
    const QByteArray out = child.readAll();
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !out.contains(", 0 failed, 0 skipped")) {
        qWarning("the unprivileged run failed:\n%s", out.constData());
        *failed = true;
    }
    return true;
}

// Runs the rest of the test function as an unprivileged user when the tests run as root.
#define BV_AS_UNPRIVILEGED_USER()                                                                  \
    do {                                                                                           \
        bool failed_ = false;                                                                      \
        if (bvtest::rerunUnprivileged(&failed_)) {                                                 \
            QVERIFY2(!failed_, "the same test as user nobody failed");                             \
            return;                                                                                \
        }                                                                                          \
        if (::geteuid() == 0) QSKIP("running as root, and setpriv is missing to run as nobody");   \
    } while (0)

// A filesystem of a few kilobytes, mounted for the lifetime of the object where the machine
// allows it (as root); mounted() tells whether it is there.
class SmallFilesystem {
public:
    explicit SmallFilesystem(int kilobytes) {
        if (!dir_.isValid() || ::geteuid() != 0) return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           options.constData()) == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return mounted_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Injected write faults for the lifetime of the object.
class InjectedFaults {
public:
    explicit InjectedFaults(const bv::WriteFaults& faults) { bv::writeFaults() = faults; }
    ~InjectedFaults() { bv::writeFaults() = bv::WriteFaults{}; }
    InjectedFaults(const InjectedFaults&) = delete;
    InjectedFaults& operator=(const InjectedFaults&) = delete;
};

} // namespace bvtest
