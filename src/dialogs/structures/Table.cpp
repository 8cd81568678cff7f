#include "dialogs/structures/Table.h"

#include "platform/DialogFields.h"

#include "dialogs/Html5Markup.h"
#include "dialogs/structures/StructureHtml.h"
#include "dialogs/structures/XTable.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace bv {

TTables::TTables(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TTables"), tr("Create table")),
      edit_([this] { return tagValues(); }) {
    Label1 = makeLabel(this, "Label1", tr("Table settings:"), LabelStyle::Bold);
    // Each count offers 1 to 6 and takes any number typed.
    const QStringList oneToSix{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    Label3 = makeLabel(this, "Label3", tr("Number of rows:"));
    ComboBox1 = makeCombo(this, "ComboBox1", oneToSix, oneToSix.first(),
                          tr("Enter number of rows in table"), TypedCase::TakesItems);
    Label4 = makeLabel(this, "Label4", tr("Number of columns:"));
    ComboBox2 = makeCombo(this, "ComboBox2", oneToSix, oneToSix.first(),
                          tr("Enter number of columns in table"), TypedCase::TakesItems);
    Label2 = makeLabel(this, "Label2", tr("Extra options:"), LabelStyle::Bold);
    BitBtn3 = makeButton(this, "BitBtn3", tr("Extra HTML"));
    CheckBox1 = makeCheck(this, "CheckBox1", tr("Border"), tr("Check to display a border"));
    CheckBox2 = makeCheck(this, "CheckBox2", tr("Caption:"),
                          tr("The caption appears at the top of the table"));
    Edit1 = makeEdit(this, "Edit1");
    CheckBox3 = makeCheck(this, "CheckBox3", tr("Cellspacing:"));
    Edit2 = makeEdit(this, "Edit2", tr("Empty space between the cells"));
    CheckBox4 = makeCheck(this, "CheckBox4", tr("Cellpadding:"));
    Edit3 = makeEdit(this, "Edit3", tr("Empty space in the cell"));
    CheckBox5 = makeCheck(this, "CheckBox5", QString());
    Label5 = makeLabel(this, "Label5", tr("Table height:"));
    Edit4 = makeEdit(this, "Edit4", tr("Enter table height"));
    Label6 = makeLabel(this, "Label6", tr("Table width:"));
    Edit5 = makeEdit(this, "Edit5", tr("Enter table width"));
    BitBtn1 = makeButton(this, "BitBtn1", tr("Create table"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));

    // First group: the two counts side by side.
    QFrame* settings = makeGroupBox(this);
    auto* counts = new QGridLayout(settings);
    counts->addWidget(Label1, 0, 0, 1, 2);
    counts->addWidget(Label3, 1, 0);
    counts->addWidget(Label4, 1, 1);
    counts->addWidget(ComboBox1, 2, 0);
    counts->addWidget(ComboBox2, 2, 1);

    // Second group: Extra HTML, the border and caption row, then the two boxes of sizes.
    QFrame* options = makeGroupBox(this);
    auto* opt = new QVBoxLayout(options);
    opt->addWidget(Label2);
    auto* extraRow = new QHBoxLayout;
    extraRow->addWidget(BitBtn3);
    extraRow->addStretch(1);
    opt->addLayout(extraRow);
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(CheckBox1);
    captionRow->addWidget(CheckBox2);
    captionRow->addWidget(Edit1, 1);
    opt->addLayout(captionRow);
    QFrame* cells = makeGroupBox(options);
    auto* cellGrid = new QGridLayout(cells);
    cellGrid->addWidget(CheckBox3, 0, 0);
    cellGrid->addWidget(Edit2, 0, 1);
    cellGrid->addWidget(CheckBox4, 1, 0);
    cellGrid->addWidget(Edit3, 1, 1);
    QFrame* size = makeGroupBox(options);
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(CheckBox5, 0, 0, 2, 1);
    sizeGrid->addWidget(Label5, 0, 1);
    sizeGrid->addWidget(Edit4, 0, 2);
    sizeGrid->addWidget(Label6, 1, 1);
    sizeGrid->addWidget(Edit5, 1, 2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(cells);
    boxes->addWidget(size);
    opt->addLayout(boxes);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(options);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}, RowAlign::Centre));

    bv::setTabOrder({ComboBox1, ComboBox2, CheckBox1, CheckBox2, Edit1, CheckBox3, Edit2, CheckBox4,
                     Edit3, CheckBox5, Edit4, Edit5, BitBtn3, BitBtn1, BitBtn2});

    tieFields(CheckBox2, {Edit1});
    tieFields(CheckBox3, {Edit2});
    tieFields(CheckBox4, {Edit3});
    tieFields(CheckBox5, {Edit4, Edit5});
    edit_.setEditCaptions(this, BitBtn1, tr("Edit table"), tr("Change table"));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));

    FormCreate();
}

