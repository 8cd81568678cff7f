/*
 * Collects an image's source, display options and optional link on three pages and turns them into
 * markup, either new at the caret or as changes to an image already on the page. element() is the
 * one reading of the controls for the image: insertion builds its tag from it, and editing
 * compares it, through imageValues, with what fillFrom put in. Two flags steer the automatic size:
 * settingFields_ silences sourceChanged while the dialog fills its own fields, and sizesKept_
 * stops it from replacing a size given by the user or the tag. resetFields brings both modes back
 * to the same starting state.
 */
#include "dialogs/elements/Images.h"

#include "dialogs/elements/ElementHtml.h"
#include "dialogs/elements/ImageFiles.h"
#include "dialogs/elements/XImage1.h"
#include "dialogs/elements/XImage2.h"
#include "document/DocumentHost.h"
#include "document/RichEdit.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bv {

namespace {

// The size of the small picture beside the size fields.
constexpr QSize PreviewBox(96, 96);

} // namespace

// The callback handed to edit_ is stored before the controls exist, since the pages are built in
// the body below; it reads them through imageValues and so must not be called until the
// constructor is done.
TImageAdd::TImageAdd(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TImageAdd"), tr("Insert image")),
      PageControl1(new QTabWidget(this)), edit_([this] { return imageValues(); }) {
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- Image file ----
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    Label1 = makeLabel(page1, "Label1", tr("Enter the image file (Gif or Jpeg):"));
    BitBtn3 = makeButton(page1, "BitBtn3", tr("Extra HTML"));
    source_ = new SourcePicker(
        page1, {tr("Use image located on disk:"), "Label2", tr("Where is the image file located?")},
        {tr("Use image located on the web:"), "Label3", tr("Enter URL to image file")}, "Label4",
        tr("Gif and Jpeg files|*.gif;*.jpg|All files|*.*"), SourcePicker::OtherField::Kept);
    edit_.setSourcePicker(source_, QStringLiteral("HTTP://"));
    CheckBox1 = makeCheck(page1, "CheckBox1", tr("(optional)"));
    Label5 = makeLabel(page1, "Label5", tr("Alternative text:"));
    Edit3 = makeEdit(page1, "Edit3", tr("Alternative text in case the image doesn't load"));

    auto* head1 = new QHBoxLayout;
    head1->addWidget(Label1, 1);
    head1->addWidget(BitBtn3);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Label5);
    alt->addWidget(CheckBox1);
    alt->addStretch(1);
    auto* l1 = new QVBoxLayout(page1);
    l1->addLayout(head1);
    source_->addRowsTo(l1);
    l1->addLayout(alt);
    l1->addWidget(Edit3);
    l1->addStretch(1);

    // ---- Display options ----
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    Label6 = makeLabel(page2, "Label6", tr("Select and set the display options you prefer:"));
    CheckBox5 = makeCheck(page2, "CheckBox5", tr("Height (pixels)"));
    Edit6 = makeEdit(page2, "Edit6", tr("Enter image height"));
    CheckBox4 = makeCheck(page2, "CheckBox4", tr("Width (pixels)"));
    Edit7 = makeEdit(page2, "Edit7", tr("Enter image width"));
    CheckBox2 = makeCheck(page2, "CheckBox2", tr("Border thickness"));
    ComboBox2 = makeCombo(page2, "ComboBox2",
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")},
                          QStringLiteral("1"), tr("Select border width. "));
    CheckBox3 = makeCheck(page2, "CheckBox3", tr("Alignment"));
    ComboBox1 = makeCombo(page2, "ComboBox1",
                          {QStringLiteral("middle"), QStringLiteral("left"),
                           QStringLiteral("right"), QStringLiteral("top"), QStringLiteral("bottom"),
                           QStringLiteral("texttop"), QStringLiteral("baseline"),
                           QStringLiteral("absmiddle"), QStringLiteral("absbottom")},
                          QStringLiteral("middle"), tr("How do you want to align the image?"));
    CheckBox6 = makeCheck(page2, "CheckBox6", QString());
    Label7 = makeLabel(page2, "Label7", tr("Empty space between image and text:"));
    Label8 = makeLabel(page2, "Label8", tr("Horizontal (pixels):"));
    Edit4 = makeEdit(page2, "Edit4", tr("Free space between image and text (horizontal)"));
    Label9 = makeLabel(page2, "Label9", tr("Vertical (pixels):"));
    Edit5 = makeEdit(page2, "Edit5", tr("Free space between image and text (vertical)"));

    auto* grid = new QGridLayout;
    grid->addWidget(CheckBox5, 0, 0);
    grid->addWidget(Edit6, 0, 1);
    grid->addWidget(CheckBox4, 1, 0);
    grid->addWidget(Edit7, 1, 1);
    grid->addWidget(CheckBox2, 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(CheckBox3, 3, 0);
    grid->addWidget(ComboBox1, 3, 1);
    ImagePreview = named(new QLabel(page2), "ImagePreview");
    ImagePreview->setFixedSize(PreviewBox);
    ImagePreview->setAlignment(Qt::AlignCenter);
    ImagePreview->hide();
    // Stands in a third column across the four option rows, hidden until showPicture has something
    // to show.
    grid->addWidget(ImagePreview, 0, 2, 4, 1);
    auto* spaces = new QGridLayout;
    spaces->addWidget(Label8, 0, 0);
    spaces->addWidget(Edit4, 0, 1);
    spaces->addWidget(Label9, 1, 0);
    spaces->addWidget(Edit5, 1, 1);
    spaces->setContentsMargins(20, 0, 0, 0);
    auto* l2 = new QVBoxLayout(page2);
    l2->addWidget(Label6);
    l2->addLayout(grid);
    l2->addLayout(labelledRow(CheckBox6, Label7));
    l2->addLayout(spaces);
    l2->addStretch(1);

    // ---- Hyperlink ----
    auto* page3 = new QWidget;
    page3->setObjectName(QStringLiteral("TabSheet3"));
    Label10 = makeLabel(page3, "Label10", tr("Create an hyperlink with the image:"));
    Image1 = named(new QLabel(page3), "Image1");
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/Hyperlink.svg")).pixmap(32, 32));
    CheckBox7 = makeCheck(page3, "CheckBox7", QString());
    Label11 = makeLabel(page3, "Label11", tr("Make an hyperlink to:"));
    BitBtn4 = makeButton(page3, "BitBtn4", tr("Extra HTML"));
    ComboBox3 = makeCombo(page3, "ComboBox3", linkSchemes(), QStringLiteral("HTTP://"));
    Edit8 = makeEdit(page3, "Edit8", tr("Enter URL to link to"));

    auto* head3 = new QHBoxLayout;
    head3->addWidget(Image1);
    head3->addWidget(Label10, 1);
    auto* linkRow = labelledRow(CheckBox7, Label11);
    linkRow->addWidget(BitBtn4);
    auto* target = new QHBoxLayout;
    target->addWidget(ComboBox3);
    target->addWidget(Edit8, 1);
    auto* l3 = new QVBoxLayout(page3);
    l3->addLayout(head3);
    l3->addLayout(linkRow);
    l3->addLayout(target);
    l3->addStretch(1);

    PageControl1->addTab(page1, tr("Image file"));
    PageControl1->addTab(page2, tr("Display options"));
    PageControl1->addTab(page3, tr("Hyperlink"));

    BitBtn1 = makeButton(this, "BitBtn1", tr("Continue"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}));

    tieFields(CheckBox1, {Edit3});
    tieFields(CheckBox2, {ComboBox2});
    tieFields(CheckBox3, {ComboBox1});
    tieFields(CheckBox4, {Edit7});
    tieFields(CheckBox5, {Edit6});
    tieFields(CheckBox6, {Edit4, Edit5});
    tieFields(CheckBox7, {ComboBox3, Edit8});
    // Runs after the ties, so that the unchecked boxes and their fields start out in step, and
    // before the connections below, so that this first reset triggers none of them.
    resetFields();

    edit_.setEditCaptions(this, BitBtn1, tr("Edit image"), tr("Change image"));
    // textChanged also fires when the program sets the text, so a path that is put in by code
    // counts like a typed one; settingFields_ holds back the cases where the dialog is filling
    // itself.
    connect(source_->diskPath, &QLineEdit::textChanged, this, guarded([this] { sourceChanged(); }));
    connect(source_->disk, &QRadioButton::toggled, this, guarded([this] { sourceChanged(); }));
    // textEdited, unlike textChanged, is not sent for setText. The sizes that sourceChanged fills
    // in therefore do not count as the user's own.
    for (QLineEdit* size : {Edit6, Edit7})
        connect(size, &QLineEdit::textEdited, this, guarded([this] { sizesKept_ = true; }));
    // clicked is likewise not sent for setChecked, so checking these boxes from code leaves
    // sizesKept_ alone.
    for (QCheckBox* box : {CheckBox4, CheckBox5})
        connect(box, &QCheckBox::clicked, this, guarded([this] { sizesKept_ = true; }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guarded([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this] { BitBtn4Click(); }));
}

void TImageAdd::showDialog() {
    // Leaves an open edit first, which also resets the fields, so that no attribute of the edited
    // image ends up in a new one.
    if (edit_.active()) BitBtn2Click();
    ModelessDialog::showDialog();
    // A proposal: element() takes the text over only when CheckBox1 is checked.
    Edit3->setText(activeSelection());
}

// An unchecked box leaves its value unset, whatever its field still holds. Text that is left in a
// disabled field therefore does not reach the tag.
ImageElement TImageAdd::element() const {
    ImageElement image;
    image.fromDisk = source_->fromDisk();
    image.source = source_->chosenText();
    // A relative address needs a page file to start from; without one the source stays the path as
    // chosen.
    if (image.fromDisk && relativePaths() && !activePageFile().isEmpty()) {
        // The whole address, relative to the page, stands where the path would.
        image.sourceUrl = diskFileUrl(image.source, activePageFile(), true);
    }
    image.extraHtml = ImageExtraHtml;
    if (CheckBox1->isChecked()) image.alt = Edit3->text();
    if (CheckBox5->isChecked()) image.height = Edit6->text();
    if (CheckBox4->isChecked()) image.width = Edit7->text();
    image.spacing = CheckBox6->isChecked();
    if (image.spacing) {
        image.hspace = Edit4->text();
        image.vspace = Edit5->text();
    }
    // The border differs from the other options: unchecked means an explicit 0, not an unset
    // value. fillFrom turns a 0 back into an unchecked box, so both directions agree.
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
    if (edit_.active()) {
        // writeEdit works on the region recorded by edit_, not on the caret, so it must run while
        // that edit is open.
        writeEdit();
        hide();
        return;
    }
    const QString html = writeHtml5() ? imageHtml5(element()) : imageHtml(element());
    withActiveEditor([&](RichEdit& e) { e.insertAtCaret(html); });
    // Cancelling doubles as the clean-up after an insertion: it resets the fields and hides the
    // window.
    BitBtn2Click();
}

void TImageAdd::BitBtn2Click() {
    edit_.end();
    resetFields();
    hide();
}

// Splits a region into link and image. A region that does not start with a link is taken to be the
// image tag itself, and linkEnd stays 0, which is then no position. With a link, the first tag
// after the link's start tag is taken as the image, so the region must be a link whose first inner
// tag is that image. A link without an inner tag or an end tag gives no parts.
std::optional<TImageAdd::ImageParts> TImageAdd::imageParts(QByteArrayView region) {
    auto first = startTagAt(region, 0, region.size());
    if (!first) return std::nullopt;
    if (first->upperName() != "A") return ImageParts{std::nullopt, *first, 0};
    qsizetype at = first->end;
    // Skips text between the link and the image: if the link's start tag ends at 20 and two spaces
    // follow, the search for the image starts at 22.
    while (at < region.size() && region[at] != '<')
        ++at;
    const auto image = startTagAt(region, at, region.size() - at);
    const auto end = endTagOf(region, *first, region.size());
    if (!image || !end) return std::nullopt;
    return ImageParts{*first, *image, *end};
}

std::vector<FieldValue> TImageAdd::imageValues() const {
    // The bv:: is needed because the member of the same name hides the free function.
    return bv::imageValues(element(), edit_.source(), writeHtml5());
}

std::vector<FieldValue> TImageAdd::linkValues() const {
    // Joins scheme and rest again, the reverse of the split in fillFrom.
    return {{"HREF", present(ComboBox3->currentText() + Edit8->text())}};
}

void TImageAdd::editTag(const TagTarget& target) {
    // Tested before the dialog opens, because the callback below dereferences the parts without
    // asking.
    if (!imageParts(target.bytes)) return;
    const bool opened =
        edit_.open(*this, target, [this](const QByteArray& region, const StartTag&) {
            fillFrom(region, *imageParts(region));
        });
    // sourceChanged stayed silent while fillFrom ran, so the picture is shown here. The size
    // fields are left as the tag gave them, even when the file's own size differs.
    if (opened && fillingImageSizes() && source_->fromDisk())
        showPicture(localImagePath(source_->diskPath->text(), target.pageFile));
}

void TImageAdd::fillFrom(const QByteArray& region, const ImageParts& parts) {
    resetFields();
    // Needed although resetFields sets the same flag: its rollback has already restored the
    // earlier value by the time it returns, and the fills below would set off sourceChanged.
    QScopedValueRollback setting(settingFields_, true);
    const StartTag& img = parts.image;
    const auto text = [&](QByteArrayView name) { return attributeText(region, img, name); };
    edit_.fillSource(text("SRC").value_or(QString()));
    // A present value checks the box and goes into the field; an absent one unchecks the box and
    // leaves the default from resetFields, ready if the user checks it later.
    const auto fill = [](QCheckBox* box, QWidget* field, const std::optional<QString>& value) {
        box->setChecked(value.has_value());
        if (!value) return;
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(*value);
        if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(*value);
    };
    const ImageElement image = imageOf(region, img);
    fill(CheckBox1, Edit3, image.alt);
    fill(CheckBox5, Edit6, image.height);
    fill(CheckBox4, Edit7, image.width);
    CheckBox6->setChecked(image.spacing);
    Edit4->setText(image.hspace);
    Edit5->setText(image.vspace);
    fill(CheckBox2, ComboBox2,
         image.border == QStringLiteral("0") ? std::nullopt : std::optional(image.border));
    fill(CheckBox3, ComboBox1, image.align);
    if (parts.link) {
        CheckBox7->setChecked(true);
        const SplitAddress a = splitAddress(
            attributeText(region, *parts.link, "HREF").value_or(QString()), linkSchemes());
        ComboBox3->setEditText(a.scheme);
        Edit8->setText(a.rest);
    }
    // Recorded from the fields rather than from the tag, so that a difference made by splitting
    // and joining the address is not taken for a change by the user.
    filledLink_ = linkValues();
    // One of the two is enough to keep both: for a tag with just a WIDTH, choosing another file
    // fills in neither size. A tag with no size gets both from the new file.
    sizesKept_ = text("HEIGHT").has_value() || text("WIDTH").has_value();
}

void TImageAdd::sourceChanged() {
    if (settingFields_) return;
    // An empty path stands for no preview: the web source is chosen, filling in sizes is off, or
    // the field names no local file. A relative path starts from the page being edited, which need
    // not be the active one.
    const QString path =
        source_->fromDisk() && fillingImageSizes()
            ? localImagePath(source_->diskPath->text(),
                             edit_.active() ? edit_.target().pageFile : activePageFile())
            : QString();
    const std::optional<QSize> size = imagePixelSize(path);
    // Comes before the test of sizesKept_, so the preview follows the file even when the sizes
    // stay. Without a readable image, the empty path removes the old picture.
    showPicture(size ? path : QString());
    if (!size || sizesKept_) return;
    // For a file 640 wide and 480 high, Edit6 gets 480 and Edit7 gets 640. sizesKept_ stays false,
    // so a second file replaces both numbers; once the user types in either field or clicks either
    // box, further files leave them alone.
    CheckBox5->setChecked(true);
    Edit6->setText(QString::number(size->height()));
    CheckBox4->setChecked(true);
    Edit7->setText(QString::number(size->width()));
}

// An image too large for imageThumbnail gives a null picture, so the label is hidden although the
// size fields may be filled in.
void TImageAdd::showPicture(const QString& path) {
    const QPixmap picture = path.isEmpty() ? QPixmap() : imageThumbnail(path, PreviewBox);
    ImagePreview->setPixmap(picture);
    ImagePreview->setVisible(!picture.isNull());
}

void TImageAdd::writeEdit() {
    const QByteArray region = edit_.target().bytes;
    const auto parts = imageParts(region);
    if (!parts) return;
    const StartTag& img = parts->image;
    // Built from the old tag and the differences between the values recorded at filling and those
    // in the fields now, so an untouched field asks for no change.
    const QByteArray image =
        changedTag(region, img, tagChanges(region, img, edit_.filled(), imageValues()));
    QByteArray out;
    // The old link stays: its start tag gets the changes in HREF, and the bytes between it and the
    // image, and from the image to the end of the region, are copied as they were. With the link's
    // tag ending at 20 and the image spanning 22 to 60, the copies are bytes 20 to 22 and
    // everything from 60 on.
    if (parts->link && CheckBox7->isChecked()) {
        out = changedTag(region, *parts->link, changesBetween(filledLink_, linkValues())) +
              region.sliced(parts->link->end, img.start - parts->link->end) + image +
              region.sliced(img.end);
    } else if (CheckBox7->isChecked()) {
        // A link is wanted around an image that had none: written as the dialog writes it.
        const QString address = ComboBox3->currentText() + Edit8->text();
        // image is already in bytes, so the new start tag is converted to UTF-8 before the two are
        // joined. The end tag follows the case of the start tag in either mode.
        out = writeHtml5()
                  ? html5StartTag(QStringLiteral("a"), {{"HREF", address}}, ImageLinkExtraHtml)
                            .toUtf8() +
                        image + "</a>"
                  : (QStringLiteral("<A HREF=\"") + address + QStringLiteral("\" ") +
                     ImageLinkExtraHtml + QStringLiteral(">"))
                            .toUtf8() +
                        image + "</A>";
    } else {
        // With CheckBox7 unchecked the image tag alone replaces the region, which is how a link is
        // removed.
        out = image;
    }
    edit_.write(out);
}

void TImageAdd::setExtraHtmlWindows(TXImages1* image, TXImages2* link) {
    imageExtraHtml_.handOver(image);
    linkExtraHtml_.handOver(link);
}

void TImageAdd::BitBtn3Click() {
    imageExtraHtml_.show();
}

void TImageAdd::BitBtn4Click() {
    linkExtraHtml_.show();
}

// The common starting point of the constructor, cancelling and fillFrom. The texts given to the
// combo boxes at the end repeat the defaults they are built with, so a change to one needs the
// other.
void TImageAdd::resetFields() {
    // Resetting the source can change the disk path and the chosen button, both connected to
    // sourceChanged. The rollback restores the previous value, not simply false, so a caller that
    // has already set the flag keeps it.
    QScopedValueRollback setting(settingFields_, true);
    sizesKept_ = false;
    showPicture(QString());
    PageControl1->setCurrentIndex(0);
    source_->reset();
    Edit3->clear();
    // Unchecked boxes leave their tied fields disabled.
    for (QCheckBox* box :
         {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        box->setChecked(false);
    for (QLineEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->clear();
    ComboBox1->setEditText(QStringLiteral("middle"));
    ComboBox2->setEditText(QStringLiteral("1"));
    ComboBox3->setEditText(QStringLiteral("HTTP://"));
}

} // namespace bv
