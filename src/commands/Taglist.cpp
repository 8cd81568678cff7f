/*
 * Offers a list of tags and inserts the text belonging to the picked one at the caret. The rows
 * come from one of two sources, the fixed table TagRows or html5TagRows, chosen by the WriteHtml5
 * preference. showRows fills two lists side by side, the visible names and the hidden texts, and
 * BitBtn2Click uses the row number in the first to look up the second, so both must hold the same
 * rows in the same order. A change of the preferences can switch the source while the dialog
 * exists.
 */
#include "commands/Taglist.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "document/HtmlVocabulary.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {

struct TagRow {
    const char* shown;
    const char* inserted;
};

// The list as shown and the text each row inserts; the blanks are part of both.
const TagRow TagRows[] = {
    {"<!--...", "<!-- place comment here-->"},
    {"<!--#...                             ", "<!--#    -->"},
    {"<!DOCTYPE...>", "<!DOCTYPE>"},
    {"<A ...>", "<A >  </A>"},
    {"<ADDRESS>", "<ADDRESS>  </ADDRESS>"},
    {"<APPLET ...>", "<APPLET>  </APPLET>"},
    {"<B>", "<B>  </B>"},
    {"<BASE ...>", "<BASE   >"},
    {"<BASEFONT ...>", "<BASEFONT   >"},
    {"<BGSOUND ...>", "<BGSOUND   >"},
    {"<BIG>", "<BIG>  </BIG>"},
    {"<BLINK>", "<BLINK>  </BLINK>"},
    {"<BLOCKQUOTE>", "<BLOCKQUOTE>  </BLOCKQUOTE>"},
    {"<BODY>", "<BODY>  </BODY>"},
    {"<BR>", "<BR>"},
    {"<CAPTION>", "<CAPTION> </CAPTION>"},
    {"<CENTER>", "<CENTER>  </CENTER>"},
    {"<CITE>", "<CITE>  </CITE>"},
    {"<CODE>", "<CODE>  </CODE>"},
    {"<COL>", "<COL>  </COL>"},
    {"<COLGROUP>", "<COLGROUP>  </COLGROUP>"},
    {"<COMMENT>", "<COMMENT>  </COMMENT>"},
    {"<DL>", "<DL>  </DL>"},
    {"<DFN>", "<DFN>  </DFN>"},
    {"<DIR>", "<DIR>  </DIR>"},
    {"<DIV>", "<DIV>  </DIV>"},
    {"<DT>", "<DT>  </DT>"},
    {"<EM>", "<EM>  </EM>"},
    {"<EMBED ...>", "<EMBED   >"},
    {"<FONT ...>", "<FONT  >  </FONT>"},
    {"<FORM>", "<FORM>  </FORM>"},
    {"<FRAME ...>", "<FRAME >  </FRAME>"},
    {"<FRAMESET ...>", "<FRAMESET   >  </FRAMESET>"},
    {"<H ALIGN= ...>", "<H ALIGN=   >  </H >"},
    {"<H1>", "<H1> </H1>"},
    {"<H2>", "<H2> </H2>"},
    {"<H3>", "<H3> </H3>"},
    {"<H4>", "<H4> </H4>"},
    {"<H5>", "<H5> </H5>"},
    {"<H6>", "<H6> </H6>"},
    {"<HEAD>", "<HEAD> </HEAD>"},
    {"<HR>", "<HR>"},
    {"<HTML>", "<HTML> </HTML>"},
    {"<I>", "<I> </I>"},
    {"<IMG ...>", "<IMG   >"},
    {"<INPUT>", "<INPUT> "},
    {"<ISINDEX>", "<ISINDEX>"},
    {"<KBD>", "<KBD> </KBD>"},
    {"<LI>", "<LI> </LI>"},
    {"<LINK ...>", "<LINK   >"},
    {"<LISTING>", "<LISTING> </LISTING>"},
    {"<MAP ...>", "<MAP    > </MAP>"},
    {"<MARQUEE ...>", "<MARQUEE   >  </MARQUEE>"},
    {"<MENU>", "<MENU> </MENU>"},
    {"<META ...>", "<META    >"},
    {"<NEXTID ...>", "<NEXTID    >"},
    {"<NOBR>", "<NOBR>  "},
    {"<NOFRAMES>", "<NOFRAMES>  </NOFRAMES>"},
    {"<OBJECT>", "<OBJECT> </OBJECT>"},
    {"<OL>", "<OL> </OL>"},
    {"<OPTION>", "<OPTION> "},
    {"<P>", "<P> </P>"},
    {"<PLAINTEXT>", "<PLAINTEXT> </PLAINTEXT>"},
    {"<PRE>", "<PRE> </PRE>"},
    {"<STRIKE>", "<STRIKE> </STRIKE>"},
    {"<SAMP>", "<SAMP>  </SAMP>"},
    {"<SCRIPT ...>", "<SCRIPT   >  </SCRIPT>"},
    {"<SELECT>", "<SELECT> </SELECT>"},
    {"<SMALL>", "<SMALL> </SMALL>"},
    {"<SOUND ...>", "<SOUND   >  "},
    {"<STRONG>", "<STRONG>  </STRONG>"},
    {"<SUB>", "<SUB> </SUB>"},
    {"<SUP>", "<SUP> </SUP>"},
    {"<TABLE ...>", "<TABLE    >  </TABLE>"},
    {"<TBODY>", "<TBODY>  </TBODY>"},
    {"<TD>", "<TD> </TD>"},
    {"<TEXTAREA>", "<TEXTAREA> </TEXTAREA>"},
    {"<TFOOT>", "<TFOOT> </TFOOT>"},
    {"<TH>", "<TH> </TH>"},
    {"<THEAD>", "<THEAD> </THEAD>"},
    {"<TITLE>", "<TITLE> </TITLE>"},
    {"<TR>", "<TR> </TR>"},
    {"<TT>", "<TT> </TT>"},
    {"<U>", "<U> </U>"},
    {"<UL>", "<UL> </UL>"},
    {"<VAR>", "<VAR>  </VAR>"},
    {"<WBR>", "<WBR>"},
    {"<XMP>", "<XMP> </XMP>"},
};

} // namespace

