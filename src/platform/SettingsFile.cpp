#include "platform/SettingsFile.h"

#include "platform/Characters.h"
#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bv {

namespace {

struct Line {
    qsizetype begin = 0; // offset of the line's first byte
    qsizetype end = 0;   // offset just behind its text (before its line break)
    qsizetype next = 0;  // offset of the next line
};

QList<Line> splitLines(const QByteArray& data) {
    QList<Line> lines;
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF")) i = 3; // a byte-order mark is not part of the first line
    const qsizetype n = data.size();
    while (i < n) {
        Line line;
        line.begin = i;
        while (i < n && data[i] != '\n' && data[i] != '\r')
            ++i;
        line.end = i;
        if (i < n && data[i] == '\r') ++i;
        if (i < n && data[i] == '\n' && (i == line.end || data[i - 1] == '\r')) ++i;
        line.next = i;
        lines.append(line);
    }
    return lines;
}

QString lineText(const QByteArray& data, const Line& l) {
    return QString::fromUtf8(data.constData() + l.begin, l.end - l.begin);
}

// The section a line opens, if it is a section line.
std::optional<QString> sectionName(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

struct Entry {
    QString key;
    QString value;
};

std::optional<Entry> entryOf(const QString& text) {
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) return std::nullopt;
    const QString key = text.left(eq).trimmed();
    if (key.isEmpty() || key.startsWith(QLatin1Char(';'))) return std::nullopt;
    return Entry{key, text.mid(eq + 1).trimmed()};
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray lineBreakOf(const QByteArray& data) {
    const qsizetype at = data.indexOf('\n');
    const qsizetype cr = data.indexOf('\r');
    if (cr >= 0 && (at < 0 || cr < at))
        return (cr + 1 < data.size() && data[cr + 1] == '\n') ? "\r\n" : "\r";
    if (at >= 0) return "\n";
    return "\n";
}

// Holds the settings file locked against other writers while it lives. The file is replaced
// by renaming, so the lock is taken on the file that the path names once it is held.
class WriteLock {
public:
    explicit WriteLock(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        const QDeadlineTimer deadline(IniFile::LockWait);
        for (;;) {
            if (deadline.hasExpired()) {
                timedOut_ = true;
                return;
            }
            // Where the file can be neither opened nor made, the write fails on its own.
            fd_ = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
            if (fd_ < 0) return;
            while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR) { // no locks here: write unlocked
                    release();
                    return;
                }
                if (deadline.hasExpired()) {
                    timedOut_ = true;
                    release();
                    return;
                }
                QThread::msleep(5);
            }
            struct stat held {
            }, named{};
            if (::fstat(fd_, &held) == 0 && ::stat(native.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return; // the file still is the one the path names
            release();  // another writer replaced it meanwhile: lock the new one
        }
    }
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    // False when another program held the file for longer than a writer ever needs.
    bool acquired() const { return !timedOut_; }

private:
    void release() {
        ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    bool timedOut_ = false;
};

} // namespace

std::optional<QString> IniFile::valueIn(const QByteArray& data, const QString& section,
                                        const QString& key) {
    bool inSection = false;
    for (const Line& l : splitLines(data)) {
        const QString text = lineText(data, l);
        if (auto name = sectionName(text)) {
            if (inSection) return std::nullopt; // the first matching section ended without it
            inSection = same(*name, section);
            continue;
        }
        if (!inSection) continue;
        if (auto e = entryOf(text); e && same(e->key, key))
            return firstCharacters(e->value, MaxValueLength).toString();
    }
    return std::nullopt;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const auto data = readRegularFile(path_);
    if (!data) return def;
    return valueIn(*data, section, key).value_or(def);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    const WriteLock lock(path_);
    if (!lock.acquired())
        throw Error(
            format(QCoreApplication::translate("SettingsFile", "Unable to write to %s"), path_));
    const QByteArray data = readRegularFile(path_).value_or(QByteArray());
    if (!replaceFile(path_, withValue(data, section, key, value)))
        throw Error(
            format(QCoreApplication::translate("SettingsFile", "Unable to write to %s"), path_));
}

QByteArray IniFile::withValue(const QByteArray& data, const QString& section, const QString& key,
                              const QString& value) {
    QString oneLine = value;
    const qsizetype brk = oneLine.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (brk >= 0) oneLine.truncate(brk);
    const QByteArray entry = key.toUtf8() + '=' + oneLine.toUtf8();

    const QByteArray eol = lineBreakOf(data);
    const QList<Line> lines = splitLines(data);
    QByteArray out;
    qsizetype sectionLine = -1; // index of the matching section's header
    qsizetype lastEntry = -1;   // last non-blank line inside it
    qsizetype keyLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = lineText(data, lines[i]);
        if (auto name = sectionName(text)) {
            if (sectionLine >= 0) break;
            if (same(*name, section)) sectionLine = lastEntry = i;
            continue;
        }
        if (sectionLine < 0) continue;
        if (!text.trimmed().isEmpty()) lastEntry = i;
        if (auto e = entryOf(text); e && same(e->key, key)) {
            keyLine = i;
            break;
        }
    }

    auto withBreak = [&](const Line& l) {
        QByteArray b = data.mid(l.begin, l.next - l.begin);
        if (l.next == l.end) b += eol; // the file's last line had no line break
        return b;
    };
    const qsizetype head = lines.isEmpty() ? data.size() : lines.first().begin;
    out = data.left(head);
    if (keyLine >= 0) {
        const Line& l = lines[keyLine];
        out += data.mid(head, l.begin - head);
        out += entry;
        out += data.mid(l.end); // the entry's own line break and everything after it
    } else if (sectionLine >= 0) {
        const Line& l = lines[lastEntry];
        out += data.mid(head, l.begin - head);
        out += withBreak(l);
        out += entry + eol;
        out += data.mid(l.next);
    } else {
        out = data;
        if (!lines.isEmpty() && lines.last().next == lines.last().end) out += eol;
        out += '[' + section.toUtf8() + ']' + eol + entry + eol;
    }
    return out;
}

} // namespace bv
