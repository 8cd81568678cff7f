/*
 * Builds HTML5 start tags and the CSS that goes into them as plain strings. The two sides meet in
 * the "style:" name prefix: cssValue puts it on, and html5StartTag recognises it and gathers such
 * values into one style attribute. Escaping for HTML happens in quotedValue as the tag is written,
 * so cssUrl escapes for CSS alone.
 */
#include "dialogs/Html5Markup.h"

#include <QRegularExpression>

namespace bv {

QString quotedValue(const QString& value) {
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString html5StartTag(const QString& name, const std::vector<FieldValue>& values,
                      const QString& extraHtml) {
    static constexpr QByteArrayView StylePrefix = "style:";
    QString out = QLatin1Char('<') + name.toLower();
    QString style;
    for (const FieldValue& v : values) {
        // The values "style:color" = "red" and "style:width" = "12px" leave "color:red;width:12px"
        // in style, whatever plain attributes stand between them.
        if (v.name.startsWith(StylePrefix)) {
            if (!v.value) continue;
            if (!style.isEmpty()) style += QLatin1Char(';');
            style +=
                QString::fromUtf8(v.name.sliced(StylePrefix.size())) + QLatin1Char(':') + *v.value;
            continue;
        }
        const QString attribute = QString::fromUtf8(v.name).toLower();
        if (v.bare)
            out += QLatin1Char(' ') + attribute;
        else if (v.value)
            out += QLatin1Char(' ') + attribute + QLatin1Char('=') + quotedValue(*v.value);
    }
    // Trimming serves the test alone; the text goes in unescaped and with its own spaces.
    if (!extraHtml.trimmed().isEmpty()) out += QLatin1Char(' ') + extraHtml;
    if (!style.isEmpty()) out += QStringLiteral(" style=") + quotedValue(style);
    return out + QLatin1Char('>');
}

QString cssUrl(const QString& address) {
    QString escaped = address;
    // Backslashes come first: done second, this would double the one put before a quote, and the
    // quote would end the CSS string.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QStringLiteral("url('") + escaped + QStringLiteral("')");
}

QString cssLength(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (number.match(text).hasMatch()) return text + QStringLiteral("px");
    return text;
}

FieldValue cssValue(const char* property, const std::optional<QString>& value,
                    QByteArray attribute) {
    // The attribute goes into the value's others, which tagChanges removes when the field changes,
    // so the old markup does not stay beside the new declaration.
    return {QByteArray("style:") + property, value, false, {std::move(attribute)}};
}

} // namespace bv
