// Pages as files: encoding and line-break detection, byte-exact round trips through the editor,
// and the refusal of anything that is not a regular file.
#include "TestSupport.h"

#include "document/TextFile.h"
#include "platform/Error.h"
#include "platform/FileIo.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace bv;

// Checks the page decoder, encoder, piecewise reader and saver against exact bytes. In most tests
// a slot ending in _data fills a table and the slot of the same name runs once per row, fetching
// its columns by name. Expected values are either spelled out or taken from a second route: the
// streamed page is compared with decodeToUtf8, and the encoder with Qt's own windows-1252 codec.
// The editor tests go through a bvtest::Program, the others call the functions directly. The class
// has no fields, and tests that write files create their own temporary folder or program, so they
// don't depend on running order.
Q_DECLARE_METATYPE(bv::Encoding)
Q_DECLARE_METATYPE(bv::LineBreak)

namespace {

// Gives the 256 byte values in rising order. 0x80 follows 0x7F without a lead byte, so the page is
// not valid UTF-8 and has to be read as Windows-1252.
QByteArray allBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(static_cast<char>(i));
    return b;
}

// Appends whole rows until the size is reached, so the page may overshoot by up to one row less a
// byte but is never cut inside a tag. The result is plain ASCII with CRLF breaks.
QByteArray largePage(qsizetype size) {
    QByteArray row =
        "<TR><TD ALIGN=\"left\">Cell text</TD><TD><A HREF=\"x.htm\">link</A></TD></TR>\r\n";
    QByteArray page = "<HTML><BODY><TABLE>\r\n";
    // The loop stops at the first length not below size, so one extra row of room covers the
    // overshoot without another allocation.
    page.reserve(size + row.size());
    while (page.size() < size)
        page += row;
    return page;
}

} // namespace

