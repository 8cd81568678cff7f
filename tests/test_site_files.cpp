// The site's pure parts: walking its folder, finding a search in each file in its own encoding,
// replacing so that only the replaced bytes change, and putting the files back.
#include "document/SiteFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace bv;
using bvtest::readAll;
using bvtest::writeAll;

namespace {

// A small site with every kind of file a replace must be careful with.
struct FixtureSite {
    // QTemporaryDir deletes its folder when destroyed, so both folders live exactly as long as the
    // fixture, and a test has to read results back while its site is in scope.
    QTemporaryDir outside; // a file beside the site, which a link points at
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Lets expected lists name a file as sub/page.xhtml, whatever random name the temporary folder
    // was given.
    QString relative(const QString& path) const { return QDir(dir.path()).relativeFilePath(path); }

    // Folders are made before the files that go into them; mkpath also makes the parents, as for
    // node_modules/lib. Nearly every file holds "cat", so a file that a walk, search or replace
    // should pass over would show up at once in a count or in changed bytes.
    FixtureSite() {
        QDir(dir.path()).mkpath(QStringLiteral("sub"));
        QDir(dir.path()).mkpath(QStringLiteral(".git"));
        QDir(dir.path()).mkpath(QStringLiteral("node_modules/lib"));
        writeAll(path("utf8.htm"), "<p>caf\xC3\xA9 Cat</p>\ncat\n");
        writeAll(path("bom.html"), "\xEF\xBB\xBF<p>cat \xE2\x82\xAC</p>\n");
        // The byte E9 followed by a space is not valid UTF-8, so this page can't be taken for
        // UTF-8 and has to be read as Windows-1252, where E9 is é.
        writeAll(path("win.htm"), "<p>caf\xE9 cat</p>\r\n<p>cat</p>\r\n");
        // One file with CRLF, LF and a lone CR, in pure ASCII: it tests line counting and also
        // which encoding a file gets that gives no hint of one.
        writeAll(path("mixed.css"), "a{}\r\nb{}\nc{} /* cat */\rcat\n");
        // The length is given because the data holds NUL bytes, at which a plain C string would
        // end. The 20 bytes are the 8 of the signature, 4 more up to the second CR, then IHDR and
        // " cat".
        writeAll(path("image.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR cat", 20));
        // The name looks like a page, but the NUL in the middle makes it binary. The 14 bytes
        // count that NUL, so both words "cat" are really in the file.
        writeAll(path("nul.htm"), QByteArray("<p>cat\0cat</p>", 14));
        // The content goes in first, since the mode set next takes the write permission away.
        writeAll(path("readonly.htm"), "<p>cat</p>\n");
        ::chmod(QFile::encodeName(path("readonly.htm")).constData(), 0444);
        writeAll(outside.filePath("target.htm"), "<p>cat outside</p>\n");
        // The link's name fits the patterns and its target holds "cat", so following it would
        // change a file outside the site, which the replace test would notice.
        QFile::link(outside.filePath("target.htm"), path("link.htm"));
        writeAll(path("sub/page.xhtml"), "<p>no animals</p>\n");
        // This file and the next two fit the default patterns and hold "cat", so what keeps them
        // out of a walk is where they stand or the leading dot, not their names' endings or their
        // content.
        writeAll(path(".hidden.htm"), "cat\n");
        writeAll(path(".git/config.htm"), "cat\n");
        writeAll(path("node_modules/lib/x.js"), "cat\n");
    }
};

// Keeps the order of the walk, so a comparison with its result checks the order too. Links are
// marked because the walk lists them instead of dropping them.
QStringList relatives(const FixtureSite& site, const QList<SiteEntry>& entries) {
    QStringList out;
    for (const SiteEntry& e : entries)
        out << site.relative(e.path) + (e.symlink ? QStringLiteral(" (link)") : QString());
    return out;
}

// Walks the site and searches what the walk found, as one step. With the defaults it uses the
// standard patterns, no open pages and a search that ignores case.
QList<SiteFileResult> searchAll(const FixtureSite& site, const QString& pattern,
                                const QString& files = QLatin1String(DefaultSitePatterns),
                                const OpenPages& open = {}, SearchOptions options = {}) {
    QList<SiteFileResult> out;
    // The callback gets a result for files without a hit and for skipped files as well, in the
    // order of the walk. Callers that want hits have to look at skip and count.
    searchSite(siteFiles(site.dir.path(), FilePatterns(files)), TextSearch(pattern, options), open,
               100, [&](SiteFileResult&& r) { out.append(std::move(r)); });
    return out;
}

// Takes the stamp from the search, not a fresh one. The replace can then tell a file that was
// changed in between, which a stamp taken here would hide. Skipped files and files without hits
// never become targets.
QList<ReplaceTarget> targetsOf(const QList<SiteFileResult>& results) {
    QList<ReplaceTarget> out;
    for (const SiteFileResult& r : results)
        if (r.skip == SiteSkip::None && r.count > 0) out.append({r.path, r.stamp});
    return out;
}

QStringList leftAloneList(const FixtureSite& site, const QList<FileLeftAlone>& list) {
    QStringList out;
    for (const FileLeftAlone& f : list)
        out << site.relative(f.path) + QStringLiteral(": ") + leftAloneReason(f.why);
    // Sorted, so the expected lists don't depend on the order in which the files were refused.
    out.sort();
    return out;
}

} // namespace

