#include "platform/Preferences.h"

#include "platform/SettingsFile.h"

namespace bv {

namespace {

const PreferenceSpec* specOf(const QString& key) {
    for (const PreferenceSpec& s : preferenceSpecs())
        if (s.key.compare(key, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

// A stored value as it is used: a flag is 0 or 1, anything else is unreadable.
bool readable(const PreferenceSpec& spec, const QString& stored) {
    if (spec.kind != PreferenceSpec::Kind::Flag) return true;
    return stored == QLatin1String("0") || stored == QLatin1String("1");
}

} // namespace

const std::vector<PreferenceSpec>& preferenceSpecs() {
    static const std::vector<PreferenceSpec> specs{
        {QStringLiteral("PreviewRemote"),
         QStringLiteral("Let the live preview load from the network"), QStringLiteral("0")},
        {QStringLiteral("PreviewScripts"), QStringLiteral("Run scripts in the live preview"),
         QStringLiteral("1")},
        {QStringLiteral("CheckAsIType"), QStringLiteral("Check the page as I type"),
         QStringLiteral("0")},
    };
    return specs;
}

Preferences& Preferences::current() {
    static Preferences preferences;
    return preferences;
}

QString Preferences::value(const QString& key) const {
    if (const auto it = values_.constFind(key); it != values_.cend()) return it.value();
    const PreferenceSpec* spec = specOf(key);
    return spec != nullptr ? spec->defaultValue : QString();
}

void Preferences::load() {
    values_.clear();
    const IniFile file(SettingsFile);
    for (const PreferenceSpec& spec : preferenceSpecs()) {
        const QString stored = file.readString(section(), spec.key, spec.defaultValue);
        values_.insert(spec.key, readable(spec, stored) ? stored : spec.defaultValue);
    }
}

void Preferences::apply(const QHash<QString, QString>& values) {
    const IniFile file(SettingsFile);
    bool any = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (value(it.key()) == it.value()) continue;
        file.writeString(section(), it.key(), it.value());
        values_.insert(it.key(), it.value());
        any = true;
    }
    if (any) emit changed();
}

void Preferences::reset() {
    values_.clear();
    emit changed();
}

} // namespace bv
