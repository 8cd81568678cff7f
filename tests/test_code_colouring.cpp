// The live colouring of style sheets and scripts in the real editor control: their pieces,
// the swatches under colours, and colouring resumed from a line inside a block.
#include "TestSupport.h"
#include "document/EditorControl.h"

#include "document/HtmlColouring.h"
#include "document/Indicators.h"

using bv::ColourKind;
using bv::HtmlColouring;
using bv::RichEdit;
using Sci = QsciScintillaBase;

namespace {

// The kinds of piece coloured at a byte of the buffer.
QList<ColourKind> colouredAt(const RichEdit& e, qsizetype position) {
    QList<ColourKind> out;
    for (int k = 0; k < bv::ColourKinds; ++k) {
        const auto kind = static_cast<ColourKind>(k);
        if (bv::controlOf(e).indicatorValueAtByte(HtmlColouring::indicator(kind), position) != 0)
            out << kind;
    }
    return out;
}

// The colour of the swatch at a byte, or none.
std::optional<QColor> swatchAt(const RichEdit& e, qsizetype position) {
    const qsizetype v =
        bv::controlOf(e).indicatorValueAtByte(bv::indicators::ColourSwatch, position);
    if (v == 0) return std::nullopt;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The lines on screen are known once the window has laid itself out, which it does in events
// of its own (later on a loaded machine); then the editor is painted.
void shown(RichEdit& e) {
    if (!QTest::qWaitForWindowExposed(e.window())) qWarning("the window was not exposed");
    QCoreApplication::processEvents();
    e.viewport()->repaint();
}

const QString Page = QStringLiteral("<style>\n"
                                    "@media print {\n"
                                    "  h1.x { color: #f00; border: 1px solid navy }\n"
                                    "}\n"
                                    "</style>\n"
                                    "<script>\n"
                                    "if (n > 0) return `t ${n}` + 'q'; // c\n"
                                    "</script>\n"
                                    "<p style=\"margin: 0; color: rgb(0, 128, 0)\">red</p>\n");

} // namespace

class CodeColouringTest : public QObject {
    Q_OBJECT
private slots:
    void piecesAndSwatchesOnScreen() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        e.setText(Page);
        HtmlColouring::setEnabled(e, true);
        shown(e);
        const QByteArray bytes = e.utf8().toByteArray();
        const auto at = [&](const char* piece) { return bytes.indexOf(piece); };
        QCOMPARE(colouredAt(e, at("@media")), QList{ColourKind::AtRule});
        QCOMPARE(colouredAt(e, at("h1.x")), QList{ColourKind::Selector});
        QCOMPARE(colouredAt(e, at("color")), QList{ColourKind::Property});
        QCOMPARE(colouredAt(e, at("solid")), QList{ColourKind::Value});
        QCOMPARE(colouredAt(e, at("if")), QList{ColourKind::Keyword});
        QCOMPARE(colouredAt(e, at("0)")), QList{ColourKind::Number});
        QCOMPARE(colouredAt(e, at("`t")), QList{ColourKind::Template});
        QCOMPARE(colouredAt(e, at("'q'")), QList{ColourKind::String});
        QCOMPARE(colouredAt(e, at("// c")), QList{ColourKind::Comment});
        QCOMPARE(colouredAt(e, at("(n")), QList{ColourKind::Script});
        QCOMPARE(colouredAt(e, at("margin")), QList{ColourKind::Property});
        QCOMPARE(colouredAt(e, at(">red")), QList{ColourKind::Tag});
        // Every kind in its own colour from the one table, drawn over the text's colour.
        for (int k = 0; k < bv::ColourKinds; ++k) {
            const int indicator = HtmlColouring::indicator(static_cast<ColourKind>(k));
            QCOMPARE(bv::controlOf(e).indicStyle(indicator), Sci::INDIC_TEXTFORE);
            const QColor c = HtmlColouring::colour(static_cast<ColourKind>(k));
            QCOMPARE(bv::controlOf(e).indicFore(indicator),
                     c.red() | (c.green() << 8) | (c.blue() << 16));
        }
        QCOMPARE(swatchAt(e, at("#f00")), QColor(255, 0, 0));
        QCOMPARE(swatchAt(e, at("navy") + 3), QColor(0, 0, 128));
        QCOMPARE(swatchAt(e, at("rgb(")), QColor(0, 128, 0));
        QCOMPARE(swatchAt(e, at("red<")), std::nullopt); // text, not a style
        QCOMPARE(swatchAt(e, at("solid")), std::nullopt);
        // Off, the colours and the swatches go.
        HtmlColouring::setEnabled(e, false);
        QCOMPARE(colouredAt(e, at("h1.x")), QList<ColourKind>{});
        QCOMPARE(swatchAt(e, at("#f00")), std::nullopt);
    }

