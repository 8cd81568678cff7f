#include "external/PublishPlan.h"

#include "platform/FileIo.h"
#include "platform/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace bv {

namespace {

const QString Section = QStringLiteral("Publish");

QString loginName(PublishLogin login) {
    switch (login) {
    case PublishLogin::KeyFile:
        return QStringLiteral("key");
    case PublishLogin::Password:
        return QStringLiteral("password");
    case PublishLogin::Agent:
        break;
    }
    return QStringLiteral("agent");
}

PublishLogin loginOf(const QString& name) {
    if (name == QLatin1String("key")) return PublishLogin::KeyFile;
    if (name == QLatin1String("password")) return PublishLogin::Password;
    return PublishLogin::Agent;
}

// A path in the record: one line holds it, whatever its characters.
QByteArray encodePath(const QString& path) {
    return QUrl::toPercentEncoding(path, "/-._~!$&'()*+,;=:@");
}

QString decodePath(QByteArrayView encoded) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toByteArray()));
}

void sortedInPlace(QStringList& list) {
    std::sort(list.begin(), list.end());
}

} // namespace

QString publishKey(const QString& siteFolder, const QString& name) {
    // Letters, digits and the usual characters of a path stay readable; "=", "[", "%", spaces
    // and anything a line could break on are written as %XX.
    return QString::fromLatin1(QUrl::toPercentEncoding(siteFolder, "/-._~+,@:")) +
           QLatin1Char('|') + name;
}

PublishSettings readPublishSettings(const QString& settingsFile, const QString& siteFolder) {
    const IniFile file(settingsFile);
    PublishSettings s;
    auto read = [&](const char* name, const QString& def) {
        return file.readString(Section, publishKey(siteFolder, QLatin1String(name)), def);
    };
    s.host = read("Host", QString());
    bool ok = false;
    const int port = read("Port", QStringLiteral("22")).toInt(&ok);
    s.port = ok && port > 0 && port < 65536 ? port : 22;
    s.user = read("User", QString());
    s.remoteFolder = read("RemoteFolder", QString());
    s.login = loginOf(read("Login", QStringLiteral("agent")));
    s.keyFile = read("KeyFile", QString());
    s.exclude = read("Exclude", PublishSettings::defaultExclude());
    return s;
}

void writePublishSettings(const QString& settingsFile, const QString& siteFolder,
                          const PublishSettings& s) {
    const IniFile file(settingsFile);
    auto write = [&](const char* name, const QString& value) {
        file.writeString(Section, publishKey(siteFolder, QLatin1String(name)), value);
    };
    write("Host", s.host);
    write("Port", QString::number(s.port));
    write("User", s.user);
    write("RemoteFolder", s.remoteFolder);
    write("Login", loginName(s.login));
    write("KeyFile", s.keyFile);
    write("Exclude", s.exclude);
}

std::optional<QString> siteOfPage(const QString& settingsFile, const QString& pagePath) {
    // Walked by name, so that a page saved under a folder that has gone still finds its site.
    QString folder = QDir::cleanPath(QFileInfo(pagePath).absolutePath());
    while (true) {
        if (!readPublishSettings(settingsFile, folder).host.isEmpty()) return folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) return std::nullopt;
        folder = parent;
    }
}

QStringList excludePatterns(const QString& exclude) {
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    QStringList out;
    for (const QString& p : exclude.split(separators, Qt::SkipEmptyParts)) {
        QString pattern = p;
        while (pattern.size() > 1 && pattern.endsWith(QLatin1Char('/')))
            pattern.chop(1); // "templates/" names the folder
        out << pattern;
    }
    return out;
}

bool isExcluded(const QString& relativePath, const QStringList& patterns) {
    const QStringList names = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& pattern : patterns) {
        const bool rooted = pattern.contains(QLatin1Char('/'));
        QString p = pattern;
        while (p.startsWith(QLatin1Char('/')))
            p.remove(0, 1);
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
        if (rooted) {
            if (re.match(relativePath).hasMatch()) return true;
            continue;
        }
        for (const QString& name : names)
            if (re.match(name).hasMatch()) return true;
    }
    return false;
}

QByteArray recordHeader() {
    return QByteArrayLiteral("branvel-publish 1\n");
}

QByteArray recordSentLine(const QString& path, const FileState& state) {
    return "+ " + state.sha256.toHex() + ' ' + QByteArray::number(state.size) + ' ' +
           encodePath(path) + '\n';
}

QByteArray recordDeletedLine(const QString& path) {
    return "- " + encodePath(path) + '\n';
}

