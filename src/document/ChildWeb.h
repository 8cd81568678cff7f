// The document window: one web page, the HTML source of one file, in its editor.
#pragma once

#include "document/RichEdit.h"
#include "platform/ProgramValues.h" // CurrentFileName, CommandLineFile

#include <Qsci/qsciprinter.h>

#include <QMdiSubWindow>
#include <memory>

class QMenu;
class QAction;

namespace bv {

struct FileStamp;
class OutsideChanges;
class RecoveryJournal;
struct RecoveredPage;

// The ten lines every new document window starts with.
QString initialPageText();
// Whether a caption names a page that has no file yet ("Untitled" and a number).
bool isUntitledCaption(const QString& caption);

class TEditForm : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TEditForm(QWidget* parent = nullptr);
    ~TEditForm() override;

    RichEdit* Editor;
    QMenu* PopupMenu1;
    QAction* Undo2;
    QAction* Cut2;
    QAction* Copy2;
    QAction* Paste2;
    QAction* Delete2;
    // "Edit tag...": the main window, which owns the dialogs, gives it its command.
    QAction* Edittag2;
    // In the menu only while it is opened over a colour value of a style sheet.
    QAction* Pickcolour2;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // Reads a page into this window; raises "Cannot open file %s" and then leaves the window
    // exactly as it was.
    void LoadDocument(const QString& path);
    // Loads text that has already been read from path.
    void loadDecoded(const QString& path, const PageBytes& page);
    // Loads the file again, the caret staying on its line where it can, as one undo step:
    // Undo brings back the text as it was. Raises "Cannot open file %s", leaving the window
    // as it was.
    void reload();
    // The same with the file already read: the page becomes the file's text, in the file's
    // format, not modified.
    void reloadDecoded(const PageBytes& page);
    // Holds the text a recovery record kept, modified; the file on disk is not touched. A page
    // with a file takes its name as caption.
    void recover(const RecoveredPage& page);
    // The recovery record of the page's unsaved changes; empty while there is none.
    QString recordPath() const;
    // Keeps a recovery record of the page's unsaved changes from now on, named after the
    // window's caption (see TFrameForm::attachPageParts).
    void keepRecoveryRecord(std::unique_ptr<RecoveryJournal> journal);
    // Watches the page's file for changes other programs make from now on, the watch's bar
    // above the editor (see TFrameForm::attachPageParts). The watch is the window's child.
    void watchOutsideChanges(OutsideChanges* watch);

    // Save: writes the page under its caption, or runs Save As for a page without a file.
    // A Windows-1252 page holding characters that Windows-1252 cannot hold asks first whether
    // to save it as UTF-8 or with character references. Returns false when the user
    // cancelled; raises "Cannot create file %s".
    bool save();
    bool saveAs();
    void Saveweb1Click() { save(); }
    void Savewebas1Click() { saveAs(); }
    void Printweb1Click();
    void Printsetup();

    // The window is made and has its parts (TFrameForm::attachPageParts): the first one opens
    // the file named on the command line.
    void FormCreate();
    // The close question; true when the window may close.
    bool FormCloseQuery();
    void FormActivate();

    QsciPrinter& printer() { return *printer_; }

signals:
    // A save has written the page to its file.
    void pageSaved(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // A context menu item: acts on this window's own editor.
    void contextCommand(void (*op)(RichEdit&));
    void FormClose();
    // The page in the editor is now the file's, as it was read.
    void fileLoaded(const QString& path, const FileStamp& read);

    // The page is the file's text as it is now, loaded or saved: the watch and the record
    // follow from there.
    void fileIsPage(const QString& path, const FileStamp& stamp);
    // The page was written to its file by a save that has just ended.
    void saved();
    // Tells the window when a save it made has written the page.
    class SaveWatch {
    public:
        explicit SaveWatch(TEditForm& form);
        ~SaveWatch();
        SaveWatch(const SaveWatch&) = delete;
        SaveWatch& operator=(const SaveWatch&) = delete;

    private:
        TEditForm& form_;
        int savePoints_;
        int exceptions_;
    };

    std::unique_ptr<QsciPrinter> printer_;
    bool closing_ = false;
    std::unique_ptr<RecoveryJournal> journal_;
    OutsideChanges* disk_ = nullptr;
};

} // namespace bv
