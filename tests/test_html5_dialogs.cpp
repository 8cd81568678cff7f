// "Write HTML5 and CSS": a page built with every element and structure dialog, Center tag and
// the BODY commands, each with its options set, is valid HTML5 for Debian's tidy and holds
// nothing from the HTML standard's list of obsolete features; and Edit tag reads and changes
// what HTML5 mode writes.
#include "test_elements_support.h"

#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/LinkColor.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/Table.h"
#include "document/RichEdit.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace bvtest;
using bv::RichEdit;

namespace {

// Goes through the button itself, so the dialog's own handlers run as they do for a user.
void click(QWidget* dialog, const char* button) {
    control<QPushButton>(dialog, button)->click();
}
// QAbstractButton is the common base of check boxes and radio buttons, so one helper serves
// CheckBox1 as well as RadioButton4.
void check(QWidget* dialog, const char* box, bool on = true) {
    control<QAbstractButton>(dialog, box)->setChecked(on);
}

// The caret just before the end tag of the body.
void toEndOfBody(RichEdit& e) {
    // Searched anew at every call, because each insertion moves the end tag. The search minds
    // case: the BODY commands rewrite the name in the start tag in capitals but leave the end tag
    // as it was.
    e.setSelStart(e.text().indexOf(QLatin1String("</body>")));
}

// Types a word on a line of its own and selects it.
void typeSelected(RichEdit& e, const QString& word) {
    toEndOfBody(e);
    e.insertAtCaret(QStringLiteral("<p>") + word + QStringLiteral("</p>\r\n"));
    // The last occurrence is the word just typed, since it stands right before the end tag; the
    // same word earlier in the page would not be selected by mistake.
    const qsizetype at = e.text().lastIndexOf(word);
    e.setSelStart(at);
    e.setSelLength(word.size());
}

// Builds the page with every dialog, each with its options set.
QString buildPage(Program& p) {
    // The steps share one page and build on each other: each dialog writes at the caret or
    // selection set just before its command is triggered, so that call has to stay ahead of the
    // trigger.
    RichEdit& e = p.editor();
    const auto& forms = p.main().forms;
    e.setText(QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n"
                             "<meta charset=\"utf-8\">\r\n<title>Every dialog</title>\r\n"
                             "</head>\r\n<body>\r\n</body>\r\n</html>\r\n"));

    // The BODY commands: background colour, background image, link colours.
    p.platform().colorAnswers.push_back(QColor(255, 0, 0));
    // The colour answer is queued first because this command asks for a colour at once. The link
    // colours dialog asks when a panel is clicked, so its two answers can follow the trigger.
    p.trigger(QStringLiteral("Backgroundcolor1"));
    p.trigger(QStringLiteral("Backgroundimage1"));
    // The apostrophe is there on purpose: in HTML5 mode the address goes into a CSS url('...') and
    // would end that string early if it were written as it is.
    setEdit(forms.BackImage, "Edit1", QStringLiteral("pics/back's.gif"));
    click(forms.BackImage, "BitBtn1");
    p.trigger(QStringLiteral("Linkcolors1"));
    p.platform().colorAnswers.push_back(QColor(0, 0, 255));
    p.platform().colorAnswers.push_back(QColor(128, 0, 128));
    // The answers are used in the order of the clicks: blue for Panel1, the links, then purple for
    // Panel2, the visited links.
    click(forms.LinkColor, "Panel1");
    click(forms.LinkColor, "Panel2");
    click(forms.LinkColor, "BitBtn1");

    toEndOfBody(e);
    e.insertAtCaret(QStringLiteral("centred\r\n"));
    e.setSelStart(e.text().indexOf(QLatin1String("centred")));
    // The length of "centred", without the line break, so that the tags go round the word alone.
    e.setSelLength(7);
    p.trigger(QStringLiteral("Centertag1"));

