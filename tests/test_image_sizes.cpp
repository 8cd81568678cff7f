// Image sizes: a local image's width and height read from its file's header alone and filled
// into the image dialog (with a small picture of it) while the preference ImageSizes or the
// HTML5 mode is on, never over what the user set; a missing or unreadable file changes nothing
// and reports nothing; an image dropped on a page becomes an IMG tag at the drop point.
#include "document/EditorControl.h"
#include "test_elements_support.h"

#include "dialogs/elements/ImageFiles.h"
#include "dialogs/elements/Images.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>

using namespace bv;
using namespace bvtest;
using Sci = QsciScintillaBase;

namespace {

using bvtest::setPreference;

// The format is passed to save by name, so the file's suffix has no say in what is written. A
// picture that cannot be written ends the whole program, since the test would otherwise measure a
// file that is not there.
QString writeImage(const QString& path, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path, format)) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each marker stands twice in the text, and arg replaces both places of the lowest one left: the
// first call sets both widths, the second both heights.
QString writeSvg(const QString& path, QSize size) {
    writeAll(path, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                  "height=\"%2\"><rect width=\"%1\" height=\"%2\" "
                                  "fill=\"red\"/></svg>")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
    return path;
}

// The first bytes of a file only, as if the rest had never arrived.
void cutAt(const QString& path, qsizetype keep) {
    // Truncating to more bytes than the file has changes nothing, so `keep` must be below the
    // file's length for the cut to happen.
    QByteArray bytes = readAll(path);
    bytes.truncate(keep);
    writeAll(path, bytes);
}

bool checked(QWidget* d, const char* box) {
    return control<QCheckBox>(d, box)->isChecked();
}
QString text(QWidget* d, const char* edit) {
    return control<QLineEdit>(d, edit)->text();
}

