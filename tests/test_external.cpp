/*
 * Runs the page preview and the FTP launcher through their commands and dialog, with a scripted
 * platform in place of the real desktop. A test queues the answers to file dialogs and questions,
 * triggers a command, and then reads the recorded requests to see what was asked and in which
 * order. Results are also checked in files on disk and in the globals PreviewFile, FtpProgram and
 * SettingsFile. Answers must be queued before the command that uses them, and the tests set those
 * globals only after making their Program.
 */
#include "TestSupport.h"

#include "app/StartBV.h"
#include "external/FTPs.h"
#include "external/Preview.h"
#include "platform/SettingsFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

using bv::ScriptedPlatform;

namespace {

// Each line, the last one too, ends in a carriage return and a line feed, so comparing bytes also
// catches changed line ends.
const QByteArray SamplePage = "<HTML>\r\n<BODY>\r\nA page\r\n</BODY>\r\n</HTML>\r\n";

// The kinds of the platform requests, in order, leaving out what start-up asked for.
QStringList kinds(const ScriptedPlatform& sp) {
    // Only wait requests are dropped. Errors and questions stay in, so comparing the whole list
    // also shows that nothing unexpected was asked.
    QStringList out;
    for (const auto& c : sp.calls)
        if (c.kind != QLatin1String("wait")) out << c.kind;
    return out;
}

// Opens a file with Open web in a window of its own.
void openWeb(bvtest::Program& p, const QString& path) {
    // The answer is queued first because the command asks for the file at once. The caption check
    // then makes sure the opened page is the active window, which the callers go on to use.
    p.platform().openAnswers.push_back(path);
    p.trigger(QStringLiteral("Openweb1"));
    QCOMPARE(p.active()->caption(), path);
}

// Reads the stored program back from the file. The fallback "-" tells a missing entry from one
// stored empty, which matters where an empty program is saved.
QString settingsValue() {
    return bv::IniFile(bv::SettingsFile)
        .readString(QStringLiteral("FTPsession"), QStringLiteral("Program"), QStringLiteral("-"));
}

} // namespace

class ExternalTest : public QObject {
    Q_OBJECT

    bv::TFTPing& ftping(bvtest::Program& p) { return *p.main().forms.FTPing; }
    QLineEdit* edit(bvtest::Program& p) { return ftping(p).findChild<QLineEdit*>("Edit1"); }
    // The name must be one the dialog has: findChild returns null for any other, and the callers
    // use the pointer at once.
    QPushButton* button(bvtest::Program& p, const char* name) {
        return ftping(p).findChild<QPushButton*>(name);
    }

private slots:
    // ---- Preview ----

