// The main window: the frame that holds the document windows, the main menu, the file bar,
// the tags bar and the status line, and owns every command of the program.
#pragma once

#include "document/DocumentHost.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

namespace bv {

struct ShortcutSpec;

class Docks;
class RecentFiles;
class TEditForm;
class THyper;
class TAboutBV;
class THorLine;
class TStartUp;
class TBackImage;
class TImageAdd;
class TBackSound;
class TBullets;
class TFonts;
class TFontColor;
class TChars2;
class TFrames;
class TFrames1;
class TFrames2;
class TLinkColor;
class TTables;
class TFormAdd;
class TListboxs;
class TReplace;
class TFind;
class TFTPing;
class TXTables;
class TXForms;
class TXLinks;
class TXImages1;
class TXImages2;
class TTagslist;
class TPreferences;
class PreferenceEffects;
class SearchBar;
class TGotoLine;
class TSiteSearch;
class TTemplates;
class TPublish;
class TPublishSettings;
class PagePublisher;

// Every window the program creates once at start-up, in the order they are created.
struct Forms {
    THyper* Hyper = nullptr;
    TAboutBV* AboutBV = nullptr;
    THorLine* HorLine = nullptr;
    TStartUp* StartUp = nullptr;
    TBackImage* BackImage = nullptr;
    TImageAdd* ImageAdd = nullptr;
    TBackSound* BackSound = nullptr;
    TBullets* Bullets = nullptr;
    TFonts* Fonts = nullptr;
    TFontColor* FontColor = nullptr;
    TChars2* Chars2 = nullptr;
    TFrames* Frames = nullptr;
    TFrames1* Frames1 = nullptr;
    TFrames2* Frames2 = nullptr;
    TLinkColor* LinkColor = nullptr;
    TTables* Tables = nullptr;
    TFormAdd* FormAdd = nullptr;
    TListboxs* Listboxs = nullptr;
    TReplace* Replace = nullptr;
    TFind* Find = nullptr;
    TFTPing* FTPing = nullptr;
    TXTables* XTables = nullptr;
    TXForms* XForms = nullptr;
    TXLinks* XLinks = nullptr;
    TXImages1* XImages1 = nullptr;
    TXImages2* XImages2 = nullptr;
    TTagslist* Tagslist = nullptr;
};

// The application's help file, set by the help commands.
extern QString HelpFile;

class TFrameForm : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    explicit TFrameForm(const QStringList& arguments);
    ~TFrameForm() override;

    Forms forms;

    QMdiArea* mdiArea() const { return mdi_; }
    QToolBar* CoolBar;
    QToolBar* Buttonbar;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;

    // A menu item or tool button by its name.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // DocumentHost
    TEditForm* activeDocument() const override;
    QList<TEditForm*> documents() const override;
    TEditForm* newWeb() override;
    void setDocumentCommandsEnabled(bool enabled) override;
    QWidget* hostWindow() override { return this; }

    // Creates a document window in the document area and activates it.
    TEditForm* createDocument();
    // Opens each file in a window of its own, in order; stops at the first that cannot be read.
    void openFiles(const QStringList& paths);
    // Files dropped on a page's editor: images become IMG tags there while image sizes are
    // filled in; the others open as pages.
    void filesDroppedOnPage(TEditForm& doc, const QStringList& paths);
    RecentFiles& recentFiles() { return *recent_; }
    // The preferences window, made when it is first needed.
    TPreferences& preferencesWindow();
    // What the preferences do to this window and its document windows.
    PreferenceEffects& preferenceEffects() { return *effects_; }
    // The search bar at the foot of the document area.
    SearchBar& searchBar() { return *searchBar_; }
    // The go to line dialog, made when it is first needed.
    TGotoLine& gotoLineWindow();
    // Find and replace in the site, made when it is first needed.
    TSiteSearch& siteSearchWindow();
    // The window of New from template, made when it is first needed.
    TTemplates& templatesWindow();
    // Publishing over SFTP: the publish window and the site settings, made when first needed.
    TPublish& publishWindow();
    TPublishSettings& publishSettingsWindow();
    PagePublisher& pagePublisher() { return *pagePublisher_; }
    // The live preview and the problems of the page.
    Docks& docks() { return *docks_; }

    // The File menu opens: the recent files are tidied and shown.
    void File1Click();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FormCreate(const QStringList& arguments);
    void buildMenus();
    void buildToolBars();
    // Draws the tool buttons' pictures again for the palette.
    void refreshButtonIcons();
    // Redo is enabled only while the active document has an undone step to redo; the state is
    // read once the change that may alter it is over.
    void updateRedo();
    void scheduleRedoUpdate();
    void buildStatusBar();
    void buildShortcuts();
    // Gives the commands their standard keys while the preference is on, and none otherwise.
    void applyShortcuts();
    // The action of a row of the standard keys that runs a command of its own.
    QAction* makeShortcutAction(const ShortcutSpec& s);
    // Takes a document window's own keys away while the standard keys are on, and gives them
    // back when they are off.
    static void yieldWindowKeys(TEditForm& doc, bool standardKeysOn);
    // Gives a new document window everything a page gets, in one list.
    void attachPageParts(TEditForm& doc);
    void refreshWindowMenu();
    void showHint(const QString& hint);

    QMdiArea* mdi_;
    // The highest number of an untitled window given so far: the first window is "Untitled1".
    qsizetype lastUntitled_ = 1;
    bool documentCommandsOn_ = true;
    bool redoUpdatePending_ = false;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QList<QAction*> documentCommands_;
    QList<QAction*> windowListActions_;
    std::unique_ptr<RecentFiles> recent_;
    TPreferences* preferences_ = nullptr;
    PreferenceEffects* effects_ = nullptr;
    SearchBar* searchBar_;
    TGotoLine* gotoLine_ = nullptr;
    TSiteSearch* siteSearch_ = nullptr;
    TTemplates* templates_ = nullptr;
    Docks* docks_ = nullptr;
    TPublish* publish_ = nullptr;
    TPublishSettings* publishSettings_ = nullptr;
    PagePublisher* pagePublisher_ = nullptr;
};

} // namespace bv
