#include "document/SiteFiles.h"

#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bv {

namespace {

bool cancelled(const std::atomic_bool* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// A long line is shown around its match: this much before it, and up to the line's end or
// this much after its start.
constexpr qsizetype ShownBefore = 80;
constexpr qsizetype ShownAfter = 200;

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Follows a text's lines forward, a CRLF being one line break. Counts the breaks between two
// places in one pass the compiler can do many bytes at a time.
class LineCounter {
public:
    explicit LineCounter(QByteArrayView text) : text_(text) {}
    // Moves to the line holding the offset, which never goes back.
    void advanceTo(qsizetype offset) {
        if (offset <= at_) return;
        const char* const t = text_.data();
        const qsizetype n = text_.size();
        // Every LF is a break, and every CR that no LF follows; a CR whose LF stands at the
        // offset itself is not passed yet, the offset standing on the CR's line.
        int breaks = 0;
        qsizetype i = at_;
        const qsizetype paired = std::min(offset, n - 1);
        while (i < paired) {
            // A byte is at most one break: counted in bytes, 255 at a time.
            const qsizetype block = std::min(paired, i + 255);
            unsigned char count = 0;
            for (; i < block; ++i)
                count += static_cast<unsigned char>((t[i] == '\n') |
                                                    ((t[i] == '\r') & (t[i + 1] != '\n')));
            breaks += count;
        }
        for (; i < offset; ++i) // the text's last byte
            breaks += static_cast<int>(isLineBreak(t[i]));
        if (breaks > 0) {
            line_ += breaks;
            // Back to the last break passed: the first LF, or CR with no LF after it.
            qsizetype j = offset - 1;
            while (t[j] != '\n' && !(t[j] == '\r' && (j + 1 == n || t[j + 1] != '\n')))
                --j;
            lineStart_ = j + 1;
        }
        at_ = offset;
    }
    int line() const { return line_; }
    qsizetype lineStart() const { return lineStart_; }

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
    int line_ = 1;
    qsizetype lineStart_ = 0;
};

// The bytes of each Windows-1252 byte's character in UTF-8.
const std::array<unsigned char, 256>& utf8Lengths() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        QByteArray out;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            windows1252ToUtf8(QByteArrayView(&c, 1), out);
            t[static_cast<size_t>(b)] = static_cast<unsigned char>(out.size());
        }
        return t;
    }();
    return table;
}

// The UTF-8 bytes of a run of Windows-1252 bytes. Every byte from 0x80 on takes two or three,
// three only some of 0x80 to 0x9F, which are looked up; the rest is counted 255 bytes at a
// time in a loop the compiler does many bytes at a time.
qsizetype utf8Size(QByteArrayView bytes) {
    const auto& lengths = utf8Lengths();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    qsizetype size = bytes.size();
    while (p < end) {
        const auto* const block = p + std::min<qsizetype>(end - p, 255);
        unsigned char high = 0;
        unsigned char c1 = 0; // 0x80 to 0x9F
        for (const auto* q = p; q < block; ++q) {
            high += static_cast<unsigned char>(*q >> 7);
            c1 += static_cast<unsigned char>((*q & 0xE0) == 0x80);
        }
        size += high;
        if (c1 != 0)
            for (const auto* q = p; q < block; ++q)
                if ((*q & 0xE0) == 0x80) size += lengths[*q] - 2;
        p = block;
    }
    return size;
}

