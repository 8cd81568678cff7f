#include "app/AboutBV.h"

#include "platform/Error.h"
#include "platform/ModelessDialog.h"
#include "platform/WindowSystem.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bv {

TAboutBV::TAboutBV(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      PageControl1(new QTabWidget(this)), WebSite(new QLineEdit), Email(new QLineEdit),
      BitBtn1(new QPushButton(QStringLiteral("Return to program"), this)) {
    setObjectName(QStringLiteral("TAboutBV"));
    setWindowTitle(QStringLiteral("About Branvel"));
    setModal(false);
    // Only a close box, which hides the window as "Return to program" does.
    askForTitleBarButtons(this, TitleBarButtons::CloseOnly);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    WebSite->setObjectName(QStringLiteral("WebSite"));
    Email->setObjectName(QStringLiteral("Email"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/branvel.svg")).pixmap(64, 64));
    auto* name = new QLabel(QStringLiteral("Branvel"));
    QFont big = name->font();
    big.setPointSize(24);
    big.setBold(true);
    name->setFont(big);
    WebSite->setText(QStringLiteral("https://branvel.example.org/"));
    WebSite->setReadOnly(true);
    Email->setText(QStringLiteral("feedback@branvel.example.org"));
    Email->setReadOnly(true);
    auto* layout = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* words = new QVBoxLayout;
    words->addWidget(name);
    words->addWidget(new QLabel(QStringLiteral("version 3.02")));
    head->addLayout(words, 1);
    layout->addLayout(head);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("For the lastest version goto:")));
    layout->addWidget(WebSite);
    layout->addWidget(new QLabel(QStringLiteral("Send your comments and suggestions to:")));
    layout->addWidget(Email);
    layout->addStretch(1);
    PageControl1->addTab(page, QStringLiteral("Branvel"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1);
    outer->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { hide(); }));
    setMinimumWidth(340);
}

void TAboutBV::showAbout() {
    if (!isVisible()) {
        adjustSize();
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

} // namespace bv
