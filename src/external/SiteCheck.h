// The check of a whole site: for every page, the local files its links and sources name that
// are not there, the places (#id) its links name that the target page does not have, and HTML
// Tidy's errors; and the pages and images that no page of the site links to. Pure, on the
// files of the site, run off the user-interface thread.
#pragma once

#include "external/PageCheck.h"

#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

namespace bv {

// The images whose links the check follows, beside the pages.
inline constexpr char SiteImagePatterns[] =
    "*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp;*.avif;*.ico;*.bmp";

struct SiteProblem {
    QString file; // absolute
    Problem problem;
    bool operator==(const SiteProblem&) const = default;
};

struct SiteCheckResult {
    QList<SiteProblem> problems; // file by file in the order of the walk, each in text order
    qsizetype pages = 0;         // pages checked
    qsizetype unlisted = 0;      // found beyond the most that are listed
    bool cancelled = false;
};

// The places of a page that a fragment may name: its ID attributes and the NAME of its A
// elements, as written.
QSet<QString> pagePlaces(QByteArrayView html);

// The addresses in a stylesheet's url(...) values, in text order.
QStringList styleAddresses(QByteArrayView css);

// Checks every page of the site. progress(done, total) is told after each page, from the
// worker. Stops early, as cancelled, once cancelled is set.
SiteCheckResult checkSite(const QString& folder, const std::atomic_bool& cancelled,
                          const std::function<void(qsizetype, qsizetype)>& progress = {});

} // namespace bv
