/*
 * Builds a two-tab window in its constructor, and showAbout brings it up. The first tab shows the
 * program's name, version and addresses, the second the licence text read from the program's
 * resources. The button only hides the window, so the same widgets serve the next showAbout.
 */
#include "app/AboutBV.h"

#include "app/Language.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/ModelessDialog.h"
#include "platform/WindowSystem.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bv {

TAboutBV::TAboutBV(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      PageControl1(named(new QTabWidget(this), "PageControl1")) {
    setObjectName(QStringLiteral("TAboutBV"));
    setWindowTitle(tr("About Branvel"));
    setModal(false);
    // Only a close box, which hides the window as "Return to program" does.
    askForTitleBarButtons(this, TitleBarButtons::CloseOnly);

    // Made without a parent: addTab hands the page to the tab widget, which then owns it along
    // with the labels and fields on it.
    auto* page = named(new QWidget, "TabSheet1");
    auto* icon = new QLabel(page);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/branvel.svg")).pixmap(64, 64));
    QLabel* name = makeLabel(page, "", QStringLiteral("Branvel"), LabelStyle::Bold);
    // Starts from the label's own font, so the bold style stays and only the size changes.
    QFont big = name->font();
    big.setPointSize(24);
    name->setFont(big);
    QLabel* version = makeLabel(page, "", tr("version 3.02"));
    QLabel* latest = makeLabel(page, "", tr("For the lastest version goto:"));
    WebSite = makeEdit(page, "WebSite");
    WebSite->setText(QStringLiteral("https://branvel.example.org/"));
    // Read-only rather than disabled, so the address can still be selected and copied.
    WebSite->setReadOnly(true);
    QLabel* comments = makeLabel(page, "", tr("Send your comments and suggestions to:"));
    Email = makeEdit(page, "Email");
    Email->setText(QStringLiteral("feedback@branvel.example.org"));
    Email->setReadOnly(true);
    // The only button: Enter answers it, as Esc does.
    BitBtn1 = makeButton(this, "BitBtn1", tr("Return to program"), ButtonRole::Default);
    auto* layout = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* words = new QVBoxLayout;
    words->addWidget(name);
    words->addWidget(version);
    head->addLayout(words, 1);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addWidget(latest);
    layout->addWidget(WebSite);
    layout->addWidget(comments);
    layout->addWidget(Email);
    // In a translation, a word on the help, which is not translated.
    if (!installedLanguage().isEmpty())
        layout->addWidget(
            makeLabel(page, "HelpLanguage", tr("The help documents are in English.")));
    // Takes up the spare height, which keeps the rows together at the top of the tab.
    layout->addStretch(1);
    PageControl1->addTab(page, QStringLiteral("Branvel"));

    // The licence of the library that expands abbreviations, as the build bundled it.
    auto* emmetPage = named(new QWidget, "TabSheet2");
    auto* emmetLayout = new QVBoxLayout(emmetPage);
    emmetLayout->addWidget(
        makeLabel(emmetPage, "",
                  tr("Expand abbreviation uses Emmet %1 (https://emmet.io), under the MIT "
                     "licence:")
                      .arg(QStringLiteral(BRANVEL_EMMET_VERSION))));
    auto* licence = new QPlainTextEdit(emmetPage);
    licence->setObjectName(QStringLiteral("EmmetLicence"));
    licence->setReadOnly(true);
    QFile text(QStringLiteral(":/emmet/LICENSE"));
    // When the resource cannot be opened, the field still names the licence instead of staying
    // empty.
    licence->setPlainText(text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll())
                                                         : QStringLiteral("MIT License"));
    emmetLayout->addWidget(licence, 1);
    PageControl1->addTab(emmetPage, QStringLiteral("Emmet"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1);
    outer->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { hide(); }));
    setMinimumWidth(340);
}

void TAboutBV::showAbout() {
    // Only a hidden window is sized and centred; one already open stays where the user put it. The
    // size is settled first, because the centre position depends on it.
    if (!isVisible()) {
        adjustSize();
        centreOnScreen(this);
    }
    // For a window already showing, show() changes nothing, and the two calls after it bring it
    // forward and give it the focus.
    show();
    raise();
    activateWindow();
}

} // namespace bv