// The hits of a search in a Windows-1252 page's own bytes, listed as in its UTF-8 text, for
// a search that finds in them what it finds in that text (findsInBytes): only the listed
// hits' lines are decoded, and their places counted in UTF-8 from the bytes before them.
void findInWindows1252(QByteArrayView bytes, const TextSearch& search, qsizetype listed,
                       SiteFileResult& result, const std::atomic_bool* cancel) {
    const auto& lengths = utf8Lengths();
    const auto length = [&](qsizetype at) {
        return static_cast<qsizetype>(lengths[static_cast<unsigned char>(bytes[at])]);
    };
    const auto text = [&](qsizetype from, qsizetype to) {
        QByteArray utf8;
        windows1252ToUtf8(bytes.sliced(from, to - from), utf8);
        return QString::fromUtf8(utf8);
    };
    LineCounter lines(bytes);
    qsizetype counted = 0; // the bytes whose UTF-8 is counted
    qsizetype utf8 = 0;    // their UTF-8 bytes
    search.forEach(
        bytes, 0, -1,
        [&](const TextMatch& m) {
            ++result.count;
            if (static_cast<qsizetype>(result.hits.size()) >= listed) return true;
            utf8 += utf8Size(bytes.sliced(counted, m.start - counted));
            counted = m.start;
            lines.advanceTo(m.start);
            SiteHit hit;
            hit.start = utf8;
            hit.end = utf8 + (m.end - m.start); // the match is ASCII
            hit.line = lines.line();
            // Cut around the match as hitOf() cuts the UTF-8 text: whole characters, at most
            // ShownBefore UTF-8 bytes before it and ShownAfter from its start.
            qsizetype from = m.start;
            for (qsizetype before = 0; from > lines.lineStart() && before < ShownBefore;)
                before += length(--from);
            qsizetype to = m.start;
            for (qsizetype after = 0;
                 to < bytes.size() && !isLineBreak(bytes[to]) && after + length(to) <= ShownAfter;)
                after += length(to++);
            const qsizetype markEnd = std::min(m.end, to);
            const QString before = text(from, m.start);
            const QString marked = text(m.start, markEnd);
            hit.lineText = before + marked + text(markEnd, to);
            hit.markStart = static_cast<int>(before.size());
            hit.markLength = static_cast<int>(marked.size());
            result.hits.push_back(std::move(hit));
            return true;
        },
        cancel);
}

SiteHit hitOf(QByteArrayView text, const TextMatch& m, const LineCounter& lines) {
    SiteHit hit;
    hit.start = m.start;
    hit.end = m.end;
    hit.line = lines.line();
    qsizetype lineEnd = m.start;
    while (lineEnd < text.size() && !isLineBreak(text[lineEnd]))
        ++lineEnd;
    qsizetype from = lines.lineStart();
    if (m.start - from > ShownBefore) from = characterStart(text, m.start - ShownBefore);
    qsizetype to = lineEnd;
    if (to - m.start > ShownAfter) to = characterStart(text, m.start + ShownAfter);
    const qsizetype markEnd = std::min(m.end, to);
    const QString before = QString::fromUtf8(text.sliced(from, m.start - from));
    const QString marked = QString::fromUtf8(text.sliced(m.start, markEnd - m.start));
    hit.lineText = before + marked + QString::fromUtf8(text.sliced(markEnd, to - markEnd));
    hit.markStart = static_cast<int>(before.size());
    hit.markLength = static_cast<int>(marked.size());
    return hit;
}

// Whether a site file's bytes, as read into `bytes`, are a page: a file with NUL bytes is none.
bool readPageBytes(const QString& path, QByteArray& bytes, FileStamp* stamp, SiteSkip* skip) {
    if (!readRegularFileInto(path, bytes, stamp)) {
        if (skip) *skip = SiteSkip::Unreadable;
        return false;
    }
    if (std::memchr(bytes.constData(), 0, static_cast<size_t>(bytes.size())) != nullptr) {
        if (skip) *skip = SiteSkip::Binary;
        return false;
    }
    if (skip) *skip = SiteSkip::None;
    return true;
}

// What one search thread reads and decodes its files into, one after the other, so that
// their memory is had once and not for every file.
struct Scratch {
    QByteArray bytes;
    QByteArray decoded;
};

SiteFileResult searchOne(const SiteEntry& entry, const TextSearch& search, const OpenPages& open,
                         qsizetype listed, Scratch& scratch, const std::atomic_bool* cancel) {
    SiteFileResult result;
    result.path = entry.path;
    if (entry.symlink) {
        result.skip = SiteSkip::Link;
        return result;
    }
    const auto page = open.constFind(entry.path);
    if (page != open.constEnd()) {
        result.open = true;
        result.format = page->format;
        result.stamp = fileStamp(entry.path);
        findInPage(page->utf8, search, listed, result, cancel);
        return result;
    }
    QByteArray& bytes = scratch.bytes;
    if (!readPageBytes(entry.path, bytes, &result.stamp, &result.skip)) return result;
    // A file that cannot hold a match is not decoded. Otherwise it is decoded as a page is
    // loaded (decodeToUtf8), into the thread's own memory.
    if (!search.mayMatchIn(bytes)) return result;
    result.format = detectFormat(bytes);
    QByteArrayView utf8 = bytes;
    if (result.format.encoding == Encoding::Utf8) {
        if (result.format.byteOrderMark) utf8 = utf8.sliced(3);
    } else if (search.findsInBytes(bytes)) {
        findInWindows1252(bytes, search, listed, result, cancel);
        return result;
    } else {
        windows1252ToUtf8(bytes, scratch.decoded);
        utf8 = scratch.decoded;
    }
    findInPage(utf8, search, listed, result, cancel);
    return result;
}

} // namespace

