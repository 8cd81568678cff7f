// Local image files as the image dialog and a drop on a page meet them: the file an image
// field names, its pixel size read from the file's header alone, a small picture of it, and the
// IMG tag a dropped image writes.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace bv {

// Whether an image's size is filled in from its file: the preference ImageSizes, or the HTML5
// mode, in which it always is.
bool fillingImageSizes();

// The local file an image's source field names: a path as typed, or "FILE://" and a path; a
// relative path from the folder of the page's file. Empty when it names no local file (an empty
// field, a relative path on a page without a file).
QString localImagePath(const QString& typed, const QString& pageFile);

// An image's size in pixels as it is shown (a JPEG's orientation applied), read from the
// file's header without decoding the picture; none for a file that is missing, unreadable or
// no image that the program can read.
std::optional<QSize> imagePixelSize(const QString& path);

// The picture at most `box` large, decoded at that size; a null picture when the file cannot be
// read or is too large to decode for a glance.
QPixmap imageThumbnail(const QString& path, QSize box);

// The IMG tag for an image file dropped on a page, as the image dialog writes it with the size
// given and an empty ALT; the file named relative to the page when `relative` and the page has
// a file.
QString droppedImageHtml(const QString& path, QSize size, const QString& pageFile, bool relative);

} // namespace bv
