// A page's file as bytes and as text: which encoding and line breaks it uses, and the exact
// conversion both ways, so an unchanged page saves to exactly the bytes it was loaded from.
#pragma once

#include "platform/FileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace bv {

enum class Encoding { Windows1252, Utf8 };
enum class LineBreak { CRLF, LF, CR };

struct TextFormat {
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false;
    LineBreak lineBreak = LineBreak::CRLF; // the style new line breaks are written in
    bool operator==(const TextFormat&) const = default;
};

struct DecodedText {
    QString text;
    TextFormat format;
};

// UTF-8 when the bytes are valid UTF-8 and hold a byte-order mark or non-ASCII bytes, or are
// pure ASCII declaring a UTF-8 charset; Windows-1252 otherwise (all 256 byte values kept).
// The line-break style is that of the first line break; CRLF when there is none.
DecodedText decodeText(const QByteArray& bytes);

// What becomes of a character that Windows-1252 cannot hold when a Windows-1252 page is written:
// the user decides, so the encoding never changes behind their back.
enum class Unencodable {
    Refuse,        // nothing is written
    WriteReference // written as the character reference "&#N;", N its decimal code point
};

// The first character of the text that Windows-1252 cannot hold, as a code point (a character
// outside the Basic Multilingual Plane is one, a surrogate without its partner U+FFFD); none
// when Windows-1252 holds the whole text. One pass.
std::optional<char32_t> firstUnencodable(QStringView text);

// Encodes the text in its format, which it never changes. A Windows-1252 text holding a
// character that Windows-1252 cannot hold gives no bytes unless that character is to be
// written as a reference, so nothing is ever lost, turned into "?" or silently re-encoded.
std::optional<QByteArray> encodeText(QStringView text, const TextFormat& format,
                                     Unencodable unencodable = Unencodable::Refuse);

QString lineBreakText(LineBreak style);
// Writes every line break of a program-made text (CRLF, LF or CR) in the given style.
QString withLineBreaks(const QString& text, LineBreak style);

// The text that appending the lines one after another adds at the end of a text: each line
// followed by a line break while the text ends with one (or is empty), otherwise a line break
// followed by the line. endsWithBreak tells how the text ends before the first line.
QString appendedLines(const QStringList& lines, bool endsWithBreak, const QString& lineBreak);

// A page as the editor holds it: its characters as UTF-8 and the format it came in.
struct PageBytes {
    QByteArray utf8;
    TextFormat format;
    FileStamp stamp; // the file as it was read, when it was
};

// The same detection and decoding as decodeText(), straight into UTF-8: a UTF-8 page keeps its
// own bytes (less its byte-order mark), so loading a large page needs no second copy of it.
PageBytes decodeToUtf8(QByteArray bytes);
// The format decodeToUtf8() finds the bytes in, without decoding them.
TextFormat detectFormat(QByteArrayView bytes);
// A Windows-1252 page's bytes as UTF-8, written into `out` (whose memory is kept when it is
// large enough).
void windows1252ToUtf8(QByteArrayView bytes, QByteArray& out);

// Where a page read piece by piece goes: begin is told the file's size, append takes its
// UTF-8 text piece by piece, text gives all that was appended, and replace puts other text in
// its place, to which about `expected` bytes in all will have been appended at the end.
struct PageSink {
    std::function<void(qint64 size)> begin;
    std::function<void(QByteArrayView piece)> append;
    std::function<QByteArrayView()> text;
    std::function<void(QByteArrayView text, qint64 expected)> replace;
};

// A page's format and the stamp of its file as it was read.
struct PageFormat {
    TextFormat format;
    FileStamp stamp;
};

// Reads a page file as loadTextFile does, but piece by piece into the sink, so that no copy of
// the whole file stands beside the sink's own while it loads: a UTF-8 or ASCII page's bytes
// are handed on as they are read (less a byte-order mark); once bytes that are no UTF-8 show
// the page to be Windows-1252, what was handed on is replaced by its characters and the rest
// goes on as its characters. The sink ends up holding exactly loadTextFile's bytes. Nothing when
// the reader's file could not be opened (the sink then untouched) or reading it failed part way
// (the sink may then hold part of it).
inline constexpr qsizetype PagePiece = 1 << 20; // the pieces a page file is read in
std::optional<PageFormat> streamTextFile(PieceReader& reader, const PageSink& sink);

// UTF-8 characters as text, exactly: a leading byte-order mark stays a character.
QString utf8Text(QByteArrayView utf8);

// Reads a page file; raises "Cannot open file %s".
PageBytes loadTextFile(const QString& path);
// "%s is saved as Windows-1252, which cannot hold some of its characters" for the page's path.
QString unencodableMessage(const QString& path);

// Writes a page file atomically in its format, as encodeText() encodes it; raises "Cannot
// create file %s", and unencodableMessage() (writing nothing) when encodeText() gives no
// bytes.
void saveTextFile(const QString& path, QStringView text, const TextFormat& format,
                  Unencodable unencodable = Unencodable::Refuse);

} // namespace bv
