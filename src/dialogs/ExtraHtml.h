// The "Extra HTML" window that belongs to a dialog with free attributes: a memo whose text,
// confirmed with OK, goes unchanged into every element the dialog builds afterwards.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include <functional>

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

    // While its dialog edits a tag: the memo shows the tag's attributes that no field of the
    // dialog knows, OK hands the memo's text to the dialog (and keeps it in the memo), Cancel
    // puts back the text last handed, and the stored extra HTML stays as it is.
    void editText(const QString& text, std::function<void(const QString&)> confirmed);
    // Back to its own work: the memo empty, as after OK.
    void endEditText();
    bool editingText() const { return bool(confirmed_); }
    // The text last handed to the dialog (at first, the tag's own as the memo shows it).
    QString handedText() const { return handed_; }

protected:
    void cancel() override { BitBtn2Click(); }

private:
    QString& value_;
    std::function<void(const QString&)> confirmed_;
    QString handed_;
};

} // namespace bv
