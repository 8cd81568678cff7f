/*
 * Checks a folder of web pages as one whole: the faults within each page, links to a fragment that
 * the target page lacks, and pages or images that nothing links to. checkSite lists the files
 * once, then reads the stylesheets and pages in a first loop that gathers the linked paths, the
 * places each page offers and the fragments it asks for. Fragments are compared only after that
 * loop, since a page may point to one that comes later in the list. The linked set and the page
 * index are keyed by path strings, so the paths from siteFiles and localPaths must be spelled
 * alike to match.
 */
#include "external/SiteCheck.h"

#include "document/SiteFiles.h"
#include "external/HtmlScan.h"
#include "external/SiteLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace bv {

namespace {

// The pages a site is entered by, which no page needs to link to.
bool isEntryPage(const QString& site, const QString& path) {
    // Only the top folder counts, so sub/index.html still needs a link. The complete base name is
    // compared, so index.html passes and index.en.html, whose base name is "index.en", does not.
    const QFileInfo info(path);
    return QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(site) &&
           info.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0;
}

// What the first loop keeps of one page until the places of all the pages are known.
struct PageLinks {
    QString path;
    QSet<QString> places;
    // The addresses with a fragment: the page they name, the fragment, where they stand.
    struct Place {
        QString target;
        QString fragment;
        QString value;
        QString attribute;
        qsizetype offset;
    };
    QList<Place> wanted;
    QList<Problem> rows; // Tidy's errors and the missing files, with line and column
    // Runs parallel to wanted: entry i of both belongs to the same link, so the two must grow
    // together. It is worked out while the page's bytes are still at hand.
    std::vector<std::pair<int, int>> lines; // of the wanted places: line and column
};

} // namespace

// Gathers what a fragment can name: the id of any element and the name of an "a" element. The
// values keep their case.
QSet<QString> pagePlaces(QByteArrayView html) {
    QSet<QString> out;
    scanStartTags(html, [&](const ScannedTag& tag) {
        for (const ScannedAttribute& a : tag.attributes) {
            if (a.valueStart < 0) continue;
            if (sameName(a.name, "id") || (tag.is("a") && sameName(a.name, "name")))
                out.insert(QString::fromUtf8(a.value));
        }
    });
    return out;
}

