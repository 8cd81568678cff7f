// Bad input: paths that name no readable page, given on the command line, dropped or chosen
// in the open dialog; very large and odd pages; and typed text with shell metacharacters that
// must reach the FTP program and the desktop as plain words.
#include "Reliability.h"
#include "TestSupport.h"

#include "document/TextFile.h"
#include "external/FTPs.h"
#include "external/Preview.h"
#include "platform/QtPlatform.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bv;

namespace {

// Tests here build a bvtest::Program, feed it a page or a name, and compare the resulting
// captions, text, reported errors and files left on disk. Dialog answers are queued on the
// scripted platform before the command that asks for them. The two tests about started programs
// build the Program first, then swap in a platform that starts real processes, wait for the file
// the helper program writes, and put the former platform back before comparing. Drops are
// simulated as an enter event followed by a drop on the editor's viewport, both delivered
// synchronously, so their data can live on the stack.
void drop(bvtest::Program& p, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QWidget* target = p.editor().viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Waits for a file that another process writes whole.
QStringList recordedLines(const QString& path) {
    // Gives up after 20 seconds. A file that never appears yields an empty list, so the caller's
    // comparison fails instead of the test hanging.
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path) && timer.elapsed() < 20000)
        QTest::qWait(20);
    QString text = QString::fromUtf8(bvtest::readAll(path));
    // Removes just the final line end: "a\nb\n" gives two entries, where a plain split would add
    // an empty third.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return QFile::exists(path) ? text.split(QLatin1Char('\n')) : QStringList{};
}

// The scripted platform, except that programs and the desktop are started for real.
class RealStarts : public ScriptedPlatform {
public:
    // These two overrides pass on to a QtPlatform; everything else, such as dialog answers and
    // messages, keeps the behaviour of ScriptedPlatform.
    bool openWithDesktop(const QString& path) override { return real_.openWithDesktop(path); }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return real_.startProgram(program, arguments);
    }

private:
    QtPlatform real_;
};

} // namespace

