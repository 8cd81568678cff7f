// The program's texts in German and French: every menu item, hint, tool button, window and
// message differs from its English but for names; English (and the C locale) stays as it is;
// the translation files are complete; the language follows the preference and the locale.
#include "TestSupport.h"

#include "app/AboutBV.h"
#include "app/Commands.h"
#include "app/Language.h"
#include "app/PreferencesWindow.h"
#include "app/ToolIcons.h"
#include "commands/Findtext.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
#include "dialogs/structures/Table.h"
#include "document/RichEdit.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"
#include "platform/SettingsFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

using namespace bv;

namespace {

// Texts that are the same in every language: names of the program, of HTML, of protocols and
// of keys, numbers, and values that go into the page as they are.
bool isName(const QString& text) {
    // The pattern is anchored at both ends, so it must match the whole text: "Center" is a name,
    // "Center text" is not. The empty alternative makes an empty text a name, and the class of
    // digits and punctuation covers values such as "100%" or "1.5". A word added here is exempt in
    // every language; one that only a single language shares with English belongs in sameWord.
    static const QRegularExpression names(QStringLiteral(
        "^(|[-0-9.,%: ]*|Branvel|OK|H[1-6]|HTTP://|MAILTO:|HTML|FTP|CSS|SFTP|Emmet|Arial|"
        "Textbox|Passwordbox|Radiobutton|"
        "Checkbox|Textarea|Listbox|Submit button|Reset button|Post|Get|Center|Left|Right|Yes|No|"
        "Auto|Circles|Squares|Numbers|Capital letters|Normal letters|Roman numbers \\(caps\\)|"
        "Roman numbers \\(norm\\)|Untitled[0-9]*|Deutsch|English|Fran\u00e7ais|RFile[1-4]|"
        "branvel.*|https?://.*|feedback@.*|Branvel - \\[.*\\]|Branvel HTML-editor v3.02)$"));
    return names.match(text).hasMatch();
}

// The words a language writes as English does.
bool sameWord(const QString& language, const QString& text) {
    // The entries are compared exactly, accelerator included: "&Tags" is exempt in German, a plain
    // "Tags" is not. A language without an entry gets an empty list from value(), so nothing is
    // exempt for it.
    static const QHash<QString, QStringList> words{
        {QStringLiteral("de"),
         {"Status:", "&Tags", "Hyperlink", "Extra HTML", "(optional)", "Name:"}},
        {QStringLiteral("fr"),
         {"Cascade", "Image/Figure", "&Options", "Message", "Site", "Pixels", "version 3.02",
          "Branvel version 3.02"}},
    };
    return words.value(language).contains(text);
}

// Every text a window shows, keyed by where it stands (the path of child indexes and names,
// the same in every language since the windows are built the same way).
void collectTexts(QObject* o, const QString& path, QHash<QString, QString>& out) {
    // Empty texts are left out, so a key exists only where something is shown, and one language
    // may have a key that another lacks. The last part of the key keeps the several texts of one
    // widget apart, for example its "tip" from its "status".
    auto put = [&](const QString& what, const QString& text) {
        if (!text.isEmpty()) out.insert(path + u'/' + what, text);
    };
    if (auto* w = qobject_cast<QWidget*>(o)) {
        // A dock widget is named separately because it is no window while docked, yet it still
        // shows its title.
        if (w->isWindow() || qobject_cast<QDockWidget*>(w))
            put(QStringLiteral("title"), w->windowTitle());
        put(QStringLiteral("tip"), w->toolTip());
        put(QStringLiteral("status"), w->statusTip());
    }
    // The casts from here on are independent and not a chain, since a widget can pass more than
    // one of them.
    if (auto* l = qobject_cast<QLabel*>(o)) put(QStringLiteral("text"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(o)) put(QStringLiteral("text"), b->text());
    if (auto* e = qobject_cast<QLineEdit*>(o))
        put(QStringLiteral("placeholder"), e->placeholderText());
    if (auto* g = qobject_cast<QGroupBox*>(o)) put(QStringLiteral("title"), g->title());
    if (auto* t = qobject_cast<QTabWidget*>(o))
        for (int i = 0; i < t->count(); ++i)
            put(QStringLiteral("tab%1").arg(i), t->tabText(i));
    if (auto* t = qobject_cast<QTreeWidget*>(o))
        for (int i = 0; i < t->columnCount(); ++i)
            put(QStringLiteral("column%1").arg(i), t->headerItem()->text(i));
    // The index counts all children, also those that are no widgets and are skipped below. It
    // keeps unnamed siblings apart: a second child without a name gives the part "1", a fourth one
    // called Edit1 gives "3Edit1". The actions of a menu are no widgets, so their texts are not
    // gathered here; commandTexts compares those.
    const QObjectList children = o->children();
    for (int i = 0; i < children.size(); ++i)
        if (children[i]->isWidgetType())
            collectTexts(children[i], path + u'/' + QString::number(i) + children[i]->objectName(),
                         out);
}

// The windows of a started program: the main window with its panes and tool bars, and every
// dialog it made.
QHash<QString, QString> windowTexts(const bvtest::Program& p) {
    // The windows made when first wanted.
    for (const char* command : {"Preferences1", "Newfromtemplate1", "Searchbar1", "Gotoline1"})
        p.trigger(QLatin1String(command));
    // The walk begins at the main window, so a dialog is included only if it hangs somewhere below
    // it as a child. The commands above must have run by now, or the windows they make would be
    // absent from the result.
    QHash<QString, QString> out;
    collectTexts(&p.main(), QStringLiteral("TFrameForm"), out);
    return out;
}

// What the program tells and asks through the platform in a few commands that end in a
// message: "kind: text" in order.
QStringList messageTexts() {
    // The program is built here, so its texts are in whatever language is installed at the time of
    // the call. The caller runs this once in English and once translated, and pairs the two lists
    // by position, so the steps must give the same messages in the same order both times.
    bvtest::Program p;
    p.editor().setText(QStringLiteral("plain words"));
    p.trigger(QStringLiteral("Edittag1"));         // no tag at the caret
    p.trigger(QStringLiteral("Undositereplace1")); // no site replace yet
    p.trigger(QStringLiteral("Publishsite1"));     // a page never saved has no site
    // The page is marked as modified by hand, so that closing it has something to ask about.
    p.active()->Editor->setModified(true);
    p.trigger(QStringLiteral("Closeweb1")); // asks whether to save, answered Cancel
    // A recent file that went away since the menu was opened.
    const QString gone = p.path(QStringLiteral("gone.htm"));
    bvtest::writeAll(gone, "<P>x</P>");
    // The order matters: the file is written and entered in the settings, the menu's signal is
    // sent by hand as if the user opened the menu, and only then is the file removed. The item is
    // triggered last, when its file is gone.
    IniFile(SettingsFile)
        .writeString(QStringLiteral("RecentFiles"), QStringLiteral("FileName1"), gone);
    emit p.main().menu(QStringLiteral("File1"))->aboutToShow();
    QFile::remove(gone);
    p.trigger(QStringLiteral("RFile11"));
    // A line number that is none.
    p.trigger(QStringLiteral("Gotoline1"));
    // The dialog is looked up only after the command has run, because it is made when first
    // wanted.
    auto* goTo = p.main().findChild<QDialog*>(QStringLiteral("TGotoLine"));
    bvtest::control<QLineEdit>(goTo, "Line")->setText(QStringLiteral("abc"));
    bvtest::control<QPushButton>(goTo, "OkButton")->click();
    QStringList out;
    // Recorded calls of the kind "wait" carry no message and are dropped. The rest become strings
    // such as "notice: ...", whose part before the first colon the caller cuts off again to check
    // the kinds.
    for (const ScriptedPlatform::Call& c : p.platform().calls)
        if (c.kind != QLatin1String("wait")) out << c.kind + QStringLiteral(": ") + c.text;
    return out;
}

// The captions and hints of the command tables, as English, and as the menus show them.
struct CommandText {
    // The object name from the command table, with " hint" or " button" appended where the text is
    // a hint, so that a failure tells which text of the command it means.
    QString name;
    // The text as it stands in the table, before any translation; an empty one is skipped when the
    // texts are compared.
    QString english;
    // The text read back from the live action, menu or button.
    QString shown;
};

// The result goes out through a parameter because the QVERIFY2 macro leaves its function with a
// plain return, which needs a void function. Inside the lambda it leaves just the lambda: the
// failure is recorded, the rest of that set of menus is skipped, and the code after the call still
// runs.
void commandTexts(const bvtest::Program& p, QList<CommandText>& out) {
    auto items = [&](const std::vector<MenuSpec>& menus) {
        for (const MenuSpec& m : menus)
            for (const MenuItem& it : m.items) {
                // Table entries without a name or a caption have no text to compare, and a null
                // name could not be looked up.
                if (it.name == nullptr || it.caption == nullptr) continue;
                QAction* a = p.action(QLatin1String(it.name));
                QVERIFY2(a != nullptr, it.name);
                out.append({QLatin1String(it.name), QLatin1String(it.caption), a->text()});
                out.append({QLatin1String(it.name) + QStringLiteral(" hint"),
                            QLatin1String(it.hint), a->statusTip()});
            }
    };
    items(mainMenus());
    items(subMenus());
    // The title of a top menu is held by the QMenu and not by an action of the item tables, so it
    // needs its own pass.
    for (const MenuSpec& m : mainMenus()) {
        QMenu* menu = p.main().findChild<QMenu*>(QLatin1String(m.name));
        QVERIFY2(menu != nullptr, m.name);
        out.append({QLatin1String(m.name), QLatin1String(m.caption), menu->title()});
    }
    // Looping over the addresses of the two tables walks both with one body and without copying
    // them.
    for (const auto* buttons : {&fileBarButtons(), &tagsBarButtons()})
        for (const ToolButtonSpec& b : *buttons) {
            if (b.name == nullptr) continue;
            // The search is limited to tool bars, so a control of the same name in a dialog cannot
            // be taken for the button. If two bars held the name, the later one would count.
            QToolButton* button = nullptr;
            for (QToolBar* bar : p.main().findChildren<QToolBar*>())
                if (auto* found = bar->findChild<QToolButton*>(QLatin1String(b.name)))
                    button = found;
            QVERIFY2(button != nullptr, b.name);
            out.append({QLatin1String(b.name) + QStringLiteral(" button"), QLatin1String(b.hint),
                        button->toolTip()});
        }
}

// The placeholders and accelerators of a text: what a translation must keep.
QStringList placeholders(const QString& text) {
    // Sorting lets a translation change the order of its placeholders: "%1 of %2" and "%2: %1"
    // both give %1, %2. Repeats are kept, so using one twice where the source has it once is
    // noticed.
    QStringList out;
    for (const auto& m : QRegularExpression(QStringLiteral("%[s1-9]")).globalMatch(text))
        out << m.captured();
    out.sort();
    return out;
}

// A doubled "&&" stands for a visible ampersand and is removed before counting. "Save && &Close"
// therefore has one accelerator, and "A & B" has none because a space follows the sign. The text
// is taken by value, so the removal does not reach the caller.
int accelerators(QString text) {
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("&\\S"))));
}

