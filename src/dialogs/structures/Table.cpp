#include "dialogs/structures/Table.h"

#include "platform/DialogFields.h"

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

namespace bv {

namespace {

QComboBox* countBox(QWidget* parent, const char* name, const QString& hint) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 6; ++i)
        box->addItem(QString::number(i));
    setHint(box, hint);
    return box;
}

QFrame* panel(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return f;
}

} // namespace

TTables::TTables(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TTables"), QStringLiteral("Create table")) {
    Label1 = named(boldLabel(QStringLiteral("Table settings:"), this), "Label1");
    Label3 = named(new QLabel(QStringLiteral("Number of rows:"), this), "Label3");
    ComboBox1 = countBox(this, "ComboBox1", QStringLiteral("Enter number of rows in table"));
    Label4 = named(new QLabel(QStringLiteral("Number of columns:"), this), "Label4");
    ComboBox2 = countBox(this, "ComboBox2", QStringLiteral("Enter number of columns in table"));
    Label2 = named(boldLabel(QStringLiteral("Extra options:"), this), "Label2");
    BitBtn3 = named(new QPushButton(QStringLiteral("Extra HTML"), this), "BitBtn3");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Border"), this), "CheckBox1");
    setHint(CheckBox1, QStringLiteral("Check to display a border"));
    CheckBox2 = named(new QCheckBox(QStringLiteral("Caption:"), this), "CheckBox2");
    setHint(CheckBox2, QStringLiteral("The caption appears at the top of the table"));
    Edit1 = named(new QLineEdit(this), "Edit1");
    CheckBox3 = named(new QCheckBox(QStringLiteral("Cellspacing:"), this), "CheckBox3");
    Edit2 = named(new QLineEdit(this), "Edit2");
    setHint(Edit2, QStringLiteral("Empty space between the cells"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("Cellpadding:"), this), "CheckBox4");
    Edit3 = named(new QLineEdit(this), "Edit3");
    setHint(Edit3, QStringLiteral("Empty space in the cell"));
    CheckBox5 = named(new QCheckBox(this), "CheckBox5");
    Label5 = named(new QLabel(QStringLiteral("Table height:"), this), "Label5");
    Edit4 = named(new QLineEdit(this), "Edit4");
    setHint(Edit4, QStringLiteral("Enter table height"));
    Label6 = named(new QLabel(QStringLiteral("Table width:"), this), "Label6");
    Edit5 = named(new QLineEdit(this), "Edit5");
    setHint(Edit5, QStringLiteral("Enter table width"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Create table"), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        b->setAutoDefault(false);
    BitBtn1->setDefault(true);

    // First group: the two counts side by side.
    QFrame* settings = panel(this);
    auto* counts = new QGridLayout(settings);
    counts->addWidget(Label1, 0, 0, 1, 2);
    counts->addWidget(Label3, 1, 0);
    counts->addWidget(Label4, 1, 1);
    counts->addWidget(ComboBox1, 2, 0);
    counts->addWidget(ComboBox2, 2, 1);

    // Second group: Extra HTML, the border and caption row, then the two boxes of sizes.
    QFrame* options = panel(this);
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
    QFrame* cells = panel(options);
    auto* cellGrid = new QGridLayout(cells);
    cellGrid->addWidget(CheckBox3, 0, 0);
    cellGrid->addWidget(Edit2, 0, 1);
    cellGrid->addWidget(CheckBox4, 1, 0);
    cellGrid->addWidget(Edit3, 1, 1);
    QFrame* size = panel(options);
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(options);
    layout->addLayout(buttons);

    const QList<QWidget*> order{ComboBox1, ComboBox2, CheckBox1, CheckBox2, Edit1,
                                CheckBox3, Edit2,     CheckBox4, Edit3,     CheckBox5,
                                Edit4,     Edit5,     BitBtn3,   BitBtn1,   BitBtn2};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(CheckBox2, &QCheckBox::toggled, this, guarded([this] { CheckBox2Click(); }));
    connect(CheckBox3, &QCheckBox::toggled, this, guarded([this] { CheckBox3Click(); }));
    connect(CheckBox4, &QCheckBox::toggled, this, guarded([this] { CheckBox4Click(); }));
    connect(CheckBox5, &QCheckBox::toggled, this, guarded([this] { CheckBox5Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));

    FormCreate();
}

void TTables::FormCreate() {
    ComboBox1->setEditText(QStringLiteral("1"));
    ComboBox2->setEditText(QStringLiteral("1"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->setChecked(false);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    CheckBox2Click();
    CheckBox3Click();
    CheckBox4Click();
    CheckBox5Click();
}

void TTables::CheckBox2Click() {
    setFieldEnabled(Edit1, CheckBox2->isChecked());
}
void TTables::CheckBox3Click() {
    setFieldEnabled(Edit2, CheckBox3->isChecked());
}
void TTables::CheckBox4Click() {
    setFieldEnabled(Edit3, CheckBox4->isChecked());
}

void TTables::CheckBox5Click() {
    setFieldEnabled(Edit4, CheckBox5->isChecked());
    setFieldEnabled(Edit5, CheckBox5->isChecked());
}

void TTables::BitBtn1Click() {
    // Both counts are read and checked before the document is touched, so a wrong number
    // leaves the page exactly as it was.
    TableSpec spec;
    spec.rows = toInteger(ComboBox1->currentText());
    spec.columns = toInteger(ComboBox2->currentText());
    checkTableSize(spec.rows, spec.columns);
    if (documentHost() == nullptr || documentHost()->activeDocument() == nullptr) return;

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
    const QStringList lines = tableLines(spec);

    // The table lines come out as if the text behind the caret (a selection included) were set
    // aside, the lines added at the end and the text put back behind them.
    withActiveEditor([&](RichEdit& e) { e.insertLinesBeforeTail(lines); });
    BitBtn2Click();
}

void TTables::BitBtn2Click() {
    FormCreate();
    hide();
}

void TTables::BitBtn3Click() {
    if (parentWidget() == nullptr) return;
    if (auto* x = parentWidget()->findChild<TXTables*>()) x->showDialog();
}

} // namespace bv
