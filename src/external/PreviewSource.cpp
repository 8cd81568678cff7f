/*
 * Stamps start tags with their byte offsets for the preview, builds its addresses and sorts
 * clicked links into pages, other local files and the rest.
 */
#include "external/PreviewSource.h"

#include "external/HtmlScan.h"

#include <QFileInfo>

namespace bv {

QByteArray markSourceOffsets(QByteArrayView html, qsizetype base) {
    QByteArray out;
    out.reserve(html.size() + html.size() / 8);
    qsizetype copied = 0;
    const QByteArray mark = QByteArray(" ") + SourceAttribute + "=\"";
    scanStartTags(html, [&](const ScannedTag& tag) {
        // Copies what lies between the last mark and the end of this name, then adds the mark: a
        // tag at byte 5 with base 100 is marked 105.
        out.append(html.sliced(copied, tag.nameEnd - copied));
        out.append(mark);
        out.append(QByteArray::number(base + tag.start));
        out.append('"');
        copied = tag.nameEnd;
    });
    // The rest behind the last mark, or the whole text when no start tag was found.
    out.append(html.sliced(copied));
    return out;
}

QUrl previewUrl(const QString& path) {
    QUrl url;
    url.setScheme(QLatin1String(PreviewScheme));
    url.setPath(QFileInfo(path).absoluteFilePath());
    return url;
}

LinkTarget linkTarget(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String(PreviewScheme) && scheme != QLatin1String(FrameScheme) &&
        scheme != QLatin1String("file"))
        return {LinkTarget::Kind::Address, {}, url.toString()};
    const QString path = url.path();
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* page : {"htm", "html", "xhtml", "shtml", "txt"})
        if (suffix == QLatin1String(page)) return {LinkTarget::Kind::Page, path, {}};
    return {LinkTarget::Kind::LocalFile, path, {}};
}

} // namespace bv
