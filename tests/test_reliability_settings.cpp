// The settings file under faults and abuse: files of any shape, special files in its place,
// two programs writing it at once, read-only files and folders, and values that try to add
// lines of their own. The program goes on, reads what it can and never loses other entries.
#include "Reliability.h"
#include "TestSupport.h"

#include "external/FTPs.h"
#include "platform/Error.h"
#include "platform/SettingsFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

using namespace bv;

namespace {

QString unableToWrite() {
    return QStringLiteral("Unable to write to ") + SettingsFile + QLatin1Char('.');
}

// The FTP program dialog's OK with the typed text.
void storeFtpProgram(bvtest::Program& p, const QString& typed) {
    p.trigger(QStringLiteral("ChangeFTP1"));
    TFTPing* dialog = p.main().findChild<TFTPing*>();
    dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(typed);
    dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
}

QString stored(const QString& section, const QString& key) {
    return IniFile(SettingsFile).readString(section, key, QStringLiteral("<missing>"));
}

// The lines of a settings file that the program does not own: everything but its two
// sections' headers and entries. Line breaks are left out, so a final line break that a write
// adds does not count.
QList<QByteArray> foreignLines(const QByteArray& data) {
    static const QRegularExpression owned(
        QStringLiteral(
            "^\\s*(\\[\\s*(FTPsession|RecentFiles)\\s*\\]|(Program|FileName[1-4])\\s*=)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QByteArray> lines;
    QByteArray rest = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    rest.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& line : rest.split('\n'))
        if (!owned.match(QString::fromUtf8(line)).hasMatch()) lines << line;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray bigSettings() {
    QByteArray big = "[Other]\r\n";
    for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
        big += "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\r\n";
    return big + "[RecentFiles]\r\nFileName1=empty\r\n";
}

} // namespace

class ReliabilitySettingsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { IniFile::LockWait = 10000; }

    // Whatever the file holds, the FTP dialog and the File menu write their entries and every
    // other line stays as it was.
    void writesKeepEveryOtherLine_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("binary garbage")
            << QByteArray("\x00\xFF\xFE[\x01\r\r\n=\x7F\x80\n[\n]\x00=", 18);
        QTest::newRow("byte-order mark and CRLF")
            << QByteArray("\xEF\xBB\xBF[A]\r\nx=1\r\n[FTPsession]\r\nProgram=old\r\n");
        QTest::newRow("LF, no final line break")
            << QByteArray("; comment\n[RecentFiles]\nFileName3=/x.htm\n[Z]\nz=1");
        QTest::newRow("duplicate sections and keys")
            << QByteArray("[FTPsession]\nProgram=1\nProgram=2\n[FTPsession]\nProgram=3\n"
                          "[recentfiles]\nfilename1=a\n[RecentFiles]\nFileName1=b\n");
        QTest::newRow("latin-1 bytes") << QByteArray("[Caf\xE9]\nK=\xE9t\xE9\n");
        QTest::newRow("10 MB") << bigSettings();
    }
    void writesKeepEveryOtherLine() {
        QFETCH(QByteArray, contents);
        bvtest::Program p;
        bvtest::writeAll(SettingsFile, contents);
        storeFtpProgram(p, QStringLiteral("/usr/bin/lftp ftp.example.org"));
        p.main().File1Click();
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QCOMPARE(FtpProgram, QStringLiteral("/usr/bin/lftp ftp.example.org"));
        QCOMPARE(stored(QStringLiteral("FTPsession"), QStringLiteral("Program")), FtpProgram);
        QCOMPARE(stored(QStringLiteral("RecentFiles"), QStringLiteral("FileName1")), QString());
        const QByteArray after = bvtest::readAll(SettingsFile);
        QVERIFY(foreignLines(after) == foreignLines(contents));
        QCOMPARE(after.startsWith("\xEF\xBB\xBF"), contents.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bvtest::entries(p.dir().path()), QStringList{QStringLiteral("bvdata.ini")});
    }