// The choice lists whose words the program reads back to write its HTML: the dialog, and the
// combo box in it.
struct ChoiceList {
    // Used in the names of the test rows, so a failure says which list it concerns.
    const char* name;
    // A function and not a stored pointer, because every test builds its own program and the
    // dialog belongs to that one.
    QWidget* (*dialog)(const bvtest::Program&);
    // The object name of the combo box within that dialog; the same name occurs in several
    // dialogs, so it means nothing without the dialog.
    const char* combo;
};
// The test rows refer to these entries by position, from 0 for the list style to 6 for frame
// resizing. A new entry belongs at the end; inserting one in the middle would point the later rows
// at the wrong dialog. The first frame dialog appears twice, with a different combo box each time.
const ChoiceList ChoiceLists[] = {
    {"list style", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.Bullets; },
     "ComboBox1"},
    {"rule alignment", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.HorLine; },
     "ComboBox1"},
    {"sound repeats", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.BackSound; },
     "ComboBox1"},
    {"form component", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.FormAdd; },
     "ComboBox1"},
    {"frame border", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.Frames1; },
     "ComboBox5"},
    {"frame scrolling", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.Frames1; },
     "ComboBox1"},
    {"frame resizing", [](const bvtest::Program& p) -> QWidget* { return p.main().forms.Frames2; },
     "ComboBox4"},
};

