// The preferences: the window and its controls, the values in the settings file, and what
// each preference does when it is on and when it is off again.
#include "TestSupport.h"

#include "app/Commands.h"
#include "app/PreferenceEffects.h"
#include "app/PreferencesWindow.h"
#include "commands/Findtext.h"
#include "commands/SearchBar.h"
#include "document/EditorControl.h"
#include "document/EditorOptions.h"
#include "document/HtmlColouring.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>

using namespace bv;
using Sci = QsciScintillaBase;

namespace {

// Each entry is both the key in the settings file and the object name of its check box, so one
// string finds the control and its stored value. The test of the defaults walks this list and
// looks up a caption for each key; a key without one would be compared with an empty string.
const QStringList FlagKeys{"HighlightSyntax", "LineNumbers", "StandardShortcuts", "WrapLines",
                           "TabbedDocuments", "ReopenPages", "StatusDetails"};

// Opens the window through its menu item, as a user would, and returns the one the main window
// holds. Calling it again after OK or Cancel shows the same window with its controls set afresh to
// the values in force, so a control pointer taken earlier can still be read.
TPreferences& window(const bvtest::Program& p) {
    p.trigger(QStringLiteral("Preferences1"));
    return p.main().preferencesWindow();
}

// Sets check boxes in the preferences window and presses OK.
void choose(const bvtest::Program& p, const QHash<QString, bool>& flags) {
    // Opening the window first puts the values in force into the boxes. A box not named in the
    // flags therefore goes back through OK with the value it had, and tests can build up choices
    // over several calls.
    TPreferences& w = window(p);
    // The hash gives its entries in no fixed order. That does no harm here, because a box only
    // holds a pending choice until OK is pressed.
    for (auto it = flags.cbegin(); it != flags.cend(); ++it)
        bvtest::control<QCheckBox>(&w, qPrintable(it.key()))->setChecked(it.value());
    w.OkButton->click();
}

// Reads the file itself through a new IniFile rather than asking Preferences, so it shows what was
// written and not what is held in memory. The default "none" marks an entry that is absent, which
// keeps "not written" apart from a stored "0".
QString stored(const QString& key) {
    return IniFile(SettingsFile).readString(Preferences::section(), key, QStringLiteral("none"));
}

// The position counts bytes of the editor's buffer. Tests pass indexes found in a QString, which
// agree with byte positions only while the text before them is plain ASCII, as it is in the pages
// used for colouring here.
qsizetype indicatorAt(const RichEdit& e, HtmlToken kind, qsizetype position) {
    return controlOf(e).indicatorValueAtByte(HtmlColouring::indicator(kind), position);
}

// The kinds of piece coloured at a position of the buffer.
QList<HtmlToken> colouredAt(const RichEdit& e, qsizetype position) {
    // Kinds are added in the order of their enum values. An empty list means that no colour lies
    // at the position, and comparing with a list of one kind also proves that no second kind
    // overlaps it there.
    QList<HtmlToken> out;
    for (int k = 0; k < HtmlTokenKinds; ++k)
        if (indicatorAt(e, static_cast<HtmlToken>(k), position) != 0)
            out << static_cast<HtmlToken>(k);
    return out;
}

// A repaint is done before the call returns, while an update would wait for the event loop.
// Colouring follows what comes on screen, so tests call this after a change or a jump and before
// they read the indicators.
void shown(RichEdit& e) {
    e.viewport()->repaint();
}

// The warnings Qt gives while a test runs, kept for the test to read.
QStringList qtWarnings;
// Qt takes a plain function as its message handler, so this cannot capture a list and writes to
// the one above instead. Debug and info messages are dropped; warnings and anything graver are
// kept.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) qtWarnings << message;
}

} // namespace

