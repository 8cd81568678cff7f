// The editor control's measuring of text: caret positions, hit tests and the widths Qt's own
// text layout gives for the same runs agree, on pages of mixed scripts, in the fonts the page
// falls back to and those a user picks; a change to a long line, laid out again only where it
// touches the line, places the line's text as a fresh layout does.
#include "TestSupport.h"

#include "document/EditorOptions.h"
#include "document/RichEdit.h"
#include "document/ScintillaCalls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace bv;

namespace {

using Sci = QsciScintillaBase;

const QString Latin = QStringLiteral(
    "The quick brown fox jumps over the lazy dog. AVATAR To Ty Wa Yo LT P. F, ffi fl office "
    "\u201Cquoted\u201D \u2014 dash, 123,50 \u20AC; T\u00F6rn, Vo\u00FB, \u00C5ke \u2122");
// Pairs most fonts kern, again and again: a kerning left out adds up along the line.
const QString Kerned = QStringLiteral("AVAVAVAVAV WAWAWAWA ToToToTo TyTyTyTy LTLTLTLT P.P.P.P. "
                                      "F,F,F,F, YoYoYoYo VAVAVAVA");
const QString Accents = QStringLiteral(
    "caf\u00E9 cr\u00E8me na\u00EFve r\u00E9sum\u00E9 gar\u00E7on Z\u00FCrich sm\u00F6rg\u00E5s "
    "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC \u041A\u0438\u0440\u0438\u043B\u043B\u0438"
    "\u0446\u0430 \u0141\u00F3d\u017A");
const QString Combining =
    QStringLiteral("e\u0301te\u0301 na\u0308ive ma\u00F1ana man\u0303ana A\u030A x\u0336y");
const QString Cjk = QStringLiteral("\u4E2D\u6587\u5B57\u7B26 \u65E5\u672C\u8A9E\u306E\u30C6"
                                   "\u30AD\u30B9\u30C8 \uD55C\uAD6D\uC5B4 mixed with Latin");
const QString Arabic =
    QStringLiteral("Latin and \u0627\u0644\u0639\u0631\u0628\u064A\u0629 \u0646\u0635 "
                   "\u0645\u0639 \u0623\u0631\u0642\u0627\u0645 123 and more");
const QString Devanagari =
    QStringLiteral("\u0939\u093F\u0928\u094D\u0926\u0940 \u0915\u094D\u0937\u0924\u094D\u0930"
                   "\u093F\u092F \u092A\u093E\u0920");
const QString Emoji = QStringLiteral("smile \U0001F600 family \U0001F468\u200D\U0001F469\u200D"
                                     "\U0001F467 flag \U0001F1EB\U0001F1F7 end");

// A page of every kind of text above, with tabs, NULs and CRLF line breaks.
QString mixedPage() {
    QString page;
    for (const QString& line : {Latin, Accents, Combining, Cjk, Arabic, Devanagari, Emoji})
        page += line + QStringLiteral("\r\n");
    page += QStringLiteral("a\tbb\tccc\t\tdone\r\n");
    page += QStringLiteral("before") + QChar(0) + QStringLiteral("after") + QChar(0) + QChar(0) +
            QStringLiteral("end\r\n");
    page += QStringLiteral("<P>") + Latin + QChar('\t') + Accents + QStringLiteral("</P>");
    return page;
}

struct Point {
    qsizetype x;
    qsizetype y;
};

// The font the control builds for the default style, as Qt would draw with it.
QFont styleFont(const ScintillaCalls& sci) {
    QByteArray name(256, '\0');
    sci.styleFont(Sci::STYLE_DEFAULT, name.data());
    QFont font;
    font.setStyleStrategy(QFont::PreferDefault);
    font.setFamily(QString::fromUtf8(name.constData()));
    font.setPointSizeF(static_cast<double>(sci.styleSizeFractional(Sci::STYLE_DEFAULT)) /
                       static_cast<double>(Sci::SC_FONT_SIZE_MULTIPLIER));
    font.setWeight(static_cast<QFont::Weight>(sci.styleWeight(Sci::STYLE_DEFAULT)));
    font.setItalic(sci.styleItalic(Sci::STYLE_DEFAULT) != 0);
    return font;
}

// A line of 256 KB of markup between two short lines, with characters beyond ASCII and a tab
// now and then.
QByteArray longLinePage() {
    QByteArray line;
    for (int i = 0; line.size() < 256 * 1024; ++i) {
        line += QStringLiteral("<TD CLASS=\"c%1\">caf\u00E9 %1</TD>").arg(i % 89).toUtf8();
        if (i % 700 == 100) line += '\t';
    }
    return "<TABLE>\n" + line + "\n</TABLE>\n";
}

// The tags of the page in a colour of their own: the line is made of many runs of two styles.
QList<ByteRange> tagRanges(const QByteArray& page) {
    QList<ByteRange> tags;
    for (qsizetype at = page.indexOf('<'); at >= 0; at = page.indexOf('<', at + 1))
        tags.append({at, page.indexOf('>', at) + 1 - at});
    return tags;
}

} // namespace

