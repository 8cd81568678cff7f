// The pages a new page can start from: the program's own page, an HTML5 page and an HTML5
// page with a linked stylesheet, and the user's own templates, kept as files in
// $XDG_DATA_HOME/branvel/templates. Building the built-in pages is pure.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace bv {

// The language of a locale as HTML's lang attribute names it ("de" for de_DE); "en" for a
// locale that names no language (C, POSIX).
QString pageLanguage(const QLocale& locale);

// An HTML5 page in the language given: its doctype, charset, viewport, a title and an empty
// body; with a stylesheet's address, a LINK to it in the HEAD.
QString html5PageText(const QString& language, const QString& stylesheet = {});

struct PageTemplate {
    QString name;       // as the list of templates shows it
    QString path;       // the user's template file; empty for a built-in page
    QString text;       // a built-in page's text
    bool html5 = false; // a built-in page that is UTF-8
    bool operator==(const PageTemplate&) const = default;
};

// The built-in pages, in the order the list shows them.
QList<PageTemplate> builtInTemplates(const QString& language);
// The user's templates in a folder (files *.htm*, by name), each named by its file's name
// without the extension.
QList<PageTemplate> userTemplates(const QString& folder);
// $XDG_DATA_HOME/branvel/templates, $HOME/.local/share/branvel/templates when it is not set.
QString userTemplateFolder();

} // namespace bv
