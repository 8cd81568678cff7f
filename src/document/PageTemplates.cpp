/*
 * Supplies the starting points for a new page in two forms: built-in entries carry their whole
 * text and no path, while a user's entry carries only the path of its file and an empty text. The
 * language code is worked out apart from the page text, so the text depends on its arguments
 * alone.
 */
#include "document/PageTemplates.h"

#include "document/ChildWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bv {

QString pageLanguage(const QLocale& locale) {
    // Without this test the C locale's code, "C", would pass the letter filter below and come out
    // as "c".
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    QString code = QLocale::languageToCode(locale.language());
    // Only letters reach the attribute.
    code.removeIf([](QChar c) { return !(c.isLetter() && c.unicode() < 128); });
    return code.isEmpty() ? QStringLiteral("en") : code.toLower();
}

QString html5PageText(const QString& language, const QString& stylesheet) {
    QString head = QStringLiteral("<meta charset=\"utf-8\">\r\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, "
                                  "initial-scale=1\">\r\n"
                                  "<title>New page</title>\r\n");
    if (!stylesheet.isEmpty())
        head += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">\r\n")
                    .arg(stylesheet.toHtmlEscaped());
    // The language is filled in before head is joined on, so a "%1" within a stylesheet's address
    // stays as it is.
    return QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"%1\">\r\n<head>\r\n")
               .arg(language.toHtmlEscaped()) +
           head + QStringLiteral("</head>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n");
}

QList<PageTemplate> builtInTemplates(const QString& language) {
    return {
        {QCoreApplication::translate("PageTemplates", "Branvel page"), QString(), initialPageText(),
         false},
        {QCoreApplication::translate("PageTemplates", "HTML5 page"), QString(),
         html5PageText(language), true},
        {QCoreApplication::translate("PageTemplates", "HTML5 page with a stylesheet"), QString(),
         html5PageText(language, QStringLiteral("style.css")), true},
    };
}

QList<PageTemplate> userTemplates(const QString& folder) {
    QList<PageTemplate> out;
    // A folder that does not exist gives an empty list, not an error.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.htm*")}, QDir::Files, QDir::Name);
    // Only the last extension is cut: "a.b.html" is listed as "a.b".
    for (const QFileInfo& f : files)
        out.append({f.completeBaseName(), f.absoluteFilePath(), QString(), false});
    return out;
}

QString userTemplateFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value would make the folder depend on the current directory, so it counts as
    // unset.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/branvel/templates");
}

} // namespace bv
