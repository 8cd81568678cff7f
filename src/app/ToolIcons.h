// The pictures of the tool buttons. The program's own are drawn for light tool bars; on a
// dark one they are drawn again with their ink and paper taken from the palette, so that
// they, and the words of the file bar's wide buttons, stay legible.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace bv {

// The picture of a tool button by its name, for a palette; a desktop theme's icon stands in
// for the pictures of the common commands when the theme has one.
QIcon buttonIcon(const QString& button, const QPalette& palette);
// The program's own picture (an SVG document), with its colours changed for the palette: as
// drawn on a light tool bar, on a dark one with light ink on dark paper.
QByteArray iconSource(const QString& button, const QPalette& palette);

} // namespace bv
