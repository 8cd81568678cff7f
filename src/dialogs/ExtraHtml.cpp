#include "dialogs/ExtraHtml.h"

#include "platform/Error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace bv {

ExtraHtmlForm::ExtraHtmlForm(QWidget* parent, const QString& className, const QString& label,
                             const QString& memoText, QString& value, bool boldLabel)
    : ModelessDialog(parent, className, QStringLiteral("Extra HTML")),
      Label1(new QLabel(label, this)), Memo1(new QPlainTextEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)), value_(value) {
    Label1->setObjectName(QStringLiteral("Label1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    if (boldLabel) {
        QFont f = Label1->font();
        f.setBold(true);
        Label1->setFont(f);
    }
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(memoText);
    Memo1->moveCursor(QTextCursor::Start); // the caret stands in front of a starting line break
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(420, 220);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void ExtraHtmlForm::BitBtn1Click() {
    value_ = Memo1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Memo1->clear();
    hide();
}

void ExtraHtmlForm::BitBtn2Click() {
    Memo1->clear();
    value_.clear();
    hide();
}

} // namespace bv