    toEndOfBody(e);
    p.trigger(QStringLiteral("Hyperlink1"));
    // The ampersand in the query has to be written in the attribute in a form that tidy accepts.
    setEdit(forms.Hyper, "LinkTo", QStringLiteral("example.org/a?b=1&c=2"));
    setEdit(forms.Hyper, "LinkText", QStringLiteral("a link"));
    click(forms.Hyper, "BitBtn1");

    toEndOfBody(e);
    p.trigger(QStringLiteral("ImageFigure1"));
    QWidget* image = forms.ImageAdd;
    setEdit(image, "Edit1", QStringLiteral("pics/a.gif"));
    check(image, "CheckBox1");
    // The double quotes would end a double-quoted attribute value early unless they are written as
    // character references; the rest of the text would then be read as further attributes.
    setEdit(image, "Edit3", QStringLiteral("A \"quoted\" picture"));
    check(image, "CheckBox5");
    setEdit(image, "Edit6", QStringLiteral("20"));
    check(image, "CheckBox4");
    setEdit(image, "Edit7", QStringLiteral("30"));
    check(image, "CheckBox2");
    setCombo(image, "ComboBox2", QStringLiteral("2"));
    check(image, "CheckBox3");
    // In HTML this value floats the picture to the side, while absmiddle further down sets a
    // picture within its line, so the two pictures take different ways from align to CSS.
    setCombo(image, "ComboBox1", QStringLiteral("left"));
    check(image, "CheckBox6");
    setEdit(image, "Edit4", QStringLiteral("5"));
    setEdit(image, "Edit5", QStringLiteral("6"));
    check(image, "CheckBox7");
    setEdit(image, "Edit8", QStringLiteral("example.org"));
    click(image, "BitBtn1");
    // And one aligned in the line of text, without a link.
    toEndOfBody(e);
    p.trigger(QStringLiteral("ImageFigure1"));
    setEdit(image, "Edit1", QStringLiteral("pics/b.gif"));
    check(image, "CheckBox3");
    setCombo(image, "ComboBox1", QStringLiteral("absmiddle"));
    click(image, "BitBtn1");

    // One plain list and one lettered list, as their styles are written differently. The squares
    // give the "ul type" that everyDialog expects in the described markup.
    for (const QString& style : {QStringLiteral("Squares"), QStringLiteral("Capital letters")}) {
        toEndOfBody(e);
        p.trigger(QStringLiteral("Bullet1"));
        for (const QString& item : {QStringLiteral("one"), QStringLiteral("two")}) {
            setEdit(forms.Bullets, "Edit1", item);
            // Each item has to be added with this button before the next one is typed into the
            // same field.
            click(forms.Bullets, "Button1");
        }
        setCombo(forms.Bullets, "ComboBox1", style);
        click(forms.Bullets, "BitBtn1");
    }

    toEndOfBody(e);
    p.trigger(QStringLiteral("Horizontalline1"));
    // These options yield the "hr noshade" and the "unquoted hr size" that everyDialog looks for
    // in the described markup; in HTML5 mode none of them may be left as an attribute.
    setCombo(forms.HorLine, "ComboBox4", QStringLiteral("3"));
    setEdit(forms.HorLine, "Edit1", QStringLiteral("50"));
    setCombo(forms.HorLine, "ComboBox1", QStringLiteral("Right"));
    check(forms.HorLine, "RadioButton4");
    click(forms.HorLine, "BitBtn1");

    typeSelected(e, QStringLiteral("fonted"));
    p.trigger(QStringLiteral("TextFont1"));
    // A font name with blanks in it, which holds together as one value only if it is quoted.
    setCombo(forms.Fonts, "ComboBox1", QStringLiteral("Times New Roman"));
    setCombo(forms.Fonts, "ComboBox2", QStringLiteral("4"));
    setEdit(forms.Fonts, "Edit1", QStringLiteral("#00FF00"));
    click(forms.Fonts, "BitBtn1");