// Tests that touch files make their own temporary folders, so none sees what another has changed.
// A slot ending in _data fills the table for the slot of the same name, which Qt Test runs once
// per row.
class TestSiteFiles : public QObject {
    Q_OBJECT
private slots:
    void patterns_data() {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("default htm") << DefaultSitePatterns << "a.htm" << true;
        QTest::newRow("default upper case") << DefaultSitePatterns << "INDEX.HTML" << true;
        QTest::newRow("default js") << DefaultSitePatterns << "x.js" << true;
        QTest::newRow("default not json") << DefaultSitePatterns << "x.json" << false;
        QTest::newRow("default not png") << DefaultSitePatterns << "a.png" << false;
        // A pattern has to fit the whole name: *.htm fits the start of a.htm.bak, but .bak is left
        // over.
        QTest::newRow("no ending in the middle") << DefaultSitePatterns << "a.htm.bak" << false;
        QTest::newRow("question mark") << "page?.htm"
                                       << "page1.htm" << true;
        // Spaces around the commas belong to no pattern. Kept, " *.md" would ask for a name that
        // begins with a space and notes.md would not match.
        QTest::newRow("commas and spaces") << " *.txt , *.md"
                                           << "notes.md" << true;
        // An empty list means no restriction, not that nothing matches; several tests below rely
        // on this to get all files of a folder.
        QTest::newRow("nothing typed: every file") << ""
                                                   << "a.png" << true;
    }
    void patterns() {
        QFETCH(QString, patterns);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(FilePatterns(patterns).matches(name), matches);
    }

    // A folder's own files come before those of its subfolders, hence sub/page.xhtml last although
    // "win.htm" sorts after it. image.png is missing because of its ending, the hidden file and
    // the two folders because the walk does not enter or list them.
    void walkLeavesOutHiddenAndToolFoldersAndKeepsLinksApart() {
        const FixtureSite site;
        QCOMPARE(relatives(site, siteFiles(site.dir.path(), FilePatterns(DefaultSitePatterns))),
                 (QStringList{"bom.html", "link.htm (link)", "mixed.css", "nul.htm", "readonly.htm",
                              "utf8.htm", "win.htm", "sub/page.xhtml"}));
    }

