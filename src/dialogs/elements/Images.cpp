#include "dialogs/elements/Images.h"

#include "dialogs/elements/ElementHtml.h"
#include "dialogs/elements/XImage1.h"
#include "dialogs/elements/XImage2.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace bv {

namespace {

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& accessible) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    radio->setAccessibleName(accessible);
    return radio;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// A check box or radio button with the label that names it to its right.
QHBoxLayout* labelled(QWidget* box, QLabel* label) {
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(label, 1);
    label->setBuddy(box);
    return row;
}

} // namespace

TImageAdd::TImageAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TImageAdd"), QStringLiteral("Insert image")),
      PageControl1(new QTabWidget(this)) {
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- Image file ----
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    Label1 = makeLabel(page1, "Label1", QStringLiteral("Enter the image file (Gif or Jpeg):"));
    BitBtn3 = makeButton(page1, "BitBtn3", QStringLiteral("Extra HTML"));
    Label2 = makeLabel(page1, "Label2", QStringLiteral("Use image located on disk:"));
    RadioButton1 = makeRadio(page1, "RadioButton1", Label2->text());
    Edit1 = makeEdit(page1, "Edit1", QStringLiteral("Where is the image file located?"));
    SpeedButton1 = new QToolButton(page1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/Open.svg")));
    Label3 = makeLabel(page1, "Label3", QStringLiteral("Use image located on the web:"));
    RadioButton2 = makeRadio(page1, "RadioButton2", Label3->text());
    Label4 = makeLabel(page1, "Label4", QStringLiteral("HTTP://"));
    Edit2 = makeEdit(page1, "Edit2", QStringLiteral("Enter URL to image file"));
    CheckBox1 = makeCheck(page1, "CheckBox1", QStringLiteral("(optional)"));
    Label5 = makeLabel(page1, "Label5", QStringLiteral("Alternative text:"));
    Edit3 =
        makeEdit(page1, "Edit3", QStringLiteral("Alternative text in case the image doesn't load"));

    auto* head1 = new QHBoxLayout;
    head1->addWidget(Label1, 1);
    head1->addWidget(BitBtn3);
    auto* disk = new QHBoxLayout;
    disk->addSpacing(20);
    disk->addWidget(Edit1, 1);
    disk->addWidget(SpeedButton1);
    auto* web = new QHBoxLayout;
    web->addSpacing(20);
    web->addWidget(Label4);
    web->addWidget(Edit2, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Label5);
    alt->addWidget(CheckBox1);
    alt->addStretch(1);
    auto* l1 = new QVBoxLayout(page1);
    l1->addLayout(head1);
    l1->addLayout(labelled(RadioButton1, Label2));
    l1->addLayout(disk);
    l1->addLayout(labelled(RadioButton2, Label3));
    l1->addLayout(web);
    l1->addLayout(alt);
    l1->addWidget(Edit3);
    l1->addStretch(1);

    // ---- Display options ----
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    Label6 = makeLabel(page2, "Label6",
                       QStringLiteral("Select and set the display options you prefer:"));
    CheckBox5 = makeCheck(page2, "CheckBox5", QStringLiteral("Height (pixels)"));
    Edit6 = makeEdit(page2, "Edit6", QStringLiteral("Enter image height"));
    CheckBox4 = makeCheck(page2, "CheckBox4", QStringLiteral("Width (pixels)"));
    Edit7 = makeEdit(page2, "Edit7", QStringLiteral("Enter image width"));
    CheckBox2 = makeCheck(page2, "CheckBox2", QStringLiteral("Border thickness"));
    ComboBox2 = makeCombo(page2, "ComboBox2",
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")},
                          QStringLiteral("1"), QStringLiteral("Select border width. "));
    CheckBox3 = makeCheck(page2, "CheckBox3", QStringLiteral("Alignment"));
    ComboBox1 = makeCombo(
        page2, "ComboBox1",
        {QStringLiteral("middle"), QStringLiteral("left"), QStringLiteral("right"),
         QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("texttop"),
         QStringLiteral("baseline"), QStringLiteral("absmiddle"), QStringLiteral("absbottom")},
        QStringLiteral("middle"), QStringLiteral("How do you want to align the image?"));
    CheckBox6 = new QCheckBox(page2);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    Label7 = makeLabel(page2, "Label7", QStringLiteral("Empty space between image and text:"));
    CheckBox6->setAccessibleName(Label7->text());
    Label8 = makeLabel(page2, "Label8", QStringLiteral("Horizontal (pixels):"));
    Edit4 =
        makeEdit(page2, "Edit4", QStringLiteral("Free space between image and text (horizontal)"));
    Label9 = makeLabel(page2, "Label9", QStringLiteral("Vertical (pixels):"));
    Edit5 =
        makeEdit(page2, "Edit5", QStringLiteral("Free space between image and text (vertical)"));

    auto* grid = new QGridLayout;
    grid->addWidget(CheckBox5, 0, 0);
    grid->addWidget(Edit6, 0, 1);
    grid->addWidget(CheckBox4, 1, 0);
    grid->addWidget(Edit7, 1, 1);
    grid->addWidget(CheckBox2, 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(CheckBox3, 3, 0);
    grid->addWidget(ComboBox1, 3, 1);
    auto* spaces = new QGridLayout;
    spaces->addWidget(Label8, 0, 0);
    spaces->addWidget(Edit4, 0, 1);
    spaces->addWidget(Label9, 1, 0);
    spaces->addWidget(Edit5, 1, 1);
    spaces->setContentsMargins(20, 0, 0, 0);
    auto* l2 = new QVBoxLayout(page2);
    l2->addWidget(Label6);
    l2->addLayout(grid);
    l2->addLayout(labelled(CheckBox6, Label7));
    l2->addLayout(spaces);
    l2->addStretch(1);

    // ---- Hyperlink ----
    auto* page3 = new QWidget;
    page3->setObjectName(QStringLiteral("TabSheet3"));
    Label10 = makeLabel(page3, "Label10", QStringLiteral("Create an hyperlink with the image:"));
    Image1 = new QLabel(page3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/Hyperlink.svg")).pixmap(32, 32));
    CheckBox7 = new QCheckBox(page3);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    Label11 = makeLabel(page3, "Label11", QStringLiteral("Make an hyperlink to:"));
    CheckBox7->setAccessibleName(Label11->text());
    BitBtn4 = makeButton(page3, "BitBtn4", QStringLiteral("Extra HTML"));
    ComboBox3 = makeCombo(page3, "ComboBox3",
                          {QStringLiteral("HTTP://"), QStringLiteral("MAILTO:"),
                           QStringLiteral("NEWS:"), QStringLiteral("FTP://"),
                           QStringLiteral("FILE://"), QStringLiteral("GOPHER://")},
                          QStringLiteral("HTTP://"));
    Edit8 = makeEdit(page3, "Edit8", QStringLiteral("Enter URL to link to"));

    auto* head3 = new QHBoxLayout;
    head3->addWidget(Image1);
    head3->addWidget(Label10, 1);
    auto* linkRow = labelled(CheckBox7, Label11);
    linkRow->addWidget(BitBtn4);
    auto* target = new QHBoxLayout;
    target->addWidget(ComboBox3);
    target->addWidget(Edit8, 1);
    auto* l3 = new QVBoxLayout(page3);
    l3->addLayout(head3);
    l3->addLayout(linkRow);
    l3->addLayout(target);
    l3->addStretch(1);

    PageControl1->addTab(page1, QStringLiteral("Image file"));
    PageControl1->addTab(page2, QStringLiteral("Display options"));
    PageControl1->addTab(page3, QStringLiteral("Hyperlink"));

    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Continue"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Cancel"));
    BitBtn1->setDefault(true);
    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    Edit1->setMinimumWidth(260);

    resetFields();

    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    connect(RadioButton1, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton1->isChecked()) RadioButton1Click();
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, guarded([this] {
                if (RadioButton2->isChecked()) RadioButton2Click();
            }));
    connect(CheckBox1, &QCheckBox::toggled, this, guarded([this] { CheckBox1Click(); }));
    connect(CheckBox2, &QCheckBox::toggled, this, guarded([this] { CheckBox2Click(); }));
    connect(CheckBox3, &QCheckBox::toggled, this, guarded([this] { CheckBox3Click(); }));
    connect(CheckBox4, &QCheckBox::toggled, this, guarded([this] { CheckBox4Click(); }));
    connect(CheckBox5, &QCheckBox::toggled, this, guarded([this] { CheckBox5Click(); }));
    connect(CheckBox6, &QCheckBox::toggled, this, guarded([this] { CheckBox6Click(); }));
    connect(CheckBox7, &QCheckBox::toggled, this, guarded([this] { CheckBox7Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(); }));
}

