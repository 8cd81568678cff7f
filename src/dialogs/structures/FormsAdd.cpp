/*
 * Builds a form in a page piece by piece, and also edits a FORM start tag or component already
 * there. The first Add component has the page's editor take out and hold the text behind the
 * insertion point, so that new lines can simply be appended; Done and Cancel both put that text
 * back through endForm(). formDocument_ names the page of the form in progress, and holdEnded_ is
 * the connection that reports a hold ended by undo. Tag edits use edit_ and editedKind_ instead,
 * and editTag() does not start one while a form is in progress.
 */
#include "dialogs/structures/FormsAdd.h"

#include "dialogs/TagEdit.h"
#include "platform/DialogFields.h"

#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/StructureHtml.h"
#include "dialogs/structures/XForm.h"
#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "document/TagText.h"
#include "platform/Error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bv {

QString FormTail() {
    if (documentHost() == nullptr) return {};
    // The first document found holding text wins; the rest are not looked at.
    for (TEditForm* d : documentHost()->documents())
        if (d->Editor->holding()) return d->Editor->heldText();
    return {};
}

namespace {

// The schemes the action box offers, the first one shown at start.
const QStringList ActionSchemes{QStringLiteral("MAILTO:"), QStringLiteral("HTTP://"),
                                QStringLiteral("NEWS:"),   QStringLiteral("FTP://"),
                                QStringLiteral("FILE://"), QStringLiteral("GOPHER://")};

// Whether the text holds these bytes (all ASCII), without copying a large page.
bool holds(QByteArrayView text, QByteArrayView what) {
    // The match is byte for byte, so case counts: upper-case FORM is not found where the page has
    // form.
    return text.indexOf(what) >= 0;
}

// Where a form begins, the text behind it is taken out: never from inside a tag, which the
// form's lines would break. A caret or a selection that begins inside a tag goes behind that
// tag; a selection that ends inside one is given up for a caret at its start.
void stepOutOfTags(RichEdit& e) {
    // The editor counts selections in its own index while tagHolding() works on byte offsets, so
    // positions are converted on the way in and back out.
    const QByteArrayView text = e.utf8();
    const qsizetype start = e.indexToBytes(e.selStart());
    if (const std::optional<TagSpan> tag = tagHolding(text, start)) {
        e.setSelStart(e.bytesToIndex(tag->end));
        return;
    }
    if (e.selLength() == 0) return;
    const qsizetype end = e.indexToBytes(e.selStart() + e.selLength());
    // Setting the start to where it already is looks idle, but it is what drops the selection and
    // leaves a caret.
    if (tagHolding(text, end)) e.setSelStart(e.selStart());
}

} // namespace

