// The markup commands of the main window, through its menu items and tool buttons and the real
// editor control: tag wrapping and insertion, the BODY commands, tag colouring, page layout.
#include "TestSupport.h"

#include "commands/Markup.h"
#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/LinkColor.h"

using bv::CharAttributes;
using bv::FontChoice;

namespace {

// Puts text into the active page and selects from start on, length characters.
void prepare(bv::RichEdit& e, const QString& text, qsizetype start, qsizetype length) {
    // The text goes in first because the start and length that follow are positions in the new
    // text.
    e.setText(text);
    e.setSelStart(start);
    e.setSelLength(length);
}

// The colour each character carries of its own, "-" where it has none.
QString colours(const bv::RichEdit& e) {
    // The result has one letter per editor position, so it can be compared directly with a mask
    // such as "rrr-r". An emoji takes two positions and gives two letters, as it does in tagMask.
    QString out;
    const qsizetype n = e.textLength();
    for (qsizetype i = 0; i < n; ++i) {
        const CharAttributes a = e.attributesAt(i);
        // Only pure red gives 'r'; a different colour gives 'c'. A test that paints in another
        // colour therefore has to check the exact value with attributesAt as well.
        out += a.color ? (a.color == QColor(Qt::red) ? QLatin1Char('r') : QLatin1Char('c'))
                       : QLatin1Char('-');
    }
    return out;
}

// Marks the characters inside tags, as the colouring should paint them.
QString tagMask(const QString& text, QChar mark) {
    // This suits balanced text only: a "<" that nothing closes would mark everything up to the
    // end. The tests with unbalanced text write their masks out by hand for that reason.
    QString out;
    bool inside = false;
    for (QChar c : text) {
        // The flag goes up before the character is added and down after it, so both brackets count
        // as part of the tag: "a<B>b" with mark 'r' gives "-rrr-".
        if (c == QLatin1Char('<')) inside = true;
        out += inside ? mark : QLatin1Char('-');
        if (c == QLatin1Char('>')) inside = false;
    }
    return out;
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data and runs it once per row.
// The tests build a new Program each time, and answers for the scripted dialogs have to be queued
// before the command is triggered, because the dialog takes its answer while the command runs.
class MarkupTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test and each data row. The last chosen colour and font live
    // outside Program and would carry over from one test to the next; the tests that expect a
    // first colour dialog at #000000 or a first font of MS Sans Serif depend on this reset.
    void init() {
        bv::ColorDialog1Color = Qt::black;
        bv::FontDialogFont.reset();
    }

    // ---- wrapping ----

    void wrapsSelection_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        // H7 to H12 are separate commands that must give the same tags as H1 to H6; likewise the
        // names ending in "text1" or "tag1" repeat their shorter counterparts where there is one.
        const char* rows[][3] = {
            {"H1", "<H1>", "</H1>"},
            {"H7", "<H1>", "</H1>"},
            {"H2", "<H2>", "</H2>"},
            {"H8", "<H2>", "</H2>"},
            {"H3", "<H3>", "</H3>"},
            {"H9", "<H3>", "</H3>"},
            {"H4", "<H4>", "</H4>"},
            {"H10", "<H4>", "</H4>"},
            {"H5", "<H5>", "</H5>"},
            {"H11", "<H5>", "</H5>"},
            {"H6", "<H6>", "</H6>"},
            {"H12", "<H6>", "</H6>"},
            {"Bold", "<B>", "</B>"},
            {"Boldtext1", "<B>", "</B>"},
            {"Italic", "<I>", "</I>"},
            {"Italictext1", "<I>", "</I>"},
            {"Underline", "<U>", "</U>"},
            {"Underlinedtext1", "<U>", "</U>"},
            {"Subscript1", "<SUB>", "</SUB>"},
            {"Superscript1", "<SUP>", "</SUP>"},
            {"Center", "<CENTER>", "</CENTER>"},
            {"Centertag1", "<CENTER>", "</CENTER>"},
            {"Pharagraphtag1", "<P>", "</P>"},
        };
        // The command name doubles as the row name, so a failure report says which command broke.
        // Qt Test stores a streamed C string as a QString, which matches the column type.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << r[0] << r[1] << r[2];
    }
    void wrapsSelection() {
        QFETCH(QString, command);
        QFETCH(QString, open);
        QFETCH(QString, close);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("x abc y"), 2, 3);
        p.trigger(command);
        QCOMPARE(e.text(), "x " + open + "abc" + close + " y");
        // The caret ends behind the closing tag with nothing selected. For H1 that is 2 + 4 + 3 +
        // 5 = 14.
        QCOMPARE(e.selStart(), 2 + open.size() + 3 + close.size());
        QCOMPARE(e.selLength(), 0);
        // A single undo must take away both tags, so the opening and closing tag have to be one
        // undo step.
        e.undoLast();
        QCOMPARE(e.text(), QStringLiteral("x abc y"));
    }

    void wrapsAroundTheCaretAndOtherSelections_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        // With nothing selected the pair is inserted empty, and the caret lands behind it, not
        // between the tags: 1 + 3 + 4 = 8.
        QTest::newRow("caret: the pair, caret behind it") << "ab" << 1 << 0 << "Bold"
                                                          << "a<B></B>b" << 8;
        // The line break counts as two characters, so a length of 6 covers "ne", the break and
        // "tw". The caret follows at 1 + 8 + 6 + 9 = 24.
        QTest::newRow("two lines: the line break stays") << "one\r\ntwo" << 1 << 6 << "Center"
                                                         << "o<CENTER>ne\r\ntw</CENTER>o" << 24;
        QTest::newRow("already tagged: nothing merged") << "<B>w</B>" << 0 << 8 << "Bold"
                                                        << "<B><B>w</B></B>" << 15;
        QTest::newRow("whole text") << "abc" << 0 << 3 << "Italic"
                                    << "<I>abc</I>" << 10;
        // Unlike the wrapping commands, this one puts its tag in place of the selected word, so
        // the caret is at 2 + 4 = 6.
        QTest::newRow("line break: replaces the selection") << "a word b" << 2 << 4 << "Breakrow"
                                                            << "a <BR> b" << 6;
        QTest::newRow("line break from the menu") << "ab" << 1 << 0 << "Breakrowtag1"
                                                  << "a<BR>b" << 5;
    }
    void wrapsAroundTheCaretAndOtherSelections() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        prepare(e, text, start, length);
        p.trigger(command);
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.selStart(), qsizetype(caret));
        QCOMPARE(e.selLength(), 0);
    }

    void boldTwiceAtTheCaretAddsTwoPairs() {
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        // Starts from an empty page. Since the first command leaves the caret behind its pair, the
        // second pair follows the first and is not nested in it; two pairs of 7 characters put the
        // caret at 14.
        prepare(e, QString(), 0, 0);
        p.trigger(QStringLiteral("Bold"));
        p.trigger(QStringLiteral("Bold"));
        QCOMPARE(e.text(), QStringLiteral("<B></B><B></B>"));
        QCOMPARE(e.selStart(), 14);
    }

    // ---- time and date ----

    void insertsTimeAndDateInTheUsersFormats_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("inserted");
        // The locale is wrapped in QByteArray because its column has that type; a bare literal
        // would be stored as a QString and not match the column.
        QTest::newRow("time, US") << QByteArray("en_US.UTF-8") << "Currenttime1"
                                  << "02:05:09 PM";
        QTest::newRow("date, US") << QByteArray("en_US.UTF-8") << "Currentdate1"
                                  << "12/20/2026";
        QTest::newRow("time, German") << QByteArray("de_DE.UTF-8") << "Currenttime1"
                                      << "14:05:09";
        QTest::newRow("date, German") << QByteArray("de_DE.UTF-8") << "Currentdate1"
                                      << "20.12.2026";
    }
    void insertsTimeAndDateInTheUsersFormats() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, command);
        QFETCH(QString, inserted);
        bvtest::Program p;
        // Locale and clock are fixed before the command runs, so the expected strings are exact
        // and depend on neither the machine's settings nor the time of the run. The afternoon hour
        // tells the 12-hour and 24-hour formats apart.
        p.platform().timeLocale = locale;
        p.platform().clock = QDateTime(QDate(2026, 12, 20), QTime(14, 5, 9));
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("[sel]"), 1, 3); // the selection is replaced
        p.trigger(command);
        QCOMPARE(e.text(), "[" + inserted + "]");
        // The caret stands behind the inserted text and before the "]": for "02:05:09 PM" that is
        // 1 + 11 = 12.
        QCOMPARE(e.selStart(), 1 + inserted.size());
    }

    // ---- BODY tag ----

    void backgroundColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour"); // invalid: the dialog is cancelled
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        const QString page = bv::initialPageText();
        QString red = page;
        red.replace(QStringLiteral("<BODY>"), QStringLiteral("<BODY BGCOLOR=\"#FF0000\">"));
        // The caret belongs between the closing quote of the new attribute and the ">". indexOf
        // finds that quote and the added 1 steps over it.
        QTest::newRow("default page, red")
            << page << QColor(Qt::red) << red << int(red.indexOf(QLatin1String("\">")) + 1);
        // The tag name is raised to upper case, but "</body>" stays as it was because a slash
        // follows its "<". The caret is at 5 for "<BODY", plus 9 for " BGCOLOR=" and 9 for the
        // quoted value, which makes 23.
        QTest::newRow("lower case tag; its closing tag kept")
            << "<body>x</body>" << QColor(Qt::red) << "<BODY BGCOLOR=\"#FF0000\">x</body>" << 23;
        // The new attribute goes directly behind the word BODY, ahead of attributes already there.
        QTest::newRow("mixed case with a lower-case attribute, blue")
            << "<Body text=\"red\">" << QColor(Qt::blue)
            << "<BODY BGCOLOR=\"#0000FF\" text=\"red\">" << 23;
        // The command takes the first upper-case BODY it finds, whether or not it is a tag, so
        // here the title receives the attribute and the real tag is left alone.
        QTest::newRow("a word BODY in the title comes first")
            << "<TITLE>BODY</TITLE><BODY>" << QColor(Qt::red)
            << "<TITLE>BODY BGCOLOR=\"#FF0000\"</TITLE><BODY>" << 29;
        QTest::newRow("only in the closing tag")
            << "x</BODY>" << QColor(Qt::red) << "x</BODY BGCOLOR=\"#FF0000\">" << 25;
        // Cancelling does not stop this command: the attribute is still written, with nothing
        // between its quotes, and the caret stands at 5 + 9 + 2 = 16.
        QTest::newRow("cancelled: empty value")
            << "<BODY>" << QColor() << "<BODY BGCOLOR=\"\">" << 16;
        // Raising looks at the "bo" behind "<" and not at the whole name, so "bold" changes too.
        // It adds no length: 6 + 23 = 29.
        QTest::newRow("made-up tag bold upper-cased too")
            << "<bold><body>" << QColor(Qt::red) << "<BOLD><BODY BGCOLOR=\"#FF0000\">" << 29;
        QTest::newRow("multi-byte text before the tag")
            << "\u00e9\u20ac<body>" << QColor(Qt::red) << "\u00e9\u20ac<BODY BGCOLOR=\"#FF0000\">"
            << 25;
        // The third and fourth characters behind "<" are raised, an emoji counting as one.
        QTest::newRow("the letter behind an emoji is raised")
            << "<bo\U0001F600a<body>" << QColor(Qt::red)
            << "<BO\U0001F600A<BODY BGCOLOR=\"#FF0000\">" << 29;
        // Here é takes the third place and "a" the fourth. The é itself keeps its lower case; only
        // the "a" changes.
        QTest::newRow("as the letter behind an accented one")
            << "<bo\u00e9a<body>" << QColor(Qt::red) << "<BO\u00e9A<BODY BGCOLOR=\"#FF0000\">"
            << 28;
        // The two emoji fill the third and fourth places, so "a" is fifth and stays lower case.
        // The caret still counts each emoji as two: 3 + 4 + 1 + 23 = 31.
        QTest::newRow("the letter behind two emoji is not")
            << "<bo\U0001F600\U0001F600a<body>" << QColor(Qt::red)
            << "<BO\U0001F600\U0001F600a<BODY BGCOLOR=\"#FF0000\">" << 31;
    }
    void backgroundColor() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        bvtest::Program p;
        // An invalid colour in the row becomes nullopt, the scripted answer for a cancelled
        // dialog.
        p.platform().colorAnswers.push_back(colour.isValid() ? std::optional(colour)
                                                             : std::nullopt);
        bv::RichEdit& e = p.editor();
        e.setText(text);
        p.trigger(QStringLiteral("Backgroundcolor1"));
        QCOMPARE(e.text(), expected);
        QCOMPARE(e.selStart(), qsizetype(caret));
        QCOMPARE(e.selLength(), 0);
        // Exactly one colour dialog may appear, opened with the black that init set.
        QCOMPARE(p.platform().texts("color"), QStringList{QStringLiteral("#000000")});
        QCOMPARE(p.platform().count("error"), 0);
        e.undoLast(); // the whole command is one step
        QCOMPARE(e.text(), text);
    }

    void noBodyWordMeansNoDialog_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("background color") << "Backgroundcolor1";
        QTest::newRow("background image") << "Backgroundimage1";
        QTest::newRow("link colors") << "Linkcolors1";
    }
    void noBodyWordMeansNoDialog() {
        QFETCH(QString, command);
        bvtest::Program p;
        // An answer is queued although no dialog is expected, so a dialog opened by mistake would
        // have one to take and would show up in the count below.
        p.platform().colorAnswers.push_back(QColor(Qt::red));
        bv::RichEdit& e = p.editor();
        // Neither piece yields the word BODY: the space behind "<" keeps "body" in lower case, and
        // "<bo" is raised but too short.
        const QString text = QStringLiteral("< body>\r\n<bo");
        e.setText(text);
        p.trigger(command);
        // The raised letters stay in the page even though the command goes no further.
        QCOMPARE(e.text(), QStringLiteral("< body>\r\n<BO"));
        QCOMPARE(p.platform().count("color"), 0);
        QVERIFY(!p.main().forms.BackImage->isVisible());
        QVERIFY(!p.main().forms.LinkColor->isVisible());
        QCOMPARE(p.platform().count("error"), 0);
    }

    void twoColoursStackUp() {
        bvtest::Program p;
        p.platform().colorAnswers = {QColor(Qt::red), QColor(Qt::green)};
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("<BODY>"));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        // The second attribute lands in front of the first because both are inserted directly
        // behind BODY.
        QCOMPARE(e.text(), QStringLiteral("<BODY BGCOLOR=\"#00FF00\" BGCOLOR=\"#FF0000\">"));
        // The second dialog opened with the colour chosen first.
        QCOMPARE(p.platform().texts("color"),
                 (QStringList{QStringLiteral("#000000"), QStringLiteral("#ff0000")}));
    }

    void imageAndLinkColoursHandOverWithTheWordCut_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("background image") << "Backgroundimage1";
        QTest::newRow("link colors") << "Linkcolors1";
    }
    void imageAndLinkColoursHandOverWithTheWordCut() {
        QFETCH(QString, command);
        bvtest::Program p;
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("<html>\r\n<body link=x>"));
        p.trigger(command);
        QCOMPARE(e.text(), QStringLiteral("<html>\r\n< link=x>"));
        // The caret is left where the word was cut out, 6 + 2 + 1 = 9, so that whatever is
        // inserted next takes its place.
        QCOMPARE(e.selStart(), 9);
        QCOMPARE(e.selLength(), 0);
        // The casts give both branches one common type, which the conditional operator needs here.
        QWidget* dialog = command == QLatin1String("Linkcolors1")
                              ? static_cast<QWidget*>(p.main().forms.LinkColor)
                              : static_cast<QWidget*>(p.main().forms.BackImage);
        QVERIFY(dialog->isVisible());
        QCOMPARE(p.platform().count("color"), 0);
        // Putting the word back, as a cancelled dialog does, gives the normalised text.
        e.insertAtCaret(QStringLiteral("BODY"));
        QCOMPARE(e.text(), QStringLiteral("<html>\r\n<BODY link=x>"));
    }

    void rewritingDropsTagColours() {
        bvtest::Program p;
        p.platform().colorAnswers = {QColor(Qt::red), QColor(Qt::blue)};
        bv::RichEdit& e = p.editor();
        e.setText(QStringLiteral("<BODY>"));
        p.trigger(QStringLiteral("Colortags2"));
        QCOMPARE(e.attributesAt(0).color, std::optional<QColor>(Qt::red));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        // The "<" itself did not change, yet it loses its colour too: the command rewrites the
        // page text and the colours of its characters go with it.
        QCOMPARE(e.attributesAt(0).color, std::nullopt);
        // The background colour dialog opened with the colour chosen for the tags.
        QCOMPARE(p.platform().texts("color").last(), QStringLiteral("#ff0000"));
    }

    // ---- tag colouring ----

    void colorsEveryTag_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("default page") << bv::initialPageText();
        // The line break inside the tag has to be coloured along with the rest of it.
        QTest::newRow("tag over two lines") << "a <A\r\nHREF=\"x\">link</A> b";
        // These characters stand both inside the text and next to tags, and must come back
        // unchanged and without being taken for tag borders.
        QTest::newRow("markers already in the text") << "\u00ac<B>\u00d7</B>\u00d7 \u00ac";
        QTest::newRow("multi-byte characters") << "\u20ac<I title=\"\u00e9\">\u00e9</I>";
        QTest::newRow("emoji inside and around tags")
            << "\U0001F600<I title=\"\U0001F600\u4e2d\">\U0001F600</I>\U0001F600";
    }
    void colorsEveryTag() {
        QFETCH(QString, text);
        bvtest::Program p;
        p.platform().colorAnswers.push_back(QColor(Qt::red));
        bv::RichEdit& e = p.editor();
        // The selection starts near the front so that the move of the caret to behind the last ">"
        // can be seen.
        prepare(e, text, 1, 2);
        p.trigger(QStringLiteral("Colortags2"));
        QCOMPARE(e.text(), text);
        QCOMPARE(colours(e), tagMask(text, QLatin1Char('r')));
        QCOMPARE(e.selStart(), text.lastIndexOf(QLatin1Char('>')) + 1);
        QCOMPARE(e.selLength(), 0);
        // The choice is remembered for the next colour dialog, which the background colour command
        // uses as well.
        QCOMPARE(bv::ColorDialog1Color, QColor(Qt::red));
        // Scrolling and painting the page leaves the colours in place.
        p.active()->show();
        QCoreApplication::processEvents();
        QCOMPARE(colours(e), tagMask(text, QLatin1Char('r')));
    }

    void unbalancedTextKeepsItsCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        QTest::newRow("a > in plain text") << "<P>a > b<P>"
                                           << "rrr-----rrr";
        // The first "<" is given up when another "<" comes before any ">", so only "<B>" is
        // painted. tagMask would have marked from the stray one onwards.
        QTest::newRow("a stray <") << "a < b <B>"
                                   << "------rrr";
        // Without a closing ">" the last "<" and the text behind it stay uncoloured.
        QTest::newRow("a < that nothing closes") << "<B>x<y"
                                                 << "rrr---";
        QTest::newRow("a > before any tag") << "> <B>"
                                            << "--rrr";
    }
    void unbalancedTextKeepsItsCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, mask);
        bvtest::Program p;
        p.platform().colorAnswers.push_back(QColor(Qt::red));
        bv::RichEdit& e = p.editor();
        e.setText(text);
        p.trigger(QStringLiteral("Colortags2"));
        QCOMPARE(e.text(), text);
        QCOMPARE(colours(e), mask);
    }

    void colouringTwiceGivesTheSecondColour() {
        bvtest::Program p;
        p.platform().colorAnswers = {QColor(Qt::red), QColor(Qt::blue)};
        bv::RichEdit& e = p.editor();
        const QString text = QStringLiteral("<B>x</B>");
        e.setText(text);
        p.trigger(QStringLiteral("Colortags2"));
        p.trigger(QStringLiteral("Colortags2"));
        // Blue shows as 'c', so this proves that no red is left in the tags; the next check pins
        // down the exact colour.
        QCOMPARE(colours(e), tagMask(text, QLatin1Char('c')));
        QCOMPARE(e.attributesAt(0).color, std::optional<QColor>(Qt::blue));
        QCOMPARE(p.platform().texts("color"),
                 (QStringList{QStringLiteral("#000000"), QStringLiteral("#ff0000")}));
    }

    void colouringCancelledOrWithoutTagsChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << "<B>x</B>" << true;
        // A ">" on its own does not make a tag, so there is nothing to paint even though a colour
        // was chosen.
        QTest::newRow("no tags") << "plain > text" << false;
    }
    void colouringCancelledOrWithoutTagsChangesNothing() {
        QFETCH(QString, text);
        QFETCH(bool, cancel);
        bvtest::Program p;
        p.platform().colorAnswers.push_back(cancel ? std::nullopt : std::optional(QColor(Qt::red)));
        bv::RichEdit& e = p.editor();
        prepare(e, text, 1, 2);
        p.trigger(QStringLiteral("Colortags2"));
        QCOMPARE(e.text(), text);
        QCOMPARE(colours(e), QString(text.size(), QLatin1Char('-')));
        // When nothing is painted the user's selection survives, whereas a successful colouring
        // moves the caret and clears it.
        QCOMPARE(e.selStart(), 1);
        QCOMPARE(e.selLength(), 2);
        // A chosen colour is remembered even when the page has no tags; a cancelled dialog leaves
        // the black from init.
        QCOMPARE(bv::ColorDialog1Color, cancel ? QColor(Qt::black) : QColor(Qt::red));
    }

    // ---- page layout ----

    void pageLayoutSetsTheSelectionsFont() {
        bvtest::Program p;
        p.platform().fontAnswers.push_back(FontChoice{QStringLiteral("Courier New"), 14, Qt::blue});
        bv::RichEdit& e = p.editor();
        // Taken before the command so that the check further down can show that the defaults did
        // not move.
        const CharAttributes defaults = e.defAttributes();
        prepare(e, QStringLiteral("a word b"), 2, 4);
        p.trigger(QStringLiteral("Pagelayout1"));
        const CharAttributes chosen{QStringLiteral("Courier New"), 14, QColor(Qt::blue)};
        // Start 2 and length 4 cover positions 2 to 5, the letters of "word". The spaces at 1 and
        // 6 are checked next, to catch a range that is one too wide.
        for (int i = 2; i < 6; ++i)
            QCOMPARE(e.attributesAt(i), chosen);
        QCOMPARE(e.attributesAt(1), CharAttributes{});
        QCOMPARE(e.attributesAt(6), CharAttributes{});
        QCOMPARE(e.defAttributes(), defaults);
        QCOMPARE(e.text(), QStringLiteral("a word b"));
        // The dialog first offers MS Sans Serif at 10 points.
        const bv::ScriptedPlatform::Call& call = p.platform().calls.last();
        QCOMPARE(call.kind, QStringLiteral("font"));
        QCOMPARE(call.text, QStringLiteral("MS Sans Serif"));
        QCOMPARE(call.arguments.value(0), QStringLiteral("10"));
    }

    void pageLayoutWithoutSelectionSetsTheDefaults() {
        bvtest::Program p;
        // The answers are used in order: the first command gets Arial, the second a cancelled
        // dialog.
        p.platform().fontAnswers = {FontChoice{QStringLiteral("Arial"), 12, Qt::darkGreen},
                                    std::nullopt};
        bv::RichEdit& e = p.editor();
        prepare(e, QStringLiteral("text"), 2, 0);
        p.trigger(QStringLiteral("Pagelayout1"));
        QCOMPARE(e.defAttributes(),
                 (CharAttributes{QStringLiteral("Arial"), 12, QColor(Qt::darkGreen)}));
        // Only the defaults change; text already on the page gets no attributes of its own.
        QCOMPARE(e.attributesAt(0), CharAttributes{});
        QCOMPARE(e.selStart(), 2);
        QCOMPARE(e.selLength(), 0);
        // Cancelled the second time: it offered the last font and nothing changes.
        p.trigger(QStringLiteral("Pagelayout1"));
        QCOMPARE(p.platform().calls.last().text, QStringLiteral("Arial"));
        QCOMPARE(p.platform().calls.last().arguments.value(0), QStringLiteral("12"));
        QCOMPARE(e.defAttributes(),
                 (CharAttributes{QStringLiteral("Arial"), 12, QColor(Qt::darkGreen)}));
    }
};

// QTEST_MAIN supplies main(), which sets up the application object and runs the test slots. The
// moc output is included below it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(MarkupTest)
#include "test_markup.moc"