void TImageAdd::showDialog() {
    ModelessDialog::showDialog();
    QString selected;
    withActiveEditor([&](RichEdit& e) { selected = e.selText(); });
    Edit3->setText(selected);
}

void TImageAdd::SpeedButton1Click() {
    browseFile(Edit1, QStringLiteral("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"));
}

void TImageAdd::RadioButton1Click() {
    setFieldEnabled(Edit1, true);
    SpeedButton1->setVisible(true);
    setFieldEnabled(Edit2, false);
}

void TImageAdd::RadioButton2Click() {
    setFieldEnabled(Edit1, false);
    SpeedButton1->setVisible(false);
    setFieldEnabled(Edit2, true);
}

void TImageAdd::CheckBox1Click() {
    setFieldEnabled(Edit3, CheckBox1->isChecked());
}
void TImageAdd::CheckBox2Click() {
    setFieldEnabled(ComboBox2, CheckBox2->isChecked());
}
void TImageAdd::CheckBox3Click() {
    setFieldEnabled(ComboBox1, CheckBox3->isChecked());
}
void TImageAdd::CheckBox4Click() {
    setFieldEnabled(Edit7, CheckBox4->isChecked());
}
void TImageAdd::CheckBox5Click() {
    setFieldEnabled(Edit6, CheckBox5->isChecked());
}

