// The settings file: an initialisation file of "[Section]" lines and "Key=Value" entries.
// Sections and keys are matched without regard to case; every line that a write does not
// concern stays byte for byte as it was. The file is opened afresh for each read and write.
#pragma once

#include "platform/ProgramValues.h" // SettingsFile, the path of the program's own

#include <QByteArray>
#include <QString>
#include <optional>

namespace bv {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    // The value of the first such key in the first such section, up to 1023 characters;
    // the default when the file, the section or the key is missing.
    QString readString(const QString& section, const QString& key, const QString& def) const;

    // Sets the value, creating the file, section or key where missing. A value is one line of
    // the file: it is stored up to its first line break. Raises "Unable to write to %s" when
    // the file cannot be replaced. Two programs writing at once take turns, so neither loses
    // what the other wrote.
    void writeString(const QString& section, const QString& key, const QString& value) const;

    static constexpr int MaxValueLength = 1023;
    // How long a write waits for another program that is writing the file (milliseconds).
    static inline int LockWait = 10000;

    // The same on the file's contents: the value, when the key is there, and the contents with
    // the value set, every line it does not concern kept byte for byte.
    static std::optional<QString> valueIn(const QByteArray& data, const QString& section,
                                          const QString& key);
    static QByteArray withValue(const QByteArray& data, const QString& section, const QString& key,
                                const QString& value);

private:
    QString path_;
};

} // namespace bv
