// The four files opened last with Open web, kept in the settings file's "RecentFiles" section
// and offered at the foot of the File menu.
#pragma once

#include "platform/ProgramValues.h" // RecentSlot

#include <QString>
#include <array>

class QAction;

namespace bv {

class TFrameForm;

class RecentFiles {
public:
    RecentFiles(std::array<QAction*, 4> items, QAction* separator, TFrameForm& main);

    // Whether one of the four entries names CurrentFileName.
    bool DubbelOp() const;
    // After Open web loaded a file: the file goes into the slot after the one written last.
    // Before the File menu has been opened in this run, the slot written last is taken from
    // the list as the menu would show it, so that the file goes behind the files listed.
    void record(const QString& path);
    // Each time the File menu opens: drops entries that name no file, moves the rest up and
    // shows them.
    void refresh();
    // Opens the file of a slot (1 to 4) in a new window, or reports "Unable to locate file".
    void open(int slot);

private:
    void show(int slot, const QString& path);
    void hide(int slot);

    // Where the list ends, as the refresh would leave RecentSlot: the last slot naming an
    // existing file, or, when that is slot 4, the slot in front of the first one that names
    // none, so that no listed file is written over while a slot is free; 0 for an empty list.
    int slotOfTheList() const;

    std::array<QAction*, 4> items_;
    bool slotKnown_ = false; // RecentSlot follows the list: refreshed or recorded in this run
    QAction* separator_;
    TFrameForm& main_;
};

} // namespace bv
