// Edit tag: the dialogs opened on an element already on the page, driven through their
// controls in a running program; and files on disk written relative to the page.
#include "test_elements_support.h"

#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/LinkColor.h"
#include "dialogs/elements/XLink.h"
#include "dialogs/structures/Table.h"
#include "document/RichEdit.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace bvtest;
using bv::RichEdit;

namespace {

// Puts a page into the editor with the caret where "|" stands, and runs Edit tag.
void editAt(Program& p, const QString& marked) {
    // The marked text must hold a bar: its index becomes the caret, and that one character is
    // taken out before the page is loaded. For "te|xt" the page is "text" and the caret 2.
    RichEdit& e = p.editor();
    QString page = marked;
    const qsizetype caret = page.indexOf(QLatin1Char('|'));
    page.remove(caret, 1);
    e.setText(page);
    // The caret is set after the text, because the offset counts in the new page, and before the
    // command, which looks for a tag where the caret stands.
    e.setSelStart(caret);
    p.trigger(QStringLiteral("Edittag1"));
}

// Finds a dialog by object name among the children of this program's main window. A name that does
// not exist ends the whole run through qFatal, so callers use the result without a null check.
QWidget* dialogNamed(Program& p, const QString& name) {
    // topLevelWidgets() lists hidden windows too, which editCaptions needs: it fetches the dialog
    // and reads its captions before the first Edit tag has shown it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->parent() == &p.main()) return w;
    qFatal("no dialog %s", qPrintable(name));
}

void click(QWidget* dialog, const char* button) {
    // click() runs the connected slots before it returns, so the page and the dialog can be
    // compared on the next line. A disabled button ignores it.
    control<QPushButton>(dialog, button)->click();
}

// The pages of every kind of tag, written by hand: lower case, single quotes, attributes no
// dialog knows.
struct Kind {
    // The name doubles as the Qt Test row name. The marked page holds one bar, the caret's place,
    // and dialog and confirm are object names looked up at run time.
    const char* name;
    const char* marked;
    const char* dialog;
    const char* confirm;
};
// The tests address these entries by position, for example 3 for the line and 8 for the list, so a
// new kind belongs at the end. An entry put in the middle would shift the numbers in the data
// functions below. The last two confirm with BitBtn3, the others with BitBtn1.
const Kind Kinds[] = {
    {"link", "<p><a href='http://x.org/a' class=k title=\"t &amp; u\">li|nk</a></p>", "THyper",
     "BitBtn1"},
    {"image", "<img src='pics/a.gif' alt='A' data-x=1 wi|dth=20>", "TImageAdd", "BitBtn1"},
    {"image in a link",
     "<a href='page.htm' target=_top>\r\n <im|g src=\"FILE://C:\\p.gif\" border=2></a>",
     "TImageAdd", "BitBtn1"},
    {"line", "<hr size=2 width='50%' no|shade class=z>", "THorLine", "BitBtn1"},
    {"font", "<font face='Times New Roman' color=#ff0000 class=q>te|xt</font>", "TFonts",
     "BitBtn1"},
    {"link colours", "<bo|dy link='#112233' vlink=#445566 onload='x()'>", "TLinkColor", "BitBtn1"},
    {"background image", "<bo|dy background='back.gif' bgcolor=red>", "TBackImage", "BitBtn1"},
    {"background sound", "<bgsound src='a.mid' loop=3 bal|ance=0>", "TBackSound", "BitBtn1"},
    {"list", "<ul type=square cl|ass=l>\r\n<li>one</li>\r\n  <li>two\r\n</ul>", "TBullets",
     "BitBtn1"},
    {"table",
     "<table border=1 cellpadding='4' sum|mary=s>\r\n<caption>Cap</caption>\r\n<tr><td>x</td>"
     "</tr></table>",
     "TTables", "BitBtn1"},
    {"form", "<form action='mailto:a@b' method=post na|me=f>", "TFormAdd", "BitBtn3"},
    {"check box", "<input type='checkbox' name=c value='v' checked i|d=i>", "TFormAdd", "BitBtn3"},
};

// Edit tag on the kind's page, the controls set, then the dialog's confirm button.
QWidget* changeAndConfirm(Program& p, const Kind& k, const QString& settings) {
    // The controls are set after Edit tag has opened the dialog, since opening fills them from the
    // tag. The returned dialog is a child of the main window and must not be used once the Program
    // is gone.
    editAt(p, QString::fromUtf8(k.marked));
    QWidget* d = dialogNamed(p, QLatin1String(k.dialog));
    setControls(p, d, settings);
    click(d, k.confirm);
    return d;
}

QString unmarked(const char* marked) {
    // Takes out every bar, where editAt takes out the first. The two agree as long as a page has
    // exactly one, so a page with a bar in its own text cannot be used here.
    return QString::fromUtf8(marked).remove(QLatin1Char('|'));
}

} // namespace