PublishRecord parseRecord(const QByteArray& text) {
    PublishRecord record;
    if (!text.startsWith(recordHeader())) return record;
    qsizetype at = recordHeader().size();
    while (at < text.size()) {
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0) break; // cut short: the entry was never complete
        const QByteArrayView line(text.constData() + at, end - at);
        at = end + 1;
        if (line.startsWith("- ")) {
            if (line.size() > 2) record.files.remove(decodePath(line.sliced(2)));
            continue;
        }
        if (!line.startsWith("+ ")) continue;
        const QList<QByteArray> parts = line.sliced(2).toByteArray().split(' ');
        if (parts.size() != 3 || parts[0].size() != 64 || parts[2].isEmpty()) continue;
        bool ok = false;
        const qint64 size = parts[1].toLongLong(&ok);
        const QByteArray hash = QByteArray::fromHex(parts[0]);
        if (!ok || size < 0 || hash.size() != 32) continue;
        record.files.insert(decodePath(parts[2]), FileState{size, hash});
    }
    return record;
}

QByteArray serializeRecord(const PublishRecord& record) {
    QStringList paths = record.files.keys();
    sortedInPlace(paths);
    QByteArray out = recordHeader();
    for (const QString& p : paths)
        out += recordSentLine(p, record.files.value(p));
    return out;
}

QString recordPath(const QString& siteFolder, const PublishSettings& s) {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    const QByteArray destination = QDir::cleanPath(siteFolder).toUtf8() + '\n' + s.user.toUtf8() +
                                   '@' + s.host.toUtf8() + ':' + QByteArray::number(s.port) + '\n' +
                                   s.remoteFolder.toUtf8();
    const QByteArray name =
        QCryptographicHash::hash(destination, QCryptographicHash::Sha256).toHex().left(32);
    return state + QStringLiteral("/branvel/publish/") + QString::fromLatin1(name) +
           QStringLiteral(".rec");
}

PublishRecord loadRecord(const QString& path) {
    const std::optional<QByteArray> text = readRegularFile(path);
    return text ? parseRecord(*text) : PublishRecord{};
}

FileState fileStateOf(const QByteArray& contents) {
    return FileState{contents.size(),
                     QCryptographicHash::hash(contents, QCryptographicHash::Sha256)};
}

SiteScan scanSite(const QString& siteFolder, const QStringList& patterns,
                  const std::atomic_bool* cancelled) {
    SiteScan scan;
    const QDir root(siteFolder);
    QStringList folders{QString()};
    while (!folders.isEmpty()) {
        const QString relative = folders.takeFirst();
        const QDir dir(relative.isEmpty() ? siteFolder : root.filePath(relative));
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (cancelled != nullptr && cancelled->load()) return scan;
            const QString path = relative.isEmpty()
                                     ? entry.fileName()
                                     : relative + QLatin1Char('/') + entry.fileName();
            const bool folder = entry.isDir();
            if (isExcluded(path, patterns)) {
                scan.excluded << (folder ? path + QLatin1Char('/') : path);
                continue;
            }
            if (folder) {
                if (!entry.isSymLink()) folders << path;
                continue;
            }
            if (!entry.isFile()) continue; // a FIFO, a device, a broken link
            QFile file(entry.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
                scan.unreadable << path;
                continue;
            }
            scan.files.insert(path, FileState{file.size(), hash.result()});
        }
    }
    return scan;
}

PublishPlan planPublish(const SiteScan& site, const PublishRecord& record) {
    PublishPlan plan;
    for (auto it = site.files.cbegin(); it != site.files.cend(); ++it) {
        const auto sent = record.files.constFind(it.key());
        if (sent == record.files.cend())
            plan.newFiles << it.key();
        else if (sent.value() != it.value())
            plan.changedFiles << it.key();
        else
            continue;
        plan.bytesToSend += it.value().size;
    }
    const QSet<QString> unreadable(site.unreadable.cbegin(), site.unreadable.cend());
    for (auto it = record.files.cbegin(); it != record.files.cend(); ++it)
        if (!site.files.contains(it.key()) && !unreadable.contains(it.key()))
            plan.deletions << it.key();
    plan.excluded = site.excluded;
    plan.unreadable = site.unreadable;
    sortedInPlace(plan.newFiles);
    sortedInPlace(plan.changedFiles);
    sortedInPlace(plan.deletions);
    sortedInPlace(plan.excluded);
    sortedInPlace(plan.unreadable);
    return plan;
}

} // namespace bv