// The index is not checked, so it must lie within ChoiceLists. The combo box belongs to the given
// program and is gone with it.
QComboBox* choiceList(const bvtest::Program& p, int list) {
    return bvtest::control<QComboBox>(ChoiceLists[list].dialog(p), ChoiceLists[list].combo);
}

// Chooses the item of an English key as the user does, from the list.
void choose(QComboBox* combo, const QString& key) {
    // The items carry their English word as data in every language, so the key finds the item
    // whatever it shows. A missing key gives -1; the check then leaves this function alone, the
    // caller goes on, and the test still counts as failed.
    const int item = combo->findData(key);
    QVERIFY2(item >= 0, qPrintable(key));
    combo->setCurrentIndex(item);
    // Compares the combo box's current text with the chosen item, so a selection that did not
    // reach the shown text is caught here and not later in the HTML.
    QCOMPARE(combo->currentText(), combo->itemText(item));
}

// Runs a dialog's controls in order: "name=value" sets a control as setControls does, a bare
// name clicks a button.
void operate(bvtest::Program& p, QWidget* dialog, const QStringList& steps) {
    // The steps run strictly in the given order. "Edit1=one", "Button1", "BitBtn1" fills the
    // field, clicks the first button and then the second, so a value must be set before the click
    // that uses it.
    for (const QString& step : steps) {
        if (step.contains(u'='))
            bvtest::setControls(p, dialog, step);
        else
            bvtest::control<QAbstractButton>(dialog, qPrintable(step))->click();
    }
}

