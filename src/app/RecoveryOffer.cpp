#include "app/RecoveryOffer.h"

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "document/RecoveryJournal.h"
#include "platform/Platform.h"
#include "platform/RecoveryStore.h"

#include <QLockFile>

#include <algorithm>

namespace bv {

namespace {

// A record this program has taken over: locked, so that no other program offers it too.
struct Claimed {
    std::shared_ptr<QLockFile> lock;
    RecoveredPage page;
};

// Removes a record after every record write asked for so far, releasing its lock with it.
void dropRecord(const Claimed& c) {
    postRecordTask([path = c.page.recordPath, lock = c.lock] {
        removeRecord(path);
        lock->unlock();
    });
}

} // namespace

void offerRecovery(TFrameForm& main) {
    QList<Claimed> claimed;
    for (const QString& path : recordPaths()) {
        std::unique_ptr<QLockFile> lock = lockRecord(path);
        if (!lock) continue; // a running program keeps it
        std::optional<RecoveredPage> page = readRecoveredPage(path);
        if (!page) continue; // not a record this program can read: left as it is
        claimed.append({std::shared_ptr<QLockFile>(std::move(lock)), std::move(*page)});
    }
    if (claimed.isEmpty()) return;
    // In the order the pages were first changed.
    std::stable_sort(claimed.begin(), claimed.end(), [](const Claimed& a, const Claimed& b) {
        return a.page.header.started < b.page.header.started;
    });
    QList<RecoverablePage> pages;
    for (const Claimed& c : claimed) {
        const RecordHeader& h = c.page.header;
        pages.append(
            {h.path.isEmpty() ? h.caption : h.path, c.page.lastChanged, diskText(c.page.disk)});
    }
    switch (platform().recoverPages(pages)) {
    case RecoveryChoice::Recover:
        for (const Claimed& c : claimed) {
            TEditForm* doc = c.page.header.path.isEmpty() ? main.newWeb() : main.createDocument();
            doc->recover(c.page);
            dropRecord(c); // behind the first write of the window's own record
        }
        break;
    case RecoveryChoice::Discard:
        for (const Claimed& c : claimed)
            dropRecord(c);
        break;
    case RecoveryChoice::Later:
        break; // the locks go with this list
    }
}

} // namespace bv