// Reads the names out of TagRows alone, whatever the WriteHtml5 preference says, so they come in
// capitals and in the order of the table.
QStringList tagListNames() {
    QStringList names;
    for (const TagRow& row : TagRows) {
        const QString shown = QString::fromLatin1(row.shown);
        qsizetype end = 1;
        // The name starts behind the opening bracket and ends at the first character that is
        // neither letter nor digit: in the FONT row the loop stops at index 5, which gives mid(1,
        // 4).
        while (end < shown.size() && shown[end].isLetterOrNumber())
            ++end;
        // Comment and doctype rows have an exclamation mark at index 1, so end stays 1 and they
        // give no name. The heading row with ALIGN gives a plain H beside H1 to H6. A name already
        // taken is left out.
        if (end > 1 && shown[1].isLetter() && !names.contains(shown.mid(1, end - 1)))
            names << shown.mid(1, end - 1);
    }
    return names;
}

TTagslist::TTagslist(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TTagslist"), tr("List all HTML tags")),
      subscrib(named(new QListWidget(this), "subscrib")),
      tags(named(new QListWidget(this), "tags")),
      BitBtn2(makeButton(this, "BitBtn2", tr("Insert tag"))),
      BitBtn3(makeButton(this, "BitBtn3", tr("Done"), ButtonRole::Default)),
      BitBtn1(makeButton(this, "BitBtn1", tr("Cancel"))) {
    showRows();
    subscrib->setSelectionMode(QAbstractItemView::SingleSelection);
    tags->hide();

    auto* buttons = buttonRow({BitBtn2}, {BitBtn3, BitBtn1});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(subscrib, 1);
    layout->addLayout(buttons);
    resize(320, 420);

    // The handler doesn't look at what changed; showRows itself finds out whether the mode is
    // another one.
    connect(&Preferences::current(), &Preferences::changed, this, guarded([this] { showRows(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
}

QList<std::pair<QString, QString>> html5TagRows() {
    QList<std::pair<QString, QString>> rows{
        {QStringLiteral("<!--..."), QStringLiteral("<!-- place comment here-->")},
        {QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<!DOCTYPE html>")}};
    for (const Html5Element& e : html5Elements()) {
        const QString name = QString::fromLatin1(e.name);
        // The dots tell the user that the element takes attributes; they are shown only when its
        // attribute string isn't empty.
        const QString shown =
            QLatin1Char('<') + name +
            (*e.attributes != '\0' ? QStringLiteral(" ...>") : QStringLiteral(">"));
        const QString start = QLatin1Char('<') + name + QLatin1Char('>');
        // Nothing stands between start and end tag, where TagRows has blanks: an element p gives
        // its start tag directly followed by its end tag, a void one such as br the start tag
        // alone.
        rows.append(
            {shown, e.isVoid ? start : start + QStringLiteral("</") + name + QLatin1Char('>')});
    }
    return rows;
}

void TTagslist::showRows() {
    const bool html5 = Preferences::current().flag(QStringLiteral("WriteHtml5"));
    // A refill would drop the user's pick, so nothing happens while the mode is the same. The
    // count is tested as well because showingHtml5_ starts out false: without that test the first
    // call with the mode off would leave both lists empty.
    if (showingHtml5_ == html5 && subscrib->count() > 0) return;
    showingHtml5_ = html5;
    subscrib->clear();
    tags->clear();
    if (html5) {
        for (const auto& [shown, inserted] : html5TagRows()) {
            subscrib->addItem(shown);
            tags->addItem(inserted);
        }
        return;
    }
    for (const TagRow& row : TagRows) {
        subscrib->addItem(QString::fromLatin1(row.shown));
        tags->addItem(QString::fromLatin1(row.inserted));
    }
}

void TTagslist::BitBtn2Click() {
    const QList<QListWidgetItem*> picked = subscrib->selectedItems();
    // Without a pick there is no row to look up, so nothing is inserted. The dialog stays open
    // either way, ready for another tag.
    if (picked.isEmpty()) return;
    const QString text = tags->item(subscrib->row(picked.constFirst()))->text();
    withActiveEditor([&](RichEdit& editor) { editor.insertAtCaret(text); });
}

void TTagslist::BitBtn3Click() {
    hide();
}

// Only hides, just as the Done button does: text already inserted isn't taken back, and the lists
// keep their rows.
void TTagslist::BitBtn1Click() {
    hide();
}

} // namespace bv