    void previewSavesALoadedPageAndOpensItsFile_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu item") << "Previewweb1";
        QTest::newRow("tags bar button") << "prview";
    }
    // The text is changed after loading, so the file can hold the new text only if the preview
    // itself saves the page.
    void previewSavesALoadedPageAndOpensItsFile() {
        QFETCH(QString, command);
        bvtest::Program p;
        const QString page = p.path("page.htm");
        bvtest::writeAll(page, SamplePage);
        openWeb(p, page);
        p.editor().setText(QStringLiteral("<HTML>changed</HTML>\r\n"));
        // Forgets the requests made while opening the page, so the list checked below holds just
        // those of the preview.
        p.platform().calls.clear();

        p.trigger(command);

        QCOMPARE(bvtest::readAll(page), QByteArray("<HTML>changed</HTML>\r\n"));
        QVERIFY(!p.editor().isModified());
        QCOMPARE(kinds(p.platform()), QStringList{"desktop"});
        QCOMPARE(p.platform().texts("desktop"), QStringList{page});
        QCOMPARE(bv::PreviewFile, page);
    }

    // The text stays unmodified and the file is removed, so a preview that saved modified pages
    // only would leave nothing to compare.
    void previewOfAnUnchangedPageWritesItAgain() {
        bvtest::Program p;
        const QString page = p.path("same.htm");
        bvtest::writeAll(page, SamplePage);
        openWeb(p, page);
        QFile::remove(page); // the save must put it back
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(bvtest::readAll(page), SamplePage);
        QCOMPARE(p.platform().texts("desktop"), QStringList{page});
    }

    void previewOfAnUntitledPageRunsSaveAsFirst() {
        bvtest::Program p;
        const QString page = p.path("new.htm");
        p.platform().saveAnswers.push_back(page);
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(kinds(p.platform()), (QStringList{"save", "desktop"}));
        QCOMPARE(p.active()->caption(), page);
        // <HTML> and its line end make 8 bytes. Just this start is compared, so the rest of a new
        // page's text may change without breaking the test.
        QCOMPARE(bvtest::readAll(page).left(8), QByteArray("<HTML>\r\n"));
        QCOMPARE(p.platform().texts("desktop"), QStringList{page});
        QCOMPARE(bv::PreviewFile, page);
    }

    void cancelledSaveAsOpensNothing_data() {
        QTest::addColumn<bool>("overwriteQuestion");
        QTest::newRow("Save As cancelled") << false;
        QTest::newRow("overwrite refused") << true;
    }
    // With no save answer queued, Save As counts as cancelled. The other row picks a file that
    // exists and answers No to overwriting it. In both, the preview has to stop before the desktop
    // is asked, and without an error.
    void cancelledSaveAsOpensNothing() {
        QFETCH(bool, overwriteQuestion);
        bvtest::Program p;
        // Set to a path of its own, so the check below shows that a cancelled preview leaves the
        // remembered page alone.
        bv::PreviewFile = p.path("earlier.htm");
        if (overwriteQuestion) {
            const QString existing = p.path("exists.htm");
            bvtest::writeAll(existing, "keep");
            p.platform().saveAnswers.push_back(existing);
            p.platform().confirmAnswers.push_back(bv::Answer::No);
        }
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(p.platform().count("desktop"), 0);
        QCOMPARE(p.platform().count("error"), 0);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        QCOMPARE(bv::PreviewFile, p.path("earlier.htm"));
        if (overwriteQuestion) QCOMPARE(bvtest::readAll(p.path("exists.htm")), QByteArray("keep"));
    }

    // A second document that cannot be written: the desktop still gets the page of the
    // previous preview, and only then is the error reported.
    void failedSaveOpensThePreviousPreviewThenReports() {
        bvtest::Program p;
        const QString first = p.path("first.htm");
        bvtest::writeAll(first, SamplePage);
        openWeb(p, first);
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(bv::PreviewFile, first);

        // The folder in this path is never made, so creating the file fails.
        const QString unwritable = p.path("no-such-folder/second.htm");
        p.trigger(QStringLiteral("Newweb1"));
        p.platform().saveAnswers.push_back(unwritable);
        p.platform().calls.clear();
        p.trigger(QStringLiteral("Previewweb1"));

        QCOMPARE(kinds(p.platform()), (QStringList{"save", "desktop", "error"}));
        QCOMPARE(p.platform().texts("desktop"), QStringList{first});
        QCOMPARE(p.platform().texts("error"),
                 QStringList{QStringLiteral("Cannot create file %1.").arg(unwritable)});
        // A failed save does not move PreviewFile to the new path, which is why the desktop was
        // given the first page.
        QCOMPARE(bv::PreviewFile, first);
    }

    void previewBeforeAnyOtherOpensPreviewHtmOnFailure() {
        bvtest::Program p;
        // Earlier tests leave other paths in this global, so the check holds only if it is put
        // back between one Program and the next.
        QCOMPARE(bv::PreviewFile, bv::programDirectory() + QStringLiteral("/preview.htm"));
        p.platform().saveAnswers.push_back(p.path("missing/x.htm"));
        p.trigger(QStringLiteral("Previewweb1"));
        QCOMPARE(p.platform().texts("desktop"),
                 QStringList{bv::programDirectory() + QStringLiteral("/preview.htm")});
        QCOMPARE(p.platform().count("error"), 1);
    }

    // ---- Launch FTP ----

    void launchStartsTheProgramWithItsArguments_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("path alone") << "/usr/bin/lftp"
                                    << "/usr/bin/lftp" << QStringList{};
        QTest::newRow("path and trailing blank") << "/usr/bin/lftp "
                                                 << "/usr/bin/lftp" << QStringList{};
        // Single and double quotes both keep a text with blanks together, and neither kind reaches
        // the program name or the arguments.
        QTest::newRow("typed arguments")
            << "'/opt/My FTP/ftp' -u \"web user\" ftp.example.org"
            << "/opt/My FTP/ftp" << QStringList{"-u", "web user", "ftp.example.org"};
        // A slash and 253 letters make 254 characters, the longest command that is still started.
        // The row "too long" in the next test has 255 and is not tried.
        QTest::newRow("longest accepted") << "/" + QString(253, QLatin1Char('f'))
                                          << "/" + QString(253, QLatin1Char('f')) << QStringList{};
    }
    void launchStartsTheProgramWithItsArguments() {
        QFETCH(QString, command);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        bvtest::Program p;
        bv::FtpProgram = command;
        p.trigger(QStringLiteral("LaunchFTP1"));
        p.trigger(QStringLiteral("LaunchFTP1")); // every launch starts it again
        QCOMPARE(p.platform().texts("start"), (QStringList{program, program}));
        QCOMPARE(p.platform().calls.last().arguments, arguments);
        QVERIFY(!ftping(p).isVisible());
    }

    void launchThatCannotStartReportsNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("attempts");
        QTest::newRow("not a program") << "/no/such/ftp -x" << 1;
        QTest::newRow("too long") << "/" + QString(254, QLatin1Char('f')) << 0;
        // Length counts whole characters, not UTF-16 units: 1 + 253 emoji make 254 and pass,
        // although the QString holds 1 + 2 * 253 = 507 units. One emoji more makes 255 and is
        // refused.
        QTest::newRow("the longest, an emoji counting one")
            << "/" + QStringLiteral("\U0001F600").repeated(253) << 1;
        QTest::newRow("too long, an emoji counting one")
            << "/" + QStringLiteral("\U0001F600").repeated(254) << 0;
        QTest::newRow("quote never closed") << "\"/opt/ftp host" << 0;
        // Blanks are not the same as no program: nothing is started, but the dialog does not open
        // either, as it does for an empty command.
        QTest::newRow("only blanks") << "   " << 0;
    }
    // The expected attempts are 0 where the command is refused before the platform is asked, and 1
    // where the platform is asked and the start fails. Both stay silent and leave the stored
    // command as it was.
    void launchThatCannotStartReportsNothing() {
        QFETCH(QString, command);
        QFETCH(int, attempts);
        bvtest::Program p;
        p.platform().programStarts = false;
        bv::FtpProgram = command;
        p.platform().calls.clear();
        p.trigger(QStringLiteral("LaunchFTP1"));
        QCOMPARE(p.platform().count("start"), attempts);
        // As many requests as attempts means that no error message or other request came along
        // with the starts.
        QCOMPARE(kinds(p.platform()).size(), attempts);
        QVERIFY(!ftping(p).isVisible());
        QCOMPARE(bv::FtpProgram, command);
    }

    void launchWithoutAProgramShowsTheDialog() {
        bvtest::Program p;
        bv::FtpProgram.clear();
        p.trigger(QStringLiteral("LaunchFTP1"));
        QVERIFY(ftping(p).isVisible());
        QCOMPARE(p.platform().count("start"), 0);
    }

    // ---- Change FTP program ----

    void dialogOpensEmptyAndCancelKeepsTheProgram() {
        bvtest::Program p;
        bv::FtpProgram = QStringLiteral("/usr/bin/lftp");
        p.trigger(QStringLiteral("ChangeFTP1"));
        QVERIFY(ftping(p).isVisible());
        // The field does not show the program in force; it is empty each time the dialog opens.
        QCOMPARE(edit(p)->text(), QString());
        QVERIFY(button(p, "BitBtn1")->isDefault());
        edit(p)->setText(QStringLiteral("/usr/bin/other"));
        button(p, "BitBtn2")->click();
        QVERIFY(!ftping(p).isVisible());
        QCOMPARE(edit(p)->text(), QString());
        QCOMPARE(bv::FtpProgram, QStringLiteral("/usr/bin/lftp"));
        // Cancel must not even create the settings file.
        QVERIFY(!QFile::exists(bv::SettingsFile));

        p.trigger(QStringLiteral("ChangeFTP1"));
        edit(p)->setText(QStringLiteral("/usr/bin/other"));
        QTest::keyClick(&ftping(p), Qt::Key_Escape);
        QVERIFY(!ftping(p).isVisible());
        QCOMPARE(edit(p)->text(), QString());
        QCOMPARE(bv::FtpProgram, QStringLiteral("/usr/bin/lftp"));
    }

    void okStoresTheProgram_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a program") << "/usr/bin/lftp -e 'open host'";
        // An empty program is accepted and stored, and it takes launching back to asking for one.
        QTest::newRow("nothing") << "";
    }
    void okStoresTheProgram() {
        QFETCH(QString, typed);
        bvtest::Program p;
        // The file starts with an entry of another section, which has to survive: OK may change
        // the Program entry but not rewrite the file from nothing.
        bvtest::writeAll(bv::SettingsFile, "[RecentFiles]\r\nFileName1=/x.htm\r\n"
                                           "[FTPsession]\r\nProgram=/old/ftp\r\n");
        bv::FtpProgram = QStringLiteral("/old/ftp");
        p.trigger(QStringLiteral("ChangeFTP1"));
        edit(p)->setText(typed);
        QTest::keyClick(edit(p), Qt::Key_Return); // Enter is OK
        QVERIFY(!ftping(p).isVisible());
        QCOMPARE(edit(p)->text(), QString());
        QCOMPARE(bv::FtpProgram, typed);
        QCOMPARE(settingsValue(), typed);
        QVERIFY(bvtest::readAll(bv::SettingsFile).contains("FileName1=/x.htm"));
        if (typed.isEmpty()) { // the next launch asks for a program again
            p.trigger(QStringLiteral("LaunchFTP1"));
            QVERIFY(ftping(p).isVisible());
            QCOMPARE(p.platform().count("start"), 0);
        }
    }

    void unwritableSettingsStopOkAndLaunch_data() {
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("OK") << "BitBtn1";
        QTest::newRow("Launch FTP") << "BitBtn3";
    }
    void unwritableSettingsStopOkAndLaunch() {
        QFETCH(QString, buttonName);
        bvtest::Program p;
        // A plain file stands where the settings path needs a folder, so writing fails whatever
        // rights the user running the test has.
        const QString blocker = p.path("a-file");
        bvtest::writeAll(blocker, "not a folder");
        bv::SettingsFile = blocker + QStringLiteral("/bvdata.ini");
        bv::FtpProgram = QStringLiteral("/old/ftp");
        p.trigger(QStringLiteral("ChangeFTP1"));
        edit(p)->setText(QStringLiteral("/new/ftp"));
        button(p, buttonName.toLatin1().constData())->click();
        QCOMPARE(p.platform().texts("error"),
                 QStringList{QStringLiteral("Unable to write to %1.").arg(bv::SettingsFile)});
        // The new program is already in force in memory although it could not be stored. The
        // dialog stays open with the typed text, and Launch FTP stops before starting anything.
        QCOMPARE(bv::FtpProgram, QStringLiteral("/new/ftp"));
        QVERIFY(ftping(p).isVisible());
        QCOMPARE(edit(p)->text(), QStringLiteral("/new/ftp"));
        QCOMPARE(p.platform().count("start"), 0);
    }

    void launchButtonStoresAndStarts() {
        bvtest::Program p;
        bv::FtpProgram.clear();
        p.trigger(QStringLiteral("LaunchFTP1")); // no program yet: the dialog asks for one
        QVERIFY(ftping(p).isVisible());
        edit(p)->setText(QStringLiteral("/usr/bin/lftp ftp.example.org"));
        // This button does the work of OK and then launches: the whole command line goes into the
        // settings, while the start request gets it split into program and arguments.
        button(p, "BitBtn3")->click();
        QCOMPARE(settingsValue(), QStringLiteral("/usr/bin/lftp ftp.example.org"));
        QCOMPARE(p.platform().texts("start"), QStringList{"/usr/bin/lftp"});
        QCOMPARE(p.platform().calls.last().arguments, QStringList{"ftp.example.org"});
        QVERIFY(!ftping(p).isVisible());
        QCOMPARE(edit(p)->text(), QString());
    }

    void launchButtonWithAnEmptyEditStoresNothingAndCloses() {
        bvtest::Program p;
        bv::FtpProgram = QStringLiteral("/old/ftp");
        p.trigger(QStringLiteral("ChangeFTP1"));
        button(p, "BitBtn3")->click();
        // Empty and not "-", so the entry was written without a value rather than left out or
        // removed.
        QCOMPARE(settingsValue(), QString());
        const QString file = QString::fromUtf8(bvtest::readAll(bv::SettingsFile));
        // The multiline option lets ^ and $ match at each line, and the optional \r allows for a
        // carriage return before the line feed. A value behind the equals sign would break the
        // match.
        QVERIFY(file.contains(QRegularExpression(QStringLiteral("^Program=\r?$"),
                                                 QRegularExpression::MultilineOption)));
        QCOMPARE(bv::FtpProgram, QString());
        QCOMPARE(p.platform().count("start"), 0);
        QVERIFY(!ftping(p).isVisible());
    }

    void browsePutsTheChosenFileIntoTheEdit() {
        bvtest::Program p;
        bv::FtpProgram = QStringLiteral("/old/ftp");
        p.trigger(QStringLiteral("ChangeFTP1"));
        edit(p)->setText(QStringLiteral("typed"));
        auto* browse = ftping(p).findChild<QToolButton*>("SpeedButton1");
        // nullopt stands for a cancelled file dialog, which must leave the typed text in place.
        p.platform().openAnswers.push_back(std::nullopt);
        browse->click();
        QCOMPARE(edit(p)->text(), QStringLiteral("typed"));
        p.platform().openAnswers.push_back(QStringLiteral("/opt/ftp/bin/ftp"));
        browse->click();
        QCOMPARE(edit(p)->text(), QStringLiteral("/opt/ftp/bin/ftp"));
        const bv::FileDialogSpec& spec = p.platform().fileDialogs.last();
        // With no filter and no default extension, the dialog does not narrow the choice to files
        // with a certain ending.
        QCOMPARE(spec.filter, QString());
        QCOMPARE(spec.defaultExtension, QString());
        QCOMPARE(bv::FtpProgram, QStringLiteral("/old/ftp")); // browsing stores nothing
    }
};

// Supplies main and runs the slots of the class; the moc file below has to stay for Q_OBJECT to
// link.
QTEST_MAIN(ExternalTest)
#include "test_external.moc"