    void walkStopsOnceCancelled() {
        const FixtureSite site;
        // Set before the walk begins. The empty pattern below lets all names through, so an empty
        // result can come from the flag alone.
        const std::atomic_bool cancel{true};
        QVERIFY(siteFiles(site.dir.path(), FilePatterns(QString()), &cancel).isEmpty());
    }

    // The expected rows read name, count, skip. readonly.htm is searched like others, since its
    // mode matters for writing alone. utf8.htm has 2 hits because Cat and cat both count, and
    // sub/page.xhtml shows that a file searched without success is still reported, with count 0
    // and skip 0.
    void findsInEachFileInItsOwnEncodingAndSkipsWhatIsNoPage() {
        const FixtureSite site;
        QStringList found;
        for (const SiteFileResult& r : searchAll(site, QStringLiteral("cat"), QStringLiteral("*")))
            found << QStringLiteral("%1 %2 %3")
                         .arg(site.relative(r.path))
                         .arg(r.count)
                         .arg(static_cast<int>(r.skip));
        // Skips: 1 binary, 3 link.
        QCOMPARE(found, (QStringList{"bom.html 1 0", "image.png 0 1", "link.htm 0 3",
                                     "mixed.css 2 0", "nul.htm 0 1", "readonly.htm 1 0",
                                     "utf8.htm 2 0", "win.htm 2 0", "sub/page.xhtml 0 0"}));
    }

