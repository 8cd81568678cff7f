// The aids for tags typed by hand, each on and off, typed into the real editor: end tags put
// behind the caret and "</" completed, the list of tag and attribute names, the partner of the
// tag at the caret marked; and their preferences in the preferences window.
#include "TestSupport.h"

#include "app/PreferencesWindow.h"
#include "commands/Taglist.h"
#include "document/EditorControl.h"
#include "document/Indicators.h"
#include "document/TagAids.h"
#include "document/TagText.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QPushButton>

using namespace bv;

namespace {

using Sci = QsciScintillaBase;

using bvtest::setPreference;

// An empty page with the focus in its editor.
RichEdit& emptyPage(bvtest::Program& p) {
    RichEdit& e = p.editor();
    e.setText(QString());
    e.setFocus();
    return e;
}

// A page holding a text, the caret at its end, with every aid on.
RichEdit& pageWithEveryAid(bvtest::Program& p, const QString& text) {
    // The aids are switched on before the text is set, so they are already active when the first
    // key arrives.
    for (const char* aid : {"AutoCloseTags", "CompleteTags", "MatchTags"})
        setPreference(aid, true);
    RichEdit& e = emptyPage(p);
    e.setText(text);
    // The caret is moved explicitly, since the keys typed next have to continue the text.
    e.setSelStart(text.size());
    return e;
}

// The text with "|" where the caret stands.
QString withCaret(const RichEdit& e) {
    // The bar goes into a copy of the text, so the page is unchanged. With the caret at 7,
    // "<p>text</p>" becomes "<p>text|</p>".
    QString t = e.text();
    t.insert(e.selStart(), QLatin1Char('|'));
    return t;
}

bool listShown(const RichEdit& e) {
    return controlOf(e).autoCompletionActive() != 0;
}

QString listChoice(const RichEdit& e) {
    // The buffer is filled with zeros and the conversion stops at the first one, so what comes
    // back is just the name written into it.
    QByteArray buffer(256, '\0');
    controlOf(e).autoCompletionCurrentText(buffer.data());
    return QString::fromLatin1(buffer.constData());
}

// Types a text key by key as a person would: a line break as the Return key, and, when keys
// are named, in braces the keys {BS}, {Left}, {Right}, {End}, {ShiftLeft} and {Return}.
void typeKeys(RichEdit& e, const QString& keys, bool named = true) {
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> names{
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"ShiftLeft", {Qt::Key_Left, Qt::ShiftModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}}};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        // With named off, a brace is typed like any other character; the style sheet in
        // typedPagesEndAsTyped needs that.
        if (named && c == u'{') {
            const qsizetype close = keys.indexOf(u'}', i);
            // An unknown key name or a missing closing brace (indexOf then gives -1) fails here.
            // QVERIFY returns from this helper alone, so the calling test goes on with what was
            // typed so far.
            QVERIFY(close > i && names.contains(keys.mid(i + 1, close - i - 1)));
            const auto key = names.value(keys.mid(i + 1, close - i - 1));
            QTest::keyClick(&e, key.first, key.second);
            // Jumps to the closing brace; the loop's own step then moves past it.
            i = close;
        } else if (c == u'\r') {
            // A break written as "\r\n" must be one press of Return, so the carriage return is
            // skipped and the line feed sends the key.
            continue;
        } else if (c == u'\n') {
            QTest::keyClick(&e, Qt::Key_Return);
        } else {
            // toLatin1() gives 0 for a character outside Latin-1, so texts passed to this helper
            // have to stay within that set.
            QTest::keyClick(&e, c.toLatin1());
        }
    }
}

bool partnerMarked(const RichEdit& e, qsizetype at) {
    // The position is a byte position. It equals the character position in these tests because
    // their text is plain ASCII.
    return controlOf(e).indicatorValueAtByte(indicators::TagPartner, at) != 0;
}

} // namespace