    // A change inside a style sheet colours again from its line, in the state that line
    // begins in: a comment runs over the lines below its start, and the rule after it reads as
    // a rule again once the comment ends.
    void changeResumesInsideTheBlock() {
        bvtest::Program p;
        RichEdit& e = p.editor();
        QString page = QStringLiteral("<style>\n");
        for (int i = 0; i < 20; ++i)
            page += QStringLiteral("p.c%1 { color: red }\n").arg(i);
        page += QStringLiteral("</style>\n");
        e.setText(page);
        HtmlColouring::setEnabled(e, true);
        shown(e);
        const auto at = [&](const QString& piece) {
            return e.utf8().toByteArray().indexOf(piece.toUtf8());
        };
        QCOMPARE(colouredAt(e, at(QStringLiteral("p.c12"))), QList{ColourKind::Selector});
        e.setSelStart(e.text().indexOf(QLatin1String("p.c10")));
        e.insertAtCaret(QStringLiteral("/* "));
        e.setSelStart(e.text().indexOf(QLatin1String("p.c14")));
        e.insertAtCaret(QStringLiteral("*/ "));
        shown(e);
        QCOMPARE(colouredAt(e, at(QStringLiteral("p.c12"))), QList{ColourKind::Comment});
        // Typed inside the comment: the colouring starts at that line, inside the comment.
        e.setSelStart(e.text().indexOf(QLatin1String("p.c12")));
        e.insertAtCaret(QStringLiteral("x"));
        shown(e);
        QCOMPARE(colouredAt(e, at(QStringLiteral("xp.c12"))), QList{ColourKind::Comment});
        QCOMPARE(colouredAt(e, at(QStringLiteral("p.c13"))), QList{ColourKind::Comment});
        QCOMPARE(colouredAt(e, at(QStringLiteral("p.c14"))), QList{ColourKind::Selector});
        QCOMPARE(colouredAt(e, at(QStringLiteral("p.c9"))), QList{ColourKind::Selector});
        QCOMPARE(swatchAt(e, at(QStringLiteral("red }\np.c12")) + 1), std::nullopt);
        QCOMPARE(swatchAt(e, at(QStringLiteral("red }\np.c16"))), QColor(255, 0, 0));
    }

    void farJumpIntoALongBlock_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<ColourKind>("kind");
        QTest::newRow("style sheet") << "<style type=\"text/css\">\n"
                                     << "p.c%1 { color: red }\n"
                                     << "</style>\n"
                                     << "p.c6000 " << ColourKind::Selector;
        QTest::newRow("script") << "<SCRIPT>\n"
                                << "var v%1 = 'q';\n"
                                << "</SCRIPT>\n"
                                << "var v6000" << ColourKind::Keyword;
        QTest::newRow("text after a style sheet")
            << "<style>p { color: red }</style><style>\n/* </style> */ p { }\n</style>\n"
            << "<p class=\"c%1\">text</p>\n"
            << ""
            << "<p class=\"c6000\"" << ColourKind::Tag;
    }
    // A jump far below what is coloured (Ctrl+End, or the scroll bar dragged) into the middle of
    // a style sheet or script longer than the colouring looks above the screen colours it as CSS
    // or script all the same, and text after a closed one as HTML.
    void farJumpIntoALongBlock() {
        QFETCH(QString, before);
        QFETCH(QString, line);
        QFETCH(QString, after);
        QFETCH(QString, piece);
        QFETCH(ColourKind, kind);
        bvtest::Program p;
        RichEdit& e = p.editor();
        QString page = before;
        for (int i = 0; i < 12000; ++i)
            page += line.arg(i);
        page += after;
        QVERIFY(page.size() > 3 * HtmlColouring::LeadIn);
        e.setText(page);
        HtmlColouring::setEnabled(e, true);
        shown(e);
        const qsizetype middle = e.utf8().toByteArray().indexOf(piece.toUtf8());
        e.setSelStart(e.bytesToIndex(middle));
        shown(e);
        QCOMPARE(colouredAt(e, middle), QList{kind});
    }
};

QTEST_MAIN(CodeColouringTest)
#include "test_code_colouring.moc"
