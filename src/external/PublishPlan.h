// Publishing a site: where it goes (the settings of a site folder), what was sent there last
// (the record), and what a publish has to do (the plan). Nothing here talks to a server; the
// transfer is PublishTransfer's.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace bv {

// How the program logs in to the server. No password or passphrase is ever stored.
enum class PublishLogin { Agent, KeyFile, Password };

// Where a site folder is published, as the settings file's [Publish] section keeps it.
struct PublishSettings {
    QString host;
    int port = 22;
    QString user;
    QString remoteFolder;
    PublishLogin login = PublishLogin::Agent;
    QString keyFile;
    QString exclude = defaultExclude();

    static QString defaultExclude() { return QStringLiteral(".git; templates; *.bak"); }
    bool complete() const { return !host.isEmpty() && !user.isEmpty(); }
    bool operator==(const PublishSettings&) const = default;
};

// The settings of a site folder; the defaults when the folder has none (an empty host).
PublishSettings readPublishSettings(const QString& settingsFile, const QString& siteFolder);
// Raises "Unable to write to %s" as every write of the settings file does.
void writePublishSettings(const QString& settingsFile, const QString& siteFolder,
                          const PublishSettings& settings);
// The settings key of one value of a site folder: the folder written so that no character of
// it can end the key ("=", "[", spaces at its ends) or the line.
QString publishKey(const QString& siteFolder, const QString& name);
// The site whose settings serve a page: the nearest folder holding it that has a host in the
// settings, or nothing.
std::optional<QString> siteOfPage(const QString& settingsFile, const QString& pagePath);

// The patterns of the settings ("; " or "," or spaces between them), each a wildcard.
QStringList excludePatterns(const QString& exclude);
// Whether the file or folder at a path relative to the site is left out: a pattern without "/"
// matches any one name on the path, one with "/" the whole path.
bool isExcluded(const QString& relativePath, const QStringList& patterns);

// A file as it is, or as it was sent: its size and the SHA-256 of its contents.
struct FileState {
    qint64 size = 0;
    QByteArray sha256; // raw bytes
    bool operator==(const FileState&) const = default;
};

// What was last published of a site to one destination, by path relative to the site.
struct PublishRecord {
    QHash<QString, FileState> files;
};

// The record's text: a first line naming the format, then a line for each file sent
// ("+ hash size path") or deleted ("- path"), later lines overriding earlier ones, so a
// publish appends a line for each file as it is done. A line cut short by a crash (no line
// break at its end) and lines that do not read are passed over.
PublishRecord parseRecord(const QByteArray& text);
QByteArray recordHeader();
QByteArray recordSentLine(const QString& path, const FileState& state);
QByteArray recordDeletedLine(const QString& path);
// The whole record, compacted: the header and one "+" line for each file, sorted by path.
QByteArray serializeRecord(const PublishRecord& record);

// The record of a site and destination in the user's state folder
// ($XDG_STATE_HOME/branvel/publish/): one file for each site folder, server, user and folder.
QString recordPath(const QString& siteFolder, const PublishSettings& settings);
PublishRecord loadRecord(const QString& path);

// The files of a site as they are now.
struct SiteScan {
    QHash<QString, FileState> files; // the files to publish, by relative path
    QStringList excluded;            // what the patterns left out (a folder once, with "/")
    QStringList unreadable;          // files that could not be read: neither sent nor deleted
};
// Walks the site folder (links to folders are not followed) and hashes every file that the
// patterns keep; cancelled, it ends early with what it has.
SiteScan scanSite(const QString& siteFolder, const QStringList& patterns,
                  const std::atomic_bool* cancelled = nullptr);
FileState fileStateOf(const QByteArray& contents);

struct PublishPlan {
    QStringList newFiles;     // in the site, not on the server
    QStringList changedFiles; // in both, with other contents
    QStringList deletions;    // on the server (as recorded), no longer in the site
    QStringList excluded;
    QStringList unreadable;
    qint64 bytesToSend = 0;
    QStringList toSend() const { return newFiles + changedFiles; }
    bool nothingToDo(bool deleting) const {
        return newFiles.isEmpty() && changedFiles.isEmpty() && (!deleting || deletions.isEmpty());
    }
};
// Compares the site with the record; every list is sorted.
PublishPlan planPublish(const SiteScan& site, const PublishRecord& record);

} // namespace bv