void TTables::FormCreate() {
    ComboBox1->setEditText(QStringLiteral("1"));
    ComboBox2->setEditText(QStringLiteral("1"));
    // Unchecked boxes leave their tied edits disabled.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->setChecked(false);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
}

void TTables::showDialog() {
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
}

TableSpec TTables::spec() const {
    TableSpec spec;
    spec.extraHtml = TableExtraHtml;
    spec.border = CheckBox1->isChecked();
    spec.caption = CheckBox2->isChecked();
    spec.captionText = Edit1->text();
    spec.spacing = CheckBox3->isChecked();
    spec.spacingValue = Edit2->text();
    spec.padding = CheckBox4->isChecked();
    spec.paddingValue = Edit3->text();
    spec.sizes = CheckBox5->isChecked();
    spec.height = Edit4->text();
    spec.width = Edit5->text();
    return spec;
}

std::vector<FieldValue> TTables::tagValues() const {
    return tableValues(spec(), writeHtml5());
}

namespace {
// How far behind its start tag a table's rows are looked for.
constexpr qsizetype TableReach = 16 * EditTagReach;

// The table whose start tag stands at a byte of an editor's page.
QByteArrayView tableAt(const RichEdit& e, qsizetype start) {
    const qsizetype size = e.indexToBytes(e.textLength());
    return e.bytesIn(start, std::clamp<qsizetype>(size - start, 0, TableReach));
}

// The table whose start tag a target begins with, as its page holds it.
QByteArrayView tableOnPage(const TagTarget& target) {
    if (target.editor == nullptr) return target.bytes;
    return tableAt(*target.editor, target.start);
}
} // namespace

void TTables::editTag(const TagTarget& target) {
    edit_.open(*this, target, [&](const QByteArray& region, const StartTag& tag) {
        fillFrom(target, region, tag);
    });
}

void TTables::fillFrom(const TagTarget& target, const QByteArray& region, const StartTag& tag) {
    FormCreate();
    // Each field from its attribute or, as HTML5 writes it, from the table's style.
    const auto text = [&](QByteArrayView name, QStringView property) {
        if (auto a = attributeText(region, tag, name)) return a;
        if (auto css = styleText(region, tag, property)) return std::optional(withoutPixels(*css));
        return std::optional<QString>();
    };
    CheckBox1->setChecked(tag.attribute("BORDER") != nullptr || styleText(region, tag, u"border"));
    CheckBox3->setChecked(text("CELLSPACING", u"border-spacing").has_value());
    Edit2->setText(text("CELLSPACING", u"border-spacing").value_or(QString()));
    // HTML5 mode pads the cells, not the table.
    std::optional<QString> padding = attributeText(region, tag, "CELLPADDING");
    if (!padding)
        if (const auto css = firstCellStyle(tableOnPage(target), tag, u"padding"))
            padding = withoutPixels(*css);
    CheckBox4->setChecked(padding.has_value());
    Edit3->setText(padding.value_or(QString()));
    CheckBox5->setChecked(text("WIDTH", u"width") || text("HEIGHT", u"height"));
    Edit5->setText(text("WIDTH", u"width").value_or(QString()));
    Edit4->setText(text("HEIGHT", u"height").value_or(QString()));
    const auto caption = captionAfter(region, tag);
    CheckBox2->setChecked(caption.has_value());
    if (caption)
        Edit1->setText(QString::fromUtf8(
            region.sliced(caption->text.start, caption->text.end - caption->text.start)));
    // The boxes show the table's own rows and columns. They cannot change them: rows that
    // differ in their cells, spans and contents are not rebuilt from two numbers.
    const TableShape shape = tableShape(tableOnPage(target), tag);
    ComboBox1->setEditText(QString::number(shape.rows));
    ComboBox2->setEditText(QString::number(shape.columns));
    ComboBox1->setEnabled(false);
    ComboBox2->setEnabled(false);
    filledCaptionText_ = Edit1->text();
    filledPadding_ = paddingGiven();
}

