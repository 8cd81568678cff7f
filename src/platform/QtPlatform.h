// The real desktop behind the platform seam: Qt's dialogs, xdg-open, detached processes.
#pragma once

#include "platform/Platform.h"

#include <memory>

class QMessageBox;

namespace bv {

class QtPlatform : public Platform {
public:
    void errorReport(const QString& message) override;
    void notice(const QString& message) override;
    void information(const QString& message) override;
    Answer confirm(const QString& question) override;
    int choose(const QString& question, const QStringList& choices, int cancelIndex) override;
    std::optional<QString> openFileName(const FileDialogSpec& spec) override;
    std::optional<QString> saveFileName(const FileDialogSpec& spec) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<FontChoice> chooseEditorFont(const FontChoice& initial) override;
    bool printDialog(QPrinter& printer) override;
    bool printerSetup(QPrinter& printer) override;
    bool openWithDesktop(const QString& path) override;
    bool openAddress(const QString& address) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void showHelp(const QString& helpFile) override;
    QDateTime now() override;
    QString longTime(const QDateTime& when) override;
    QString shortDate(const QDateTime& when) override;
    QStringList fontFamilies() override;
    void wait(int milliseconds) override;
    void processEvents() override;

    // ---- recovery and pages changed by other programs ----
    RecoveryChoice recoverPages(const QList<RecoverablePage>& pages) override;
    bool askYesNo(const QString& question) override;

    // ---- publishing ----
    std::optional<QString> askSecret(const QString& prompt) override;
    bool trustHost(const QString& host, const QString& fingerprint) override;
    void backgroundNotice(const QString& message) override;
    std::optional<QString> chooseFolder(const QString& caption, const QString& start) override;
    std::optional<QList<bool>> chooseItems(const QString& caption, const QString& text,
                                           const QStringList& items) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt,
                                   const QString& initial) override;
};

// The question about a host that the known hosts do not list: "&Yes" and "&No", No the
// default and the Esc button.
std::unique_ptr<QMessageBox> makeTrustHostBox(const QString& host, const QString& fingerprint,
                                              QWidget* parent);

// Turns the program's "Text|*.a;*.b|All|*.*" filter into Qt's "Text (*.a *.b);;All (*.*)".
QString qtFilter(const QString& programFilter);

// The program's message boxes, built but not shown: the standard error report (caption
// "Branvel", error icon, the text and a full stop, OK), a notice (caption "Error", error icon,
// OK), information (caption "Branvel", information icon, OK), a confirmation (caption "Confirm",
// question icon, "&Yes" (default), "&No" and "Cancel" (Esc)) and a choice (caption "Confirm",
// question icon, a button for each choice in order, the first the default, the one at cancelIndex
// the Esc button).
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& message, QWidget* parent);
std::unique_ptr<QMessageBox> makeNoticeBox(const QString& message, QWidget* parent);
std::unique_ptr<QMessageBox> makeInformationBox(const QString& message, QWidget* parent);
std::unique_ptr<QMessageBox> makeConfirmBox(const QString& question, QWidget* parent);
std::unique_ptr<QMessageBox> makeChoiceBox(const QString& question, const QStringList& choices,
                                           int cancelIndex, QWidget* parent);
// A question with "&Yes" (default) and "&No" (Esc) only, captioned and drawn as a confirmation.
std::unique_ptr<QMessageBox> makeYesNoBox(const QString& question, QWidget* parent);

// The window that the application's dialogs and message boxes belong to.
QWidget* dialogParent();

} // namespace bv
