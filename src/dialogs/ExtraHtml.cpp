#include "dialogs/ExtraHtml.h"

#include "platform/DialogFields.h"

#include "platform/Error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace bv {

ExtraHtmlForm::ExtraHtmlForm(QWidget* parent, const QString& className, const QString& label,
                             const QString& startText, QString& value, bool boldLabel)
    : ModelessDialog(parent, className, QStringLiteral("Extra HTML")),
      Label1(new QLabel(label, this)), Memo1(new QPlainTextEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Cancel"), this)), value_(value) {
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // it names a tag, such as <IMG>, that must show as typed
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
    Memo1->setPlainText(startText);
    Memo1->moveCursor(QTextCursor::Start); // the caret stands in front of a starting line break
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    auto* buttons = buttonRow({BitBtn1, BitBtn2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(420, 220);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
}

void ExtraHtmlForm::BitBtn1Click() {
    value_ = memoText();
    Memo1->clear();
    hide();
}

QString ExtraHtmlForm::memoText() const {
    // The raw text keeps every character as typed (toPlainText would turn no-break spaces into
    // spaces); paragraph and line separators are the memo's line breaks.
    QString text = Memo1->document()->toRawText();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : std::as_const(text)) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n'))
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

void ExtraHtmlForm::BitBtn2Click() {
    Memo1->clear();
    value_.clear();
    hide();
}

} // namespace bv
