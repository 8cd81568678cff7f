// New pages from templates: New web in the HTML5 mode, the "New from template" window that
// lists the built-in pages and the user's own templates, and Save as template, which writes the
// active page into the user's template folder.
#pragma once

#include "document/PageTemplates.h"
#include "platform/ModelessDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace bv {

class TFrameForm;
class TEditForm;

// Whether new pages and the dialogs are written as HTML5 with CSS (the preference WriteHtml5).
bool writingHtml5();

// New web: an untitled page, which starts from the HTML5 page in the HTML5 mode.
TEditForm* newWebPage(TFrameForm& main);
// The first page, made before the preferences are read, is a new page too: in the HTML5 mode it
// starts from the HTML5 page, unless a file was loaded into it.
void startFirstPage(TFrameForm& main);
// An untitled page holding a template, not modified. A user's template that cannot be read
// raises "Cannot open file %s" and makes no window.
TEditForm* newPageFrom(TFrameForm& main, const PageTemplate& chosen);
// Save as template: asks for a file, offering the user's template folder (made when it is
// missing), and writes the page there in its format; the page itself stays as it is.
void saveAsTemplate(TEditForm& page);

class TTemplates : public ModelessDialog {
    Q_OBJECT
public:
    explicit TTemplates(TFrameForm& main);

    QLabel* Label1;
    QListWidget* ListBox1; // the built-in pages, then the user's templates
    QPushButton* BitBtn1;  // Create
    QPushButton* BitBtn2;  // Cancel

    // Lists the templates as they are now, the first one picked.
    void showDialog() override;
    // A new page from the picked template; the window closes.
    void BitBtn1Click();
    void BitBtn2Click();

    const QList<PageTemplate>& templates() const { return templates_; }

protected:
    void cancel() override { BitBtn2Click(); }

private:
    TFrameForm& main_;
    QList<PageTemplate> templates_;
};

} // namespace bv