// Qt Test runs the private slots as tests, each with its own Program. A slot whose name ends in
// _data is not a test: it fills the rows with which the slot of the same name is run, once for
// each row.
class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    // Preferences::current() is shared by the whole process, so a value chosen in one test would
    // otherwise be in force in the next. It is reset on both sides of a test, and cleanup also
    // runs when a check has failed and left the test early.
    void init() { Preferences::current().reset(); }
    void cleanup() { Preferences::current().reset(); }

    void windowShowsEveryPreferenceAtItsDefault() {
        bvtest::Program p;
        TPreferences& w = window(p);
        QVERIFY(w.isVisible());
        QCOMPARE(w.objectName(), QStringLiteral("TPreferences"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(w.OkButton->isDefault());
        QCOMPARE(w.OkButton->objectName(), QStringLiteral("OkButton"));
        QCOMPARE(w.CancelButton->objectName(), QStringLiteral("CancelButton"));
        const QHash<QString, QString> captions{
            {"HighlightSyntax", "Colour the HTML as I type"},
            {"LineNumbers", "Show line numbers"},
            {"StandardShortcuts", "Standard keyboard shortcuts"},
            {"WrapLines", "Wrap long lines"},
            {"TabbedDocuments", "Show documents as tabs"},
            {"ReopenPages", "Open the same pages at the next start"},
            {"StatusDetails", "Show line, column and encoding in the status line"}};
        for (const QString& key : FlagKeys) {
            auto* box = bvtest::control<QCheckBox>(&w, qPrintable(key));
            QCOMPARE(box->text(), captions.value(key));
            // Wrapping is the one flag of the list that is on by default, so the expected state is
            // true for that key and false for the other six.
            QCOMPARE(box->isChecked(), key == QLatin1String("WrapLines"));
        }
        QCOMPARE(bvtest::control<QPushButton>(&w, "EditorFont")->text(),
                 QStringLiteral("Editor font... (MS Sans Serif, 8 pt)"));
        // The main window stays usable while it is open.
        p.trigger(QStringLiteral("Newweb1"));
        // A Program starts with one untitled page, so one use of New makes two.
        QCOMPARE(p.main().documents().size(), 2);
        QVERIFY(w.isVisible());
    }

    void okStoresOnlyWhatChangedAndKeepsTheRestOfTheFile() {
        bvtest::Program p;
        // The sample mixes a comment line, CRLF and bare LF line ends, an empty line and spaces
        // around an equals sign. A writer that parsed the file and wrote it out in its own form
        // would change some of these bytes and fail the comparison below.
        const QByteArray before =
            "; mine\r\n[FTPsession]\r\nProgram=ftp -n\r\n\r\n[other]\nkey = x\n";
        bvtest::writeAll(SettingsFile, before);
        choose(p, {{"LineNumbers", true}, {"WrapLines", false}});
        const QByteArray after = bvtest::readAll(SettingsFile);
        // The old bytes must stand unchanged at the front, so the section of the preferences has
        // to come after them.
        QVERIFY2(after.startsWith(before), after.constData());
        QCOMPARE(stored("LineNumbers"), QStringLiteral("1"));
        QCOMPARE(stored("WrapLines"), QStringLiteral("0"));
        QCOMPARE(stored("HighlightSyntax"), QStringLiteral("none")); // unchanged: not written
        // Off again: the same entries, now 0 and 1, and the other lines as they were.
        choose(p, {{"LineNumbers", false}, {"WrapLines", true}});
        const QByteArray again = bvtest::readAll(SettingsFile);
        QVERIFY(again.startsWith(before));
        QCOMPARE(stored("LineNumbers"), QStringLiteral("0"));
        QCOMPARE(stored("WrapLines"), QStringLiteral("1"));
        // One occurrence proves that the second OK replaced the value on its line. A second line
        // added for the same key could still read back as 0 and pass the checks above.
        QCOMPARE(again.count("LineNumbers"), 1);
    }

    void cancelChangesNothing() {
        bvtest::Program p;
        TPreferences& w = window(p);
        bvtest::control<QCheckBox>(&w, "LineNumbers")->setChecked(true);
        w.CancelButton->click();
        QVERIFY(!w.isVisible());
        // Stronger than checking for a missing entry: Cancel must not even create the settings
        // file.
        QVERIFY(!QFile::exists(SettingsFile));
        QVERIFY(!Preferences::current().flag(QStringLiteral("LineNumbers")));
        // Margin 0 holds the line numbers, and a width of 0 is how they are hidden. The check
        // shows that the ticked box had no effect on the editor before OK.
        QCOMPARE(controlOf(p.editor()).marginWidth(0), 0);
        // Shown again, the window shows the values in force, not the cancelled ones.
        QVERIFY(!bvtest::control<QCheckBox>(&window(p), "LineNumbers")->isChecked());
    }

    // A preference that is a text is a field with its caption: it shows the value in force, OK
    // stores what was typed (without spaces around it), Cancel leaves the value as it was.
    void aTextPreferenceIsAField() {
        bvtest::Program p;
        TPreferences& w = window(p);
        auto* field = bvtest::control<QLineEdit>(&w, "SpellLanguage");
        QCOMPARE(field->text(), QString());
        QCOMPARE(bvtest::control<QLabel>(&w, "SpellLanguageLabel")->text(),
                 QStringLiteral("Spelling language:"));
        // The spaces on both sides must be gone from the value in memory and from the file, as the
        // two comparisons after OK show.
        field->setText(QStringLiteral(" de_DE "));
        w.OkButton->click();
        QCOMPARE(Preferences::current().value(QStringLiteral("SpellLanguage")),
                 QStringLiteral("de_DE"));
        QCOMPARE(stored("SpellLanguage"), QStringLiteral("de_DE"));
        QCOMPARE(stored("SpellCheck"), QStringLiteral("none")); // unchanged: not written
        // The window is opened again but not looked up again: the field pointer from the start of
        // the test still belongs to it.
        window(p);
        field->setText(QStringLiteral("fr"));
        w.CancelButton->click();
        QCOMPARE(Preferences::current().value(QStringLiteral("SpellLanguage")),
                 QStringLiteral("de_DE"));
        // Opening after the Cancel must replace the abandoned "fr" in the field with the value in
        // force.
        window(p);
        QCOMPARE(field->text(), QStringLiteral("de_DE"));
    }

    void storedValuesAreReadCaseBlindAndUnreadableOnesAreDefaults() {
        bvtest::Program p;
        // Section and key are in lower case here but not in the names the program uses. "yes" is
        // not a readable flag, so WrapLines falls back to its default of 1, and the empty
        // TabbedDocuments falls back to 0. The font needs no check of its range to be kept as a
        // text.
        bvtest::writeAll(SettingsFile, "[preferences]\r\nlinenumbers=1\r\nWrapLines=yes\r\n"
                                       "TabbedDocuments=\r\nEditorFont=Courier New,12\r\n");
        // The program was already running when the file was written, so it has to be told to read
        // it. Loading also has to carry the values to the open editor, which the last two checks
        // look at.
        Preferences::current().load();
        QVERIFY(Preferences::current().flag(QStringLiteral("LineNumbers")));
        QVERIFY(Preferences::current().flag(QStringLiteral("WrapLines"))); // "yes": default 1
        QVERIFY(!Preferences::current().flag(QStringLiteral("TabbedDocuments")));
        QCOMPARE(Preferences::current().value(QStringLiteral("EditorFont")),
                 QStringLiteral("Courier New,12"));
        // Read at start, they are in force in the open window at once.
        QVERIFY(controlOf(p.editor()).marginWidth(0) > 0);
        QCOMPARE(p.editor().defAttributes().name, QStringLiteral("Courier New"));
    }

    void aFileThatCannotBeWrittenIsReportedAndTheChoiceHoldsForTheRun() {
        bvtest::Program p;
        // The settings path is put below an ordinary file. No folder can be made there whatever
        // rights the user has, so writing fails even for an account that file permissions would
        // not stop.
        const QString blocker = p.path(QStringLiteral("blocker"));
        bvtest::writeAll(blocker, "a file, not a folder");
        SettingsFile = blocker + QStringLiteral("/bvdata.ini");
        choose(p, {{"LineNumbers", true}});
        // The whole list of error texts is compared, so the failure must be reported once and not
        // once for each entry or each attempt. The margin check after it shows that the choice is
        // in force although nothing was stored.
        QCOMPARE(p.platform().texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Unable to write to %1.").arg(SettingsFile)});
        QVERIFY(controlOf(p.editor()).marginWidth(0) > 0);
    }

    // ---- live colouring ----

    void typedHtmlIsColouredAsTyped() {
        bvtest::Program p;
        choose(p, {{"HighlightSyntax", true}});
        QCOMPARE(stored("HighlightSyntax"), QStringLiteral("1"));
        RichEdit& e = p.editor();
        // The starting text is removed so that the positions below count from the first typed
        // character.
        e.setText(QString());
        e.setFocus();
        // Each character is sent as its own key press, so the colouring has to keep up with text
        // that is incomplete most of the time, such as a tag without its closing bracket.
        QTest::keyClicks(&e, QStringLiteral("<A HREF=\"x.htm\">t &amp; u</A><!-- c -->"));
        shown(e);
        const QString text = e.text();
        QCOMPARE(text, QStringLiteral("<A HREF=\"x.htm\">t &amp; u</A><!-- c -->"));
        QCOMPARE(colouredAt(e, 0), QList{HtmlToken::Tag});
        // In the typed text "<" is at 0, "A" at 1 and the space at 2, so 3 is the "H" of HREF.
        QCOMPARE(colouredAt(e, 3), QList{HtmlToken::AttributeName});
        QCOMPARE(colouredAt(e, text.indexOf(QLatin1String("x.htm"))),
                 QList{HtmlToken::AttributeValue});
        // The bracket that closes the tag is at 15 and "t" at 16. Text between tags belongs to no
        // kind, so the list must be empty there.
        QCOMPARE(colouredAt(e, text.indexOf(QLatin1String(">t")) + 1), QList<HtmlToken>{});
        QCOMPARE(colouredAt(e, text.indexOf(QLatin1String("&amp;"))),
                 QList{HtmlToken::CharacterReference});
        QCOMPARE(colouredAt(e, text.indexOf(QLatin1String(" c "))), QList{HtmlToken::Comment});
        // Each kind in its own colour, drawn over the text's colour.
        for (const HtmlToken k : {HtmlToken::Tag, HtmlToken::AttributeValue, HtmlToken::Comment}) {
            // The text-fore style changes the colour of the letters themselves instead of drawing
            // a line or box, and it does so without touching the style stored for the text.
            QCOMPARE(controlOf(e).indicStyle(HtmlColouring::indicator(k)), Sci::INDIC_TEXTFORE);
            const QColor c = HtmlColouring::colour(k);
            // Scintilla keeps a colour as one number with red in the lowest byte, green in the
            // next and blue above it. Pure red is 255 and pure blue 255 << 16, or 16711680, so the
            // parts of the QColor are put together in that order.
            QCOMPARE(controlOf(e).indicFore(HtmlColouring::indicator(k)),
                     c.red() | (c.green() << 8) | (c.blue() << 16));
        }
        // Typing into the tag's name makes the rest follow: the comment is text now.
        e.setSelStart(1);
        // With the caret after the first "<", the text becomes "<!--A HREF=...". The comment now
        // runs to the "-->" that was typed at the end, so x.htm changes from an attribute value to
        // part of a comment although no character near it was edited.
        QTest::keyClicks(&e, QStringLiteral("!--"));
        shown(e);
        QCOMPARE(colouredAt(e, 0), QList{HtmlToken::Comment});
        QCOMPARE(colouredAt(e, e.text().indexOf(QLatin1String("x.htm"))),
                 QList{HtmlToken::Comment});
    }

    void colourTagsKeepsItsColoursBeneathAndTheyShowWhenColouringGoes() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        // The command asks for a colour, so the answer must be queued before it is triggered. The
        // test platform hands it over in place of a dialog.
        p.platform().colorAnswers.push_back(QColor(Qt::red));
        p.trigger(QStringLiteral("Colortags2"));
        const QString before = e.text();
        choose(p, {{"HighlightSyntax", true}});
        // The caret is taken to the top so that the first tag is on screen when the page is
        // repainted; only then can its colour be relied on.
        e.setSelStart(0);
        shown(e);
        QCOMPARE(colouredAt(e, 0), QList{HtmlToken::Tag});
        // Two layers are read here: the indicator for the live colouring and the colour kept in
        // the text's own attributes. Both must be present at the same position, the live one drawn
        // over the other.
        QCOMPARE(e.attributesAt(0).color, QColor(Qt::red));
        // Color tags on a coloured page still paints the tags and changes no character.
        p.platform().colorAnswers.push_back(QColor(Qt::blue));
        p.trigger(QStringLiteral("Colortags2"));
        QCOMPARE(e.text(), before);
        QCOMPARE(e.attributesAt(0).color, QColor(Qt::blue));
        e.setSelStart(0);
        shown(e);
        QCOMPARE(colouredAt(e, 0), QList{HtmlToken::Tag});
        choose(p, {{"HighlightSyntax", false}});
        // Switching the preference off has to remove the editor's colouring object and also the
        // indicators already set. Removing only the object would leave the old colours on the
        // page, which the next check would catch.
        QVERIFY(HtmlColouring::of(e) == nullptr);
        QCOMPARE(colouredAt(e, 0), QList<HtmlToken>{});
        QCOMPARE(e.attributesAt(0).color, QColor(Qt::blue));
        // And a window opened while colouring is on gets it too.
        choose(p, {{"HighlightSyntax", true}});
        p.trigger(QStringLiteral("Newweb1"));
        QVERIFY(HtmlColouring::of(p.editor()) != nullptr);
    }

    void onlyWhatComesOnScreenIsColoured() {
        bvtest::Program p;
        QString page;
        // 40000 lines are far more than a window can show, so the middle stays out of sight both
        // at the top and at the end. The lines are numbered to let a search find a chosen one.
        for (int i = 0; i < 40000; ++i)
            page += QStringLiteral("<P CLASS=\"c%1\">line %1 &amp; more</P>\r\n").arg(i);
        const QString path = p.path(QStringLiteral("big.htm"));
        bvtest::writeAll(path, page.toUtf8());
        choose(p, {{"HighlightSyntax", true}});
        p.main().openFiles({path});
        RichEdit& e = p.editor();
        shown(e);
        QCOMPARE(colouredAt(e, 0), QList{HtmlToken::Tag});
        const qsizetype middle = page.indexOf(QLatin1String("<P CLASS=\"c20000\""));
        QCOMPARE(colouredAt(e, middle), QList<HtmlToken>{});
        // Far down, the lines shown are coloured from the lines just above them.
        e.setSelStart(e.textLength());
        shown(e);
        const qsizetype last = page.lastIndexOf(QLatin1String("<P"));
        QCOMPARE(colouredAt(e, last), QList{HtmlToken::Tag});
        QCOMPARE(colouredAt(e, page.lastIndexOf(QLatin1String("&amp;"))),
                 QList{HtmlToken::CharacterReference});
        QCOMPARE(colouredAt(e, middle), QList<HtmlToken>{});
        // A change at the top is coloured when the top is shown again.
        e.setSelStart(0);
        // The five characters push the first tag along, so position 10 is now the "A" of CLASS, an
        // attribute name until then. The page holds no "-->", so the opened comment takes in
        // everything after it.
        e.insertAtCaret(QStringLiteral("<!-- "));
        shown(e);
        QCOMPARE(colouredAt(e, 10), QList{HtmlToken::Comment});
    }

    // ---- line numbers, wrapping, font ----

    void lineNumbersTakeTheWidthTheLargestNumberNeeds() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        choose(p, {{"LineNumbers", true}});
        // The starting page needs two digits, and its width is the measure for the widths that
        // follow.
        const qsizetype few = controlOf(e).marginWidth(0);
        QVERIFY(few > 0);
        QCOMPARE(controlOf(e).marginType(0), Sci::SC_MARGIN_NUMBER);
        // 12000 line ends make 12001 lines, since the empty line after the last one counts too.
        // That takes five digits.
        e.setText(QStringLiteral("x\r\n").repeated(12000));
        shown(e);
        const qsizetype many = controlOf(e).marginWidth(0);
        QVERIFY(many > few);
        // Now there are 21 lines, two digits again, so the margin must shrink back to exactly the
        // first width. A margin that only ever grew would pass the check before this one and fail
        // here.
        e.setText(QStringLiteral("x\r\n").repeated(20));
        shown(e);
        QCOMPARE(controlOf(e).marginWidth(0), few); // two digits, as at first
        // A single line needs one digit. The margin gets narrower than for two digits but must not
        // vanish, because a width of 0 means that line numbers are off.
        e.setText(QStringLiteral("x"));
        shown(e);
        QVERIFY(controlOf(e).marginWidth(0) < few);
        QVERIFY(controlOf(e).marginWidth(0) > 0);
        choose(p, {{"LineNumbers", false}});
        QCOMPARE(controlOf(e).marginWidth(0), 0);
    }

    void wrappingOffRunsLinesOnWithAScrollBar() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        // The scroll bar goes with the wrap mode: wrapped lines have nothing to scroll to
        // sideways, so it is hidden while wrapping is on and comes back when it goes off.
        QCOMPARE(e.wrapMode(), QsciScintilla::WrapWord);
        QCOMPARE(controlOf(e).horizontalScrollBar(), 0);
        choose(p, {{"WrapLines", false}});
        QCOMPARE(e.wrapMode(), QsciScintilla::WrapNone);
        QCOMPARE(controlOf(e).horizontalScrollBar(), 1);
        // A page loaded or a text written whole stays unwrapped; so does a new window.
        const QString path = p.path(QStringLiteral("min.htm"));
        // 5000 tags without a line break make one line of 15000 characters, the kind of page for
        // which the wrap mode matters.
        bvtest::writeAll(path, QByteArray("<P>").repeated(5000));
        p.main().openFiles({path});
        QCOMPARE(p.editor().wrapMode(), QsciScintilla::WrapNone);
        p.editor().setText(QStringLiteral("<B>x</B>"));
        QCOMPARE(p.editor().wrapMode(), QsciScintilla::WrapNone);
        choose(p, {{"WrapLines", true}});
        // All documents are checked and not just the active one, because the change has to reach
        // pages opened before it and while wrapping was off.
        for (TEditForm* d : p.main().documents()) {
            QCOMPARE(d->Editor->wrapMode(), QsciScintilla::WrapWord);
            QCOMPARE(controlOf(d->Editor).horizontalScrollBar(), 0);
        }
    }

    void editorFontIsChosenWithTheFontDialogAndGoesToEveryWindow() {
        bvtest::Program p;
        TPreferences& w = window(p);
        auto* button = bvtest::control<QPushButton>(&w, "EditorFont");
        p.platform().fontAnswers.push_back(FontChoice{QStringLiteral("Courier New"), 11, Qt::red});
        button->click();
        QCOMPARE(p.platform().count(QStringLiteral("editorFont")), 1);
        // The text of the last recorded call is the font the dialog was opened with, so it must
        // start from the font in force.
        QCOMPARE(p.platform().calls.last().text, QStringLiteral("MS Sans Serif"));
        // The button shows the pending choice at once, while the editor keeps its old font until
        // OK. The two can therefore differ as long as the window is open.
        QCOMPARE(button->text(), QStringLiteral("Editor font... (Courier New, 11 pt)"));
        // Nothing changes before OK.
        QCOMPARE(p.editor().defAttributes().name, QStringLiteral("MS Sans Serif"));
        w.OkButton->click();
        QCOMPARE(stored("EditorFont"), QStringLiteral("Courier New,11"));
        const CharAttributes def = p.editor().defAttributes();
        QCOMPARE(def.name, QStringLiteral("Courier New"));
        QCOMPARE(def.size, 11);
        // The default font is bold but a chosen one is not, so choosing a font must also clear the
        // bold that came with the default.
        QCOMPARE(def.bold, false);
        QCOMPARE(def.color, QColor(Qt::black)); // the dialog's colour is not the editor's
        QCOMPARE(controlOf(p.editor()).styleBold(0), 0);
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(p.editor().defAttributes().name, QStringLiteral("Courier New"));
        // A cancelled font dialog keeps the font; Cancel in the window keeps it too.
        TPreferences& again = window(p);
        bvtest::control<QPushButton>(&again, "EditorFont")->click(); // no answer: cancelled
        QCOMPARE(bvtest::control<QPushButton>(&again, "EditorFont")->text(),
                 QStringLiteral("Editor font... (Courier New, 11 pt)"));
        // Here the font dialog is answered but the window is cancelled, so Arial reaches the
        // button at most. Neither the editor nor the file may take it.
        p.platform().fontAnswers.push_back(FontChoice{QStringLiteral("Arial"), 9, Qt::black});
        bvtest::control<QPushButton>(&again, "EditorFont")->click();
        again.CancelButton->click();
        QCOMPARE(p.editor().defAttributes().name, QStringLiteral("Courier New"));
        QCOMPARE(stored("EditorFont"), QStringLiteral("Courier New,11"));
    }

    // Each row gives a stored text and the font it must yield. The text is split at its last
    // comma, so "A, B,7" means family "A, B" at size 7. When the comma, the family or a usable
    // size is missing, the whole default applies: "Arial,0" gives MS Sans Serif at 8 and bold, not
    // Arial at another size.
    void editorFontValues_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("default") << ""
                                 << "MS Sans Serif" << 8 << true;
        QTest::newRow("chosen") << "DejaVu Sans Mono,10"
                                << "DejaVu Sans Mono" << 10 << false;
        QTest::newRow("comma in the family") << "A, B,7"
                                             << "A, B" << 7 << false;
        QTest::newRow("no size") << "Arial"
                                 << "MS Sans Serif" << 8 << true;
        QTest::newRow("size not a number") << "Arial,big"
                                           << "MS Sans Serif" << 8 << true;
        QTest::newRow("size out of range") << "Arial,0"
                                           << "MS Sans Serif" << 8 << true;
        QTest::newRow("no family") << ",9"
                                   << "MS Sans Serif" << 8 << true;
    }
    void editorFontValues() {
        QFETCH(QString, stored);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, bold);
        // The extra brackets are needed: the preprocessor does not treat braces as grouping and
        // would take the commas inside EditorFont{...} as separators between macro arguments.
        QCOMPARE(editorFontFrom(stored), (EditorFont{family, size, bold}));
        // Only rows with a chosen font can be turned back into the text they came from. Bold marks
        // the rows that fell back to the default, whose stored text is empty or unreadable and
        // cannot be built again from the font.
        if (!bold) QCOMPARE(bv::editorFontText(family, size), stored);
    }

    // ---- keys ----

    void standardShortcutsGoOnTheirItems() {
        bvtest::Program p;
        // Menu items by object name, each with the standard key whose bindings it must carry. Qt
        // takes the bindings from the desktop, so the list for a key can differ between platforms
        // or be empty, and the loop then has less to check.
        const QList<std::pair<QString, QKeySequence::StandardKey>> items{
            {"Newweb1", QKeySequence::New},          {"Openweb1", QKeySequence::Open},
            {"Saveweb1", QKeySequence::Save},        {"Savewebas1", QKeySequence::SaveAs},
            {"Printweb1", QKeySequence::Print},      {"Closeweb1", QKeySequence::Close},
            {"ExitBranvel1", QKeySequence::Quit},    {"Undo1", QKeySequence::Undo},
            {"Redo1", QKeySequence::Redo},           {"Cut1", QKeySequence::Cut},
            {"Copy1", QKeySequence::Copy},           {"Paste1", QKeySequence::Paste},
            {"Selectall1", QKeySequence::SelectAll}, {"Showhelp1", QKeySequence::HelpContents},
        };
        choose(p, {{"StandardShortcuts", true}});
        for (const auto& [name, key] : items) {
            QAction* a = p.action(name);
            const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
            // The item shows the usual key, whatever the desktop's first one is.
            QCOMPARE(a->shortcut(), shortcutKeys(name).first());
            for (const QKeySequence& k : keys)
                QVERIFY2(a->shortcuts().contains(k), qPrintable(name));
            // The context changes with the preference: the keys count for the whole window while
            // it is on, and the item goes back to the widget context when it is off, as checked
            // further down.
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        }
        // Find is the search bar's: the described dialog keeps no key.
        QVERIFY(p.action(QStringLiteral("Findtext1"))->shortcuts().isEmpty());
        // Off again: no item has a key.
        choose(p, {{"StandardShortcuts", false}});
        for (const auto& [name, key] : items) {
            QVERIFY(p.action(name)->shortcuts().isEmpty());
            QCOMPARE(p.action(name)->shortcutContext(), Qt::WidgetShortcut);
        }
        QVERIFY(p.main().findChild<QAction*>(QStringLiteral("NextWindow")) == nullptr);
        // The document window's own menu has its close keys again, which it gave up while the
        // items had them.
        QList<QKeySequence> windowKeys;
        // Actions of the active page's system menu are gathered with all their keys, since the
        // close key may be on any of them and need not be the first key of its action.
        for (QAction* a : p.active()->systemMenu()->actions())
            windowKeys << a->shortcuts();
        QVERIFY(windowKeys.contains(QKeySequence(QStringLiteral("Ctrl+W"))));
    }

    void keysWorkFromTheEditor() {
        bvtest::Program p;
        // Keys go to the active window, which the offscreen platform leaves to the program.
        QApplication::setActiveWindow(&p.main());
        RichEdit& first = p.editor();
        first.setFocus();
        QTest::keyClick(&first, Qt::Key_N, Qt::ControlModifier); // off: nothing
        QCOMPARE(p.main().documents().size(), 1);
        choose(p, {{"StandardShortcuts", true}});
        // Choosing the preference opened another window and closed it again, so the main window is
        // made active once more and the editor gets the focus back before a key is sent.
        QApplication::setActiveWindow(&p.main());
        first.setFocus();
        QTest::keyClick(&first, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(p.main().documents().size(), 2);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled2"));
        // With two pages and the second one active, going forward wraps round to the first. The
        // key with Shift then wraps the other way. p.editor() is asked anew each time because the
        // active page has changed.
        QTest::keyClick(&p.editor(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(p.active(), p.main().documents().first());
        QTest::keyClick(&p.editor(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.active(), p.main().documents().last());
        QTest::keyClick(&p.editor(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(p.main().searchBar().isVisible());
        QVERIFY(!p.main().forms.Find->isVisible());
    }

    // Each key of the one table of standard keys, pressed in an editor with two pages open,
    // runs its own command once and no other, with the pages as windows and as tabs; Qt finds
    // no key claimed twice.
    void everyStandardKeyRunsItsCommandOnce_data() {
        // The rows are made from the program's own table, so a key added there is tested without a
        // change here. The checks on single keys guard against the opposite: a key dropped from
        // the table would otherwise just make fewer rows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("tabs");
        QStringList names;
        for (const ShortcutSpec& s : standardShortcuts())
            names << QLatin1String(s.name);
        // The keys the help names are among them.
        QVERIFY(shortcutKeys(QStringLiteral("Closeweb1")).contains(QKeySequence("Ctrl+W")));
        QVERIFY(shortcutKeys(QStringLiteral("Savewebas1")).contains(QKeySequence("Ctrl+Shift+S")));
        QVERIFY(shortcutKeys(QStringLiteral("Showhelp1")).contains(QKeySequence("F1")));
        QVERIFY(shortcutKeys(QStringLiteral("Edittag1")).contains(QKeySequence("Ctrl+E")));
        // Every name is joined with each of its keys in both view modes. The row label shows all
        // three parts, as in "windows Closeweb1 Ctrl+W", so a failure names its key.
        for (const bool tabs : {false, true})
            for (const QString& name : names)
                for (const QKeySequence& key : shortcutKeys(name))
                    QTest::addRow("%s %s %s", tabs ? "tabs" : "windows", qPrintable(name),
                                  qPrintable(key.toString()))
                        << name << key << tabs;
    }
    void everyStandardKeyRunsItsCommandOnce() {
        QFETCH(QString, name);
        QFETCH(QKeySequence, key);
        QFETCH(bool, tabs);
        bvtest::Program p;
        choose(p, {{"StandardShortcuts", true}, {"TabbedDocuments", tabs}});
        p.trigger(QStringLiteral("Newweb1"));
        // One spy watches each item of the table, filed under the item's object name. A spy cannot
        // be copied while a QHash needs values that can, hence the shared pointers.
        QHash<QString, std::shared_ptr<QSignalSpy>> runs;
        for (const ShortcutSpec& s : standardShortcuts()) {
            QAction* a = p.action(QLatin1String(s.name));
            QVERIFY2(a != nullptr, s.name);
            runs.insert(a->objectName(), std::make_shared<QSignalSpy>(a, &QAction::triggered));
        }
        if (name == QLatin1String("Redo1")) { // Redo runs only while there is a step to redo
            // An insertion that is undone leaves one step to redo. The events are then processed
            // so that the item can become enabled before the key is pressed.
            p.editor().insertAtCaret(QStringLiteral("x"));
            p.editor().undo();
            QCoreApplication::processEvents();
            QVERIFY(p.action(name)->isEnabled());
        }
        // Scintilla's command set wants the key and its modifiers as one number, so both parts of
        // the first combination are joined. The lookup comes before the key is sent because the
        // command may close the page or activate another, and p.editor() would then be a different
        // editor.
        const QsciCommand* editorCommand =
            p.editor().standardCommands()->boundTo(key[0].key() | int(key[0].keyboardModifiers()));
        qtWarnings.clear();
        // The handler is in place only while the key is handled, and the previous one is put back
        // before any check. A failing check returns from the test at once and would otherwise
        // leave the handler installed for the tests after it.
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        QApplication::setActiveWindow(&p.main());
        p.editor().setFocus();
        QTest::keySequence(&p.editor(), key);
        qInstallMessageHandler(previous);
        // The editor runs the keys it knows itself, the same command as the item's: the item
        // then does not run as well.
        static const QHash<QString, int> editorCommands{
            {"Undo1", QsciCommand::Undo},        {"Redo1", QsciCommand::Redo},
            {"Cut1", QsciCommand::SelectionCut}, {"Copy1", QsciCommand::SelectionCopy},
            {"Paste1", QsciCommand::Paste},      {"Selectall1", QsciCommand::SelectAll},
        };
        const QsciCommand* editorOwn = editorCommand;
        // A key bound in the editor never reaches the menu item, so it must belong to one of the
        // six editing items and run that very command. Any other binding would mean that the
        // editor swallows a key meant for something else.
        if (editorOwn != nullptr) {
            QVERIFY2(editorCommands.contains(name), "the editor takes another item's key");
            QCOMPARE(int(editorOwn->command()), editorCommands.value(name));
        }
        // The item under test must have run once, or not at all if the editor took the key, and
        // every other item not at all. For Ctrl+W the count is 1 on Closeweb1 and 0 elsewhere; for
        // an undo key that the editor handles it is 0 everywhere.
        for (auto it = runs.cbegin(); it != runs.cend(); ++it)
            QVERIFY2(it.value()->count() == (it.key() == name && editorOwn == nullptr ? 1 : 0),
                     qPrintable(it.key()));
        // Qt does not run either action when two claim the same key; it prints a warning with this
        // word instead. The warning tells a doubly claimed key from one that simply did nothing.
        QVERIFY2(qtWarnings.filter(QStringLiteral("Ambiguous")).isEmpty(),
                 qPrintable(qtWarnings.join('\n')));
    }

    // ---- documents as tabs ----

    // A tab shows its page's file name, the whole path as its tool tip and a mark while the page
    // has unsaved changes; the main window's title names the active page as it does while the
    // pages are windows.
    void tabsNameTheirPagesAndTheTitleTheActiveOne() {
        bvtest::Program p;
        const QString page = p.path(QStringLiteral("page.htm"));
        const QString other = p.path(QStringLiteral("other.html"));
        bvtest::writeAll(page, "<P>x</P>");
        bvtest::writeAll(other, "<P>y</P>");
        p.main().openFiles({page});
        p.trigger(QStringLiteral("Newweb1"));
        // The page opened from a file is the second document and takes up a number, which is why
        // the new page after it is Untitled3 and not Untitled2.
        const QList<TEditForm*> docs = p.main().documents();
        QCOMPARE(p.main().windowTitle(), QStringLiteral("Branvel - [Untitled3]"));
        choose(p, {{"TabbedDocuments", true}});
        auto* tabs = p.main().mdiArea()->findChild<QTabBar*>();
        QVERIFY(tabs != nullptr);
        // Each tab is given as "text|tool tip" in the order of the bar. The lambda reads the bar
        // when it is called, so later calls show its state at that moment.
        auto texts = [tabs] {
            QStringList out;
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i) + QLatin1Char('|') + tabs->tabToolTip(i);
            return out;
        };
        QCOMPARE(texts(),
                 (QStringList{"Untitled1|Untitled1", "page.htm|" + page, "Untitled3|Untitled3"}));
        QCOMPARE(p.main().windowTitle(), QStringLiteral("Branvel - [Untitled3]"));
        p.main().mdiArea()->setActiveSubWindow(docs[1]);
        QCOMPARE(p.main().windowTitle(), "Branvel - [" + page + "]");
        // The mark comes with the first change and goes with the save.
        docs[1]->Editor->insertAtCaret(QStringLiteral("z"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("page.htm*"));
        QVERIFY(docs[1]->save());
        QCOMPARE(tabs->tabText(1), QStringLiteral("page.htm"));
        // A page loaded under another name, and a new page while the pages are tabs.
        docs[0]->LoadDocument(other);
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(texts(), (QStringList{"other.html|" + other, "page.htm|" + page,
                                       "Untitled3|Untitled3", "Untitled4|Untitled4"}));
        QCOMPARE(p.main().windowTitle(), QStringLiteral("Branvel - [Untitled4]"));
        // Back to windows: the title is the windows' own again, naming the maximised page.
        choose(p, {{"TabbedDocuments", false}});
        // Qt adds the page to the main window's title only while that page is maximised. Leaving
        // the tabs may bring the window back either way, so both titles are accepted here, and the
        // maximised case is then forced and checked by itself.
        QCOMPARE(p.main().windowTitle(), p.active()->isMaximized()
                                             ? QStringLiteral("Branvel - [Untitled4]")
                                             : QStringLiteral("Branvel"));
        p.active()->showMaximized();
        QCOMPARE(p.main().windowTitle(), QStringLiteral("Branvel - [Untitled4]"));
        // With no page left, the title is the program's name alone.
        choose(p, {{"TabbedDocuments", true}});
        for (TEditForm* d : p.main().documents()) {
            // An unmodified page closes without asking whether to save, so the loop needs no
            // prepared answers.
            d->Editor->setModified(false);
            d->close();
        }
        QCOMPARE(p.main().windowTitle(), QStringLiteral("Branvel"));
    }

    // Closing the active tab activates the one to its left, or the one to its right when it
    // was the first.
    void closingATabActivatesItsNeighbour_data() {
        // Both numbers are positions among the four pages before the closing. Closing 3 must
        // activate 2, closing 2 must activate 1, and closing 0 has no left neighbour and must
        // activate 1.
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("next");
        QTest::newRow("the last") << 3 << 2;
        QTest::newRow("one in the middle") << 2 << 1;
        QTest::newRow("the first") << 0 << 1;
    }
    void closingATabActivatesItsNeighbour() {
        QFETCH(int, closed);
        QFETCH(int, next);
        bvtest::Program p;
        for (int i = 0; i < 3; ++i)
            p.trigger(QStringLiteral("Newweb1"));
        choose(p, {{"TabbedDocuments", true}});
        // The list is taken before the closing, so its indexes keep their old meaning afterwards.
        // The entry of the closed page must not be used after that.
        const QList<TEditForm*> docs = p.main().documents();
        QCOMPARE(docs.size(), 4);
        p.main().mdiArea()->setActiveSubWindow(docs[closed]);
        auto* tabs = p.main().mdiArea()->findChild<QTabBar*>();
        // This is the signal the tab bar gives when a tab's close button is clicked, so the area's
        // own handling of it runs without the need to find and click the button.
        emit tabs->tabCloseRequested(closed);
        QCOMPARE(p.main().documents().size(), 3);
        QCOMPARE(p.active(), docs[next]);
        // The expected tab is looked up in the new order. When the first page is closed, docs[1]
        // has moved to index 0, and that is the tab that must be current.
        QCOMPARE(tabs->currentIndex(), p.main().documents().indexOf(docs[next]));
        // The global file name must follow the activation too; otherwise it would still name the
        // page that has gone.
        QCOMPARE(CurrentFileName, docs[next]->caption());
    }

    void tabsAndBackToWindowsThatStillArrange() {
        bvtest::Program p;
        p.trigger(QStringLiteral("Newweb1"));
        p.trigger(QStringLiteral("Newweb1"));
        QMdiArea* area = p.main().mdiArea();
        QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
        choose(p, {{"TabbedDocuments", true}});
        QCOMPARE(area->viewMode(), QMdiArea::TabbedView);
        QVERIFY(area->tabsClosable());
        QVERIFY(area->tabsMovable());
        auto* tabs = area->findChild<QTabBar*>();
        QVERIFY(tabs != nullptr);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Untitled1"));
        // A tab's close button closes its window as the window's own close box does.
        p.editor().setModified(false);
        tabs->tabCloseRequested(2);
        QCOMPARE(bvtest::captions(p), (QStringList{"Untitled1", "Untitled2"}));
        choose(p, {{"TabbedDocuments", false}});
        QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
        p.trigger(QStringLiteral("Tile1"));
        const QList<TEditForm*> docs = p.main().documents();
        const int width = area->viewport()->width();
        // Tiling two pages puts them one above the other: each takes the full width of the area,
        // the first starts at the top edge and the second below it. Geometry left over from the
        // tabbed view would not fit this.
        QCOMPARE(docs[0]->geometry().width(), width);
        QCOMPARE(docs[1]->geometry().width(), width);
        QCOMPARE(docs[0]->geometry().top(), 0);
        QVERIFY(docs[1]->geometry().top() > 0);
        p.trigger(QStringLiteral("MinimizeAll1"));
        QVERIFY(docs[0]->isMinimized() && docs[1]->isMinimized());
    }

    // ---- open pages at the next start ----

    void openPagesComeBackAtTheNextStart() {
        // This folder outlives both programs of the test. The pages and the settings file lie in
        // it, so the second program finds what the first one left behind.
        QTemporaryDir first;
        const QString a = first.filePath(QStringLiteral("a.htm"));
        const QString b = first.filePath(QStringLiteral("b.htm"));
        bvtest::writeAll(a, "<HTML>\r\n<BODY>\r\nA\r\n</BODY>\r\n</HTML>\r\n");
        bvtest::writeAll(b, "1\n2\n3\n4\n5\n6\n");
        QString settings;
        {
            bvtest::Program p;
            settings = first.filePath(QStringLiteral("kept.ini"));
            SettingsFile = settings;
            bvtest::writeAll(SettingsFile, "[RecentFiles]\r\nFileName1=/x.htm\r\n");
            choose(p, {{"ReopenPages", true}});
            p.main().openFiles({b, a});
            p.editor().goToLine(3 - 1);
            p.trigger(QStringLiteral("Newweb1")); // untitled: not kept
            p.main().openFiles({b});              // the same page twice: both kept
            p.editor().goToLine(5 - 1);
            // No page may count as modified, or closing the main window would ask about it.
            for (TEditForm* d : p.main().documents())
                d->Editor->setModified(false);
            QVERIFY(p.main().close());
            const IniFile ini(SettingsFile);
            const QString s = PreferenceEffects::openPagesSection();
            // Five pages are open at the close: the starting one, b, a, a new one and b again. The
            // two untitled ones are left out, so the count is 3 and the numbers of the entries run
            // on without gaps. Lines are stored counting from 1.
            QCOMPARE(ini.readString(s, QStringLiteral("Count"), {}), QStringLiteral("3"));
            QCOMPARE(ini.readString(s, QStringLiteral("File1"), {}), b);
            QCOMPARE(ini.readString(s, QStringLiteral("Line1"), {}), QStringLiteral("1"));
            QCOMPARE(ini.readString(s, QStringLiteral("File2"), {}), a);
            QCOMPARE(ini.readString(s, QStringLiteral("Line2"), {}), QStringLiteral("3"));
            QCOMPARE(ini.readString(s, QStringLiteral("File3"), {}), b);
            QCOMPARE(ini.readString(s, QStringLiteral("Line3"), {}), QStringLiteral("5"));
            QVERIFY(
                bvtest::readAll(SettingsFile).startsWith("[RecentFiles]\r\nFileName1=/x.htm\r\n"));
            // a page removed before the next start
            QVERIFY(QFile::remove(a));
        }
        // Both programs share the process and its preferences. The reset stands for the end of the
        // first run, so that the second can know ReopenPages only from the file it loads.
        Preferences::current().reset();
        bvtest::Program next;
        SettingsFile = settings;
        Preferences::current().load();
        next.main().preferenceEffects().reopenPages();
        // The second program's own starting page comes first and then both copies of b.htm. The
        // entry for the removed a.htm is passed over, and the last check shows that this raises no
        // error message.
        QCOMPARE(bvtest::captions(next), (QStringList{"Untitled1", b, b}));
        QCOMPARE(next.main().documents()[1]->Editor->caretLine() + 1, 1);
        // The second copy must get the caret line stored with it, not that of the first, although
        // both entries name the same file.
        QCOMPARE(next.main().documents()[2]->Editor->caretLine() + 1, 5);
        QCOMPARE(next.platform().count(QStringLiteral("error")), 0);
    }

    void nothingIsKeptAtExitWhileTheyAreNotWanted() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.htm"));
        bvtest::writeAll(a, "<HTML>\r\n");
        bvtest::Program p;
        p.main().openFiles({a});
        choose(p, {{"ReopenPages", true}});
        choose(p, {{"ReopenPages", false}});
        // The contents are taken after both choices are stored, so a difference at the end can
        // only come from the closing.
        const QByteArray before = bvtest::readAll(SettingsFile);
        QVERIFY(p.main().close());
        QCOMPARE(bvtest::readAll(SettingsFile), before);
    }

    void anExitThatIsCancelledKeepsNothing() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.htm"));
        bvtest::writeAll(a, "<HTML>\r\n");
        bvtest::Program p;
        choose(p, {{"ReopenPages", true}});
        p.main().openFiles({a});
        // The insertion makes the page modified, so closing has to ask, and the queued answer
        // cancels it. The list of open pages may therefore be written only once it is certain that
        // the program will close.
        p.editor().insertAtCaret(QStringLiteral("x"));
        p.platform().confirmAnswers.push_back(Answer::Cancel);
        QVERIFY(!p.main().close());
        QCOMPARE(stored("ReopenPages"), QStringLiteral("1"));
        QVERIFY(!bvtest::readAll(SettingsFile).contains("OpenPages"));
    }

    // ---- status line ----

    void statusDetailsText_data() {
        // The enums pass through the table as int and are cast back in the test. The rows cover
        // each line break once, and show that "with BOM" and "Modified" appear only when they
        // apply.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<int>("lineBreak");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("expected");
        QTest::newRow("windows-1252 crlf")
            << int(Encoding::Windows1252) << false << int(LineBreak::CRLF) << false
            << "Ln 3, Col 7   Windows-1252   CRLF";
        QTest::newRow("utf-8 lf modified") << int(Encoding::Utf8) << false << int(LineBreak::LF)
                                           << true << "Ln 3, Col 7   UTF-8   LF   Modified";
        QTest::newRow("utf-8 with bom cr") << int(Encoding::Utf8) << true << int(LineBreak::CR)
                                           << false << "Ln 3, Col 7   UTF-8 with BOM   CR";
    }
    void statusDetailsText() {
        QFETCH(int, encoding);
        QFETCH(bool, bom);
        QFETCH(int, lineBreak);
        QFETCH(bool, modified);
        QFETCH(QString, expected);
        const TextFormat f{static_cast<Encoding>(encoding), bom, static_cast<LineBreak>(lineBreak)};
        QCOMPARE(statusDetails(3, 7, f, modified), expected);
    }

    void statusPanelFollowsTheCaretAndTheActiveWindow() {
        bvtest::Program p;
        QVERIFY(p.main().preferenceEffects().statusDetailsPanel() == nullptr);
        const QString path = p.path(QStringLiteral("u.htm"));
        // The file starts with the UTF-8 byte order mark and holds a letter of two bytes and an
        // emoji of four. A hex escape in C++ goes on for as long as hex digits follow, so the
        // characters right after these escapes matter: an "a" in place of the "x" would be read as
        // part of the last byte.
        bvtest::writeAll(path, "\xEF\xBB\xBF<P>caf\xC3\xA9 \xF0\x9F\x98\x80x</P>\n<B>\n");
        p.main().openFiles({path});
        choose(p, {{"StatusDetails", true}});
        QLabel* panel = p.main().preferenceEffects().statusDetailsPanel();
        QVERIFY(panel != nullptr && panel->isVisible());
        QCOMPARE(panel->objectName(), QStringLiteral("StatusPanel2"));
        QCOMPARE(panel->text(), QStringLiteral("Ln 1, Col 1   UTF-8 with BOM   LF"));
        // Columns count characters: the emoji is one.
        RichEdit& e = p.editor();
        // "<P>caf" fills columns 1 to 6, the accented letter 7, the space 8 and the emoji 9, so
        // "x" is in column 10. Counted in the QString's 16-bit units the emoji would take two
        // places and the result would be 11.
        e.setSelStart(e.text().indexOf(QLatin1Char('x')));
        // The panel is brought up to date through the event loop, so events are processed before
        // its text is read.
        QCoreApplication::processEvents();
        QCOMPARE(panel->text(), QStringLiteral("Ln 1, Col 10   UTF-8 with BOM   LF"));
        // The caret goes behind the "<" to column 2, and the inserted character moves it on to 3.
        // One step thus checks the line, the column and the mark for a modified page.
        e.setSelStart(e.text().indexOf(QLatin1String("<B>")) + 1);
        e.insertAtCaret(QStringLiteral("x"));
        QCoreApplication::processEvents();
        QCOMPARE(panel->text(), QStringLiteral("Ln 2, Col 3   UTF-8 with BOM   LF   Modified"));
        // The first window is the active one again: its own details show.
        p.main().mdiArea()->setActiveSubWindow(p.main().documents().first());
        QCoreApplication::processEvents();
        QVERIFY(panel->text().startsWith(QStringLiteral("Ln ")));
        QVERIFY(panel->text().contains(QStringLiteral("   CRLF")));
        // The described panels keep their texts and widths.
        QCOMPARE(p.main().StatusPanel0->width(), 500);
        QCOMPARE(p.main().StatusPanel1->width(), 200);
        QCOMPARE(p.main().StatusPanel1->text(), QStringLiteral("Branvel version 3.02"));
        choose(p, {{"StatusDetails", false}});
        // The panel is hidden and not deleted, so the pointer taken while it was showing can still
        // be used. Before the preference was first switched on there was no panel at all.
        QVERIFY(!panel->isVisible());
    }

    // ---- the line number margin's gap ----

    void lineNumbersStandClearOfTheText() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<P>x</P>\r\n").repeated(30));
        const ScintillaCalls& sci = controlOf(e);
        // Where the text begins, and how far that is from the margins before it.
        auto textStart = [&] {
            shown(e);
            return sci.xOfByte(0) + sci.xOffset();
        };
        // All margins are summed, not just the one for the numbers, so what remains is the empty
        // space between the last margin and the first letter.
        auto gap = [&] {
            qsizetype margins = 0;
            for (int m = 0; m < sci.margins(); ++m)
                margins += sci.marginWidth(m);
            return textStart() - margins;
        };
        // The width is measured anew on each call and so follows the font in force, which the
        // second half of the test changes.
        auto digit = [&] { return sci.textWidth(Sci::STYLE_DEFAULT, "9"); };
        const qsizetype plain = textStart();
        choose(p, {{"LineNumbers", true}});
        const qsizetype small = gap();
        // The gap must be at least 4 pixels and a third of a digit's width. Multiplying the gap by
        // 3 avoids a division that would round down: a digit 13 wide needs a gap of 5, where 13 /
        // 3 would let 4 pass.
        QVERIFY2(small >= 4 && small * 3 >= digit(),
                 qPrintable(QStringLiteral("gap %1, digit %2").arg(small).arg(digit())));
        // It grows with the editor's font.
        Preferences::current().apply(
            {{QStringLiteral("EditorFont"), QStringLiteral("DejaVu Sans,28")}});
        const qsizetype large = gap();
        QVERIFY2(large > small && large * 3 >= digit(),
                 qPrintable(QStringLiteral("gap %1, digit %2").arg(large).arg(digit())));
        // Without the numbers the text begins where it always did.
        Preferences::current().apply({{QStringLiteral("EditorFont"), QString()}});
        choose(p, {{"LineNumbers", false}});
        // The font is put back to the default as well as the numbers being switched off, so
        // nothing but a leftover gap or margin could make this differ from the start measured at
        // first.
        QCOMPARE(textStart(), plain);
    }
};

// The macro supplies main with the application object that widgets need. Because the class with
// Q_OBJECT is defined in this source file and not in a header, the moc output has to be included
// here, after the class.
QTEST_MAIN(PreferencesTest)
#include "test_preferences.moc"