void TImageAdd::CheckBox6Click() {
    setFieldEnabled(Edit4, CheckBox6->isChecked());
    setFieldEnabled(Edit5, CheckBox6->isChecked());
}

void TImageAdd::CheckBox7Click() {
    setFieldEnabled(ComboBox3, CheckBox7->isChecked());
    setFieldEnabled(Edit8, CheckBox7->isChecked());
}

ImageElement TImageAdd::element() const {
    ImageElement image;
    image.fromDisk = RadioButton1->isChecked();
    image.source = image.fromDisk ? Edit1->text() : Edit2->text();
    image.extraHtml = ImageExtraHtml;
    if (CheckBox1->isChecked()) image.alt = Edit3->text();
    if (CheckBox5->isChecked()) image.height = Edit6->text();
    if (CheckBox4->isChecked()) image.width = Edit7->text();
    image.spacing = CheckBox6->isChecked();
    if (image.spacing) {
        image.hspace = Edit4->text();
        image.vspace = Edit5->text();
    }
    image.border = CheckBox2->isChecked() ? ComboBox2->currentText() : QStringLiteral("0");
    if (CheckBox3->isChecked()) image.align = ComboBox1->currentText();
    image.link = CheckBox7->isChecked();
    if (image.link) {
        image.linkScheme = ComboBox3->currentText();
        image.linkUrl = Edit8->text();
        image.linkExtraHtml = ImageLinkExtraHtml;
    }
    return image;
}

void TImageAdd::BitBtn1Click() {
    const QString html = imageHtml(element());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    BitBtn2Click();
}

void TImageAdd::BitBtn2Click() {
    resetFields();
    hide();
}

void TImageAdd::BitBtn3Click() {
    if (auto* x = parentWidget() ? parentWidget()->findChild<TXImages1*>() : nullptr)
        x->showDialog();
}

void TImageAdd::BitBtn4Click() {
    if (auto* x = parentWidget() ? parentWidget()->findChild<TXImages2*>() : nullptr)
        x->showDialog();
}

void TImageAdd::resetFields() {
    PageControl1->setCurrentIndex(0);
    RadioButton1->setChecked(true);
    RadioButton1Click();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    for (QCheckBox* box :
         {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        box->setChecked(false);
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->clear();
    ComboBox1->setEditText(QStringLiteral("middle"));
    ComboBox2->setEditText(QStringLiteral("1"));
    ComboBox3->setEditText(QStringLiteral("HTTP://"));
    CheckBox1Click();
    CheckBox2Click();
    CheckBox3Click();
    CheckBox4Click();
    CheckBox5Click();
    CheckBox6Click();
    CheckBox7Click();
}

} // namespace bv
