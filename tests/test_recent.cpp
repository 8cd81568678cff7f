/*
 * Checks the list of recently opened files, which lives in three places that must agree: the
 * RecentFiles section of the settings file, four items of the File menu, and bv::RecentSlot, the
 * number of the slot filled last. A test usually creates real files, stores a list with
 * setEntries, refreshes it with openFileMenu or opens a page with openWeb, then compares entries()
 * and shown(). The files must exist before the menu opens, since the refresh drops names without a
 * file. SettingsFile and RecentSlot are globals, and the tests count on each new Program starting
 * with no settings file and slot 0.
 */
#include "TestSupport.h"

#include "app/Recent.h"
#include "app/StartBV.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QMenu>
#include <QRegularExpression>

namespace {

// What the page holds does not matter to these tests; it gives the files something to load.
const QByteArray SamplePage = "<HTML>\r\n</HTML>\r\n";
const QString Section = QStringLiteral("RecentFiles");

// Reads the four slots from the settings file itself. "empty" is the fallback for a key that is
// missing, so it tells a slot that was not written from one that the refresh wrote as blank, which
// reads as "".
QStringList entries() {
    const bv::IniFile ini(bv::SettingsFile);
    QStringList out;
    for (int n = 1; n <= 4; ++n)
        out << ini.readString(Section, QStringLiteral("FileName%1").arg(n),
                              QStringLiteral("empty"));
    return out;
}

// Writes slots 1 to paths.size() and leaves the others alone, so with two paths FileName3 and
// FileName4 stay missing from a new file.
void setEntries(const QStringList& paths) {
    const bv::IniFile ini(bv::SettingsFile);
    for (int n = 1; n <= paths.size(); ++n)
        ini.writeString(Section, QStringLiteral("FileName%1").arg(n), paths[n - 1]);
}

// The four items as the menu shows them: the caption of each visible item, "-" for a hidden one.
QStringList shown(const bvtest::Program& p) {
    QStringList out;
    // The names stand in slot order, so element 0 of the result belongs to FileName1 and an index
    // is the slot number less one.
    for (const char* name : {"RFile11", "RFile21", "RFile31", "RFile41"}) {
        QAction* a = p.action(QLatin1String(name));
        out << (a->isVisible() ? a->text() : QStringLiteral("-"));
    }
    return out;
}

bool separatorShown(const bvtest::Program& p) {
    return p.action(QStringLiteral("N14"))->isVisible();
}

// Emits the signal that Qt sends just before a menu opens. That runs the refresh of the list
// without a menu on the screen.
void openFileMenu(const bvtest::Program& p) {
    emit p.main().menu(QStringLiteral("File1"))->aboutToShow();
}

// The answer has to be queued before the command runs, because the command asks for the file name
// while it is being triggered.
void openWeb(bvtest::Program& p, const QString& path) {
    p.platform().openAnswers.push_back(path);
    p.trigger(QStringLiteral("Openweb1"));
}

// Files that exist, named a.htm, b.htm, ...
QStringList makeFiles(const bvtest::Program& p, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        out << p.path(QStringLiteral("%1.htm").arg(QChar(u'a' + i)));
        bvtest::writeAll(out.last(), SamplePage);
    }
    return out;
}

} // namespace

class RecentTest : public QObject {
    Q_OBJECT
private slots:
    // Until the menu is opened or a file is recorded, the items keep the captions they were made
    // with, and slot 0 means that nothing has been filled.
    void startsWithPlaceholderCaptions() {
        bvtest::Program p;
        QCOMPARE(shown(p), (QStringList{"RFile1", "RFile2", "RFile3", "RFile4"}));
        QVERIFY(separatorShown(p));
        QCOMPARE(bv::RecentSlot, 0);
    }

    void firstRunHidesTheListThenRecordsSlotOne() {
        bvtest::Program p;
        QVERIFY(!QFile::exists(bv::SettingsFile));
        openFileMenu(p);
        QCOMPARE(shown(p), (QStringList{"-", "-", "-", "-"}));
        QVERIFY(!separatorShown(p));
        // Four blanks and not "empty": the refresh writes all four keys even when there is no
        // settings file to begin with.
        QCOMPARE(entries(), (QStringList{"", "", "", ""}));

        const QString file = makeFiles(p, 1)[0];
        openWeb(p, file);
        QCOMPARE(shown(p), (QStringList{file, "-", "-", "-"}));
        QVERIFY(separatorShown(p));
        QCOMPARE(entries(), (QStringList{file, "", "", ""}));
        QCOMPARE(bv::RecentSlot, 1);
    }

