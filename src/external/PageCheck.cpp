/*
 * Checks the text of an HTML page and gives back a list of problems, each with a line and a
 * column. checkPage feeds the bytes to Tidy through callbacks, and Tidy hands each finding to
 * report, which turns it into a row with tidyProblem and, for an HTML5 page, adds a replacement
 * with withModernForm. After that missingFiles scans the same bytes for addresses, resolves them
 * to local paths and adds a row for those with nothing on the disk. The rows share one capped
 * list, which is sorted by position at the end. A cancel flag is read while Tidy takes in bytes
 * and between the later steps.
 */
#include "external/PageCheck.h"

#include "external/HtmlScan.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace bv {

// ---- lines and columns ----

LineIndex::LineIndex(QByteArrayView text) : text_(text) {
    starts_.append(0);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\n') {
            starts_.append(i + 1);
        } else if (c == '\r') {
            // CR LF ends one line, not two, and a CR alone ends a line too. For "a\r\nb" the
            // starts are 0 and 3.
            if (i + 1 < n && text[i + 1] == '\n') ++i;
            starts_.append(i + 1);
        }
    }
}

std::pair<int, int> LineIndex::at(qsizetype offset) const {
    offset = std::clamp<qsizetype>(offset, 0, text_.size());
    const qsizetype line =
        std::upper_bound(starts_.cbegin(), starts_.cend(), offset) - starts_.cbegin() - 1;
    qsizetype from = starts_[line];
    int column = 1;
    // A later offset on the same line counts on from the last answer, so many lookups in one very
    // long line, asked in rising order, don't each walk it from its start. An earlier offset
    // starts over.
    if (line == lastLine_ && offset >= lastOffset_ && lastOffset_ >= from) {
        from = lastOffset_;
        column = lastColumn_;
    }
    // Bytes of the form 10xxxxxx continue a UTF-8 character and don't count. In "é<" the "<" is at
    // offset 2 but in column 2.
    for (qsizetype i = from; i < offset; ++i)
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++column;
    lastLine_ = line;
    lastOffset_ = offset;
    lastColumn_ = column;
    return {static_cast<int>(line + 1), column};
}

// ---- references to local files ----

namespace {

// The element isn't looked at: an HREF counts on whatever tag carries it. SRCSET is absent because
// it holds several addresses and fileReferences has to split it.
bool namesFile(const ScannedAttribute& a) {
    for (const char* name :
         {"href", "src", "background", "lowsrc", "dynsrc", "data", "poster", "longdesc"})
        if (sameName(a.name, name)) return true;
    return false;
}

QString text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}

} // namespace

// Collects the addresses in page order, each with the offset of its first byte in html. The BASE
// address is handed back apart, unset when the page has none, and isn't listed as a reference
// itself.
QList<FileReference> fileReferences(QByteArrayView html, std::optional<QString>* base) {
    QList<FileReference> out;
    if (base != nullptr) base->reset();
    scanStartTags(html, [&](const ScannedTag& tag) {
        for (const ScannedAttribute& a : tag.attributes) {
            // An attribute written without a value has no address and no offset to report.
            if (a.valueStart < 0) continue;
            if (tag.is("base")) {
                // The first BASE with an HREF wins and later ones are ignored.
                if (base != nullptr && !base->has_value() && sameName(a.name, "href"))
                    *base = text(a.value);
                continue;
            }
            if (namesFile(a)) {
                out.append({text(a.name).toUpper(), text(a.value), a.valueStart});
            } else if (sameName(a.name, "srcset")) {
                // Addresses each followed by a width or density, separated by commas.
                qsizetype i = 0;
                const QByteArrayView v = a.value;
                // Each round skips commas and spaces, takes the address, then drops everything up
                // to the next comma. "a.png 1x, b.png 2x" gives a.png at 0 and b.png at 10 within
                // the value.
                while (i < v.size()) {
                    while (i < v.size() && (v[i] == ',' || QChar::isSpace(uchar(v[i]))))
                        ++i;
                    const qsizetype start = i;
                    while (i < v.size() && !QChar::isSpace(uchar(v[i])) && v[i] != ',')
                        ++i;
                    if (i > start)
                        out.append({QStringLiteral("SRCSET"), text(v.sliced(start, i - start)),
                                    a.valueStart + start});
                    while (i < v.size() && v[i] != ',')
                        ++i;
                }
            }
        }
    });
    return out;
}

