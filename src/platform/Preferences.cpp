#include "platform/Preferences.h"

#include "platform/SettingsFile.h"

#include <QStringList>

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
    using K = PreferenceSpec::Kind;
    static const std::vector<PreferenceSpec> specs{
        {QStringLiteral("HighlightSyntax"), QStringLiteral("Colour the HTML as I type"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("LineNumbers"), QStringLiteral("Show line numbers"), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("StandardShortcuts"), QStringLiteral("Standard keyboard shortcuts"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("WrapLines"), QStringLiteral("Wrap long lines"), QStringLiteral("1"),
         K::Flag},
        {QStringLiteral("TabbedDocuments"), QStringLiteral("Show documents as tabs"),
         QStringLiteral("0"), K::Flag},
        // Empty: the program's own font of the default text.
        {QStringLiteral("EditorFont"), QStringLiteral("Editor font..."), QString(), K::Font},
        {QStringLiteral("ReopenPages"), QStringLiteral("Open the same pages at the next start"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("StatusDetails"),
         QStringLiteral("Show line, column and encoding in the status line"), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("AutoCloseTags"), QStringLiteral("Close tags as I type"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("CompleteTags"), QStringLiteral("Offer tag and attribute names"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("MatchTags"), QStringLiteral("Mark the matching tag"), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("RelativePaths"), QStringLiteral("Write local files relative to the page"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("PreviewRemote"),
         QStringLiteral("Let the live preview load from the network"), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("PreviewScripts"), QStringLiteral("Run scripts in the live preview"),
         QStringLiteral("1"), K::Flag},
        {QStringLiteral("CheckAsIType"), QStringLiteral("Check the page as I type"),
         QStringLiteral("0"), K::Flag},
        // Off: the program starts without the start-up window and its waits.
        {QStringLiteral("StartupWindow"), QStringLiteral("Show the start-up window"),
         QStringLiteral("1"), K::Flag},
        {QStringLiteral("PublishOnSave"), QStringLiteral("Publish a page when it is saved"),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("SpellCheck"), QStringLiteral("Check spelling as I type"),
         QStringLiteral("0"), K::Flag},
        // A language tag ("en", "en_US", "de_DE", "fr"); empty: the user's locale.
        {QStringLiteral("SpellLanguage"), QStringLiteral("Spelling language"), QString(), K::Text},
        // On: the element and structure dialogs write HTML5 with CSS.
        {QStringLiteral("WriteHtml5"), QStringLiteral("Write HTML5 and CSS"), QStringLiteral("0"),
         K::Flag},
        // In the HTML5 mode the sizes are filled in whatever this says.
        {QStringLiteral("ImageSizes"),
         QStringLiteral("Fill in an image's width and height from its file"), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("ExpandAbbreviations"), QStringLiteral("Expand abbreviations with Tab"),
         QStringLiteral("0"), K::Flag},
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
    emit changed();
}

void Preferences::apply(const QHash<QString, QString>& values) {
    // The values are in force at once; a settings file that cannot be written is reported
    // after that, and the preferences then last for this run only.
    QStringList changedKeys;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (value(it.key()) == it.value()) continue;
        values_.insert(it.key(), it.value());
        changedKeys << it.key();
    }
    if (changedKeys.isEmpty()) return;
    emit changed();
    const IniFile file(SettingsFile);
    for (const PreferenceSpec& spec : preferenceSpecs())
        if (changedKeys.contains(spec.key)) file.writeString(section(), spec.key, value(spec.key));
}

void Preferences::reset() {
    values_.clear();
    emit changed();
}

bool writeHtml5() {
    return Preferences::current().flag(QStringLiteral("WriteHtml5"));
}

} // namespace bv