    void sameFileTwiceIsRecordedOnce() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 2);
        openWeb(p, files[0]);
        openWeb(p, files[0]);
        // Three documents: the page the program starts with and the same file opened twice.
        QCOMPARE(p.main().documents().size(), 3); // both opened, one entry
        // No refresh has run here, so recording writes the one slot it uses and the other three
        // keys stay missing.
        QCOMPARE(entries(), (QStringList{files[0], "empty", "empty", "empty"}));
        openWeb(p, files[1]);
        QCOMPARE(entries(), (QStringList{files[0], files[1], "empty", "empty"}));
        // Only the first two items are compared, as items 3 and 4 still carry their first captions
        // without a refresh.
        QCOMPARE(shown(p).mid(0, 2), (QStringList{files[0], files[1]}));
        // The comparison is exact: another spelling of a path is another entry.
        const QString upper = p.path(QStringLiteral("A.htm"));
        bvtest::writeAll(upper, SamplePage);
        openWeb(p, upper);
        QCOMPARE(entries(), (QStringList{files[0], files[1], upper, "empty"}));
    }

    // A path holding a line break cannot be one entry of the settings file: it opens but is
    // not listed, so the list never names a file cut short.
    void pathWithALineBreakIsNotListed() {
        bvtest::Program p;
        const QString odd = p.path(QStringLiteral("two\nlines.htm"));
        bvtest::writeAll(odd, SamplePage);
        // A file with the name that would be left after cutting at the line break. Without it, a
        // shortened entry might go unnoticed, because it would name no existing file.
        bvtest::writeAll(p.path(QStringLiteral("two")), SamplePage);
        openWeb(p, odd);
        QCOMPARE(p.active()->caption(), odd);
        QCOMPARE(entries(), (QStringList{"empty", "empty", "empty", "empty"}));
        QCOMPARE(shown(p), (QStringList{"RFile1", "RFile2", "RFile3", "RFile4"}));
        const QStringList files = makeFiles(p, 1);
        openWeb(p, files[0]);
        // The unlisted path used up no slot: the next file still goes into slot 1.
        QCOMPARE(entries(), (QStringList{files[0], "empty", "empty", "empty"}));
    }

    void fifthFileAfterTheMenuReplacesSlotOne() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 5);
        setEntries(files.mid(0, 4));
        openFileMenu(p);
        QCOMPARE(shown(p), files.mid(0, 4));
        // The refresh sets RecentSlot to the number of entries it kept. From 4 the next file wraps
        // round to slot 1, and the other three stay where they are and do not move down.
        QCOMPARE(bv::RecentSlot, 4);
        openWeb(p, files[4]);
        QCOMPARE(entries(), (QStringList{files[4], files[1], files[2], files[3]}));
        QCOMPARE(shown(p), (QStringList{files[4], files[1], files[2], files[3]}));
    }

    // Files opened before the File menu was ever opened in this run go behind the entries the
    // list already holds, as they would after the menu's refresh; no entry is overwritten
    // while a slot is free.
    void withoutTheMenuFilesGoBehindTheList_data() {
        QTest::addColumn<int>("filled");
        for (int n = 0; n <= 4; ++n)
            QTest::addRow("%d filled", n) << n;
    }
    // files[0] to files[3] fill the list beforehand, while files[4] and files[5] are the two
    // opened. openFileMenu is left out on purpose: the first recording has to find its place from
    // the stored list.
    void withoutTheMenuFilesGoBehindTheList() {
        QFETCH(int, filled);
        bvtest::Program p;
        const QStringList files = makeFiles(p, 6);
        setEntries(files.mid(0, filled));
        openWeb(p, files[4]);
        QStringList expected = files.mid(0, filled);
        if (filled < 4)
            expected << files[4];
        else
            expected[0] = files[4]; // all four filled: the oldest goes, as after the menu
        while (expected.size() < 4)
            expected << QStringLiteral("empty");
        QCOMPARE(entries(), expected);
        // With two slots filled, the file goes into slot 3; with four filled it wraps to slot 1.
        QCOMPARE(bv::RecentSlot, filled < 4 ? filled + 1 : 1);
        QCOMPARE(shown(p)[bv::RecentSlot - 1], files[4]);

        openWeb(p, files[5]);
        const int second = bv::RecentSlot;
        // The second file follows the first. With two filled they take slots 3 and 4; with three
        // filled, slot 4 and then slot 1; with four filled, slots 1 and 2.
        QCOMPARE(second, filled < 3 ? filled + 2 : filled == 3 ? 1 : 2);
        expected[second - 1] = files[5];
        QCOMPARE(entries(), expected);
    }

    // A list with a hole (a file deleted since the last refresh, an entry cleared by hand):
    // the first file opened before the menu takes a free slot, never one naming a file.
    void withoutTheMenuAHoleInTheListIsFilled_data() {
        QTest::addColumn<QStringList>("stored"); // "<n>" = the n-th existing file
        QTest::addColumn<QStringList>("after");  // "new" = the file opened
        // A free slot behind the last existing file is preferred to the hole: slot 4 is taken and
        // the dead entry in slot 2 stays.
        QTest::newRow("hole in the middle, last slot free")
            << QStringList{"<0>", "deleted", "<1>"} << QStringList{"<0>", "deleted", "<1>", "new"};
        // Slot 4 names a file, so the search goes round to the front. Slot 1 names a file too and
        // is passed over, which leaves slot 2.
        QTest::newRow("hole in the middle, last slot filled")
            << QStringList{"<0>", "deleted", "<1>", "<2>"}
            << QStringList{"<0>", "new", "<1>", "<2>"};
        // Behind slot 4 comes slot 1, whose file is gone, so it is reused; the blank slot 2 is not
        // touched.
        QTest::newRow("holes in front")
            << QStringList{"deleted", "", "<0>", "<1>"} << QStringList{"new", "", "<0>", "<1>"};
        // With no existing file in the list the new one starts at slot 1, although all four keys
        // hold text.
        QTest::newRow("nothing but missing files")
            << QStringList{"deleted", "deleted", "deleted", "deleted"}
            << QStringList{"new", "deleted", "deleted", "deleted"};
    }
    void withoutTheMenuAHoleInTheListIsFilled() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, after);
        bvtest::Program p;
        const QStringList files = makeFiles(p, 4);
        // Turns the marks of the data rows into paths, which are known only once the Program has
        // its folder: "<1>" becomes files[1]. The list is padded to four with "empty", matching
        // what entries() returns for a missing key. For the stored list this writes the word
        // itself into the spare slots, which must count as free.
        const auto resolve = [&](QStringList list) {
            for (QString& s : list) {
                if (s == QLatin1String("deleted"))
                    s = p.path(QStringLiteral("gone.htm"));
                else if (s == QLatin1String("new"))
                    s = files[3];
                else if (s.startsWith(u'<'))
                    s = files[s.mid(1, 1).toInt()];
            }
            while (list.size() < 4)
                list << QStringLiteral("empty");
            return list;
        };
        setEntries(resolve(stored));
        openWeb(p, files[3]);
        QCOMPARE(entries(), resolve(after));
    }

    void filesOpenedOtherwiseAreNotRecorded() {
        // Declared outside the inner block so that the page outlives the first Program and can be
        // given to the second one at its start.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(file, SamplePage);
        {
            bvtest::Program p;
            p.main().openFiles({file}); // as a drop does
            QCOMPARE(p.active()->caption(), file);
            // Opening a page this way does not even create the settings file.
            QVERIFY(!QFile::exists(bv::SettingsFile));
        }
        bvtest::Program started({file});
        QCOMPARE(started.active()->caption(), file);
        openFileMenu(started);
        // The refresh wrote these blanks; a page recorded at the start would stand in slot 1.
        QCOMPARE(entries(), (QStringList{"", "", "", ""}));
    }

    // The refresh keeps the entries that name existing files, in order, from slot 1 on.
    void refreshDropsMissingEntriesAndMovesTheRestUp_data() {
        QTest::addColumn<QStringList>("stored"); // "<n>" = the n-th existing file
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("slot");
        QTest::newRow("first deleted")
            << QStringList{"deleted", "<0>", "<1>"} << QStringList{"<0>", "<1>"} << 2;
        // A blank value and the word "empty" both count as no entry, so the two files move from
        // slots 2 and 4 to slots 1 and 2.
        QTest::newRow("holes") << QStringList{"", "<0>", "empty", "<1>"}
                               << QStringList{"<0>", "<1>"} << 2;
        // Both names are refused although something exists: the folder is no file, and a.htm is
        // there in the program's folder but is stored without its path.
        QTest::newRow("folder and relative names")
            << QStringList{"<dir>", "a.htm", "<0>", ""} << QStringList{"<0>"} << 1;
        QTest::newRow("nothing left") << QStringList{"deleted", "empty"} << QStringList{} << 7;
        // The files stand in reverse, so a refresh that sorted the names would fail here.
        QTest::newRow("all four kept") << QStringList{"<3>", "<2>", "<1>", "<0>"}
                                       << QStringList{"<3>", "<2>", "<1>", "<0>"} << 4;
    }
    void refreshDropsMissingEntriesAndMovesTheRestUp() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, kept);
        QFETCH(int, slot);
        bvtest::Program p;
        const QStringList files = makeFiles(p, 4);
        QDir(p.dir().path()).mkdir(QStringLiteral("folder"));
        const auto resolve = [&](QStringList list) {
            for (QString& s : list) {
                if (s == QLatin1String("<dir>"))
                    s = p.path(QStringLiteral("folder"));
                else if (s == QLatin1String("deleted"))
                    s = p.path(QStringLiteral("gone.htm"));
                else if (s.startsWith(u'<'))
                    s = files[s.mid(1, 1).toInt()];
            }
            return list;
        };
        // Written before setEntries, which then adds its section to this text. The foreign section
        // is there to show that the refresh leaves it alone.
        bvtest::writeAll(bv::SettingsFile, "[FTPsession]\r\nProgram=/usr/bin/ftp\r\n");
        setEntries(resolve(stored));
        // Counting four slots cannot give 7, so finding 7 afterwards proves that the refresh did
        // not set the slot at all.
        bv::RecentSlot = 7; // kept when the list ends up empty

        openFileMenu(p);

        const QStringList expect = resolve(kept);
        // One list is padded in two ways: an unused slot is a hidden item in the menu but a blank
        // value in the settings file.
        QStringList expectShown = expect, expectEntries = expect;
        while (expectShown.size() < 4)
            expectShown << QStringLiteral("-");
        while (expectEntries.size() < 4)
            expectEntries << QString();
        QCOMPARE(shown(p), expectShown);
        QCOMPARE(separatorShown(p), !expect.isEmpty());
        QCOMPARE(entries(), expectEntries);
        QCOMPARE(bv::RecentSlot, slot);
        // One entry per slot, whatever spelling of the key wrote it; the rest is untouched.
        const QString text = QString::fromUtf8(bvtest::readAll(bv::SettingsFile));
        // The pattern ignores case and matches at line starts, so a second key such as FILENAME1
        // beside FileName1 would raise the count above four.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("(?im)^filename[1-4]="))), 4);
        QVERIFY(text.contains(QStringLiteral("Program=/usr/bin/ftp")));
    }

    void nextFileAfterARefreshGoesBehindTheLast() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 3);
        setEntries({p.path(QStringLiteral("gone.htm")), files[0], files[1]});
        openFileMenu(p);
        openWeb(p, files[2]);
        // The refresh leaves two entries and slot 2, so the new file takes slot 3. Slot 4 reads as
        // blank, not "empty", because the refresh wrote it.
        QCOMPARE(entries(), (QStringList{files[0], files[1], files[2], ""}));
    }

    void handWrittenEntriesInAnyCase() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 2);
        // Section and key names are matched whatever their case. The first entry is the
        // placeholder word, so the files in slots 2 and 3 move up to 1 and 2. The arg call with
        // two values fills both places in one pass, so a percent sign in a path is not taken for a
        // place marker.
        bvtest::writeAll(bv::SettingsFile, QStringLiteral("[recentfiles]\r\nFILENAME1=empty\r\n"
                                                          "filename2=%1\r\nFileName3=%2\r\n")
                                               .arg(files[0], files[1])
                                               .toUtf8());
        openFileMenu(p);
        QCOMPARE(shown(p), (QStringList{files[0], files[1], "-", "-"}));
        QCOMPARE(entries(), (QStringList{files[0], files[1], "", ""}));
    }

    void cancelledOpenLeavesListAndMenu() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 2);
        setEntries(files);
        openFileMenu(p);
        const QByteArray before = bvtest::readAll(bv::SettingsFile);
        // An answer without a value stands for the user cancelling the file dialog.
        p.platform().openAnswers.push_back(std::nullopt);
        p.trigger(QStringLiteral("Openweb1"));
        QCOMPARE(bvtest::readAll(bv::SettingsFile), before);
        QCOMPARE(shown(p), (QStringList{files[0], files[1], "-", "-"}));
        QCOMPARE(bv::RecentSlot, 2);
    }

    void openingAnItemLoadsItsFile() {
        bvtest::Program p;
        const QString file = p.path(QStringLiteral("R&D page.htm")); // "&" marks no shortcut
        bvtest::writeAll(file, "<HTML>R&amp;D</HTML>\r\n");
        const QStringList others = makeFiles(p, 1);
        // The page stands second, so the test fails if the command opens the first entry instead
        // of the one belonging to its item.
        setEntries({others[0], file});
        openFileMenu(p);
        const QByteArray before = bvtest::readAll(bv::SettingsFile);
        // In a QAction's text a single "&" marks the shortcut letter, so the caption doubles it.
        // The stored path keeps one, and the item must open the file by that path and not by its
        // caption.
        QCOMPARE(p.action(QStringLiteral("RFile21"))->text(),
                 QString(file).replace(QStringLiteral("&"), QStringLiteral("&&")));

        p.trigger(QStringLiteral("RFile21"));

        QCOMPARE(p.main().documents().size(), 2);
        QCOMPARE(p.active()->caption(), file);
        QCOMPARE(p.editor().text(), QStringLiteral("<HTML>R&amp;D</HTML>\r\n"));
        QCOMPARE(bv::CurrentFileName, file);
        // A page opened from the list is not recorded again: the settings file stays the same byte
        // for byte.
        QCOMPARE(bvtest::readAll(bv::SettingsFile), before);
        QCOMPARE(p.platform().count("error") + p.platform().count("notice"), 0);
    }

    void fileGoneSinceTheMenuOpenedIsReported() {
        bvtest::Program p;
        const QStringList files = makeFiles(p, 2);
        setEntries(files);
        openFileMenu(p);
        // Removed after the refresh, so the menu still offers the file when its item is triggered.
        QFile::remove(files[0]);
        const QByteArray before = bvtest::readAll(bv::SettingsFile);
        const QString current = bv::CurrentFileName;

        p.trigger(QStringLiteral("RFile11"));

        QCOMPARE(p.platform().texts("notice"), QStringList{"Unable to locate file"});
        QCOMPARE(p.platform().count("error"), 0);
        QCOMPARE(p.main().documents().size(), 1);
        QCOMPARE(bv::CurrentFileName, current);
        QCOMPARE(bvtest::readAll(bv::SettingsFile), before);
        // The failed opening does not tidy the list. The dead entry stays in the menu and in the
        // settings file; dropping it is the work of the next refresh.
        QCOMPARE(shown(p), (QStringList{files[0], files[1], "-", "-"}));
    }

    void unwritableSettingsFileEndsRefreshAndRecording() {
        bvtest::Program p;
        // A path that leads through a plain file cannot be written, whatever rights the user has,
        // so the failure does not depend on file permissions.
        const QString blocker = p.path(QStringLiteral("a-file"));
        bvtest::writeAll(blocker, "not a folder");
        bv::SettingsFile = blocker + QStringLiteral("/bvdata.ini");
        const QString expected = QStringLiteral("Unable to write to %1.").arg(bv::SettingsFile);

        openFileMenu(p);
        QCOMPARE(p.platform().texts("error"), QStringList{expected});
        // The failed write ends the refresh before it touches the menu, so the items keep their
        // first captions.
        QCOMPARE(shown(p), (QStringList{"RFile1", "RFile2", "RFile3", "RFile4"}));

        const QString file = makeFiles(p, 1)[0];
        openWeb(p, file);
        // The second error comes from recording the opened page, which fails on the same path.
        QCOMPARE(p.platform().texts("error"), (QStringList{expected, expected}));
        QCOMPARE(p.active()->caption(), file); // the file is open all the same
        // The menu item takes the new name even though the settings file could not.
        QCOMPARE(shown(p)[0], file);
    }
};

QTEST_MAIN(RecentTest)
#include "test_recent.moc"