// Drops files on the active page's editor where the byte at `position` is shown.
void dropOnPage(Program& p, const QStringList& paths, qsizetype position) {
    RichEdit& e = p.editor();
    const ScintillaCalls& sci = bv::controlOf(e);
    // The point lies a little inside the character's cell, one pixel right and two down from its
    // corner, so that it falls on this character and not on the edge to its neighbour.
    const QPoint at(int(sci.xOfByte(position)) + 1, int(sci.yOfByte(position)) + 2);
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    QWidget* target = e.viewport();
    // A drop is preceded by an enter, as in a real drag. Both events point to the same mime data
    // on the stack, which is sound because sendEvent returns only after the event was handled.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// Qt Test runs each private slot as a test, once for every row that the slot of the same name
// ending in _data adds.
class ImageSizesTest : public QObject {
    Q_OBJECT
private slots:
    // The preferences are shared by the whole process, so one that a test switches on would still
    // be on in the next test without these resets.
    void init() { Preferences::current().reset(); }
    void cleanup() { Preferences::current().reset(); }

    void sizeFromTheHeader_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        // Width and height differ in each row, so that a reader which swaps the two fails.
        QTest::newRow("PNG") << "png" << QSize(37, 21);
        QTest::newRow("JPEG") << "jpg" << QSize(40, 30);
        QTest::newRow("SVG") << "svg" << QSize(120, 80);
    }
    void sizeFromTheHeader() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.") + kind);
        if (kind == QLatin1String("svg"))
            writeSvg(path, size);
        else
            writeImage(path, size, kind == QLatin1String("png") ? "PNG" : "JPG");
        QCOMPARE(imagePixelSize(path), std::optional<QSize>(size));
        // Named by another suffix, the content still tells what it is.
        const QString renamed = dir.filePath(QStringLiteral("picture.img"));
        // The copy has the same bytes under a suffix that names no image format. QFile::copy
        // refuses to overwrite, which cannot happen here because the folder is new for each row.
        QVERIFY(QFile::copy(path, renamed));
        QCOMPARE(imagePixelSize(renamed), std::optional<QSize>(size));
    }

    void largeImagesAreReadFromTheirHeaderOnly() {
        QTemporaryDir dir;
        // A PNG cut behind its header chunk: the picture cannot be decoded, its size is known.
        const QString png =
            writeImage(dir.filePath(QStringLiteral("large.png")), QSize(4000, 3000), "PNG");
        // The PNG signature takes 8 bytes and the header chunk 25, so the size is complete after
        // 33 bytes. Keeping 64 leaves the header whole and cuts off nearly everything behind it.
        cutAt(png, 64);
        // This proves the premise of the next check: if the file could still be decoded, a size
        // found by decoding would pass as well.
        QVERIFY(QImage(png).isNull());
        QCOMPARE(imagePixelSize(png), std::optional<QSize>(QSize(4000, 3000)));
        // A JPEG cut a few bytes into its picture data (behind the start-of-scan marker): its
        // headers alone give the size.
        const QString jpg =
            writeImage(dir.filePath(QStringLiteral("large.jpg")), QSize(3000, 2000), "JPG");
        const qsizetype scan = readAll(jpg).indexOf("\xFF\xDA");
        // indexOf gives -1 when the marker is absent, and the cut would then fall at byte 31,
        // inside the headers. The test stops here instead.
        QVERIFY(scan > 0);
        cutAt(jpg, scan + 32);
        QCOMPARE(imagePixelSize(jpg), std::optional<QSize>(QSize(3000, 2000)));
        // Too large to be decoded for a glance, so no picture is made of it; one that is not
        // is made no larger than its box.
        QVERIFY(imageThumbnail(png, QSize(96, 96)).isNull());
        const QString wide =
            writeImage(dir.filePath(QStringLiteral("wide.png")), QSize(300, 150), "PNG");
        // The picture keeps its proportions: 300 by 150 is scaled by 96/300 = 0.32 to fit the
        // width, which makes the height 150 * 0.32 = 48.
        QCOMPARE(imageThumbnail(wide, QSize(96, 96)).size(), QSize(96, 48));
    }

    void filesThatGiveNoSize() {
        QTemporaryDir dir;
        const QString garbage = dir.filePath(QStringLiteral("broken.png"));
        writeAll(garbage, "this is no picture at all");
        const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
        writeAll(empty, QByteArray());
        // In order: text under an image suffix, a file of no bytes, a path without a file, a
        // folder and an empty path. The path is printed on failure, to tell which of them gave a
        // size.
        for (const QString& path :
             {garbage, empty, dir.filePath(QStringLiteral("missing.png")), dir.path(), QString()})
            QVERIFY2(!imagePixelSize(path), qPrintable(path));
    }

    void pathsTheSourceFieldNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        QTest::newRow("absolute") << "/srv/pics/a.png"
                                  << ""
                                  << "/srv/pics/a.png";
        QTest::newRow("FILE:// and a path") << "FILE:///srv/a.png"
                                            << ""
                                            << "/srv/a.png";
        // The page's folder /site is put in front and the dots are resolved:
        // /site/pics/../img/a.png becomes /site/img/a.png. The test creates none of these files;
        // only the text of the paths counts.
        QTest::newRow("relative to the page") << "pics/../img/a.png"
                                              << "/site/page.htm"
                                              << "/site/img/a.png";
        // Without a page file there is no folder to start from, so the result is an empty path,
        // for which imagePixelSize gives no size.
        QTest::newRow("relative, page without a file") << "a.png"
                                                       << ""
                                                       << "";
        QTest::newRow("empty") << ""
                               << "/site/page.htm"
                               << "";
    }
    void pathsTheSourceFieldNames() {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(QString, path);
        QCOMPARE(localImagePath(typed, page), path);
    }

    void theDialogFillsTheSizes_data() {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<bool>("filled");
        QTest::newRow("both off: as described") << "" << false;
        QTest::newRow("ImageSizes") << "ImageSizes" << true;
        QTest::newRow("the HTML5 mode") << "WriteHtml5" << true;
    }
    void theDialogFillsTheSizes() {
        QFETCH(QString, preference);
        QFETCH(bool, filled);
        Program p;
        if (!preference.isEmpty()) setPreference(qPrintable(preference), true);
        const QString png = writeImage(p.path(QStringLiteral("logo.png")), QSize(37, 21), "PNG");
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        // Setting the source is what makes the dialog look at the file. The checks follow without
        // waiting, so the fields must be filled by the time setEdit returns.
        setEdit(d, "Edit1", png);
        QCOMPARE(checked(d, "CheckBox5"), filled);
        // Edit6 and CheckBox5 belong to the height, Edit7 and CheckBox4 to the width: the 37 by 21
        // image puts 21 in the first and 37 in the second.
        QCOMPARE(text(d, "Edit6"), filled ? QStringLiteral("21") : QString());
        QCOMPARE(checked(d, "CheckBox4"), filled);
        QCOMPARE(text(d, "Edit7"), filled ? QStringLiteral("37") : QString());
        auto* picture = control<QLabel>(d, "ImagePreview");
        // isHidden tells the label's own state, whereas isVisible would also be false while the
        // page holding it is not in front.
        QCOMPARE(!picture->isHidden(), filled); // on the page of the size fields
        if (filled) QCOMPARE(picture->pixmap().size(), QSize(37, 21)); // small ones as they are
        RichEdit& e = p.editor();
        e.setText(QString());
        control<QPushButton>(d, "BitBtn1")->click();
        // The sizes written in the form the mode writes.
        const QString sizes = preference == QLatin1String("WriteHtml5")
                                  ? QStringLiteral("width=\"37\" height=\"21\"")
                                  : QStringLiteral("HEIGHT=21 WIDTH=37 ");
        // One check serves both outcomes: the sizes must be in the tag when they were filled in,
        // and must be missing from it when they were not.
        QVERIFY2(e.text().contains(sizes) == filled, qPrintable(e.text()));
        // The start state again: no picture.
        QVERIFY(picture->isHidden());
    }

    void theUsersSizesStay() {
        Program p;
        setPreference("ImageSizes", true);
        const QString a = writeImage(p.path(QStringLiteral("a.png")), QSize(30, 20), "PNG");
        const QString b = writeImage(p.path(QStringLiteral("b.png")), QSize(50, 40), "PNG");
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        // Another image replaces sizes the dialog filled in itself.
        setEdit(d, "Edit1", a);
        // The width goes from the 30 of the first image to the 50 of the second, because nobody
        // but the dialog has touched it.
        setEdit(d, "Edit1", b);
        QCOMPARE(text(d, "Edit7"), QStringLiteral("50"));
        // Not those the user typed.
        auto* height = control<QLineEdit>(d, "Edit6");
        // The selection makes the keys replace the 40 filled in for the second image, where they
        // would otherwise be added to it. Real key events are used because the test is about a
        // value the user typed.
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("99"));
        setEdit(d, "Edit1", a);
        QCOMPARE(text(d, "Edit6"), QStringLiteral("99"));
        // The width stays too, although only the height was typed: one change by the user keeps
        // both, where the first image would have given 20 and 30.
        QCOMPARE(text(d, "Edit7"), QStringLiteral("50"));
        // Nor a size the user switched off.
        control<QPushButton>(d, "BitBtn2")->click();
        p.trigger(QStringLiteral("ImageFigure1"));
        // Two clicks switch the box on and off again. It ends as it began, so only the dialog's
        // memory of the user's touch can keep the next image from filling the sizes.
        control<QCheckBox>(d, "CheckBox4")->click();
        control<QCheckBox>(d, "CheckBox4")->click();
        setEdit(d, "Edit1", b);
        QVERIFY(!checked(d, "CheckBox5"));
        QVERIFY(!checked(d, "CheckBox4"));
    }

    void missingOrUnreadableFilesLeaveTheFields() {
        Program p;
        setPreference("ImageSizes", true);
        const QString a = writeImage(p.path(QStringLiteral("a.png")), QSize(30, 20), "PNG");
        const QString broken = p.path(QStringLiteral("broken.png"));
        writeAll(broken, "no picture");
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", p.path(QStringLiteral("missing.png")));
        QVERIFY(!checked(d, "CheckBox5"));
        QCOMPARE(text(d, "Edit6"), QString());
        setEdit(d, "Edit1", a);
        // The readable image has filled in 20 and 30 by now. The broken one leaves these numbers
        // standing but takes the picture away.
        setEdit(d, "Edit1", broken);
        QCOMPARE(text(d, "Edit6"), QStringLiteral("20"));
        QCOMPARE(text(d, "Edit7"), QStringLiteral("30"));
        QVERIFY(control<QLabel>(d, "ImagePreview")->isHidden());
        for (const char* box : {"error", "notice", "information"}) // no box of any kind
            QCOMPARE(p.platform().count(QLatin1String(box)), 0);
    }

    void browsedAndRelativeSources() {
        Program p;
        setPreference("ImageSizes", true);
        // The folder has to exist first: saving into a missing one fails, and writeImage then ends
        // the program.
        QDir(p.dir().path()).mkpath(QStringLiteral("pics"));
        writeImage(p.path(QStringLiteral("pics/rel.png")), QSize(12, 8), "PNG");
        const QString page = p.path(QStringLiteral("page.htm"));
        writeAll(page, "<P>page</P>");
        // Opening the page from its file gives the relative address below a folder to start from.
        p.main().openFiles({page});
        QWidget* d = p.main().forms.ImageAdd;
        p.trigger(QStringLiteral("ImageFigure1"));
        setEdit(d, "Edit1", QStringLiteral("pics/rel.png"));
        QCOMPARE(text(d, "Edit7"), QStringLiteral("12"));
        control<QPushButton>(d, "BitBtn2")->click();

        p.trigger(QStringLiteral("ImageFigure1"));
        const QString chosen =
            writeImage(p.path(QStringLiteral("chosen.jpg")), QSize(64, 48), "JPG");
        // The answer has to be queued before the click, which asks for a file at once.
        p.platform().openAnswers.push_back(chosen);
        control<QToolButton>(d, "SpeedButton1")->click();
        QCOMPARE(text(d, "Edit6"), QStringLiteral("48"));
        QCOMPARE(text(d, "Edit7"), QStringLiteral("64"));
        // A web address names no local file.
        control<QPushButton>(d, "BitBtn2")->click();
        p.trigger(QStringLiteral("ImageFigure1"));
        control<QRadioButton>(d, "RadioButton2")->click();
        // The path of a readable image is entered on purpose: only the choice of a web address can
        // then be the reason that no size is filled in.
        setEdit(d, "Edit2", chosen);
        QVERIFY(!checked(d, "CheckBox5"));
    }

    void editingATagKeepsItsSizes() {
        Program p;
        setPreference("ImageSizes", true);
        const QString a = writeImage(p.path(QStringLiteral("a.png")), QSize(30, 20), "PNG");
        RichEdit& e = p.editor();
        const QString tag =
            QStringLiteral("<IMG SRC=\"FILE://") + a + QStringLiteral("\" HEIGHT=5>");
        e.setText(tag);
        // Position 3 lies within the tag's name, so the command finds the caret inside the IMG tag
        // and opens it for editing.
        e.setSelStart(3);
        p.trigger(QStringLiteral("Edittag1"));
        QWidget* d = p.main().forms.ImageAdd;
        // The tag's own 5 wins over the 20 of the file, and the width, which the tag does not
        // have, stays off although the file would give 30. The picture is shown all the same.
        QCOMPARE(text(d, "Edit6"), QStringLiteral("5"));
        QVERIFY(!checked(d, "CheckBox4"));
        QVERIFY(!control<QLabel>(d, "ImagePreview")->isHidden());
        control<QPushButton>(d, "BitBtn1")->click();
        QCOMPARE(e.text(), tag); // nothing the user changed, nothing written
    }

    void droppedImagesBecomeTags() {
        Program p;
        const QString png = writeImage(p.path(QStringLiteral("drop.png")), QSize(30, 20), "PNG");
        const QString page = p.path(QStringLiteral("notes.htm"));
        writeAll(page, "<P>ab</P>");
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<P>ab</P>"));
        // Off: the file opens as a page, as any dropped file does.
        dropOnPage(p, {png}, 4);
        QCOMPARE(captions(p), (QStringList{"Untitled1", png}));
        p.active()->close();
        // The next drop needs the first page to be the active one again, so the test waits until
        // the closed window has left the list.
        QTRY_COMPARE(p.main().documents().size(), 1);

        setPreference("ImageSizes", true);
        e.setModified(false);
        // Byte 4 of the text lies between a and b, behind the three bytes of the P tag and the a;
        // the IMG tag must appear exactly there.
        dropOnPage(p, {png, page}, 4);
        const QString img = QStringLiteral("<IMG SRC=\"FILE://") + png +
                            QStringLiteral("\"  ALT=\"\" HEIGHT=20 WIDTH=30 BORDER=0 >");
        QCOMPARE(e.text(), QStringLiteral("<P>a") + img + QStringLiteral("b</P>"));
        // The caret ends up behind the inserted tag and before the b.
        QCOMPARE(e.selStart(), 4 + img.size());
        // The page among the files still opens.
        QCOMPARE(captions(p), (QStringList{"Untitled1", page}));
        // The dropped page opened in a window of its own, so the first one is brought to the front
        // before its drop is undone. A single undo has to remove the whole tag.
        p.main().mdiArea()->setActiveSubWindow(p.main().documents().first());
        e.undoLast();
        QCOMPARE(e.text(), QStringLiteral("<P>ab</P>"));
    }
};

// The macro supplies main with the application object that the widgets need. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(ImageSizesTest)
#include "test_image_sizes.moc"
