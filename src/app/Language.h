// The language of the program's texts: the preference "Language" when it names one, else the
// desktop's (its locale's user-interface languages, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
// English, and any language the program has no translation for, is the program's own texts.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace bv {

// The languages the program's texts are translated into, beside English ("de", "fr").
const QStringList& translatedLanguages();

// The translation to show: "de" or "fr", or empty for English. `preference` is the value of
// "Language" (empty: the desktop's); `uiLanguages` are the desktop's, most wanted first, as
// QLocale::uiLanguages() names them ("de-DE", "fr", "en-US"...). The first of them the program
// knows (English included) decides.
QString chosenLanguage(const QString& preference, const QStringList& uiLanguages);

// Puts the program's texts and Qt's own (its buttons and standard dialogs) in `language`
// ("de", "fr"; empty: English), replacing the translators installed before. False when the
// program's translation for it could not be loaded; the texts are then English.
bool installLanguage(const QString& language);

// The choices of the preference "Language": its value and the name shown for it.
struct LanguageChoice {
    QString value;
    QString name;
};
std::vector<LanguageChoice> languageChoices();

// The language installed last ("de", "fr"), or empty while the texts are English.
QString installedLanguage();

// At start, before any window: the language from the settings file's preference and the
// desktop's locale, installed.
void installStartLanguage();

} // namespace bv
