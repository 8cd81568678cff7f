// The links of a site's pages that moving or renaming one of its files (or folders) breaks,
// and the same links mended: pure, on the pages' bytes, tested without widgets.
#pragma once

#include "document/SiteFiles.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace bv {

// The pages whose links are looked at and mended.
inline constexpr char SitePagePatterns[] = "*.htm;*.html;*.shtml;*.xhtml";

// One address in a page that is to change, in the page's UTF-8 bytes as the editor holds it.
struct LinkEdit {
    QString page;
    qsizetype start = 0; // the address as written in the attribute's value
    qsizetype length = 0;
    QString before; // as written
    QString after;  // as it is to be written
    int line = 0;   // 1-based
};

// A page's bytes as read for the plan, and the stamp they had.
using PageReader = std::function<std::optional<PageBytes>(const QString& path)>;

// The changes that moving `from` to `to` (a file or a folder, absolute paths inside the site,
// before the move) asks of the site's pages: every relative address that names what moves (or
// something inside it) is written from its page's folder to the new place, query and
// fragment kept, and a page that moves has its own relative addresses of files that do not
// move written from its new folder. Addresses of other schemes, absolute ones and those
// naming nothing that moves stay as they are. Stops early, with the edits so far, once cancel
// is set.
QList<LinkEdit> linkEditsForMove(const QString& site, const QString& from, const QString& to,
                                 const PageReader& read, const std::atomic_bool* cancel = nullptr);

// The page's bytes with its edits made (all of one page, in text order), in the page's own
// encoding; none when the encoding cannot hold an address.
ReplacedBytes pageWithLinkEdits(const QByteArray& original, const QList<LinkEdit>& edits);

// The edits as the list shows them: "page, line N: before -> after".
QStringList describeLinkEdits(const QString& site, const QList<LinkEdit>& edits);

} // namespace bv
