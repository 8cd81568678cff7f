// What the live preview hands to the browser engine, and what it makes of the links clicked
// there: pure text work, kept apart from the engine so that it can be checked on strings.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace bv {

// The attribute that carries, in the page shown by the preview, the offset of each element's
// start tag in the page's text, so that a click finds its source and the caret its element.
inline constexpr char SourceAttribute[] = "data-branvel-at";
// The scheme under which the preview serves the page and the files beside it: its addresses
// are the pages' own paths ("bvpage:/home/user/site/index.htm").
inline constexpr char PreviewScheme[] = "bvpage";
// The scheme under which the preview serves the frames a page holds, each under a host of its
// own ("bvframe://f7/home/user/site/menu.htm"), so that each is of another origin than the page
// and than every other frame: the scripts of one cannot read another.
inline constexpr char FrameScheme[] = "bvframe";

// The page's UTF-8 text with SourceAttribute written into every start tag, right behind the
// tag's name, holding the byte offset of the tag's "<" in the text. Everything else stays as
// it is, so the engine builds the page the author wrote. One pass. The offsets count from base,
// where the text stands in the page.
QByteArray markSourceOffsets(QByteArrayView html, qsizetype base = 0);

// The preview's address of a local file.
QUrl previewUrl(const QString& path);

struct LinkTarget {
    enum class Kind {
        Page,      // a page on the local disk: it opens in a document window
        LocalFile, // another local file: the desktop opens it
        Address    // anything else: the desktop's browser opens it
    };
    Kind kind = Kind::Address;
    QString path;    // for Page and LocalFile: the file's path
    QString address; // for Address: the address as the link gives it
};

// Where a link clicked in the preview leads. Addresses of the preview's own schemes and "file:"
// addresses name local files; a file is a page when its name ends in .htm, .html, .xhtml,
// .shtml or .txt.
LinkTarget linkTarget(const QUrl& url);

} // namespace bv