    toEndOfBody(e);
    p.trigger(QStringLiteral("Backgroundsound1"));
    setEdit(forms.BackSound, "Edit1", QStringLiteral("music.mid"));
    check(forms.BackSound, "CheckBox1");
    // The described markup has a bgsound element for this, which everyDialog expects by name; in
    // HTML5 mode the sound has to be written without that element.
    setCombo(forms.BackSound, "ComboBox1", QStringLiteral("infinite"));
    click(forms.BackSound, "BitBtn1");

    toEndOfBody(e);
    p.trigger(QStringLiteral("Table1"));
    QWidget* table = forms.Tables;
    setCombo(table, "ComboBox1", QStringLiteral("2"));
    setCombo(table, "ComboBox2", QStringLiteral("2"));
    check(table, "CheckBox1");
    check(table, "CheckBox2");
    setEdit(table, "Edit1", QStringLiteral("Caption"));
    check(table, "CheckBox3");
    setEdit(table, "Edit2", QStringLiteral("2"));
    check(table, "CheckBox4");
    setEdit(table, "Edit3", QStringLiteral("4"));
    check(table, "CheckBox5");
    // One size is a plain number and the next a percentage, so both forms have to come out right
    // in either mode.
    setEdit(table, "Edit4", QStringLiteral("100"));
    setEdit(table, "Edit5", QStringLiteral("50%"));
    click(table, "BitBtn1");

    toEndOfBody(e);
    p.trigger(QStringLiteral("Form1"));
    QWidget* form = forms.FormAdd;
    check(form, "RadioButton4"); // GET
    setEdit(form, "Edit1", QStringLiteral("me@example.org"));
    // Adds one component to the form. The settings are pairs parted by semicolons:
    // "Name=r;Value=a&b;CheckBox1=1" puts r and a&b into the fields of those names and ticks
    // CheckBox1.
    const auto component = [&](const QString& kind, const QString& settings) {
        setCombo(form, "ComboBox1", kind);
        for (const QString& s : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = s.section(QLatin1Char('='), 0, 0);
            // Takes everything behind the first equals sign, so a value may hold one itself, and
            // "Size=" gives an empty text that clears the field.
            const QString value = s.section(QLatin1Char('='), 1);
            // A name that belongs to no line edit is taken for a check box or radio button, where
            // "1" means on and anything else off.
            if (auto* edit = form->findChild<QLineEdit*>(name))
                edit->setText(value);
            else
                check(form, qPrintable(name), value == QLatin1String("1"));
        }
        // The dialog stays in use for the next component; the form is finished with BitBtn3 after
        // the last one.
        click(form, "BitBtn1");
    };
    component(QStringLiteral("Textbox"), QStringLiteral("Name=email;Size=20"));
    component(QStringLiteral("Passwordbox"), QStringLiteral("Name=secret;Size="));
    component(QStringLiteral("Radiobutton"), QStringLiteral("Name=r;Value=a&b;CheckBox1=1"));
    component(QStringLiteral("Checkbox"), QStringLiteral("Name=c;Value=yes;CheckBox1=0"));
    component(QStringLiteral("Textarea"), QStringLiteral("Name=t;Rows=3;Columns=40"));
    component(QStringLiteral("Listbox"), QStringLiteral("Name=l;Size=2;CheckBox2=1"));
    // The entries of a list box come from a dialog of their own, which has to be filled in and
    // closed before the next component is chosen.
    setEdit(forms.Listboxs, "Value", QStringLiteral("v1"));
    setEdit(forms.Listboxs, "Text", QStringLiteral("One"));
    click(forms.Listboxs, "BitBtn1");
    click(forms.Listboxs, "BitBtn2");
    component(QStringLiteral("Submit button"), QStringLiteral("Name=Send"));
    component(QStringLiteral("Reset button"), QStringLiteral("Name=Clear"));
    click(form, "BitBtn3");
    // Read after the form dialog is finished, so that the form is part of the page.
    return e.text();
}

