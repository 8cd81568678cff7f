/*
 * Builds the window that both frame-set dialogs share and turns its fields into a new page. The
 * constructor creates the controls and words them by the rows flag, which rows_ keeps for the
 * moment of writing. Clicking the create button copies the fields into a FramesSpec, lets
 * framesPageLines build the HTML and puts the joined lines into a fresh document window. Closing
 * only hides the window, so what was typed is still there at the next showing.
 */
#include "dialogs/structures/FramesPage.h"

#include "dialogs/TagEdit.h"
#include "platform/DialogFields.h"

#include "dialogs/structures/StructureHtml.h"
#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/Error.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bv {

// Draws a white page with a black outline and a grey dividing line one third of the way in. For 64
// by 48 the page is 59 by 43 starting at (2, 2), so the line lies at y = 2 + 43 / 3 = 16 for rows,
// or at x = 2 + 59 / 3 = 21 for columns.
QPixmap splitPagePicture(bool rows, int width, int height) {
    QPixmap pm(width, height);
    // A new QPixmap has undefined contents, so without this fill the margin around the page could
    // show stray pixels.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect page(2, 2, width - 5, height - 5);
    p.fillRect(page, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(page);
    p.setPen(QPen(Qt::darkGray, 2));
    if (rows) {
        const int y = page.top() + page.height() / 3;
        p.drawLine(page.left(), y, page.right(), y);
    } else {
        const int x = page.left() + page.width() / 3;
        p.drawLine(x, page.top(), x, page.bottom());
    }
    return pm;
}

FramesPageDialog::FramesPageDialog(QWidget* parent, const QString& className, bool rows)
    : ModelessDialog(parent, className, tr("Create webpage with frames")), rows_(rows) {
    // The frames' places, as the hints name them.
    const QString first = rows ? tr("top") : tr("left");
    const QString second = rows ? tr("bottom") : tr("right");
    const QString sizeLabel = rows ? tr("Frame height:") : tr("Frame width:");
    const auto sizeHint = [&](const QString& which) {
        return rows ? tr("Enter height of %1 frame").arg(which)
                    : tr("Enter the width of the %1 frame").arg(which);
    };

    Image1 = named(new QLabel(this), "Image1");
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setPixmap(splitPagePicture(rows, 64, 48));
    QLabel* unit =
        makeLabel(this, "", rows ? tr("Frameheight in:") : tr("Framewidth in:"), LabelStyle::Bold);
    RadioButton1 = makeRadio(this, "RadioButton1", tr("Percent (%)"));
    RadioButton2 = makeRadio(this, "RadioButton2", tr("Pixels"));
    auto* units = new QButtonGroup(this);
    units->addButton(RadioButton1);
    units->addButton(RadioButton2);
    // An exclusive button group does not check a button by itself. Starting with one checked means
    // that exactly one unit is chosen, and BitBtn1Click needs to read this button alone.
    RadioButton1->setChecked(true);
    QLabel* borderLabel = makeLabel(this, "", tr("Frameborder:"), LabelStyle::Bold);
    // The choices of two words each take an item's spelling when typed in another case.
    const QStringList yesNo{QT_TRANSLATE_NOOP("Choices", "Yes"),
                            QT_TRANSLATE_NOOP("Choices", "No")};
    // QT_TRANSLATE_NOOP only marks the words for translation, so the list passed here holds the
    // English text; framesPageLines compares the chosen key with the English "No".
    ComboBox5 = makeChoiceCombo(this, "ComboBox5", yesNo, yesNo.first(), {}, TypedCase::TakesItems);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    auto* unitBox = new QVBoxLayout;
    unitBox->addWidget(unit);
    unitBox->addWidget(RadioButton1);
    unitBox->addWidget(RadioButton2);
    top->addLayout(unitBox);
    auto* borderBox = new QVBoxLayout;
    borderBox->addWidget(borderLabel);
    borderBox->addWidget(ComboBox5);
    borderBox->addStretch(1);
    top->addLayout(borderBox);
    top->addStretch(1);

    // One numbered box per frame: file, name and size at the left, scrolling and resizing at
    // the right.
    const auto frameBox = [&](const QString& number, const QString& which, QLineEdit*& file,
                              const char* fileName, QLineEdit*& name, const char* nameName,
                              QLineEdit*& size, const char* sizeName, QComboBox*& scrolling,
                              const char* scrollingName, QComboBox*& resizable,
                              const char* resizableName) {
        // The control parameters are references to the member pointers, so each call assigns five
        // members of the class. Until both calls have run, those members hold no valid pointer and
        // must not be used.
        QFrame* box = makeGroupBox(this);
        QLabel* figure = makeLabel(box, "", number, LabelStyle::Bold);
        // A widget's font cannot be altered in place, so a copy is enlarged and handed back.
        QFont big = figure->font();
        big.setPointSize(24);
        figure->setFont(big);
        file = makeEdit(box, fileName, tr("HTML-file to use with %1 frame").arg(which));
        name = makeEdit(box, nameName, tr("Enter name to link with %1 frame").arg(which));
        size = makeEdit(box, sizeName, sizeHint(which));
        const QStringList autoNo{QT_TRANSLATE_NOOP("Choices", "Auto"),
                                 QT_TRANSLATE_NOOP("Choices", "No")};
        scrolling =
            makeChoiceCombo(box, scrollingName, autoNo, autoNo.first(), {}, TypedCase::TakesItems);
        resizable =
            makeChoiceCombo(box, resizableName, yesNo, yesNo.first(), {}, TypedCase::TakesItems);
        auto* grid = new QGridLayout(box);
        // The figure spans grid rows 0 to 2, beside the three edits of its frame.
        grid->addWidget(figure, 0, 0, 3, 1, Qt::AlignTop);
        grid->addWidget(makeLabel(box, "", tr("HTML-file:")), 0, 1);
        grid->addWidget(file, 0, 2);
        grid->addWidget(makeLabel(box, "", tr("Frame name:")), 1, 1);
        grid->addWidget(name, 1, 2);
        grid->addWidget(makeLabel(box, "", sizeLabel), 2, 1);
        grid->addWidget(size, 2, 2);
        grid->addWidget(makeLabel(box, "", tr("Scrolling:")), 0, 3);
        grid->addWidget(scrolling, 0, 4);
        grid->addWidget(makeLabel(box, "", tr("Resizable:")), 1, 3);
        grid->addWidget(resizable, 1, 4);
        return box;
    };
    QFrame* box1 = frameBox(QStringLiteral("1"), first, Edit1, "Edit1", Edit2, "Edit2", Edit3,
                            "Edit3", ComboBox1, "ComboBox1", ComboBox2, "ComboBox2");
    QFrame* box2 = frameBox(QStringLiteral("2"), second, Edit4, "Edit4", Edit5, "Edit5", Edit6,
                            "Edit6", ComboBox3, "ComboBox3", ComboBox4, "ComboBox4");

    BitBtn1 = makeButton(this, "BitBtn1", tr("Create this webpage"), ButtonRole::Default);
    BitBtn2 = makeButton(this, "BitBtn2", tr("Cancel"));

    // Shown only while the dialogs write HTML5.
    Html5Note = makeLabel(this, "Html5Note",
                          tr("HTML5 has no frames: this page is written with the "
                             "frames of HTML 4."));
    Html5Note->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box1);
    layout->addWidget(box2);
    layout->addWidget(Html5Note);
    layout->addLayout(buttonRow({BitBtn1, BitBtn2}, RowAlign::Centre));

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void FramesPageDialog::showDialog() {
    // Asked at each showing rather than once in the constructor, because the same window is shown
    // again after hiding and the markup setting may differ by then.
    Html5Note->setVisible(writeHtml5());
    ModelessDialog::showDialog();
}

void FramesPageDialog::BitBtn1Click() {
    FramesSpec spec;
    spec.rows = rows_;
    // Pixels is simply the case where Percent is not checked.
    spec.percent = RadioButton1->isChecked();
    spec.border = choiceKey(ComboBox5);
    // The initialisers go by position and must follow the member order of FrameSpec: file, name,
    // size, scrolling, resizable. All five are strings, so a swapped pair would still compile and
    // end up in the wrong attribute.
    spec.first = {Edit1->text(), Edit2->text(), Edit3->text(), choiceKey(ComboBox1),
                  choiceKey(ComboBox2)};
    spec.second = {Edit4->text(), Edit5->text(), Edit6->text(), choiceKey(ComboBox3),
                   choiceKey(ComboBox4)};
    // The separator stands between lines only, so ten lines get nine line breaks and the last line
    // ends without one.
    const QString page = framesPageLines(spec).join(QStringLiteral("\r\n"));
    // With no host the window stays open and keeps its fields, since the return comes before
    // hide().
    if (documentHost() == nullptr) return;
    // Always a page of its own: a new document window, emptied of its skeleton.
    TEditForm* doc = documentHost()->newWeb();
    RichEdit& e = *doc->Editor;
    {
        // The braces bound the life of the group: emptying the page and inserting the new text
        // both fall inside it, and it ends before the window is hidden.
        RichEdit::UndoGroup group(&e);
        e.setText(QString());
        e.insertAtCaret(page);
    }
    hide();
}

} // namespace bv
