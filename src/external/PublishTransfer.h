// Sending a site's files over SFTP with libcurl, on the thread that calls it: each file goes to
// a temporary name beside its place and is then renamed into place, so that a visitor never
// sees half a page; the record gets a line for each file once it is in place. The server's
// host key is checked against the user's known hosts first.
#pragma once

#include "external/PublishPlan.h"

#include <atomic>
#include <functional>

namespace bv {

struct PublishJob {
    QString siteFolder;
    PublishSettings settings;
    QStringList send;   // paths relative to the site folder
    QStringList remove; // paths relative to the remote folder
    QString recordFile;
    QString knownHosts; // the OpenSSH known hosts file, added to when the user trusts a host
    // The password or the key's passphrase for this publish only; never stored, never shown.
    QString secret;
};

struct PublishProgress {
    int filesDone = 0;
    int filesTotal = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    QString file; // the file being sent or deleted
};

struct PublishOutcome {
    enum class End { Done, Cancelled, Failed };
    End end = End::Done;
    QStringList sent;
    QStringList deleted;
    QString failedFile; // the file at which it stopped, when it failed there
    QString message;    // what went wrong, with the server's own words where it gave some
};

struct PublishHooks {
    // On the working thread, now and then.
    std::function<void(const PublishProgress&)> progress;
    // On the working thread, which waits for the answer: whether to trust a host that the
    // known hosts do not list, shown by its name and its key's SHA-256 fingerprint.
    std::function<bool(const QString& host, const QString& fingerprint)> unknownHost;
};

// Runs the job to its end, its cancellation or its first failure. Throws nothing.
PublishOutcome runPublish(const PublishJob& job, const PublishHooks& hooks,
                          const std::atomic_bool& cancelled);

// The user's known hosts: ~/.ssh/known_hosts.
QString userKnownHosts();

// "SHA256:" and the unpadded base64 of the SHA-256 of a public key's blob, as OpenSSH shows it.
QString keyFingerprint(const QByteArray& keyBlob);
// The line that names a host and its key in a known hosts file ("[host]:port" for a port
// other than 22).
QByteArray knownHostsLine(const QString& host, int port, const QByteArray& keyBlob);
// Whether a private key file needs a passphrase: an OpenSSH key with a cipher, or a PEM key
// marked as encrypted.
bool keyIsEncrypted(const QByteArray& keyFile);
// Whether a host name may go into an address unchanged: letters, digits, ".", "-", "_", or
// an IPv6 address.
bool isPlainHost(const QString& host);
// The URL of a file of the remote folder ("~/" when the folder is relative to the home).
QByteArray remoteUrl(const PublishSettings& settings, const QString& relativePath);
// The remote path of a file as SFTP's commands name it.
QString remotePath(const PublishSettings& settings, const QString& relativePath);

} // namespace bv