// Each test starts a fresh bvtest::Program, sets the preferences it needs, sends key presses to
// the editor and compares the page, usually with the caret shown as "|". Text put on the page with
// setText() does not count as typed, so its open tags get no end tag until "</" is typed; several
// rows use that to start from an element left open.
class TagAidsTest : public QObject {
    Q_OBJECT
private slots:
    void preferencesOfTheAids() {
        bvtest::Program p;
        QStringList rows;
        // Key, caption and default are joined into one string per preference, so a single lookup
        // checks all three together.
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
            // The stored flag and the box in the window must agree on off before the box is
            // ticked.
            QVERIFY(!Preferences::current().flag(QLatin1String(key)));
            // The check box carries the preference's key as its object name.
            auto* box = window.findChild<QCheckBox*>(QLatin1String(key));
            QVERIFY2(box != nullptr, key);
            QVERIFY(!box->isChecked());
            box->setChecked(true);
        }
        // The flags are read after OK, which is what carries the ticked boxes into the
        // preferences.
        window.OkButton->click();
        for (const char* key : {"AutoCloseTags", "CompleteTags", "MatchTags"})
            QVERIFY(Preferences::current().flag(QLatin1String(key)));
    }

    void endTagsPutBehindTheCaret_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("page"); // the page before typing, the caret at its end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected"); // "|" is the caret
        // The aid is off by default and has to leave typing alone when it is off.
        QTest::newRow("off") << false << ""
                             << "<p>"
                             << "<p>|";
        QTest::newRow("a start tag") << true << ""
                                     << "<p>"
                                     << "<p>|</p>";
        // The end tag repeats the name in the case it was typed and leaves the attributes out.
        QTest::newRow("as written, with attributes") << true << "x"
                                                     << "<TABLE BORDER=\"1\">"
                                                     << "x<TABLE BORDER=\"1\">|</TABLE>";
        QTest::newRow("a void element") << true << ""
                                        << "<BR>"
                                        << "<BR>|";
        QTest::newRow("an image") << true << ""
                                  << "<img src=\"a.gif\">"
                                  << "<img src=\"a.gif\">|";
        // The quote is still open, so this ">" is part of the value and does not finish the tag.
        QTest::newRow("inside a quoted value") << true << ""
                                               << "<a title=\"x>"
                                               << "<a title=\"x>|";
        QTest::newRow("a comment") << true << ""
                                   << "<!-- x -->"
                                   << "<!-- x -->|";
        // Typing "</" first completes to "</b>" with "b>" behind the caret; the typed "b" and ">"
        // then run over it, so nothing is doubled.
        QTest::newRow("an end tag typed in full: the completion typed over") << true << "<b>x"
                                                                             << "</b>"
                                                                             << "<b>x</b>|";
        QTest::newRow("typed over in another case") << true << "<b>x"
                                                    << "</B>"
                                                    << "<b>x</B>|";
        // Once the completion has been typed over it is used up, and a second "b>" is ordinary
        // text.
        QTest::newRow("typing on past the completion") << true << "<b>x"
                                                       << "</b>b>"
                                                       << "<b>x</b>b>|";
        // The "i" does not fit the "b>" put in behind the caret, so that completion has to go;
        // otherwise the page would read "</i>b>".
        QTest::newRow("another name typed over the completion") << true << "<b>x"
                                                                << "</i>"
                                                                << "<b>x</i>|";
        // The innermost open element is closed first, so "li>" is offered and not "ul>". The caret
        // stays in front of it, ready for typing it or moving past it.
        QTest::newRow("end tag completed") << true << "<ul><li>x<"
                                           << "/"
                                           << "<ul><li>x</|li>";
        // The closed li and the "<p>" inside the comment do not count as open, which leaves ul.
        QTest::newRow("end tag completed past closed ones")
            << true << "<ul><li>x</li>\r\n<!-- <p> -->"
            << "</"
            << "<ul><li>x</li>\r\n<!-- <p> --></|ul>";
        QTest::newRow("no end tag in a comment") << true << "<p><!-- "
                                                 << "<b>"
                                                 << "<p><!-- <b>|";
        QTest::newRow("no completion in a comment") << true << "<p><!-- "
                                                    << "</"
                                                    << "<p><!-- </|";
        // "<b && c>" looks like a start tag, but inside a script it is text, so its ">" must add
        // nothing.
        QTest::newRow("no end tag in a script") << true << "<script>if (a<b && c"
                                                << ">"
                                                << "<script>if (a<b && c>|";
        // The same preference governs the completion of "</", so with it off just the slash is
        // added.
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
        // The preference is set before the page is filled, and the keys come last, so the aid sees
        // the typed characters alone.
        setPreference("AutoCloseTags", on);
        RichEdit& e = emptyPage(p);
        e.setText(page);
        e.setSelStart(page.size());
        QTest::keyClicks(&e, typed);
        QCOMPARE(withCaret(e), expected);
        // This holds for the "a start tag" row alone, which has its end tag waiting behind the
        // caret.
        if (expected.endsWith(QLatin1String("|</p>"))) {
            // Typing on goes between the two tags.
            QTest::keyClicks(&e, QStringLiteral("text"));
            QCOMPARE(withCaret(e), QStringLiteral("<p>text|</p>"));
        }
    }

    // Whole pages typed key by key with every aid on end as they were typed: each end tag
    // the aid put in is typed over, whatever the case, and nothing is doubled.
    void typedPagesEndAsTyped_data() {
        QTest::addColumn<QString>("before"); // already on the page, the caret at its end
        QTest::addColumn<QString>("typed");
        // In the "<b><b>y</b></b>" item two equal end tags wait at once, and each has to be typed
        // over in turn, inner before outer.
        QTest::newRow("nested elements")
            << ""
            << "<html>\r\n<head>\r\n<title>Plants</title>\r\n</head>\r\n<body>\r\n"
               "<h1>Ferns <i>and</i> mosses</h1>\r\n<ul>\r\n<li><b>x</b></li>\r\n"
               "<li><b><b>y</b></b></li>\r\n</ul>\r\n</body>\r\n</html>\r\n";
        QTest::newRow("upper case") << ""
                                    << "<TITLE>Plants</TITLE>";
        QTest::newRow("mixed case") << ""
                                    << "<Table><tr><TD>a</td></TR></table>";
        QTest::newRow("an end tag in another case") << ""
                                                    << "<b>x</B> <I>y</i>";
        // Both the plain "<br>" and the self-closing "<BR/>" leave nothing behind the caret, so
        // the closing "</p>" still meets the one put in for "<p>".
        QTest::newRow("void elements") << ""
                                       << "<p>a<br>b<BR/><img src=\"a.gif\"><hr><input name=x></p>";
        // Both kinds of quote are covered; the ">" inside the value must not be taken as the end
        // of the tag.
        QTest::newRow("attributes holding \">\" in quotes")
            << ""
            << "<a href=\"x.htm\" title=\"a > b\">link</a> <p title='>'>x</p>";
        // The "</p>" inside the comment must not use up the end tag that is waiting for the real
        // one.
        QTest::newRow("comments") << ""
                                  << "<!-- <b> is bold --><p>a<!-- </p> --></p>";
        QTest::newRow("a declaration") << ""
                                       << "<!DOCTYPE html>\r\n<html></html>";
        QTest::newRow("script and style")
            << ""
            << "<script>if (a<b && c>d) x = '<b>';</script><style>p > b { }</style>";
        // A "<" or "</" followed by a blank starts no tag, and the real "</p>" after it must still
        // come out once.
        QTest::newRow("text with \"<\" and \"</\"") << ""
                                                    << "<p>1 < 2, a </ b</p>";
        // Two elements are open, so the first "</" has to complete to li and the second to ul.
        QTest::newRow("\"</\" completion typed over") << "<ul><li>x"
                                                      << "</li></ul>";
        // The completion offers the name as it stands in the start tag, but the case typed over it
        // is what remains on the page.
        QTest::newRow("\"</\" completion in another case") << "<ul><li>x"
                                                           << "</LI></Ul>";
        QTest::newRow("another name than the completion") << "<b>x"
                                                          << "</i>";
        // The offered rest is "big>". The typed "bi" agrees with it, but ">" meets "g", so the
        // left-over "g>" has to be removed.
        QTest::newRow("part of the completion") << "<big>x"
                                                << "</bi>";
    }
    // The name list is switched on here as well, so it may open during typing but must not change
    // or swallow a character.
    void typedPagesEndAsTyped() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        bvtest::Program p;
        RichEdit& e = pageWithEveryAid(p, before);
        // Key names are off because the style sheet in the data contains real braces.
        typeKeys(e, typed, false);
        QCOMPARE(e.text(), before + typed);
        // A caret at the very end proves that no end tag is left over behind it.
        QCOMPARE(e.selStart(), e.textLength());
    }

    // Keys between the characters typed: what ends on the page is what was typed, with the
    // aid's end tags where nothing typed stands for them.
    void keysBetweenTheCharacters_data() {
        QTest::addColumn<QString>("before");   // already on the page, the caret at its end
        QTest::addColumn<QString>("keys");     // braces name a key
        QTest::addColumn<QString>("expected"); // "|" is the caret
        // Without its ">" the start tag is unfinished, so the end tag that came with it goes too.
        QTest::newRow("Backspace over the \">\" takes the end tag away") << ""
                                                                         << "<p>{BS}"
                                                                         << "<p|";
        QTest::newRow("\">\" typed again") << ""
                                           << "<p>{BS}>x</p>"
                                           << "<p>x</p>|";
        // Deleting ordinary text is different from deleting the ">": the start tag is still
        // complete and keeps its end tag.
        QTest::newRow("Backspace in the text keeps the end tag") << ""
                                                                 << "<p>xy{BS}"
                                                                 << "<p>x|</p>";
        // The two Backspaces take back "<" and "/" after they ran over the end tag; typing "</b>"
        // again must not leave a second one.
        QTest::newRow("Backspace over a character typed over") << ""
                                                               << "<b>x</{BS}{BS}</b>"
                                                               << "<b>x</b>|";
        // The "v" does not fit the waiting end tag, but once it is deleted "b>" has to finish the
        // same tag.
        QTest::newRow("a typo mended") << ""
                                       << "<b>x</v{BS}b>"
                                       << "<b>x</b>|";
        QTest::newRow("away and back before the end tag") << ""
                                                          << "<b>x{Left}{Right}</b>"
                                                          << "<b>x</b>|";
        // The caret goes back over the typed "</" and returns, and "b>" must still be taken as the
        // rest of that end tag.
        QTest::newRow("away and back inside the end tag") << ""
                                                          << "<b>x</{Left}{Left}{Right}{Right}b>"
                                                          << "<b>x</b>|";
        // Four presses of Right cross the four characters of "</b>", so the "y" lands behind the
        // element.
        QTest::newRow("Right over the end tag") << ""
                                                << "<b>x{Right}{Right}{Right}{Right}y"
                                                << "<b>x</b>y|";
        QTest::newRow("End past the end tag") << ""
                                              << "<p>x{End}y"
                                              << "<p>x</p>y|";
        // Two steps to the left select "bc"; the "d" replaces them and leaves "ad", with the end
        // tag still waiting.
        QTest::newRow("a selection typed over") << ""
                                                << "<p>abc{ShiftLeft}{ShiftLeft}d</p>"
                                                << "<p>ad</p>|";
        // The typed "<" stays on the first line as text, and behind the break a whole "</b>"
        // stands after the caret, not a piece of it.
        QTest::newRow("Return in the middle of the end tag") << ""
                                                             << "<b>x<{Return}"
                                                             << "<b>x<\r\n|</b>";
        // Deleting the "/" takes "b>" away with it, because that was put in for the "</".
        QTest::newRow("Backspace over the \"/\" of a completion") << "<b>x"
                                                                  << "</{BS}"
                                                                  << "<b>x<|";
        // End moves past "li>" and so accepts it; the next "</" then has ul to complete.
        QTest::newRow("a completion kept with End") << "<ul><li>x"
                                                    << "</{End}</ul>"
                                                    << "<ul><li>x</li></ul>|";
        // After End the completion counts as the writer's own text. Going back three places and
        // typing "z" therefore leaves "li>" standing, unlike another name typed right after "</".
        QTest::newRow("a completion kept is not taken away") << "<ul><li>x"
                                                             << "</{End}{Left}{Left}{Left}z"
                                                             << "<ul><li>x</z|li>";
    }
    void keysBetweenTheCharacters() {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        bvtest::Program p;
        RichEdit& e = pageWithEveryAid(p, before);
        typeKeys(e, keys);
        QCOMPARE(withCaret(e), expected);
    }

    // Each change the aid makes by itself is a step of its own in the undo history.
    void endTagsAreUndoneOnTheirOwn() {
        bvtest::Program p;
        setPreference("AutoCloseTags", true);
        RichEdit& e = emptyPage(p);
        typeKeys(e, QStringLiteral("<b>x</B>"));
        QCOMPARE(e.text(), QStringLiteral("<b>x</B>"));
        QStringList steps;
        // The limit of six ends the loop even if undo never empties the page; the comparison then
        // fails instead of hanging.
        for (int i = 0; i < 6 && !e.text().isEmpty(); ++i) {
            e.undoLast();
            steps << e.text();
        }
        // From "<b>x</B>" the steps undo the change of "b" to "B", then the typed "x", then the
        // end tag put in, and last the typed "<b>".
        QCOMPARE(steps, (QStringList{"<b>x</b>", "<b></b>", "<b>", ""}));
        // Typed again after the undo, the end tag is put in and typed over as before.
        typeKeys(e, QStringLiteral("<i>y</i>"));
        QCOMPARE(withCaret(e), QStringLiteral("<i>y</i>|"));
    }

    void namesOffered() {
        bvtest::Program p;
        RichEdit& e = emptyPage(p);
        // The names are kept in upper case; the list adapts them to what is typed.
        QVERIFY(TagAids::tagNames().contains(QStringLiteral("TABLE")));
        QCOMPARE(TagAids::tagNames(), tagListNames());

        QTest::keyClicks(&e, QStringLiteral("<ta"));
        QVERIFY(!listShown(e)); // off
        // Removes the "<ta" left by the check with the aid off, so the next typing starts on an
        // empty page again.
        e.setText(QString());

        setPreference("CompleteTags", true);
        QTest::keyClicks(&e, QStringLiteral("<ta"));
        QVERIFY(listShown(e));
        QCOMPARE(listChoice(e), QStringLiteral("table")); // in the case typed
        // With the list open, Return takes the chosen name. It adds neither a line break nor a
        // ">", so attributes can follow.
        QTest::keyClick(&e, Qt::Key_Return);
        QVERIFY(!listShown(e));
        QCOMPARE(withCaret(e), QStringLiteral("<table|"));

        // Inside the tag, the attributes.
        QTest::keyClicks(&e, QStringLiteral(" BO"));
        // The blank behind the tag name switches the list from tags to attributes; the upper case
        // typed carries over to the choice.
        QVERIFY(listShown(e));
        QCOMPARE(listChoice(e), QStringLiteral("BORDER"));
        // Tab takes the choice just as Return did.
        QTest::keyClick(&e, Qt::Key_Tab);
        QCOMPARE(withCaret(e), QStringLiteral("<table BORDER|"));

        // Not in text or in a quoted value; and no list where no name begins so.
        QTest::keyClicks(&e, QStringLiteral("=\"a b"));
        QVERIFY(!listShown(e));
        QTest::keyClicks(&e, QStringLiteral("\"> wor"));
        QVERIFY(!listShown(e));
        // This is a valid place for a tag name, so the list stays away because no name begins with
        // "qz".
        QTest::keyClicks(&e, QStringLiteral("<qz"));
        QVERIFY(!listShown(e));
    }

    void html5NamesOffered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first"); // empty: no list
        QTest::newRow("section") << "<sec"
                                 << "section";
        QTest::newRow("in the case typed") << "<VID"
                                           << "VIDEO";
        QTest::newRow("picture beside the described names") << "<pic"
                                                            << "picture";
        // Some attributes belong to certain elements: "pos" offers poster inside a video tag,
        // while the div row below expects no list for the same letters.
        QTest::newRow("a video's own attribute") << "<video pos"
                                                 << "poster";
        QTest::newRow("an image's srcset") << "<img srcs"
                                           << "srcset";
        QTest::newRow("a track's srclang") << "<track srcl"
                                           << "srclang";
        QTest::newRow("a time's datetime") << "<time datet"
                                           << "datetime";
        // Three elements would not be enough to show it, but a nav tag has no need of its own
        // entry for contenteditable, which belongs to every element.
        QTest::newRow("a global attribute anywhere") << "<nav contente"
                                                     << "contenteditable";
        QTest::newRow("no poster on a div") << "<div pos"
                                            << "";
        // One letter past a complete name matches nothing, so the list has to close again.
        QTest::newRow("no element of that name") << "<sectionx"
                                                 << "";
    }
    void html5NamesOffered() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        bvtest::Program p;
        setPreference("CompleteTags", true);
        RichEdit& e = emptyPage(p);
        QTest::keyClicks(&e, typed);
        QCOMPARE(listShown(e), !first.isEmpty());
        // The choice is read just when a list is expected; without one there is no current entry
        // to compare.
        if (!first.isEmpty()) QCOMPARE(listChoice(e), first);
    }

    void html5VoidElementsGetNoEndTag() {
        bvtest::Program p;
        RichEdit& e = pageWithEveryAid(p, QString());
        QTest::keyClicks(&e, QStringLiteral("<video>"));
        QCOMPARE(withCaret(e), QStringLiteral("<video>|</video>"));
        // None of these three may get an end tag; one would push "</video>" away from the caret
        // and show in the comparison.
        for (const char* tag : {"<source src=\"a.webm\">", "<track src=\"a.vtt\">", "<wbr>"})
            QTest::keyClicks(&e, QLatin1String(tag));
        QCOMPARE(
            withCaret(e),
            QStringLiteral("<video><source src=\"a.webm\"><track src=\"a.vtt\"><wbr>|</video>"));
        // The video's partner is found across them.
        const QByteArray text = e.text().toUtf8();
        // matchingTag() works on the UTF-8 bytes, and position 2 lies inside "<video>".
        const auto pair = matchingTag(text, 2);
        // The result can be empty, so this check has to come before it is dereferenced.
        QVERIFY(pair);
        QCOMPARE(pair->partner.start, text.indexOf("</video>"));
    }

    void partnerMarked() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        // The positions used below: "<B>" starts at 0, "<i>" at 8, "</i>" at 13 and "</B>" at 17.
        e.setText(QStringLiteral("<B>bold <i>it</i></B> end"));
        e.setFocus();
        e.setSelStart(1); // in <B>
        // Marks may appear a little after the caret moves, so the test waits before checking that
        // there is none; an immediate check could pass too early.
        QTest::qWait(50);
        // The leading "::" is needed because this test function has the same name as the helper
        // and would hide it.
        QVERIFY(!::partnerMarked(e, 17)); // off

        setPreference("MatchTags", true);
        QTRY_VERIFY(::partnerMarked(e, 17));
        // The tag at the caret is marked along with its partner.
        QVERIFY(::partnerMarked(e, 0));
        QVERIFY(!::partnerMarked(e, 8)); // <i> is none of them
        e.setSelStart(15);               // in </i>
        // It works from the end tag back to the start tag as well, and the marks of the former
        // pair have to be gone by then.
        QTRY_VERIFY(::partnerMarked(e, 8));
        QVERIFY(!::partnerMarked(e, 17));
        QVERIFY(!::partnerMarked(e, 0));
        e.setSelStart(5); // in the text: nothing
        QTRY_VERIFY(!::partnerMarked(e, 8));
        e.setSelStart(1);
        QTRY_VERIFY(::partnerMarked(e, 17));
        setPreference("MatchTags", false);
        // Switching the aid off has to clear the marks at once, so this check does not wait.
        QVERIFY(!::partnerMarked(e, 17));
        QVERIFY(!::partnerMarked(e, 0));
    }
};

// Supplies main() with a QApplication, which the editor and the preferences window need.
QTEST_MAIN(TagAidsTest)
#include "test_tag_aids.moc"
