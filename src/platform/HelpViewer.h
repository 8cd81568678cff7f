// Branvel's help system: a viewer window that finds a help document by its own search rules
// and opens it at its contents, and reports a help document it cannot find.
#pragma once

#include <QMainWindow>
#include <QStringList>

class QTextBrowser;

namespace bv {

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    static HelpViewer& instance();

    // Where help documents are looked for, in order: beside the program, in its help folder,
    // then in the installed data folder.
    static QStringList searchDirectories();
    // The document that stands for a help file name ("BVHelp.HLP" is found as itself or as
    // "BVHelp.html"); empty when none is found.
    static QString locate(const QString& helpFile, const QStringList& directories);

    void showHelpFile(const QString& helpFile);

private:
    HelpViewer();
    // Where the window opens the first time: beside the program's menus and page.
    void placeBesideTheProgram();
    QTextBrowser* browser_;
    bool placed_ = false;
};

} // namespace bv