QStringList styleAddresses(QByteArrayView css) {
    // The three groups are the double-quoted, single-quoted and bare forms, of which one takes
    // part in a match: url("a b.png") fills the first, url(a.png) the third.
    static const QRegularExpression url(
        QStringLiteral("url\\(\\s*(?:\"([^\"]*)\"|'([^']*)'|([^)\\s]*))\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const QString text = QString::fromUtf8(css);
    for (auto it = url.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Groups that took no part start at -1. Testing the start instead of the text means that
        // url() gives an empty address.
        for (int g = 1; g <= 3; ++g)
            if (m.capturedStart(g) >= 0) out << m.captured(g);
    }
    return out;
}

// When cancelled in the loop, the result returns with its flag set and no problems listed, because
// those are added only after all pages are read.
SiteCheckResult checkSite(const QString& folderGiven, const std::atomic_bool& cancelled,
                          const std::function<void(qsizetype, qsizetype)>& progress) {
    SiteCheckResult result;
    const QString folder = QDir::cleanPath(QFileInfo(folderGiven).absoluteFilePath());
    const FilePatterns pagePatterns{QLatin1String(SitePagePatterns)};
    const FilePatterns imagePatterns{QLatin1String(SiteImagePatterns)};
    const QList<SiteEntry> files =
        siteFiles(folder,
                  FilePatterns(QLatin1String(SitePagePatterns) + QLatin1Char(';') +
                               QLatin1String(SiteImagePatterns) + QStringLiteral(";*.css")),
                  &cancelled);
    qsizetype total = 0;
    for (const SiteEntry& e : files)
        if (pagePatterns.matches(QFileInfo(e.path).fileName())) ++total;

    QSet<QString> linked;
    QHash<QString, qsizetype> pageIndex;
    QList<PageLinks> pages;
    qsizetype done = 0;
    for (const SiteEntry& e : files) {
        if (cancelled) {
            result.cancelled = true;
            return result;
        }
        const QString name = QFileInfo(e.path).fileName();
        const QString dir = QFileInfo(e.path).absolutePath();
        if (name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive)) {
            if (e.symlink) continue;
            const std::optional<PageBytes> css = readSitePage(e.path, nullptr);
            if (!css) continue;
            // A stylesheet's addresses are resolved against its own folder: url(../img/b.png) in
            // css/a.css links img/b.png.
            for (const QString& address : styleAddresses(css->utf8))
                for (const QString& p : localPaths(address, dir))
                    linked.insert(p);
            continue;
        }
        if (!pagePatterns.matches(name) || e.symlink) continue;
        const std::optional<PageBytes> page = readSitePage(e.path, nullptr);
        // Counted before the read is tested, so a page that can't be read still moves the progress
        // on.
        ++done;
        if (progress) progress(done, total);
        if (!page) continue;
        ++result.pages;
        PageLinks links;
        links.path = e.path;
        links.places = pagePlaces(page->utf8);
        const CheckResult check = checkPage(page->utf8, dir, cancelled);
        if (check.cancelled) {
            result.cancelled = true;
            return result;
        }
        // Other kinds of problem from checkPage are dropped here.
        for (const Problem& p : check.problems)
            if (p.kind == QLatin1String("Error") || p.kind == QLatin1String("Missing file"))
                links.rows.append(p);
        std::optional<QString> base;
        const QList<FileReference> refs = fileReferences(page->utf8, &base);
        const LineIndex lineIndex(page->utf8);
        for (const FileReference& r : refs) {
            const QStringList paths = localPaths(r.value, dir);
            for (const QString& p : paths)
                if (p != e.path) linked.insert(p); // a page's links to itself count for nothing
            const qsizetype hash = r.value.indexOf(QLatin1Char('#'));
            // With a base set, a fragment link may lead to another page than its text suggests, so
            // none are collected.
            if (hash < 0 || base || r.attribute != QLatin1String("HREF")) continue;
            // Decoded so that it compares with an id as written: "#caf%C3%A9" asks for "café".
            const QString fragment = QUrl::fromPercentEncoding(r.value.mid(hash + 1).toUtf8());
            if (fragment.isEmpty()) continue;
            // "#top" has its hash at 0 and stays on this page, while "b.html#top" has it at 6 and
            // takes the path found for b.html.
            QString target = e.path;
            if (hash > 0) {
                target.clear();
                for (const QString& p : paths)
                    if (QFileInfo(p).isFile()) target = p;
                if (target.isEmpty()) continue; // a missing file, listed as such
            }
            links.wanted.append({target, fragment, r.value, r.attribute, r.offset});
            links.lines.push_back(lineIndex.at(r.offset));
        }
        // Must come before the append, while the size is still the position this page will take.
        pageIndex.insert(e.path, pages.size());
        pages.append(std::move(links));
    }

    // Past the limit, problems are only counted, so the listed and unlisted together give the
    // total.
    auto add = [&](const QString& file, const Problem& p) {
        if (result.problems.size() < MaxListedProblems)
            result.problems.append({file, p});
        else
            ++result.unlisted;
    };
    for (const PageLinks& page : std::as_const(pages)) {
        QList<Problem> rows = page.rows;
        for (qsizetype i = 0; i < page.wanted.size(); ++i) {
            const PageLinks::Place& w = page.wanted[i];
            const auto target = pageIndex.constFind(w.target);
            // A place in a file that is no page of the site is not looked for.
            if (target == pageIndex.constEnd()) continue;
            if (pages[*target].places.contains(w.fragment)) continue;
            rows.append({page.lines[i].first, page.lines[i].second,
                         QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Missing place")),
                         QCoreApplication::translate(
                             "SiteCheck", "%1 \"%2\" names a place that %3 does not have: #%4")
                             .arg(w.attribute, w.value, QDir(folder).relativeFilePath(w.target),
                                  w.fragment)});
        }
        // Missing places were appended after the page's own rows; the stable sort merges them by
        // position and keeps that order where line and column are equal.
        std::stable_sort(rows.begin(), rows.end(), [](const Problem& a, const Problem& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        for (const Problem& p : rows)
            add(page.path, p);
    }
    // Stylesheets are left out here. These rows come last, so they are the first to go unlisted
    // when the limit is reached.
    for (const SiteEntry& e : files) {
        const QString name = QFileInfo(e.path).fileName();
        if (!pagePatterns.matches(name) && !imagePatterns.matches(name)) continue;
        if (linked.contains(e.path) || isEntryPage(folder, e.path)) continue;
        add(e.path, {1, 1, QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Not linked")),
                     QCoreApplication::translate("SiteCheck", "No page of the site links to %1")
                         .arg(QDir(folder).relativeFilePath(e.path))});
    }
    return result;
}

} // namespace bv
