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

// Whether the text holds these bytes (all ASCII), without copying a large page.
bool holds(QByteArrayView text, QByteArrayView what) {
    return text.indexOf(what) >= 0;
}

} // namespace

TFormAdd::TFormAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFormAdd"), QStringLiteral("Create a Form")) {
    RadioButton1 = makeRadio(this, "RadioButton1", QStringLiteral("Create new form"));
    RadioButton2 = makeRadio(this, "RadioButton2", QStringLiteral("Use excisting form"));
    auto* which = new QButtonGroup(this);
    which->addButton(RadioButton1);
    which->addButton(RadioButton2);

    QFrame* methodBox = makeGroupBox(this);
    Label2 = makeLabel(methodBox, "Label2", QStringLiteral("Form method:"));
    RadioButton3 = makeRadio(methodBox, "RadioButton3", QStringLiteral("Post"));
    RadioButton4 = makeRadio(methodBox, "RadioButton4", QStringLiteral("Get"));
    auto* method = new QButtonGroup(this);
    method->addButton(RadioButton3);
    method->addButton(RadioButton4);
    Label3 = makeLabel(methodBox, "Label3", QStringLiteral("Action:"));
    const QStringList actionSchemes{QStringLiteral("MAILTO:"), QStringLiteral("HTTP://"),
                                    QStringLiteral("NEWS:"),   QStringLiteral("FTP://"),
                                    QStringLiteral("FILE://"), QStringLiteral("GOPHER://")};
    ComboBox2 = makeCombo(methodBox, "ComboBox2", actionSchemes, actionSchemes.first(), {},
                          TypedCase::TakesItems);
    Edit1 = makeEdit(methodBox, "Edit1");

    QFrame* kindBox = makeGroupBox(this);
    Label1 = makeLabel(kindBox, "Label1", QStringLiteral("Select component to add:"));
    ComboBox1 = makeCombo(kindBox, "ComboBox1", componentKinds(), componentKinds().first(),
                          QStringLiteral("Select the component you want to add to the form"),
                          TypedCase::TakesItems);
    BitBtn4 = makeButton(this, "BitBtn4", QStringLiteral("Extra HTML"));

    Label4 = makeLabel(this, "Label4", QStringLiteral("Name:"));
    Name = makeEdit(this, "Name");
    Label5 = makeLabel(this, "Label5", QStringLiteral("Size:"));
    Size = makeEdit(this, "Size");
    Label6 = makeLabel(this, "Label6", QStringLiteral("Value:"));
    Value = makeEdit(this, "Value");
    CheckBox1 = makeCheck(this, "CheckBox1", QStringLiteral("Checked"));
    Label7 = makeLabel(this, "Label7", QStringLiteral("Rows:"));
    Rows = makeEdit(this, "Rows");
    Label8 = makeLabel(this, "Label8", QStringLiteral("Columns:"));
    Columns = makeEdit(this, "Columns");
    CheckBox2 = makeCheck(this, "CheckBox2", QStringLiteral("Multiselect"));

    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Add component"));
    BitBtn3 = makeButton(this, "BitBtn3", QStringLiteral("Done"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Cancel"));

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

    auto* buttons = buttonRow({BitBtn1, BitBtn3, BitBtn2}, RowAlign::Centre);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(methodBox);
    layout->addLayout(kindRow);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    bv::setTabOrder({RadioButton1, RadioButton2, RadioButton3, RadioButton4, ComboBox2, Edit1, Name,
                     Size, Value, CheckBox1, Rows, Columns, CheckBox2, BitBtn1, BitBtn3, BitBtn2,
                     ComboBox1, BitBtn4});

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
    if (ComboBox1->currentText() == QLatin1String("Listbox")) {
        if (TListboxs* items = listItems_.get()) {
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
    extraHtml_.show();
}

void TFormAdd::setCompanions(TListboxs* listItems, TXForms* extraHtml) {
    listItems_.handOver(listItems);
    extraHtml_.handOver(extraHtml);
}

} // namespace bv
