/*
 * Produces the tool buttons' icons from SVG documents in the resources. A picture is read, its
 * word is translated, and on a dark window colour its colours are swapped; the resulting bytes go
 * into an icon engine that renders them on demand. The colours are fixed when the icon is made, so
 * a changed palette needs a new call to buttonIcon. For some commands the desktop theme's icon is
 * preferred, with the program's own picture as its fallback.
 */
#include "app/ToolIcons.h"

#include "document/EditorColours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace bv {

namespace {

// The theme icon that may stand in for the program's own picture of a common command.
const char* themeIcon(const QString& button) {
    // The keys are matched with their case, so "undo" is written in lower case here. Every other
    // button gives a null pointer, which buttonIcon takes as having no theme icon.
    static const QHash<QString, const char*> names{
        {QStringLiteral("New"), "document-new"},   {QStringLiteral("Open"), "document-open"},
        {QStringLiteral("Save"), "document-save"}, {QStringLiteral("Print"), "document-print"},
        {QStringLiteral("Cut"), "edit-cut"},       {QStringLiteral("Copy"), "edit-copy"},
        {QStringLiteral("Paste"), "edit-paste"},   {QStringLiteral("Delete"), "edit-delete"},
        {QStringLiteral("undo"), "edit-undo"},     {QStringLiteral("Help"), "help-contents"},
    };
    return names.value(button, nullptr);
}

// The words the wide buttons' pictures hold.
const char* const PictureWords[] = {QT_TRANSLATE_NOOP("ToolIcons", "Table"),
                                    QT_TRANSLATE_NOOP("ToolIcons", "Form"),
                                    QT_TRANSLATE_NOOP("ToolIcons", "Frames")};

// A picture with its word in the language of the texts, smaller where the word is longer than
// the room the picture leaves it on its right.
QString withTranslatedWord(const QString& svg) {
    // Captures the x position, the font size, the word and the attributes between them, so that
    // the element can be rebuilt with nothing else changed. Only the first such element in the
    // document is looked at.
    static const QRegularExpression text(QStringLiteral(
        "<text x=\"([0-9.]+)\"([^>]*) font-size=\"([0-9.]+)\"([^>]*)>([^<]+)</text>"));
    static const QRegularExpression width(QStringLiteral("<svg[^>]* width=\"([0-9.]+)\""));
    const QRegularExpressionMatch m = text.match(svg);
    if (!m.hasMatch()) return svg;
    const QString word = m.captured(5);
    const char* source = nullptr;
    // A word that is not in the table leaves the picture untouched, as does a translation equal to
    // the word.
    for (const char* w : PictureWords)
        if (word == QLatin1String(w)) source = w;
    if (source == nullptr) return svg;
    const QString shown = QCoreApplication::translate("ToolIcons", source);
    if (shown == word) return svg;
    const qreal size = m.captured(3).toDouble();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(size));
    // The room runs from the word's x to the right edge, less a margin of 2. In a picture 60 wide
    // with the word at 24 it is 34; a translation measuring 40 at size 12 is then drawn at 12 * 34
    // / 40 = 10.2. The size does not go below 7, so a very long word can still run past the room.
    const qreal room = width.match(svg).captured(1).toDouble() - m.captured(1).toDouble() - 2;
    const qreal wide = QFontMetricsF(font).horizontalAdvance(shown);
    const qreal fitted = wide > room ? std::max(7.0, size * room / wide) : size;
    // The translated word is escaped because it goes into XML, where a bare & or < would break the
    // document.
    return svg.left(m.capturedStart()) +
           QStringLiteral("<text x=\"%1\"%2 font-size=\"%3\"%4>")
               .arg(m.captured(1), m.captured(2))
               .arg(fitted, 0, 'f', 1)
               .arg(m.captured(4)) +
           shown.toHtmlEscaped() + QStringLiteral("</text>") + svg.mid(m.capturedEnd());
}

// The pictures' colours on a dark tool bar: the ink becomes the palette's text and the paper
// its text background; the pale greys and blues that fill shapes grow dark, and the blue and
// red the pictures draw straight on the bar grow light.
QHash<QString, QString> darkColours(const QPalette& palette) {
    // The keys must be in upper case, since iconSource converts each colour it finds to upper case
    // before looking it up.
    return {
        {QStringLiteral("#34495E"), palette.color(QPalette::WindowText).name()},
        {QStringLiteral("#FFFFFF"), palette.color(QPalette::Base).name()},
        {QStringLiteral("#D5DDE6"), QStringLiteral("#4A5561")},
        {QStringLiteral("#B9C3CE"), QStringLiteral("#6B7785")},
        {QStringLiteral("#E6ECF2"), QStringLiteral("#3A434C")},
        {QStringLiteral("#A9CBEE"), QStringLiteral("#3D6A99")},
        {QStringLiteral("#2F6FB3"), QStringLiteral("#7AAAE8")},
        {QStringLiteral("#D64541"), QStringLiteral("#FF7A76")},
    };
}

// Draws an SVG document at any size, each time afresh.
class SvgIconEngine : public QIconEngine {
public:
    // Holds the finished document, with word and colours already settled; the engine itself never
    // looks at the palette for them.
    explicit SvgIconEngine(QByteArray source) : source_(std::move(source)) {}

    // Mode and state are ignored here: a disabled look is added only in scaledPixmap, after the
    // drawing.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer renderer(source_);
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The picture is made in device pixels and marked with its ratio afterwards. A 24 by 24
        // icon at scale 2 gets 48 by 48 pixels and still counts as 24 by 24 in layouts.
        QPixmap picture(size * scale);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed, returned or passed on
            // to the style.
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), picture.size()), mode, state);
        }
        picture.setDevicePixelRatio(scale);
        // Normal and active icons are used as drawn. For the disabled and selected modes the
        // current style derives its own version, using the application's palette.
        if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QIconEngine* clone() const override { return new SvgIconEngine(source_); }
    QString key() const override { return QStringLiteral("BranvelSvg"); }

private:
    QByteArray source_;
};

} // namespace

QByteArray iconSource(const QString& button, const QPalette& palette) {
    QFile file(QStringLiteral(":/icons/%1.svg").arg(button));
    // A button without a picture gives empty bytes, and the engine then draws nothing, leaving the
    // icon transparent.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString svg = withTranslatedWord(QString::fromUtf8(file.readAll()));
    if (!isDarkBackground(palette.color(QPalette::Window))) return svg.toUtf8();
    const QHash<QString, QString> colours = darkColours(palette);
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
    QString out;
    qsizetype from = 0;
    // Copies the document in a single pass, text between colours unchanged and each colour looked
    // up once. A replacement is never examined again, which matters because a palette colour put
    // in could itself be one of the keys. Colours not in the table stay as they are.
    for (auto it = colour.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(svg).mid(from, m.capturedStart() - from);
        out += colours.value(m.captured().toUpper(), m.captured());
        from = m.capturedEnd();
    }
    out += QStringView(svg).mid(from);
    return out.toUtf8();
}

QIcon buttonIcon(const QString& button, const QPalette& palette) {
    const QIcon own(new SvgIconEngine(iconSource(button, palette)));
    if (const char* theme = themeIcon(button);
        theme != nullptr && QIcon::hasThemeIcon(QLatin1String(theme)))
        return QIcon::fromTheme(QLatin1String(theme), own);
    return own;
}

} // namespace bv