// The elements the HTML standard lists as obsolete, and its obsolete attributes: on every
// element, or on the elements named.
const char* const ObsoleteElements[] = {
    "applet",  "acronym", "bgsound", "dir",      "frame",    "frameset", "noframes",
    "isindex", "keygen",  "listing", "menuitem", "nextid",   "noembed",  "plaintext",
    "rb",      "rtc",     "strike",  "xmp",      "basefont", "big",      "blink",
    "center",  "font",    "marquee", "multicol", "nobr",     "spacer",   "tt"};
// The star stands for every element. Other rows hold for the named element alone: width is listed
// for hr, table, td and th but not for img, where HTML5 still allows it. The names are in lower
// case because findings() lowers what it reads before comparing.
const std::pair<const char*, const char*> ObsoleteAttributes[] = {{"*", "align"},
                                                                  {"*", "bgcolor"},
                                                                  {"*", "valign"},
                                                                  {"*", "background"},
                                                                  {"a", "charset"},
                                                                  {"a", "coords"},
                                                                  {"a", "shape"},
                                                                  {"a", "name"},
                                                                  {"a", "rev"},
                                                                  {"a", "urn"},
                                                                  {"a", "methods"},
                                                                  {"body", "alink"},
                                                                  {"body", "link"},
                                                                  {"body", "text"},
                                                                  {"body", "vlink"},
                                                                  {"body", "marginheight"},
                                                                  {"body", "marginwidth"},
                                                                  {"body", "leftmargin"},
                                                                  {"body", "topmargin"},
                                                                  {"br", "clear"},
                                                                  {"form", "accept"},
                                                                  {"hr", "color"},
                                                                  {"hr", "noshade"},
                                                                  {"hr", "size"},
                                                                  {"hr", "width"},
                                                                  {"img", "border"},
                                                                  {"img", "hspace"},
                                                                  {"img", "vspace"},
                                                                  {"img", "longdesc"},
                                                                  {"img", "lowsrc"},
                                                                  {"img", "name"},
                                                                  {"input", "usemap"},
                                                                  {"li", "type"},
                                                                  {"ol", "compact"},
                                                                  {"ul", "compact"},
                                                                  {"ul", "type"},
                                                                  {"table", "border"},
                                                                  {"table", "cellpadding"},
                                                                  {"table", "cellspacing"},
                                                                  {"table", "frame"},
                                                                  {"table", "rules"},
                                                                  {"table", "summary"},
                                                                  {"table", "width"},
                                                                  {"table", "height"},
                                                                  {"td", "width"},
                                                                  {"td", "height"},
                                                                  {"td", "nowrap"},
                                                                  {"td", "abbr"},
                                                                  {"td", "axis"},
                                                                  {"th", "width"},
                                                                  {"th", "height"},
                                                                  {"tr", "height"}};

