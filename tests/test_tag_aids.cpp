// The aids for tags typed by hand, each on and off, typed into the real editor: end tags put
// behind the caret and "</" completed, the list of tag and attribute names, the partner of the
// tag at the caret marked; and their preferences in the preferences window.
#include "TestSupport.h"

#include "app/PreferencesWindow.h"
#include "commands/Taglist.h"
#include "document/Indicators.h"
#include "document/TagAids.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QPushButton>

using namespace bv;

namespace {

using Sci = QsciScintillaBase;

void setPreference(const char* key, bool on) {
    Preferences::current().apply(
        {{QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0")}});
}

// An empty page with the focus in its editor.
RichEdit& emptyPage(bvtest::Program& p) {
    RichEdit& e = p.editor();
    e.setText(QString());
    e.setFocus();
    return e;
}

// The text with "|" where the caret stands.
QString withCaret(const RichEdit& e) {
    QString t = e.text();
    t.insert(e.selStart(), QLatin1Char('|'));
    return t;
}

bool listShown(const RichEdit& e) {
    return e.control()(Sci::SCI_AUTOCACTIVE) != 0;
}

QString listChoice(const RichEdit& e) {
    QByteArray buffer(256, '\0');
    e.control().data(Sci::SCI_AUTOCGETCURRENTTEXT, 0, buffer.data());
    return QString::fromLatin1(buffer.constData());
}

bool partnerMarked(const RichEdit& e, qsizetype at) {
    return e.control()(Sci::SCI_INDICATORVALUEAT, indicators::TagPartner, at) != 0;
}

} // namespace

class TagAidsTest : public QObject {
    Q_OBJECT
private slots:
    void preferencesOfTheAids() {
        bvtest::Program p;
        QStringList rows;
        for (const PreferenceSpec& spec : preferenceSpecs())
            rows << spec.key + QLatin1Char('=') + spec.caption + QLatin1Char('=') +
                        spec.defaultValue;
        for (const char* row :
             {"AutoCloseTags=Close tags as I type=0",
              "CompleteTags=Offer tag and attribute names=0", "MatchTags=Mark the matching tag=0"})
            QVERIFY2(rows.contains(QLatin1String(row)), row);
        p.trigger(QStringLiteral("Preferences1"));
        TPreferences& window = p.main().preferencesWindow();
        for (const char* key : {"AutoCloseTags", "CompleteTags", "MatchTags"}) {
            QVERIFY(!Preferences::current().flag(QLatin1String(key)));
            auto* box = window.findChild<QCheckBox*>(QLatin1String(key));
            QVERIFY2(box != nullptr, key);
            QVERIFY(!box->isChecked());
            box->setChecked(true);
        }
        window.OkButton->click();
        for (const char* key : {"AutoCloseTags", "CompleteTags", "MatchTags"})
            QVERIFY(Preferences::current().flag(QLatin1String(key)));
    }

    void endTagsPutBehindTheCaret_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("page"); // the page before typing, the caret at its end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected"); // "|" is the caret
        QTest::newRow("off") << false << ""
                             << "<p>"
                             << "<p>|";
        QTest::newRow("a start tag") << true << ""
                                     << "<p>"
                                     << "<p>|</p>";
        QTest::newRow("as written, with attributes") << true << "x"
                                                     << "<TABLE BORDER=\"1\">"
                                                     << "x<TABLE BORDER=\"1\">|</TABLE>";
        QTest::newRow("a void element") << true << ""
                                        << "<BR>"
                                        << "<BR>|";
        QTest::newRow("an image") << true << ""
                                  << "<img src=\"a.gif\">"
                                  << "<img src=\"a.gif\">|";
        QTest::newRow("inside a quoted value") << true << ""
                                               << "<a title=\"x>"
                                               << "<a title=\"x>|";
        QTest::newRow("a comment") << true << ""
                                   << "<!-- x -->"
                                   << "<!-- x -->|";
        QTest::newRow("an end tag typed in full: the completion typed over") << true << "<b>x"
                                                                             << "</b>"
                                                                             << "<b>x</b>|";
        QTest::newRow("typed over in another case") << true << "<b>x"
                                                    << "</B>"
                                                    << "<b>x</b>|";
        QTest::newRow("typing on past the completion") << true << "<b>x"
                                                       << "</b>b>"
                                                       << "<b>x</b>b>|";
        QTest::newRow("another name typed behind the completion") << true << "<b>x"
                                                                  << "</i>"
                                                                  << "<b>x</b>i>|";
        QTest::newRow("end tag completed") << true << "<ul><li>x<"
                                           << "/"
                                           << "<ul><li>x</li>|";
        QTest::newRow("end tag completed past closed ones")
            << true << "<ul><li>x</li>\r\n<!-- <p> -->"
            << "</"
            << "<ul><li>x</li>\r\n<!-- <p> --></ul>|";
        QTest::newRow("end tag completed, off") << false << "<ul><li>x<"
                                                << "/"
                                                << "<ul><li>x</|";
        QTest::newRow("nothing open to complete") << true << "x<"
                                                  << "/"
                                                  << "x</|";
    }
    void endTagsPutBehindTheCaret() {
        QFETCH(bool, on);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        bvtest::Program p;
        setPreference("AutoCloseTags", on);
        RichEdit& e = emptyPage(p);
        e.setText(page);
        e.setSelStart(page.size());
        QTest::keyClicks(&e, typed);
        QCOMPARE(withCaret(e), expected);
        if (expected.endsWith(QLatin1String("|</p>"))) {
            // Typing on goes between the two tags.
            QTest::keyClicks(&e, QStringLiteral("text"));
            QCOMPARE(withCaret(e), QStringLiteral("<p>text|</p>"));
        }
    }

    void namesOffered() {
        bvtest::Program p;
        RichEdit& e = emptyPage(p);
        QVERIFY(TagAids::tagNames().contains(QStringLiteral("TABLE")));
        QCOMPARE(TagAids::tagNames(), tagListNames());

        QTest::keyClicks(&e, QStringLiteral("<ta"));
        QVERIFY(!listShown(e)); // off
        e.setText(QString());

        setPreference("CompleteTags", true);
        QTest::keyClicks(&e, QStringLiteral("<ta"));
        QVERIFY(listShown(e));
        QCOMPARE(listChoice(e), QStringLiteral("table")); // in the case typed
        QTest::keyClick(&e, Qt::Key_Return);
        QVERIFY(!listShown(e));
        QCOMPARE(withCaret(e), QStringLiteral("<table|"));

        // Inside the tag, the attributes.
        QTest::keyClicks(&e, QStringLiteral(" BO"));
        QVERIFY(listShown(e));
        QCOMPARE(listChoice(e), QStringLiteral("BORDER"));
        QTest::keyClick(&e, Qt::Key_Tab);
        QCOMPARE(withCaret(e), QStringLiteral("<table BORDER|"));

        // Not in text or in a quoted value; and no list where no name begins so.
        QTest::keyClicks(&e, QStringLiteral("=\"a b"));
        QVERIFY(!listShown(e));
        QTest::keyClicks(&e, QStringLiteral("\"> wor"));
        QVERIFY(!listShown(e));
        QTest::keyClicks(&e, QStringLiteral("<qz"));
        QVERIFY(!listShown(e));
    }

    void partnerMarked() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<B>bold <i>it</i></B> end"));
        e.setFocus();
        e.setSelStart(1); // in <B>
        QTest::qWait(50);
        QVERIFY(!::partnerMarked(e, 17)); // off

        setPreference("MatchTags", true);
        QTRY_VERIFY(::partnerMarked(e, 17));
        QVERIFY(::partnerMarked(e, 0));
        QVERIFY(!::partnerMarked(e, 8)); // <i> is none of them
        e.setSelStart(15);               // in </i>
        QTRY_VERIFY(::partnerMarked(e, 8));
        QVERIFY(!::partnerMarked(e, 17));
        QVERIFY(!::partnerMarked(e, 0));
        e.setSelStart(5); // in the text: nothing
        QTRY_VERIFY(!::partnerMarked(e, 8));
        e.setSelStart(1);
        QTRY_VERIFY(::partnerMarked(e, 17));
        setPreference("MatchTags", false);
        QVERIFY(!::partnerMarked(e, 17));
        QVERIFY(!::partnerMarked(e, 0));
    }
};

QTEST_MAIN(TagAidsTest)
#include "test_tag_aids.moc"
