/*
 * Holds the program's commands as tables of menu entries, tool buttons and shortcuts, together
 * with the functions they run. Each handler is a plain function taking the main window; many are
 * templates, so that one body serves several rows, and they pass their work to the active page,
 * its editor or a dialog. editTagIn does the most itself: it reads the text around the caret,
 * finds the tag there and picks the dialog for it. Rows are tied together by name across the
 * tables, and some handlers look up actions by those names at run time, so a renamed row must be
 * renamed everywhere.
 */
#include "app/Commands.h"

#include "app/AboutBV.h"
#include "app/Docks.h"
#include "app/Main.h"
#include "app/PreferencesWindow.h"
#include "app/Recent.h"
#include "app/SitePane.h"
#include "app/SiteSearch.h"
#include "app/Templates.h"
#include "app/WindowArrangement.h"
#include "commands/Abbreviations.h"
#include "commands/Findtext.h"
#include "commands/GotoLine.h"
#include "commands/Markup.h"
#include "commands/PickColour.h"
#include "commands/Replaces.h"
#include "commands/SearchBar.h"
#include "commands/Taglist.h"
#include "commands/char2.h"
#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/LinkColor.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame.h"
#include "dialogs/structures/Table.h"
#include "document/ChildWeb.h"
#include "external/FTPs.h"
#include "external/Preview.h"
#include "external/Publish.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QToolBar>

