#include "external/PublishTransfer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace bv {

namespace {

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool curlSpeaksSftp() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    for (const char* const* p = info->protocols; p != nullptr && *p != nullptr; ++p)
        if (qstrcmp(*p, "sftp") == 0) return true;
    return false;
}

// A path as SFTP's quote commands read it: in double quotes, with backslashes before quotes
// and backslashes.
QByteArray quoted(const QString& path) {
    QByteArray out = "\"";
    for (const char c : path.toUtf8()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

QString temporaryName(const QString& relativePath) {
    const qsizetype slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return relativePath.left(slash + 1) + QLatin1Char('.') + relativePath.mid(slash + 1) +
           QStringLiteral(".branvel-part");
}

struct Slist {
    curl_slist* list = nullptr;
    ~Slist() { curl_slist_free_all(list); }
    void add(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

// What the host key check saw, for the message of a refusal.
struct HostCheck {
    const PublishJob* job = nullptr;
    const PublishHooks* hooks = nullptr;
    bool changed = false;
    bool refused = false;
    QString fingerprint;
    QString failure; // the known hosts file could not be added to
};

QByteArray keyBlob(const curl_khkey* key) {
    if (key == nullptr || key->key == nullptr) return {};
    if (key->len == 0) return QByteArray::fromBase64(QByteArray(key->key));
    return QByteArray(key->key, static_cast<qsizetype>(key->len));
}

QString hostLabel(const PublishSettings& s) {
    return s.port == 22 ? s.host
                        : QCoreApplication::translate("PublishTransfer", "%1 (port %2)")
                              .arg(s.host)
                              .arg(s.port);
}

bool appendKnownHost(const QString& file, const QByteArray& line) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Made as OpenSSH makes it: for its owner alone.
        if (!QDir().mkpath(folder)) return false;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    QFile f(file);
    const bool existed = f.exists();
    if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) return false;
    if (!existed) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A last line without its line break would run into the new one.
    if (f.size() > 0) {
        f.seek(f.size() - 1);
        char last = 0;
        if (f.getChar(&last) && last != '\n' && f.write("\n") != 1) return false;
    }
    return f.write(line) == line.size() && f.flush() && fsync(f.handle()) == 0;
}

int checkHostKey(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match,
                 void* data) {
    auto* check = static_cast<HostCheck*>(data);
    const QByteArray blob = keyBlob(found);
    check->fingerprint = keyFingerprint(blob);
    switch (match) {
    case CURLKHMATCH_OK:
        return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISMATCH:
        check->changed = true;
        return CURLKHSTAT_REJECT;
    default:
        break;
    }
    const PublishSettings& s = check->job->settings;
    if (!check->hooks->unknownHost ||
        !check->hooks->unknownHost(hostLabel(s), check->fingerprint)) {
        check->refused = true;
        return CURLKHSTAT_REJECT;
    }
    // The line is added here rather than by libcurl, which would write the whole file anew
    // from what it understood of it.
    if (!appendKnownHost(check->job->knownHosts, knownHostsLine(s.host, s.port, blob))) {
        check->failure = QCoreApplication::translate("PublishTransfer", "Unable to write to %1")
                             .arg(check->job->knownHosts);
        return CURLKHSTAT_REJECT;
    }
    return CURLKHSTAT_FINE;
}

// One file being sent: read, hashed and counted as it goes.
struct Upload {
    QFile file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 sent = 0;
    qint64 before = 0; // bytes of the files sent before this one
    PublishProgress* progress = nullptr;
    const PublishHooks* hooks = nullptr;
    const std::atomic_bool* cancelled = nullptr;
    QElapsedTimer sinceReport;
    bool failedToRead = false;
};

size_t readChunk(char* buffer, size_t size, size_t count, void* data) {
    auto* up = static_cast<Upload*>(data);
    if (up->cancelled->load()) return CURL_READFUNC_ABORT;
    const qint64 n = up->file.read(buffer, static_cast<qint64>(size * count));
    if (n < 0) {
        up->failedToRead = true;
        return CURL_READFUNC_ABORT;
    }
    up->hash.addData(QByteArrayView(buffer, n));
    up->sent += n;
    if (up->hooks->progress && (!up->sinceReport.isValid() || up->sinceReport.elapsed() > 50)) {
        up->progress->bytesDone = up->before + up->sent;
        up->hooks->progress(*up->progress);
        up->sinceReport.start();
    }
    return static_cast<size_t>(n);
}

int stillWanted(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic_bool*>(data)->load() ? 1 : 0;
}

class Session {
public:
    Session(const PublishJob& job, const PublishHooks& hooks, const std::atomic_bool& cancelled)
        : job_(job), cancelled_(cancelled), curl_(curl_easy_init()) {
        check_.job = &job;
        check_.hooks = &hooks;
    }
    ~Session() {
        if (curl_ != nullptr) curl_easy_cleanup(curl_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ready() const { return curl_ != nullptr; }

    // Sets what every request of the session shares, then the URL; the connection stays open
    // from one request to the next.
    void begin(const QByteArray& url) {
        curl_easy_reset(curl_);
        const PublishSettings& s = job_.settings;
        error_[0] = '\0';
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "sftp");
        curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, 60L);
        user_ = s.user.toUtf8();
        curl_easy_setopt(curl_, CURLOPT_USERNAME, user_.constData());
        knownHosts_ = QFile::encodeName(job_.knownHosts);
        curl_easy_setopt(curl_, CURLOPT_SSH_KNOWNHOSTS, knownHosts_.constData());
        curl_easy_setopt(curl_, CURLOPT_SSH_KEYFUNCTION, checkHostKey);
        curl_easy_setopt(curl_, CURLOPT_SSH_KEYDATA, &check_);
        secret_ = job_.secret.toUtf8();
        switch (s.login) {
        case PublishLogin::Agent:
            curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_AGENT));
            break;
        case PublishLogin::KeyFile: {
            curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
            keyFile_ = QFile::encodeName(QDir::cleanPath(s.keyFile));
            // Without the public half beside it, libssh2 takes it from the private key.
            const QString pub = s.keyFile + QStringLiteral(".pub");
            publicKey_ = QFileInfo(pub).isFile() ? QFile::encodeName(pub) : QByteArray("");
            curl_easy_setopt(curl_, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile_.constData());
            curl_easy_setopt(curl_, CURLOPT_SSH_PUBLIC_KEYFILE, publicKey_.constData());
            if (!secret_.isEmpty()) curl_easy_setopt(curl_, CURLOPT_KEYPASSWD, secret_.constData());
            break;
        }
        case PublishLogin::Password:
            curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(curl_, CURLOPT_PASSWORD, secret_.constData());
            break;
        }
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, stillWanted);
        curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &cancelled_);
    }

    CURLcode perform() { return curl_easy_perform(curl_); }
    CURL* handle() const { return curl_; }

    // The words of a failure, the secret never among them.
    QString failure(CURLcode code) const {
        const PublishSettings& s = job_.settings;
        if (!check_.failure.isEmpty()) return check_.failure;
        if (check_.changed)
            return QCoreApplication::translate(
                       "PublishTransfer",
                       "The host key of %1 is not the one in %2: its key is now %3. Someone may "
                       "be pretending to be the server. Nothing was sent; if the server's key "
                       "really changed, remove its old line from that file")
                .arg(hostLabel(s), job_.knownHosts, check_.fingerprint);
        if (check_.refused && !check_.hooks->unknownHost)
            return QCoreApplication::translate(
                       "PublishTransfer",
                       "The server %1 is not among your known hosts yet (its key is "
                       "%2). Publish the site once to add it. Nothing was sent")
                .arg(hostLabel(s), check_.fingerprint);
        if (check_.refused)
            return QCoreApplication::translate(
                       "PublishTransfer",
                       "The host key of %1 (%2) was not accepted. Nothing was sent")
                .arg(hostLabel(s), check_.fingerprint);
        QString words = QString::fromUtf8(error_);
        if (words.isEmpty()) words = QString::fromUtf8(curl_easy_strerror(code));
        if (code == CURLE_LOGIN_DENIED)
            words = QCoreApplication::translate("PublishTransfer", "%1 refused the login of %2: %3")
                        .arg(hostLabel(s), s.user, words);
        if (!job_.secret.isEmpty()) words.replace(job_.secret, QStringLiteral("..."));
        return words;
    }

    bool hostRejected() const {
        return check_.changed || check_.refused || !check_.failure.isEmpty();
    }

