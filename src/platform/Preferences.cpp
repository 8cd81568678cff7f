/*
 * Keeps the user's preferences in one shared object that stands between the settings file and the
 * code that asks for a value. A fixed table gives each preference its key, caption, default and
 * kind, and both reading and writing walk through that table. load() fills the held values from
 * the file, apply() changes them and writes back what differs, and value() answers from the held
 * values or else from the table. SettingsFile must hold its path before load() or apply() runs.
 */
#include "platform/Preferences.h"

#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QStringList>

namespace bv {

namespace {

// Finds the table row for a key, ignoring case, or returns null for an unknown key. The pointer
// leads into the static table, so it stays valid and must not be deleted.
const PreferenceSpec* specOf(const QString& key) {
    for (const PreferenceSpec& s : preferenceSpecs())
        if (s.key.compare(key, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

// A stored value as it is used: a flag is 0 or 1, anything else is unreadable.
bool readable(const PreferenceSpec& spec, const QString& stored) {
    // Text, font and choice values pass as they are, the empty string included, because for them
    // empty has a meaning of its own.
    if (spec.kind != PreferenceSpec::Kind::Flag) return true;
    return stored == QLatin1String("0") || stored == QLatin1String("1");
}

} // namespace

// The table is built at the first call and never changes afterwards; specOf() relies on that when
// it hands out pointers to its rows.
const std::vector<PreferenceSpec>& preferenceSpecs() {
    using K = PreferenceSpec::Kind;
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools and leaves the English text
    // in place. The context "Preferences" must be the one translatedCaption() uses, or the lookup
    // finds no translation.
    static const std::vector<PreferenceSpec> specs{
        {QStringLiteral("HighlightSyntax"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Colour the HTML as I type")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("LineNumbers"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Show line numbers")), QStringLiteral("0"),
         K::Flag},
        {QStringLiteral("StandardShortcuts"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Standard keyboard shortcuts")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("WrapLines"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Wrap long lines")), QStringLiteral("1"),
         K::Flag},
        {QStringLiteral("TabbedDocuments"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Show documents as tabs")),
         QStringLiteral("0"), K::Flag},
        // Empty: the program's own font of the default text.
        {QStringLiteral("EditorFont"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Editor font...")), QString(), K::Font},
        {QStringLiteral("ReopenPages"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Open the same pages at the next start")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("StatusDetails"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Preferences", "Show line, column and encoding in the status line")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("AutoCloseTags"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Close tags as I type")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("CompleteTags"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Offer tag and attribute names")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("MatchTags"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Mark the matching tag")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("RelativePaths"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Write local files relative to the page")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("PreviewRemote"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Preferences", "Let the live preview load from the network")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("PreviewScripts"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Run scripts in the live preview")),
         QStringLiteral("1"), K::Flag},
        {QStringLiteral("CheckAsIType"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Check the page as I type")),
         QStringLiteral("0"), K::Flag},
        // Off: the program starts without the start-up window and its waits.
        {QStringLiteral("StartupWindow"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Show the start-up window")),
         QStringLiteral("1"), K::Flag},
        {QStringLiteral("PublishOnSave"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Publish a page when it is saved")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("SpellCheck"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Check spelling as I type")),
         QStringLiteral("0"), K::Flag},
        // A language tag ("en", "en_US", "de_DE", "fr"); empty: the user's locale.
        {QStringLiteral("SpellLanguage"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Spelling language")), QString(), K::Text},
        // On: the element and structure dialogs write HTML5 with CSS.
        {QStringLiteral("WriteHtml5"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Write HTML5 and CSS")),
         QStringLiteral("0"), K::Flag},
        // In the HTML5 mode the sizes are filled in whatever this says.
        {QStringLiteral("ImageSizes"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Preferences", "Fill in an image's width and height from its file")),
         QStringLiteral("0"), K::Flag},
        {QStringLiteral("ExpandAbbreviations"),
         QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Expand abbreviations with Tab")),
         QStringLiteral("0"), K::Flag},
        // A language of the program's texts ("de", "en", "fr"); empty: the user's locale. Read
        // once, at start.
        {QStringLiteral("Language"), QStringLiteral(QT_TRANSLATE_NOOP("Preferences", "Language")),
         QString(), K::Choice},
    };
    return specs;
}

// The one instance that the program shares. It starts with no held values, so until load() has run
// value() gives the defaults.
Preferences& Preferences::current() {
    static Preferences preferences;
    return preferences;
}

// A held value wins over the table's default. A key in neither gives a null string, which flag()
// reads as off.
QString Preferences::value(const QString& key) const {
    if (const auto it = values_.constFind(key); it != values_.cend()) return it.value();
    const PreferenceSpec* spec = specOf(key);
    return spec != nullptr ? spec->defaultValue : QString();
}

// Drops what was held before, so a preference changed only in memory falls back to the file's
// value or the default. Listeners are told even if nothing differs.
void Preferences::load() {
    values_.clear();
    const IniFile file(SettingsFile);
    for (const PreferenceSpec& spec : preferenceSpecs()) {
        const QString stored = file.readString(section(), spec.key, spec.defaultValue);
        // A flag that reads as "yes" is not kept: LineNumbers then becomes "0" and WrapLines "1",
        // their defaults.
        values_.insert(spec.key, readable(spec, stored) ? stored : spec.defaultValue);
    }
    emit changed();
}

// The hash may name just some preferences; those it leaves out keep their values.
void Preferences::apply(const QHash<QString, QString>& values) {
    // The values are in force at once; a settings file that cannot be written is reported
    // after that, and the preferences then last for this run only.
    QStringList changedKeys;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Compares with the value in force, default included: giving LineNumbers "0" while it
        // stands at its default counts as no change and writes nothing.
        if (value(it.key()) == it.value()) continue;
        values_.insert(it.key(), it.value());
        changedKeys << it.key();
    }
    // Without a change there is neither a signal nor any access to the file.
    if (changedKeys.isEmpty()) return;
    emit changed();
    const IniFile file(SettingsFile);
    // Walking the table rather than the hash writes in the table's order and leaves out keys the
    // table does not know; those last only in memory.
    for (const PreferenceSpec& spec : preferenceSpecs())
        if (changedKeys.contains(spec.key)) file.writeString(section(), spec.key, value(spec.key));
}

// Emptying the held values is enough, since value() then falls through to the table.
void Preferences::reset() {
    values_.clear();
    emit changed();
}

// Translates at the time of the call, so the caption follows the translator installed then, not
// the one present when the table was built.
QString translatedCaption(const PreferenceSpec& spec) {
    return QCoreApplication::translate("Preferences", spec.caption.toUtf8().constData());
}

bool writeHtml5() {
    return Preferences::current().flag(QStringLiteral("WriteHtml5"));
}

} // namespace bv
