// The text work behind the live preview and the page checker, on plain strings: the marks of
// source offsets, where clicked links lead, lines and columns, the references to local files
// and the rows made of HTML Tidy's reports; the part of a large page that stands for its
// lines on screen.
#include "external/PageCheck.h"
#include "external/PagePart.h"
#include "external/PreviewSource.h"

#include <QDir>
#include <QSet>
#include <QTest>
#include <tidy/tidyenum.h>

using bv::LinkTarget;
using bv::Problem;

// The start tags of the elements open at the end of a text, joined by "|".
QByteArray openTags(const QByteArray& html, bool wrappersOnly) {
    // openElements gives the offset and length of each start tag, outermost first. The tags are
    // cut from the text as written, so attributes and case show in the comparison.
    QList<QByteArray> tags;
    for (const auto& [at, length] : bv::openElements(html, wrappersOnly))
        tags << html.mid(at, length);
    return tags.join('|');
}

// Each test hands a plain string or a small structure to one function and compares the result,
// without windows or files on disk. The offsets expected are counted by hand from the literals, so
// changing a literal means counting again.
class PageTextTest : public QObject {
    Q_OBJECT
private slots:
    void marksEveryStartTagWithItsOffset_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("marked");
        // The number is the byte offset of the tag's "<" in the unmarked text, and the mark goes
        // in directly behind the tag's name.
        QTest::newRow("element") << QByteArray("<p>x</p>")
                                 << QByteArray("<p data-branvel-at=\"0\">x</p>");
        QTest::newRow("attributes stay behind the mark")
            << QByteArray("<IMG SRC=a.png ALT='x'>")
            << QByteArray("<IMG data-branvel-at=\"0\" SRC=a.png ALT='x'>");
        // The mark has to go before the slash, or the tag would no longer end in "/>".
        QTest::newRow("self-closing")
            << QByteArray("a<br/>") << QByteArray("a<br data-branvel-at=\"1\"/>");
        // é is one character but two bytes, so the tag is at 2 and not at 1.
        QTest::newRow("offsets in bytes")
            << QByteArray("\xc3\xa9<b>") << QByteArray("\xc3\xa9<b data-branvel-at=\"2\">");
        // The first tag is 22 bytes long with its quoted ">", so the next one starts at 22. Ending
        // the tag at the quoted ">" would break the attribute in two.
        QTest::newRow("a quoted > is no end of the tag")
            << QByteArray("<a title=\"1>0\" href=x><i>")
            << QByteArray(
                   "<a data-branvel-at=\"0\" title=\"1>0\" href=x><i data-branvel-at=\"22\">");
        QTest::newRow("comments, declarations and end tags hold none")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?></p>")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?></p>");
        // Only the script's own end tag ends its text, in any case and with a blank allowed before
        // the ">". The script tag takes 8 bytes, its text 16 and its end tag 10, which puts the
        // <p> at 34.
        QTest::newRow("script text holds none")
            << QByteArray("<script>if (a<b) s='<p>'</Script ><p>")
            << QByteArray("<script data-branvel-at=\"0\">if (a<b) s='<p>'</Script ><p "
                          "data-branvel-at=\"34\">");
        QTest::newRow("nor a title's")
            << QByteArray("<title><b></title><u>")
            << QByteArray("<title data-branvel-at=\"0\"><b></title><u data-branvel-at=\"18\">");
        // A "<" starts a tag only when a letter follows it; before a blank, a digit or the end of
        // the text it is left alone.
        QTest::newRow("text that only looks like markup")
            << QByteArray("a < b, <3, <") << QByteArray("a < b, <3, <");
        // A tag without its ">" gets no mark, while the complete one before it does.
        QTest::newRow("a tag the text ends in")
            << QByteArray("<p>x<img src=") << QByteArray("<p data-branvel-at=\"0\">x<img src=");
        QTest::newRow("an unclosed comment hides the rest")
            << QByteArray("<!-- <p>") << QByteArray("<!-- <p>");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void marksEveryStartTagWithItsOffset() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, marked);
        QCOMPARE(bv::markSourceOffsets(html), marked);
    }

    void markedOffsetsCountFromWhereTheTextStands() {
        // The second argument is added to each offset: the tags stand at 1 and 4 in the string, so
        // they are marked 1001 and 1004.
        QCOMPARE(bv::markSourceOffsets("x<p><b>", 1000),
                 QByteArray("x<p data-branvel-at=\"1001\"><b data-branvel-at=\"1004\">"));
    }

    void elementsOpenAtTheEnd_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("open"); // their start tags, joined by "|"
        QTest::newRow("nested, with attributes")
            << QByteArray("<div class=a>\n<table border=1><tr><td>x")
            << QByteArray("<div class=a>|<table border=1>|<tr>|<td>");
        QTest::newRow("closed ones go")
            << QByteArray("<div><p>a</p><span>b</span></div><i>") << QByteArray("<i>");
        // The end tag of the DIV takes the SPAN and B inside it along, though neither was closed
        // itself.
        QTest::newRow("an end tag closes what it encloses")
            << QByteArray("<div><span><b>a</div><u>") << QByteArray("<u>");
        // An end tag without a matching open element is passed over. If it closed the innermost
        // one instead, the DIV would be lost.
        QTest::newRow("a stray end tag closes nothing")
            << QByteArray("<div></section>") << QByteArray("<div>");
        QTest::newRow("void elements are never open")
            << QByteArray("<div><br><img src=x><input/>") << QByteArray("<div>");
        // A TD or TH ends the cell before it, a TR ends the row with its cell, and an LI ends the
        // item before it. Of each, only the last is still open.
        QTest::newRow("the next cell, item and row end the last")
            << QByteArray("<table><tr><td>a<td>b<th>c<tr><td>d<ul><li>1<li>2")
            << QByteArray("<table>|<tr>|<td>|<ul>|<li>");
        QTest::newRow("and what they hold, within their own table or list")
            << QByteArray("<table><tr><td><b>a<tr><td><ul><li><i>1<li>2<ul><li>3")
            << QByteArray("<table>|<tr>|<td>|<ul>|<li>|<ul>|<li>");
        // The inner TD ends only the cell of its own table; the outer cell stays open around it.
        QTest::newRow("a cell of a table within a cell")
            << QByteArray("<table><tr><td><table><tr><td>a<td>b")
            << QByteArray("<table>|<tr>|<td>|<table>|<tr>|<td>");
        QTest::newRow("a block ends a paragraph")
            << QByteArray("<p>a<div>b") << QByteArray("<div>");
        QTest::newRow("tags in script text and comments are none")
            << QByteArray("<script>'<div>'</script><!-- <p> --><i>") << QByteArray("<i>");
        QTest::newRow("a tag cut by the end is none")
            << QByteArray("<div><span title='x") << QByteArray("<div>");
        // Names are matched without regard to case, but the tag is given back as the text has it.
        QTest::newRow("names in any case")
            << QByteArray("<DIV><B>x</b></Div><Em>") << QByteArray("<Em>");
    }
    void elementsOpenAtTheEnd() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, open);
        QCOMPARE(openTags(html, false), open);
    }

    // Of the elements open at the end of the body's first bytes, those that wrap the whole
    // page: not the section the bytes end in, one of several of its kind.
    void wrappersOfThePage_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("wrappers");
        // Open at the end are the DIV, the second SECTION and its P. A SECTION has already closed
        // beside it, so it is one of several, and it is left out together with the P inside it.
        QTest::newRow("a wrapper, then repeated sections")
            << QByteArray("<div id=w><section>a</section><section><p>b")
            << QByteArray("<div id=w>");
        // A HEADER closed before the MAIN doesn't count against it, as the names differ. The
        // second TABLE follows a closed one and is dropped.
        QTest::newRow("after a header of another name")
            << QByteArray("<header>h</header><main><table><tr><td>1</td></tr></table><table>")
            << QByteArray("<main>");
        QTest::newRow("none open") << QByteArray("<p>a</p>") << QByteArray();
    }
    void wrappersOfThePage() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, wrappers);
        QCOMPARE(openTags(html, true), wrappers);
    }

    void headEndsBehindTheBodyTag() {
        // The result is the offset just behind the ">" of the BODY tag: 37 bytes stand before the
        // tag and it takes 14, which makes 51.
        QCOMPARE(bv::headEnd("<html><head><style>b{}</style></head><body class=x>\n<p>"), 51);
        // The two earlier "<body>" texts, in a comment and in a script, are no tags. The real one
        // starts at 40.
        QCOMPARE(bv::headEnd("<!-- <body> --><script>'<body>'</script><BODY>"), 46);
        QCOMPARE(bv::headEnd("<p>no body at all"), -1);
        // A BODY tag cut off before its ">" counts as none, the same as a page without one.
        QCOMPARE(bv::headEnd("<body"), -1);
    }

    // A part far into a page: the head, the note where the body begins, the open elements'
    // start tags and the part, each tag marked with its offset in the page.
    void partShownWithItsHeadAndOpenElements() {
        bv::PagePart part;
        // Of this text only what goes up to the BODY tag is used. The H1 behind it belongs to
        // another place in the page and must not show.
        part.begin = "<html><head><style>td{color:red}</style></head><body>\n<h1>Top</h1>\n";
        // Of this text only the start tags still open at its end are used. The first TD is closed,
        // so the second one is taken, at 1000 + 33.
        part.before = "<div id=w>\n<table>\n<tr><td>a</td><td>";
        part.beforeStart = 1000;
        part.part = "b</td></tr>\n</table>\n";
        // Leaves no trace in the result, because this part holds no start tag that could be
        // marked.
        part.partStart = 2000;
        QCOMPARE(bv::previewOfPart(part, "<p id=note>N</p>"),
                 QByteArray("<html data-branvel-at=\"0\"><head data-branvel-at=\"6\"><style "
                            "data-branvel-at=\"12\">td{color:red}</style></head><body "
                            "data-branvel-at=\"47\"><p id=note>N</p><div data-branvel-at=\"1000\" "
                            "id=w><table data-branvel-at=\"1011\"><tr data-branvel-at=\"1019\"><td "
                            "data-branvel-at=\"1033\">b</td></tr>\n</table>\n"));
        // The page's start: the part holds the head, and the note comes behind the body tag.
        bv::PagePart start;
        // Here the part begins at the page's start, so begin and before stay empty and the offsets
        // count from 0: BODY at 16, the P at 23.
        start.part = "<title>T</title><body>\n<p>x\n";
        QCOMPARE(bv::previewOfPart(start, "N"),
                 QByteArray("<title data-branvel-at=\"0\">T</title><body "
                            "data-branvel-at=\"16\">N\n<p data-branvel-at=\"23\">x\n"));
        // No body tag in sight: the note comes first.
        part.begin = "<p>no head";
        // Without a BODY tag nothing of begin is taken over, and the open elements follow the note
        // directly.
        QVERIFY(bv::previewOfPart(part, "N").startsWith("N<div data-branvel-at=\"1000\""));
    }

    // The check of a part finds the problems of its lines on the page's lines, and none that
    // the cut makes: the elements left open at its end, the head's own.
    void partCheckedOnThePagesLines() {
        bv::PagePart part;
        part.begin = "<!DOCTYPE html>\r\n<html><head><title>T</title></head>\r\n<body>\r\n";
        part.before = "<div>\n<table>\n<tr><td>a</td>";
        part.beforeStart = 500;
        part.part = "<td>b</td></tr>\n</table>\n<p>x <img src=gone.png alt=g>\n</div>\n"
                    "<table><tr><td>cut here\n";
        part.partStart = 900;
        // firstLine and lastLine count from 0, while the lines of a Problem count from 1.
        part.firstLine = 40;
        part.lastLine = 44;
        part.lineCount = 1000;
        part.pageSize = 50000;
        const auto [text, partLine] = bv::checkTextOfPart(part);
        // The text to check has the head and the open elements before the part, and partLine tells
        // on which of its lines the part starts.
        QCOMPARE(partLine, 4);
        QVERIFY(text.endsWith(part.part));
        const std::atomic_bool cancelled(false);
        const bv::CheckResult r = bv::checkPart(part, QStringLiteral("/nowhere"), cancelled);
        QVERIFY(!r.cancelled);
        QStringList rows;
        for (const Problem& p : r.problems)
            rows << QStringLiteral("%1:%2 %3").arg(p.line).arg(p.column).arg(p.kind);
        // The picture is on the part's third line, hence 43, and its name follows 14 characters,
        // hence column 15. Nothing is said of the elements left open by the cut, nor of the page's
        // head.
        QCOMPARE(rows, QStringList{"43:15 Missing file"});
        // The rows are those of the part's text, moved onto the page's lines.
        const QList<Problem> found{{4, 1, "Warning", "open elements"},
                                   {5, 3, "Error", "first line"},
                                   {8, 2, "Warning", "fourth line"},
                                   {9, 1, "Warning", "last line: the cut"}};
        const QList<Problem> kept = bv::problemsInPart(found, part, 5);
        QCOMPARE(kept, (QList<Problem>{{41, 3, "Error", "first line"},
                                       {44, 2, "Warning", "fourth line"}}));
        // A part that ends the page keeps its last line.
        part.pageSize = part.partStart + part.part.size();
        QCOMPARE(bv::problemsInPart(found, part, 5).size(), 3);
    }

    void linkTargets_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("where");
        // The ending of the path decides: .htm and .html in any case are pages, and other local
        // files are only files. Both of the schemes bvpage and file lead to a local path.
        QTest::newRow("a page of the preview")
            << QUrl("bvpage:/site/b.htm") << int(LinkTarget::Kind::Page) << "/site/b.htm";
        QTest::newRow("a file address, any case")
            << QUrl("file:///site/B.HTML") << int(LinkTarget::Kind::Page) << "/site/B.HTML";
        QTest::newRow("a picture")
            << QUrl("bvpage:/site/p.png") << int(LinkTarget::Kind::LocalFile) << "/site/p.png";
        // An address is kept whole, with its query and fragment.
        QTest::newRow("the web") << QUrl("https://example.invalid/a?b#c")
                                 << int(LinkTarget::Kind::Address)
                                 << "https://example.invalid/a?b#c";
        QTest::newRow("mail") << QUrl("mailto:me@example.invalid") << int(LinkTarget::Kind::Address)
                              << "mailto:me@example.invalid";
    }
    void linkTargets() {
        QFETCH(QUrl, url);
        QFETCH(int, kind);
        QFETCH(QString, where);
        const LinkTarget t = bv::linkTarget(url);
        QCOMPARE(int(t.kind), kind);
        // An Address is compared by its address, the two local kinds by their path.
        QCOMPARE(kind == int(LinkTarget::Kind::Address) ? t.address : t.path, where);
    }

    void previewAddressesAreThePagesPaths() {
        QCOMPARE(bv::previewUrl(QStringLiteral("/site/a b.htm")).toString(),
                 QStringLiteral("bvpage:/site/a b.htm"));
        // The path starts with a slash, so QUrl can resolve a page's relative references within
        // this scheme as it does for files.
        QCOMPARE(QUrl(QStringLiteral("bvpage:/site/index.htm")).resolved(QUrl("img/x.png")).path(),
                 QStringLiteral("/site/img/x.png"));
    }

    void linesAndColumns() {
        // The literal is split behind é because the d that follows is a hexadecimal digit and
        // would be read as part of the escape. CRLF, a lone CR and a lone LF each end one line,
        // which makes four lines in 18 bytes.
        const QByteArray text = "ab\r\nc\xc3\xa9"
                                "d\rx\n\ty\xf0\x9f\x98\x80z";
        const bv::LineIndex lines(text);
        QCOMPARE(lines.at(0), std::pair(1, 1));
        QCOMPARE(lines.at(2), std::pair(1, 3)); // the CR of a CRLF
        QCOMPARE(lines.at(4), std::pair(2, 1));
        QCOMPARE(lines.at(7), std::pair(2, 3)); // behind é, two bytes, one character
        QCOMPARE(lines.at(9), std::pair(3, 1)); // behind a lone CR
        QCOMPARE(lines.at(11), std::pair(4, 1));
        QCOMPARE(lines.at(12), std::pair(4, 2)); // a tab counts one
        QCOMPARE(lines.at(17), std::pair(4, 4)); // behind a character beyond the basic plane
        // Asked out of order, the answers stay the same.
        QCOMPARE(lines.at(5), std::pair(2, 2));
        // Goes back and forth between lines, so that a position remembered from an earlier
        // question can't spoil a later answer.
        QCOMPARE(lines.at(17), std::pair(4, 4));
        QCOMPARE(lines.at(13), std::pair(4, 3));
        // The end of the text is a valid position, one column behind the last character.
        QCOMPARE(lines.at(text.size()), std::pair(4, 5));
    }

    void fileReferences() {
        // Stays empty unless the page has a BASE tag. Its address comes back here and not among
        // the references.
        std::optional<QString> base;
        const QByteArray html = "<BASE HREF=\"sub/\"><a href=x.htm name=n><img SRC='i.png' alt>"
                                "<body background=b.gif><script>s='<img src=no.png>'</script>"
                                "<img srcset=\"a.png 1x, b.png 2x\"><object data=o.swf>";
        const QList<bv::FileReference> refs = bv::fileReferences(html, &base);
        QCOMPARE(base, std::optional<QString>(QStringLiteral("sub/")));
        QStringList seen;
        for (const auto& r : refs) {
            seen << r.attribute + QLatin1Char('=') + r.value;
            // The offset is that of the value's first byte, behind any quote, so that a caret can
            // be put on the file name itself.
            QVERIFY(html.mid(r.offset).startsWith(r.value.toUtf8()));
        }
        // In the order of the page, with attribute names in capitals. Each address of a SRCSET is
        // a reference of its own without its "1x" or "2x", and the picture named in the script
        // text is none.
        QCOMPARE(seen, (QStringList{"HREF=x.htm", "SRC=i.png", "BACKGROUND=b.gif", "SRCSET=a.png",
                                    "SRCSET=b.png", "DATA=o.swf"}));
    }

    void localPaths_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("relative") << "img/a.png" << QStringList{"/site/img/a.png"};
        // Blanks around the value are dropped and the ".." is resolved against /site.
        QTest::newRow("upwards") << " ../up.png " << QStringList{"/up.png"};
        // A file may really have "%20" in its name, so the path as written comes first and the
        // decoded one second.
        QTest::newRow("escapes both ways")
            << "a%20b.png" << QStringList{"/site/a%20b.png", "/site/a b.png"};
        QTest::newRow("fragment and query") << "a.htm?x=1#top" << QStringList{"/site/a.htm"};
        QTest::newRow("FILE:// as the image dialog writes it")
            << "FILE:///pics/x.png" << QStringList{"/pics/x.png"};
        QTest::newRow("file://localhost")
            << "file://localhost/pics/x.png" << QStringList{"/pics/x.png"};
        QTest::newRow("the web") << "http://example.invalid/x.png" << QStringList{};
        // Two slashes at the start name a host, not a folder, so there is no local path.
        QTest::newRow("another host") << "//example.invalid/x.png" << QStringList{};
        QTest::newRow("mail") << "mailto:me@example.invalid" << QStringList{};
        QTest::newRow("script") << "javascript:void(0)" << QStringList{};
        QTest::newRow("data") << "data:image/png;base64,AAAA" << QStringList{};
        QTest::newRow("a place in the page") << "#top" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void localPaths() {
        QFETCH(QString, value);
        QFETCH(QStringList, paths);
        QCOMPARE(bv::localPaths(value, QStringLiteral("/site")), paths);
    }

    void missingFiles() {
        // A set stands in for the disk, so the test needs no files. deep.png is there only below
        // sub/, which the BASE test further down depends on.
        const QSet<QString> there{"/site/here.png", "/site/sub/deep.png", "/pics/x.png"};
        auto exists = [&](const QString& p) { return there.contains(p); };
        const QByteArray html = "<img src=here.png>\n<img src=gone.png> <a href=\"#x\">\n"
                                "<img src=\"FILE:///pics/y.png\">";
        const QList<Problem> rows = bv::missingFiles(html, QStringLiteral("/site"), exists);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0],
                 (Problem{2, 10, "Missing file",
                          "SRC \"gone.png\" names a file that is not there: /site/gone.png"}));
        QCOMPARE(rows[1].line, 3);
        QCOMPARE(rows[1].column, 11);
        // A BASE address moves where relative ones start; one on the web leaves only FILE://.
        QCOMPARE(bv::missingFiles("<base href=sub/><img src=deep.png><img src=here.png>",
                                  QStringLiteral("/site"), exists)
                     .size(),
                 1);
        QCOMPARE(bv::missingFiles("<base href=\"http://example.invalid/\"><img src=gone.png>"
                                  "<img src=\"file:///pics/gone.png\">",
                                  QStringLiteral("/site"), exists)
                     .size(),
                 1);
    }

    void tidyReportsAsRows_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("kind"); // empty: no row
        QTest::newRow("warning") << int(TidyWarning) << 3 << "Warning";
        QTest::newRow("error") << int(TidyError) << 3 << "Error";
        QTest::newRow("accessibility") << int(TidyAccess) << 3 << "Access";
        QTest::newRow("bad document") << int(TidyBadDocument) << 3 << "Error";
        // Information, configuration and summary reports say nothing about a fault in the page, so
        // they give no row even with a line.
        QTest::newRow("information") << int(TidyInfo) << 3 << "";
        QTest::newRow("configuration") << int(TidyConfig) << 3 << "";
        QTest::newRow("summary") << int(TidyDialogueSummary) << 3 << "";
        // Without a line there is no place a row could lead to, so even a warning is left out.
        QTest::newRow("a warning of no line") << int(TidyWarning) << 0 << "";
    }
    void tidyReportsAsRows() {
        QFETCH(int, level);
        QFETCH(int, line);
        QFETCH(QString, kind);
        const auto row = bv::tidyProblem(level, line, 7, QStringLiteral("text"));
        // An empty kind in the data stands for an empty optional.
        QCOMPARE(row.has_value(), !kind.isEmpty());
        if (row) QCOMPARE(*row, (Problem{line, 7, kind, "text"}));
    }
};

// No application object is made, as nothing tested here needs an event loop or a window.
QTEST_APPLESS_MAIN(PageTextTest)
#include "test_pagetext.moc"
