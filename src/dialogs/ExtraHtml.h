// The "Extra HTML" window that belongs to a dialog with free attributes: a memo whose text,
// confirmed with OK, goes unchanged into every element the dialog builds afterwards.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

namespace bv {

class ExtraHtmlForm : public ModelessDialog {
    Q_OBJECT
public:
    // value: the program-wide text this window writes; startText: the memo's text at start.
    ExtraHtmlForm(QWidget* parent, const QString& className, const QString& label,
                  const QString& startText, QString& value,
                  LabelStyle labelStyle = LabelStyle::Plain);

    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // OK: stores the memo's whole text (line breaks as "\r\n"), empties the memo, hides.
    void BitBtn1Click();
    // Cancel: empties the memo and the stored text, hides.
    void BitBtn2Click();

    // The memo's whole text, every line break as "\r\n".
    QString memoText() const;

protected:
    void cancel() override { BitBtn2Click(); }

private:
    QString& value_;
};

} // namespace bv
