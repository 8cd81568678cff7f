#include "dialogs/structures/FormsAdd.h"

#include "platform/DialogFields.h"

#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/StructureHtml.h"
#include "dialogs/structures/XForm.h"
#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bv {

QString FormTail() {
    if (documentHost() == nullptr) return {};
    for (TEditForm* d : documentHost()->documents())
        if (d->Editor->holding()) return d->Editor->heldText();
    return {};
}

namespace {

QFrame* panel(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return f;
}

QComboBox* editableBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

// Whether the text holds these bytes (all ASCII), without copying a large page.
bool holds(QByteArrayView text, QByteArrayView what) {
    return text.indexOf(what) >= 0;
}

} // namespace

TFormAdd::TFormAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFormAdd"), QStringLiteral("Create a Form")) {
    RadioButton1 = named(new QRadioButton(QStringLiteral("Create new form"), this), "RadioButton1");
    RadioButton2 =
        named(new QRadioButton(QStringLiteral("Use excisting form"), this), "RadioButton2");
    auto* which = new QButtonGroup(this);
    which->addButton(RadioButton1);
    which->addButton(RadioButton2);

    QFrame* methodBox = panel(this);
    Label2 = named(new QLabel(QStringLiteral("Form method:"), methodBox), "Label2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Post"), methodBox), "RadioButton3");
    RadioButton4 = named(new QRadioButton(QStringLiteral("Get"), methodBox), "RadioButton4");
    auto* method = new QButtonGroup(this);
    method->addButton(RadioButton3);
    method->addButton(RadioButton4);
    Label3 = named(new QLabel(QStringLiteral("Action:"), methodBox), "Label3");
    ComboBox2 = editableBox(methodBox, "ComboBox2",
                            {QStringLiteral("MAILTO:"), QStringLiteral("HTTP://"),
                             QStringLiteral("NEWS:"), QStringLiteral("FTP://"),
                             QStringLiteral("FILE://"), QStringLiteral("GOPHER://")});
    Edit1 = named(new QLineEdit(methodBox), "Edit1");

    QFrame* kindBox = panel(this);
    Label1 = named(new QLabel(QStringLiteral("Select component to add:"), kindBox), "Label1");
    ComboBox1 = editableBox(kindBox, "ComboBox1", componentKinds());
    const QString kindHint = QStringLiteral("Select the component you want to add to the form");
    ComboBox1->setToolTip(kindHint);
    ComboBox1->setStatusTip(kindHint);
    BitBtn4 = named(new QPushButton(QStringLiteral("Extra HTML"), this), "BitBtn4");

    Label4 = named(new QLabel(QStringLiteral("Name:"), this), "Label4");
    Name = named(new QLineEdit(this), "Name");
    Label5 = named(new QLabel(QStringLiteral("Size:"), this), "Label5");
    Size = named(new QLineEdit(this), "Size");
    Label6 = named(new QLabel(QStringLiteral("Value:"), this), "Label6");
    Value = named(new QLineEdit(this), "Value");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Checked"), this), "CheckBox1");
    Label7 = named(new QLabel(QStringLiteral("Rows:"), this), "Label7");
    Rows = named(new QLineEdit(this), "Rows");
    Label8 = named(new QLabel(QStringLiteral("Columns:"), this), "Label8");
    Columns = named(new QLineEdit(this), "Columns");
    CheckBox2 = named(new QCheckBox(QStringLiteral("Multiselect"), this), "CheckBox2");

    BitBtn1 = named(new QPushButton(QStringLiteral("Add component"), this), "BitBtn1");
    BitBtn3 = named(new QPushButton(QStringLiteral("Done"), this), "BitBtn3");
    BitBtn2 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn2");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setAutoDefault(false);
    BitBtn3->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioButton1);
    top->addWidget(RadioButton2);
    top->addStretch(1);

    auto* methodGrid = new QGridLayout(methodBox);
    methodGrid->addWidget(Label2, 0, 0);
    auto* methods = new QHBoxLayout;
    methods->addWidget(RadioButton3);
    methods->addWidget(RadioButton4);
    methods->addStretch(1);
    methodGrid->addLayout(methods, 0, 1);
    methodGrid->addWidget(Label3, 1, 0);
    auto* action = new QHBoxLayout;
    action->addWidget(ComboBox2);
    action->addWidget(Edit1, 1);
    methodGrid->addLayout(action, 1, 1);

    auto* kindLayout = new QHBoxLayout(kindBox);
    kindLayout->addWidget(Label1);
    kindLayout->addWidget(ComboBox1, 1);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kindBox, 1);
    kindRow->addWidget(BitBtn4);

    auto* fields = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, Name, Label5, Size, Label6, Value, CheckBox1,
                                         Label7, Rows, Label8, Columns, CheckBox2})
        fields->addWidget(w);
    fields->addStretch(1);

    auto* buttons = buttonRow({BitBtn1, BitBtn3, BitBtn2}, true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(methodBox);
    layout->addLayout(kindRow);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    const QList<QWidget*> order{RadioButton1, RadioButton2, RadioButton3, RadioButton4, ComboBox2,
                                Edit1,        Name,         Size,         Value,        CheckBox1,
                                Rows,         Columns,      CheckBox2,    BitBtn1,      BitBtn3,
                                BitBtn2,      ComboBox1,    BitBtn4};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ComboBox1, &QComboBox::editTextChanged, this, guarded([this] { ComboBox1Change(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(); }));

    FormCreate();
}