    // The byte search of a plain text and the expression engine list the same hits in files
    // of every encoding: the same places in the page's text, lines and marks.
    void aPlainTextListsWhatTheEngineLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expression"); // the same text as an expression
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("count"); // in all files
        QTest::newRow("any case") << "needle"
                                  << "needle" << false << false << 15;
        QTest::newRow("match case") << "Needle"
                                    << "Needle" << true << false << 3;
        // Of the 15 hits in any case, four touch a letter or underscore and drop out: needleé,
        // αneedle, éneedle and needle_. That leaves 11.
        QTest::newRow("whole words") << "needle"
                                     << "needle" << false << true << 11;
        QTest::newRow("whole words, match case") << "needle"
                                                 << "needle" << true << true << 7;
        // In an expression the hyphen is escaped; the plain text has to treat it as an ordinary
        // character without help.
        QTest::newRow("marks") << "a-b"
                               << "a\\-b" << false << false << 3;
        // Hits are x before CRLF in bom.htm and x before a lone CR in win.htm. A match that takes
        // the CR must not upset the line number or the text shown.
        QTest::newRow("next to a line break") << "x\r"
                                              << "x\\\r" << false << false << 2;
        // U+212A, the Kelvin sign, equals k when case is ignored but takes three bytes in UTF-8. A
        // search comparing bytes with just k and K would find 2 hits instead of 3.
        QTest::newRow("the Kelvin sign") << "kilo"
                                         << "kilo" << false << false << 3;
    }

    void aPlainTextListsWhatTheEngineLists() {
        QFETCH(QString, text);
        QFETCH(QString, expression);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(int, count);
        QTemporaryDir dir;
        // The é right after the second needle makes it part of a longer word, though its first
        // byte is no ASCII letter. The bytes E2 84 AA before "ilo" are the Kelvin sign.
        writeAll(dir.filePath("utf8.htm"),
                 "<p>Needle needle\xC3\xA9 caf\xC3\xA9 needle</p>\nA-B a-b \xE2\x84\xAAilo kilo\n");
        writeAll(dir.filePath("bom.htm"), "\xEF\xBB\xBFneedle \xCE\xB1needle\r\nx\r\nNeedle\r\n");
        // Here é is the single byte E9, so the test for a whole word has to go by this file's
        // encoding and not by that of the UTF-8 files.
        writeAll(dir.filePath("win.htm"),
                 "<p>caf\xE9 needle \xE9needle</p>\r\n<p>Needle a-b</p>\r\nx\rNEEDLE needle_\r\n");
        writeAll(dir.filePath("mixed.css"), "a{}\r\nneedle\n\rneedle kilo\n");
        // A long line is cut around each match in whole characters of the page's text.
        writeAll(dir.filePath("long.htm"), QByteArray("caf\xE9 \x80\x8C\x93 ").repeated(30) +
                                               "needle" + QByteArray(" na\xEFve").repeated(60) +
                                               " needle.\r\n");
        const QList<SiteEntry> files = siteFiles(dir.path(), FilePatterns(QString()));
        // Turns a whole search into strings, one per hit with its place, line, shown text and
        // mark, so that two searches can be compared in one step and a difference names the file.
        const auto describe = [&](const TextSearch& search) {
            QStringList out;
            qsizetype total = 0;
            searchSite(files, search, {}, 100, [&](SiteFileResult&& r) {
                total += r.count;
                for (const SiteHit& h : r.hits)
                    out << QStringLiteral("%1 %2-%3 line %4 [%5] %6+%7")
                               .arg(QFileInfo(r.path).fileName())
                               .arg(h.start)
                               .arg(h.end)
                               .arg(h.line)
                               .arg(h.lineText)
                               .arg(h.markStart)
                               .arg(h.markLength);
            });
            // The total goes last, where the check below picks it up with last().
            out << QString::number(total);
            return out;
        };
        const QStringList general =
            describe(TextSearch(expression, SearchOptions{matchCase, wholeWords, true}));
        // The engine's total is checked against the table first. Otherwise two lists that are both
        // empty, or wrong in the same way, would pass as equal.
        QCOMPARE(general.last(), QString::number(count));
        QCOMPARE(describe(TextSearch(text, SearchOptions{matchCase, wholeWords, false})), general);
    }

    void hitsNameTheirLineAndMarkTheMatch() {
        const FixtureSite site;
        // Keyed by relative path, so the checks don't depend on the order of the walk. operator[]
        // on a QHash inserts an empty result for an unknown key, which can also invalidate
        // references taken earlier; the names used below are all in the site.
        QHash<QString, SiteFileResult> by;
        for (SiteFileResult& r : searchAll(site, QStringLiteral("cat")))
            by.insert(site.relative(r.path), r);
        const SiteFileResult& win = by[QStringLiteral("win.htm")];
        // Line numbers start at 1, and the shown text is decoded, with é as one character and
        // without its line break. The mark counts from the start of the shown text, not of the
        // page.
        QCOMPARE(win.format.encoding, Encoding::Windows1252);
        QCOMPARE(win.hits.size(), size_t(2));
        QCOMPARE(win.hits[0].line, 1);
        QCOMPARE(win.hits[0].lineText, QStringLiteral("<p>caf\u00e9 cat</p>"));
        QCOMPARE(win.hits[0].lineText.mid(win.hits[0].markStart, win.hits[0].markLength),
                 QStringLiteral("cat"));
        QCOMPARE(win.hits[1].line, 2);
        // A CRLF is one line break, a CR alone or an LF alone one each.
        const SiteFileResult& mixed = by[QStringLiteral("mixed.css")];
        QCOMPARE(mixed.hits[0].line, 3);
        QCOMPARE(mixed.hits[1].line, 4);
        QCOMPARE(mixed.hits[1].lineText, QStringLiteral("cat"));
        // Case folds beyond the first hit; the BOM is no character of the page.
        const SiteFileResult& utf8 = by[QStringLiteral("utf8.htm")];
        QCOMPARE(utf8.hits[0].lineText.mid(utf8.hits[0].markStart, 3), QStringLiteral("Cat"));
        // In <p>cat the c is character 3, counting from 0. A counted BOM would make it 4.
        QCOMPARE(by[QStringLiteral("bom.html")].hits[0].start, 3);
    }

    // Lines counted across LF, CR and CRLF breaks, also at a match that begins on the LF of a
    // CRLF, which stands on the CR's line.
    void hitsCountLinesAcrossEveryKindOfBreak() {
        // The offsets are a 0, b 1, CRLF 2 and 3, c 4, d 5, LF 6, e 7, f 8, CR 9, g 10, h 11, CRLF
        // 12 and 13, and a last CR at 14.
        const QByteArray text = "ab\r\ncd\nef\rgh\r\n\r";
        // Searches the bytes directly through findInPage, with no file involved, and gives each
        // hit as line@start and the shown text.
        const auto lines = [&](const QString& expression) {
            SiteFileResult r;
            findInPage(text, TextSearch(expression, SearchOptions{true, false, true}), 100, r);
            QStringList out;
            for (const SiteHit& h : r.hits)
                out << QStringLiteral("%1@%2 %3").arg(h.line).arg(h.start).arg(h.lineText);
            return out;
        };
        QCOMPARE(lines(QStringLiteral("[a-z]")),
                 (QStringList{"1@0 ab", "1@1 ab", "2@4 cd", "2@5 cd", "3@7 ef", "3@8 ef", "4@10 gh",
                              "4@11 gh"}));
        // A match on the LF of a CRLF leaves the CR in the shown text, as "ab\r" at offset 3. The
        // line goes up by one after the LF, not between the two.
        QCOMPARE(lines(QStringLiteral("\\n")), (QStringList{"1@3 ab\r", "2@6 cd", "4@13 gh\r"}));
        QCOMPARE(lines(QStringLiteral("\\r")),
                 (QStringList{"1@2 ab", "3@9 ef", "4@12 gh", "5@14 "}));
    }

    void aLongLineIsShownAroundItsMatch() {
        QByteArray text(5000, 'x');
        // Three characters are swapped for three, so the line stays 5000 long with the match at
        // 3000, far from both ends. The shown text must be cut on both sides and the mark moved to
        // fit the cut.
        text.replace(3000, 3, "cat");
        SiteFileResult r;
        findInPage(text, TextSearch(QStringLiteral("cat"), {}), 10, r);
        QCOMPARE(r.count, 1);
        QVERIFY(r.hits[0].lineText.size() < 400);
        QCOMPARE(r.hits[0].lineText.mid(r.hits[0].markStart, r.hits[0].markLength),
                 QStringLiteral("cat"));
    }

    // The limit of 2 bounds the list of hits but not the count, so a result can report 5 matches
    // while holding two. Code that loops up to count would run past the hits.
    void onlyTheListedHitsAreKeptButAllAreCounted() {
        SiteFileResult r;
        findInPage("a a a a a", TextSearch(QStringLiteral("a"), {}), 2, r);
        QCOMPARE(r.count, 5);
        QCOMPARE(r.hits.size(), size_t(2));
    }

    void anOpenPageIsSearchedAsItsWindowHoldsIt() {
        const FixtureSite site;
        OpenPages open;
        // On disk this page has no "cat" at all, so a count of 3 can come from the open text
        // alone. The key has to be the path as the walk spells it.
        open.insert(site.path("sub/page.xhtml"), {"cat cat cat", TextFormat{}});
        for (const SiteFileResult& r :
             searchAll(site, QStringLiteral("cat"), QLatin1String(DefaultSitePatterns), open))
            if (r.path == site.path("sub/page.xhtml")) {
                QVERIFY(r.open);
                QCOMPARE(r.count, 3);
                return;
            }
        // Reached if no result had the page's path; without it the loop would end quietly and the
        // test would pass.
        QFAIL("the open page was not searched");
    }

    void replaceChangesOnlyTheReplacedBytes() {
        FixtureSite site;
        const QList<SiteFileResult> results = searchAll(site, QStringLiteral("cat"));
        const QByteArray binary = readAll(site.path("nul.htm"));
        // ö shows the encoding of what is written: C3 B6 in the UTF-8 files, F6 in the
        // Windows-1252 ones. The bytes around it, BOM and mixed line breaks included, have to
        // stay.
        const SiteReplaceOutcome out = replaceInSiteFiles(
            targetsOf(results), TextSearch(QStringLiteral("cat"), {}), QStringLiteral("d\u00f6g"));
        QCOMPARE(readAll(site.path("utf8.htm")),
                 QByteArray("<p>caf\xC3\xA9 d\xC3\xB6g</p>\nd\xC3\xB6g\n"));
        QCOMPARE(readAll(site.path("bom.html")),
                 QByteArray("\xEF\xBB\xBF<p>d\xC3\xB6g \xE2\x82\xAC</p>\n"));
        QCOMPARE(readAll(site.path("win.htm")),
                 QByteArray("<p>caf\xE9 d\xF6g</p>\r\n<p>d\xF6g</p>\r\n"));
        // ASCII with no charset is read as Windows-1252, as the editor reads it, and so stays.
        QCOMPARE(readAll(site.path("mixed.css")),
                 QByteArray("a{}\r\nb{}\nc{} /* d\xF6g */\rd\xF6g\n"));
        QCOMPARE(readAll(site.path("readonly.htm")), QByteArray("<p>cat</p>\n"));
        QCOMPARE(readAll(site.path("nul.htm")), binary);
        QCOMPARE(readAll(site.outside.filePath("target.htm")), QByteArray("<p>cat outside</p>\n"));
        // The binary file and the link are not listed, because targetsOf had already dropped them.
        // The read-only file was a target and is refused by the replace itself.
        QCOMPARE(leftAloneList(site, out.leftAlone), QStringList{"readonly.htm: read-only"});
        // Two each in utf8.htm, win.htm and mixed.css and one in bom.html make 7 in 4 files; the
        // match in readonly.htm is not counted.
        QCOMPARE(out.replacements, 7);
        QCOMPARE(out.written.size(), size_t(4));
    }

    void aLineBreakInTheReplacementTakesTheFilesStyle() {
        FixtureSite site;
        // The third option makes this an expression search, in which the backslash and n of the
        // replacement mean a line break. win.htm uses CRLF, so the break is written as CR and LF.
        const TextSearch s(QStringLiteral("cat"), SearchOptions{false, false, true});
        replaceInSiteFiles({{site.path("win.htm"), fileStamp(site.path("win.htm"))}}, s,
                           QStringLiteral("a\\nb"));
        QCOMPARE(readAll(site.path("win.htm")),
                 QByteArray("<p>caf\xE9 a\r\nb</p>\r\n<p>a\r\nb</p>\r\n"));
    }

    void aFileChangedSinceTheSearchIsLeftAlone() {
        FixtureSite site;
        const QList<SiteFileResult> results = searchAll(site, QStringLiteral("cat"));
        // The new content still holds "cat", so the file would be changed if the stamp from the
        // search were not compared with the file as it is now.
        writeAll(site.path("utf8.htm"), "cat changed by another program\n");
        const SiteReplaceOutcome out = replaceInSiteFiles(
            targetsOf(results), TextSearch(QStringLiteral("cat"), {}), QStringLiteral("dog"));
        QCOMPARE(readAll(site.path("utf8.htm")), QByteArray("cat changed by another program\n"));
        QCOMPARE(leftAloneList(site, out.leftAlone),
                 (QStringList{"readonly.htm: read-only", "utf8.htm: changed since the search"}));
    }

    // The arrow U+2192 does not exist in Windows-1252. win.htm comes first in the list on purpose
    // for the check: its refusal must not stop utf8.htm, where the arrow becomes E2 86 92.
    void aCharacterTheEncodingCannotHoldWritesNothing() {
        FixtureSite site;
        const QByteArray before = readAll(site.path("win.htm"));
        const SiteReplaceOutcome out =
            replaceInSiteFiles({{site.path("win.htm"), fileStamp(site.path("win.htm"))},
                                {site.path("utf8.htm"), fileStamp(site.path("utf8.htm"))}},
                               TextSearch(QStringLiteral("cat"), {}), QStringLiteral("\u2192"));
        QCOMPARE(readAll(site.path("win.htm")), before);
        QCOMPARE(leftAloneList(site, out.leftAlone),
                 QStringList{"win.htm: its encoding, Windows-1252, cannot hold the replacement"});
        QCOMPARE(readAll(site.path("utf8.htm")),
                 QByteArray("<p>caf\xC3\xA9 \xE2\x86\x92</p>\n\xE2\x86\x92\n"));
    }

    void aFileThatCannotBeWrittenStaysAsItWas() {
        FixtureSite site;
        // Makes the rename during a write fail. The switch is shared state outside this test, so
        // it stays on until it is reset.
        writeFaults().renameFails = true;
        const QByteArray before = readAll(site.path("utf8.htm"));
        const SiteReplaceOutcome out =
            replaceInSiteFiles({{site.path("utf8.htm"), fileStamp(site.path("utf8.htm"))}},
                               TextSearch(QStringLiteral("cat"), {}), QStringLiteral("dog"));
        // Reset before the first check, since a failed QCOMPARE leaves the function at once and
        // would let later tests run with failing writes.
        writeFaults() = WriteFaults{};
        QCOMPARE(readAll(site.path("utf8.htm")), before);
        QVERIFY(out.written.empty());
        QCOMPARE(leftAloneList(site, out.leftAlone),
                 QStringList{"utf8.htm: could not be written; it is as it was"});
    }

    void undoPutsBackWhatHasNotChangedSince() {
        FixtureSite site;
        const QByteArray utf8 = readAll(site.path("utf8.htm"));
        const QByteArray win = readAll(site.path("win.htm"));
        const SiteReplaceOutcome out =
            replaceInSiteFiles(targetsOf(searchAll(site, QStringLiteral("cat"))),
                               TextSearch(QStringLiteral("cat"), {}), QStringLiteral("dog"));
        // Changed after the replace but before the undo. Putting the old bytes back would destroy
        // this newer content, so the undo has to leave the file and report it, while still
        // restoring the others.
        writeAll(site.path("mixed.css"), "changed after the replace\n");
        const QList<FileLeftAlone> failed = undoSiteReplace(out.written);
        QCOMPARE(readAll(site.path("utf8.htm")), utf8);
        QCOMPARE(readAll(site.path("win.htm")), win);
        QCOMPARE(readAll(site.path("mixed.css")), QByteArray("changed after the replace\n"));
        QCOMPARE(leftAloneList(site, failed), QStringList{"mixed.css: changed since the search"});
    }

    void aReplaceKeepsTheFilesModeAndItsLinks() {
        FixtureSite site;
        ::chmod(QFile::encodeName(site.path("utf8.htm")).constData(), 0640);
        // QFile::link makes a symbolic link on Unix, here from outside the site to the page. It
        // holds a path, so it must still lead to the new content after the replace.
        QVERIFY(QFile::link(site.path("utf8.htm"), site.outside.filePath("alias.htm")));
        replaceInSiteFiles({{site.path("utf8.htm"), fileStamp(site.path("utf8.htm"))}},
                           TextSearch(QStringLiteral("cat"), {}), QStringLiteral("dog"));
        // The word struct is needed because stat is also the name of the function called next.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(site.path("utf8.htm")).constData(), &st), 0);
        // The mask 07777 drops the file type and keeps the permission bits. 0640 is an unusual
        // mode for a new file, so a replace that wrote a fresh file without copying the mode would
        // be noticed.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(readAll(site.outside.filePath("alias.htm")), readAll(site.path("utf8.htm")));
    }
};

// Runs with a QCoreApplication and no window system. The .moc file is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestSiteFiles)
#include "test_site_files.moc"
