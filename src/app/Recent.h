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
    void record(const QString& path);
    // Each time the File menu opens: drops entries that name no file, moves the rest up and
    // shows them.
    void refresh();
    // Opens the file of a slot (1 to 4) in a new window, or reports "Unable to locate file".
    void open(int slot);

private:
    void show(int slot, const QString& path);
    void hide(int slot);

    std::array<QAction*, 4> items_;
    QAction* separator_;
    TFrameForm& main_;
};

} // namespace bv
