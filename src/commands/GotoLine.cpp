/*
 * Turns a typed number into a 0-based line and moves the active editor's caret there. The dialog
 * is filled with the current line each time it is shown. OK parses the text against the page's
 * line count and hides the dialog only after a successful jump.
 */
#include "commands/GotoLine.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

using Sci = QsciScintillaBase;

// Lines are typed from 1 and returned from 0. In a page of 10 lines "3" gives 2, while "11", "0"
// and "-4" all give the last line, 9.
std::optional<qsizetype> lineToGoTo(const QString& typed, qsizetype lines) {
    const QString number = typed.trimmed();
    qsizetype digits = 0;
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-'))) digits = 1;
    // True for an empty text and for a sign standing alone.
    if (digits == number.size()) return std::nullopt;
    // With only digits let through, overflow is the one way the conversion below can fail.
    for (qsizetype i = digits; i < number.size(); ++i)
        if (number[i] < QLatin1Char('0') || number[i] > QLatin1Char('9')) return std::nullopt;
    // A number too long for any page is beyond its last line.
    bool fits = false;
    const qlonglong n = number.toLongLong(&fits);
    // Keeps the result at 0, not -1, when the line count is 0.
    const qsizetype last = std::max<qsizetype>(lines, 1) - 1;
    if (!fits || n < 1 || n > lines) return last;
    return static_cast<qsizetype>(n - 1);
}

TGotoLine::TGotoLine(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TGotoLine"), tr("Go to line")),
      Label1(makeLabel(this, "Label1", tr("Line number:"), LabelStyle::Bold)),
      Line(makeEdit(this, "Line", tr("The number of the line to go to"))),
      OkButton(makeButton(this, "OkButton", tr("OK"), ButtonRole::Default)),
      CancelButton(makeButton(this, "CancelButton", tr("Cancel"))) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Line);
    layout->addLayout(buttonRow({OkButton, CancelButton}));
    setMinimumWidth(260);
    connect(OkButton, &QPushButton::clicked, this, guarded([this] { OkButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, guarded([this] { CancelButtonClick(); }));
}

void TGotoLine::showDialog() {
    withActiveEditor([this](RichEdit& e) { Line->setText(QString::number(e.caretLine() + 1)); });
    Line->selectAll();
    Line->setFocus();
    ModelessDialog::showDialog();
}

void TGotoLine::OkButtonClick() {
    const QString typed = Line->text();
    bool done = false;
    withActiveEditor([&](RichEdit& e) {
        const std::optional<qsizetype> line = lineToGoTo(typed, e.page().lineCount());
        if (!line) return;
        e.goToLine(*line);
        done = true;
    });
    // A refused text and the lack of an active editor both leave done false; the notice is for the
    // first, so it needs an active document.
    if (!done) {
        if (documentHost() != nullptr && documentHost()->activeDocument() != nullptr)
            platform().notice(format(tr("'%s' is not a valid line number"), typed));
        return;
    }
    hide();
    if (TEditForm* d = documentHost()->activeDocument()) d->Editor->setFocus();
}

void TGotoLine::CancelButtonClick() {
    hide();
}

} // namespace bv