std::optional<QString> TTables::paddingGiven() const {
    if (!CheckBox4->isChecked() || Edit3->text().isEmpty()) return std::nullopt;
    return Edit3->text();
}

void TTables::writeEdit() {
    const QByteArray region = edit_.target().bytes;
    const auto tag = startTagAt(region, 0, region.size());
    RichEdit* e = edit_.target().editor;
    if (!tag || e == nullptr) return;
    QByteArray out = edit_.changedStartTag();
    QByteArray rest = region.sliced(tag->end);
    const auto caption = captionAfter(region, *tag);
    const qsizetype offset = tag->end;
    if (caption && !CheckBox2->isChecked()) {
        rest.remove(0, caption->end - offset); // the caption goes with the line break before it
    } else if (caption && Edit1->text() != filledCaptionText_) {
        rest.replace(caption->text.start - offset, caption->text.end - caption->text.start,
                     Edit1->text().toUtf8());
    } else if (!caption && CheckBox2->isChecked()) {
        rest.prepend((e->lineBreak() + QStringLiteral("<CAPTION>") + Edit1->text() +
                      QStringLiteral("</CAPTION>"))
                         .toUtf8());
    }
    // The padding stands in the cells in HTML5 and in the table's CELLPADDING otherwise; a
    // padding changed in one form takes the other away.
    Beside cells;
    if (const std::optional<QString> now = paddingGiven(); now != filledPadding_) {
        const bool html5 = writeHtml5();
        if (html5 && tag->attribute("CELLPADDING") != nullptr)
            out = withChangedStartTag(out, {{"CELLPADDING", AttributeChange::Kind::Remove, {}}});
        const std::optional<QString> css =
            html5 && now ? std::optional(cssLength(*now)) : std::nullopt;
        cells = [css](const RichEdit& editor, qsizetype at) {
            const QByteArrayView table = tableAt(editor, at);
            std::vector<TagReplacement> edits;
            if (const auto start = startTagAt(table, 0, table.size()))
                for (TagReplacement r : cellsWithPadding(table, *start, css))
                    edits.push_back({at + r.start, at + r.end, std::move(r.bytes)});
            return edits;
        };
    }
    edit_.write(out + rest, cells);
}

void TTables::BitBtn1Click() {
    if (edit_.active()) {
        writeEdit();
        // The counts showed the table's own shape; nothing wrote them.
        ComboBox1->setEditText(QStringLiteral("1"));
        ComboBox2->setEditText(QStringLiteral("1"));
        ComboBox1->setEnabled(true);
        ComboBox2->setEnabled(true);
        hide();
        return;
    }
    // Both counts are read and checked before the document is touched, so a wrong number
    // leaves the page exactly as it was.
    const int rows = toInteger(ComboBox1->currentText());
    const int columns = toInteger(ComboBox2->currentText());
    checkTableSize(rows, columns);
    if (documentHost() == nullptr || documentHost()->activeDocument() == nullptr) return;

    TableSpec table = spec();
    table.rows = rows;
    table.columns = columns;
    const QStringList lines = writeHtml5() ? tableLines5(table) : tableLines(table);

    // The table lines come out as if the text behind the caret (a selection included) were set
    // aside, the lines added at the end and the text put back behind them.
    withActiveEditor([&](RichEdit& e) { e.insertLinesBeforeTail(lines); });
    BitBtn2Click();
}

void TTables::BitBtn2Click() {
    edit_.end();
    ComboBox1->setEnabled(true);
    ComboBox2->setEnabled(true);
    FormCreate();
    hide();
}

void TTables::setExtraHtmlWindow(TXTables* window) {
    extraHtml_.handOver(window);
}

void TTables::BitBtn3Click() {
    extraHtml_.show();
}

} // namespace bv
