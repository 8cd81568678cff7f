/*
 * Turns the text of an image field into a local path, and such a path into a pixel size, a small
 * picture or an IMG tag. The functions keep no state, and an empty path gives no size and a null
 * picture, so a caller can pass the result of localImagePath on without testing it.
 */
#include "dialogs/elements/ImageFiles.h"

#include "dialogs/TagFields.h"
#include "dialogs/elements/ElementHtml.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace bv {

namespace {

// The most pixels a picture may have to be decoded for the dialog's glance at it.
constexpr qint64 MaxThumbnailPixels = 40'000'000;

} // namespace

bool fillingImageSizes() {
    const Preferences& p = Preferences::current();
    return p.flag(QStringLiteral("ImageSizes")) || p.flag(QStringLiteral("WriteHtml5"));
}

QString localImagePath(const QString& typed, const QString& pageFile) {
    QString path = typed.trimmed();
    if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) path = path.mid(7);
    if (path.isEmpty()) return {};
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
    if (pageFile.isEmpty()) return {};
    // For the page /site/index.htm, typing img/../a.gif gives /site/a.gif.
    return QDir::cleanPath(QFileInfo(pageFile).dir().filePath(path));
}

std::optional<QSize> imagePixelSize(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QImageReader reader(path);
    QSize size = reader.size(); // the header's size; nothing is decoded
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    // The flag is also part of the 270 degree and mirrored quarter turns. A picture stored as 4000
    // by 3000 with such a turn is reported as 3000 by 4000.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) size.transpose();
    return size;
}

QPixmap imageThumbnail(const QString& path, QSize box) {
    const std::optional<QSize> size = imagePixelSize(path);
    // Multiplied in 64 bits because two int sides can overflow. 8000 by 6000 is 48,000,000 pixels
    // and gives no picture.
    if (!size || qint64(size->width()) * size->height() > MaxThumbnailPixels) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize scaled = reader.size();
    if (scaled.width() > box.width() || scaled.height() > box.height())
        scaled.scale(box, Qt::KeepAspectRatio);
    // Scaling comes before the rotation, hence the unrotated size. In a box of 96 by 96, 4000 by
    // 3000 becomes 96 by 72, and 10000 by 50 would become 96 by 0, which is raised to 96 by 1.
    reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    const QImage picture = reader.read();
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QString droppedImageHtml(const QString& path, QSize size, const QString& pageFile, bool relative) {
    ImageElement image;
    image.fromDisk = true;
    image.source = path;
    if (relative && !pageFile.isEmpty()) image.sourceUrl = diskFileUrl(path, pageFile, true);
    // Set to an empty string rather than left unset, so that ALT is still written.
    image.alt = QString();
    image.height = QString::number(size.height());
    image.width = QString::number(size.width());
    return imageHtml(image);
}

} // namespace bv
