// A helper program for the reliability tests: it does one thing that a test needs done in a
// process of its own (to be killed in the middle of it, or to race another one).
//
//   reliability_helper save PATH SIZE TAG        saves a page of SIZE bytes as the editor does
//   reliability_helper settings PATH SECTION PREFIX COUNT
//                                                writes COUNT entries PREFIX1=PREFIX1-value ...
//   reliability_helper hold PATH SECONDS         holds the settings file's write lock
//   reliability_helper args OUT ARGS...          writes its arguments to OUT, one per line
//   reliability_helper journal PAGE STEPS KILL   opens PAGE in an editor and does the recovery
//                                                journal test's steps to it, printing "state
//                                                N written BYTES" once step N is on the disk;
//                                                killed by SIGKILL after KILL bytes of record
//                                                writes (-1: never); at the end the page
//                                                counts as saved and "done" follows
//   reliability_helper recovered TEXT            exits 0 when a record in the state folder
//                                                holds TEXT
//   xdg-open ARGS...  (the helper under that name) writes its arguments to $BV_RECORD_TO
#include "Pattern.h"

#include "document/RecoveryJournal.h"
#include "document/TextFile.h"
#include "platform/Error.h"
#include "platform/RecoveryStore.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string_view>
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

// Opens a page and changes it step by step, each step's record written before the next.
int journal(const QString& path, int steps, qint64 killAfter) {
    const bv::PageBytes page = bv::loadTextFile(path);
    bv::RichEdit editor;
    editor.setFormat(page.format);
    editor.loadUtf8(page.utf8);
    bv::RecoveryJournal journal(editor);
    journal.setName(path, path);
    journal.textIsFile(path, page.stamp);
    QByteArray text = page.utf8;
    bv::recordFaults().killAfter = killAfter;
    for (int step = 1; step <= steps; ++step) {
        const bvtest::JournalStep s = bvtest::journalStep(text, step);
        editor.replaceBytes(s.position, s.removed, s.inserted);
        bvtest::applyJournalStep(text, step);
        if (editor.pageUtf8() != text) return 3;
        bv::waitForRecordWrites(); // the record's first write
        journal.flush();
        bv::waitForRecordWrites();
        std::printf("state %d written %lld\n", step,
                    static_cast<long long>(bv::recordFaults().written));
        std::fflush(stdout);
    }
    editor.setModified(false); // as a save would: the record goes
    bv::waitForRecordWrites();
    std::printf("done\n");
    return 0;
}

// Whether a record holds a text.
int recovered(const QString& text) {
    for (const QString& record : bv::recordPaths())
        if (const auto page = bv::readRecoveredPage(record);
            page && page->utf8.contains(text.toUtf8()))
            return 0;
    return 1;
}

int main(int argc, char* argv[]) {
    const bool widgets = argc >= 2 && std::string_view(argv[1]) == "journal";
    std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(argc, argv)
                                                  : new QCoreApplication(argc, argv));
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
        if (command == QLatin1String("journal") && args.size() == 5)
            return journal(args[2], args[3].toInt(), args[4].toLongLong());
        if (command == QLatin1String("recovered") && args.size() == 3) return recovered(args[2]);
    } catch (const bv::Error& e) {
        std::printf("error: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: see the source\n");
    return 2;
}
