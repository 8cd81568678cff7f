// The user's preferences: how Branvel looks and behaves beyond what it does by default. Each is
// kept in the settings file's "Preferences" section under its key, as 0/1 or as text; a
// missing or unreadable value is the preference's default, and with every default the program
// is exactly as it always was.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <vector>

namespace bv {

struct PreferenceSpec {
    // A flag is a check box; a font is a button that opens the font dialog and shows the
    // font's name; a choice is a list of the values the preferences window offers for it.
    enum class Kind { Flag, Text, Font, Choice };
    QString key;     // the settings key, and the objectName of its control
    QString caption; // the control's caption
    QString defaultValue;
    Kind kind = Kind::Flag;
};

// A preference's caption in the language of the program's texts.
QString translatedCaption(const PreferenceSpec& spec);

// Every preference, in the order the preferences window shows them.
const std::vector<PreferenceSpec>& preferenceSpecs();

class Preferences : public QObject {
    Q_OBJECT
public:
    static Preferences& current();

    // The value in force: the stored one, or the default.
    QString value(const QString& key) const;
    bool flag(const QString& key) const { return value(key) == QLatin1String("1"); }

    // Reads every preference from the settings file anew; values not stored are the defaults.
    void load();
    // Puts the values in force and stores those that changed; tells everyone who listens.
    void apply(const QHash<QString, QString>& values);
    // Every preference at its default, without reading or writing anything (for tests).
    void reset();

    static QString section() { return QStringLiteral("Preferences"); }

signals:
    void changed();

private:
    QHash<QString, QString> values_;
};

// Whether the dialogs and the tag commands write HTML5 with CSS ("Write HTML5 and CSS").
bool writeHtml5();

} // namespace bv