// Gives the full paths an address may mean on this disk, or none when it isn't a local file: an
// empty value, a bare fragment, an address starting with "//", or a scheme other than file. The
// path as written comes first and the percent-decoded one last, an order missingFiles relies on.
QStringList localPaths(const QString& value, const QString& folder) {
    const QString v = value.trimmed();
    if (v.isEmpty() || v.startsWith(QLatin1Char('#')) || v.startsWith(QLatin1String("//")))
        return {};
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    QString path = v;
    bool absolute = false;
    if (const auto m = scheme.match(v); m.hasMatch()) {
        if (m.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) return {};
        path = v.mid(m.capturedLength());
        if (path.startsWith(QLatin1String("//"))) {
            path = path.mid(2);
            if (path.startsWith(QLatin1String("localhost/"), Qt::CaseInsensitive))
                path = path.mid(9);
        }
        absolute = true;
    }
    // A fragment is never part of the file's name, nor a query of a relative address.
    if (const qsizetype hash = path.indexOf(QLatin1Char('#')); hash >= 0) path.truncate(hash);
    if (!absolute)
        if (const qsizetype query = path.indexOf(QLatin1Char('?')); query >= 0)
            path.truncate(query);
    // An address such as "?page=2" is only a query and names no other file.
    if (path.isEmpty()) return {};
    QStringList out;
    const QDir dir(folder);
    // A file may really have "%20" in its name, so both readings are kept: "a%20b.htm" gives
    // "a%20b.htm" and "a b.htm" in the folder. When decoding changes nothing, the path is listed
    // once.
    for (const QString& p : {path, QUrl::fromPercentEncoding(path.toUtf8())}) {
        const QString full = QDir::cleanPath(dir.absoluteFilePath(p));
        if (!out.contains(full)) out << full;
    }
    return out;
}

// Reports a reference only when none of its possible paths exists. The disk is asked through
// exists, so a caller can supply another test. The BASE is read in the same scan before any
// reference is resolved, so it also applies to references standing before it.
QList<Problem> missingFiles(QByteArrayView html, const QString& folder,
                            const std::function<bool(const QString&)>& exists) {
    std::optional<QString> base;
    const QList<FileReference> refs = fileReferences(html, &base);
    // A BASE address changes where relative addresses start; one that names no local folder
    // leaves only the "FILE://" addresses to look for.
    QString from = folder;
    bool relativeLocal = true;
    if (base) {
        const QStringList b = localPaths(*base, folder);
        if (b.isEmpty()) {
            relativeLocal = base->trimmed().isEmpty();
        } else {
            // With folder /w, a BASE of "sub/" gives /w/sub, and "sub/page.htm" gives /w/sub as
            // well, by dropping the file's name. The slash is looked for in the original text
            // because localPaths cleans it off the end.
            from = base->trimmed().endsWith(QLatin1Char('/')) ? b.first()
                                                              : QFileInfo(b.first()).path();
        }
    }
    static const QRegularExpression fileScheme(QStringLiteral("^\\s*file:"),
                                               QRegularExpression::CaseInsensitiveOption);
    const LineIndex lines(html);
    QList<Problem> out;
    for (const FileReference& r : refs) {
        if (!relativeLocal && !fileScheme.match(r.value).hasMatch()) continue;
        const QStringList paths = localPaths(r.value, from);
        if (paths.isEmpty() || std::any_of(paths.cbegin(), paths.cend(), exists)) continue;
        const auto [line, column] = lines.at(r.offset);
        // The kind stays in its source language here, with QT_TRANSLATE_NOOP only marking it for
        // the translators, whereas the message is translated at once. The path shown is the
        // decoded one.
        out.append({line, column, QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Missing file")),
                    QCoreApplication::translate("PageCheck",
                                                "%1 \"%2\" names a file that is not there: %3")
                        .arg(r.attribute, r.value, paths.last())});
    }
    return out;
}

// ---- Tidy ----

