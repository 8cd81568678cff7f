// A site: a folder of pages, stylesheets, scripts and images. Walking it, finding a search's
// matches in its files, each read in its own encoding, and replacing them so that every byte
// outside the replaced text stays as it was. Pure functions of the disk and the search, with
// no widget, run off the user-interface thread.
#pragma once

#include "document/TextFile.h"
#include "document/TextSearch.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace bv {

// The files a site search looks at unless told otherwise.
inline constexpr char DefaultSitePatterns[] = "*.htm;*.html;*.shtml;*.xhtml;*.css;*.js";

// Whether a file or folder of a site is left out of its walk: hidden ones (a name that begins
// with "."), and the folders of version control and of build tools ("node_modules").
bool leftOutOfSite(const QString& name);

// File name patterns as typed: "*.htm;*.css", separated by ";" (or ","), "*" and "?" as
// wildcards, letters in any case. No pattern matches every file.
class FilePatterns {
public:
    explicit FilePatterns(const QString& text);
    bool matches(const QString& fileName) const;

private:
    QList<QRegularExpression> patterns_;
};

// One file of a site walk.
struct SiteEntry {
    QString path;         // absolute
    bool symlink = false; // a symbolic link, which is never followed, read or written
};

// The files under the folder whose names match, folder by folder, each folder's entries in
// the order of their names, leaving out what leftOutOfSite() names; symbolic links to folders
// are not entered. Stops early once cancel is set.
QList<SiteEntry> siteFiles(const QString& folder, const FilePatterns& patterns,
                           const std::atomic_bool* cancel = nullptr);

// One match in a file, where it stands and the line that holds it, for the list of results.
struct SiteHit {
    qsizetype start = 0; // bytes of the page as the editor holds it (UTF-8, without a BOM)
    qsizetype end = 0;
    int line = 0;       // 1-based
    QString lineText;   // the line (cut around the match when it is long)
    int markStart = 0;  // where the match stands in lineText, in QString units
    int markLength = 0; // never past the end of lineText
};

enum class SiteSkip {
    None,
    Binary,     // holds NUL bytes
    Unreadable, // not a regular file, or not readable
    Link        // a symbolic link
};

// What a search found in one file.
struct SiteFileResult {
    QString path;
    SiteSkip skip = SiteSkip::None;
    FileStamp stamp;           // the file as it was read
    TextFormat format;         // of a file with matches, or open in its window
    bool open = false;         // searched in its document window's text, not on the disk
    qsizetype count = 0;       // every match
    std::vector<SiteHit> hits; // those listed (at most the limit given)
    QString error;             // the search's own error (an expression that needs too much work)
};

// Reads and decodes a site file as a page is loaded; a file with NUL bytes is no page.
// Nothing when it cannot be read or is no page, with the reason in skip.
std::optional<PageBytes> readSitePage(const QString& path, SiteSkip* skip);

// The matches of a search in a page's UTF-8 text, the first `listed` of them with their lines.
// Stops early once cancel is set. An expression that needs too much work sets error.
void findInPage(QByteArrayView utf8, const TextSearch& search, qsizetype listed,
                SiteFileResult& result, const std::atomic_bool* cancel = nullptr);

// The text of the pages open in document windows, by their absolute paths: a site search
// looks at what the user sees, not at the file beneath it.
struct OpenPage {
    QByteArray utf8;
    TextFormat format;
};
using OpenPages = QHash<QString, OpenPage>;

// Searches every file of the list, several at a time, and hands each result to `found` in
// the order of the list as soon as it and all before it are done (from the worker threads, one
// call at a time). Stops early once cancel is set.
void searchSite(const QList<SiteEntry>& files, const TextSearch& search, const OpenPages& open,
                qsizetype listedPerFile, const std::function<void(SiteFileResult&&)>& found,
                const std::atomic_bool* cancel = nullptr, int threads = 0);

// A file's bytes with every match replaced, in the file's own encoding, byte-order mark and
// line breaks (a line break in the replacement, "\n", is written in the style of the file's
// first one); every byte outside the matches stays as it was. No bytes when the file's
// encoding cannot hold a character of the result, or it is no page.
struct ReplacedBytes {
    std::optional<QByteArray> bytes;
    qsizetype count = 0;
};
ReplacedBytes replacedFileBytes(const QByteArray& original, const TextSearch& search,
                                const QString& with);

// A page's UTF-8 text as the bytes of its file in its format: its byte-order mark again, and
// a Windows-1252 page's characters as their bytes, so that text the page came with gives back
// exactly its bytes. None when a Windows-1252 page holds a character that encoding cannot.
std::optional<QByteArray> encodedPage(const QByteArray& utf8, const TextFormat& format);

// Whether a file is to be left alone as read-only: no one may write it by its mode, or this
// user may not write it (which a superuser could, but a site replace does not).
bool isReadOnlyFile(const QString& path);

// A file that a site replace wrote: what it held before, and its stamp right after, so that
// it is put back only as long as no one has changed it since.
struct WrittenFile {
    QString path;
    QByteArray before;
    FileStamp after;
};

// Why a file of a site replace was not written, as the list names it.
enum class LeftAlone {
    ChangedOnDisk, // changed since the search
    ReadOnly,
    Unencodable, // its encoding cannot hold the replacement
    NotWritten,  // the write failed; the file is as it was
    Unreadable,
    Binary,
    NoMatch,     // no match left in it
    SearchFailed // the expression needs too much work in it
};
QString leftAloneReason(LeftAlone why);

struct FileLeftAlone {
    QString path;
    LeftAlone why;
};

// What a site replace did on the disk.
struct SiteReplaceOutcome {
    std::vector<WrittenFile> written;
    QList<FileLeftAlone> leftAlone;
    qsizetype replacements = 0;
    bool cancelled = false;
};

// One file to replace in: the file as the search saw it.
struct ReplaceTarget {
    QString path;
    FileStamp searched;
};

// Rewrites one file: reads it, leaves it alone (listed in out) when it is not as `expected`,
// is read-only, is no page, or `change` gives no bytes for it, and otherwise writes what
// `change` makes of its bytes atomically, recording what it held before.
void rewriteSiteFile(const QString& path, const FileStamp& expected,
                     const std::function<ReplacedBytes(const QByteArray&)>& change,
                     SiteReplaceOutcome& out);

// Replaces the matches in each file on the disk, one file after the other, each written
// atomically (replaceFile: owner, mode and links kept), leaving alone and listing each file
// that changed since the search, is read-only, cannot hold the result or fails to be written.
// Stops between two files once cancel is set.
SiteReplaceOutcome replaceInSiteFiles(const QList<ReplaceTarget>& targets, const TextSearch& search,
                                      const QString& with,
                                      const std::atomic_bool* cancel = nullptr);

// Puts back every file as it was before a site replace, as long as it has not changed since;
// returns the files that could not be put back.
QList<FileLeftAlone> undoSiteReplace(const std::vector<WrittenFile>& written);

} // namespace bv
