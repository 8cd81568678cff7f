// Colours that follow the desktop: both colour sets stand out against the backgrounds they are
// picked for, an editor's text, background and marks follow its palette (exactly black on white
// under a light one) and change when the palette does, the colours the user chose are written
// and shown as chosen, and the tool buttons' pictures stay legible on a dark tool bar.
#include "TestSupport.h"
#include "document/EditorControl.h"

#include "app/Commands.h"
#include "app/ToolIcons.h"
#include "document/EditorColours.h"
#include "document/EditorSearch.h"
#include "document/HtmlColouring.h"
#include "document/Indicators.h"
#include "document/RichEdit.h"
#include "document/TagAids.h"
#include "external/Problems.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QToolButton>

using namespace bv;
using Sci = QsciScintillaBase;

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xE0, 0xE0, 0xE0);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// Gives the application a palette, which reaches its widgets through posted events.
void usePalette(const QPalette& p) {
    QApplication::setPalette(p);
    QCoreApplication::processEvents();
}

// The application's palette for the life of the object, the one before it afterwards.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& p) : previous_(QApplication::palette()) { usePalette(p); }
    ~PaletteScope() { usePalette(previous_); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette previous_;
};

long sci(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The colour the control draws the background of a line in, read from the screen at the
// end of the line, clear of its text.
QColor lineBackground(RichEdit& e, int line) {
    e.viewport()->repaint();
    const QImage shot = e.viewport()->grab().toImage();
    const ScintillaCalls& c = bv::controlOf(e);
    const qsizetype start = c.lineStartByte(line);
    const int y = static_cast<int>(c.yOfByte(start)) + static_cast<int>(c.textHeight(line)) / 2;
    return shot.pixelColor(shot.width() - 20, y);
}

// The greatest contrast of the picture's solid pixels in a part of it (fractions of its
// width) against a background.
double strongestContrast(const QImage& picture, double fromX, double toX, const QColor& back) {
    double best = 1;
    const int x0 = static_cast<int>(picture.width() * fromX);
    const int x1 = static_cast<int>(picture.width() * toX);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 250) continue;
            best = std::max(best, contrastRatio(c, back));
        }
    return best;
}

const QList<EditorColour> TextColours{colourRole(ColourKind::Tag),
                                      colourRole(ColourKind::AttributeName),
                                      colourRole(ColourKind::AttributeValue),
                                      colourRole(ColourKind::CharacterReference),
                                      colourRole(ColourKind::Comment),
                                      colourRole(ColourKind::Script),
                                      colourRole(ColourKind::Style)};

} // namespace

class TestColours : public QObject {
    Q_OBJECT
private slots:
    // ---- the two sets ----

