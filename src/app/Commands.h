// The main window's menus and tool bars as data: each row names a menu item or tool button,
// its caption and hint, and the command it runs.
#pragma once

#include <QKeySequence>
#include <QList>
#include <vector>

namespace bv {

class TFrameForm;
class TEditForm;

// What a menu item or a tool button does; it is given the main window.
using Command = void (*)(TFrameForm&);

struct MenuItem {
    const char* name;    // objectName; nullptr for a separator
    const char* caption; // nullptr for a separator (a named one stands before the recent files)
    const char* hint;
    Command run;   // nullptr for the heading of a submenu
    bool document; // a document command: disabled while no document window is open
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

struct ToolButtonSpec {
    const char* name; // objectName; nullptr for a separator
    const char* hint;
    Command run;
    bool wide; // a file bar button whose picture holds the command's word
};

// A caption or hint of the tables below as the user reads it, in the language of the program's
// texts.
QString commandText(const char* text);

// A key the standard shortcuts preference gives: the row names a menu item, or a command that
// only a key runs (its own `run`), and its keys, alternatives separated by ";", to which the
// desktop's own keys for the same standard command are added.
struct ShortcutSpec {
    const char* name; // objectName of the item, or of the main window's action for `run`
    const char* keys; // in QKeySequence's portable text
    Command run;      // nullptr: the menu item of that name
    QKeySequence::StandardKey desktop = QKeySequence::UnknownKey;
    // The action of `run` is made only while the standard keys are on (no menu names it).
    bool onlyWhileOn = false;
};

// The menu bar's menus, in order.
const std::vector<MenuSpec>& mainMenus();
// The submenus, each under the item of the same name.
const std::vector<MenuSpec>& subMenus();
const std::vector<ToolButtonSpec>& fileBarButtons();
const std::vector<ToolButtonSpec>& tagsBarButtons();
// The keys that the standard shortcuts preference switches on: the one table of them.
const std::vector<ShortcutSpec>& standardShortcuts();
// The keys of the row of that name, its own first, then the desktop's; none for another name.
QList<QKeySequence> shortcutKeys(const QString& name);

// Edit tag in a document window: opens the dialog that builds the element at the caret on it,
// or tells the user that no dialog edits the tag there.
void editTagIn(TFrameForm& main, TEditForm& document);

} // namespace bv
