// The four readers of a page's markup (the live colouring, the typing aids, Edit tag and the
// preview's marks) see the same tags in the same bytes, since each reads the page through the
// one HTML lexer. Each reader is asked the way the program asks it: the colouring for its spans,
// the aids and Edit tag for the tag that holds a place just behind a "<", the preview's scanner
// for its list.
#include "document/HtmlTokens.h"
#include "document/TagSource.h"
#include "document/TagText.h"
#include "external/HtmlScan.h"

#include <QStringList>
#include <QTest>

namespace {

QString described(bool endTag, QByteArrayView name, qsizetype start) {
    return QStringLiteral("%1%2 %3")
        .arg(endTag ? QStringLiteral("/") : QString(), QString::fromUtf8(name))
        .arg(start);
}

QStringList startTagsOf(const QStringList& tags) {
    QStringList out;
    for (const QString& t : tags)
        if (!t.startsWith(QLatin1Char('/'))) out << t;
    return out;
}

bool endsName(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/' || c == '>';
}

// The tags the colouring paints: each "<" or "</" and a letter that begins a tag span, with the
// name that follows it inside the span.
QStringList coloured(QByteArrayView page) {
    QStringList out;
    for (const bv::HtmlSpan& span : bv::scanHtml(page, bv::HtmlTextState).spans) {
        if (span.kind != bv::HtmlToken::Tag) continue;
        const qsizetype end = span.start + span.length;
        for (qsizetype p = span.start; p + 1 < end; ++p) {
            if (page[p] != '<') continue;
            const bool endTag = page[p + 1] == '/';
            const qsizetype name = p + (endTag ? 2 : 1);
            if (name >= end || !QChar::isLetter(uchar(page[name]))) continue;
            qsizetype q = name;
            while (q < end && !endsName(page[q]))
                ++q;
            out << described(endTag, page.sliced(name, q - name), p);
        }
    }
    return out;
}

QStringList typingAids(QByteArrayView page) {
    QStringList out;
    for (qsizetype p = 0; p < page.size(); ++p) {
        if (page[p] != '<') continue;
        const std::optional<bv::TagSpan> tag = bv::tagHolding(page, p + 1);
        if (tag && tag->start == p)
            out << described(tag->closing, page.sliced(tag->nameStart, tag->nameLength), p);
    }
    return out;
}

QStringList editTag(QByteArrayView page) {
    QStringList out;
    for (qsizetype p = 0; p < page.size(); ++p) {
        if (page[p] != '<') continue;
        const std::optional<bv::StartTag> tag = bv::tagAtCaret(page, p + 1);
        if (tag && tag->start == p) out << described(false, tag->name, p);
    }
    return out;
}

QStringList previewMarks(QByteArrayView page) {
    QStringList out;
    bv::scanStartTags(
        page, [&](const bv::ScannedTag& tag) { out << described(false, tag.name, tag.start); });
    return out;
}

} // namespace

class HtmlReadersTest : public QObject {
    Q_OBJECT
private slots:
    void sameTagsForEveryReader_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("tags"); // start and end tags, with their "<"

        QTest::newRow("a \"<\" inside a tag is an attribute's name")
            << QByteArray("<a href='x' <b>c</b>") << QStringList{"a 0", "/b 16"};
        QTest::newRow("a name runs to a space, \"/\" or \">\"")
            << QByteArray("<a@b x=1>") << QStringList{"a@b 0"};
        QTest::newRow("TITLE holds text")
            << QByteArray("<title><b>t</b></title>") << QStringList{"title 0", "/title 15"};
        QTest::newRow("TEXTAREA holds text")
            << QByteArray("<textarea><i></textarea>") << QStringList{"textarea 0", "/textarea 13"};
        QTest::newRow("NOSCRIPT holds text while scripts run")
            << QByteArray("<noscript><b></noscript>") << QStringList{"noscript 0", "/noscript 13"};
        QTest::newRow("\"<script/>\" begins a script")
            << QByteArray("<script/><b>x</b></script>") << QStringList{"script 0", "/script 17"};
        QTest::newRow("a script's \"</\" that ends nothing")
            << QByteArray("<script>a=\"</p>\"</script><p>")
            << QStringList{"script 0", "/script 16", "p 25"};
        QTest::newRow("a \">\" in a quoted value")
            << QByteArray("<a title=\"x>y\">z</a>") << QStringList{"a 0", "/a 16"};
        QTest::newRow("comments hold no tags, short ones end at once")
            << QByteArray("<!-- <p> --><!--><i>x</i>") << QStringList{"i 17", "/i 21"};
        QTest::newRow("declarations and bogus comments hold no tags")
            << QByteArray("<!DOCTYPE html><?x <p>?><em>") << QStringList{"em 24"};
        QTest::newRow("upper case, on lines of their own")
            << QByteArray("<P\nCLASS=\"a\">\n<BR/>\n</P>") << QStringList{"P 0", "BR 14", "/P 20"};
    }
    void sameTagsForEveryReader() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, tags);
        QCOMPARE(coloured(page), tags);
        QCOMPARE(typingAids(page), tags);
        QCOMPARE(editTag(page), startTagsOf(tags));
        QCOMPARE(previewMarks(page), startTagsOf(tags));
    }
};

QTEST_MAIN(HtmlReadersTest)
#include "test_html_readers.moc"