    void contrastIsMeasuredAsTheGuidelinesDo_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // The guidelines' own examples: #767676 is the lightest grey on white that passes.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastIsMeasuredAsTheGuidelinesDo() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
    }

    void eachSetHoldsEveryColourInItsPlace() {
        for (const ColourSet* set : {&lightColours(), &darkColours()})
            for (int i = 0; i < EditorColourCount; ++i) {
                const ColourEntry& e = set->entries[static_cast<std::size_t>(i)];
                QCOMPARE(static_cast<int>(e.role), i);
                QVERIFY(e.colour.isValid());
                QVERIFY(e.alpha > 0 && e.alpha <= 255);
                QVERIFY(e.use == ColourUse::Fill || e.alpha == 255);
            }
        QVERIFY(!lightColours().dark);
        QVERIFY(darkColours().dark);
    }

    // Every colour, against each background its set is picked for: text and lines against the
    // background itself; for marks beneath the text and line backgrounds, the default text and
    // every colouring colour against what the mark makes of the background.
    void everyColourStandsOutAgainstItsBackground_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        for (const char* light : {"#FFFFFF", "#FCFCFC"})
            QTest::addRow("light %s", light)
                << QColor::fromString(QLatin1String(light)) << QColor(Qt::black);
        // Dark text areas of common desktop themes.
        for (const char* dark : {"#1E1E1E", "#232629", "#2A2A2A", "#2D2D2D", "#353535"})
            QTest::addRow("dark %s", dark)
                << QColor::fromString(QLatin1String(dark)) << QColor(0xE8, 0xE8, 0xE8);
    }
    void everyColourStandsOutAgainstItsBackground() {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const ColourSet& set = coloursFor(background);
        QCOMPARE(set.dark, isDarkBackground(background));
        const auto check = [](const QColor& fore, const QColor& back, const QString& what) {
            const double ratio = contrastRatio(fore, back);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                  .arg(what, fore.name(), back.name())
                                                  .arg(ratio, 0, 'f', 2)));
        };
        QList<QColor> overMarks{text};
        for (const EditorColour c : TextColours)
            overMarks << set.colour(c);
        for (const ColourEntry& e : set.entries) {
            const QString what = QString::number(static_cast<int>(e.role));
            switch (e.use) {
            case ColourUse::Text:
            case ColourUse::Line:
                if (e.role != EditorColour::LineNumber) check(e.colour, background, what);
                break;
            case ColourUse::Fill:
            case ColourUse::Background:
                if (e.role == EditorColour::LineNumberBackground) break;
                for (const QColor& fore : overMarks)
                    check(fore, blended(e.colour, e.alpha, background), what);
                break;
            }
        }
        check(set.colour(EditorColour::LineNumber), set.colour(EditorColour::LineNumberBackground),
              QStringLiteral("line numbers"));
    }

    void theSetIsPickedByTheBackgroundsLightness_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dark");
        QTest::newRow("white") << QColor(Qt::white) << false;
        QTest::newRow("pale yellow") << QColor(0xFF, 0xFF, 0xE0) << false;
        QTest::newRow("light grey") << QColor(0xA0, 0xA0, 0xA0) << false;
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("dark grey") << QColor(0x2A, 0x2A, 0x2A) << true;
        QTest::newRow("dark blue") << QColor(0x10, 0x20, 0x50) << true;
        // Lightness, not brightness: pure blue is a dark background.
        QTest::newRow("pure blue") << QColor(Qt::blue) << false;
        QTest::newRow("navy") << QColor(0x00, 0x00, 0x80) << true;
    }
    void theSetIsPickedByTheBackgroundsLightness() {
        QFETCH(QColor, background);
        QFETCH(bool, dark);
        QCOMPARE(isDarkBackground(background), dark);
        QCOMPARE(&coloursFor(background), dark ? &darkColours() : &lightColours());
    }

    // ---- an editor ----

    void anEditorFollowsItsPaletteAndItsChanges() {
        RichEdit e;
        e.resize(400, 200);
        e.show();
        e.setText(QStringLiteral("<P>a</P>\nb\nc\n"));
        HtmlColouring::setEnabled(e, true);
        new TagAids(&e);
        SearchMarks::of(e);
        LineMarks problems;
        problems.attach(&e);
        problems.mark(1);
        const ScintillaCalls& c = bv::controlOf(e);
        const auto expect = [&](const ColourSet& set, const QColor& text, const QColor& base) {
            for (const int style : {0, int(Sci::STYLE_DEFAULT)}) {
                QCOMPARE(c.styleFore(style), sci(text));
                QCOMPARE(c.styleBack(style), sci(base));
            }
            QCOMPARE(e.defAttributes().color, text);
            QCOMPARE(c.caretFore(), sci(text));
            for (int k = 0; k < HtmlTokenKinds; ++k) {
                const auto kind = static_cast<HtmlToken>(k);
                QCOMPARE(c.indicFore(HtmlColouring::indicator(kind)),
                         sci(HtmlColouring::colour(kind, set)));
            }
            for (const auto& [indicator, role] :
                 {std::pair{indicators::SearchMatch, EditorColour::SearchMatch},
                  std::pair{indicators::CurrentMatch, EditorColour::CurrentMatch},
                  std::pair{indicators::TagPartner, EditorColour::TagPartner}}) {
                QCOMPARE(c.indicFore(indicator), sci(set.colour(role)));
                QCOMPARE(c.indicAlpha(indicator), set[role].alpha);
            }
            QCOMPARE(c.styleFore(Sci::STYLE_LINENUMBER), sci(set.colour(EditorColour::LineNumber)));
            QCOMPARE(lineBackground(e, 1), set.colour(EditorColour::ProblemLine));
            QCOMPARE(lineBackground(e, 2), base);
        };
        // The light palette the tests start with: exactly black on white.
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
        expect(lightColours(), Qt::black, Qt::white);
        {
            PaletteScope dark(darkPalette());
            expect(darkColours(), QColor(0xE0, 0xE0, 0xE0), QColor(0x2A, 0x2A, 0x2A));
        }
        expect(lightColours(), Qt::black, Qt::white);
    }

    // A colour the user gave the default text stays, whatever the palette does; text with
    // colours of its own keeps them too.
    void theUsersColoursStayAsChosen() {
        RichEdit e;
        e.setText(QStringLiteral("<B>x</B>"));
        e.setSelStart(0);
        e.setSelLength(3);
        e.setSelAttributes(CharAttributes{std::nullopt, std::nullopt, QColor(Qt::red)});
        PaletteScope dark(darkPalette());
        QCOMPARE(e.attributesAt(0).color, QColor(Qt::red));
        e.setDefAttributes(CharAttributes{std::nullopt, std::nullopt, QColor(0x00, 0x00, 0x80)});
        usePalette(QPalette(Qt::white));
        usePalette(darkPalette());
        QCOMPARE(e.defAttributes().color, QColor(0x00, 0x00, 0x80));
        QCOMPARE(bv::controlOf(e).styleFore(0), sci(QColor(0x00, 0x00, 0x80)));
        QCOMPARE(bv::controlOf(e).styleBack(0), sci(QColor(0x2A, 0x2A, 0x2A)));
        const int styleOfTag = static_cast<int>(bv::controlOf(e).styleAtByte(0));
        QVERIFY(styleOfTag != 0);
        QCOMPARE(bv::controlOf(e).styleFore(styleOfTag), sci(Qt::red));
    }

    // Under a dark palette the commands write and show the colours the user picks.
    void colourCommandsWriteTheChosenColoursUnderADarkPalette() {
        PaletteScope dark(darkPalette());
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<HTML><BODY>\r\n<P>x</P>\r\n</BODY></HTML>"));
        p.platform().colorAnswers.push_back(QColor(Qt::black));
        p.trigger(QStringLiteral("Colortags2"));
        const qsizetype p0 = e.text().indexOf(QLatin1String("<P>"));
        QCOMPARE(e.attributesAt(p0).color, QColor(Qt::black));
        QVERIFY(!e.attributesAt(p0 + 3).color);
        QCOMPARE(bv::controlOf(e).styleFore(bv::controlOf(e).styleAtByte(e.indexToBytes(p0))),
                 sci(Qt::black));
        p.platform().colorAnswers.push_back(QColor(0x10, 0x20, 0x30));
        p.trigger(QStringLiteral("Backgroundcolor1"));
        QVERIFY2(e.text().contains(QLatin1String("<BODY BGCOLOR=\"#102030\">")),
                 qPrintable(e.text()));
        // Page layout without a selection: the default text takes the chosen colour.
        p.platform().fontAnswers.push_back(FontChoice{QStringLiteral("Arial"), 9, Qt::black});
        p.trigger(QStringLiteral("Pagelayout1"));
        QCOMPARE(e.defAttributes().color, QColor(Qt::black));
        QCOMPARE(bv::controlOf(e).styleFore(0), sci(Qt::black));
    }

    // ---- the tool bars ----

    void thePicturesAreAsDrawnOnALightToolBar() {
        for (const char* name : {"Table", "Bold", "New"}) {
            QFile file(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(iconSource(QLatin1String(name), QPalette(Qt::white)), file.readAll());
        }
    }

    // Every tool button's picture has ink that stands out against a dark bar, the words of
    // "Table", "Form" and "Frames" included; a palette change while the program runs draws
    // them again.
    void thePicturesStayLegibleOnADarkToolBar() {
        bvtest::Program p;
        PaletteScope dark(darkPalette());
        const QColor bar = p.main().palette().color(QPalette::Window);
        QCOMPARE(bar, QColor(0x35, 0x35, 0x35));
        int wide = 0;
        for (const auto* buttons : {&fileBarButtons(), &tagsBarButtons()})
            for (const ToolButtonSpec& b : *buttons) {
                if (b.name == nullptr) continue;
                auto* button = p.main().findChild<QToolButton*>(QLatin1String(b.name));
                QVERIFY2(button != nullptr, b.name);
                const QImage picture = button->icon()
                                           .pixmap(button->iconSize(), 1.0)
                                           .toImage()
                                           .convertToFormat(QImage::Format_ARGB32);
                // The words of a wide button stand beside its picture, in its right half.
                const double from = b.wide ? 0.4 : 0.0;
                if (b.wide) ++wide;
                const double ratio = strongestContrast(picture, from, 1.0, bar);
                QVERIFY2(
                    ratio >= 4.5,
                    qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(b.name)).arg(ratio)));
            }
        QVERIFY(wide >= 3);
    }
};

QTEST_MAIN(TestColours)
#include "test_colours.moc"