// Every obsolete element or attribute the page holds, and every attribute value that stands
// without quotes, as "element", "element attribute" or "unquoted element attribute".
QStringList findings(const QString& page) {
    // Matches start tags only: an end tag has a slash and a doctype an exclamation mark where a
    // letter is required. The tag is taken to end at the first ">", even one inside an attribute
    // value.
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    // Group 1 is the name and group 3 the value with its quotes. The value is optional, so a bare
    // noshade matches with an empty group 3. A double-quoted value is taken whole, so the single
    // quotes of a CSS url('...') inside it start no new attribute.
    static const QRegularExpression attribute(
        QStringLiteral("([^\\s=\"'/]+)(\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s\"'>]+))?"));
    QStringList out;
    for (auto t = tag.globalMatch(page); t.hasNext();) {
        const QRegularExpressionMatch m = t.next();
        // HTML names ignore case, and the described markup writes capitals such as CENTER.
        const QString name = m.captured(1).toLower();
        for (const char* obsolete : ObsoleteElements)
            if (name == QLatin1String(obsolete)) out << name;
        for (auto a = attribute.globalMatch(m.captured(2)); a.hasNext();) {
            const QRegularExpressionMatch am = a.next();
            const QString attr = am.captured(1).toLower();
            // For a tag <HR SIZE=3 NOSHADE> this adds "hr size" and "hr noshade", and the check
            // below adds "unquoted hr size". A feature used twice is listed twice.
            for (const auto& [element, obsolete] : ObsoleteAttributes)
                if ((qstrcmp(element, "*") == 0 || name == QLatin1String(element)) &&
                    attr == QLatin1String(obsolete))
                    out << name + QLatin1Char(' ') + attr;
            // Only double quotes count as quotes here, so a value in single quotes is listed too.
            // An attribute without any value is not.
            if (!am.captured(3).isEmpty() && !am.captured(3).startsWith(QLatin1Char('"')))
                out << QStringLiteral("unquoted ") + name + QLatin1Char(' ') + attr;
        }
    }
    return out;
}

// What Debian's tidy says of a page: its warnings and errors, one a line.
QString tidyReport(const QTemporaryDir& dir, const QString& page) {
    QFile file(dir.filePath(QStringLiteral("page.htm")));
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0) return {};
    // Closing writes out what is still buffered, so that tidy reads the whole page.
    file.close();
    QProcess tidy;
    // tidy sends its messages to the standard error stream; without merging the channels,
    // readAll() would return none of them.
    tidy.setProcessChannelMode(QProcess::MergedChannels);
    // With -e tidy reports problems without printing the page, and -q drops its general remarks,
    // so a valid page gives an empty report.
    tidy.start(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"),
                                        QStringLiteral("-utf8"), file.fileName()});
    // Also reached when tidy cannot be started. The text is not empty, so everyDialog fails on it
    // in HTML5 mode and shows it.
    if (!tidy.waitForFinished(30000)) return QStringLiteral("tidy did not finish");
    return QString::fromUtf8(tidy.readAll()).trimmed();
}

} // namespace