void TFormAdd::FormCreate() {
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    ComboBox2->setEditText(QStringLiteral("MAILTO:"));
    Edit1->clear();
    ComboBox1->setEditText(QStringLiteral("Textbox"));
    setKindLayout(QStringLiteral("Textbox"));
    for (QLineEdit* e : {Name, Size, Value, Rows, Columns})
        e->clear();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

void TFormAdd::setKindLayout(const QString& kind) {
    const bool sized = kind == QLatin1String("Textbox") || kind == QLatin1String("Passwordbox") ||
                       kind == QLatin1String("Listbox");
    const bool valued = kind == QLatin1String("Radiobutton") || kind == QLatin1String("Checkbox");
    const bool area = kind == QLatin1String("Textarea");
    const bool button =
        kind == QLatin1String("Submit button") || kind == QLatin1String("Reset button");
    Label4->setText(button ? QStringLiteral("Caption:") : QStringLiteral("Name:"));
    Label5->setHidden(!sized);
    Size->setHidden(!sized);
    Label6->setHidden(!valued);
    Value->setHidden(!valued);
    CheckBox1->setHidden(!valued);
    Label7->setHidden(!area);
    Rows->setHidden(!area);
    Label8->setHidden(!area);
    Columns->setHidden(!area);
    CheckBox2->setHidden(kind != QLatin1String("Listbox"));
}

void TFormAdd::ComboBox1Change() {
    const QString kind = ComboBox1->currentText();
    if (!componentKinds().contains(kind)) return;
    setKindLayout(kind);
    for (QLineEdit* e : {Name, Size, Value, Rows, Columns})
        e->clear();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

void TFormAdd::settleForm() {
    if (formDocument_.isNull()) return; // its window closed: its text went with it
    if (documentHost() == nullptr || documentHost()->activeDocument() != formDocument_)
        endForm(true);
}

void TFormAdd::endForm(bool caretInFront) {
    disconnect(holdEnded_);
    if (TEditForm* doc = formDocument_) {
        RichEdit& e = *doc->Editor;
        const bool text = !e.heldText().isEmpty();
        const qsizetype junction = e.releaseHeld();
        if (text) e.setSelStart(caretInFront ? junction : e.textLength());
    }
    formDocument_ = nullptr;
}

void TFormAdd::formUndone() {
    disconnect(holdEnded_);
    formDocument_ = nullptr;
    FormCreate();
    hide();
}

void TFormAdd::BitBtn1Click() {
    settleForm();
    TEditForm* doc = documentHost() != nullptr ? documentHost()->activeDocument() : nullptr;
    if (doc == nullptr) return;
    RichEdit& e = *doc->Editor;
    {
        RichEdit::UndoGroup group(&e);
        // The page's whole text counts, the text held behind the form with it.
        const bool startTag = RadioButton1->isChecked() && !holds(e.utf8(), "<FORM ") &&
                              !e.heldText().contains(QLatin1String("<FORM "));
        // The first component of a form takes out the text behind the caret (behind the start
        // tag, which replaces the selection); later ones go to the end of the page, in front
        // of the held text. The text is taken out first, so that the mark of its taking out
        // begins the undo step of this component.
        if (e.heldText().isEmpty())
            e.holdTail(startTag ? e.selStart() + e.selLength() : e.selStart());
        if (startTag)
            e.insertAtCaret(formStartTag({FormExtraHtml, RadioButton3->isChecked(),
                                          ComboBox2->currentText(), Edit1->text()}));
        if (formDocument_ != doc) {
            formDocument_ = doc;
            holdEnded_ = connect(&e, &RichEdit::holdEnded, this, guarded([this] { formUndone(); }));
        }
        ComponentSpec spec;
        spec.name = Name->text();
        spec.size = Size->text();
        spec.value = Value->text();
        spec.checked = CheckBox1->isChecked();
        spec.rows = Rows->text();
        spec.columns = Columns->text();
        spec.multiselect = CheckBox2->isChecked();
        if (const auto line = componentLine(ComboBox1->currentText(), spec)) e.appendLine(*line);
    }
    if (ComboBox1->currentText() == QLatin1String("Listbox") && parentWidget() != nullptr) {
        if (auto* items = parentWidget()->findChild<TListboxs*>()) {
            items->showDialog();
            const QRect mine = frameGeometry();
            items->move(mine.right() + 1, mine.top());
        }
    }
}

void TFormAdd::BitBtn3Click() {
    settleForm();
    // The end tag is one step of the undo history; the held text goes back behind it outside
    // the history, so undoing Done takes the end tag away and leaves the text in the page.
    withActiveEditor([](RichEdit& e) {
        // A held text belongs to the active page here: settleForm() saw to that.
        if (!e.heldText().contains(QLatin1String("</FORM>")))
            e.appendLine(QStringLiteral("</FORM>"));
    });
    endForm(false);
    FormCreate();
    hide();
}

void TFormAdd::BitBtn2Click() {
    settleForm();
    endForm(false);
    FormCreate();
    hide();
}

void TFormAdd::BitBtn4Click() {
    if (parentWidget() == nullptr) return;
    if (auto* x = parentWidget()->findChild<TXForms*>()) x->showDialog();
}

} // namespace bv