private:
    const PublishJob& job_;
    const std::atomic_bool& cancelled_;
    CURL* curl_;
    HostCheck check_;
    char error_[CURL_ERROR_SIZE]{};
    QByteArray user_, knownHosts_, secret_, keyFile_, publicKey_;
};

// The record as the publish goes: compacted at the start, then a line appended for each file
// done, each on the disk before the next file is begun. A lock beside it, held for the whole
// publish, makes publishes to one destination take turns (another window, a saved page,
// another Branvel), since the compaction would drop what another publish appends meanwhile.
class RecordWriter {
public:
    explicit RecordWriter(const QString& path) : path_(path) {}
    ~RecordWriter() {
        if (fd_ >= 0) ::close(fd_);
        if (lock_ >= 0) ::close(lock_); // and with it the lock
    }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    enum class Opened { Yes, Failed, Cancelled };
    Opened open(const std::atomic_bool& cancelled) {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        QFile::setPermissions(QFileInfo(path_).absolutePath(), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        lock_ = ::open(QFile::encodeName(path_ + QStringLiteral(".lock")).constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ < 0) return Opened::Failed;
        while (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return Opened::Failed;
            if (cancelled.load()) return Opened::Cancelled;
            QThread::msleep(50);
        }
        return write() ? Opened::Yes : Opened::Failed;
    }

    bool append(const QByteArray& line) {
        return ::write(fd_, line.constData(), static_cast<size_t>(line.size())) == line.size() &&
               ::fdatasync(fd_) == 0;
    }

private:
    bool write() {
        const QByteArray compact = serializeRecord(loadRecord(path_));
        const QByteArray name = QFile::encodeName(path_);
        const QByteArray temporary = name + ".new";
        int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool written = ::write(fd, compact.constData(),
                                     static_cast<size_t>(compact.size())) == compact.size() &&
                             ::fdatasync(fd) == 0;
        ::close(fd);
        if (!written || ::rename(temporary.constData(), name.constData()) != 0) {
            ::unlink(temporary.constData());
            return false;
        }
        fd_ = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        return fd_ >= 0;
    }

    QString path_;
    int fd_ = -1;
    int lock_ = -1;
};

bool connectionFailed(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSH:
        return true;
    default:
        return false;
    }
}

