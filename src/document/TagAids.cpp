#include "document/TagAids.h"

#include "document/Indicators.h"
#include "document/RichEdit.h"
#include "document/TagText.h"
#include "platform/Error.h"
#include "platform/Preferences.h"

namespace bv {

namespace {

using Sci = QsciScintillaBase;

QStringList& tagNameList() {
    static QStringList names;
    return names;
}

bool on(const char* preference) {
    return Preferences::current().flag(QLatin1String(preference));
}

// A window of the buffer around a position, cut to the text there is.
struct Window {
    qsizetype start = 0;
    QByteArrayView text;
};
Window window(const RichEdit& editor, qsizetype from, qsizetype to) {
    const qsizetype length = editor.control()(Sci::SCI_GETLENGTH);
    from = std::clamp<qsizetype>(from, 0, length);
    to = std::clamp<qsizetype>(to, from, length);
    return Window{from, editor.bytesIn(from, to - from)};
}

} // namespace

TagAids::TagAids(RichEdit* editor) : QObject(editor), editor_(editor) {
    setObjectName(QStringLiteral("TagAids"));
    const ScintillaCalls& sci = editor_->control();
    sci(Sci::SCI_INDICSETSTYLE, indicators::TagPartner, Sci::INDIC_STRAIGHTBOX);
    sci(Sci::SCI_INDICSETFORE, indicators::TagPartner,
        0x40C040 /* green, as the control writes it */);
    sci(Sci::SCI_INDICSETALPHA, indicators::TagPartner, 70);
    sci(Sci::SCI_INDICSETOUTLINEALPHA, indicators::TagPartner, 160);
    sci(Sci::SCI_INDICSETUNDER, indicators::TagPartner, 1);
    sci(Sci::SCI_AUTOCSETIGNORECASE, 1);
    sci(Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_PERFORMSORT);
    connect(editor_, &QsciScintillaBase::SCN_CHARADDED, this,
            guarded([this](int ch) { charAdded(ch); }));
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this,
            guarded([this](int) { markPartner(); }));
    connect(&Preferences::current(), &Preferences::changed, this,
            guarded([this] { markPartner(); }));
}

void TagAids::setTagNames(const QStringList& names) {
    tagNameList() = names;
}

const QStringList& TagAids::tagNames() {
    return tagNameList();
}

const QStringList& TagAids::attributeNames() {
    static const QStringList names{
        "ACTION",    "ALIGN",       "ALINK",       "ALT",       "BACKGROUND",  "BGCOLOR",
        "BORDER",    "CELLPADDING", "CELLSPACING", "CHECKED",   "CLASS",       "COLOR",
        "COLS",      "COLSPAN",     "CONTENT",     "FACE",      "FRAMEBORDER", "HEIGHT",
        "HREF",      "HSPACE",      "HTTP-EQUIV",  "ID",        "LANG",        "LINK",
        "MAXLENGTH", "METHOD",      "NAME",        "NORESIZE",  "NOWRAP",      "ONCLICK",
        "ONLOAD",    "ROWS",        "ROWSPAN",     "SCROLLING", "SELECTED",    "SIZE",
        "SRC",       "STYLE",       "TARGET",      "TEXT",      "TITLE",       "TYPE",
        "USEMAP",    "VALIGN",      "VALUE",       "VLINK",     "VSPACE",      "WIDTH"};
    return names;
}

