/*
 * Shows a small chooser with two clickable pictures, one for a horizontal split and one for a
 * vertical split. A click opens the matching page dialog and hides the chooser. Those dialogs come
 * from setPageDialogs(), which has to run before a click can open one.
 */
#include "dialogs/structures/Frame.h"

#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {

// A picture in a sunken panel that acts when clicked.
QPushButton* picture(QWidget* parent, QLayout* row, const char* name, bool rows,
                     const QString& hint) {
    auto* sunken = new QFrame(parent);
    sunken->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The button is a child of the sunken frame, not of the dialog, so the frame's layout places
    // it inside the border.
    QPushButton* button = makeButton(sunken, name, QString());
    button->setFlat(true);
    const QPixmap pm = splitPagePicture(rows, 80, 64);
    button->setIcon(QIcon(pm));
    // Without this the button would draw the picture at the style's default icon size instead of
    // 80 by 64.
    button->setIconSize(pm.size());
    setHint(button, hint);
    auto* inner = new QVBoxLayout(sunken);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(button);
    row->addWidget(sunken);
    return button;
}

} // namespace

TFrames::TFrames(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFrames"), tr("Create frames")) {
    Label1 = makeLabel(this, "Label1", tr("Select a frame template:"));
    // This layout gets its owner only when it is added to the main layout below; the frames in it
    // are already children of the dialog.
    auto* pictures = new QHBoxLayout;
    Image1 = picture(this, pictures, "Image1", true, tr("Horizontal split"));
    Image2 = picture(this, pictures, "Image2", false, tr("Vertical split"));
    BitBtn1 = makeButton(this, "BitBtn1", tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(pictures);
    layout->addLayout(buttonRow({BitBtn1}, RowAlign::Centre));

    connect(Image1, &QPushButton::clicked, this, guarded([this] { Image1Click(); }));
    connect(Image2, &QPushButton::clicked, this, guarded([this] { Image2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
}

// The first dialog belongs to Image1 and the second to Image2, so swapping them would swap what
// the pictures open.
void TFrames::setPageDialogs(TFrames1* rows, TFrames2* columns) {
    rows_.handOver(rows);
    columns_.handOver(columns);
}

void TFrames::Image1Click() {
    rows_.show();
    hide();
}

void TFrames::Image2Click() {
    columns_.show();
    hide();
}

} // namespace bv