// The 4-byte length in network order that precedes each string of SSH's formats.
quint32 lengthAt(const QByteArray& data, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(data.constData()) + at;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
}

} // namespace

QString userKnownHosts() {
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

QString keyFingerprint(const QByteArray& keyBlob) {
    QByteArray b64 = QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256).toBase64();
    while (b64.endsWith('='))
        b64.chop(1);
    return QStringLiteral("SHA256:") + QString::fromLatin1(b64);
}

QByteArray knownHostsLine(const QString& host, int port, const QByteArray& keyBlob) {
    // The blob begins with its type's name: a 4-byte length, then the name.
    QByteArray type;
    if (keyBlob.size() >= 4) {
        const quint32 n = lengthAt(keyBlob, 0);
        if (n > 0 && n <= static_cast<quint32>(keyBlob.size() - 4)) type = keyBlob.mid(4, n);
    }
    const QByteArray name =
        port == 22 ? host.toUtf8() : "[" + host.toUtf8() + "]:" + QByteArray::number(port);
    return name + ' ' + type + ' ' + keyBlob.toBase64() + '\n';
}

bool keyIsEncrypted(const QByteArray& keyFile) {
    static const QByteArray openssh = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const qsizetype begin = keyFile.indexOf(openssh);
    if (begin >= 0) {
        const qsizetype from = begin + openssh.size();
        const qsizetype end = keyFile.indexOf("-----END", from);
        QByteArray body = keyFile.mid(from, end < 0 ? -1 : end - from);
        body = QByteArray::fromBase64(body.simplified().replace(' ', ""));
        // "openssh-key-v1\0", then the cipher's name as a 4-byte length and the name.
        static const QByteArray magic("openssh-key-v1\0", 15);
        if (!body.startsWith(magic) || body.size() < magic.size() + 4) return false;
        const quint32 n = lengthAt(body, magic.size());
        return body.mid(magic.size() + 4, n) != "none";
    }
    return keyFile.contains("Proc-Type: 4,ENCRYPTED") ||
           keyFile.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----");
}

bool isPlainHost(const QString& host) {
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9._-]*[A-Za-z0-9_])?$"));
    static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    return name.match(host).hasMatch() ||
           (host.contains(QLatin1Char(':')) && ipv6.match(host).hasMatch());
}

QString remotePath(const PublishSettings& s, const QString& relativePath) {
    QString folder = s.remoteFolder;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (!folder.startsWith(QLatin1Char('/'))) folder = QStringLiteral("/~/") + folder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + relativePath;
}

QByteArray remoteUrl(const PublishSettings& s, const QString& relativePath) {
    const QString host =
        s.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + s.host + QLatin1Char(']') : s.host;
    const QString path = remotePath(s, relativePath);
    QByteArray encoded;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) encoded += '/';
        encoded += QUrl::toPercentEncoding(parts[i], "~");
    }
    return "sftp://" + host.toUtf8() + ':' + QByteArray::number(s.port) + encoded;
}