class EditorLayoutTest : public QObject {
    Q_OBJECT

    // An editor shown on screen holding text, in the font named (none: the program's default).
    struct Shown {
        RichEdit editor;
        ScintillaCalls sci{&editor};
        Shown(const QString& text, const QString& font, int width) {
            if (!font.isEmpty()) editor.setDefAttributes(CharAttributes{font, 11, {}});
            editor.resize(width, 700);
            editor.show();
            editor.loadText(text);
        }
        Point at(qsizetype position) const {
            return {sci.xOfByte(position), sci.yOfByte(position)};
        }
    };

    static void addFontRows(const char* column, const QList<QPair<const char*, QString>>& texts) {
        QTest::addColumn<QString>(column);
        QTest::addColumn<QString>("font");
        for (const char* font : {"", "Arial", "Courier New", "Times New Roman"})
            for (const auto& [name, text] : texts)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(name),
                    *font != 0 ? QLatin1String(font) : QLatin1String("default font"))))
                    << text << QString::fromLatin1(font);
    }

    // The control's messages as they are, for a test of the control itself.
    struct RawCalls {
        QsciScintillaBase* control;
        qsizetype operator()(unsigned int message, qsizetype w = 0, qsizetype l = 0) const {
            return control->SendScintilla(message, static_cast<unsigned long>(w),
                                          static_cast<long>(l));
        }
        qsizetype data(unsigned int message, qsizetype w, const void* l) const {
            return control->SendScintilla(message, static_cast<unsigned long>(w),
                                          const_cast<void*>(l));
        }
    };

    // An editor holding the long-line page, its tags coloured or all of it in one style, shown,
    // the caret at the position given.
    struct LongLine {
        RichEdit editor;
        RawCalls sci{&editor};
        LongLine(const QByteArray& page, bool wrap, bool coloured, qsizetype caret) {
            setLineWrapping(editor, wrap);
            editor.resize(700, 500);
            editor.show();
            editor.loadUtf8(page);
            if (coloured)
                editor.setRangeAttributes(tagRanges(page),
                                          CharAttributes{{}, {}, QColor(Qt::blue)});
            sci(Sci::SCI_GOTOPOS, caret); // a position in bytes
            editor.viewport()->repaint();
        }
        // Shown, with the scroll bar that the wrapped line needs and the line wrapped again to
        // the width the bar leaves.
        bool ready() {
            if (!QTest::qWaitForWindowExposed(&editor)) return false;
            const bool wrapped = sci(Sci::SCI_GETWRAPMODE) != Sci::SC_WRAP_NONE;
            if (wrapped &&
                !QTest::qWaitFor([this] { return editor.verticalScrollBar()->isVisible(); }))
                return false;
            sci(Sci::SCI_SCROLLCARET);
            editor.viewport()->repaint();
            return true;
        }
        // What the editor shows of the long line: its display lines, and where each of the
        // positions is drawn.
        std::vector<qsizetype> seen(const std::vector<qsizetype>& positions) const {
            std::vector<qsizetype> seen{sci(Sci::SCI_WRAPCOUNT, 1),
                                        sci(Sci::SCI_VISIBLEFROMDOCLINE, 2) -
                                            sci(Sci::SCI_VISIBLEFROMDOCLINE, 1)};
            for (const qsizetype p : positions) {
                seen.push_back(sci(Sci::SCI_POINTXFROMPOSITION, 0, p));
                seen.push_back(sci(Sci::SCI_POINTYFROMPOSITION, 0, p));
            }
            return seen;
        }
    };

