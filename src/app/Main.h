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
    RecentFiles& recentFiles() { return *recent_; }

    // File
    void File1Click();
    void Newweb1Click();
    void Openweb1Click();
    void Closeweb1Click();
    void Saveweb1Click();
    void Savewebas1Click();
    void Printweb1Click();
    void Printsetup1Click();
    void ExitBranvel1Click();
    void RFile11Click();
    void RFile21Click();
    void RFile31Click();
    void RFile41Click();
    // Edit
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void Selectall1Click();
    // Insert
    void TextFont1Click();
    void ImageFigure1Click();
    void Hyperlink1Click();
    void Bullet1Click();
    void Horizontalline1Click();
    void Currenttime1Click();
    void Currentdate1Click();
    void Specialcharacter1Click();
    // Tags
    void H7Click();
    void H8Click();
    void H9Click();
    void H10Click();
    void H11Click();
    void H12Click();
    void Boldtext1Click();
    void Italictext1Click();
    void Underlinedtext1Click();
    void Subscript1Click();
    void Superscript1Click();
    void Centertag1Click();
    void Pharagraphtag1Click();
    void Breakrowtag1Click();
    void Listalltags1Click();
    // Special
    void Table1Click();
    void Form1Click();
    void Frame1Click();
    void Backgroundcolor1Click();
    void Backgroundimage1Click();
    void Backgroundsound1Click();
    void Linkcolors1Click();
    void Colortags2Click();
    // Options
    void Pagelayout1Click();
    void Previewweb1Click();
    void LaunchFTP1Click();
    void ChangeFTP1Click();
    void Alignattop1Click();
    void Alignatbottom1Click();
    void Alignright1Click();
    void Alignleft1Click();
    void Replacetext2Click();
    void Findtext1Click();
    // Window
    void Tile1Click();
    void Cascade1Click();
    void ArrangeIcons1Click();
    void MinimizeAll1Click();
    // Help
    void Showhelp1Click();
    void HTMLintro1Click();
    void AboutBranvel1Click();

    // File bar
    void NewClick() { Newweb1Click(); }
    void OpenClick() { Openweb1Click(); }
    void SaveClick() { Saveweb1Click(); }
    void PrintClick() { Printweb1Click(); }
    void CutClick() { Cut1Click(); }
    void CopyClick() { Copy1Click(); }
    void PasteClick() { Paste1Click(); }
    void DeleteClick() { Delete1Click(); }
    void undoClick() { Undo1Click(); }
    void TileWClick() { Tile1Click(); }
    void CascadeWClick() { Cascade1Click(); }
    void TableClick() { Table1Click(); }
    void FormClick() { Form1Click(); }
    void FrameClick() { Frame1Click(); }
    void HelpClick() { Showhelp1Click(); }
    // Tags bar
    void prviewClick() { Previewweb1Click(); }
    void BreakrowClick();
    void CenterClick();
    void SpeedButton2Click() { CenterClick(); }
    void SpeedButton3Click() { BreakrowClick(); }
    void ImageClick() { ImageFigure1Click(); }
    void HyperlinkClick() { Hyperlink1Click(); }
    void BulletClick() { Bullet1Click(); }
    void SpeedButton1Click() { Horizontalline1Click(); }
    void H1Click();
    void H2Click();
    void H3Click();
    void H4Click();
    void H5Click();
    void H6Click();
    void BoldClick();
    void ItalicClick();
    void UnderlineClick();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FormCreate(const QStringList& arguments);
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void refreshWindowMenu();
    void showHint(const QString& hint);
    void heading(int level);

    QMdiArea* mdi_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QList<QAction*> documentCommands_;
    QList<QAction*> windowListActions_;
    std::unique_ptr<RecentFiles> recent_;
};

} // namespace bv
