/*
 * Creates new pages from templates and saves pages as templates. Each way to a templated page goes
 * through the same two steps: templatePage turns a template into bytes with a format, and holdPage
 * puts them into a document's editor. The dialog keeps its list of templates in step with the rows
 * it shows, and hands the picked one to newPageFrom. The preference WriteHtml5 is asked for at
 * each call, so a change takes effect on the next new page.
 */
#include "app/Templates.h"

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

bool writingHtml5() {
    return Preferences::current().flag(QStringLiteral("WriteHtml5"));
}

namespace {

// Takes the second of the built-in templates by position, so that list must keep its HTML5 page at
// index 1 and have at least two entries.
PageTemplate html5Page() {
    return builtInTemplates(pageLanguage(QLocale())).at(1);
}

// A template's text and format; a user's template is read from its file.
PageBytes templatePage(const PageTemplate& chosen) {
    // A path marks a template that lives in a file; its text and format then come from the file,
    // and the chosen.text and html5 fields are not used.
    if (!chosen.path.isEmpty()) return loadTextFile(chosen.path);
    PageBytes page;
    page.utf8 = chosen.text.toUtf8();
    page.format.encoding = chosen.html5 ? Encoding::Utf8 : Encoding::Windows1252;
    return page;
}

void holdPage(TEditForm& doc, const PageBytes& page) {
    doc.Editor->setFormat(page.format);
    doc.Editor->loadUtf8(page.utf8);
}

} // namespace

TEditForm* newWebPage(TFrameForm& main) {
    if (!writingHtml5()) return main.newWeb();
    return newPageFrom(main, html5Page());
}

void startFirstPage(TFrameForm& main) {
    // Gives a null pointer when no document is open, which the test below checks for. The page is
    // replaced only while it is still untitled, unmodified and equal to the initial text, so that
    // nothing loaded or typed is lost.
    TEditForm* first = main.documents().value(0);
    if (!writingHtml5() || first == nullptr || !isUntitledCaption(first->caption()) ||
        first->Editor->modified() || first->Editor->text() != initialPageText())
        return;
    holdPage(*first, templatePage(html5Page()));
}

TEditForm* newPageFrom(TFrameForm& main, const PageTemplate& chosen) {
    const PageBytes page = templatePage(chosen); // before any window is made
    TEditForm* doc = main.newWeb();
    holdPage(*doc, page);
    return doc;
}

void saveAsTemplate(TEditForm& page) {
    const QString folder = userTemplateFolder();
    // Made before the dialog opens, so the folder exists even if the user then cancels.
    QDir().mkpath(folder);
    // An untitled page is offered as template.htm; a page with the caption /home/u/news.htm is
    // offered as news.htm in the template folder.
    const QString name = isUntitledCaption(page.caption()) ? QStringLiteral("template.htm")
                                                           : QFileInfo(page.caption()).fileName();
    const FileDialogSpec spec{QCoreApplication::translate("Templates", "Save as template"),
                              QCoreApplication::translate("Templates", "Html - files|*.htm;*.html"),
                              QStringLiteral("htm"), QDir(folder).filePath(name)};
    const auto chosen = platform().saveFileName(spec);
    if (!chosen) return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // Any answer but Yes leaves the existing file as it is and ends the whole action; the file
    // name is not asked for again.
    if (QFileInfo::exists(path) &&
        platform().confirm(format(QCoreApplication::translate("Templates", "OK to overwrite %s"),
                                  path)) != Answer::Yes)
        return;
    saveTextFile(path, page.Editor->pageText(), page.Editor->format());
}

TTemplates::TTemplates(TFrameForm& main)
    : ModelessDialog(&main, QStringLiteral("TTemplates"), tr("New from template")),
      Label1(makeLabel(this, "Label1", tr("Start the new page from:"), LabelStyle::Bold)),
      ListBox1(named(new QListWidget(this), "ListBox1")),
      BitBtn1(makeButton(this, "BitBtn1", tr("Create"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), main_(main) {
    labelFor(Label1, ListBox1);
    setHint(ListBox1, tr("The built-in pages, then your own templates"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));
    resize(340, 300);
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(ListBox1, &QListWidget::itemActivated, this, guarded([this] { BitBtn1Click(); }));
}

void TTemplates::showDialog() {
    // The lists are joined in the order the rows are added, so a row number is also an index into
    // templates_. Reading them on every opening picks up templates saved since the last one.
    templates_ = builtInTemplates(pageLanguage(QLocale())) + userTemplates(userTemplateFolder());
    ListBox1->clear();
    for (const PageTemplate& t : templates_)
        ListBox1->addItem(t.name);
    ListBox1->setCurrentRow(0);
    ModelessDialog::showDialog();
}

void TTemplates::BitBtn1Click() {
    const int row = ListBox1->currentRow();
    // An empty list or no current row gives -1; the window then stays open and nothing is created.
    if (row < 0 || row >= templates_.size()) return;
    hide();
    newPageFrom(main_, templates_.at(row));
}

void TTemplates::BitBtn2Click() {
    hide();
}

} // namespace bv