PublishOutcome runPublish(const PublishJob& job, const PublishHooks& hooks,
                          const std::atomic_bool& cancelled) {
    PublishOutcome out;
    auto fail = [&out](const QString& message, const QString& file = QString()) {
        out.end = PublishOutcome::End::Failed;
        out.message = message;
        out.failedFile = file;
        return out;
    };
    const PublishSettings& s = job.settings;
    if (!isPlainHost(s.host))
        return fail(
            QCoreApplication::translate("PublishTransfer", "\"%1\" is not a host name or address")
                .arg(s.host));
    initialiseCurl();
    if (!curlSpeaksSftp())
        return fail(QCoreApplication::translate(
            "PublishTransfer", "The libcurl on this computer cannot send files over SFTP"));
    Session session(job, hooks, cancelled);
    if (!session.ready())
        return fail(QCoreApplication::translate("PublishTransfer", "libcurl could not be started"));
    RecordWriter record(job.recordFile);
    switch (record.open(cancelled)) {
    case RecordWriter::Opened::Yes:
        break;
    case RecordWriter::Opened::Cancelled:
        out.end = PublishOutcome::End::Cancelled;
        return out;
    case RecordWriter::Opened::Failed:
        return fail(QCoreApplication::translate("PublishTransfer", "Unable to write to %1")
                        .arg(job.recordFile));
    }

    PublishProgress progress;
    progress.filesTotal = static_cast<int>(job.send.size() + job.remove.size());
    const QDir site(job.siteFolder);
    for (const QString& path : job.send)
        progress.bytesTotal += QFileInfo(site.filePath(path)).size();

    for (const QString& path : job.send) {
        if (cancelled.load()) {
            out.end = PublishOutcome::End::Cancelled;
            return out;
        }
        Upload up;
        up.file.setFileName(site.filePath(path));
        if (!up.file.open(QIODevice::ReadOnly))
            return fail(QCoreApplication::translate("PublishTransfer", "Cannot open file %1")
                            .arg(up.file.fileName()),
                        path);
        up.before = progress.bytesDone;
        up.progress = &progress;
        up.hooks = &hooks;
        up.cancelled = &cancelled;
        progress.file = path;
        if (hooks.progress) hooks.progress(progress);

        const QString temporary = temporaryName(path);
        session.begin(remoteUrl(s, temporary));
        CURL* c = session.handle();
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, readChunk);
        curl_easy_setopt(c, CURLOPT_READDATA, &up);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(up.file.size()));
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        // SFTP's rename does not replace a file: the old one goes just before the new one
        // takes its name.
        Slist after;
        after.add("*rm " + quoted(remotePath(s, path)));
        after.add("rename " + quoted(remotePath(s, temporary)) + ' ' + quoted(remotePath(s, path)));
        curl_easy_setopt(c, CURLOPT_POSTQUOTE, after.list);
        const CURLcode code = session.perform();
        if (code != CURLE_OK) {
            if (cancelled.load() && !session.hostRejected()) {
                out.end = PublishOutcome::End::Cancelled;
                return out;
            }
            if (up.failedToRead)
                return fail(QCoreApplication::translate("PublishTransfer", "Cannot read file %1")
                                .arg(up.file.fileName()),
                            path);
            // A failure to reach the server or to log in is no fault of the file.
            return fail(session.failure(code),
                        connectionFailed(code) || session.hostRejected() ? QString() : path);
        }
        if (!record.append(recordSentLine(path, FileState{up.sent, up.hash.result()})))
            return fail(QCoreApplication::translate("PublishTransfer", "Unable to write to %1")
                            .arg(job.recordFile),
                        path);
        out.sent << path;
        ++progress.filesDone;
        progress.bytesDone = up.before + up.sent;
        if (hooks.progress) hooks.progress(progress);
    }

    for (const QString& path : job.remove) {
        if (cancelled.load()) {
            out.end = PublishOutcome::End::Cancelled;
            return out;
        }
        progress.file = path;
        session.begin(remoteUrl(s, QString()));
        Slist commands;
        commands.add("rm " + quoted(remotePath(s, path)));
        curl_easy_setopt(session.handle(), CURLOPT_QUOTE, commands.list);
        curl_easy_setopt(session.handle(), CURLOPT_NOBODY, 1L);
        const CURLcode code = session.perform();
        if (code != CURLE_OK) {
            if (cancelled.load() && !session.hostRejected()) {
                out.end = PublishOutcome::End::Cancelled;
                return out;
            }
            const QString why = session.failure(code);
            // A file that is gone already is as good as deleted.
            session.begin(remoteUrl(s, path));
            curl_easy_setopt(session.handle(), CURLOPT_NOBODY, 1L);
            if (code != CURLE_QUOTE_ERROR || session.perform() != CURLE_REMOTE_FILE_NOT_FOUND)
                return fail(why, path);
        }
        if (!record.append(recordDeletedLine(path)))
            return fail(QCoreApplication::translate("PublishTransfer", "Unable to write to %1")
                            .arg(job.recordFile),
                        path);
        out.deleted << path;
        ++progress.filesDone;
        if (hooks.progress) hooks.progress(progress);
    }
    return out;
}

} // namespace bv
