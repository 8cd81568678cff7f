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
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bv {

QString FormTail;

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

    // Closing the program asks about every page at once: a held text must be back in its page
    // before that question is asked.
    if (parent != nullptr) parent->installEventFilter(this);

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
    if (formDocument_.isNull()) {
        FormTail.clear(); // its window went without a close: the text went with it
        return;
    }
    if (documentHost() == nullptr || documentHost()->activeDocument() != formDocument_)
        endForm(true);
}

void TFormAdd::endForm(bool caretInFront) {
    if (TEditForm* doc = formDocument_) {
        doc->removeEventFilter(this);
        if (!FormTail.isEmpty()) {
            RichEdit& e = *doc->Editor;
            RichEdit::UndoGroup group(&e);
            const qsizetype junction = releaseTail(doc);
            if (caretInFront) e.setSelStart(junction);
        }
    }
    formDocument_ = nullptr;
    FormTail.clear();
}

// The text taken out runs from the caret (or the selection's start) to the end; it goes back at
// the end. A mark's number is twice the held text's number, plus one for the text put back.
void TFormAdd::holdTail(TEditForm* doc) {
    RichEdit& e = *doc->Editor;
    e.setSelLength(e.textLength() - e.selStart());
    FormTail = e.selText();
    e.insertRaw(QString());
    if (FormTail.isEmpty()) return; // nothing held: nothing an undo could bring back twice
    for (auto it = held_.begin(); it != held_.end();)
        it = it->second.doc.isNull() ? held_.erase(it) : std::next(it);
    heldId_ = ++lastId_;
    held_[heldId_] = Held{FormTail, doc};
    e.addUndoMark(2 * heldId_);
    if (!e.property("bvFormMarks").toBool()) {
        e.setProperty("bvFormMarks", true);
        QPointer<TEditForm> page = doc;
        connect(&e, &RichEdit::undoMarkPassed, this, guarded([this, page](int token, bool undone) {
            if (page) undoMarkPassed(page, token, undone);
        }));
    }
}

qsizetype TFormAdd::releaseTail(TEditForm* doc) {
    RichEdit& e = *doc->Editor;
    const qsizetype junction = e.textLength();
    e.setSelStart(junction);
    e.insertRaw(FormTail);
    if (heldId_ != 0) e.addUndoMark(2 * heldId_ + 1);
    FormTail.clear();
    heldId_ = 0;
    return junction;
}

void TFormAdd::undoMarkPassed(TEditForm* doc, int token, bool undone) {
    const auto it = held_.find(token / 2);
    if (it == held_.end()) return;
    const int id = it->first;
    // Undoing the putting back, or redoing the taking out, leaves the text out of the page.
    const bool takenOut = (token % 2 == 0) != undone;
    if (takenOut) {
        if (heldId_ == id) return;
        if (formDocument_ != nullptr && formDocument_ != doc) endForm(true);
        FormTail = it->second.text;
        heldId_ = id;
        if (formDocument_ != doc) {
            formDocument_ = doc;
            doc->installEventFilter(this);
        }
    } else if (heldId_ == id) {
        // The page has the text again: nothing is held any more.
        FormTail.clear();
        heldId_ = 0;
        if (formDocument_ != nullptr) formDocument_->removeEventFilter(this);
        formDocument_ = nullptr;
    }
}

bool TFormAdd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || delivering_ || formDocument_.isNull() ||
        FormTail.isEmpty())
        return ModelessDialog::eventFilter(watched, event);
    if (watched != formDocument_.data() && watched != parentWidget())
        return ModelessDialog::eventFilter(watched, event);

    // The page is made whole before its close question, so that what is saved or kept is all
    // of it; if the close is refused, the form goes on as before.
    QPointer<TEditForm> doc = formDocument_;
    qsizetype junction = 0;
    {
        RichEdit::UndoGroup group(doc->Editor);
        junction = releaseTail(doc);
        doc->Editor->setSelStart(junction);
    }
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    if (!event->isAccepted() && doc && doc == formDocument_) {
        RichEdit& e = *doc->Editor;
        RichEdit::UndoGroup group(&e);
        e.setSelStart(junction);
        holdTail(doc);
    } else {
        if (doc) doc->removeEventFilter(this);
        formDocument_ = nullptr;
    }
    return true;
}

void TFormAdd::BitBtn1Click() {
    settleForm();
    TEditForm* doc = documentHost() != nullptr ? documentHost()->activeDocument() : nullptr;
    if (doc == nullptr) return;
    RichEdit& e = *doc->Editor;
    {
        RichEdit::UndoGroup group(&e);
        if (RadioButton1->isChecked() && !holds(e.utf8(), "<FORM "))
            e.insertAtCaret(formStartTag({FormExtraHtml, RadioButton3->isChecked(),
                                          ComboBox2->currentText(), Edit1->text()}));
        // The first component of a form takes out the text behind the caret; later ones go
        // to the end of the page, in front of the held text.
        if (FormTail.isEmpty()) holdTail(doc);
        if (formDocument_ != doc) {
            formDocument_ = doc;
            doc->installEventFilter(this);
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
    withActiveEditor([this](RichEdit& e) {
        if (!FormTail.contains(QLatin1String("</FORM>"))) e.appendLine(QStringLiteral("</FORM>"));
        // A held text belongs to the active page here: settleForm() saw to that.
        if (!FormTail.isEmpty() && formDocument_ != nullptr && formDocument_->Editor == &e)
            releaseTail(formDocument_);
        FormTail.clear();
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
