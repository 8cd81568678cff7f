/*
 * Keeps up to four file paths in numbered entries of the settings file and mirrors them in four
 * menu actions. record writes to the slots in turn, while refresh rebuilds the list from the
 * entries that still name a file. RecentSlot, shared with the rest of the program, is the slot
 * written last, and slotKnown_ tells whether it can be relied on yet.
 */
#include "app/Recent.h"

#include "app/Main.h"
#include "app/StartBV.h"
#include "document/ChildWeb.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace bv {

namespace {
const QString Section = QStringLiteral("RecentFiles");
// Stands in for an entry that is missing when read. Cleared entries are written as an empty text,
// so readers of the list test for both.
const QString Empty = QStringLiteral("empty");

QString key(const char* spelling, int slot) {
    return QLatin1String(spelling) + QString::number(slot);
}

// A menu caption marks its shortcut letter with "&"; a path shows every "&" it holds.
QString captionOf(const QString& path) {
    return QString(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
// Undoes captionOf: "R&D.htm" is shown as "R&&D.htm" and comes back as "R&D.htm".
QString pathOf(const QString& caption) {
    return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
} // namespace

RecentFiles::RecentFiles(std::array<QAction*, 4> items, QAction* separator, TFrameForm& main)
    : items_(items), separator_(separator), main_(main) {
    RecentSlot = 0; // the list is made once, when the program starts
}

bool RecentFiles::DubbelOp() const {
    const IniFile ini(SettingsFile);
    for (int n = 1; n <= 4; ++n)
        if (ini.readString(Section, key("FileName", n), Empty) == CurrentFileName) return true;
    return false;
}

// Slots count from 1 and the actions from 0. The separator goes with slot 1, the first one filled.
void RecentFiles::show(int slot, const QString& path) {
    QAction* item = items_[static_cast<size_t>(slot - 1)];
    item->setText(captionOf(path));
    item->setVisible(true);
    if (slot == 1) separator_->setVisible(true);
}

void RecentFiles::hide(int slot) {
    items_[static_cast<size_t>(slot - 1)]->setVisible(false);
    if (slot == 1) separator_->setVisible(false);
}

void RecentFiles::record(const QString& path) {
    // An entry of the settings file is one line: a path with a line break would be stored cut
    // short and name another file, so such a path is not listed.
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) return;
    // The test looks at CurrentFileName, not at path, so CurrentFileName has to name the file
    // before record is called.
    if (DubbelOp()) return;
    if (!slotKnown_) RecentSlot = slotOfTheList();
    slotKnown_ = true;
    // Goes round the four slots: 0 gives 1, 3 gives 4, and 4 gives 1 again, replacing what was
    // there.
    RecentSlot = RecentSlot + 1 == 5 ? 1 : RecentSlot + 1;
    show(RecentSlot, path);
    IniFile(SettingsFile).writeString(Section, key("FileName", RecentSlot), path);
}

int RecentFiles::slotOfTheList() const {
    const IniFile ini(SettingsFile);
    std::array<bool, 4> listed{};
    int last = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString t = ini.readString(Section, key("FileName", n), Empty);
        listed[static_cast<size_t>(n - 1)] = !t.isEmpty() && t != Empty && QFileInfo(t).isFile();
        if (listed[static_cast<size_t>(n - 1)]) last = n;
    }
    if (last < 4) return last;
    // With slots 1, 2 and 4 in use this returns 2, so record fills slot 3. With all four in use
    // the result is 4, and record wraps to slot 1.
    for (int n = 1; n <= 4; ++n)
        if (!listed[static_cast<size_t>(n - 1)]) return n - 1;
    return 4;
}

void RecentFiles::refresh() {
    slotKnown_ = true;
    const IniFile ini(SettingsFile);
    // All four are read before any is cleared, as the entries are rewritten from this copy.
    QStringList texts;
    for (int n = 1; n <= 4; ++n)
        texts << ini.readString(Section, key("FileName", n), Empty);
    for (int n = 1; n <= 4; ++n)
        ini.writeString(Section, key("FileName", n), QString());
    int written = 0;
    for (const QString& t : texts) {
        if (t.isEmpty() || t == Empty || !QFileInfo(t).isFile()) continue;
        ini.writeString(Section, key("Filename", ++written), t);
    }
    for (int n = 1; n <= 4; ++n) {
        const QString t = ini.readString(Section, key("FileName", n), Empty);
        if (!t.isEmpty() && t != Empty) {
            show(n, t);
            RecentSlot = n;
        } else {
            hide(n);
        }
    }
}

void RecentFiles::open(int slot) {
    // The path comes from the menu text, not from the settings file, so show must have filled this
    // slot before.
    const QString path = pathOf(items_[static_cast<size_t>(slot - 1)]->text());
    if (!QFileInfo(path).isFile()) {
        platform().notice(QCoreApplication::translate("Recent", "Unable to locate file"));
        return;
    }
    // Loaded before the window is made, so a load that throws leaves no empty window behind.
    const PageBytes page = loadTextFile(path);
    main_.createDocument()->loadDecoded(path, page);
    CurrentFileName = path;
}

} // namespace bv
