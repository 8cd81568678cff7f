// branvel-icons: renders the program's scalable icon as the PNG sizes a desktop's icon theme
// looks for.
//
//     branvel-icons SVG FOLDER SIZE...
//
// writes FOLDER/NxN/apps/branvel.png for each SIZE, the picture filling the square.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for bad arguments and 1 when reading or writing fails. Sizes are handled one by one,
// so a bad one ends the run but leaves the icons already written before it.
int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: branvel-icons SVG FOLDER SIZE...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "branvel-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        // Text such as "48x48" clears ok; the upper limit holds one image to 4096 x 4096 x 4
        // bytes, 64 MiB.
        if (!ok || size <= 0 || size > 4096) {
            std::fprintf(stderr, "branvel-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, which would show wherever the drawing leaves the
        // square uncovered.
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        // One arg(size) fills both %2 places: 48 gives "48x48/apps" under the folder.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = dir + QStringLiteral("/branvel.png");
        // mkpath also succeeds when the folder already exists, so repeated runs work.
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "branvel-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
