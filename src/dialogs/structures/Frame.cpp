#include "dialogs/structures/Frame.h"

#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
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
    auto* button = new QPushButton(sunken);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setAutoDefault(false);
    const QPixmap pm = splitPagePicture(rows, 80, 64);
    button->setIcon(QIcon(pm));
    button->setIconSize(pm.size());
    button->setToolTip(hint);
    button->setStatusTip(hint);
    auto* inner = new QVBoxLayout(sunken);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(button);
    row->addWidget(sunken);
    return button;
}

} // namespace

TFrames::TFrames(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFrames"), QStringLiteral("Create frames")) {
    Label1 = new QLabel(QStringLiteral("Select a frame template:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* pictures = new QHBoxLayout;
    Image1 = picture(this, pictures, "Image1", true, QStringLiteral("Horizontal split"));
    Image2 = picture(this, pictures, "Image2", false, QStringLiteral("Vertical split"));
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(pictures);
    layout->addLayout(buttons);

    connect(Image1, &QPushButton::clicked, this, guarded([this] { Image1Click(); }));
    connect(Image2, &QPushButton::clicked, this, guarded([this] { Image2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
}

// The frames dialogs are created after this one: they are found when a layout is picked.
void TFrames::Image1Click() {
    if (parentWidget() != nullptr)
        if (auto* d = parentWidget()->findChild<TFrames1*>()) d->showDialog();
    hide();
}

void TFrames::Image2Click() {
    if (parentWidget() != nullptr)
        if (auto* d = parentWidget()->findChild<TFrames2*>()) d->showDialog();
    hide();
}

} // namespace bv
