// Splitting a typed command line into a program and its arguments the way a POSIX shell
// quotes words, so that a program can be started without a shell.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// Splits text into words: blanks (space, tab, line feed) separate words; a backslash takes
// the next character literally (a backslash before a line break joins the lines); single
// quotes keep everything up to the next single quote; inside double quotes a backslash only
// escapes "$", "`", "\"", "\\" and a line break. Nothing is expanded: "$", "~", "*" and the
// like stay as they are. An empty pair of quotes is an empty word. A quote that is never
// closed makes the text unusable: the result is then empty (std::nullopt).
std::optional<QStringList> splitCommandLine(const QString& text);

} // namespace bv
