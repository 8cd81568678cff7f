// A helper program for the reliability tests: it does one thing that a test needs done in a
// process of its own (to be killed in the middle of it, or to race another one).
//
//   reliability_helper save PATH SIZE TAG        saves a page of SIZE bytes as the editor does
//   reliability_helper settings PATH SECTION PREFIX COUNT
//                                                writes COUNT entries PREFIX1=PREFIX1-value ...
//   reliability_helper hold PATH SECONDS         holds the settings file's write lock
//   reliability_helper args OUT ARGS...          writes its arguments to OUT, one per line
//   xdg-open ARGS...  (the helper under that name) writes its arguments to $BV_RECORD_TO
#include "Pattern.h"

#include "document/TextFile.h"
#include "platform/Error.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Writes the arguments to a file, one per line, which appears only once it is complete.
int record(const QString& path, const QStringList& arguments) {
    QFile out(path + QStringLiteral(".part"));
    if (path.isEmpty() || !out.open(QIODevice::WriteOnly)) return 2;
    for (const QString& a : arguments)
        out.write(a.toUtf8() + '\n');
    out.close();
    return out.rename(path) ? 0 : 2;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (QFileInfo(args.value(0)).fileName() == QLatin1String("xdg-open"))
        return record(qEnvironmentVariable("BV_RECORD_TO"), args.mid(1));
    const QString command = args.value(1);
    try {
        if (command == QLatin1String("save") && args.size() == 5) {
            const QString text = QString::fromLatin1(
                bvtest::patternPage(args[3].toLongLong(), args[4].toLatin1().at(0)));
            std::printf("saving\n");
            std::fflush(stdout);
            bv::TextFormat format;
            bv::saveTextFile(args[2], text, format);
            std::printf("saved\n");
            return 0;
        }
        if (command == QLatin1String("settings") && args.size() == 6) {
            const bv::IniFile ini(args[2]);
            for (int i = 1; i <= args[5].toInt(); ++i) {
                const QString key = args[4] + QString::number(i);
                ini.writeString(args[3], key, key + QStringLiteral("-value"));
            }
            return 0;
        }
        if (command == QLatin1String("hold") && args.size() == 4) {
            const int fd = ::open(QFile::encodeName(args[2]).constData(), O_RDONLY | O_CREAT, 0666);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 2;
            std::printf("holding\n");
            std::fflush(stdout);
            QThread::sleep(static_cast<unsigned long>(args[3].toInt()));
            return 0;
        }
        if (command == QLatin1String("args") && args.size() >= 3)
            return record(args[2], args.mid(3));
    } catch (const bv::Error& e) {
        std::printf("error: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: see the source\n");
    return 2;
}