std::optional<Problem> tidyProblem(int level, int line, int column, const QString& message) {
    // A report without a line can't be placed in the page, so it makes no row.
    if (line <= 0) return std::nullopt;
    QString kind;
    switch (level) {
    case TidyWarning:
        kind = QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Warning"));
        break;
    case TidyAccess:
        kind = QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Access"));
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        kind = QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Error"));
        break;
    default:
        return std::nullopt;
    }
    return Problem{line, std::max(column, 1), kind, message};
}

// True only when the page opens with the plain HTML5 doctype, after an optional byte order mark
// and white space. A doctype with a PUBLIC part fails, since ">" must follow "html".
bool isHtml5Page(QByteArrayView html) {
    if (html.startsWith("\xEF\xBB\xBF")) html = html.sliced(3);
    qsizetype i = 0;
    while (i < html.size() && QChar::isSpace(uchar(html[i])))
        ++i;
    static const QRegularExpression doctype(QStringLiteral("^<!DOCTYPE\\s+html\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Sixty-four bytes are enough for the doctype and keep a large page from being converted.
    // Latin-1 maps each byte to one character, so a cut inside a UTF-8 character does no harm.
    return doctype
        .match(QString::fromLatin1(html.sliced(i, std::min<qsizetype>(64, html.size() - i))))
        .hasMatch();
}

namespace {

// What takes the place of the elements HTML5 has no more.
const std::pair<const char*, const char*> ModernElements[] = {
    {"acronym", "<abbr>"},
    {"applet", QT_TRANSLATE_NOOP("PageCheck", "<object> or <embed>")},
    {"basefont", QT_TRANSLATE_NOOP("PageCheck", "CSS font rules for the body")},
    {"bgsound", "<audio src=\"...\" autoplay loop>"},
    {"big", "style=\"font-size:larger\""},
    {"blink", QT_TRANSLATE_NOOP("PageCheck", "a CSS animation")},
    {"center", QT_TRANSLATE_NOOP("PageCheck", "style=\"text-align:center\" on the element")},
    {"dir", "<ul>"},
    {"font", "<span style=\"font-family:...; font-size:...; color:...\">"},
    {"frame", QT_TRANSLATE_NOOP("PageCheck", "<iframe> or a CSS layout")},
    {"frameset", QT_TRANSLATE_NOOP("PageCheck", "<iframe> or a CSS layout")},
    {"ilayer", QT_TRANSLATE_NOOP("PageCheck", "a <div> placed with CSS")},
    {"isindex", QT_TRANSLATE_NOOP("PageCheck", "a <form> with an <input>")},
    {"layer", QT_TRANSLATE_NOOP("PageCheck", "a <div> placed with CSS")},
    {"listing", "<pre>"},
    {"marquee", QT_TRANSLATE_NOOP("PageCheck", "a CSS animation")},
    {"multicol", QT_TRANSLATE_NOOP("PageCheck", "CSS columns")},
    {"nobr", "style=\"white-space:nowrap\""},
    {"noframes", QT_TRANSLATE_NOOP("PageCheck", "<iframe> or a CSS layout")},
    {"plaintext", "<pre>"},
    {"spacer", QT_TRANSLATE_NOOP("PageCheck", "CSS margin or padding")},
    {"strike", QT_TRANSLATE_NOOP("PageCheck", "<s> or <del>")},
    {"tt", QT_TRANSLATE_NOOP("PageCheck", "<code>, <kbd> or <samp>")},
    {"xmp", "<pre>"},
};

// What takes the place of the attributes HTML5 has no more.
const std::pair<const char*, const char*> ModernAttributes[] = {
    {"alink", QT_TRANSLATE_NOOP("PageCheck", "a CSS rule a:active { color:... }")},
    {"background", "style=\"background-image:url(...)\""},
    {"bgcolor", "style=\"background-color:...\""},
    {"cellpadding", QT_TRANSLATE_NOOP("PageCheck", "CSS padding on the cells")},
    {"cellspacing", QT_TRANSLATE_NOOP("PageCheck", "CSS border-spacing on the table")},
    {"clear", "style=\"clear:...\""},
    {"height", "style=\"height:...\""},
    {"hspace", "style=\"margin-left:...; margin-right:...\""},
    {"language", QT_TRANSLATE_NOOP("PageCheck", "type=\"...\", or nothing for JavaScript")},
    {"link", QT_TRANSLATE_NOOP("PageCheck", "a CSS rule a:link { color:... }")},
    {"noshade", "style=\"border-style:solid\""},
    {"nowrap", "style=\"white-space:nowrap\""},
    {"size", "style=\"height:...\""},
    {"text", "style=\"color:...\""},
    {"type", "style=\"list-style-type:...\""},
    {"valign", "style=\"vertical-align:...\""},
    {"vlink", QT_TRANSLATE_NOOP("PageCheck", "a CSS rule a:visited { color:... }")},
    {"vspace", "style=\"margin-top:...; margin-bottom:...\""},
    {"width", "style=\"width:...\""},
};

// Returns the table's own text, still untranslated, or nullptr when the name isn't listed. Case
// doesn't matter.
template <std::size_t N>
const char* lookUp(const std::pair<const char*, const char*> (&table)[N], const QString& name) {
    for (const auto& [key, form] : table)
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) return form;
    return nullptr;
}

// The alignment an element's ALIGN gives: floating for the replaced elements, text otherwise.
const char* modernAlign(const QString& element) {
    for (const char* e : {"img", "table", "iframe", "object", "embed", "applet"})
        if (element.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return QT_TRANSLATE_NOOP("PageCheck",
                                     "style=\"float:left\" or float:right, or vertical-align");
    return "style=\"text-align:...\"";
}

} // namespace

// Works on Tidy's English wording, so the patterns must follow it, and a message that fits neither
// comes back unchanged. A message starting "<tt> element removed from HTML5" gets ": use <code>,
// <kbd> or <samp> instead" at its end.
QString withModernForm(const QString& message) {
    static const QRegularExpression removed(
        QStringLiteral("^<([A-Za-z0-9]+)> (?:element removed from HTML5|is not approved by W3C)"));
    static const QRegularExpression attribute(
        QStringLiteral("^<([A-Za-z0-9]+)> attribute \"([A-Za-z0-9-]+)\" not allowed for HTML5"));
    const char* form = nullptr;
    if (const auto m = removed.match(message); m.hasMatch()) {
        form = lookUp(ModernElements, m.captured(1));
    } else if (const auto a = attribute.match(message); a.hasMatch()) {
        const QString name = a.captured(2);
        // BORDER and ALIGN are settled before the table is asked; the advice for ALIGN depends on
        // the element, which the table has no place for.
        if (name.compare(QLatin1String("border"), Qt::CaseInsensitive) == 0)
            form = "style=\"border:...\"";
        else if (name.compare(QLatin1String("align"), Qt::CaseInsensitive) == 0)
            form = modernAlign(a.captured(1));
        else
            form = lookUp(ModernAttributes, name);
    }
    if (form == nullptr) return message;
    // The form is translated only here. Plain markup such as "<abbr>" isn't marked for translation
    // and comes through as it is.
    return message + QCoreApplication::translate("PageCheck", ": use ") +
           QCoreApplication::translate("PageCheck", form) +
           QCoreApplication::translate("PageCheck", " instead");
}

namespace {

// What a check collects while Tidy reads the page.
struct Collector {
    CheckResult result;
    // Set when report caught an exception; checkPage throws in its place once Tidy is done.
    bool failed = false;
    bool html5 = false; // findings name the modern forms
};

// The page as Tidy reads it, byte by byte, ending early once the check is cancelled.
struct Source {
    QByteArrayView html;
    qsizetype at = 0;
    const std::atomic_bool* cancelled = nullptr;
    // Relaxed order is enough, because the flag only stops the reading and no other data is handed
    // over with it.
    bool over() const { return at >= html.size() || cancelled->load(std::memory_order_relaxed); }
};

int TIDY_CALL getByte(void* data) {
    auto* s = static_cast<Source*>(data);
    if (s->over()) return static_cast<int>(EndOfStream);
    // The cast to unsigned keeps a byte 0xFF at 255; as a negative number it could be taken for
    // the end of the stream.
    return static_cast<unsigned char>(s->html[s->at++]);
}

// The byte handed back is ignored: html doesn't change, so stepping back one place makes getByte
// return the same byte again.
void TIDY_CALL ungetByte(void* data, byte) {
    auto* s = static_cast<Source*>(data);
    if (s->at > 0) --s->at;
}

Bool TIDY_CALL atEnd(void* data) {
    return static_cast<Source*>(data)->over() ? yes : no;
}

// Tidy calls this for each report; nothing may be thrown back into Tidy.
Bool TIDY_CALL report(TidyMessage message) {
    auto* c = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    try {
        // The default text is used rather than the localized one, since withModernForm matches
        // English.
        const QString text = QString::fromUtf8(tidyGetMessageDefault(message));
        const auto row =
            tidyProblem(tidyGetMessageLevel(message), tidyGetMessageLine(message),
                        tidyGetMessageColumn(message), c->html5 ? withModernForm(text) : text);
        if (row) {
            // Past the limit findings are only counted, so a very faulty page can't grow the list
            // without bound.
            if (c->result.problems.size() < MaxListedProblems)
                c->result.problems.append(*row);
            else
                ++c->result.unlisted;
        }
    } catch (...) {
        c->failed = true;
    }
    return no; // Tidy itself writes nothing
}

} // namespace

// Runs on the given bytes and returns the sorted findings, an empty cancelled result, or throws
// Error if a report could not be stored. The collector is declared outside the block so that it
// outlives the Tidy document holding a pointer to it.
CheckResult checkPage(QByteArrayView html, const QString& folder,
                      const std::atomic_bool& cancelled) {
    Collector collector;
    collector.html5 = isHtml5Page(html);
    {
        const std::unique_ptr<std::remove_pointer_t<TidyDoc>, void (*)(TidyDoc)> doc(
            tidyCreate(), [](TidyDoc d) { tidyRelease(d); });
        tidySetAppData(doc.get(), &collector);
        tidySetMessageCallback(doc.get(), report);
        tidyOptSetBool(doc.get(), TidyQuiet, yes);
        tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
        tidyOptSetBool(doc.get(), TidyShowInfo, no);
        // Tidy stops showing errors after a small number by default; the limit that counts here is
        // MaxListedProblems, applied in report.
        tidyOptSetInt(doc.get(), TidyShowErrors, 1000000000);
        // Columns count a tab as one character, as the editor does.
        tidyOptSetBool(doc.get(), TidyKeepTabs, yes);
        // An empty element is no fault of the page.
        tidyOptSetBool(doc.get(), TidyDropEmptyElems, no);
        tidyOptSetBool(doc.get(), TidyDropEmptyParas, no);
        tidySetInCharEncoding(doc.get(), "utf8");
        // Gives Tidy a buffer to write to instead of the standard error stream. The findings
        // themselves arrive through report.
        TidyBuffer errors;
        tidyBufInit(&errors);
        tidySetErrorBuffer(doc.get(), &errors);
        Source source{html, 0, &cancelled};
        TidyInputSource input;
        tidyInitSource(&input, &source, getByte, ungetByte, atEnd);
        if (collector.html5) tidyOptSetValue(doc.get(), TidyDoctype, "html5");
        tidyParseSource(doc.get(), &input);
        // The findings on markup that HTML5 has no more come from the diagnostics, which work on
        // the repaired document.
        if (collector.html5 && !cancelled.load()) {
            tidyCleanAndRepair(doc.get());
            tidyRunDiagnostics(doc.get());
        }
        tidyBufFree(&errors);
    }
    CheckResult& result = collector.result;
    // Comes before the failure test, so a cancelled check never throws. The findings of a page cut
    // short are dropped, as they could blame the cut.
    if (cancelled.load()) return {{}, 0, true};
    if (collector.failed)
        throw Error(QCoreApplication::translate("PageCheck", "The page could not be checked"));
    const QList<Problem> missing =
        missingFiles(html, folder, [](const QString& p) { return QFileInfo::exists(p); });
    // These share the limit with Tidy's findings and come after them, so when Tidy has filled the
    // list they only raise the count.
    for (const Problem& m : missing) {
        if (result.problems.size() < MaxListedProblems)
            result.problems.append(m);
        else
            ++result.unlisted;
    }
    // Line decides first, then column: (2, 9) comes before (3, 1). Being stable, the sort leaves
    // Tidy's finding ahead of a missing file at the same place.
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const Problem& a, const Problem& b) {
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
    return result;
}

} // namespace bv
