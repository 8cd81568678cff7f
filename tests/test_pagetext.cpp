// The text work behind the live preview and the page checker, on plain strings: the marks of
// source offsets, where clicked links lead, lines and columns, the references to local files
// and the rows made of HTML Tidy's reports.
#include "external/PageCheck.h"
#include "external/PreviewSource.h"

#include <QDir>
#include <QSet>
#include <QTest>
#include <tidy/tidyenum.h>

using bv::LinkTarget;
using bv::Problem;

class PageTextTest : public QObject {
    Q_OBJECT
private slots:
    void marksEveryStartTagWithItsOffset_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("marked");
        QTest::newRow("element") << QByteArray("<p>x</p>")
                                 << QByteArray("<p data-branvel-at=\"0\">x</p>");
        QTest::newRow("attributes stay behind the mark")
            << QByteArray("<IMG SRC=a.png ALT='x'>")
            << QByteArray("<IMG data-branvel-at=\"0\" SRC=a.png ALT='x'>");
        QTest::newRow("self-closing")
            << QByteArray("a<br/>") << QByteArray("a<br data-branvel-at=\"1\"/>");
        QTest::newRow("offsets in bytes")
            << QByteArray("\xc3\xa9<b>") << QByteArray("\xc3\xa9<b data-branvel-at=\"2\">");
        QTest::newRow("a quoted > is no end of the tag")
            << QByteArray("<a title=\"1>0\" href=x><i>")
            << QByteArray(
                   "<a data-branvel-at=\"0\" title=\"1>0\" href=x><i data-branvel-at=\"22\">");
        QTest::newRow("comments, declarations and end tags hold none")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?></p>")
            << QByteArray("<!DOCTYPE html><!-- <p> --><?x <p>?></p>");
        QTest::newRow("script text holds none")
            << QByteArray("<script>if (a<b) s='<p>'</Script ><p>")
            << QByteArray("<script data-branvel-at=\"0\">if (a<b) s='<p>'</Script ><p "
                          "data-branvel-at=\"34\">");
        QTest::newRow("nor a title's")
            << QByteArray("<title><b></title><u>")
            << QByteArray("<title data-branvel-at=\"0\"><b></title><u data-branvel-at=\"18\">");
        QTest::newRow("text that only looks like markup")
            << QByteArray("a < b, <3, <") << QByteArray("a < b, <3, <");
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

    void linkTargets_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("where");
        QTest::newRow("a page of the preview")
            << QUrl("bvpage:/site/b.htm") << int(LinkTarget::Kind::Page) << "/site/b.htm";
        QTest::newRow("a file address, any case")
            << QUrl("file:///site/B.HTML") << int(LinkTarget::Kind::Page) << "/site/B.HTML";
        QTest::newRow("a picture")
            << QUrl("bvpage:/site/p.png") << int(LinkTarget::Kind::LocalFile) << "/site/p.png";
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
        QCOMPARE(kind == int(LinkTarget::Kind::Address) ? t.address : t.path, where);
    }

    void previewAddressesAreThePagesPaths() {
        QCOMPARE(bv::previewUrl(QStringLiteral("/site/a b.htm")).toString(),
                 QStringLiteral("bvpage:/site/a b.htm"));
        QCOMPARE(QUrl(QStringLiteral("bvpage:/site/index.htm")).resolved(QUrl("img/x.png")).path(),
                 QStringLiteral("/site/img/x.png"));
    }

    void linesAndColumns() {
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
        QCOMPARE(lines.at(17), std::pair(4, 4));
        QCOMPARE(lines.at(13), std::pair(4, 3));
        QCOMPARE(lines.at(text.size()), std::pair(4, 5));
    }

    void fileReferences() {
        std::optional<QString> base;
        const QByteArray html = "<BASE HREF=\"sub/\"><a href=x.htm name=n><img SRC='i.png' alt>"
                                "<body background=b.gif><script>s='<img src=no.png>'</script>"
                                "<img srcset=\"a.png 1x, b.png 2x\"><object data=o.swf>";
        const QList<bv::FileReference> refs = bv::fileReferences(html, &base);
        QCOMPARE(base, std::optional<QString>(QStringLiteral("sub/")));
        QStringList seen;
        for (const auto& r : refs) {
            seen << r.attribute + QLatin1Char('=') + r.value;
            QVERIFY(html.mid(r.offset).startsWith(r.value.toUtf8()));
        }
        QCOMPARE(seen, (QStringList{"HREF=x.htm", "SRC=i.png", "BACKGROUND=b.gif", "SRCSET=a.png",
                                    "SRCSET=b.png", "DATA=o.swf"}));
    }

    void localPaths_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("relative") << "img/a.png" << QStringList{"/site/img/a.png"};
        QTest::newRow("upwards") << " ../up.png " << QStringList{"/up.png"};
        QTest::newRow("escapes both ways")
            << "a%20b.png" << QStringList{"/site/a%20b.png", "/site/a b.png"};
        QTest::newRow("fragment and query") << "a.htm?x=1#top" << QStringList{"/site/a.htm"};
        QTest::newRow("FILE:// as the image dialog writes it")
            << "FILE:///pics/x.png" << QStringList{"/pics/x.png"};
        QTest::newRow("file://localhost")
            << "file://localhost/pics/x.png" << QStringList{"/pics/x.png"};
        QTest::newRow("the web") << "http://example.invalid/x.png" << QStringList{};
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
        QTest::newRow("information") << int(TidyInfo) << 3 << "";
        QTest::newRow("configuration") << int(TidyConfig) << 3 << "";
        QTest::newRow("summary") << int(TidyDialogueSummary) << 3 << "";
        QTest::newRow("a warning of no line") << int(TidyWarning) << 0 << "";
    }
    void tidyReportsAsRows() {
        QFETCH(int, level);
        QFETCH(int, line);
        QFETCH(QString, kind);
        const auto row = bv::tidyProblem(level, line, 7, QStringLiteral("text"));
        QCOMPARE(row.has_value(), !kind.isEmpty());
        if (row) QCOMPARE(*row, (Problem{line, 7, kind, "text"}));
    }
};

QTEST_APPLESS_MAIN(PageTextTest)
#include "test_pagetext.moc"