// The slots ending in _data supply the rows for the test of the same name. Each test builds its
// own Program, so editor, dialogs and recorded messages start fresh, while the preferences are
// shared by the whole process.
class EditTagTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. bothForms and relativePaths
    // leave their preferences set, and without the reset WriteHtml5 or RelativePaths would carry
    // over into the next row.
    void init() { bv::Preferences::current().reset(); }

    void unchanged_data() {
        QTest::addColumn<int>("kind");
        // The row holds the index into Kinds, not the entry. A kind added to the table is covered
        // here and in cancel without further changes.
        for (int i = 0; i < int(std::size(Kinds)); ++i)
            QTest::newRow(Kinds[i].name) << i;
    }
    // Opened and confirmed without a change, every kind of tag keeps its bytes, and the
    // dialog is left for its own work.
    void unchanged() {
        QFETCH(int, kind);
        const Kind& k = Kinds[kind];
        Program p;
        editAt(p, QString::fromUtf8(k.marked));
        QWidget* d = dialogNamed(p, QLatin1String(k.dialog));
        QVERIFY(d->isVisible());
        // Checked before the click as well as after it, so a failure tells whether opening or
        // confirming raised the notice.
        QVERIFY(p.platform().texts(QStringLiteral("notice")).isEmpty());
        click(d, k.confirm);
        QCOMPARE(p.editor().text(), unmarked(k.marked));
        QVERIFY(!d->isVisible());
        QVERIFY(p.platform().texts(QStringLiteral("notice")).isEmpty());
    }

    // A row gives the kind, the settings as name=value pairs joined by semicolons, and the
    // complete page expected afterwards. Comparing the complete page also catches changes outside
    // the edited attribute.
    void oneChange_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("result");
        QTest::newRow("link: address")
            << 0 << "LinkTo=x.org/b"
            << "<p><a href='http://x.org/b' class=k title=\"t &amp; u\">link</a></p>";
        // The scheme is written in the spelling of the setting, capitals included, while the rest
        // of the address comes from the untouched LinkTo.
        QTest::newRow("link: scheme") << 0 << "ComboBox1=FTP://"
                                      << "<p><a href='FTP://x.org/a' class=k title=\"t &amp; u\">"
                                         "link</a></p>";
        // The text goes between the tags as HTML: the typed <b> stays markup and is not turned
        // into &lt;b&gt;.
        QTest::newRow("link: text") << 0 << "LinkText=other <b>text</b>"
                                    << "<p><a href='http://x.org/a' class=k title=\"t &amp; u\">"
                                       "other <b>text</b></a></p>";
        // Both scheme and address have to be emptied. Then the href goes as a whole, not left as
        // href='', and the A element stays with its other attributes.
        QTest::newRow("link: address emptied") << 0 << "ComboBox1=;LinkTo="
                                               << "<p><a class=k title=\"t &amp; u\">link</a></p>";
        QTest::newRow("image: alternative text unchecked")
            << 1 << "CheckBox1=0"
            << "<img src='pics/a.gif' data-x=1 width=20>";
        // An attribute already there is changed in place and keeps its form, so width=20 becomes
        // width=30 without quotes. The new height goes behind the last attribute, in the single
        // quotes this tag uses elsewhere.
        QTest::newRow("image: width and a new height")
            << 1 << "Edit7=30;CheckBox5=1;Edit6=10"
            << "<img src='pics/a.gif' alt='A' data-x=1 width=30 height='10'>";
        // The value stands in single quotes, so the apostrophe has to become &#39;. Written
        // plainly it would end the attribute after "it".
        QTest::newRow("image: alternative text with a quote")
            << 1 << "Edit3=it's"
            << "<img src='pics/a.gif' alt='it&#39;s' data-x=1 width=20>";
        // Edit8 belongs to the A around the image. The image tag and the line break between the
        // two tags must come through untouched.
        QTest::newRow("image in a link: the link's address")
            << 2 << "Edit8=other.htm"
            << "<a href='other.htm' target=_top>\r\n <img src=\"FILE://C:\\p.gif\" border=2></a>";
        // Both link tags go, and with them the line break and the space that stood between <a> and
        // <img>.
        QTest::newRow("image in a link: the link unchecked")
            << 2 << "CheckBox7=0"
            << "<img src=\"FILE://C:\\p.gif\" border=2>";
        // Inside a link the border is written as 0 and not removed, because older browsers draw a
        // border round a linked image that has no BORDER attribute.
        QTest::newRow("image in a link: the border unchecked")
            << 2 << "CheckBox2=0"
            << "<a href='page.htm' target=_top>\r\n <img src=\"FILE://C:\\p.gif\" border=0></a>";
        QTest::newRow("image: a link around it")
            << 1 << "CheckBox7=1;Edit8=x.org"
            << "<A HREF=\"HTTP://x.org\" ><img src='pics/a.gif' alt='A' data-x=1 width=20></A>";
        QTest::newRow("line: shaded again") << 3 << "RadioButton3=1"
                                            << "<hr size=2 width='50%' class=z>";
        // The unit is part of the value: '50%' becomes '400' when the radio button for pixels is
        // set along with the number.
        QTest::newRow("line: width in pixels") << 3 << "RadioButton2=1;Edit1=400"
                                               << "<hr size=2 width='400' noshade class=z>";
        QTest::newRow("font: a size added")
            << 4 << "ComboBox2=3"
            << "<font face='Times New Roman' color=#ff0000 class=q size='3'>text</font>";
        QTest::newRow("font: face emptied") << 4 << "ComboBox1="
                                            << "<font color=#ff0000 class=q>text</font>";
        // The colour is given as #00ff00 and written in capitals. The vlink value had no quotes
        // and gets none, and the link colour beside it keeps its own form.
        QTest::newRow("link colours: followed link chosen")
            << 5 << "Panel2=#00ff00"
            << "<body link='#112233' vlink=#00FF00 onload='x()'>";
        QTest::newRow("background image: from the web")
            << 6 << "RadioButton2=1;Edit2=http://h/b.gif"
            << "<body background='http://h/b.gif' bgcolor=red>";
        QTest::newRow("background sound: no repeats") << 7 << "CheckBox1=0"
                                                      << "<bgsound src='a.mid' balance=0>";
        // Numbered means another element, so the start tag and the end tag both change from ul to
        // ol. The type goes, since plain numbers are what an OL shows without one. The items stay
        // as written, also the one without </li>.
        QTest::newRow("list: numbered") << 8 << "ComboBox1=Numbers"
                                        << "<ol class=l>\r\n<li>one</li>\r\n  <li>two\r\n</ol>";
        // Letters need a type: square becomes A in the same place and again without quotes, unlike
        // the plain numbers above, where the attribute disappears.
        QTest::newRow("list: capital letters")
            << 8 << "ComboBox1=Capital letters"
            << "<ol type=A class=l>\r\n<li>one</li>\r\n  <li>two\r\n</ol>";
        QTest::newRow("table: caption text")
            << 9 << "Edit1=New"
            << "<table border=1 cellpadding='4' summary=s>\r\n<caption>New</caption>\r\n<tr><td>x"
               "</td></tr></table>";
        // The caption goes together with the line break behind it, so no empty line is left
        // between the table tag and the first row.
        QTest::newRow("table: caption unchecked")
            << 9 << "CheckBox2=0"
            << "<table border=1 cellpadding='4' summary=s>\r\n<tr><td>x</td></tr></table>";
        // Two changes in one confirmation: border is removed, and cellspacing goes behind summary,
        // the last attribute, in the quotes cellpadding has. CheckBox3 has to be set as well as
        // Edit2 for the spacing to count.
        QTest::newRow("table: border unchecked, spacing added")
            << 9 << "CheckBox1=0;CheckBox3=1;Edit2=2"
            << "<table cellpadding='4' summary=s cellspacing='2'>\r\n<caption>Cap</caption>\r\n"
               "<tr><td>x</td></tr></table>";
        QTest::newRow("form: method") << 10 << "RadioButton4=1"
                                      << "<form action='mailto:a@b' method=Get name=f>";
        // The field holds the address without mailto:, which is put back on writing: c@d becomes
        // mailto:c@d.
        QTest::newRow("form: action") << 10 << "Edit1=c@d"
                                      << "<form action='mailto:c@d' method=post name=f>";
        QTest::newRow("check box: unchecked") << 11 << "CheckBox1=0"
                                              << "<input type='checkbox' name=c value='v' id=i>";
        // An emptied value takes the attribute away, while checked, which has no value of its own,
        // must not be mistaken for an empty one and stays.
        QTest::newRow("check box: value emptied") << 11 << "Value="
                                                  << "<input type='checkbox' name=c checked id=i>";
    }
    // A field changed changes only its attribute, in one step that undo takes back.
    void oneChange() {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        QFETCH(QString, result);
        const Kind& k = Kinds[kind];
        Program p;
        changeAndConfirm(p, k, settings);
        QCOMPARE(p.editor().text(), result);
        // One undo has to be enough even where the change touches several places, such as the two
        // tags of a list or of a removed link.
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(p.editor().text(), unmarked(k.marked));
    }

    // Several rows set more than one field, so that text boxes, combo boxes and radio buttons are
    // seen to keep their values together after one confirmation.
    void fieldsKeepWhatWasWritten_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("settings");
        QTest::newRow("link") << 0 << "LinkTo=x.org/b;LinkText=other";
        QTest::newRow("image") << 1 << "Edit3=B;Edit7=30";
        QTest::newRow("line") << 3 << "ComboBox4=3;Edit1=40;RadioButton2=1;RadioButton3=1";
        QTest::newRow("font") << 4 << "ComboBox2=3;ComboBox1=Courier";
        QTest::newRow("background image") << 6 << "Edit1=other.gif";
        QTest::newRow("background sound") << 7 << "Edit1=b.mid;ComboBox1=2";
        QTest::newRow("list") << 8 << "ComboBox1=Numbers";
        QTest::newRow("table") << 9 << "Edit1=New;CheckBox3=1;Edit2=2";
        QTest::newRow("form") << 10 << "Edit1=c@d;RadioButton4=1";
        QTest::newRow("check box") << 11 << "Value=w;CheckBox1=0";
    }
    // After the confirm button of an edit, every dialog's fields keep what was written: the
    // same as after a Continue for a new element that does not reset them.
    void fieldsKeepWhatWasWritten() {
        QFETCH(int, kind);
        QFETCH(QString, settings);
        const Kind& k = Kinds[kind];
        Program p;
        QWidget* d = changeAndConfirm(p, k, settings);
        QVERIFY(!d->isVisible());
        // The edit must really have written something. If the confirmation had done nothing,
        // unchanged fields would prove nothing.
        QVERIFY(p.editor().text() != unmarked(k.marked));
        for (const QString& setting : settings.split(QLatin1Char(';'))) {
            // Splits at the first equals sign, and the value is everything behind it: "Edit7=30"
            // gives "Edit7" and "30".
            const QString name = setting.section(QLatin1Char('='), 0, 0);
            const QString value = setting.section(QLatin1Char('='), 1);
            // The setting does not say what kind of control it names, so it is looked up as a
            // plain widget and the casts decide what to compare: the text of a line edit, the
            // current text of a combo box, or the checked state of a button, with "1" for checked.
            QWidget* w = d->findChild<QWidget*>(name);
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                QCOMPARE(edit->text(), value);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                QCOMPARE(combo->currentText(), value);
            else if (auto* box = qobject_cast<QAbstractButton*>(w))
                QCOMPARE(box->isChecked(), value == QLatin1String("1"));
        }
    }

    // html5 sets the WriteHtml5 preference: true expects changes written as CSS, false as
    // attributes. The rows called "described mode" are those with false.
    void bothForms_data() {
        QTest::addColumn<bool>("html5");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("result");
        // With no settings the result equals the page, which makes bothForms return before its
        // undo check.
        QTest::newRow("line in CSS, untouched")
            << true << "<hr st|yle=\"height:2px;width:50%;border:none\">"
            << "THorLine"
            << ""
            << "<hr style=\"height:2px;width:50%;border:none\">";
        QTest::newRow("line in CSS: size") << true << "<hr st|yle=\"height:2px;width:50%\">"
                                           << "THorLine"
                                           << "ComboBox4=4"
                                           << "<hr style=\"height:4px;width:50%\">";
        // A line without shading is two declarations here, border:none and background-color:gray.
        // Both go when it is shaded again, and clear:both, which the dialog has no field for,
        // stays.
        QTest::newRow("line in CSS: shaded again, its own declaration kept")
            << true << "<hr st|yle=\"border:none;background-color:gray;clear:both\">"
            << "THorLine"
            << "RadioButton3=1"
            << "<hr style=\"clear:both\">";
        // The changed size moves from its attribute into a style, while the width nobody touched
        // stays an attribute. Converting the whole tag at once would fail this row.
        QTest::newRow("line with SIZE in HTML5 mode: size")
            << true << "<hr si|ze=\"2\" width=\"50%\">"
            << "THorLine"
            << "ComboBox4=4"
            << "<hr width=\"50%\" style=\"height:4px\">";
        // The opposite direction: height:2px was the only declaration, so the style attribute goes
        // completely and is not left as style="".
        QTest::newRow("line in CSS in the described mode: size")
            << false << "<hr st|yle=\"height:2px\">"
            << "THorLine"
            << "ComboBox4=4"
            << "<hr size=\"4\">";
        // Size 3 is written as the CSS keyword medium and goes behind the existing declarations.
        // The single quotes round the font name must survive inside the double-quoted style.
        QTest::newRow("font span: a size")
            << true << "<span style=\"font-family:'Times New Roman';color:#ff0000\">te|xt</span>"
            << "TFonts"
            << "ComboBox2=3"
            << "<span style=\"font-family:'Times New Roman';color:#ff0000;font-size:medium\">"
               "text</span>";
        // The element stays FONT and does not become a SPAN. Its face moves into a style, and the
        // untouched color remains an attribute.
        QTest::newRow("font tag in HTML5 mode: face")
            << true << "<font face=\"Arial\" color=\"red\">te|xt</font>"
            << "TFonts"
            << "ComboBox1=Verdana"
            << "<font color=\"red\" style=\"font-family:Verdana\">text</font>";
        // This image is in no link, so the border declaration is simply removed, where the linked
        // image in oneChange gets border=0.
        QTest::newRow("image in CSS: border unchecked")
            << true << "<img src=\"a.gif\" alt=\"\" sty|le=\"border:2px solid;float:left\">"
            << "TImageAdd"
            << "CheckBox2=0"
            << "<img src=\"a.gif\" alt=\"\" style=\"float:left\">";
        QTest::newRow("image in CSS: aligned right")
            << true << "<img src=\"a.gif\" alt=\"\" sty|le=\"margin:6px 5px;float:left\">"
            << "TImageAdd"
            << "ComboBox1=right"
            << "<img src=\"a.gif\" alt=\"\" style=\"margin:6px 5px;float:right\">";
        QTest::newRow("audio: no repeats") << true << "<audio src=\"a.mid\" autopl|ay loop></audio>"
                                           << "TBackSound"
                                           << "CheckBox1=0"
                                           << "<audio src=\"a.mid\" autoplay></audio>";
        QTest::newRow("background image in the style")
            << true << "<bo|dy style=\"background-image:url('a.gif');color:red\">"
            << "TBackImage"
            << "Edit1=b.gif"
            << "<body style=\"background-image:url('b.gif');color:red\">";
        QTest::newRow("list in CSS: circles")
            << true << "<ul st|yle=\"list-style-type:square\">\r\n  <li>one</li>\r\n</ul>"
            << "TBullets"
            << "ComboBox1=Circles"
            << "<ul style=\"list-style-type:circle\">\r\n  <li>one</li>\r\n</ul>";
        // HTML5 still allows TYPE on an OL, so the letters stay an attribute even in this mode,
        // while ul becomes ol at both ends.
        QTest::newRow("list with TYPE in HTML5 mode: squares, then letters")
            << true << "<ul ty|pe=circle>\r\n<li>one\r\n</ul>"
            << "TBullets"
            << "ComboBox1=Capital letters"
            << "<ol type=A>\r\n<li>one\r\n</ol>";
        // HTML5 has no TYPE for a UL, so the way back to squares drops the attribute and writes
        // list-style-type.
        QTest::newRow("numbered list in HTML5 mode: squares")
            << true << "<ol ty|pe=\"A\">\r\n<li>one\r\n</ol>"
            << "TBullets"
            << "ComboBox1=Squares"
            << "<ul style=\"list-style-type:square\">\r\n<li>one\r\n</ul>";
        // The border was the table's only declaration, so its style attribute disappears. The
        // cells keep their own border and padding, since only the table's box was changed.
        QTest::newRow("table in CSS: the cells' padding read, the border unchecked")
            << true
            << "<table sty|le=\"border:1px solid\">\r\n<tr><td style=\"border:1px solid;"
               "padding:4px\">x</td></tr></table>"
            << "TTables"
            << "CheckBox1=0"
            << "<table>\r\n<tr><td style=\"border:1px solid;padding:4px\">x</td></tr></table>";
        QTest::newRow("table in CSS: spacing")
            << true
            << "<table sty|le=\"border:1px solid;border-spacing:2px\">\r\n<tr><td>x</td></tr>"
               "</table>"
            << "TTables"
            << "Edit2=5"
            << "<table style=\"border:1px solid;border-spacing:5px\">\r\n<tr><td>x</td></tr>"
               "</table>";
        // In HTML5 the link colours are rules in the head: a changed colour goes there, in the
        // rule the dialog wrote or in one it writes as it would, and its attribute goes.
        const char* rule = "<style>a:link{color:#0000FF}a:visited{color:#800080}</style>";
        QTest::newRow("link colours in the head: a new link")
            << true << QStringLiteral("<head>%1</head>\r\n<bo|dy>").arg(QLatin1String(rule))
            << "TLinkColor"
            << "Panel1=#00ff00"
            << "<head><style>a:link{color:#00FF00}a:visited{color:#800080}</style></head>\r\n"
               "<body>";
        // The rule was spaced by hand. The color declaration alone is rewritten, and font-weight,
        // the p rule above and the line breaks stay as they were.
        QTest::newRow("link colours in a rule of their own: a followed link")
            << true
            << "<head><style>\r\np { margin: 0 }\r\na:visited { color: red; font-weight: bold }"
               "\r\n</style></head><bo|dy>"
            << "TLinkColor"
            << "Panel2=#00ff00"
            << "<head><style>\r\np { margin: 0 }\r\na:visited {color:#00FF00; font-weight: "
               "bold }\r\n</style></head><body>";
        // The new style element goes in front of </head>. The body loses link, the attribute that
        // was changed, and keeps vlink=red although that is the older form.
        QTest::newRow("link colours as attributes in HTML5 mode: a new link")
            << true << "<html><head><title>t</title></head>\r\n<bo|dy link=\"#112233\" vlink=red>"
            << "TLinkColor"
            << "Panel1=#00ff00"
            << "<html><head><title>t</title><style>a:link{color:#00FF00}</style>\r\n</head>\r\n"
               "<body vlink=red>";
        // There is a style with a:link but no a:visited. The missing rule is added inside that
        // element, directly behind the first, and no second style element is made.
        QTest::newRow("link colours beside the other rule: a followed link")
            << true << "<head><style>a:link{color:red}</style></head><bo|dy>"
            << "TLinkColor"
            << "Panel2=#00ff00"
            << "<head><style>a:link{color:red}a:visited{color:#00FF00}</style></head><body>";
        // With no head to hold the rule, one is created in front of the body tag, followed by a
        // line break.
        QTest::newRow("link colours without a head")
            << true << "<bo|dy>x</body>"
            << "TLinkColor"
            << "Panel2=#00ff00"
            << "<head><style>a:visited{color:#00FF00}</style></head>\r\n<body>x</body>";
        // With HTML5 off the changed colour becomes a body attribute and its rule leaves the head,
        // or the page would give two link colours. The visited rule was not changed and stays.
        QTest::newRow("link colours in the head in the described mode: a new link")
            << false << QStringLiteral("<head>%1</head>\r\n<bo|dy>").arg(QLatin1String(rule))
            << "TLinkColor"
            << "Panel1=#00ff00"
            << "<head><style>a:visited{color:#800080}</style></head>\r\n<body link=\"#00FF00\">";
        // Once both rules are gone the style element would be empty, so it is removed too. The
        // head itself stays, even with nothing in it.
        QTest::newRow("link colours in the head in the described mode: both")
            << false << QStringLiteral("<head>%1</head>\r\n<bo|dy>").arg(QLatin1String(rule))
            << "TLinkColor"
            << "Panel1=#00ff00;Panel2=#ff0000"
            << "<head></head>\r\n<body link=\"#00FF00\" vlink=\"#FF0000\">";
        // The padding stands in the cells: a change reaches every cell of the table itself,
        // not those of a table inside one, nor the table's other declarations.
        const char* nested =
            "<table sty|le=\"border:1px solid\">\r\n<tr><td style=\"border:1px solid;"
            "padding:4px\">x</td><th style=\"padding:4px\">h</th></tr>\r\n<tr><td><table><tr>"
            "<td style=\"padding:4px\">in</td></tr></table></td></tr></table>";
        // The outer cells go from 4px to 6px, and the last outer cell, which had no style, gets
        // one. The 4px in the inner table is the proof that the change stops at the table being
        // edited.
        QTest::newRow("table in CSS: padding")
            << true << nested << "TTables"
            << "Edit3=6"
            << "<table style=\"border:1px solid\">\r\n<tr><td "
               "style=\"border:1px solid;padding:6px\">x</td><th "
               "style=\"padding:6px\">h</th></tr>\r\n<tr><td "
               "style=\"padding:6px\"><table><tr><td style=\""
               "padding:4px\">in</td></tr></table></td></tr>"
               "</table>";
        // Removing the padding leaves the first cell its border, while the TH, which had nothing
        // else in its style, loses the attribute.
        QTest::newRow("table in CSS: no padding")
            << true << nested << "TTables"
            << "CheckBox4=0"
            << "<table style=\"border:1px solid\">\r\n<tr><td style=\"border:1px solid\">x</td>"
               "<th>h</th></tr>\r\n<tr><td><table><tr><td style=\"padding:4px\">in</td></tr>"
               "</table></td></tr></table>";
        // CELLPADDING applies to the whole table, so replacing it means writing the padding into
        // the cell and taking the attribute off the table tag. The caption is not a cell and gets
        // none.
        QTest::newRow("table with CELLPADDING in HTML5 mode: padding")
            << true
            << "<table border=1 cell|padding=4>\r\n<caption>c</caption><tr><td>x</td></tr>"
               "</table>"
            << "TTables"
            << "Edit3=6"
            << "<table border=1>\r\n<caption>c</caption><tr><td style=\"padding:6px\">x</td>"
               "</tr></table>";
        // Back to an attribute: cellpadding="6" goes on the table, and the 4px has to leave the
        // cell, because a cell's own padding would override it.
        QTest::newRow("table in CSS in the described mode: padding")
            << false
            << "<table sty|le=\"border:1px solid\">\r\n<tr><td style=\"border:1px solid;"
               "padding:4px\">x</td></tr></table>"
            << "TTables"
            << "Edit3=6"
            << "<table style=\"border:1px solid\" cellpadding=\"6\">\r\n<tr><td style=\"border:"
               "1px solid\">x</td></tr></table>";
    }
    // A table's padding is read from its first cell's style, where HTML5 mode writes it.
    void tablePaddingFromTheCells() {
        Program p;
        editAt(p, QStringLiteral("<table st|yle=\"border:1px solid\">\r\n<tr><th>h</th></tr>"
                                 "<tr><td style=\"padding:7px\">x</td></tr></table>"));
        QWidget* t = p.main().forms.Tables;
        // The first cell is the TH and has no padding, so the box stays unchecked although a later
        // cell has 7px.
        QVERIFY(!control<QCheckBox>(t, "CheckBox4")->isChecked());
        // Cancel ends this edit, so the second page is read into a dialog that is back at its own
        // values.
        click(t, "BitBtn2");
        editAt(p, QStringLiteral("<table st|yle=\"border:1px solid\">\r\n<tr><td style=\"padding:"
                                 "7px\"><table><tr><td style=\"padding:1px\">in</td></tr></table>"
                                 "</td></tr></table>"));
        QVERIFY(control<QCheckBox>(t, "CheckBox4")->isChecked());
        // The first cell has 7px and the table inside it 1px; the outer value must win. The border
        // box below is checked from border:1px solid in the table's style.
        QCOMPARE(control<QLineEdit>(t, "Edit3")->text(), QStringLiteral("7"));
        QVERIFY(control<QCheckBox>(t, "CheckBox1")->isChecked());
    }

    // The link colours are read from the head's rules when the BODY has no attributes for them.
    void linkColoursFromTheHead() {
        Program p;
        editAt(p, QStringLiteral("<head><style>a:link{color:#0000FF}</style><style>a:visited {"
                                 " color: purple }</style></head>\r\n<bo|dy vlink=red>"));
        QWidget* d = p.main().forms.LinkColor;
        QCOMPARE(control<QLineEdit>(d, "Edit1")->text(), QStringLiteral("#0000FF"));
        // The page has two visited colours, red in the attribute and purple in the head. The
        // attribute wins, and the rule serves when the attribute is missing, as the second half
        // shows.
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("red"));
        click(d, "BitBtn2");
        editAt(p, QStringLiteral("<head><style>a:link{color:#0000FF}</style><style>a:visited {"
                                 " color: purple }</style></head>\r\n<bo|dy>"));
        // The rule stands in the second style element and has spaces round its value. It is found
        // there and shown trimmed, as the name "purple"; the button turns that name into the
        // colour 128, 0, 128.
        QCOMPARE(control<QLineEdit>(d, "Edit2")->text(), QStringLiteral("purple"));
        QCOMPARE(bv::panelColor(control<QPushButton>(d, "Panel2")), QColor(128, 0, 128));
    }

    // Each dialog reads what HTML5 mode writes, and in either mode changes only the field the
    // user changed: a field given in the other form loses that form.
    void bothForms() {
        QFETCH(bool, html5);
        QFETCH(QString, marked);
        QFETCH(QString, dialog);
        QFETCH(QString, settings);
        QFETCH(QString, result);
        Program p;
        // Set before editAt, so the dialog opens and writes under the same mode. Nothing here sets
        // it back; init does that before the next row.
        bv::Preferences::current().apply(
            {{QStringLiteral("WriteHtml5"), html5 ? QStringLiteral("1") : QStringLiteral("0")}});
        editAt(p, marked);
        QWidget* d = dialogNamed(p, dialog);
        QVERIFY(d->isVisible());
        setControls(p, d, settings);
        click(d, "BitBtn1");
        QCOMPARE(p.editor().text(), result);
        QVERIFY(p.platform().texts(QStringLiteral("notice")).isEmpty());
        // The page's every change, beside the tag too, is one undo step.
        const QString page = QString(marked).remove(QLatin1Char('|'));
        // A confirmation that changed nothing has added no step of its own, so there is nothing of
        // the dialog's to undo.
        if (result == page) return;
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(p.editor().text(), page);
    }

    // The fields show the tag as the dialog would have needed them to write it.
    void fieldsFromTheTag() {
        Program p;
        editAt(p, QString::fromUtf8(Kinds[0].marked));
        QWidget* h = p.main().forms.Hyper;
        QCOMPARE(control<QComboBox>(h, "ComboBox1")->currentText(), QStringLiteral("http://"));
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QStringLiteral("x.org/a"));
        QCOMPARE(control<QLineEdit>(h, "LinkText")->text(), QStringLiteral("link"));
        QWidget* x = p.main().forms.XLinks;
        click(h, "BitBtn3");
        // The window lists the attributes that have no field, byte for byte: &amp; is not decoded
        // and k gets no quotes. That is what lets them be written back unchanged.
        QCOMPARE(control<QPlainTextEdit>(x, "Memo1")->toPlainText(),
                 QStringLiteral("class=k title=\"t &amp; u\""));

        editAt(p, QString::fromUtf8(Kinds[2].marked));
        QWidget* i = p.main().forms.ImageAdd;
        QVERIFY(control<QRadioButton>(i, "RadioButton1")->isChecked());
        QCOMPARE(control<QLineEdit>(i, "Edit1")->text(), QStringLiteral("C:\\p.gif"));
        QVERIFY(control<QCheckBox>(i, "CheckBox2")->isChecked());
        QCOMPARE(control<QComboBox>(i, "ComboBox2")->currentText(), QStringLiteral("2"));
        QVERIFY(control<QCheckBox>(i, "CheckBox7")->isChecked());
        QCOMPARE(control<QComboBox>(i, "ComboBox3")->currentText(), QString());
        QCOMPARE(control<QLineEdit>(i, "Edit8")->text(), QStringLiteral("page.htm"));

        editAt(p, QString::fromUtf8(Kinds[8].marked));
        auto* list = control<QListWidget>(p.main().forms.Bullets, "ListBox1");
        // The second item has no </li> and ends with a line break before </ul>. It still counts as
        // an item, and its text is read without the break.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("one"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("two"));
        QCOMPARE(control<QComboBox>(p.main().forms.Bullets, "ComboBox1")->currentText(),
                 QStringLiteral("Squares"));
    }

    // The extra attributes of a link, changed in its "Extra HTML" window, replace the ones no
    // field knows; the stored extra HTML for new links stays as it was.
    void linkExtraAttributes() {
        Program p;
        editAt(p, QString::fromUtf8(Kinds[0].marked));
        QWidget* h = p.main().forms.Hyper;
        QWidget* x = p.main().forms.XLinks;
        click(h, "BitBtn3");
        control<QPlainTextEdit>(x, "Memo1")->setPlainText(QStringLiteral("id=n"));
        // The extra window is confirmed first, which hands its text to the link dialog; the page
        // is written by the second click, on the link dialog itself.
        click(x, "BitBtn1");
        click(h, "BitBtn1");
        QCOMPARE(p.editor().text(),
                 QStringLiteral("<p><a href='http://x.org/a' id=n>link</a></p>"));
        // The text typed for this link must not reach the store used for new links, or the next
        // one created would carry id=n.
        QCOMPARE(bv::LinkExtraHtml, QString());
        QCOMPARE(control<QPlainTextEdit>(x, "Memo1")->toPlainText(), QString());
    }

    // A link whose other attributes stand around its address: changed in the "Extra HTML"
    // window, each keeps its place, and a new one goes behind the last.
    void linkExtraAttributesKeepTheirOrder() {
        Program p;
        const QString page =
            QStringLiteral("<p><a class='mail' href='mailto:a@b' title=\"Write\">me</a></p>");
        // Works on a copy, because insert changes the string and the original is compared after
        // the undo. The bar goes two characters behind the start of ">me", which gives "m|e"
        // inside the link text.
        editAt(p, QString(page).insert(page.indexOf(QLatin1String(">me")) + 2, QLatin1Char('|')));
        QWidget* h = p.main().forms.Hyper;
        QWidget* x = p.main().forms.XLinks;
        click(h, "BitBtn3");
        auto* memo = control<QPlainTextEdit>(x, "Memo1");
        // The address between the two attributes is left out, and what stood on either side is
        // joined with one space.
        QCOMPARE(memo->toPlainText(), QStringLiteral("class='mail' title=\"Write\""));
        memo->setPlainText(QStringLiteral("class='mail' title=\"Write to us\" id=m"));
        click(x, "BitBtn1");
        click(h, "BitBtn1");
        // The title is changed behind the href and class stays in front of it. Removing the old
        // extras and appending the new text would have put class last.
        QCOMPARE(p.editor().text(),
                 QStringLiteral(
                     "<p><a class='mail' href='mailto:a@b' title=\"Write to us\" id=m>me</a></p>"));
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(p.editor().text(), page);
    }

    // Items added and deleted: the items that stay keep their lines.
    void listItemsEdited() {
        Program p;
        editAt(p, QString::fromUtf8(Kinds[8].marked));
        QWidget* b = p.main().forms.Bullets;
        auto* list = control<QListWidget>(b, "ListBox1");
        // Button2 deletes the current row, so "one" has to be selected first. Button1 then adds
        // the text from Edit1 at the end.
        list->setCurrentRow(0);
        click(b, "Button2");
        setEdit(b, "Edit1", QStringLiteral("three"));
        click(b, "Button1");
        click(b, "BitBtn1");
        // The item that stays keeps its two spaces and its missing </li>. The new one is in the
        // dialog's own form, with <LI> and <BR>, and takes over the indentation of the line before
        // it.
        QCOMPARE(
            p.editor().text(),
            QStringLiteral("<ul type=square class=l>\r\n  <li>two\r\n  <LI>three<BR>\r\n</ul>"));
        QCOMPARE(list->count(), 0);
        p.trigger(QStringLiteral("Undo1"));
        QCOMPARE(p.editor().text(), unmarked(Kinds[8].marked));
    }

    void cancel_data() {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < int(std::size(Kinds)); ++i)
            QTest::newRow(Kinds[i].name) << i;
    }
    // Cancel changes nothing, whatever was changed in the fields, and a later opening for a
    // new element starts as the dialog's own Cancel leaves it.
    void cancel() {
        QFETCH(int, kind);
        const Kind& k = Kinds[kind];
        Program p;
        editAt(p, QString::fromUtf8(k.marked));
        QWidget* d = dialogNamed(p, QLatin1String(k.dialog));
        // The search goes through nested widgets too, so it also reaches the line edits inside
        // editable combo boxes. Disabled fields are skipped, since a user could not type there.
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isEnabled()) e->setText(QStringLiteral("changed"));
        // Cancel is BitBtn2 in all these dialogs, also in the form dialog, where the confirm
        // button is BitBtn3.
        click(d, "BitBtn2");
        QCOMPARE(p.editor().text(), unmarked(k.marked));
        QVERIFY(!d->isVisible());
    }

    void cancelLeavesTheStartValues() {
        Program p;
        editAt(p, QString::fromUtf8(Kinds[0].marked));
        QWidget* h = p.main().forms.Hyper;
        click(h, "BitBtn2");
        QCOMPARE(control<QComboBox>(h, "ComboBox1")->currentText(), QStringLiteral("HTTP://"));
        QCOMPARE(control<QLineEdit>(h, "LinkTo")->text(), QString());
        // Opened again for a new link, it writes a new link.
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("x"));
        e.setSelStart(1);
        p.trigger(QStringLiteral("Hyperlink1"));
        setEdit(h, "LinkTo", QStringLiteral("y.org"));
        click(h, "BitBtn1");
        // The caret stood behind the x, and the new link goes there with an empty text. Had the
        // dialog still held the cancelled edit, it would have looked for the old tag.
        QCOMPARE(e.text(), QStringLiteral("x<A HREF=\"HTTP://y.org\" ></A>"));

        // The table's counts come back when the edit ends.
        editAt(p, QString::fromUtf8(Kinds[9].marked));
        QWidget* t = p.main().forms.Tables;
        // The counts are disabled while a table is edited, and Cancel must enable them again, or
        // the next new table could not be given a size.
        QVERIFY(!control<QComboBox>(t, "ComboBox1")->isEnabled());
        click(t, "BitBtn2");
        QVERIFY(control<QComboBox>(t, "ComboBox1")->isEnabled());
        QVERIFY(!control<QCheckBox>(t, "CheckBox1")->isChecked());
    }

    // A table on the page shows its own rows and columns. The boxes cannot change them (the
    // rows are not rebuilt), and the cells keep what they hold.
    void tableCounts() {
        Program p;
        // The table inside the last cell has three cells in its row. Counting them would give 3
        // columns, or a third row, where 2 and 2 are expected.
        const QString page = QStringLiteral(
            "<table border=1>\r\n<tr><td>a</td><td>b</td></tr>\r\n<tr><td>c</td><td><table>"
            "<tr><td>in</td><td>ner</td><td>!</td></tr></table></td></tr>\r\n</table>");
        // Position 3 puts the bar inside the tag's name, "<ta|ble", so the caret is in the outer
        // table's tag.
        editAt(p, QString(page).insert(3, QLatin1Char('|')));
        QWidget* t = p.main().forms.Tables;
        auto* rows = control<QComboBox>(t, "ComboBox1");
        auto* columns = control<QComboBox>(t, "ComboBox2");
        QCOMPARE(rows->currentText(), QStringLiteral("2"));
        QCOMPARE(columns->currentText(), QStringLiteral("2"));
        QVERIFY(!rows->isEnabled());
        QVERIFY(!columns->isEnabled());
        // The border is changed so that confirming really writes the tag. The rows and the inner
        // table must come out of that write untouched.
        setControls(p, t, QStringLiteral("CheckBox1=0"));
        click(t, "BitBtn1");
        QCOMPARE(p.editor().text(), QString(page).remove(QStringLiteral(" border=1")));
        // A new table starts from one row and one column again.
        p.trigger(QStringLiteral("Table1"));
        QCOMPARE(rows->currentText(), QStringLiteral("1"));
        QCOMPARE(columns->currentText(), QStringLiteral("1"));
        QVERIFY(rows->isEnabled());
    }

    void editCaptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("editTitle");
        QTest::addColumn<QString>("editConfirm");
        // The row gives the dialog's own title and button text, then the two shown during an edit.
        // The indexes point into Kinds, which supplies the page and the dialog.
        QTest::newRow("link") << 0 << "Create hyperlink"
                              << "Create link"
                              << "Edit hyperlink"
                              << "Change link";
        QTest::newRow("image") << 1 << "Insert image"
                               << "Continue"
                               << "Edit image"
                               << "Change image";
        QTest::newRow("line") << 3 << "Insert horizontal line"
                              << "Create line"
                              << "Edit horizontal line"
                              << "Change line";
        QTest::newRow("font") << 4 << "Set text font"
                              << "Continue"
                              << "Edit text font"
                              << "Change font";
        QTest::newRow("link colours") << 5 << "Set the link colors"
                                      << "Continue"
                                      << "Edit the link colors"
                                      << "Change colors";
        QTest::newRow("background image") << 6 << "Set the background image"
                                          << "Continue"
                                          << "Edit the background image"
                                          << "Change image";
        QTest::newRow("background sound") << 7 << "Set the background sound"
                                          << "Continue"
                                          << "Edit the background sound"
                                          << "Change sound";
        QTest::newRow("list") << 8 << "Insert a bulletted list"
                              << "Continue"
                              << "Edit the bulletted list"
                              << "Change list";
        QTest::newRow("table") << 9 << "Create table"
                               << "Create table"
                               << "Edit table"
                               << "Change table";
    }
    // While a dialog edits a tag its title and its confirm button say so; its own captions come
    // back as soon as the edit ends, by Cancel or by the confirm button.
    void editCaptions() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        QFETCH(QString, editTitle);
        QFETCH(QString, editConfirm);
        const Kind& k = Kinds[kind];
        Program p;
        QWidget* d = dialogNamed(p, QLatin1String(k.dialog));
        // The same button object is kept through both rounds: an edit changes its text, it does
        // not replace the button.
        auto* button = control<QPushButton>(d, k.confirm);
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(button->text(), confirm);
        // Cancel comes first and the confirm button second, in one program. The second round
        // therefore also shows that an edit can start again after a cancelled one.
        for (const char* ending : {"BitBtn2", k.confirm}) {
            editAt(p, QString::fromUtf8(k.marked));
            QCOMPARE(d->windowTitle(), editTitle);
            QCOMPARE(button->text(), editConfirm);
            click(d, ending);
            QCOMPARE(d->windowTitle(), title);
            QCOMPARE(button->text(), confirm);
        }
    }

    // Opened by its own command while it edits a tag, the dialog is back to building a new
    // element, and says so.
    void editCaptionsEndWithTheEdit() {
        Program p;
        editAt(p, QString::fromUtf8(Kinds[0].marked));
        QWidget* h = p.main().forms.Hyper;
        QCOMPARE(h->windowTitle(), QStringLiteral("Edit hyperlink"));
        // The command runs while the edit is still open, with neither button pressed. The edit is
        // dropped and both captions go back at once.
        p.trigger(QStringLiteral("Hyperlink1"));
        QCOMPARE(h->windowTitle(), QStringLiteral("Create hyperlink"));
        QCOMPARE(control<QPushButton>(h, "BitBtn1")->text(), QStringLiteral("Create link"));
    }

    void noDialog_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("notice");
        // These rows cover a caret outside any tag, in a tag without a dialog, and in a comment.
        // The message names the tag, in capitals, when the caret is inside one and speaks of the
        // caret otherwise.
        QTest::newRow("text") << "te|xt"
                              << "No dialog edits the tag at the caret.";
        QTest::newRow("a paragraph tag") << "<p cl|ass=x>text</p>"
                                         << "No dialog edits the tag <P>.";
        // In the text of a paragraph the P is not named, although the text of a link or a font
        // does open the dialog for the tag around it.
        QTest::newRow("in a paragraph") << "<p>te|xt</p>"
                                        << "No dialog edits the tag at the caret.";
        // A check box INPUT has a dialog and a hidden one has not, so the choice depends on the
        // type attribute and not on the tag name alone.
        QTest::newRow("a hidden field") << "<input type=hidden na|me=x>"
                                        << "No dialog edits the tag <INPUT>.";
        QTest::newRow("in a comment") << "<!-- <hr s|ize=1> -->"
                                      << "No dialog edits the tag at the caret.";
    }
    void noDialog() {
        QFETCH(QString, marked);
        QFETCH(QString, notice);
        Program p;
        editAt(p, marked);
        // It is information, not an error.
        QCOMPARE(p.platform().texts(QStringLiteral("information")), QStringList{notice});
        QCOMPARE(p.platform().count(QStringLiteral("notice")), 0);
        QCOMPARE(p.editor().text(), QString(marked).remove(QLatin1Char('|')));
    }

    // The page changed while the dialog was open: text typed before the tag moves it, and the
    // change goes to where it went; text typed into the tag stops the change, and the user is
    // told.
    void thePageChangedMeanwhile() {
        Program p;
        editAt(p, QStringLiteral("<hr si|ze=1>"));
        QWidget* d = p.main().forms.HorLine;
        RichEdit& e = p.editor();
        // The two characters go in front of the tag and move it from 0 to 2. Writing to the
        // remembered offset would hit the wrong text; the result has the new size in the moved
        // tag.
        e.setSelStart(0);
        e.insertAtCaret(QStringLiteral("ab"));
        setCombo(d, "ComboBox4", QStringLiteral("4"));
        click(d, "BitBtn1");
        QCOMPARE(e.text(), QStringLiteral("ab<hr size=4>"));
        QVERIFY(p.platform().texts(QStringLiteral("notice")).isEmpty());

        editAt(p, QStringLiteral("<hr si|ze=1>"));
        // Offset 4 is behind "<hr ", so the x lands inside the tag and makes it <hr xsize=1>. The
        // tag no longer matches what the dialog read, and the page must keep the typed text.
        e.setSelStart(4);
        e.insertAtCaret(QStringLiteral("x"));
        setCombo(d, "ComboBox4", QStringLiteral("4"));
        click(d, "BitBtn1");
        QCOMPARE(e.text(), QStringLiteral("<hr xsize=1>"));
        QCOMPARE(p.platform().texts(QStringLiteral("notice")),
                 QStringList{"The tag changed while its dialog was open; nothing was written."});
    }

    // A dialog that still has to give a BODY tag its name back takes no tag meanwhile.
    void busyDialog() {
        Program p;
        RichEdit& e = p.editor();
        const QString page = e.text();
        p.trigger(QStringLiteral("Linkcolors1")); // takes the word BODY out of the page
        // Remembers where the word was taken out. The new tag is added at the end of the page, so
        // this offset stays valid.
        const qsizetype taken = e.selStart();
        e.setSelStart(e.textLength());
        e.insertAtCaret(QStringLiteral("<body link=red>"));
        // Three characters before the end is between "r" and "ed>", inside the new body tag, so
        // Edit tag does find a tag that this dialog would edit.
        e.setSelStart(e.textLength() - 3);
        p.trigger(QStringLiteral("Edittag1"));
        QCOMPARE(p.platform().texts(QStringLiteral("notice")),
                 QStringList{"Finish \"Set the link colors\" first: it is waiting for its own "
                             "buttons."});
        // The caret has to return to the gap before Cancel, so that the word comes back where it
        // was taken and the page matches its first state plus the added tag.
        e.setSelStart(taken);
        click(p.main().forms.LinkColor, "BitBtn2"); // its own Cancel gives the word back
        QCOMPARE(e.text(), page + QStringLiteral("<body link=red>"));
    }

    // The document window's context menu and, with the standard shortcuts, Ctrl+E.
    void contextMenuAndShortcut() {
        Program p;
        QMenu* menu = p.active()->PopupMenu1;
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.last()->objectName(), QStringLiteral("Edittag2"));
        QCOMPARE(items.last()->text(), QStringLiteral("Edit tag..."));
        // The command is set off by a separator, which makes the order of the last two menu
        // entries part of the test.
        QVERIFY(items.at(items.size() - 2)->isSeparator());
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<hr size=1>"));
        e.setSelStart(2);
        items.last()->trigger();
        QVERIFY(p.main().forms.HorLine->isVisible());
        click(p.main().forms.HorLine, "BitBtn2");

        QVERIFY(p.action(QStringLiteral("Edittag1"))->shortcut().isEmpty());
        // The preference is applied while the program runs. The shortcut must appear at once and
        // disappear again with the reset below, without a restart.
        bv::Preferences::current().apply(
            {{QStringLiteral("StandardShortcuts"), QStringLiteral("1")}});
        QCOMPARE(p.action(QStringLiteral("Edittag1"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+E")));
        bv::Preferences::current().reset();
        QVERIFY(p.action(QStringLiteral("Edittag1"))->shortcut().isEmpty());
    }

    // The program's folder is known only once the test runs, so the rows write {dir} for it and
    // the test puts the real path in.
    void relativePaths_data() {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("sound");
        QTest::newRow("off") << false << true
                             << "<IMG SRC=\"FILE://{dir}/pics/my pic.gif\"  BORDER=0 >"
                             << "BODY BACKGROUND=\"FILE://{dir}/pics/my pic.gif\""
                             << "<BGSOUND SRC=FILE://{dir}/pics/my pic.gif>";
        QTest::newRow("on") << true << true << "<IMG SRC=\"pics/my%20pic.gif\"  BORDER=0 >"
                            << "BODY BACKGROUND=\"pics/my%20pic.gif\""
                            << "<BGSOUND SRC=pics/my%20pic.gif>";
        // A page that has no file has no folder to be relative to, so the full address is written
        // although the preference is on.
        QTest::newRow("on, a page without a file")
            << true << false << "<IMG SRC=\"FILE://{dir}/pics/my pic.gif\"  BORDER=0 >"
            << "BODY BACKGROUND=\"FILE://{dir}/pics/my pic.gif\""
            << "<BGSOUND SRC=FILE://{dir}/pics/my pic.gif>";
    }
    // The image, background image and background sound dialogs with the preference on and off.
    void relativePaths() {
        QFETCH(bool, relative);
        QFETCH(bool, named);
        QFETCH(QString, image);
        QFETCH(QString, background);
        QFETCH(QString, sound);
        Program p;
        const QString folder = p.dir().path();
        const QString file = folder + QStringLiteral("/pics/my pic.gif");
        // The window's caption stands for the page's file name. With it the page lies in the
        // folder above pics, which makes the relative path pics/my pic.gif.
        if (named) p.active()->setCaption(folder + QStringLiteral("/page.htm"));
        bv::Preferences::current().apply({{QStringLiteral("RelativePaths"),
                                           relative ? QStringLiteral("1") : QStringLiteral("0")}});
        RichEdit& e = p.editor();

        e.setText(QString());
        p.trigger(QStringLiteral("ImageFigure1"));
        // The answer is queued before the click, because the button asks for the file while it is
        // being clicked. It is a QToolButton, so the click helper, which looks for a QPushButton,
        // does not fit.
        p.platform().openAnswers.push_back(file);
        control<QToolButton>(p.main().forms.ImageAdd, "SpeedButton1")->click();
        click(p.main().forms.ImageAdd, "BitBtn1");
        QCOMPARE(e.text(), QString(image).replace(QStringLiteral("{dir}"), folder));

        e.setText(QStringLiteral("<BODY>"));
        p.trigger(QStringLiteral("Backgroundimage1"));
        setEdit(p.main().forms.BackImage, "Edit1", file);
        click(p.main().forms.BackImage, "BitBtn1");
        // The dialog works on the word BODY inside the brackets. The expected text therefore
        // leaves them out, and they are added here.
        QCOMPARE(e.text(), QLatin1Char('<') +
                               QString(background).replace(QStringLiteral("{dir}"), folder) +
                               QLatin1Char('>'));

        e.setText(QString());
        p.trigger(QStringLiteral("Backgroundsound1"));
        setEdit(p.main().forms.BackSound, "Edit1", file);
        click(p.main().forms.BackSound, "BitBtn1");
        QCOMPARE(e.text(), QString(sound).replace(QStringLiteral("{dir}"), folder));
    }
};

// The tests need a QApplication for their widgets, and this macro creates one in a Qt Widgets
// build. The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(EditTagTest)
#include "test_edit_tag.moc"