namespace bv {

namespace {

// A menu row with no name, text or handler, placed between groups of entries. The File menu's N14
// row differs from it only in having a name.
constexpr MenuItem Sep{nullptr, nullptr, nullptr, nullptr, false};
// The same for tool bars, whose rows carry one text where menu rows carry two.
constexpr ToolButtonSpec Gap{nullptr, nullptr, nullptr, false};

// ---- File ----

void newWeb(TFrameForm& f) {
    newWebPage(f);
}

// The template window comes from an accessor on the main window, not from f.forms, where the
// dialogs opened through show<> live.
void newFromTemplate(TFrameForm& f) {
    f.templatesWindow().showDialog();
}

// The parameter is unnamed because withActiveDocument finds the page without it. It has to stay,
// since the tables hold handlers of one signature.
void saveTemplate(TFrameForm&) {
    withActiveDocument([](TEditForm& d) { saveAsTemplate(d); });
}

// Reads the file before it creates a document window, so a read that throws leaves no empty window
// behind. CurrentFileName and the recent list change last, once the page is loaded; a cancelled
// dialog changes nothing.
void openWeb(TFrameForm& f) {
    // The filter alternates a label and its patterns, with "|" between them: "Text - files" goes
    // with "*.txt". A translation has to keep the bars and patterns as they are.
    FileDialogSpec spec{
        QCoreApplication::translate("Commands", "Open web"),
        QCoreApplication::translate("Commands",
                                    "Html - files|*.htm;*.html|Text - files|*.txt|All files|*.*"),
        QStringLiteral("htm"), QString()};
    const auto chosen = platform().openFileName(spec);
    if (!chosen) return;
    // Made absolute, so that the recent list and CurrentFileName do not depend on the working
    // directory of the moment.
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const PageBytes page = loadTextFile(path);
    f.createDocument()->loadDecoded(path, page);
    CurrentFileName = path;
    f.recentFiles().record(path);
}

// Does nothing when no page is open.
void closeWeb(TFrameForm& f) {
    if (TEditForm* d = f.activeDocument()) d->close();
}

void saveWeb(TFrameForm&) {
    withActiveDocument([](TEditForm& d) { d.save(); });
}

void saveWebAs(TFrameForm&) {
    withActiveDocument([](TEditForm& d) { d.saveAs(); });
}

void printWeb(TFrameForm&) {
    withActiveDocument([](TEditForm& d) { d.Printweb1Click(); });
}

void printerSetup(TFrameForm&) {
    withActiveDocument([](TEditForm& d) { d.Printsetup(); });
}

// Goes through the main window's close event, as its close box does, so the window can still
// refuse.
void exitBranvel(TFrameForm& f) {
    f.close();
}

// The site: the folder the site pane shows, chosen first when none is open yet.
std::optional<QString> siteFolder(TFrameForm& f, bool ask) {
    // An open site is returned at once. With none open, the result is empty if `ask` is false or
    // the user cancels; otherwise the chosen folder is opened in the pane first. Callers have to
    // treat an empty result as "do nothing".
    TSite& pane = *f.docks().SitePane;
    if (!pane.folder().isEmpty()) return pane.folder();
    if (!ask) return std::nullopt;
    const auto chosen =
        platform().chooseFolder(QCoreApplication::translate("Commands", "Open site"), QString());
    if (!chosen) return std::nullopt;
    pane.openSite(*chosen);
    // Read back from the pane instead of returning the chosen path, so callers work on the folder
    // as the pane holds it.
    return pane.folder();
}

// Unlike siteFolder, this asks even when a site is open, and starts the dialog at that site's
// folder. Cancelling leaves the pane as it was.
void openSite(TFrameForm& f) {
    const QString start = f.docks().SitePane->folder();
    const auto chosen =
        platform().chooseFolder(QCoreApplication::translate("Commands", "Open site"), start);
    if (chosen) f.docks().SitePane->openSite(*chosen);
}

// The slot is a template argument because a table row has no room for data of its own. Slots count
// from 1: the row RFile11 uses recentFile<1>, and RFile41 uses recentFile<4>.
template <int Slot> void recentFile(TFrameForm& f) {
    f.recentFiles().open(Slot);
}

// ---- Edit ----

template <void (RichEdit::*Operation)()> void onEditor(TFrameForm&) {
    // Operation is fixed at compile time, so the lambda needs no capture.
    // onEditor<&RichEdit::undoLast>, for instance, is a plain function that calls undoLast on the
    // active editor.
    withActiveEditor([](RichEdit& e) { (e.*Operation)(); });
}

// ---- Insert, Special, Options: dialogs and commands on the page ----

template <auto Member> void show(TFrameForm& f) {
    (f.forms.*Member)->showDialog();
}

// For operations that are free functions instead of RichEdit members. They must take exactly a
// RichEdit&, so one that needs more gets a small wrapper, as pickColourAtCaret does.
template <void (*Operation)(RichEdit&)> void onActiveEditor(TFrameForm&) {
    withActiveEditor(Operation);
}

// The counterpart for operations that need the whole document window and not just its editor, such
// as previewWeb.
template <void (*Operation)(TEditForm&)> void onActiveDocument(TFrameForm&) {
    withActiveDocument(Operation);
}

// The BODY commands that hand over to a dialog once the page has its BODY tag ready.
template <auto Member> void onBodyTag(TFrameForm& f) {
    // When PrepareBodyTag returns false the dialog stays closed. The order matters: the tag has to
    // be in place before the dialog opens. The lambda captures f because the dialogs hang off the
    // main window, not off the document.
    withActiveDocument([&f](TEditForm& d) {
        if (PrepareBodyTag(d)) (f.forms.*Member)->showDialog();
    });
}

// ---- Tags ----

void editTag(TFrameForm& f) {
    // Leaves the work to editTagIn, which takes its document as an argument and so does not depend
    // on which page is active.
    if (TEditForm* d = f.activeDocument()) editTagIn(f, *d);
}

// Commands on the active editor whose outcome, when nothing changed, goes to the status line.
template <QString (*Operation)(RichEdit&)> void withStatus(TFrameForm& f) {
    // An empty string from the operation means there is nothing to report, and the status panel
    // then keeps the text it had.
    withActiveEditor([&f](RichEdit& e) {
        const QString said = Operation(e);
        if (!said.isEmpty()) f.StatusPanel0->setText(said);
    });
}

// The editor counts its selection in text indexes while pickColour takes a byte position, so the
// caret is converted first. The two differ as soon as a character before the caret takes more than
// one byte.
QString pickColourAtCaret(RichEdit& e) {
    return pickColour(e, e.indexToBytes(e.selStart()));
}

// Supplies the emmet() argument, which leaves the one-parameter shape that withStatus asks for.
QString expandAbbreviationAtCaret(RichEdit& e) {
    return expandAbbreviation(e, emmet());
}

template <int Level> void heading(TFrameForm&) {
    // For Level 2 this puts "<H2>" before the selection and "</H2>" behind it. The lambda holds n
    // by reference, so it has to run before heading returns.
    const QString n = QString::number(Level);
    withActiveEditor([&](RichEdit& e) {
        wrapSelection(e, QStringLiteral("<H") + n + QLatin1Char('>'),
                      QStringLiteral("</H") + n + QLatin1Char('>'));
    });
}

// A pair of tags around the selection; the tag names are given as template arguments through
// these small types so that each command stays a plain function.
struct Tags {
    // Plain character pointers, so that the pairs below can be compile-time constants.
    const char* open;
    const char* close;
};
// wrap takes one of these by reference as a template argument, which the language allows only for
// objects with static storage. Keep them at namespace scope; a temporary in a table row would not
// compile.
constexpr Tags Bold{"<B>", "</B>"};
constexpr Tags Italic{"<I>", "</I>"};
constexpr Tags Underline{"<U>", "</U>"};
constexpr Tags Sub{"<SUB>", "</SUB>"};
constexpr Tags Sup{"<SUP>", "</SUP>"};
constexpr Tags Paragraph{"<P>", "</P>"};

// Another pair of tags needs only a new Tags constant and a row with wrap<ThatConstant>, with no
// new function.
template <const Tags& T> void wrap(TFrameForm&) {
    withActiveEditor(
        [](RichEdit& e) { wrapSelection(e, QLatin1String(T.open), QLatin1String(T.close)); });
}

// ---- Options ----

void launchFtp(TFrameForm& f) {
    // Passes on the same dialog that the "Change FTP" entry shows, so the launcher and that entry
    // work from one object.
    LaunchFTP(f.forms.FTPing);
}

// Publishing over SFTP: the site is the folder of the active page, until sites have a pane.
std::optional<QString> activeSite(TFrameForm& f) {
    // There are three outcomes: no page open gives an empty result in silence, an unsaved page
    // gives one after a notice, and a saved page gives its folder.
    TEditForm* d = f.activeDocument();
    if (d == nullptr) return std::nullopt;
    // An untitled caption is no path. Without this test, the QFileInfo below would resolve it
    // against the working directory and name a folder the user never chose.
    if (isUntitledCaption(d->caption())) {
        platform().notice(QCoreApplication::translate(
            "Commands", "Save the page first: the folder that holds it is the site "
                        "that is published."));
        return std::nullopt;
    }
    // A saved page's caption is used as its file path: "/home/me/site/index.html" gives
    // "/home/me/site". A page in a subfolder therefore names a different site from one in the
    // folder above it.
    return QFileInfo(d->caption()).absolutePath();
}

// Takes its folder from activeSite, as publishSite does, so both commands mean the same site while
// the same page is active.
void publishSettings(TFrameForm& f) {
    if (const auto site = activeSite(f)) f.publishSettingsWindow().editSite(*site);
}

void publishSite(TFrameForm& f) {
    if (const auto site = activeSite(f)) f.publishWindow().publishSite(*site);
}

// addToolBar moves a bar that the window already has instead of adding it twice. The area is a
// template argument, so each menu row gets its own function.
template <Qt::ToolBarArea Area> void placeFileBar(TFrameForm& f) {
    f.addToolBar(Area, f.CoolBar);
    // Any area but the top ticks "Alignatbottom1", so only the top and bottom areas fit here. The
    // tick is set outright rather than left to the click, since clicking a ticked entry can untick
    // it.
    f.action(QLatin1String(Area == Qt::TopToolBarArea ? "Alignattop1" : "Alignatbottom1"))
        ->setChecked(true);
}

// Works like placeFileBar, for the left and right sides: any area but the left one ticks
// "Alignright1".
template <Qt::ToolBarArea Area> void placeTagsBar(TFrameForm& f) {
    f.addToolBar(Area, f.Buttonbar);
    f.action(QLatin1String(Area == Qt::LeftToolBarArea ? "Alignleft1" : "Alignright1"))
        ->setChecked(true);
}

// The search bar, with the focus in its find field or in its replace field.
template <bool Replacing> void searchBar(TFrameForm& f) {
    // The menu entry uses the find form, searchBar<false>; searchBar<true> is reached through the
    // Replacebar1 shortcut row.
    f.searchBar().showBar(Replacing);
}

// The next or previous match of the search bar's text, the bar shown.
template <bool Forward> void findAgain(TFrameForm& f) {
    SearchBar& bar = f.searchBar();
    // The bar is shown only if it is hidden, so repeated presses of F3 with the bar open do not
    // call showBar again.
    if (bar.isHidden()) bar.showBar();
    if (Forward)
        bar.NextClick();
    else
        bar.PreviousClick();
}

// Searches the folder of the site pane, unlike the publishing commands, which use the folder of
// the active page. With no site open the user is asked for one, and cancelling ends the command.
void findInSite(TFrameForm& f) {
    if (const auto folder = siteFolder(f, true)) f.siteSearchWindow().showFor(*folder);
}

// No folder is passed or asked for, so what gets put back depends on the search window and not on
// the site the pane shows now.
void undoSiteReplace(TFrameForm& f) {
    f.siteSearchWindow().undoReplace();
}

// Finds its folder as findInSite does, so a site chosen for one command is already open for the
// other.
void checkSite(TFrameForm& f) {
    if (const auto folder = siteFolder(f, true)) f.docks().checkSite(*folder);
}

void goToLine(TFrameForm& f) {
    f.gotoLineWindow().showDialog();
}

// Relies on the click having already flipped the tick: QAction changes its checked state before it
// reports being triggered. isChecked() is therefore the new state, and the one wanted for the
// preview.
void livePreview(TFrameForm& f) {
    f.docks().showPreview(f.action(QStringLiteral("Livepreview1"))->isChecked());
}

void checkPage(TFrameForm& f) {
    f.docks().checkActivePage();
}

void checkSpelling(TFrameForm& f) {
    f.docks().checkActivePageSpelling();
}

void preferences(TFrameForm& f) {
    f.preferencesWindow().showDialog();
}

// ---- Window ----

template <void (QMdiArea::*Go)()> void otherWindow(TFrameForm& f) {
    (f.mdiArea()->*Go)();
}

// Takes functions that receive the area as an argument, where otherWindow calls members of
// QMdiArea itself.
template <void (*Arrange)(QMdiArea&)> void arrange(TFrameForm& f) {
    Arrange(*f.mdiArea());
}

// ---- Help ----

template <const char* File> void help(TFrameForm&) {
    // The shared HelpFile is set first and then passed on, so it keeps the name of the last help
    // file asked for.
    HelpFile = QLatin1String(File);
    platform().showHelp(HelpFile);
}
// Named arrays, because a string literal cannot itself be a template argument.
constexpr char MainHelp[] = "BVHelp.HLP";
constexpr char IntroHelp[] = "HTMLintro.HLP";

// Calls showAbout instead of going through show<>, because this window opens without blocking and
// has no part in the dialogs' showDialog.
void about(TFrameForm& f) {
    f.forms.AboutBV->showAbout();
}

} // namespace

// Cuts a stretch of bytes out around the caret, asks tagRegionAtCaret which tag holds it, and
// opens the dialog for that kind of tag. Positions come in three sorts: text indexes from the
// editor, byte positions in the page, and byte positions within the stretch. Mixing them up would
// make the dialog change the wrong bytes.
void editTagIn(TFrameForm& f, TEditForm& document) {
    RichEdit& e = *document.Editor;
    // Only the finder's reach around the caret is read, so a large page costs nothing.
    const qsizetype caret = e.indexToBytes(e.selStart());
    // The end of the text as a byte position, needed to keep the stretch inside the page.
    const qsizetype size = e.indexToBytes(e.textLength());
    // Starts two reaches before the caret, but not before the page. With a reach of R and the
    // caret at 10R, the stretch starts at 8R; with the caret at R it starts at 0.
    const qsizetype from = std::max<qsizetype>(0, caret - 2 * EditTagReach);
    // The length is the clamped end minus `from`. With the caret at 10R in a page of 11R bytes,
    // the end is 11R rather than 12R and the length is 3R. Away from both ends of the page it is
    // 4R.
    const QByteArrayView near = e.bytesIn(from, std::min(size, caret + 2 * EditTagReach) - from);
    // The finder sees only the stretch, so the caret is given relative to it: 10R - 8R = 2R in the
    // same example.
    const TagRegion r = tagRegionAtCaret(near, caret - from);
    // With no dialog for what is at the caret, the user is told so by name and the page stays
    // untouched.
    if (r.dialog == TagDialog::None) {
        platform().information(noDialogNotice(r.name));
        return;
    }
    // `from` is added to turn the region's start back into a position in the page. The tag's bytes
    // are copied, because `near` is only a view and the target should not depend on the editor's
    // text staying put.
    const TagTarget target{&e, from + r.start, near.sliced(r.start, r.end - r.start).toByteArray(),
                           pageFileOf(&document)};
    Forms& w = f.forms;
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a new dialog kind is added. `target` is a local: a dialog that needs it after this
    // function returns has to keep its own copy.
    switch (r.dialog) {
    case TagDialog::Hyperlink:
        return w.Hyper->editTag(target);
    case TagDialog::Image:
        return w.ImageAdd->editTag(target);
    case TagDialog::List:
        return w.Bullets->editTag(target);
    case TagDialog::HorizontalLine:
        return w.HorLine->editTag(target);
    case TagDialog::Font:
        return w.Fonts->editTag(target);
    case TagDialog::LinkColors:
        return w.LinkColor->editTag(target);
    case TagDialog::BackgroundImage:
        return w.BackImage->editTag(target);
    case TagDialog::BackgroundSound:
        return w.BackSound->editTag(target);
    case TagDialog::Table:
        return w.Tables->editTag(target);
    case TagDialog::Form:
        return w.FormAdd->editTag(target);
    // Already answered above; listed so that the switch names this value too.
    case TagDialog::None:
        break;
    }
}

// The context "Commands" has to match the one in the QT_TRANSLATE_NOOP marks of the tables. If it
// does not, translate finds no entry and returns the English text.
QString commandText(const char* text) {
    return QCoreApplication::translate("Commands", text);
}

// A row gives the action's name, its text, its hint and its handler. The texts are only marked for
// translation here and stay English in the table, so it does not depend on the language in use
// when it is built.
const std::vector<MenuSpec>& mainMenus() {
    // Built on the first call and kept until the program ends. The rows Headings1, Filebar1 and
    // Tagsbar1 have no handler, because each stands for the menu of the same name in subMenus.
    static const std::vector<MenuSpec> menus{
        {"File1",
         QT_TRANSLATE_NOOP("Commands", "&File"),
         {{"Newweb1", QT_TRANSLATE_NOOP("Commands", "New web"),
           QT_TRANSLATE_NOOP("Commands", "Create a new web"), newWeb, false},
          Sep,
          {"Newfromtemplate1", QT_TRANSLATE_NOOP("Commands", "New from template..."),
           QT_TRANSLATE_NOOP("Commands",
                             "Create a new web from a built-in page or one of your templates"),
           newFromTemplate, false},
          Sep,
          {"Openweb1", QT_TRANSLATE_NOOP("Commands", "Open web"),
           QT_TRANSLATE_NOOP("Commands", "Open an excisting web"), openWeb, false},
          {"Closeweb1", QT_TRANSLATE_NOOP("Commands", "Close web"),
           QT_TRANSLATE_NOOP("Commands", "Close the active web"), closeWeb, true},
          Sep,
          {"Saveweb1", QT_TRANSLATE_NOOP("Commands", "Save web"),
           QT_TRANSLATE_NOOP("Commands", "Quicksave the active web"), saveWeb, true},
          {"Savewebas1", QT_TRANSLATE_NOOP("Commands", "Save web as"),
           QT_TRANSLATE_NOOP("Commands", "Save your web as"), saveWebAs, true},
          {"Saveastemplate1", QT_TRANSLATE_NOOP("Commands", "Save as template"),
           QT_TRANSLATE_NOOP("Commands", "Keep the active web as a template for new webs"),
           saveTemplate, true},
          Sep,
          {"Printweb1", QT_TRANSLATE_NOOP("Commands", "Print web"),
           QT_TRANSLATE_NOOP("Commands", "Print your web"), printWeb, true},
          {"Printsetup1", QT_TRANSLATE_NOOP("Commands", "Printer setup"),
           QT_TRANSLATE_NOOP("Commands", "Show printer setup dialog"), printerSetup, true},
          Sep,
          {"ExitBranvel1", QT_TRANSLATE_NOOP("Commands", "Exit Branvel"),
           QT_TRANSLATE_NOOP("Commands", "Exit the Branvel HTML-editor"), exitBranvel, false},
          {"N14", nullptr, nullptr, nullptr, false},
          {"RFile11", "RFile1", "", recentFile<1>, false},
          {"RFile21", "RFile2", "", recentFile<2>, false},
          {"RFile31", "RFile3", "", recentFile<3>, false},
          {"RFile41", "RFile4", "", recentFile<4>, false},
          Sep,
          {"Opensite1", QT_TRANSLATE_NOOP("Commands", "Open site..."),
           QT_TRANSLATE_NOOP("Commands", "Show a site's folder beside the pages"), openSite,
           false}}},
        {"Edit1",
         QT_TRANSLATE_NOOP("Commands", "&Edit"),
         {{"Undo1", QT_TRANSLATE_NOOP("Commands", "Undo"),
           QT_TRANSLATE_NOOP("Commands", "Undo last change"), onEditor<&RichEdit::undoLast>, true},
          Sep,
          {"Cut1", QT_TRANSLATE_NOOP("Commands", "Cut"),
           QT_TRANSLATE_NOOP("Commands", "Cut to clipboard"), onEditor<&RichEdit::cutSelection>,
           true},
          {"Copy1", QT_TRANSLATE_NOOP("Commands", "Copy"),
           QT_TRANSLATE_NOOP("Commands", "Copy to clipboard"), onEditor<&RichEdit::copySelection>,
           true},
          {"Paste1", QT_TRANSLATE_NOOP("Commands", "Paste"),
           QT_TRANSLATE_NOOP("Commands", "Paste from clipboard"),
           onEditor<&RichEdit::pasteClipboard>, true},
          {"Delete1", QT_TRANSLATE_NOOP("Commands", "Delete"),
           QT_TRANSLATE_NOOP("Commands", "Delete the selected text"),
           onEditor<&RichEdit::deleteSelection>, true},
          Sep,
          {"Selectall1", QT_TRANSLATE_NOOP("Commands", "Select all"),
           QT_TRANSLATE_NOOP("Commands", "Select all text"), onEditor<&RichEdit::selectWholeText>,
           true},
          Sep,
          {"Redo1", QT_TRANSLATE_NOOP("Commands", "Redo"),
           QT_TRANSLATE_NOOP("Commands", "Redo the last undone change"),
           onEditor<&RichEdit::redoLast>, true}}},
        {"Insert1",
         QT_TRANSLATE_NOOP("Commands", "&Insert"),
         {{"TextFont1", QT_TRANSLATE_NOOP("Commands", "Text Font"),
           QT_TRANSLATE_NOOP("Commands", "Set text font"), show<&Forms::Fonts>, true},
          Sep,
          {"ImageFigure1", QT_TRANSLATE_NOOP("Commands", "Image/Figure"),
           QT_TRANSLATE_NOOP("Commands", "Insert an image or figure "), show<&Forms::ImageAdd>,
           true},
          {"Hyperlink1", QT_TRANSLATE_NOOP("Commands", "Hyperlink"),
           QT_TRANSLATE_NOOP("Commands", "Create an hyperlink"), show<&Forms::Hyper>, true},
          {"Bullet1", QT_TRANSLATE_NOOP("Commands", "Bulletted list"),
           QT_TRANSLATE_NOOP("Commands", "Insert a bulletted list"), show<&Forms::Bullets>, true},
          {"Horizontalline1", QT_TRANSLATE_NOOP("Commands", "Horizontal line"),
           QT_TRANSLATE_NOOP("Commands", "Create an horizontal line on your web"),
           show<&Forms::HorLine>, true},
          Sep,
          {"Currenttime1", QT_TRANSLATE_NOOP("Commands", "Current time"),
           QT_TRANSLATE_NOOP("Commands", "Insert the current time"),
           onActiveEditor<insertCurrentTime>, true},
          {"Currentdate1", QT_TRANSLATE_NOOP("Commands", "Current date"),
           QT_TRANSLATE_NOOP("Commands", "Insert the current date"),
           onActiveEditor<insertCurrentDate>, true},
          Sep,
          {"Specialcharacter1", QT_TRANSLATE_NOOP("Commands", "Special character"),
           QT_TRANSLATE_NOOP("Commands", "Show the list with special characters"),
           show<&Forms::Chars2>, true}}},
        {"Tags1",
         QT_TRANSLATE_NOOP("Commands", "&Tags"),
         {{"Headings1", QT_TRANSLATE_NOOP("Commands", "Headings"), "", nullptr, true},
          Sep,
          {"Boldtext1", QT_TRANSLATE_NOOP("Commands", "Bold text"),
           QT_TRANSLATE_NOOP("Commands", "Insert Bold-tag...<B></B>"), wrap<Bold>, true},
          {"Italictext1", QT_TRANSLATE_NOOP("Commands", "Italic text"),
           QT_TRANSLATE_NOOP("Commands", "Insert Italic-tag...<I></I>"), wrap<Italic>, true},
          {"Underlinedtext1", QT_TRANSLATE_NOOP("Commands", "Underlined text"),
           QT_TRANSLATE_NOOP("Commands", "Insert Underline-tag...<U></U>"), wrap<Underline>, true},
          Sep,
          {"Subscript1", QT_TRANSLATE_NOOP("Commands", "Subscript"),
           QT_TRANSLATE_NOOP("Commands", "Insert subscripttag...<SUB></SUB>"), wrap<Sub>, true},
          {"Superscript1", QT_TRANSLATE_NOOP("Commands", "Superscript"),
           QT_TRANSLATE_NOOP("Commands", "Insert superscripttag...<SUP></SUP>"), wrap<Sup>, true},
          Sep,
          {"Centertag1", QT_TRANSLATE_NOOP("Commands", "Center tag"),
           QT_TRANSLATE_NOOP("Commands", "Center-tag...<CENTER></CENTER>"),
           onActiveEditor<centreSelection>, true},
          {"Pharagraphtag1", QT_TRANSLATE_NOOP("Commands", "Pharagraph tag"),
           QT_TRANSLATE_NOOP("Commands", "Pharagraph-tag...<P></P>"), wrap<Paragraph>, true},
          {"Breakrowtag1", QT_TRANSLATE_NOOP("Commands", "Breakrow tag"),
           QT_TRANSLATE_NOOP("Commands", "BreakRow-tag...<BR>"), onActiveEditor<insertBreakRow>,
           true},
          Sep,
          {"Listalltags1", QT_TRANSLATE_NOOP("Commands", "List all tags"),
           QT_TRANSLATE_NOOP("Commands", "List all tags"), show<&Forms::Tagslist>, true},
          Sep,
          {"Edittag1", QT_TRANSLATE_NOOP("Commands", "Edit tag..."),
           QT_TRANSLATE_NOOP("Commands", "Change the tag at the caret in its dialog"), editTag,
           true},
          Sep,
          {"Pickcolour1", QT_TRANSLATE_NOOP("Commands", "Pick colour"),
           QT_TRANSLATE_NOOP("Commands", "Change the colour at the caret in the colour dialog"),
           withStatus<pickColourAtCaret>, true},
          {"Expandabbreviation1", QT_TRANSLATE_NOOP("Commands", "Expand abbreviation"),
           QT_TRANSLATE_NOOP("Commands", "Expand the Emmet abbreviation before the caret"),
           withStatus<expandAbbreviationAtCaret>, true}}},
        {"Special1",
         QT_TRANSLATE_NOOP("Commands", "&Special"),
         {{"Table1", QT_TRANSLATE_NOOP("Commands", "Create Table"),
           QT_TRANSLATE_NOOP("Commands", "Create a table"), show<&Forms::Tables>, true},
          {"Form1", QT_TRANSLATE_NOOP("Commands", "Create Form"),
           QT_TRANSLATE_NOOP("Commands", "Create a form"), show<&Forms::FormAdd>, true},
          {"Frame1", QT_TRANSLATE_NOOP("Commands", "Use Frames"),
           QT_TRANSLATE_NOOP("Commands", "Created a webpage with frames"), show<&Forms::Frames>,
           true},
          Sep,
          {"Backgroundcolor1", QT_TRANSLATE_NOOP("Commands", "Background color"),
           QT_TRANSLATE_NOOP("Commands", "Set the background color"),
           onActiveDocument<backgroundColor>, true},
          {"Backgroundimage1", QT_TRANSLATE_NOOP("Commands", "Background image"),
           QT_TRANSLATE_NOOP("Commands", "Set the background image"), onBodyTag<&Forms::BackImage>,
           true},
          {"Backgroundsound1", QT_TRANSLATE_NOOP("Commands", "Background sound"),
           QT_TRANSLATE_NOOP("Commands", "Set background sound"), show<&Forms::BackSound>, true},
          Sep,
          {"Linkcolors1", QT_TRANSLATE_NOOP("Commands", "Link colors"),
           QT_TRANSLATE_NOOP("Commands", "Set the link colors"), onBodyTag<&Forms::LinkColor>,
           true},
          Sep,
          {"Colortags2", QT_TRANSLATE_NOOP("Commands", "Color tags"), "", onActiveEditor<colorTags>,
           true}}},
        {"Options1",
         QT_TRANSLATE_NOOP("Commands", "&Options"),
         {{"Pagelayout1", QT_TRANSLATE_NOOP("Commands", "Page layout"),
           QT_TRANSLATE_NOOP("Commands", "Change the font of your document (NOT your webpage)"),
           onActiveEditor<pageLayout>, true},
          Sep,
          {"Previewweb1", QT_TRANSLATE_NOOP("Commands", "Preview web"),
           QT_TRANSLATE_NOOP("Commands", "Preview your webpage"), onActiveDocument<previewWeb>,
           true},
          Sep,
          {"LaunchFTP1", QT_TRANSLATE_NOOP("Commands", "Launch FTP"),
           QT_TRANSLATE_NOOP("Commands", "Start your FTP program"), launchFtp, true},
          {"ChangeFTP1", QT_TRANSLATE_NOOP("Commands", "Change FTP"),
           QT_TRANSLATE_NOOP("Commands", "Change the FTP program used by the FTP launcher"),
           show<&Forms::FTPing>, true},
          Sep,
          {"Publishsettings1", QT_TRANSLATE_NOOP("Commands", "Publish settings..."),
           QT_TRANSLATE_NOOP("Commands",
                             "Where the site of the active page is published, and how to log in"),
           publishSettings, true},
          {"Publishsite1", QT_TRANSLATE_NOOP("Commands", "Publish site"),
           QT_TRANSLATE_NOOP("Commands",
                             "Send the site of the active page to its server over SFTP"),
           publishSite, true},
          Sep,
          {"Filebar1", QT_TRANSLATE_NOOP("Commands", "File bar"), "", nullptr, true},
          {"Tagsbar1", QT_TRANSLATE_NOOP("Commands", "Tags bar"), "", nullptr, true},
          Sep,
          {"Replacetext2", QT_TRANSLATE_NOOP("Commands", "Replace text"),
           QT_TRANSLATE_NOOP("Commands", "Replace text"), show<&Forms::Replace>, true},
          {"Findtext1", QT_TRANSLATE_NOOP("Commands", "Find text"),
           QT_TRANSLATE_NOOP("Commands", "Find text"), show<&Forms::Find>, true},
          Sep,
          {"Searchbar1", QT_TRANSLATE_NOOP("Commands", "Search bar"),
           QT_TRANSLATE_NOOP("Commands", "Find and replace from the caret, with options"),
           searchBar<false>, true},
          {"Findinsite1", QT_TRANSLATE_NOOP("Commands", "Find in site..."),
           QT_TRANSLATE_NOOP("Commands", "Find and replace in every file of the site"), findInSite,
           false},
          {"Undositereplace1", QT_TRANSLATE_NOOP("Commands", "Undo site replace"),
           QT_TRANSLATE_NOOP("Commands", "Put back the files the last replace in the site changed"),
           undoSiteReplace, false},
          {"Gotoline1", QT_TRANSLATE_NOOP("Commands", "Go to line..."),
           QT_TRANSLATE_NOOP("Commands", "Move to a line by its number"), goToLine, true},
          Sep,
          {"Livepreview1", QT_TRANSLATE_NOOP("Commands", "Live preview"),
           QT_TRANSLATE_NOOP("Commands", "Show the page beside its source as you type"),
           livePreview, true},
          {"Checkpage1", QT_TRANSLATE_NOOP("Commands", "Check page"),
           QT_TRANSLATE_NOOP("Commands", "List the problems of the page's HTML"), checkPage, true},
          {"Checkspelling1", QT_TRANSLATE_NOOP("Commands", "Check spelling"),
           QT_TRANSLATE_NOOP("Commands", "List the misspelt words of the page"), checkSpelling,
           true},
          {"Checksite1", QT_TRANSLATE_NOOP("Commands", "Check site"),
           QT_TRANSLATE_NOOP("Commands", "List the problems of every page of the site"), checkSite,
           false},
          Sep,
          {"Preferences1", QT_TRANSLATE_NOOP("Commands", "Preferences..."),
           QT_TRANSLATE_NOOP("Commands", "Choose how Branvel looks and behaves"), preferences,
           false}}},
        {"Window1",
         QT_TRANSLATE_NOOP("Commands", "&Window"),
         {{"Tile1", QT_TRANSLATE_NOOP("Commands", "Tile"),
           QT_TRANSLATE_NOOP("Commands", "Tile windows"), arrange<tileWindows>, true},
          {"Cascade1", QT_TRANSLATE_NOOP("Commands", "Cascade"),
           QT_TRANSLATE_NOOP("Commands", "Cascade windows"), arrange<cascadeWindows>, true},
          {"ArrangeIcons1", QT_TRANSLATE_NOOP("Commands", "Arrange Icons"),
           QT_TRANSLATE_NOOP("Commands", "Arrange icons"), arrange<arrangeIcons>, true},
          Sep,
          {"MinimizeAll1", QT_TRANSLATE_NOOP("Commands", "Minimize All"),
           QT_TRANSLATE_NOOP("Commands", "Minimize all documents"), arrange<minimizeAll>, true}}},
        {"Help1",
         QT_TRANSLATE_NOOP("Commands", "&Help"),
         {{"Showhelp1", QT_TRANSLATE_NOOP("Commands", "Show help"),
           QT_TRANSLATE_NOOP("Commands", "Show help file"), help<MainHelp>, false},
          {"HTMLintro1", QT_TRANSLATE_NOOP("Commands", "HTML-intro"),
           QT_TRANSLATE_NOOP("Commands", "HTML introduction"), help<IntroHelp>, false},
          Sep,
          {"AboutBranvel1", QT_TRANSLATE_NOOP("Commands", "About Branvel"),
           QT_TRANSLATE_NOOP("Commands", "About Branvel HTML-editor"), about, false}}},
    };
    // Returned by reference to the static table, so its rows stay valid after the call and nothing
    // is copied.
    return menus;
}

// Each menu here carries the name of a handlerless row in mainMenus, which is how the two belong
// together. Renaming one side alone breaks the link.
const std::vector<MenuSpec>& subMenus() {
    // The heading entries are named six above their level: H7 inserts <H1> and H12 inserts <H6>.
    // The names H1 to H6 belong to the buttons of the tags bar. The names in the two bar menus are
    // the ones placeFileBar and placeTagsBar look up to set their ticks.
    static const std::vector<MenuSpec> menus{
        {"Headings1",
         QT_TRANSLATE_NOOP("Commands", "Headings"),
         {{"H7", QT_TRANSLATE_NOOP("Commands", "H1"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading1...<H1></H1>"), heading<1>, true},
          {"H8", QT_TRANSLATE_NOOP("Commands", "H2"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading2...<H2></H2>"), heading<2>, true},
          {"H9", QT_TRANSLATE_NOOP("Commands", "H3"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading3...<H3></H3>"), heading<3>, true},
          {"H10", QT_TRANSLATE_NOOP("Commands", "H4"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading4...<H4></H4>"), heading<4>, true},
          {"H11", QT_TRANSLATE_NOOP("Commands", "H5"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading5...<H5></H5>"), heading<5>, true},
          {"H12", QT_TRANSLATE_NOOP("Commands", "H6"),
           QT_TRANSLATE_NOOP("Commands", "Insert heading6...<H6></H6>"), heading<6>, true}}},
        {"Filebar1",
         QT_TRANSLATE_NOOP("Commands", "File bar"),
         {{"Alignattop1", QT_TRANSLATE_NOOP("Commands", "Align at top"),
           QT_TRANSLATE_NOOP("Commands", "Align at top"), placeFileBar<Qt::TopToolBarArea>, true},
          {"Alignatbottom1", QT_TRANSLATE_NOOP("Commands", "Align at bottom"),
           QT_TRANSLATE_NOOP("Commands", "Align at bottom"), placeFileBar<Qt::BottomToolBarArea>,
           true}}},
        {"Tagsbar1",
         QT_TRANSLATE_NOOP("Commands", "Tags bar"),
         {{"Alignright1", QT_TRANSLATE_NOOP("Commands", "Align right"),
           QT_TRANSLATE_NOOP("Commands", "Align right"), placeTagsBar<Qt::RightToolBarArea>, true},
          {"Alignleft1", QT_TRANSLATE_NOOP("Commands", "Align left"),
           QT_TRANSLATE_NOOP("Commands", "Align left"), placeTagsBar<Qt::LeftToolBarArea>, true}}},
    };
    return menus;
}

// The buttons have names of their own, different from those of the menu entries, but run the same
// handlers. A change to a handler such as openWeb therefore reaches both the menu and the bar.
const std::vector<ToolButtonSpec>& fileBarButtons() {
    static const std::vector<ToolButtonSpec> buttons{
        {"New", QT_TRANSLATE_NOOP("Commands", "New web"), newWeb, false},
        {"Open", QT_TRANSLATE_NOOP("Commands", "Open web"), openWeb, false},
        {"Save", QT_TRANSLATE_NOOP("Commands", "Save web as..."), saveWeb, false},
        Gap,
        {"Print", QT_TRANSLATE_NOOP("Commands", "Print web"), printWeb, false},
        Gap,
        {"Cut", QT_TRANSLATE_NOOP("Commands", "Cut"), onEditor<&RichEdit::cutSelection>, false},
        {"Copy", QT_TRANSLATE_NOOP("Commands", "Copy"), onEditor<&RichEdit::copySelection>, false},
        {"Paste", QT_TRANSLATE_NOOP("Commands", "Paste"), onEditor<&RichEdit::pasteClipboard>,
         false},
        Gap,
        {"Delete", QT_TRANSLATE_NOOP("Commands", "Delete"), onEditor<&RichEdit::deleteSelection>,
         false},
        {"undo", QT_TRANSLATE_NOOP("Commands", "Undo"), onEditor<&RichEdit::undoLast>, false},
        Gap,
        {"TileW", QT_TRANSLATE_NOOP("Commands", "Tile windows"), arrange<tileWindows>, false},
        {"CascadeW", QT_TRANSLATE_NOOP("Commands", "Cascade windows"), arrange<cascadeWindows>,
         false},
        Gap,
        {"Table", QT_TRANSLATE_NOOP("Commands", "Create a table"), show<&Forms::Tables>, true},
        Gap,
        {"Form", QT_TRANSLATE_NOOP("Commands", "Create a form"), show<&Forms::FormAdd>, true},
        Gap,
        {"Frame", QT_TRANSLATE_NOOP("Commands", "Create a webpage with frames"),
         show<&Forms::Frames>, true},
        Gap,
        {"Help", QT_TRANSLATE_NOOP("Commands", "Show help"), help<MainHelp>, false},
    };
    return buttons;
}

// Offers handlers from several menus side by side: previewWeb from Options, the dialogs from
// Insert, and the headings and tag pairs from Tags.
const std::vector<ToolButtonSpec>& tagsBarButtons() {
    static const std::vector<ToolButtonSpec> buttons{
        {"prview", QT_TRANSLATE_NOOP("Commands", "Preview webpage"), onActiveDocument<previewWeb>,
         false},
        Gap,
        {"Breakrow", QT_TRANSLATE_NOOP("Commands", "Breakrow tag"), onActiveEditor<insertBreakRow>,
         false},
        {"Center", QT_TRANSLATE_NOOP("Commands", "Center tag"), onActiveEditor<centreSelection>,
         false},
        Gap,
        {"Image", QT_TRANSLATE_NOOP("Commands", "Insert image"), show<&Forms::ImageAdd>, false},
        {"Hyperlink", QT_TRANSLATE_NOOP("Commands", "Create hyperlink"), show<&Forms::Hyper>,
         false},
        {"Bullet", QT_TRANSLATE_NOOP("Commands", "Insert bulletted list"), show<&Forms::Bullets>,
         false},
        {"SpeedButton1", QT_TRANSLATE_NOOP("Commands", "Horizontal line"), show<&Forms::HorLine>,
         false},
        Gap,
        {"H1", QT_TRANSLATE_NOOP("Commands", "Heading 1"), heading<1>, false},
        {"H2", QT_TRANSLATE_NOOP("Commands", "Heading 2"), heading<2>, false},
        {"H3", QT_TRANSLATE_NOOP("Commands", "Heading 3"), heading<3>, false},
        {"H4", QT_TRANSLATE_NOOP("Commands", "Heading 4"), heading<4>, false},
        {"H5", QT_TRANSLATE_NOOP("Commands", "Heading 5"), heading<5>, false},
        {"H6", QT_TRANSLATE_NOOP("Commands", "Heading 6"), heading<6>, false},
        Gap,
        {"Bold", QT_TRANSLATE_NOOP("Commands", "Bold tag"), wrap<Bold>, false},
        {"Italic", QT_TRANSLATE_NOOP("Commands", "Italic tag"), wrap<Italic>, false},
        {"Underline", QT_TRANSLATE_NOOP("Commands", "Underline tag"), wrap<Underline>, false},
    };
    return buttons;
}

// A row with no handler names an entry of mainMenus and lends it keys. The rows with a handler
// (Findnext1, Findprevious1, Replacebar1 and the two for windows) have no menu entry, so the
// function to run has to stand here. Several keys for one command are separated by ";".
const std::vector<ShortcutSpec>& standardShortcuts() {
    using K = QKeySequence;
    // The usual keys, whatever the desktop says; with those the desktop adds of its own.
    static const std::vector<ShortcutSpec> keys{
        {"Newweb1", "Ctrl+N", nullptr, K::New},
        {"Openweb1", "Ctrl+O", nullptr, K::Open},
        {"Saveweb1", "Ctrl+S", nullptr, K::Save},
        {"Savewebas1", "Ctrl+Shift+S", nullptr, K::SaveAs},
        {"Printweb1", "Ctrl+P", nullptr, K::Print},
        {"Closeweb1", "Ctrl+W", nullptr, K::Close},
        {"ExitBranvel1", "Ctrl+Q", nullptr, K::Quit},
        {"Undo1", "Ctrl+Z", nullptr, K::Undo},
        {"Redo1", "Ctrl+Y;Ctrl+Shift+Z", nullptr, K::Redo},
        {"Cut1", "Ctrl+X", nullptr, K::Cut},
        {"Copy1", "Ctrl+C", nullptr, K::Copy},
        {"Paste1", "Ctrl+V", nullptr, K::Paste},
        {"Selectall1", "Ctrl+A", nullptr, K::SelectAll},
        {"Showhelp1", "F1", nullptr, K::HelpContents},
        // Find, Find next and Find previous belong to the search bar, not to the find dialog.
        {"Searchbar1", "Ctrl+F", nullptr},
        {"Findnext1", "F3", findAgain<true>},
        {"Findprevious1", "Shift+F3", findAgain<false>},
        {"Replacebar1", "Ctrl+R;Ctrl+H", searchBar<true>},
        {"Gotoline1", "Ctrl+G", nullptr},
        {"Edittag1", "Ctrl+E", nullptr},
        // From one document window to the next: the desktop's keys alone (Ctrl+Tab).
        {"NextWindow", "", otherWindow<&QMdiArea::activateNextSubWindow>, K::NextChild, true},
        {"PreviousWindow", "", otherWindow<&QMdiArea::activatePreviousSubWindow>, K::PreviousChild,
         true},
    };
    return keys;
}

// Gives a command's own keys first, in table order, then any the desktop adds. A name without a
// row gives an empty list, which is an ordinary result, as many commands have no key.
QList<QKeySequence> shortcutKeys(const QString& name) {
    QList<QKeySequence> out;
    for (const ShortcutSpec& s : standardShortcuts()) {
        if (name != QLatin1String(s.name)) continue;
        // "Ctrl+Y;Ctrl+Shift+Z" becomes two sequences. Skipping empty parts matters for
        // NextWindow, whose key text is empty: it yields no sequence at all instead of one blank
        // one. The portable form reads key names the same way in every language.
        for (const QString& k :
             QString::fromLatin1(s.keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            out << QKeySequence(k, QKeySequence::PortableText);
        // Rows without a standard key skip this step. For the others, keys already listed are left
        // out: where the desktop also binds redo to Ctrl+Shift+Z, Redo1 still gets that key once.
        if (s.desktop != QKeySequence::UnknownKey)
            for (const QKeySequence& k : QKeySequence::keyBindings(s.desktop))
                if (!out.contains(k)) out << k;
    }
    return out;
}

} // namespace bv