private slots:
    void changeInALongLineIsLaidOutAsAFreshLine_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<QString>("change");
        for (const bool wrap : {true, false})
            for (const bool coloured : {true, false})
                for (const char* change :
                     {"type in the middle", "type at the start", "type at the end", "type a tab",
                      "delete backwards", "delete a selection", "paste", "paste a line break",
                      "undo"})
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1, wrapping %2, %3")
                                       .arg(QLatin1String(change),
                                            wrap ? QLatin1String("on") : QLatin1String("off"),
                                            coloured ? QLatin1String("tags coloured")
                                                     : QLatin1String("one style"))))
                        << wrap << coloured << QString::fromLatin1(change);
    }
    // Typing, deleting and pasting in a line of 256 KB lays out again only the segments the
    // change touches: the text, the caret, the line's display lines and the place of every
    // position checked are those of a fresh editor given the changed text and its styles. In
    // one style the line is one run of text, which the control subdivides from its start.
    void changeInALongLineIsLaidOutAsAFreshLine() {
        QFETCH(bool, wrap);
        QFETCH(bool, coloured);
        QFETCH(QString, change);
        const QByteArray page = longLinePage();
        const qsizetype lineStart = page.indexOf('\n') + 1;
        const qsizetype lineEnd = page.indexOf('\n', lineStart);
        qsizetype at = lineStart + (lineEnd - lineStart) / 2;
        while (static_cast<unsigned char>(page[at]) >= 0x80) // not inside a character
            ++at;
        if (change == QLatin1String("type at the start")) at = lineStart;
        if (change == QLatin1String("type at the end")) at = lineEnd;
        LongLine edited(page, wrap, coloured, at);
        QVERIFY(edited.ready());
        QByteArray expected = page;
        const auto step = [&](const std::function<void()>& act) {
            act();
            edited.editor.viewport()->repaint();
        };
        if (change.startsWith(QLatin1String("type")) && !change.endsWith(QLatin1String("tab"))) {
            for (const char c : QByteArray("word <B>")) {
                step([&] { QTest::keyClick(&edited.editor, c); });
                expected.insert(at++, c);
            }
        } else if (change == QLatin1String("type a tab")) {
            step([&] { edited.sci.data(Sci::SCI_REPLACESEL, 0, "\t"); });
            expected.insert(at++, '\t');
        } else if (change == QLatin1String("delete backwards")) {
            for (int i = 0; i < 3; ++i) {
                step([&] { QTest::keyClick(&edited.editor, Qt::Key_Backspace); });
                expected.remove(--at, 1);
            }
        } else if (change == QLatin1String("delete a selection")) {
            edited.sci(Sci::SCI_SETSEL, at, at + 45); // across tags and text
            step([&] { QTest::keyClick(&edited.editor, Qt::Key_Delete); });
            expected.remove(at, 45);
        } else if (change.startsWith(QLatin1String("paste"))) {
            const QString pasted = change.endsWith(QLatin1String("break"))
                                       ? QStringLiteral("<BR>\nnew line ")
                                       : QStringLiteral("<B>pasted</B> caf\u00E9 ");
            QGuiApplication::clipboard()->setText(pasted);
            step([&] { edited.editor.pasteClipboard(); });
            // A line break pasted is the page's own.
            const QByteArray bytes =
                QString(pasted).replace(QLatin1Char('\n'), edited.editor.lineBreak()).toUtf8();
            expected.insert(at, bytes);
            at += bytes.size();
        } else if (change == QLatin1String("undo")) {
            for (const char c : QByteArray("undone"))
                step([&] { QTest::keyClick(&edited.editor, c); });
            step([&] { edited.editor.undoLast(); });
        }
        QCOMPARE(edited.editor.utf8().toByteArray(), expected);
        QCOMPARE(edited.sci(Sci::SCI_GETCURRENTPOS), at);

        // The same text and styles in an editor that lays the line out afresh.
        LongLine fresh(expected, wrap, coloured, at);
        QByteArray styled(2 * expected.size() + 2, '\0');
        struct {
            long cpMin, cpMax;
            char* text;
        } all{0, static_cast<long>(expected.size()), styled.data()};
        edited.sci.data(Sci::SCI_GETSTYLEDTEXT, 0, &all);
        QByteArray styles;
        for (qsizetype i = 1; i < 2 * expected.size(); i += 2)
            styles += styled[i];
        fresh.sci(Sci::SCI_STARTSTYLING, 0);
        fresh.sci.data(Sci::SCI_SETSTYLINGEX, styles.size(), styles.constData());
        QVERIFY(fresh.ready());
        QCOMPARE(fresh.editor.viewport()->width(), edited.editor.viewport()->width());
        // Scrolled alike: the control answers in whole pixels, cut off from where the view starts.
        fresh.sci(Sci::SCI_SETFIRSTVISIBLELINE, edited.sci(Sci::SCI_GETFIRSTVISIBLELINE));
        fresh.sci(Sci::SCI_SETXOFFSET, edited.sci(Sci::SCI_GETXOFFSET));
        fresh.editor.viewport()->repaint();
        QCOMPARE(fresh.sci(Sci::SCI_GETFIRSTVISIBLELINE), edited.sci(Sci::SCI_GETFIRSTVISIBLELINE));

        // Every position around the change, and every 97th of the line.
        const qsizetype start = fresh.sci(Sci::SCI_POSITIONFROMLINE, 1);
        const qsizetype end = fresh.sci(Sci::SCI_GETLINEENDPOSITION, 1);
        std::vector<qsizetype> positions;
        for (qsizetype p = start; p <= end; p += 97)
            positions.push_back(p);
        for (qsizetype p = std::max(start, at - 400); p <= std::min(end, at + 400); ++p)
            positions.push_back(p);
        positions.push_back(end);
        const std::vector<qsizetype> shown = edited.seen(positions);
        const std::vector<qsizetype> laidOut = fresh.seen(positions);
        QCOMPARE(shown[0], laidOut[0]); // the line's display lines
        QCOMPARE(shown[1], laidOut[1]);
        if (wrap) QVERIFY(shown[0] > 100);
        for (size_t i = 2; i < shown.size(); i += 2)
            if (shown[i] != laidOut[i] || shown[i + 1] != laidOut[i + 1])
                QFAIL(qPrintable(QStringLiteral("position %1 is shown at (%2, %3), a fresh "
                                                "layout puts it at (%4, %5)")
                                     .arg(positions[(i - 2) / 2])
                                     .arg(shown[i])
                                     .arg(shown[i + 1])
                                     .arg(laidOut[i])
                                     .arg(laidOut[i + 1])));
    }

    void hitTestsFindEachCaretPosition_data() {
        addFontRows("text",
                    {{"mixed page", mixedPage()},
                     {"long wrapped line", QString(Latin + QLatin1Char(' ')).repeated(12)},
                     {"wrapped accents", QString(Accents + QLatin1Char(' ')).repeated(12)}});
    }
    // Every caret position, hit where it is drawn, is found again: at its own place, or at a
    // position drawn at the same place (a combining mark sits where its letter ends). Lines
    // holding right-to-left text are left out: the control takes each run's positions from
    // Qt's layout, in which a right-to-left run goes from right to left, and finds a hit by
    // looking for a place between two positions that rise from left to right.
    void hitTestsFindEachCaretPosition() {
        QFETCH(QString, text);
        QFETCH(QString, font);
        Shown s(text, font, 500);
        QVERIFY(QTest::qWaitForWindowExposed(&s.editor));
        const qsizetype height = s.sci.textHeight(0);
        const qsizetype length = s.sci.lengthBytes();
        qsizetype sublines = 0;
        qsizetype lastY = -1;
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const auto rightToLeft = [&](qsizetype p) {
            const QString& line = lines[s.sci.lineFromByte(p)];
            return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
                return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
            });
        };
        qsizetype tested = 0;
        for (qsizetype p = 0; p <= length; p = s.sci.byteAfter(p)) {
            if (rightToLeft(p)) continue;
            ++tested;
            const Point caret = s.at(p);
            const qsizetype hit = s.sci.byteAtPoint(caret.x, caret.y + height / 2);
            const Point found = s.at(hit);
            if (found.x != caret.x || found.y != caret.y)
                QFAIL(qPrintable(QStringLiteral("position %1 is drawn at (%2, %3), and a hit "
                                                "there finds %4 at (%5, %6)")
                                     .arg(p)
                                     .arg(caret.x)
                                     .arg(caret.y)
                                     .arg(hit)
                                     .arg(found.x)
                                     .arg(found.y)));
            if (caret.y != lastY) ++sublines;
            lastY = caret.y;
            if (p == length) break;
        }
        // The text was wrapped: hits were tested on display lines after the first of a line.
        QVERIFY(sublines > s.sci.lineCount());
        QVERIFY(tested > text.size() / 2);
    }

    void positionsAreQtsLayout_data() {
        addFontRows("line", {{"latin", Latin},
                             {"kerned pairs", Kerned},
                             {"accents, Greek, Cyrillic", Accents},
                             {"combining marks", Combining},
                             {"CJK", Cjk},
                             {"Arabic", Arabic},
                             {"Devanagari", Devanagari},
                             {"emoji", Emoji}});
    }
    // The caret stands where Qt's own layout of the line puts each character boundary: the
    // place the text is drawn. The line is one run of one style, measured and drawn whole.
    void positionsAreQtsLayout() {
        QFETCH(QString, line);
        QFETCH(QString, font);
        Shown s(line, font, 4000);
        QVERIFY(QTest::qWaitForWindowExposed(&s.editor));
        QVERIFY(s.sci.lengthBytes() < 300); // one run: the control splits longer ones
        QTextLayout layout(line, styleFont(s.sci), s.editor.viewport());
        layout.beginLayout();
        const QTextLine qt = layout.createLine();
        layout.endLayout();
        const qsizetype left = s.at(0).x;
        const qsizetype length = s.sci.lengthBytes();
        qsizetype checked = 0;
        for (qsizetype p = 0; p <= length; p = s.sci.byteAfter(p)) {
            const int index = static_cast<int>(s.sci.indexUnitsBetweenBytes(0, p));
            const double expected = qt.cursorToX(index);
            // The control answers in whole pixels, cut off.
            const double x = static_cast<double>(s.at(p).x - left);
            if (std::abs(x - std::floor(expected)) > 1.0)
                QFAIL(qPrintable(QStringLiteral("character boundary %1 (%2) is at %3, Qt lays "
                                                "it out at %4")
                                     .arg(index)
                                     .arg(line.left(index).right(3))
                                     .arg(x)
                                     .arg(expected)));
            ++checked;
            if (p == length) break;
        }
        QCOMPARE(s.at(length).y, s.at(0).y); // all on one display line
        QVERIFY(checked > 10);
    }
};

QTEST_MAIN(EditorLayoutTest)
#include "test_editor_layout.moc"