// The page a choice list writes with the item of a key chosen, in the installed language.
QString pageWritten(int list, const QString& key, const QStringList& steps) {
    // A new program and an empty page for every call keep earlier choices and texts out of the
    // result, so two results can be compared as wholes. The language has to be installed before
    // the call. The choice is made ahead of the steps, whose last click is the one that ends the
    // dialog's work.
    bvtest::Program p;
    p.editor().setText(QString());
    choose(choiceList(p, list), key);
    operate(p, ChoiceLists[list].dialog(p), steps);
    return p.editor().text();
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and
// "_data". The installed language is shared by the whole process, so the tests install it first
// and build the program afterwards. Where English is the reference, its texts or pages are
// collected before the switch.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The empty name stands for English, so no test
    // inherits a language from the one before.
    void init() { installLanguage(QString()); }
    // Runs also when a failed check has left the test early, which code at the end of the test
    // itself would not.
    void cleanup() { installLanguage(QString()); }

    void theLanguageIsThePreferenceElseTheFirstKnownOfTheDesktop_data() {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("German desktop") << "" << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("French Canadian") << "" << QStringList{"fr-CA"} << "fr";
        QTest::newRow("POSIX name") << "" << QStringList{"de_AT.UTF-8"} << "de";
        // The search stops at the first language the program knows, and English counts as known.
        // The German that follows is therefore not taken, and the empty result means English.
        QTest::newRow("English first") << "" << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("C locale") << "" << QStringList{"C"} << "";
        QTest::newRow("unknown, then French") << "" << QStringList{"es-ES", "fr-FR"} << "fr";
        QTest::newRow("nothing known") << "" << QStringList{"es-ES", "it"} << "";
        QTest::newRow("preference over desktop") << "fr" << QStringList{"de-DE"} << "fr";
        QTest::newRow("English preference") << "en" << QStringList{"de-DE"} << "";
        // A preference that names no known language counts as none, so the desktop decides. "en"
        // in the row above is known and does win over the desktop.
        QTest::newRow("unknown preference") << "xx" << QStringList{"de-DE"} << "de";
    }
    void theLanguageIsThePreferenceElseTheFirstKnownOfTheDesktop() {
        QFETCH(QString, preference);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(chosenLanguage(preference, desktop), language);
    }

    void theDesktopsLanguagesComeFromItsLocaleVariables() {
        // main() set LANGUAGE=fr_FR:de and LANG=de_DE.UTF-8 before the application started:
        // LANGUAGE's first language decides.
        QCOMPARE(chosenLanguage(QString(), QLocale::system().uiLanguages()), QStringLiteral("fr"));
    }

    void anUnknownLanguageLeavesTheTextsEnglish() {
        // An unknown name is reported by a false result and leaves no language installed;
        // commandText then gives its argument back unchanged.
        QVERIFY(!installLanguage(QStringLiteral("xx")));
        QCOMPARE(installedLanguage(), QString());
        QCOMPARE(commandText("Open web"), QStringLiteral("Open web"));
    }

    void underCTheTextsAreTheProgramsOwn() {
        // The empty name is a valid request for English and returns true, unlike an unknown name.
        QVERIFY(installLanguage(QString()));
        bvtest::Program p;
        QCOMPARE(p.action(QStringLiteral("Openweb1"))->text(), QStringLiteral("Open web"));
        QCOMPARE(p.action(QStringLiteral("Openweb1"))->statusTip(),
                 QStringLiteral("Open an excisting web"));
        QCOMPARE(p.main().findChild<QMenu*>(QStringLiteral("File1"))->title(),
                 QStringLiteral("&File"));
        QCOMPARE(p.main().forms.Find->windowTitle(), QStringLiteral("Find text"));
        QCOMPARE(p.main().forms.Tables->windowTitle(), QStringLiteral("Create table"));
        // The About box says nothing of the help's language in English.
        QVERIFY(p.main().forms.AboutBV->findChild<QLabel*>(QStringLiteral("HelpLanguage")) ==
                nullptr);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    // The second column is Qt's own word for its Cancel button, which shows that Qt's texts are
    // translated along with the program's.
    void everyTextDiffersFromItsEnglish_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("de_DE") << "de"
                               << "Abbrechen";
        QTest::newRow("fr_FR") << "fr"
                               << "Annuler";
    }
    void everyTextDiffersFromItsEnglish() {
        QFETCH(QString, language);
        QFETCH(QString, qtCancel);
        // The English texts are collected first, while English is still installed, and the block
        // ends that program before the language changes. Their keys then serve to find the same
        // places in the translated windows.
        QHash<QString, QString> english;
        {
            bvtest::Program p;
            english = windowTexts(p);
        }
        const QStringList englishMessages = messageTexts();
        // A lower bound, so that the test cannot pass merely because the walk found hardly
        // anything to compare.
        QVERIFY(english.size() > 300);

        QVERIFY(installLanguage(language));
        QCOMPARE(installedLanguage(), language);
        bvtest::Program p;
        // Untranslated texts are gathered and reported together at the end, so one run shows all
        // that were found and not just the first.
        QStringList same;
        QList<CommandText> commands;
        commandTexts(p, commands);
        QVERIFY(commands.size() > 150);
        for (const CommandText& c : commands) {
            // The exemptions are decided by the English text, not by the shown one, so a
            // translation cannot excuse itself.
            if (c.english.isEmpty() || isName(c.english) || sameWord(language, c.english)) continue;
            if (c.shown == c.english) same << c.name + QStringLiteral(": ") + c.shown;
        }
        const QHash<QString, QString> shown = windowTexts(p);
        int compared = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // A place that exists only in the English windows has no counterpart and is passed
            // over. The count of compared texts below makes sure that this does not quietly happen
            // to most of them.
            if (!shown.contains(it.key()) || isName(it.value()) || sameWord(language, it.value()))
                continue;
            ++compared;
            if (shown.value(it.key()) == it.value())
                same << it.key() + QStringLiteral(": ") + it.value();
        }
        QVERIFY(compared > 300);
        const QStringList messages = messageTexts();
        // Both lists must be equally long before they are compared by index.
        QCOMPARE(messages.size(), englishMessages.size());
        QStringList kinds;
        // Takes the part before the first colon, so "notice: some text" gives "notice". The kinds
        // are not translated, and the fixed list below shows that each command ended in the
        // message it was meant to.
        for (const QString& m : messages)
            kinds << m.section(u':', 0, 0);
        QCOMPARE(kinds, (QStringList{"information", "information", "notice", "confirm", "notice",
                                     "notice"}));
        for (int i = 0; i < messages.size(); ++i)
            if (messages[i] == englishMessages[i]) same << messages[i];
        // The window texts come out of a hash in no fixed order; sorting makes the report readable
        // and steady.
        same.sort();
        QVERIFY2(same.isEmpty(), qPrintable(same.join(u'\n')));

        // Qt's own buttons and dialogs speak the language too.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // Qt may put an accelerator into its translated button text, so the sign is removed before
        // the comparison.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), qtCancel);
        // The About box says that the help is in English, in the language.
        auto* note = p.main().forms.AboutBV->findChild<QLabel*>(QStringLiteral("HelpLanguage"));
        QVERIFY(note != nullptr);
        QVERIFY(note->text() != QLatin1String("The help documents are in English."));
    }

    void theWideButtonsPicturesHoldTheirWordTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << ""
                                 << "Table"
                                 << "Table";
        QTest::newRow("German") << "de"
                                << "Form"
                                << "Formular";
        QTest::newRow("French") << "fr"
                                << "Table"
                                << "Tableau";
    }
    void theWideButtonsPicturesHoldTheirWordTranslated() {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, word);
        QVERIFY(installLanguage(language));
        QFile own(QStringLiteral(":/icons/%1.svg").arg(button));
        QVERIFY(own.open(QIODevice::ReadOnly));
        const QByteArray original = own.readAll();
        // The light palette is needed for the exact comparison below: with it the English picture
        // must come out as the file has it, with no colour changed.
        const QByteArray shown = iconSource(button, QPalette(Qt::white));
        // The word must end right before the closing tag and begin right after a ">", so it has to
        // be the whole content of a text element. UTF-8 is the encoding in which the picture's
        // bytes are compared.
        QVERIFY2(shown.contains(">" + word.toUtf8() + "</text>"), shown.constData());
        // In English the picture is the program's own, byte for byte; a longer word is made
        // smaller, never larger.
        if (language.isEmpty()) QCOMPARE(shown, original);
        // Only the first font size in the picture is read, for example 11.5 from font-size="11.5";
        // 13 is the most it may be.
        const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
        QVERIFY(size.match(QString::fromUtf8(shown)).captured(1).toDouble() <= 13.0);
    }

    void theLanguageIsChosenInThePreferences() {
        bvtest::Program p;
        // The preferences are one object shared by the process. They are cleared here so that the
        // list starts at its first item, and again at the end so that the stored choice does not
        // reach later tests.
        Preferences::current().reset();
        p.trigger(QStringLiteral("Preferences1"));
        TPreferences& w = p.main().preferencesWindow();
        auto* list = bvtest::control<QComboBox>(&w, "Language");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // The languages stand under their own names and the first item stands for no preference,
        // so the positions used below are 1 for German and 3 for French.
        QCOMPARE(items, (QStringList{"(the desktop's)", "Deutsch", "English", "Fran\u00e7ais"}));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(bvtest::control<QLabel>(&w, "LanguageLabel")->buddy(), list);
        QCOMPARE(bvtest::control<QLabel>(&w, "LanguageNote")->text(),
                 QStringLiteral("(takes effect at the next start)"));
        list->setCurrentIndex(3);
        w.OkButton->click();
        QCOMPARE(Preferences::current().value(QStringLiteral("Language")), QStringLiteral("fr"));
        // The choice must be in the settings file as well as in memory, since the next start can
        // read it only from there.
        QVERIFY(bvtest::readAll(SettingsFile).contains("Language=fr"));
        // Shown again, the window shows the stored choice; Cancel keeps it.
        p.trigger(QStringLiteral("Preferences1"));
        // The pointer from the first showing is used again, so this relies on the window being
        // kept and refreshed, not built anew.
        QCOMPARE(list->currentIndex(), 3);
        // German is selected but cancelled, so the stored value must still be the French one.
        list->setCurrentIndex(1);
        w.CancelButton->click();
        QCOMPARE(Preferences::current().value(QStringLiteral("Language")), QStringLiteral("fr"));
        Preferences::current().reset();
    }

    void theTranslationFilesAreComplete_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << "branvel_de.ts";
        QTest::newRow("French") << "branvel_fr.ts";
    }
    void theTranslationFilesAreComplete() {
        QFETCH(QString, file);
        // The source directory comes from the environment. If the variable is unset the path
        // begins at "/translations/", and the check below fails with that path in its message.
        QFile f(qEnvironmentVariable("BRANVEL_SOURCE_DIR") + QStringLiteral("/translations/") +
                file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QXmlStreamReader xml(&f);
        // These hold the last values read. In a translation file the context's name comes before
        // its messages, and a message's source before its translation, so both fit by the time a
        // translation is reached.
        QString context, source;
        QStringList faults;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                // A finished translation has no type; Qt's tools mark others, for example as
                // "unfinished". The attribute must be read before readElementText, which moves the
                // reader on past the element's start.
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                const QString text = xml.readElementText();
                const QString where = context + QStringLiteral(": ") + source;
                // The conditions form a chain, so a message is reported once, with the first fault
                // that applies.
                if (!type.isEmpty())
                    faults << type + QStringLiteral(" ") + where;
                else if (text.isEmpty())
                    faults << QStringLiteral("empty ") + where;
                else if (placeholders(text) != placeholders(source))
                    faults << QStringLiteral("placeholders ") + where;
                else if (accelerators(text) != accelerators(source))
                    faults << QStringLiteral("accelerator ") + where;
                // A piece joined to others keeps the space that parts it from them.
                else if ((source.endsWith(u' ') && !text.endsWith(u' ')) ||
                         (source.startsWith(u' ') && !text.startsWith(u' ')))
                    faults << QStringLiteral("spaces around ") + where;
            }
        }
        // The loop also ends at a reading error, so a broken or cut-off file would otherwise look
        // like a short one without faults.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 500);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void theChoiceListsShowTheirWordsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("list");
        // Two languages and seven lists give fourteen rows, named for example "de list style".
        for (const char* language : {"de", "fr"})
            for (int i = 0; i < int(std::size(ChoiceLists)); ++i)
                QTest::addRow("%s %s", language, ChoiceLists[i].name) << language << i;
    }
    void theChoiceListsShowTheirWordsTranslated() {
        QFETCH(QString, language);
        QFETCH(int, list);
        QStringList english;
        {
            bvtest::Program p;
            QComboBox* c = choiceList(p, list);
            for (int i = 0; i < c->count(); ++i) {
                english << c->itemText(i);
                // In English the key and the shown word are the same. This makes the collected
                // words usable as the expected keys once a language is installed.
                QCOMPARE(c->itemData(i).toString(), c->itemText(i));
            }
        }
        QVERIFY(installLanguage(language));
        bvtest::Program p;
        QComboBox* c = choiceList(p, list);
        QCOMPARE(c->count(), english.size());
        // Plain numbers are values and not words, so they may look the same in every language.
        const QRegularExpression number(QStringLiteral("^[0-9]+$"));
        int words = 0;
        for (int i = 0; i < c->count(); ++i) {
            // The key must stay English, and at the same position, because the HTML is written
            // from it and not from the shown word.
            QCOMPARE(c->itemData(i).toString(), english[i]);
            if (number.match(english[i]).hasMatch()) continue;
            ++words;
            // The exemptions of isName are deliberately absent here: "Center" or "No" may stand
            // untranslated elsewhere, but in these lists it has to differ.
            QVERIFY2(c->itemText(i) != english[i], qPrintable(english[i]));
        }
        QVERIFY(words > 0);
        // The list starts at its first word, shown translated.
        QCOMPARE(c->currentText(), c->itemText(0));
    }

    void aTranslatedChoiceWritesTheEnglishChoicesHtml_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("html");
        const QStringList listSteps{"Edit1=one", "Button1", "BitBtn1"};
        const QStringList frameSteps{"BitBtn1"};
        for (const char* language : {"de", "fr"}) {
            // Starts a row and fills its language column. The returned reference lets the caller
            // add the list index, the key, the steps and the expected HTML, in the order of the
            // columns above.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", language, name) << QString::fromLatin1(language);
            };
            row("circles") << 0 << "Circles" << listSteps << "<UL TYPE=CIRCLE>";
            // The item for small Roman numbers writes a lower-case i, the value HTML tells apart
            // from the capital I.
            row("roman numbers") << 0 << "Roman numbers (norm)" << listSteps << "<OL TYPE=i>";
            row("rule at the right") << 1 << "Right" << QStringList{"BitBtn1"} << "ALIGN=Right";
            row("sound for ever") << 2 << "infinite"
                                  << QStringList{"Edit1=a.mid", "CheckBox1=1", "BitBtn1"}
                                  << "LOOP=infinite";
            row("radio button") << 3 << "Radiobutton" << QStringList{"Name=r", "BitBtn1"}
                                << "<INPUT TYPE=\"Radio\" Name=\"r\"";
            row("submit button") << 3 << "Submit button" << QStringList{"Name=Go", "BitBtn1"}
                                 << "<INPUT TYPE=\"Submit\" VALUE=\"Go\">";
            row("no frame border") << 4 << "No" << frameSteps
                                   << "<FRAMESET ROWS=\"%,%\" FRAMEBORDER=\"yes\" BORDER=0>";
            row("no scrolling") << 5 << "No" << frameSteps << "SCROLLING=\"No\"";
            // The list asks whether the frame may be resized, so "No" is the choice that writes
            // the attribute.
            row("no resizing") << 6 << "No" << frameSteps << "NORESIZE";
        }
    }
    void aTranslatedChoiceWritesTheEnglishChoicesHtml() {
        QFETCH(QString, language);
        QFETCH(int, list);
        QFETCH(QString, key);
        QFETCH(QStringList, steps);
        QFETCH(QString, html);
        // The English page is made first, since the language is still English here. It is checked
        // for the expected piece, so that two equally wrong pages cannot pass as equal.
        const QString english = pageWritten(list, key, steps);
        QVERIFY2(english.contains(html), qPrintable(english));
        QVERIFY(installLanguage(language));
        // The whole page is compared, so a translated word that slipped into any part of the HTML
        // is found.
        QCOMPARE(pageWritten(list, key, steps), english);
    }

    // The user may type into the lists: the shown word and the English word both choose the
    // item.
    void aTypedWordWritesItsItemsHtml_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("html");
        const auto list = [](const char* style) {
            // Here the style is set by its text and not through the key, as choose does it. The
            // bytes are read as UTF-8 because of the accent in the French word.
            return QStringList{QStringLiteral("ComboBox1=") + QString::fromUtf8(style), "Edit1=one",
                               "Button1", "BitBtn1"};
        };
        QTest::newRow("German word") << "de" << false << list("Quadrate") << "<UL TYPE=SQUARE>";
        QTest::newRow("English word in German")
            << "de" << false << list("Squares") << "<UL TYPE=SQUARE>";
        QTest::newRow("French word") << "fr" << false << list("Carrés") << "<UL TYPE=SQUARE>";
        QTest::newRow("English word in French")
            << "fr" << false << list("Squares") << "<UL TYPE=SQUARE>";
        QTest::newRow("German scrolling")
            << "de" << true << QStringList{"ComboBox1=Nein", "BitBtn1"} << "SCROLLING=\"No\"";
        QTest::newRow("English scrolling in French")
            << "fr" << true << QStringList{"ComboBox1=No", "BitBtn1"} << "SCROLLING=\"No\"";
    }
    void aTypedWordWritesItsItemsHtml() {
        QFETCH(QString, language);
        QFETCH(bool, frames);
        QFETCH(QStringList, steps);
        QFETCH(QString, html);
        QVERIFY(installLanguage(language));
        bvtest::Program p;
        p.editor().setText(QString());
        // The two dialogs are of different classes, so one branch is cast to QWidget to give the
        // expression a common type.
        operate(p, frames ? static_cast<QWidget*>(p.main().forms.Frames1) : p.main().forms.Bullets,
                steps);
        QVERIFY2(p.editor().text().contains(html), qPrintable(p.editor().text()));
    }

    void editTagSelectsTheTranslatedChoice_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("list");
        // The bar in the text marks where the caret goes and is no part of the page.
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("key");
        for (const char* language : {"de", "fr"}) {
            QTest::addRow("%s list", language)
                << language << 0 << "<ul type=sq|uare>\r\n<li>one</li>\r\n</ul>"
                << "Squares";
            QTest::addRow("%s numbered list", language)
                << language << 0 << "<o|l type=I>\r\n<li>one</li>\r\n</ol>"
                << "Roman numbers (caps)";
            QTest::addRow("%s sound", language)
                << language << 2 << "<bgsound src=a.mid lo|op=infinite>"
                << "infinite";
            QTest::addRow("%s text area", language)
                << language << 3 << "<text|area name=t rows=2 cols=4></textarea>"
                << "Textarea";
        }
    }
    void editTagSelectsTheTranslatedChoice() {
        QFETCH(QString, language);
        QFETCH(int, list);
        QFETCH(QString, marked);
        QFETCH(QString, key);
        QVERIFY(installLanguage(language));
        bvtest::Program p;
        QComboBox* c = choiceList(p, list);
        const int item = c->findData(key);
        QVERIFY(item >= 0);
        // The shown word must differ from the key, or the last check could not tell a translated
        // choice from an English one.
        QVERIFY(c->itemText(item) != key);
        bv::RichEdit& e = p.editor();
        QString page = marked;
        // The position is taken before the mark is removed, and still fits afterwards: "<ul
        // type=sq|uare>" gives 11, and in "<ul type=square>" the caret stands between the q and
        // the u.
        const qsizetype caret = page.indexOf(u'|');
        page.remove(caret, 1);
        e.setText(page);
        e.setSelStart(caret);
        p.trigger(QStringLiteral("Edittag1"));
        // Shows that the command opened the dialog that belongs to the tag, before its list is
        // looked at.
        QVERIFY(ChoiceLists[list].dialog(p)->isVisible());
        QCOMPARE(c->currentText(), c->itemText(item));
    }

    void theTopMenusKeepUniqueAccelerators_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    void theTopMenusKeepUniqueAccelerators() {
        QFETCH(QString, language);
        QVERIFY(installLanguage(language));
        QSet<QChar> keys;
        // Works on the table and commandText alone, so no program has to be built.
        for (const MenuSpec& m : mainMenus()) {
            const QString title = commandText(m.caption);
            const qsizetype at = title.indexOf(u'&');
            // A title must have an accelerator with a character after the sign; a sign at the very
            // end would leave nothing to read in the next step.
            QVERIFY2(at >= 0 && at + 1 < title.size(), qPrintable(title));
            // Accelerators do not depend on case, so "&File" gives f and would clash with another
            // title whose marked letter is a small f. The failure names the later of the two
            // titles.
            const QChar key = title.at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(title));
            keys.insert(key);
        }
    }
};

int main(int argc, char* argv[]) {
    // The desktop's languages, as a user's session sets them: LANGUAGE comes first.
    qputenv("LANGUAGE", "fr_FR:de");
    // Both variables take precedence over LANG, so a value from the shell that starts the test
    // would otherwise decide the language.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    // The variables are set above before the application exists, so that Qt finds them when it
    // first looks at the locale. The widgets of the tests need the application in turn.
    QApplication app(argc, argv);
    TranslationsTest test;
    // The result is the number of failed tests, so the process ends with 0 only if none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