bool leftOutOfSite(const QString& name) {
    return name.startsWith(QLatin1Char('.')) || name == QLatin1String("node_modules");
}

FilePatterns::FilePatterns(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (p.isEmpty()) continue;
        patterns_.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                            QRegularExpression::CaseInsensitiveOption));
    }
}

bool FilePatterns::matches(const QString& fileName) const {
    if (patterns_.isEmpty()) return true;
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [&](const QRegularExpression& p) { return p.match(fileName).hasMatch(); });
}

QList<SiteEntry> siteFiles(const QString& folder, const FilePatterns& patterns,
                           const std::atomic_bool* cancel) {
    QList<SiteEntry> out;
    QStringList folders{QDir(folder).absolutePath()};
    while (!folders.isEmpty() && !cancelled(cancel)) {
        const QDir dir(folders.takeFirst());
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        QStringList below;
        for (const QFileInfo& info : entries) {
            if (leftOutOfSite(info.fileName())) continue;
            if (info.isSymLink()) {
                if (!info.isDir() && patterns.matches(info.fileName()))
                    out.append({info.absoluteFilePath(), true});
            } else if (info.isDir()) {
                below.append(info.absoluteFilePath());
            } else if (patterns.matches(info.fileName())) {
                out.append({info.absoluteFilePath(), false});
            }
        }
        // Depth first: the folder's own subfolders come next, in the order of their names.
        folders = below + folders;
    }
    return out;
}

std::optional<PageBytes> readSitePage(const QString& path, SiteSkip* skip) {
    FileStamp stamp;
    QByteArray bytes;
    if (!readPageBytes(path, bytes, &stamp, skip)) return std::nullopt;
    PageBytes page = decodeToUtf8(std::move(bytes));
    page.stamp = stamp;
    return page;
}

void findInPage(QByteArrayView utf8, const TextSearch& search, qsizetype listed,
                SiteFileResult& result, const std::atomic_bool* cancel) {
    LineCounter lines(utf8);
    try {
        search.forEach(
            utf8, 0, -1,
            [&](const TextMatch& m) {
                ++result.count;
                if (static_cast<qsizetype>(result.hits.size()) < listed) {
                    lines.advanceTo(m.start);
                    result.hits.push_back(hitOf(utf8, m, lines));
                }
                return true;
            },
            cancel);
    } catch (const Error& e) {
        result.error = e.message();
    }
}