void TagAids::charAdded(int ch) {
    const ScintillaCalls& sci = editor_->control();
    const qsizetype caret = sci(Sci::SCI_GETCURRENTPOS);
    if (caret != sci(Sci::SCI_GETANCHOR)) return;
    if (typedOver(ch, caret)) return;
    if (ch == '>' && on("AutoCloseTags"))
        closeStartTag(caret);
    else if (ch == '/' && on("AutoCloseTags"))
        completeEndTag(caret);
    else if (((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) && on("CompleteTags"))
        offerNames(caret);
}

bool TagAids::typedOver(int ch, qsizetype caret) {
    if (!completed_) return false;
    Completed& c = *completed_;
    const auto same = [](int a, char b) {
        return QChar::toUpper(static_cast<char32_t>(a)) ==
               QChar::toUpper(static_cast<char32_t>(static_cast<unsigned char>(b)));
    };
    if (caret - 1 != c.end || c.typed >= c.text.size() || !same(ch, c.text[c.typed])) {
        completed_.reset();
        return false;
    }
    editor_->control()(Sci::SCI_DELETERANGE, caret - 1, 1);
    if (++c.typed == c.text.size()) completed_.reset();
    return true;
}

void TagAids::closeStartTag(qsizetype caret) {
    const Window w = window(*editor_, caret - 1 - OneTagReach, caret);
    const std::optional<QByteArray> name = startTagEndedAt(w.text, caret - 1 - w.start);
    if (!name) return;
    // Inserted at the caret, which stays where it is: in front of the end tag.
    const QByteArray end = "</" + *name + '>';
    editor_->control().data(Sci::SCI_INSERTTEXT, caret, end.constData());
}

void TagAids::completeEndTag(qsizetype caret) {
    if (caret < 2 || editor_->control()(Sci::SCI_GETCHARAT, caret - 2) != '<') return;
    const Window w = window(*editor_, caret - 2 - ElementReach, caret - 2);
    const std::optional<QByteArray> name = elementToClose(w.text, w.text.size());
    if (!name) return;
    editor_->insertRaw(QString::fromUtf8(*name + '>'));
    completed_ = Completed{*name + '>', caret + name->size() + 1, 0};
}

void TagAids::offerNames(qsizetype caret) {
    const ScintillaCalls& sci = editor_->control();
    if (sci(Sci::SCI_AUTOCACTIVE) != 0) return; // the list shown follows the typing itself
    const Window w = window(*editor_, caret - OneTagReach - 64, caret);
    const std::optional<NameInProgress> typed = nameBeingTyped(w.text, w.text.size());
    if (!typed) return;
    const QByteArrayView prefix = w.text.sliced(typed->start);
    const QString begun = QString::fromLatin1(prefix);
    const QStringList& all =
        typed->kind == NameInProgress::Kind::TagName ? tagNames() : attributeNames();
    // The names in the case of the letter typed first.
    const bool lower = begun.at(0).isLower();
    QStringList offered;
    for (const QString& n : all) {
        if (!n.startsWith(begun, Qt::CaseInsensitive)) continue;
        const QString shown = lower ? n.toLower() : n.toUpper();
        if (!offered.contains(shown)) offered << shown;
    }
    if (offered.isEmpty()) return;
    const QByteArray list = offered.join(QLatin1Char(' ')).toLatin1();
    sci.data(Sci::SCI_AUTOCSHOW, prefix.size(), list.constData());
}

void TagAids::markPartner() {
    if (!on("MatchTags")) {
        clearPartner();
        return;
    }
    const ScintillaCalls& sci = editor_->control();
    const qsizetype caret = sci(Sci::SCI_GETCURRENTPOS);
    const qsizetype reach = ElementReach + OneTagReach;
    const Window w = window(*editor_, caret - reach, caret + reach);
    const std::optional<TagPair> pair = matchingTag(w.text, caret - w.start);
    if (!pair) {
        clearPartner();
        return;
    }
    const std::array<qsizetype, 4> spans{w.start + pair->tag.start, w.start + pair->tag.end,
                                         w.start + pair->partner.start,
                                         w.start + pair->partner.end};
    if (marked_ == spans) return; // marking again would only ask for another repaint
    clearPartner();
    sci(Sci::SCI_SETINDICATORCURRENT, indicators::TagPartner);
    sci(Sci::SCI_INDICATORFILLRANGE, spans[0], spans[1] - spans[0]);
    sci(Sci::SCI_INDICATORFILLRANGE, spans[2], spans[3] - spans[2]);
    marked_ = spans;
}

void TagAids::clearPartner() {
    if (!marked_) return;
    const ScintillaCalls& sci = editor_->control();
    sci(Sci::SCI_SETINDICATORCURRENT, indicators::TagPartner);
    sci(Sci::SCI_INDICATORCLEARRANGE, 0, sci(Sci::SCI_GETLENGTH));
    marked_.reset();
}

} // namespace bv
