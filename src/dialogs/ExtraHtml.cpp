/*
 * Lets the user type extra markup into a memo and hands it back in one of two ways. Without a
 * callback, OK puts the text in value_ and Cancel empties value_. After editText, confirmed_
 * receives the text on each OK and handed_ remembers it for Cancel, until endEditText returns the
 * form to the first way.
 */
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
                             const QString& startText, QString& value, LabelStyle labelStyle)
    : ModelessDialog(parent, className, tr("Extra HTML")),
      // The label names a tag, such as <IMG>, that shows as typed.
      Label1(makeLabel(this, "Label1", label, labelStyle)),
      Memo1(named(new QPlainTextEdit(this), "Memo1")),
      BitBtn1(makeButton(this, "BitBtn1", tr("OK"), ButtonRole::Default)),
      BitBtn2(makeButton(this, "BitBtn2", tr("Cancel"))), value_(value) {
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(startText);
    Memo1->moveCursor(QTextCursor::Start); // the caret stands in front of a starting line break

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
    if (confirmed_) {
        // Kept so that a later Cancel returns to this text rather than to the one editText began
        // with.
        handed_ = memoText();
        hide();
        confirmed_(handed_);
        return;
    }
    value_ = memoText();
    Memo1->clear();
    hide();
}

QString ExtraHtmlForm::memoText() const {
    // The raw text keeps every character as typed (toPlainText would turn no-break spaces into
    // spaces); paragraph and line separators are the memo's line breaks.
    QString text = Memo1->document()->toRawText();
    QString out;
    // A line break grows from one character to two; the extra eighth makes room for that in texts
    // with up to one break in eight characters.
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
    if (confirmed_) {
        Memo1->setPlainText(handed_);
        hide();
        return;
    }
    Memo1->clear();
    // Cancel here means no extra HTML at all: a value confirmed earlier is emptied as well.
    value_.clear();
    hide();
}

void ExtraHtmlForm::editText(const QString& text, std::function<void(const QString&)> confirmed) {
    confirmed_ = std::move(confirmed);
    QString shown = text;
    Memo1->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Read back from the memo rather than copied from text, so it has the same line breaks as a
    // confirmed text: a lone line feed in text becomes CR LF here.
    handed_ = memoText();
}

void ExtraHtmlForm::endEditText() {
    // A form that works on value_ keeps its memo and isn't hidden.
    if (!confirmed_) return;
    confirmed_ = nullptr;
    handed_.clear();
    Memo1->clear();
    hide();
}

} // namespace bv