class ReliabilityInputTest : public QObject {
    Q_OBJECT
private slots:
    // Each way of opening a page refuses what is not a readable regular file with the message,
    // at once, and leaves no window under that name.
    void pathsThatNameNoPage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        // Three ways times seven kinds make 21 rows, named like "fifo, drop".
        for (const char* way : {"command line", "drop", "open dialog"}) {
            for (const char* kind : {"folder", "fifo", "device", "dangling link", "missing",
                                     "loop of links", "non-utf-8 name"})
                QTest::addRow("%s, %s", kind, way) << kind << way;
        }
    }
    void pathsThatNameNoPage() {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QTemporaryDir dir;
        // Path and url must name the same thing, since a drop uses the url and the other two ways
        // use the path. The "missing" kind has no branch below: nothing is created under this
        // name.
        QString path = dir.filePath(QStringLiteral("x.htm"));
        QUrl url = QUrl::fromLocalFile(path);
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        // Opening a fifo for reading normally blocks until a writer appears, and none ever does
        // here, so the program has to refuse it without waiting.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Reading this device never reaches an end, so a loader that read until end of file would
        // not come back.
        if (kind == QLatin1String("device")) path = QStringLiteral("/dev/zero");
        if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.htm")), path));
        // x.htm points to y.htm and y.htm back to x.htm, so resolving either one never arrives at
        // a file.
        if (kind == QLatin1String("loop of links")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("y.htm")), path));
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("y.htm"))));
        }
        if (kind == QLatin1String("non-utf-8 name")) {
            // A name in Latin-1: the program is handed what Qt makes of its bytes.
            const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9.htm";
            const int fd = ::open(bytes.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "<P>", 3), 3);
            ::close(fd);
            // The file does exist under these bytes, but in a UTF-8 locale the lone E9 byte cannot
            // be decoded, so the resulting string no longer leads back to it.
            path = QString::fromLocal8Bit(bytes);
            // The raw byte is appended as %E9 after the encoding step; passed through
            // toPercentEncoding, the character would have become %C3%A9, which is another name.
            url = QUrl::fromEncoded(
                "file://" +
                QUrl::toPercentEncoding(QString::fromLatin1(QFile::encodeName(dir.path()) + "/caf"),
                                        "/") +
                "%E9.htm");
        }
        if (kind == QLatin1String("device")) url = QUrl::fromLocalFile(path);

        // Started before the Program is built, because a page from the command line is opened
        // during construction.
        QElapsedTimer timer;
        timer.start();
        const bool commandLine = way == QLatin1String("command line");
        bvtest::Program p(commandLine ? QStringList{path} : QStringList{});
        if (way == QLatin1String("drop")) {
            // The expected message must show the name as the url converts it, which can differ
            // from the path built above.
            path = url.toLocalFile();
            drop(p, {url});
        }
        if (way == QLatin1String("open dialog")) {
            p.platform().openAnswers.push_back(path);
            p.trigger(QStringLiteral("Openweb1"));
        }
        QVERIFY(timer.elapsed() < 20000);
        // Comparing the whole list also proves that the error is reported exactly once.
        // absoluteFilePath does not resolve links, so a link is reported under its own name.
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Cannot open file ") +
                             QFileInfo(path).absoluteFilePath() + QLatin1Char('.')});
        QCOMPARE(bvtest::captions(p), QStringList{QStringLiteral("Untitled1")});
        QVERIFY(!p.editor().modified());
    }

    // Odd but real names open and save like any other.
    void oddNamesOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << " my page  .htm";
        QTest::newRow("line break") << "two\nlines.htm";
        QTest::newRow("shell metacharacters") << "$(touch x); `id` | y & z > w.htm";
    }
    void oddNamesOpen() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        bvtest::writeAll(path, "<P>odd</P>");
        for (const char* way : {"command line", "drop"}) {
            // Wrapped in QByteArray so that the characters are compared; two plain const char
            // pointers would be compared by address.
            bvtest::Program p(way == QByteArray("command line") ? QStringList{path}
                                                                : QStringList{});
            if (way == QByteArray("drop")) drop(p, {QUrl::fromLocalFile(path)});
            QCOMPARE(p.active()->caption(), path);
            QCOMPARE(p.editor().text(), QString::fromLatin1(bvtest::readAll(path)));
            p.editor().setSelStart(0);
            p.editor().insertAtCaret(QStringLiteral("1"));
            p.trigger(QStringLiteral("Saveweb1"));
            QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        }
        // Both passes edit the same file: the first saves "1<P>odd</P>", the second opens that and
        // puts another 1 in front.
        QCOMPARE(bvtest::readAll(path), QByteArray("11<P>odd</P>"));
        // The page is the sole entry left, so saving leaves no extra file and no part of the name
        // was run as a command.
        QCOMPARE(bvtest::entries(dir.path()), QStringList{name});
    }

    // Large and odd pages open and save back byte for byte.
    void largeAndOddPagesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray big;
        big.reserve(200 * 1024 * 1024);
        const QByteArray row =
            "<TR><TD>caf\xE9 cell</TD><TD><A HREF=\"x.htm\">link</A></TD></TR>\r\n";
        // Adds whole rows while they fit. A row is 62 bytes, so 3,382,503 of them give 209,715,186
        // bytes, 14 short of the limit.
        while (big.size() + row.size() <= 200 * 1024 * 1024)
            big += row;
        QTest::newRow("200 MB") << big;
        QTest::newRow("10 MB single line") << QByteArray(10 * 1024 * 1024, 'x');
        QTest::newRow("1 MB of NUL bytes") << QByteArray(1024 * 1024, '\0');
        QTest::newRow("only line breaks") << QByteArray(1024 * 1024, '\n');
    }
    void largeAndOddPagesRoundTrip() {
        QFETCH(QByteArray, bytes);
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(path, bytes);
        QElapsedTimer timer;
        timer.start();
        p.platform().openAnswers.push_back(path);
        p.trigger(QStringLiteral("Openweb1"));
        // restart returns the time so far and begins again, so the later reading covers the save
        // alone.
        const qint64 opened = timer.restart();
        QCOMPARE(p.active()->caption(), path);
        // One character per byte is expected in every row: the lone E9 counts as one, and CR LF
        // stays two.
        QCOMPARE(p.editor().textLength(), qsizetype(bytes.size()));
        p.trigger(QStringLiteral("Saveweb1"));
        const qint64 saved = timer.elapsed();
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
        QVERIFY(bvtest::readAll(path) == bytes);
        qInfo("%lld bytes: opened in %lld ms, saved in %lld ms", qint64(bytes.size()), opened,
              saved);
    }

    // Bytes the decoder could mistake for something it may drop come back from the encoder.
    void decoderKeepsEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Only the first mark is taken as a signature and left out of the text; the second stays
        // as the character U+FEFF.
        QTest::newRow("two byte-order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
        // E9 alone is not valid UTF-8, so the mark is no signature here either: all four bytes
        // become the Latin-1 characters of the same value.
        QTest::newRow("byte-order mark, then invalid utf-8")
            << QByteArray("\xEF\xBB\xBF\xE9") << QStringLiteral("\u00EF\u00BB\u00BF\u00E9");
        QTest::newRow("NUL bytes only") << QByteArray(3, '\0') << QString(3, QChar(0));
    }
    void decoderKeepsEveryByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.text, text);
        // The encoder works on a copy, so the last check can tell whether encoding changed the
        // format.
        TextFormat format = decoded.format;
        QCOMPARE(encodeText(decoded.text, format), bytes);
        QVERIFY(format == decoded.format);
    }

    // What is typed as the FTP program reaches the started program as its words, with every
    // shell metacharacter a plain character: no shell ever sees the text.
    void ftpProgramGetsPlainWords() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("args"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path())); // where a shell would have made the marker "m"
        bvtest::Program p;
        auto previous = installPlatform(std::make_unique<RealStarts>());
        // The quoted paths stay single words even with spaces in them. The helper takes "args" and
        // the output path for itself and records the remaining words one per line.
        FtpProgram = QStringLiteral("'%1' args '%2' ; touch m $(touch m) `touch m` | tee m > m && "
                                    "touch m \"$HOME\" *\nid")
                         .arg(bvtest::helperProgram(), out);
        QVERIFY(FtpProgram.size() <= MaxFtpProgramLength);
        LaunchFTP(p.main().forms.FTPing);
        const QStringList got = recordedLines(out);
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once.
        installPlatform(std::move(previous));
        QTest::qWait(200); // time for anything a shell would have started
        // Words split at blanks and at the line break, so "$(touch m)" arrives as two. The double
        // quotes are removed, yet $HOME and * are not expanded.
        QCOMPARE(got, (QStringList{";", "touch", "m", "$(touch", "m)", "`touch", "m`", "|", "tee",
                                   "m", ">", "m", "&&", "touch", "m", "$HOME", "*", "id"}));
        QCOMPARE(bvtest::entries(dir.path()), QStringList{QStringLiteral("args")});
        QDir::setCurrent(before);
    }

    // The preview hands the desktop the page's own file as a URL, whatever its name holds.
    void previewHandsOverTheNameAsItIs() {
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // The helper program stands in for xdg-open, so it records what it is given and no real
        // viewer starts.
        QVERIFY(QFile::link(bvtest::helperProgram(), bin + QStringLiteral("/xdg-open")));
        const QString out = dir.filePath(QStringLiteral("opened"));
        const QString marker = dir.filePath(QStringLiteral("pwned"));
        const QString page = dir.filePath(
            QStringLiteral("$(touch %1); `touch %1` & x.htm").arg(QStringLiteral("pwned")));
        bvtest::writeAll(page, "<P>x</P>");
        const QByteArray path = qgetenv("PATH");
        // The folder goes in front of the old PATH so that its xdg-open is found first. The
        // environment has to be set before the launch, since a child process inherits it at that
        // moment.
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        qputenv("BV_RECORD_TO", QFile::encodeName(out));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        bvtest::Program p;
        p.active()->LoadDocument(page);
        auto previous = installPlatform(std::make_unique<RealStarts>());
        previewWeb(*p.active());
        const QStringList got = recordedLines(out);
        installPlatform(std::move(previous));
        qputenv("PATH", path);
        QCOMPARE(got.size(), 1);
        // Decoding the recorded URL must give the exact page path back, with its blanks,
        // backquotes and dollar sign.
        QCOMPARE(QUrl(got.value(0)).toLocalFile(), page);
        // The name holds a bare "pwned", as a file name cannot contain a slash. A shell would
        // create it in its working directory, so both the page's folder and the current one are
        // checked.
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    }
};

QTEST_MAIN(ReliabilityInputTest)
#include "test_reliability_input.moc"
