/*
 * Works out which relative addresses in a site's pages must change when a file or folder moves,
 * and writes those changes into a page's bytes. linkEditsForMove finds the file each address
 * names, maps both that file and the page through movedPath, and records an edit where the address
 * between the two new places reads differently. pageWithLinkEdits then applies one page's edits to
 * bytes it decodes again itself, so the offsets fit only bytes that decode to the same text the
 * plan was made from. describeLinkEdits words the edits for display.
 */
#include "external/SiteLinks.h"

#include "external/PageCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace bv {

namespace {

// Where a path goes when `from` moves to `to`; the path itself when it does not move.
QString movedPath(const QString& path, const QString& from, const QString& to) {
    if (path == from) return to;
    // The added slash keeps "/s/ab" from counting as inside "/s/a". Moving "/s/a" to "/s/b" turns
    // "/s/a/x.htm" into "/s/b/x.htm", the slash coming from the kept tail.
    if (path.startsWith(from + QLatin1Char('/'))) return to + path.mid(from.size());
    return path;
}

// The end of an address as written: the value's closing quote, or for an unquoted value (and
// an address of SRCSET) the first space, ">" or, in SRCSET, ",".
qsizetype addressEnd(QByteArrayView html, qsizetype start, bool inSet) {
    const char quote = start > 0 ? html[start - 1] : ' ';
    const bool quoted = quote == '"' || quote == '\'';
    qsizetype end = start;
    while (end < html.size()) {
        const char c = html[end];
        if (quoted && c == quote) break;
        if (!quoted && (c == '>' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) break;
        // In a quoted SRCSET the first address ends before the quote does: in "a.png 1x, b.png 2x"
        // it stops after a.png.
        if (inSet && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) break;
        ++end;
    }
    return end;
}

// A path as an address: %-escaped when the address it replaces was, and otherwise with only
// what would end or break the address escaped; then as an attribute's value.
QString addressOf(const QString& path, bool escaped, char quote) {
    // In the unescaped form "%" must be replaced first, or the "%" of the later escapes would be
    // escaped again: "a b%.htm" becomes "a%20b%25.htm". Letters such as "é" stay readable there.
    QString out = escaped ? QString::fromUtf8(QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@-._~"))
                          : QString(path)
                                .replace(QLatin1Char('%'), QLatin1String("%25"))
                                .replace(QLatin1Char(' '), QLatin1String("%20"))
                                .replace(QLatin1Char('#'), QLatin1String("%23"))
                                .replace(QLatin1Char('?'), QLatin1String("%3F"));
    // The ampersand goes before the quotes, whose own "&quot;" and "&#39;" would otherwise turn
    // into "&amp;quot;" and "&amp;#39;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    if (quote == '"') out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    if (quote == '\'') out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

// movedPath compares paths as plain text, so both ends need one spelling: "/s/a/" and "/s/x/../a"
// both become "/s/a".
QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QList<LinkEdit> linkEditsForMove(const QString& site, const QString& fromPath,
                                 const QString& toPath, const PageReader& read,
                                 const std::atomic_bool* cancel) {
    const QString from = cleanAbsolute(fromPath);
    const QString to = cleanAbsolute(toPath);
    QList<LinkEdit> out;
    for (const SiteEntry& entry :
         siteFiles(site, FilePatterns(QLatin1String(SitePagePatterns)), cancel)) {
        // The flag carries no other data with it, so a relaxed load is enough.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) break;
        if (entry.symlink) continue;
        const std::optional<PageBytes> page = read(entry.path);
        if (!page) continue;
        const QByteArrayView html = page->utf8;
        std::optional<QString> base;
        const QList<FileReference> refs = fileReferences(html, &base);
        // Addresses start from the BASE element's, which a move does not change.
        if (base) continue;
        const QString folder = QFileInfo(entry.path).absolutePath();
        // The page may itself lie in what moves; its addresses must then start from the folder it
        // will have.
        const QString newFolder = QFileInfo(movedPath(entry.path, from, to)).absolutePath();
        const LineIndex lines(html);
        for (const FileReference& ref : refs) {
            const QString& value = ref.value;
            // The leading "/" also covers "//host/x", which names another host without a scheme.
            if (value.isEmpty() || value.startsWith(QLatin1Char('/')) ||
                value.startsWith(QLatin1Char('#')) || QUrl(value).isRelative() == false)
                continue;
            // Whichever of "?" and "#" comes first ends the path: both "a.htm?x#y" and "a.htm#y?x"
            // are cut at 5.
            const qsizetype cut = [&] {
                const qsizetype q = value.indexOf(QLatin1Char('?'));
                const qsizetype h = value.indexOf(QLatin1Char('#'));
                if (q < 0) return h < 0 ? value.size() : h;
                return h < 0 ? q : std::min(q, h);
            }();
            const QString pathPart = value.left(cut);
            if (pathPart.isEmpty()) continue;
            // The file the address names now: as written, or with its %-escapes decoded.
            QString target;
            for (const QString& candidate : localPaths(value, folder)) {
                const QString c = QDir::cleanPath(candidate);
                // A candidate inside what moves is taken even if nothing is on disk there; any
                // other must exist. The disk is looked at in its state before the move.
                if (movedPath(c, from, to) != c || QFileInfo::exists(c)) {
                    target = c;
                    break;
                }
            }
            if (target.isEmpty()) continue;
            const QString newTarget = movedPath(target, from, to);
            // With neither end moving, the address keeps its spelling: "./a.htm" is not tidied
            // into "a.htm".
            if (newTarget == target && newFolder == folder) continue;
            // For a page in "/s/p" and a target now at "/s/pics/a.png" this gives "../pics/a.png".
            QString relative = QDir(newFolder).relativeFilePath(newTarget);
            // cleanPath dropped the slash that marks a folder, so "docs/" gets it back.
            if (pathPart.endsWith(QLatin1Char('/')) && !relative.endsWith(QLatin1Char('/')))
                relative += QLatin1Char('/');
            const bool inSet = ref.attribute == QLatin1String("SRCSET");
            const qsizetype end = addressEnd(html, ref.offset, inSet);
            const QByteArrayView written = html.sliced(ref.offset, end - ref.offset);
            const char quote = ref.offset > 0 ? html[ref.offset - 1] : ' ';
            // What follows the path as written (query and fragment), byte for byte.
            const QByteArray writtenBytes = written.toByteArray();
            // The cut is searched again because the earlier one counts UTF-16 units of the value,
            // while this one counts bytes of the page: "é" is one unit but two bytes.
            qsizetype writtenCut = writtenBytes.size();
            for (const char c : {'?', '#'})
                if (const qsizetype i = writtenBytes.indexOf(c); i >= 0 && i < writtenCut)
                    writtenCut = i;
            const QString writtenPath = QString::fromUtf8(writtenBytes.left(writtenCut));
            const QString after =
                addressOf(relative, writtenPath.contains(QLatin1Char('%')), quote) +
                QString::fromUtf8(writtenBytes.mid(writtenCut));
            // A page and its target that move together keep the same relative address, so they
            // come out here without an edit.
            if (after == QString::fromUtf8(writtenBytes)) continue;
            // The page is named by its path before the move, even when it moves too.
            out.append({entry.path, ref.offset, end - ref.offset, QString::fromUtf8(writtenBytes),
                        after, lines.at(ref.offset).first});
        }
    }
    return out;
}

ReplacedBytes pageWithLinkEdits(const QByteArray& original, const QList<LinkEdit>& edits) {
    ReplacedBytes out;
    const PageBytes page = decodeToUtf8(original);
    ReplacementPlan plan;
    for (const LinkEdit& e : edits) {
        // An edit that reaches past the end cannot belong to this text; the result goes back as
        // constructed, with no edit made.
        if (e.start + e.length > page.utf8.size()) return out;
        const qsizetype from = plan.pieces.size();
        plan.pieces.append(e.after.toUtf8());
        plan.edits.push_back({e.start, e.length, from, plan.pieces.size() - from});
    }
    // The plan is put in text order here, whatever order the caller's list has.
    std::sort(plan.edits.begin(), plan.edits.end(),
              [](const ByteEdit& a, const ByteEdit& b) { return a.start < b.start; });
    out.count = static_cast<qsizetype>(plan.edits.size());
    out.bytes = encodedPage(replacedText(page.utf8, plan), page.format);
    return out;
}

QStringList describeLinkEdits(const QString& site, const QList<LinkEdit>& edits) {
    QStringList out;
    const QDir dir(site);
    // Both addresses go in through one arg call; with two calls, a "%2F" in the first would be
    // read as place marker 2 when the second is filled in.
    for (const LinkEdit& e : edits)
        out << QCoreApplication::translate("SiteLinks", "%1, line %2: %3 -> %4")
                   .arg(QDir::toNativeSeparators(dir.relativeFilePath(e.page)))
                   .arg(e.line)
                   .arg(e.before, e.after);
    return out;
}

} // namespace bv
