// The HTML that the table, form and frames dialogs write, built from the values of their
// fields. Nothing here touches a window: the dialogs read their controls and call these.
#pragma once

#include "dialogs/TagFields.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// ---- numbers ----

// A whole number as the table dialog reads it: leading blanks, then decimal digits with an
// optional sign, or "$" and hexadecimal digits. Anything else, or a value outside the 32-bit
// range, raises "'%s' is not a valid integer value".
int toInteger(const QString& text);

// The largest table "Create table" builds, counted in cells (rows times columns, a row without
// columns counting as one cell).
inline constexpr qint64 MaxTableCells = 100000;
// Raises an error when a table of this many rows and columns is too large to build.
void checkTableSize(int rows, int columns);

// ---- appending lines ----

// ---- tables ----

struct TableSpec {
    int rows = 1;
    int columns = 1;
    QString extraHtml;
    bool border = false;
    bool caption = false;
    QString captionText;
    bool spacing = false;
    QString spacingValue;
    bool padding = false;
    QString paddingValue;
    bool sizes = false; // both WIDTH and HEIGHT, or neither
    QString height;
    QString width;
};

// The lines of a table: the start tag, the caption, the rows with their cells, the end tag.
QStringList tableLines(const TableSpec& spec);

// The attributes of the TABLE start tag the fields give (the border bare), in the described
// markup or, with html5, as the declarations of its style; each names its other form.
std::vector<FieldValue> tableValues(const TableSpec& spec, bool html5);
// The same table in HTML5: the TABLE's style holds its border, spacing and sizes; each cell's
// style its border (a table asked for with a border shows one round every cell, as BORDER
// did) and the padding, which CSS gives cells, not tables.
QStringList tableLines5(const TableSpec& spec);
// The cell style of such a table; empty for none.
QString tableCellStyle(const TableSpec& spec);

// ---- forms ----

struct FormStartSpec {
    QString extraHtml;
    bool post = true;
    QString scheme;
    QString url;
};

// The FORM start tag, written at the caret without a line break.
QString formStartTag(const FormStartSpec& spec);
QString formStartTag5(const FormStartSpec& spec);

// The fields of the component in the form dialog.
struct ComponentSpec {
    QString name;
    QString size;
    QString value;
    bool checked = false;
    QString rows;
    QString columns;
    bool multiselect = false;
};

// The eight kinds of component, as the kind box lists them.
QStringList componentKinds();
// The line of one component; none for a kind text that is not one of the eight exactly.
std::optional<QString> componentLine(const QString& kind, const ComponentSpec& spec);
// One OPTION line of a list box.
QString optionLine(const QString& value, const QString& text);
// The same in HTML5, every value quoted, attributes of empty fields left out (an empty size is
// no size).
std::optional<QString> componentLine5(const QString& kind, const ComponentSpec& spec);
QString optionLine5(const QString& value, const QString& text);

// ---- frame-set pages ----

struct FrameSpec {
    QString file;
    QString name;
    QString size;
    QString scrolling;
    QString resizable;
};

struct FramesSpec {
    bool rows = true;    // one frame above the other; otherwise side by side
    bool percent = true; // sizes in percent; otherwise in pixels
    QString border;      // the text of the frame border choice
    FrameSpec first;
    FrameSpec second;
};

// The ten lines of a frame-set page with two frames.
QStringList framesPageLines(const FramesSpec& spec);

} // namespace bv