void searchSite(const QList<SiteEntry>& files, const TextSearch& search, const OpenPages& open,
                qsizetype listedPerFile, const std::function<void(SiteFileResult&&)>& found,
                const std::atomic_bool* cancel, int threads) {
    // Every core but one, which stays with the window.
    if (threads <= 0) threads = std::clamp(QThread::idealThreadCount() - 1, 1, 16);
    threads = std::min<int>(threads, std::max<int>(1, static_cast<int>(files.size())));
    std::atomic<qsizetype> next{0};
    std::mutex lock;
    std::map<qsizetype, SiteFileResult> done; // finished, waiting for those before them
    qsizetype delivered = 0;
    auto work = [&] {
        Scratch scratch;
        for (;;) {
            if (cancelled(cancel)) return;
            const qsizetype i = next.fetch_add(1);
            if (i >= files.size()) return;
            SiteFileResult r = searchOne(files[i], search, open, listedPerFile, scratch, cancel);
            const std::lock_guard<std::mutex> held(lock);
            done.emplace(i, std::move(r));
            while (!done.empty() && done.begin()->first == delivered && !cancelled(cancel)) {
                found(std::move(done.begin()->second));
                done.erase(done.begin());
                ++delivered;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

ReplacedBytes replacedFileBytes(const QByteArray& original, const TextSearch& search,
                                const QString& with) {
    ReplacedBytes out;
    if (std::memchr(original.constData(), 0, static_cast<size_t>(original.size())) != nullptr)
        return out;
    const PageBytes page = decodeToUtf8(original);
    const Replacement replacement(with, search, lineBreakText(page.format.lineBreak).toUtf8());
    const ReplacementPlan plan = planReplacements(page.utf8, search, replacement);
    out.count = static_cast<qsizetype>(plan.edits.size());
    if (plan.edits.empty()) {
        out.bytes = original;
        return out;
    }
    out.bytes = encodedPage(replacedText(page.utf8, plan), page.format);
    return out;
}

std::optional<QByteArray> encodedPage(const QByteArray& utf8, const TextFormat& format) {
    if (format.encoding == Encoding::Utf8)
        return format.byteOrderMark ? QByteArray("\xEF\xBB\xBF") + utf8 : utf8;
    // The page decoder keeps every byte of a Windows-1252 file, so encoding it again gives
    // the same bytes outside the replaced text.
    return encodeText(utf8Text(utf8), format);
}

bool isReadOnlyFile(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0) return true;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(native.constData(), W_OK) != 0;
}

QString leftAloneReason(LeftAlone why) {
    switch (why) {
    case LeftAlone::ChangedOnDisk:
        return QCoreApplication::translate("SiteFiles", "changed since the search");
    case LeftAlone::ReadOnly:
        return QCoreApplication::translate("SiteFiles", "read-only");
    case LeftAlone::Unencodable:
        return QCoreApplication::translate(
            "SiteFiles", "its encoding, Windows-1252, cannot hold the replacement");
    case LeftAlone::NotWritten:
        return QCoreApplication::translate("SiteFiles", "could not be written; it is as it was");
    case LeftAlone::Unreadable:
        return QCoreApplication::translate("SiteFiles", "cannot be read");
    case LeftAlone::Binary:
        return QCoreApplication::translate("SiteFiles", "not a text file");
    case LeftAlone::NoMatch:
        return QCoreApplication::translate("SiteFiles", "no match left in it");
    case LeftAlone::SearchFailed:
        return QCoreApplication::translate("SiteFiles", "the expression needs too much work in it");
    }
    return {};
}

void rewriteSiteFile(const QString& path, const FileStamp& expected,
                     const std::function<ReplacedBytes(const QByteArray&)>& change,
                     SiteReplaceOutcome& out) {
    FileStamp now;
    const std::optional<QByteArray> bytes = readRegularFile(path, &now);
    if (!bytes) return out.leftAlone.append({path, LeftAlone::Unreadable});
    if (now != expected) return out.leftAlone.append({path, LeftAlone::ChangedOnDisk});
    if (isReadOnlyFile(path)) return out.leftAlone.append({path, LeftAlone::ReadOnly});
    ReplacedBytes r;
    try {
        r = change(*bytes);
    } catch (const Error&) {
        return out.leftAlone.append({path, LeftAlone::SearchFailed});
    }
    if (r.count == 0)
        return out.leftAlone.append({path, r.bytes ? LeftAlone::NoMatch : LeftAlone::Binary});
    if (!r.bytes) return out.leftAlone.append({path, LeftAlone::Unencodable});
    // The last look before the write: a file changed while its new bytes were being made is
    // left alone too.
    if (fileStamp(path) != now) return out.leftAlone.append({path, LeftAlone::ChangedOnDisk});
    if (!replaceFile(path, *r.bytes)) return out.leftAlone.append({path, LeftAlone::NotWritten});
    out.written.push_back({path, *bytes, fileStamp(path)});
    out.replacements += r.count;
}

SiteReplaceOutcome replaceInSiteFiles(const QList<ReplaceTarget>& targets, const TextSearch& search,
                                      const QString& with, const std::atomic_bool* cancel) {
    SiteReplaceOutcome out;
    const auto change = [&](const QByteArray& bytes) {
        return replacedFileBytes(bytes, search, with);
    };
    for (const ReplaceTarget& t : targets) {
        if (cancelled(cancel)) {
            out.cancelled = true;
            break;
        }
        rewriteSiteFile(t.path, t.searched, change, out);
    }
    return out;
}

QList<FileLeftAlone> undoSiteReplace(const std::vector<WrittenFile>& written) {
    QList<FileLeftAlone> failed;
    // The last written first, so that a file written twice goes back to its first version.
    for (auto w = written.rbegin(); w != written.rend(); ++w) {
        if (fileStamp(w->path) != w->after) {
            failed.append({w->path, LeftAlone::ChangedOnDisk});
            continue;
        }
        if (!replaceFile(w->path, w->before)) failed.append({w->path, LeftAlone::NotWritten});
    }
    return failed;
}

} // namespace bv
