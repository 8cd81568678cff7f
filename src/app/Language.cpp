/*
 * Chooses the language of the texts and installs the translators for it. At start the stored
 * preference and the desktop's languages go through chosenLanguage, which reduces them to one
 * code, or to an empty string for English, and installLanguage loads the translations for that
 * code. The installed translators and their language's name are kept in two function-local
 * statics, which each call of installLanguage empties before it fills them again.
 */
#include "app/Language.h"

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>
#include <vector>

namespace bv {

namespace {

// The primary language of a name such as "de-DE", "de_DE.UTF-8" or "fr".
QString primaryLanguage(const QString& name) {
    QString lang = name.trimmed().toLower();
    // "de_DE.UTF-8" is "de_de.utf-8" here; the first separator is at index 2, which leaves "de".
    const qsizetype cut = lang.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0) lang.truncate(cut);
    return lang;
}

QString& installedName() {
    static QString name;
    return name;
}

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

const QStringList& translatedLanguages() {
    static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr")};
    return languages;
}

std::vector<LanguageChoice> languageChoices() {
    // Each language by its own name, as a reader of it looks for it.
    return {{QString(), QCoreApplication::translate("bv::TPreferences", "(the desktop's)")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")}};
}

QString chosenLanguage(const QString& preference, const QStringList& uiLanguages) {
    QStringList wanted = uiLanguages;
    if (!preference.trimmed().isEmpty()) wanted.prepend(preference);
    for (const QString& name : wanted) {
        const QString lang = primaryLanguage(name);
        // English ends the search as a translated language does: "en-US" before "de" gives
        // English. A language without a translation is passed over, so "it" before "fr-FR" gives
        // "fr".
        if (lang == QLatin1String("en") || lang == QLatin1String("c") ||
            lang == QLatin1String("posix"))
            return QString();
        if (translatedLanguages().contains(lang)) return lang;
    }
    return QString();
}

bool installLanguage(const QString& language) {
    // The application refers to these translators without owning them, so they are withdrawn
    // before clear() deletes them.
    for (const auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    installedName().clear();
    if (language.isEmpty()) return true;
    auto own = std::make_unique<QTranslator>();
    // Loaded before Qt's files: if this fails, nothing has been installed and no window mixes
    // English with translated buttons.
    if (!own->load(QStringLiteral(":/i18n/branvel_") + language + QStringLiteral(".qm")))
        return false;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's own texts: its buttons and standard dialogs, and the editor control's menu.
    for (const QString& base : {QStringLiteral("qtbase_"), QStringLiteral("qscintilla_")}) {
        auto qt = std::make_unique<QTranslator>();
        // A missing Qt file is no failure; those texts just stay untranslated.
        if (qt->load(base + language, qtFolder)) {
            QCoreApplication::installTranslator(qt.get());
            installed().push_back(std::move(qt));
        }
    }
    // The program's own last, so that it is asked first.
    QCoreApplication::installTranslator(own.get());
    installed().push_back(std::move(own));
    installedName() = language;
    return true;
}

QString installedLanguage() {
    return installedName();
}

void installStartLanguage() {
    const QString preference =
        IniFile(programDirectory() + QStringLiteral("/bvdata.ini"))
            .readString(Preferences::section(), QStringLiteral("Language"), QString());
    installLanguage(chosenLanguage(preference, QLocale::system().uiLanguages()));
}

} // namespace bv