    // Something other than a file in the settings file's place: read as missing, without a
    // hang; a write is refused with the message, or goes through a dangling link.
    void specialFilesInItsPlace_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writable");
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to /dev/zero") << "device" << false;
        QTest::newRow("dangling link") << "dangling" << true;
    }
    void specialFilesInItsPlace() {
        QFETCH(QString, kind);
        QFETCH(bool, writable);
        bvtest::Program p;
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(SettingsFile));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(SettingsFile).constData(), 0600), 0);
        if (kind == QLatin1String("device")) QVERIFY(QFile::link("/dev/zero", SettingsFile));
        if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(p.path(QStringLiteral("real.ini")), SettingsFile));
        QCOMPARE(stored(QStringLiteral("FTPsession"), QStringLiteral("Program")),
                 QStringLiteral("<missing>"));
        storeFtpProgram(p, QStringLiteral("ftp"));
        if (writable) {
            QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
            QVERIFY(QFileInfo(SettingsFile).isSymLink());
            QCOMPARE(bvtest::readAll(p.path(QStringLiteral("real.ini"))),
                     QByteArray("[FTPsession]\nProgram=ftp\n"));
        } else {
            QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{unableToWrite()});
            QVERIFY(!QFileInfo(SettingsFile).isFile());
        }
    }

    // Two programs writing the file at once take turns: no entry of either is lost.
    void twoProgramsWritingAtOnce() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bvdata.ini"));
        bvtest::writeAll(file, "[Mine]\r\nKeep=this\r\n");
        const int count = 150;
        QList<QProcess*> writers;
        for (const char* section : {"First", "Second", "Shared", "Shared"}) {
            auto* writer = new QProcess(this);
            const QString prefix = QLatin1String(section) + QString::number(writers.size());
            writer->start(bvtest::helperProgram(),
                          {QStringLiteral("settings"), file, QLatin1String(section), prefix,
                           QString::number(count)});
            writers << writer;
        }
        for (QProcess* writer : writers) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitCode(), 0);
        }
        const IniFile ini(file);
        QCOMPARE(ini.readString(QStringLiteral("Mine"), QStringLiteral("Keep"), QString()),
                 QStringLiteral("this"));
        int missing = 0;
        for (int w = 0; w < writers.size(); ++w) {
            const QString section = QStringList{"First", "Second", "Shared", "Shared"}[w];
            for (int i = 1; i <= count; ++i) {
                const QString key = section + QString::number(w) + QString::number(i);
                if (ini.readString(section, key, QString()) != key + QStringLiteral("-value"))
                    ++missing;
            }
        }
        QCOMPARE(missing, 0);
        QCOMPARE(bvtest::entries(dir.path()), QStringList{QStringLiteral("bvdata.ini")});
        qDeleteAll(writers);
    }

    // A program that holds the file while it writes delays a write; one that never lets go
    // makes it fail with the message instead of overwriting what that program writes.
    void anotherWriterHoldingTheFile_data() {
        QTest::addColumn<int>("holdSeconds");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("written");
        QTest::newRow("lets go in time") << 1 << 10000 << true;
        QTest::newRow("holds it too long") << 5 << 300 << false;
    }
    void anotherWriterHoldingTheFile() {
        QFETCH(int, holdSeconds);
        QFETCH(int, waitMs);
        QFETCH(bool, written);
        bvtest::Program p;
        bvtest::writeAll(SettingsFile, "[FTPsession]\nProgram=old\n");
        QProcess holder;
        holder.start(bvtest::helperProgram(),
                     {QStringLiteral("hold"), SettingsFile, QString::number(holdSeconds)});
        QVERIFY(holder.waitForReadyRead(30000));
        IniFile::LockWait = waitMs;
        storeFtpProgram(p, QStringLiteral("new"));
        QCOMPARE(stored(QStringLiteral("FTPsession"), QStringLiteral("Program")),
                 QLatin1String(written ? "new" : "old"));
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 written ? QStringList{} : QStringList{unableToWrite()});
        holder.kill();
        holder.waitForFinished();
    }

    // As a user whom the permissions bind: the program reads a read-only file; a write fails
    // with the message and changes nothing, except that a writable file in a read-only folder
    // is written in place.
    void permissions_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("writable file in a read-only folder") << "read-only folder";
        QTest::newRow("no file in a read-only folder") << "no file";
    }
    void permissions() {
        BV_AS_UNPRIVILEGED_USER();
        QFETCH(QString, kind);
        bvtest::Program p;
        const QString folder = p.path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(folder));
        SettingsFile = folder + QStringLiteral("/bvdata.ini");
        const QByteArray before = "[Other]\r\nx=1\r\n[FTPsession]\r\nProgram=old\r\n";
        if (kind != QLatin1String("no file")) bvtest::writeAll(SettingsFile, before);
        if (kind == QLatin1String("read-only file"))
            QCOMPARE(::chmod(QFile::encodeName(SettingsFile).constData(), 0444), 0);
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        if (kind != QLatin1String("no file"))
            QCOMPARE(stored(QStringLiteral("FTPsession"), QStringLiteral("Program")), "old");
        storeFtpProgram(p, QStringLiteral("new"));
        const QStringList names = bvtest::entries(folder);
        const QByteArray after = bvtest::readAll(SettingsFile);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        if (kind == QLatin1String("read-only folder")) {
            QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
            QCOMPARE(after, QByteArray("[Other]\r\nx=1\r\n[FTPsession]\r\nProgram=new\r\n"));
        } else {
            QCOMPARE(p.platform().texts(QStringLiteral("error")), QStringList{unableToWrite()});
            QCOMPARE(after, kind == QLatin1String("no file") ? QByteArray() : before);
        }
        QCOMPARE(FtpProgram, QStringLiteral("new"));
        QCOMPARE(names, kind == QLatin1String("no file")
                            ? QStringList{}
                            : QStringList{QStringLiteral("bvdata.ini")});
    }

    // A typed value reaches the file as the value of its own entry and nothing else: it can
    // neither start a line, nor a section, nor another entry.
    void valuesCannotAddLines_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("line break and a section")
            << "/usr/bin/ftp\r\n[RecentFiles]\r\nFileName1=/etc/passwd"
            << "/usr/bin/ftp";
        QTest::newRow("lone line feed") << "ftp\nFileName2=x"
                                        << "ftp";
        QTest::newRow("lone carriage return") << "ftp\rProgram=evil"
                                              << "ftp";
        QTest::newRow("a section's brackets") << "[RecentFiles]"
                                              << "[RecentFiles]";
        QTest::newRow("equals signs") << "FileName1=/etc/passwd"
                                      << "FileName1=/etc/passwd";
        QTest::newRow("a comment's semicolon") << "; not a comment"
                                               << "; not a comment";
    }
    void valuesCannotAddLines() {
        QFETCH(QString, typed);
        QFETCH(QString, readBack);
        bvtest::Program p;
        const QByteArray before = "[RecentFiles]\r\nFileName1=/mine.htm\r\n[FTPsession]\r\n"
                                  "Program=old\r\n[After]\r\nk=v\r\n";
        bvtest::writeAll(SettingsFile, before);
        storeFtpProgram(p, typed);
        QCOMPARE(stored(QStringLiteral("FTPsession"), QStringLiteral("Program")), readBack);
        QCOMPARE(bvtest::readAll(SettingsFile),
                 QByteArray(before).replace("Program=old", "Program=" + readBack.toUtf8()));
    }

    // A recorded page whose name holds "=", "[" or ";" comes back from the file exactly.
    void pathsWithSpecialCharactersComeBack() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("a=b [c]; d.htm"));
        bvtest::writeAll(page, "<P>x</P>");
        p.platform().openAnswers.push_back(page);
        p.trigger(QStringLiteral("Openweb1"));
        QCOMPARE(stored(QStringLiteral("RecentFiles"), QStringLiteral("FileName1")), page);
        p.main().File1Click();
        QCOMPARE(stored(QStringLiteral("RecentFiles"), QStringLiteral("FileName1")), page);
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }
};

QTEST_MAIN(ReliabilitySettingsTest)
#include "test_reliability_settings.moc"