// Each test makes its own Program, but the preferences are reached through one shared object, so
// the tests depend on init() to start from the same settings.
class Html5DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again for every data row, so WriteHtml5
    // turned on by one case is not still on in the next.
    void init() { bv::Preferences::current().reset(); }

    void everyDialog_data() {
        QTest::addColumn<bool>("html5");
        QTest::newRow("HTML5 and CSS") << true;
        QTest::newRow("the described markup") << false;
    }
    // With the preference on, tidy finds nothing and no obsolete feature or unquoted value
    // stands in the page; the same page written as described is full of them, so both checks
    // see what they look for.
    void everyDialog() {
        QFETCH(bool, html5);
        // Looked up first, so that a machine without tidy skips the test before any page is built.
        if (QStandardPaths::findExecutable(QStringLiteral("tidy")).isEmpty())
            QSKIP("Debian's tidy is not installed (scripts/deps installs it)");
        Program p;
        // Set before the page is built, because the dialogs choose their markup by it as they
        // write.
        bv::Preferences::current().apply(
            {{QStringLiteral("WriteHtml5"), html5 ? QStringLiteral("1") : QStringLiteral("0")}});
        const QString page = buildPage(p);
        // A notice would mean that a dialog complained about its input. Failing here shows its
        // words, which say more than an element missing from the page later on.
        QVERIFY2(p.platform().texts(QStringLiteral("notice")).isEmpty(),
                 qPrintable(p.platform().texts(QStringLiteral("notice")).join(u'\n')));
        const QString report = tidyReport(p.dir(), page);
        const QStringList found = findings(page);
        if (html5) {
            QVERIFY2(report.isEmpty(), qPrintable(report));
            // The message holds the findings and then the whole page, so that the place can be
            // found from the test's output.
            QVERIFY2(found.isEmpty(),
                     qPrintable(found.join(u'\n') + QStringLiteral("\n\n") + page));
        } else {
            // These have to be among the findings, and others may be there too. The last one
            // proves that the check for quotes works, the others that elements and attributes are
            // found.
            for (const char* expected :
                 {"font", "center", "bgsound", "hr noshade", "img border", "table cellpadding",
                  "ul type", "body bgcolor", "unquoted hr size"})
                QVERIFY2(found.contains(QLatin1String(expected)), expected);
            // This is tidy's own wording, so the check depends on the installed tidy still using
            // it.
            QVERIFY(report.contains(QLatin1String("<font> element removed from HTML5")));
        }
    }

    // The BODY commands in HTML5 mode keep one style on the tag (named in the case of the tag's
    // name, as every attribute an edit adds): a second colour replaces the first, an image joins
    // it, a cancelled colour dialog gives the word back alone; each command is one step of undo.
    void bodyCommandsShareTheStyle() {
        Program p;
        bv::Preferences::current().apply({{QStringLiteral("WriteHtml5"), QStringLiteral("1")}});
        RichEdit& e = p.editor();
        // The class attribute is there to show that the commands keep what the tag already has and
        // put the style behind it.
        e.setText(QStringLiteral("<html><body class=\"x\">t</body></html>"));
        p.platform().colorAnswers.push_back(QColor(255, 0, 0));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        QCOMPARE(e.text(),
                 QStringLiteral("<html><BODY class=\"x\" STYLE=\"background-color:#FF0000\">"
                                "t</body></html>"));
        // An empty answer stands for a cancelled colour dialog.
        p.platform().colorAnswers.push_back(std::nullopt);
        p.trigger(QStringLiteral("Backgroundcolor1"));
        QCOMPARE(e.text(),
                 QStringLiteral("<html><BODY class=\"x\" STYLE=\"background-color:#FF0000\">"
                                "t</body></html>"));
        p.platform().colorAnswers.push_back(QColor(0, 255, 0));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        p.trigger(QStringLiteral("Backgroundimage1"));
        setEdit(p.main().forms.BackImage, "Edit1", QStringLiteral("b.gif"));
        click(p.main().forms.BackImage, "BitBtn1");
        const QString both = QStringLiteral(
            "<html><BODY class=\"x\" STYLE=\"background-color:#00FF00;background-image:url("
            "'FILE://b.gif')\">t</body></html>");
        QCOMPARE(e.text(), both);
        // The dialog's step, then the command's, which took the word out.
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(e.text(), QStringLiteral("<html>< class=\"x\" STYLE=\"background-color:#00FF00\">"
                                          "t</body></html>"));
        // The second undo takes back the command's own change, so the tag's name returns, while
        // the green set by the command before it stays.
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(e.text(),
                 QStringLiteral("<html><BODY class=\"x\" STYLE=\"background-color:#00FF00\">"
                                "t</body></html>"));
    }

    // The same selection in both modes: the result differs in the markup alone, not in where the
    // tags stand.
    void centreTag_data() {
        QTest::addColumn<bool>("html5");
        QTest::addColumn<QString>("result");
        QTest::newRow("described") << false << "a <CENTER>b</CENTER> c";
        QTest::newRow("HTML5") << true << "a <div style=\"text-align:center\">b</div> c";
    }
    void centreTag() {
        QFETCH(bool, html5);
        QFETCH(QString, result);
        Program p;
        bv::Preferences::current().apply(
            {{QStringLiteral("WriteHtml5"), html5 ? QStringLiteral("1") : QStringLiteral("0")}});
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("a b c"));
        // Position 2 with length 1 selects just the b, so the blanks on both sides have to stay
        // outside the tags.
        e.setSelStart(2);
        e.setSelLength(1);
        p.trigger(QStringLiteral("Centertag1"));
        QCOMPARE(e.text(), result);
        // One undo has to remove the start tag and the end tag together.
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(e.text(), QStringLiteral("a b c"));
    }

    void linkColours_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("result");
        // The colours answered below, as hexadecimal: 0, 0, 255 becomes #0000FF, and 128, 0, 128
        // becomes #800080, since 128 is 80 in hexadecimal.
        const QString rule =
            QStringLiteral("<style>a:link{color:#0000FF}a:visited{color:#800080}</style>");
        // With a head present the rule goes in as its last entry, followed by a line break, right
        // before the end tag.
        QTest::newRow("into the head")
            << "<html><head><title>t</title></head>\r\n<body>x</body></html>"
            << "<html><head><title>t</title>" + rule + "\r\n</head>\r\n<BODY>x</body></html>";
        // Without a head one is made for the rule and put directly before the body tag, inside the
        // html element.
        QTest::newRow("a head of its own")
            << "<html><body>x</body></html>"
            << "<html><head>" + rule + "</head>\r\n<BODY>x</body></html>";
        // The search for the head's end has to stop at the body: the stray end tag in the text
        // must be passed over and a new head made before the body.
        QTest::newRow("a head after the body is not the page's")
            << "<body>x</body><p>&lt;/head&gt;</head>"
            << "<head>" + rule + "</head>\r\n<BODY>x</body><p>&lt;/head&gt;</head>";
    }
    // In HTML5 mode the link colours are a rule in the page's head, one step of undo.
    void linkColours() {
        QFETCH(QString, page);
        QFETCH(QString, result);
        Program p;
        bv::Preferences::current().apply({{QStringLiteral("WriteHtml5"), QStringLiteral("1")}});
        RichEdit& e = p.editor();
        e.setText(page);
        p.trigger(QStringLiteral("Linkcolors1"));
        p.platform().colorAnswers.push_back(QColor(0, 0, 255));
        p.platform().colorAnswers.push_back(QColor(128, 0, 128));
        click(p.main().forms.LinkColor, "Panel1");
        click(p.main().forms.LinkColor, "Panel2");
        click(p.main().forms.LinkColor, "BitBtn1");
        // The body tag comes back in capitals here too, although the colours are no longer written
        // on it.
        QCOMPARE(e.text(), result);
        p.trigger(QStringLiteral("Undo1"));
        // Checks just that the rule is gone after a single undo and does not compare the rest of
        // the page.
        QVERIFY(!e.text().contains(QLatin1String("<style>")));
    }

    // Frame-set pages have no HTML5 form: the frames page dialogs say so while the preference
    // is on, and write the same page in either mode.
    void framesPagesSayTheyAreHtml4() {
        Program p;
        // The list names the base type because the two dialogs are of different classes; one loop
        // can then drive both.
        for (bv::FramesPageDialog* d : std::initializer_list<bv::FramesPageDialog*>{
                 p.main().forms.Frames1, p.main().forms.Frames2}) {
            QLabel* note = control<QLabel>(d, "Html5Note");
            QStringList pages;
            // Off comes first, so pages.at(0) is the page written without the preference and
            // pages.at(1) the one written with it.
            for (const bool html5 : {false, true}) {
                bv::Preferences::current().apply(
                    {{QStringLiteral("WriteHtml5"),
                      html5 ? QStringLiteral("1") : QStringLiteral("0")}});
                // The dialog object is the same in both rounds, so it has to look at the
                // preference again each time it is shown for the note to follow.
                d->showDialog();
                QCOMPARE(note->isVisible(), html5);
                click(d, "BitBtn1");
                pages << p.editor().text();
            }
            QCOMPARE(pages.at(1), pages.at(0));
            // Without this check two pages that both lack the frame set would pass the comparison
            // above.
            QVERIFY(pages.at(0).contains(QLatin1String("<FRAMESET")));
        }
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included
// below for its slots to be found and linked.
QTEST_MAIN(Html5DialogsTest)
#include "test_html5_dialogs.moc"
