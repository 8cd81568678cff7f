// What the dialogs write while "Write HTML5 and CSS" is on: start tags of HTML5 built from the
// attribute values of a dialog's fields (the same values an edited tag is compared with), and
// the CSS that stands where presentational attributes stood. Pure functions.
#pragma once

#include "dialogs/TagFields.h"

#include <QString>
#include <vector>

namespace bv {

// An attribute value between double quotes, with "&", "<", ">" and the double quote written
// as character references.
QString quotedValue(const QString& value);

// A start tag: the name in lower case, then each value as name="value" (a bare one bare, one
// without a value left out), the extra HTML as it stands (when it holds more than spaces), and
// the "style:" values last, as the declarations of one style attribute.
QString html5StartTag(const QString& name, const std::vector<FieldValue>& values,
                      const QString& extraHtml = {});

// An address as CSS writes it: url('...'), with "\\" and "'" escaped.
QString cssUrl(const QString& address);

// A length as CSS needs it: a number alone is pixels; anything else stays as typed.
QString cssLength(const QString& text);

// One declaration of a field given in CSS: its value (none when the field wants none) and the
// attribute the described markup writes for the same field.
FieldValue cssValue(const char* property, const std::optional<QString>& value,
                    QByteArray attribute);

} // namespace bv