TFormAdd::TFormAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFormAdd"), tr("Create a Form")),
      edit_([this] { return tagValues(); }) {
    RadioButton1 = makeRadio(this, "RadioButton1", tr("Create new form"));
    RadioButton2 = makeRadio(this, "RadioButton2", tr("Use excisting form"));
    // Two separate groups keep the new/existing choice independent of the Post/Get choice.
    auto* which = new QButtonGroup(this);
    which->addButton(RadioButton1);
    which->addButton(RadioButton2);

    QFrame* methodBox = makeGroupBox(this);
    Label2 = makeLabel(methodBox, "Label2", tr("Form method:"));
    RadioButton3 = makeRadio(methodBox, "RadioButton3", QStringLiteral("Post"));
    RadioButton4 = makeRadio(methodBox, "RadioButton4", QStringLiteral("Get"));
    auto* method = new QButtonGroup(this);
    method->addButton(RadioButton3);
    method->addButton(RadioButton4);
    Label3 = makeLabel(methodBox, "Label3", tr("Action:"));
    ComboBox2 = makeCombo(methodBox, "ComboBox2", ActionSchemes, ActionSchemes.first(), {},
                          TypedCase::TakesItems);
    Edit1 = makeEdit(methodBox, "Edit1");

    QFrame* kindBox = makeGroupBox(this);
    Label1 = makeLabel(kindBox, "Label1", tr("Select component to add:"));
    ComboBox1 = makeChoiceCombo(kindBox, "ComboBox1", componentKinds(), componentKinds().first(),
                                tr("Select the component you want to add to the form"),
                                TypedCase::TakesItems);
    BitBtn4 = makeButton(this, "BitBtn4", tr("Extra HTML"));

    Label4 = makeLabel(this, "Label4", tr("Name:"));
    Name = makeEdit(this, "Name");
    Label5 = makeLabel(this, "Label5", tr("Size:"));
    Size = makeEdit(this, "Size");
    Label6 = makeLabel(this, "Label6", tr("Value:"));
    Value = makeEdit(this, "Value");
    CheckBox1 = makeCheck(this, "CheckBox1", tr("Checked"));
    Label7 = makeLabel(this, "Label7", tr("Rows:"));
    Rows = makeEdit(this, "Rows");
    Label8 = makeLabel(this, "Label8", tr("Columns:"));
    Columns = makeEdit(this, "Columns");
    CheckBox2 = makeCheck(this, "CheckBox2", tr("Multiselect"));

    BitBtn1 = makeButton(this, "BitBtn1", tr("Add component"));
    BitBtn3 = makeButton(this, "BitBtn3", tr("Done"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));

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

    // The keyboard order departs from the layout: the kind box and Extra HTML come last, behind
    // the three bottom buttons.
    bv::setTabOrder({RadioButton1, RadioButton2, RadioButton3, RadioButton4, ComboBox2, Edit1, Name,
                     Size, Value, CheckBox1, Rows, Columns, CheckBox2, BitBtn1, BitBtn3, BitBtn2,
                     ComboBox1, BitBtn4});

    // This signal also fires on each typed character, so ComboBox1Change() has to cope with
    // half-typed kinds.
    connect(ComboBox1, &QComboBox::editTextChanged, this, guarded([this] { ComboBox1Change(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(); }));

    // Must come after all widgets are made, since it writes to nearly all of the input fields.
    FormCreate();
}

// Puts the fields back to their starting values; the constructor, Done, Cancel, an undone form and
// fillFrom() all use it. It does not touch the form in progress, the tag edit or which controls
// are enabled: endForm() and endEdit() look after those.
void TFormAdd::FormCreate() {
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    ComboBox2->setEditText(QStringLiteral("MAILTO:"));
    Edit1->clear();
    setChoiceKey(ComboBox1, QStringLiteral("Textbox"));
    // Called directly because choosing Textbox may raise no change signal when the box already
    // shows it.
    setKindLayout(QStringLiteral("Textbox"));
    for (QLineEdit* e : {Name, Size, Value, Rows, Columns})
        e->clear();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

// Shows only the fields the kind uses. A Listbox gets Name, Size and Multiselect, a Radiobutton
// gets Name, Value and Checked, and a Textarea gets Name, Rows and Columns. The Name field is
// never hidden; for the submit and reset buttons it is relabelled and takes the caption.
void TFormAdd::setKindLayout(const QString& kind) {
    const bool sized = kind == QLatin1String("Textbox") || kind == QLatin1String("Passwordbox") ||
                       kind == QLatin1String("Listbox");
    const bool valued = kind == QLatin1String("Radiobutton") || kind == QLatin1String("Checkbox");
    const bool area = kind == QLatin1String("Textarea");
    const bool button =
        kind == QLatin1String("Submit button") || kind == QLatin1String("Reset button");
    Label4->setText(button ? tr("Caption:") : tr("Name:"));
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
    const QString kind = choiceKey(ComboBox1);
    // A half-typed kind matches nothing, so the present layout and the entered values stay until
    // the text is a known kind.
    if (!componentKinds().contains(kind)) return;
    setKindLayout(kind);
    // BitBtn1Click() reads every field, hidden or not, so a value left from the previous kind
    // would be passed along with the next component.
    for (QLineEdit* e : {Name, Size, Value, Rows, Columns})
        e->clear();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

// Besides finding the page this may switch windows, which BitBtn2Click() relies on when it ignores
// the result.
TEditForm* TFormAdd::formPage() {
    TEditForm* active = documentHost() != nullptr ? documentHost()->activeDocument() : nullptr;
    // A form whose window closed went with it, its held text too.
    if (formDocument_.isNull()) return active;
    if (formDocument_ != active && formDocument_->mdiArea() != nullptr)
        formDocument_->mdiArea()->setActiveSubWindow(formDocument_);
    return formDocument_;
}

void TFormAdd::endForm() {
    // Disconnected before the release, so that a holdEnded raised while the text goes back cannot
    // run formUndone() in the middle of this.
    disconnect(holdEnded_);
    if (TEditForm* doc = formDocument_) {
        RichEdit& e = *doc->Editor;
        // Has to be read before releaseHeld(), after which the editor no longer holds the text. If
        // nothing was held, the caret stays where it is.
        const bool text = !e.heldText().isEmpty();
        e.releaseHeld();
        if (text) e.setSelStart(e.textLength());
    }
    formDocument_ = nullptr;
}

// Unlike endForm() this releases nothing, because the hold has already ended when the signal
// arrives.
void TFormAdd::formUndone() {
    disconnect(holdEnded_);
    formDocument_ = nullptr;
    FormCreate();
    hide();
}

// Adds one component, starting the form first when needed. Every change to the page happens inside
// the inner block; the window for list items opens only after it.
void TFormAdd::BitBtn1Click() {
    TEditForm* doc = formPage();
    if (doc == nullptr) return;
    RichEdit& e = *doc->Editor;
    {
        // The group lasts until the inner block closes, so taking out the text, the start tag and
        // the component line are undone together.
        RichEdit::UndoGroup group(&e);
        if (e.heldText().isEmpty()) stepOutOfTags(e);
        // The page's whole text counts, the text held behind the form with it.
        // In HTML5 mode its own lower-case start tag counts too.
        const auto holdsForm = [&](QByteArrayView start) {
            // The page is searched as UTF-8 bytes and the held text as a QString, hence two
            // searches for the same start tag.
            return holds(e.utf8(), start) || e.heldText().contains(QLatin1String(start));
        };
        // True only with Create new form chosen and no start tag found. The first click on a page
        // without a form therefore writes one, and the next click finds it and adds just a
        // component.
        const bool startTag = RadioButton1->isChecked() && !holdsForm("<FORM ") &&
                              !(writeHtml5() && holdsForm("<form "));
        // The first component of a form takes out the text behind the caret (behind the start
        // tag, which replaces the selection); later ones go to the end of the page, in front
        // of the held text. The text is taken out first, so that the mark of its taking out
        // begins the undo step of this component.
        if (e.heldText().isEmpty())
            e.holdTail(startTag ? e.selStart() + e.selLength() : e.selStart());
        // With characters 10 to 15 selected, the hold began at 15 and insertAtCaret() now replaces
        // the selection. Without a start tag it began at 10, so the selected text is held with the
        // rest.
        if (startTag) {
            const FormStartSpec form{FormExtraHtml, RadioButton3->isChecked(),
                                     ComboBox2->currentText(), Edit1->text()};
            e.insertAtCaret(writeHtml5() ? formStartTag5(form) : formStartTag(form));
        }
        // formPage() returns formDocument_ itself once that is set, so this runs for the first
        // component only and the signal is connected once per form.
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
        // Either function may return no line for the chosen kind; then nothing is appended.
        if (const auto line = writeHtml5() ? componentLine5(choiceKey(ComboBox1), spec)
                                           : componentLine(choiceKey(ComboBox1), spec))
            e.appendLine(*line);
    }
    if (choiceKey(ComboBox1) == QLatin1String("Listbox")) {
        if (TListboxs* items = listItems_.get()) {
            items->showDialog();
            // QRect::right() is the last column inside the frame, so one more sets the windows
            // side by side without overlap: a frame at 100 that is 400 wide has right() 499, and
            // the items window goes to 500.
            const QRect mine = frameGeometry();
            items->move(mine.right() + 1, mine.top());
        }
    }
}

// A tag edit still open is cancelled first, which also hides the dialog, so showing has to follow.
// A form in progress is left alone and can be continued.
void TFormAdd::showDialog() {
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
}

// Reads the fields as attribute values for the tag being edited; which attributes are listed
// depends on editedKind_, so it has to be set to match the tag before this is called.
std::vector<FieldValue> TFormAdd::tagValues() const {
    if (editedKind_.isEmpty())
        return {
            {"METHOD", RadioButton3->isChecked() ? QStringLiteral("Post") : QStringLiteral("Get")},
            {"ACTION", present(ComboBox2->currentText() + Edit1->text())}};
    const QString& k = editedKind_;
    // For these two kinds the Name field holds the caption, which is the tag's VALUE.
    if (k == QLatin1String("Submit button") || k == QLatin1String("Reset button"))
        return {{"VALUE", present(Name->text())}};
    std::vector<FieldValue> values{{"NAME", present(Name->text())}};
    if (k == QLatin1String("Textbox") || k == QLatin1String("Passwordbox") ||
        k == QLatin1String("Listbox"))
        values.push_back({"SIZE", present(Size->text())});
    if (k == QLatin1String("Radiobutton") || k == QLatin1String("Checkbox")) {
        values.push_back({"VALUE", present(Value->text())});
        // CHECKED, like MULTIPLE below, carries no value: the third member says whether the
        // attribute is there.
        values.push_back({"CHECKED", std::nullopt, CheckBox1->isChecked()});
    }
    if (k == QLatin1String("Textarea")) {
        values.push_back({"ROWS", present(Rows->text())});
        values.push_back({"COLS", present(Columns->text())});
    }
    if (k == QLatin1String("Listbox"))
        values.push_back({"MULTIPLE", std::nullopt, CheckBox2->isChecked()});
    return values;
}

// formDocument_ is a QPointer and turns null when its window is destroyed, so a form whose page is
// gone does not block editing.
void TFormAdd::editTag(const TagTarget& target) {
    // A form in progress holds text out of its page until Done or Cancel.
    if (formDocument_) return noticeBusy(*this);
    edit_.open(*this, target,
               [this](const QByteArray& region, const StartTag& tag) { fillFrom(region, tag); });
}

void TFormAdd::fillFrom(const QByteArray& region, const StartTag& tag) {
    // Starts from the defaults so that nothing from an earlier form or tag remains in the fields.
    FormCreate();
    const auto text = [&](QByteArrayView name) {
        return attributeText(region, tag, name).value_or(QString());
    };
    editedKind_ = formKindOf(region, tag);
    if (editedKind_.isEmpty()) {
        const bool get = text("METHOD").compare(QLatin1String("get"), Qt::CaseInsensitive) == 0;
        (get ? RadioButton4 : RadioButton3)->setChecked(true);
        // The address is split over the two boxes that tagValues() joins again: MAILTO: and me
        // give MAILTO:me.
        const SplitAddress action = splitAddress(text("ACTION"), ActionSchemes);
        ComboBox2->setEditText(action.scheme);
        Edit1->setText(action.rest);
    } else {
        // Must come before the fields are filled, since a change of kind runs ComboBox1Change(),
        // which would wipe them.
        setChoiceKey(ComboBox1, editedKind_); // shows the kind's fields, all empty
        const bool button = editedKind_.endsWith(QLatin1String("button"));
        Name->setText(text(button ? "VALUE" : "NAME"));
        Size->setText(text("SIZE"));
        Value->setText(text("VALUE"));
        // Only the presence of the attribute counts, whatever value it has.
        CheckBox1->setChecked(tag.attribute("CHECKED") != nullptr);
        Rows->setText(text("ROWS"));
        Columns->setText(text("COLS"));
        CheckBox2->setChecked(tag.attribute("MULTIPLE") != nullptr);
    }
    // The kind of a tag being edited is fixed, and no component may be added meanwhile; endEdit()
    // enables both controls again.
    ComboBox1->setEnabled(false);
    BitBtn1->setEnabled(false);
}

// Done and Cancel both leave a tag edit through here. Without it the kind box and Add component
// would stay disabled for the next form.
void TFormAdd::endEdit() {
    edit_.end();
    editedKind_.clear();
    ComboBox1->setEnabled(true);
    BitBtn1->setEnabled(true);
}

void TFormAdd::BitBtn3Click() {
    // A true result means Done belonged to a tag edit; the form steps below are then skipped.
    if (edit_.writeChanges()) {
        endEdit();
        hide();
        return;
    }
    // The end tag is one step of the undo history; the held text goes back behind it outside
    // the history, so undoing Done takes the end tag away and leaves the text in the page.
    if (TEditForm* doc = formPage()) {
        RichEdit& e = *doc->Editor;
        // The group closes with this block, before endForm() runs, which keeps the return of the
        // held text out of the undo step.
        RichEdit::UndoGroup group(&e);
        // An end tag in the held text, in either case, already closes the form, as when components
        // are added in front of it, so no second one is written.
        if (!e.heldText().contains(QLatin1String("</FORM>"), Qt::CaseInsensitive))
            e.appendLine(writeHtml5() ? QStringLiteral("</form>") : QStringLiteral("</FORM>"));
    }
    endForm();
    FormCreate();
    hide();
}

// Cancels a tag edit if one is open, else the form in progress. Component lines already added stay
// in the page; only the held text goes back behind them, and no end tag is written.
void TFormAdd::BitBtn2Click() {
    if (edit_.active()) {
        endEdit();
        FormCreate();
        hide();
        return;
    }
    // Called for its side effect: it brings the form's page to the front before the held text
    // returns to it.
    formPage();
    endForm();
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
