/*
 * Asks at start-up what to do with pages that have unsaved changes, and turns each way of closing
 * the window into one choice. The constructor lists the pages, one row each, and wires the buttons
 * to click methods that all end in answer(). That stores the choice and closes the dialog, so
 * choice() is to be read after it has finished. The choice covers the whole list, and no record is
 * touched here.
 */
#include "platform/RecoveryWindow.h"

#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/ModelessDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bv {

QString recoveryTime(const QDateTime& when) {
    return formatTime(when, "%x %X");
}

TRecovery::TRecovery(const QList<RecoverablePage>& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TRecovery"));
    setWindowTitle(tr("Recover unsaved pages"));
    setModal(true);

    Label1 = makeLabel(this, "Label1",
                       tr("These pages had changes that were not saved when Branvel last ended. "
                          "Recover opens each of them in a window of its own, as it was typed; the "
                          "files on disk stay as they are. A page whose file another program "
                          "changed or took away since shows a bar above its text, from which you "
                          "can compare it with the file or load the file."));
    Label1->setWordWrap(true);
    Pages = named(new QTreeWidget(this), "Pages");
    Pages->setHeaderLabels({tr("Page"), tr("Last changed"), tr("File on disk")});
    Pages->setRootIsDecorated(false);
    // The rows are for reading only, since one choice applies to all of them; without selection or
    // focus the list also stays out of the Tab order.
    Pages->setSelectionMode(QAbstractItemView::NoSelection);
    Pages->setFocusPolicy(Qt::NoFocus);
    for (const RecoverablePage& page : pages) {
        auto* row =
            new QTreeWidgetItem(Pages, {page.name, recoveryTime(page.lastChanged), page.onDisk});
        row->setToolTip(0, page.name);
    }
    // Left on, this would let the last column take spare width that is meant for the page names in
    // column 0.
    Pages->header()->setStretchLastSection(false);
    Pages->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Pages->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Pages->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    Recover = makeButton(this, "Recover", tr("Recover"), ButtonRole::Default);
    Discard = makeButton(this, "Discard", tr("Discard"));
    Later = makeButton(this, "Later", tr("Later"));
    setHint(Recover, tr("Open each page with its unsaved changes"));
    setHint(Discard, tr("Throw the unsaved changes away"));
    setHint(Later, tr("Keep the unsaved changes and ask again at the next start"));
    connect(Recover, &QPushButton::clicked, this, guarded([this] { RecoverClick(); }));
    connect(Discard, &QPushButton::clicked, this, guarded([this] { DiscardClick(); }));
    connect(Later, &QPushButton::clicked, this, guarded([this] { LaterClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttonRow({Recover, Discard, Later}, RowAlign::Centre));
    resize(640, 300);
    Recover->setFocus();
    centreOnScreen(this);
}

// Closes through done() because reject() is overridden to call LaterClick(), which would lead back
// here without end. Discard gives Accepted just as Recover does, so only choice() tells them
// apart.
void TRecovery::answer(RecoveryChoice c) {
    choice_ = c;
    done(c == RecoveryChoice::Later ? QDialog::Rejected : QDialog::Accepted);
}

} // namespace bv
