// Fuzzes the settings file's reader and writer: whatever the file holds, setting a value makes
// that value read back, leaves every other entry reading as before, and keeps every byte of
// the file outside the one line it owns.
#include "platform/SettingsFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Name {
    const char* section;
    const char* key;
};
// The program's own entries, spelt as it spells them, and names in other cases.
constexpr Name Names[] = {{"FTPsession", "Program"},
                          {"RecentFiles", "FileName1"},
                          {"RecentFiles", "Filename4"},
                          {"recentfiles", "FILENAME2"},
                          {"S", "K"},
                          {"A b", "c d"}};

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "settings file fault: %s\n", what);
        std::abort();
    }
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first line of a value, as it is stored and read back.
QString storedForm(const QString& value) {
    qsizetype end = 0;
    while (end < value.size() && value[end] != u'\r' && value[end] != u'\n')
        ++end;
    return value.left(end).trimmed().left(bv::IniFile::MaxValueLength);
}

// Every section and key that the contents hold, in order.
QList<std::pair<QString, QString>> namesIn(const QByteArray& data) {
    QList<std::pair<QString, QString>> names;
    QString section;
    for (const QByteArray& raw : QByteArray(data).replace('\r', '\n').split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.contains(u']')) {
            section = line.mid(1, line.indexOf(u']') - 1).trimmed();
        } else if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
            names.append({section, line.left(eq).trimmed()});
        }
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 2) return 0;
    const Name& name = Names[bytes[0] % (sizeof Names / sizeof Names[0])];
    const size_t valueLength = std::min<size_t>(bytes[1] % 80, size - 2);
    const char* rest = reinterpret_cast<const char*>(bytes) + 2;
    const QString value = QString::fromUtf8(rest, static_cast<qsizetype>(valueLength));
    const QByteArray before(rest + valueLength, static_cast<qsizetype>(size - 2 - valueLength));
    const QString section = QString::fromLatin1(name.section);
    const QString key = QString::fromLatin1(name.key);

    const QByteArray after = bv::IniFile::withValue(before, section, key, value);

    check(bv::IniFile::valueIn(after, section, key) == storedForm(value),
          "value does not read back");
    for (const auto& [s, k] : namesIn(before)) {
        if (same(s, section) && same(k, key)) continue;
        check(bv::IniFile::valueIn(before, s, k) == bv::IniFile::valueIn(after, s, k),
              "another entry changed");
    }
    // Outside the bytes that differ, the two are the same; the old side of the difference lies
    // within one line, so no other line was touched.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray changed = before.mid(prefix, before.size() - prefix - suffix);
    check(!changed.contains('\r') && !changed.contains('\n'), "a line break was changed");
    check(before.isEmpty() || after.startsWith("\xEF\xBB\xBF") == before.startsWith("\xEF\xBB\xBF"),
          "byte-order mark changed");
    return 0;
}