// Qt Test runs the private slots and pairs each with its _data slot purely by name. Renaming one
// without the other leaves QFETCH without its columns, so rename both together.
class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    // Each row must stream its values in the order and with the exact types of the columns added
    // here; a mismatch only shows at run time.
    void detects_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<LineBreak>("lineBreak");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("<P>a</P>\r\n") << Encoding::Windows1252 << false
                               << LineBreak::CRLF << QStringLiteral("<P>a</P>\r\n");
        // With no break to go by, the format falls back to CRLF.
        QTest::newRow("no line break") << QByteArray("x") << Encoding::Windows1252 << false
                                       << LineBreak::CRLF << QStringLiteral("x");
        // The first break decides the style: LF at offset 1 wins over the CRLF at offset 3. The
        // text keeps both breaks as they were read.
        QTest::newRow("lf") << QByteArray("a\nb\r\n") << Encoding::Windows1252 << false
                            << LineBreak::LF << QStringLiteral("a\nb\r\n");
        QTest::newRow("cr") << QByteArray("a\rb\n") << Encoding::Windows1252 << false
                            << LineBreak::CR << QStringLiteral("a\rb\n");
        // One valid multi-byte sequence, C3 A9 for U+00E9, is enough for UTF-8 without a mark or a
        // declaration.
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9\n") << Encoding::Utf8 << false
                               << LineBreak::LF << QStringLiteral("caf\u00E9\n");
        // The three mark bytes leave the text and live on only in the byteOrderMark flag, from
        // which a save has to restore them.
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFok") << Encoding::Utf8 << true
                                   << LineBreak::CRLF << QStringLiteral("ok");
        // These bytes are pure ASCII, so only the declaration can make the page UTF-8. It has to
        // be recognised despite its mixed case, the spaces around the equals sign and the extra
        // quote.
        QTest::newRow("ascii declaring utf-8")
            << QByteArray(
                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; Charset = \"UTF-8\">")
            << Encoding::Utf8 << false << LineBreak::CRLF
            << QStringLiteral(
                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; Charset = \"UTF-8\">");
        // A Latin-1 declaration still gives Windows-1252.
        QTest::newRow("ascii declaring latin-1")
            << QByteArray("<meta charset=iso-8859-1>") << Encoding::Windows1252 << false
            << LineBreak::CRLF << QStringLiteral("<meta charset=iso-8859-1>");
        // E9 followed by a space is no UTF-8 sequence, so the whole page falls back to
        // Windows-1252, where 0x80 is the euro sign U+20AC.
        QTest::newRow("invalid utf-8 is windows-1252")
            << QByteArray("caf\xE9 \x80") << Encoding::Windows1252 << false << LineBreak::CRLF
            << QStringLiteral("caf\u00E9 \u20AC");
        // Windows-1252 assigns no character to these five bytes. They become the control
        // characters of the same number, which lets a save write the same bytes back.
        QTest::newRow("undefined windows-1252 bytes")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << Encoding::Windows1252 << false
            << LineBreak::CRLF << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    }
    void detects() {
        QFETCH(QByteArray, bytes);
        QFETCH(Encoding, encoding);
        QFETCH(bool, bom);
        QFETCH(LineBreak, lineBreak);
        QFETCH(QString, text);
        const DecodedText d = decodeText(bytes);
        QCOMPARE(d.format.encoding, encoding);
        QCOMPARE(d.format.byteOrderMark, bom);
        QCOMPARE(d.format.lineBreak, lineBreak);
        QCOMPARE(d.text, text);
    }

    // A page read piece by piece into a sink ends up as the same bytes and format as a page
    // read whole, whatever the pieces cut: characters, a byte-order mark, a line break.
    void readsPieceByPieceAsWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("piece");
        // Several pages hold sequences that are cut short or not allowed in UTF-8, to show that
        // the fallback is the same when the bad byte only turns up in a later piece. Two literals
        // are split before "b" because a hex escape would otherwise take that letter as a further
        // digit.
        const QList<std::pair<const char*, QByteArray>> pages{
            {"ascii", QByteArray("<P>a</P>\r\n")},
            {"ascii declaring utf-8", QByteArray("<meta charset=\"utf-8\">\r\n")},
            {"utf-8", QByteArray("<P>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</P>\n")},
            {"utf-8 with bom", QByteArray("\xEF\xBB\xBF<P>\xC3\xA9</P>\r")},
            {"bom only", QByteArray("\xEF\xBB\xBF")},
            {"two byte-order marks", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<P>")},
            {"bom then windows-1252", QByteArray("\xEF\xBB\xBF caf\xE9\r\n")},
            {"windows-1252", QByteArray("caf\xE9 \x80\r\n")},
            {"a lead byte without its tail", QByteArray("caf\xC3(\xA9")},
            {"a character cut off at the end", QByteArray("ab\xE2\x82")},
            {"overlong", QByteArray("a\xC0\x80"
                                    "b")},
            {"surrogate", QByteArray("a\xED\xA0\x80"
                                     "b")},
            {"short, like a mark", QByteArray("\xEF\xBB")},
            {"one byte", QByteArray("a")},
            {"empty", QByteArray()},
            {"all 256 byte values", allBytes()},
        };
        // A piece of 1 cuts every multi-byte character, the mark and each CRLF, while 1 << 20
        // takes any of these pages in one go. The 16 pages by 5 sizes make 80 rows, with the size
        // in the name to tell them apart.
        for (const auto& [name, bytes] : pages)
            for (const qsizetype piece : {1, 2, 3, 5, 1 << 20})
                QTest::addRow("%s, pieces of %lld", name, static_cast<long long>(piece))
                    << bytes << piece;
        // Putting a two-byte character in each row makes the page slightly longer than two pieces,
        // so joining up is also tested at a realistic size.
        QTest::addRow("2 MB utf-8 page, pieces of 1 MB")
            << QByteArray(largePage(2 << 20)).replace("Cell", "C\xC3\xA9ll") << qsizetype(1 << 20);
    }
    void readsPieceByPieceAsWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, piece);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(path, bytes);
        // The buffer starts with leftovers and the size at -1, so even the empty page passes only
        // if the sink's first callback has run: it must clear the buffer and announce 0.
        QByteArray out = "left from before";
        qint64 announced = -1;
        int pieces = 0;
        // The four callbacks are given by position: start with the file size, append a piece, show
        // what has been gathered, and replace it all with other text.
        const PageSink sink{[&](qint64 size) {
                                announced = size;
                                out.clear();
                            },
                            [&](QByteArrayView b) {
                                // A failed QVERIFY in here returns from the lambda only; the test
                                // is marked as failed but streaming carries on. The size limit
                                // below is 9 bytes for pieces of 1, 2 or 3, and 15 for pieces of
                                // 5.
                                QVERIFY(!b.isEmpty());
                                // The first three bytes go on together, once it is known
                                // that they are no byte-order mark; a Windows-1252 byte
                                // becomes up to three.
                                QVERIFY(b.size() <= 3 * std::max<qsizetype>(piece, 3));
                                ++pieces;
                                out.append(b);
                            },
                            [&] { return QByteArrayView(out); },
                            [&](QByteArrayView text, qint64 expected) {
                                QVERIFY(expected >= text.size());
                                // The text may be a view into this very buffer, handed out by the
                                // callback above, so it is copied in full before the buffer is
                                // overwritten.
                                out = text.toByteArray();
                            }};
        PieceReader reader(path, piece);
        const std::optional<PageFormat> got = streamTextFile(reader, sink);
        QVERIFY(got.has_value());
        const PageBytes whole = decodeToUtf8(bytes);
        // The announced size counts the raw bytes of the file, mark included: 3 for the page that
        // is nothing but a mark.
        QCOMPARE(announced, bytes.size());
        QVERIFY(out == whole.utf8);
        QCOMPARE(got->format.encoding, whole.format.encoding);
        QCOMPARE(got->format.byteOrderMark, whole.format.byteOrderMark);
        QCOMPARE(got->format.lineBreak, whole.format.lineBreak);
        // Nothing writes to the file in between, so the stamp taken while reading must equal one
        // taken now.
        QVERIFY(got->stamp == fileStamp(path));
        // Shows that the page really came in parts: 10 bytes in pieces of 5 need more than one
        // append, while a piece of 1 << 20 may bring them all at once. Pages of up to three bytes
        // are exempt because the first three travel together.
        if (bytes.size() > 3) QVERIFY(pieces > 1 || piece >= bytes.size());
    }

    void aFileThatCannotBeReadLeavesTheSinkAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.htm");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }
    // The flag is set by the three callbacks that would change a sink; the one that only shows the
    // contents doesn't count. A caller can therefore keep its old page when opening fails.
    void aFileThatCannotBeReadLeavesTheSinkAlone() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        bool touched = false;
        const PageSink sink{
            [&](qint64) { touched = true; }, [&](QByteArrayView) { touched = true; },
            [] { return QByteArrayView(); }, [&](QByteArrayView, qint64) { touched = true; }};
        PieceReader reader(dir.filePath(name), PagePiece);
        QVERIFY(!reader.opened());
        // Streaming from a reader that failed to open is allowed and gives an empty result.
        QVERIFY(!streamTextFile(reader, sink).has_value());
        QVERIFY(!touched);
    }

    // Loading a file into a document window and saving it unchanged gives the same bytes.
    void roundTripsThroughTheEditor_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("all 256 byte values") << allBytes();
        QTest::newRow("all bytes, then upper-cased")
            << allBytes() + QByteArray(allBytes()).toUpper();
        QTest::newRow("utf-8") << QByteArray(
            "<P>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</P>\r\n");
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF<P>\xC3\xA9</P>\n");
        QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<P>");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n");
        QTest::newRow("crlf behind the first two bytes") << QByteArray("ab\r\ncd\r\n");
        // The lone CR at offset 2 sets the style and must not merge with the CRLF that starts at
        // offset 3.
        QTest::newRow("cr, then crlf, behind the first two bytes") << QByteArray("ab\r\r\nc");
        QTest::newRow("lf") << QByteArray("a\nb\n");
        QTest::newRow("cr") << QByteArray("a\rb\r");
        // The first break makes this a CRLF page, yet the single LFs and CRs have to survive: a
        // save must not even out breaks that were loaded.
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\n\r\n\r");
        // The explicit length keeps the constructor from stopping at the first NUL. The 9 takes in
        // the literal's own closing NUL, so the page ends with one after its CRLF.
        QTest::newRow("nul bytes") << QByteArray("a\0b\0\0c\r\n", 9);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("20 MB page") << largePage(20 * 1024 * 1024);
    }
    void roundTripsThroughTheEditor() {
        QFETCH(QByteArray, bytes);
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(path, bytes);
        TEditForm* doc = p.active();
        doc->LoadDocument(path);
        // Both lengths count UTF-16 units, so a break that was dropped or doubled while loading
        // shows here, before the save.
        QCOMPARE(doc->Editor->textLength(), decodeText(bytes).text.size());
        QVERIFY(!doc->Editor->modified());
        QVERIFY(doc->save());
        QVERIFY(bvtest::readAll(path) == bytes);
        QCOMPARE(p.platform().count(QStringLiteral("error")), 0);
    }

    // Breaks in new text are turned into the page's own style. Offset 4 lies just behind "<P>" and
    // its LF, so the two CRLF lines go in there and come out with LF, as does the line appended at
    // the end.
    void newTextFollowsTheLineBreakStyle() {
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("lf.htm"));
        bvtest::writeAll(path, "<P>\n</P>\n");
        p.active()->LoadDocument(path);
        p.editor().setSelStart(4);
        p.editor().insertAtCaret(QStringLiteral("one\r\ntwo\r\n"));
        p.editor().appendLine(QStringLiteral("<HR>"));
        QVERIFY(p.active()->save());
        QCOMPARE(bvtest::readAll(path), QByteArray("<P>\none\ntwo\n</P>\n<HR>\n"));
    }

    // A character Windows-1252 cannot hold turns the page into UTF-8 only when the user says
    // so: unanswered, the question writes nothing.
    void unencodableCharacterSavesAsUtf8() {
        bvtest::Program p;
        const QString path = p.path(QStringLiteral("latin.htm"));
        bvtest::writeAll(path, "caf\xE9\r\n");
        p.active()->LoadDocument(path);
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
        p.editor().setSelStart(p.editor().textLength());
        p.editor().insertAtCaret(QStringLiteral("\u0416 \u20AC"));
        QVERIFY(!p.active()->save());
        // The refused save leaves both the file and the editor's format as they were, so the next
        // save has to ask again.
        QCOMPARE(bvtest::readAll(path), QByteArray("caf\xE9\r\n"));
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);
        p.platform().chooseAnswers = {0}; // "Save as UTF-8"
        QVERIFY(p.active()->save());
        // The whole page is encoded anew, not just the added character: the accented letter goes
        // from E9 to C3 A9, and the euro sign takes three bytes although Windows-1252 could hold
        // it.
        QCOMPARE(bvtest::readAll(path), QByteArray("caf\xC3\xA9\r\n\xD0\x96 \xE2\x82\xAC"));
        QCOMPARE(p.editor().format().encoding, Encoding::Utf8);
        // The saved page has no mark and no declaration, so loading it again shows that its bytes
        // alone identify it as UTF-8.
        p.active()->LoadDocument(path);
        QCOMPARE(p.editor().text(), QStringLiteral("caf\u00E9\r\n\u0416 \u20AC"));
    }

    // The first character Windows-1252 cannot hold, as one code point.
    void firstUnencodable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first"); // -1: none
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("ascii with NUL")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << -1;
        // Decoding all 256 bytes yields exactly the characters that can be held, the five control
        // characters among them.
        QTest::newRow("every character of Windows-1252") << decodeText(allBytes()).text << -1;
        QTest::newRow("U+0081, U+008D, U+008F, U+0090, U+009D are bytes of their own")
            << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << -1;
        QTest::newRow("U+0080 is not: 0x80 is the euro sign")
            << QStringLiteral("\u20AC\u0080") << 0x80;
        QTest::newRow("arrow") << QStringLiteral("caf\u00E9 \u2192") << 0x2192;
        // U+00E9 has a byte of its own and is passed over; U+0416 is the first without one, and
        // the later characters don't matter.
        QTest::newRow("the first of several")
            << QStringLiteral("\u00E9\u0416\u2192\U0001F600") << 0x416;
        // The emoji is stored as two surrogates, which have to be joined before the code point is
        // reported.
        QTest::newRow("outside the Basic Multilingual Plane")
            << QStringLiteral("x\U0001F600\u2192") << 0x1F600;
        QTest::newRow("the last code point") << QStringLiteral("\U0010FFFF") << 0x10FFFF;
        // Half a surrogate pair is no character, so the replacement character U+FFFD is reported
        // in its place.
        QTest::newRow("a surrogate without its partner")
            << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << 0xFFFD;
        QTest::newRow("at the very end, after a million holdable characters")
            << QString(1000000, QChar(0xE9)) + QStringLiteral("\u2192") << 0x2192;
    }
    void firstUnencodable() {
        QFETCH(QString, text);
        QFETCH(int, first);
        // The slot has the same name as the function under test and hides it, so the bv:: prefix
        // is required.
        const std::optional<char32_t> found = bv::firstUnencodable(text);
        QCOMPARE(found.has_value(), first >= 0);
        if (found) QCOMPARE(int(*found), first);
    }

    // Windows-1252 with character references: every other byte is what the codec writes.
    void writesCharacterReferences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("nothing to refer to")
            << QStringLiteral("caf\u00E9 \u20AC\r\n\u0081") << QByteArray("caf\xE9 \x80\r\n\x81");
        // 0x2192 is 8594 in decimal. The letters on both sides keep their single bytes.
        QTest::newRow("arrow among accented letters")
            << QStringLiteral("\u00E9\u2192\u00E8") << QByteArray("\xE9&#8594;\xE8");
        // The surrogate pair gives one reference to 0x1F600, which is 128512, and not one for each
        // half.
        QTest::newRow("emoji, one reference of its code point")
            << QStringLiteral("a\U0001F600b") << QByteArray("a&#128512;b");
        QTest::newRow("adjacent emoji")
            << QStringLiteral("\U0001F600\U0001F44D") << QByteArray("&#128512;&#128077;");
        QTest::newRow("the last code point")
            << QStringLiteral("\U0010FFFF") << QByteArray("&#1114111;");
        QTest::newRow("C1 control U+0080") << QStringLiteral("\u0080") << QByteArray("&#128;");
        // The ampersand is not escaped, so a typed reference and one made from the arrow give the
        // same bytes and can't be told apart afterwards.
        QTest::newRow("a reference typed as text stays text")
            << QStringLiteral("&#8594;\u2192") << QByteArray("&#8594;&#8594;");
        // The unpaired half is written as U+FFFD, which is 65533, matching what firstUnencodable
        // reports.
        QTest::newRow("a surrogate without its partner")
            << QStringLiteral("a") + QChar(0xDE00) << QByteArray("a&#65533;");
        QTest::newRow("a million arrows")
            << QString(1000000, QChar(0x2192)) << QByteArray("&#8594;").repeated(1000000);
    }
    void writesCharacterReferences() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // A default TextFormat means Windows-1252 without a mark, as the expected bytes show.
        const TextFormat latin;
        QVERIFY(encodeText(text, latin, Unencodable::WriteReference) == bytes);
        // Refused, a text holding such a character gives no bytes at all.
        const std::optional<QByteArray> refused = encodeText(text, latin);
        // Ties the two functions together: encodeText refuses exactly when firstUnencodable finds
        // something. A change to the set of holdable characters has to reach both.
        QCOMPARE(refused.has_value(), !bv::firstUnencodable(text).has_value());
        if (refused) QVERIFY(*refused == bytes);
        // A UTF-8 page holds every character; what would become of the others does not matter.
        TextFormat utf8;
        utf8.encoding = Encoding::Utf8;
        QVERIFY(encodeText(text, utf8, Unencodable::Refuse) == text.toUtf8());
        QVERIFY(encodeText(text, utf8, Unencodable::WriteReference) == text.toUtf8());
    }

    // Every character of the Basic Multilingual Plane is held or not as the codec says, and
    // written as the byte the codec writes.
    void encodesAsTheCodecDoes() {
        const TextFormat latin;
        int held = 0;
        for (char32_t c = 1; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c)) continue;
            const QString text(QChar(static_cast<char16_t>(c)));
            // The encoder remembers an error once it has met one, so each character gets a fresh
            // encoder; a shared one would report every character after the first failure as
            // refused.
            QStringEncoder codec("windows-1252");
            const QByteArray expected = codec.encode(text);
            const std::optional<QByteArray> bytes = encodeText(text, latin);
            // Three things count as a mismatch: one side refuses what the other holds, the bytes
            // differ, or firstUnencodable contradicts encodeText. Exactly one of those last two
            // may have a value, so equality is the failure.
            if (codec.hasError() != !bytes.has_value() || (bytes && *bytes != expected) ||
                bv::firstUnencodable(text).has_value() == bytes.has_value())
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
            if (bytes) ++held;
        }
        // The loop would also pass if both sides refused everything; the count rules that out.
        QCOMPARE(held, 255); // every byte but NUL, which is ASCII
    }

    // Asked to refuse, a save writes nothing and says why.
    void refusedSaveWritesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        bvtest::writeAll(path, "old \xE9");
        try {
            saveTextFile(path, QStringLiteral("new \u2192"), TextFormat{});
            QFAIL("a character Windows-1252 cannot hold was written without a choice");
        } catch (const Error& e) {
            QCOMPARE(e.message(), path + QStringLiteral(" is saved as Windows-1252, which cannot "
                                                        "hold some of its characters"));
        }
        QCOMPARE(bvtest::readAll(path), QByteArray("old \xE9"));
        // Hidden files are counted too, so a temporary file left behind by the refused save would
        // make this 2.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The same text and format go through once references are allowed, so it was the choice
        // alone that stopped the first save.
        saveTextFile(path, QStringLiteral("new \u2192"), TextFormat{}, Unencodable::WriteReference);
        QCOMPARE(bvtest::readAll(path), QByteArray("new &#8594;"));
    }

    void refusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("path through a file") << "through";
    }
    // Each kind sets up its own obstacle at the path; "missing" needs none, since nothing is
    // created there.
    void refusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("x"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x")));
        // Opening a FIFO for reading normally waits for a writer, and none exists here. A loader
        // that simply opened the path would hang.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // This device never reaches an end, so reading until the end of the file would not finish.
        if (kind == QLatin1String("device")) path = QStringLiteral("/dev/zero");
        // Here x is an ordinary file used as if it were a folder, so the path below it can't
        // exist.
        if (kind == QLatin1String("through")) {
            bvtest::writeAll(path, "x");
            path += QStringLiteral("/y.htm");
        }
        try {
            (void)loadTextFile(path);
            QFAIL("a non-file was loaded");
        } catch (const Error& e) {
            // All five kinds give the same message, with the path as it was passed in.
            QCOMPARE(e.message(), QStringLiteral("Cannot open file ") + path);
        }
    }

    // The folder "gone" is never created, so the save has nowhere to write. The message must name
    // the file the caller asked for.
    void failedSaveKeepsTheOldFile() {
        bvtest::Program p;
        const QString dir = p.path(QStringLiteral("gone"));
        TextFormat fmt;
        try {
            saveTextFile(dir + QStringLiteral("/x.htm"), QStringLiteral("new"), fmt);
            QFAIL("a save into a missing folder succeeded");
        } catch (const Error& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Cannot create file ") + dir + QStringLiteral("/x.htm"));
        }
        // A folder in the file's place is never replaced.
        QVERIFY(QDir(p.dir().path()).mkdir(QStringLiteral("folder")));
        // Unlike saveTextFile, replaceFile reports failure through its result and not by throwing.
        QVERIFY(!replaceFile(p.path(QStringLiteral("folder")), "x"));
        QVERIFY(QFileInfo(p.path(QStringLiteral("folder"))).isDir());
    }

    void saveKeepsPermissionsAndLinks() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.htm"));
        const QString link = dir.filePath(QStringLiteral("link.htm"));
        bvtest::writeAll(target, "old");
        // Read and write for the owner and read for the group is 0640. New files commonly get 0644
        // or 0600, so permissions that were not carried over would be noticed.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup));
        QVERIFY(QFile::link(target, link));
        // Saving through the link has to change the file it points to. Replacing the path itself
        // would turn the link into a separate file and leave the target with its old text.
        QVERIFY(replaceFile(link, "new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bvtest::readAll(target), QByteArray("new"));
        // Qt reports the owner's rights twice, as Owner and as User bits. The mask drops the Owner
        // bits, leaving User, Group and Other to compare.
        QCOMPARE(QFile::permissions(target) & 0x0FFF,
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
        // Only the target and the link may remain; the filters also list hidden files and broken
        // links, so leftovers of the save would be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
};

// Supplies main with the application object that the editor tests need. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TextFileTest)
#include "test_textfile.moc"
