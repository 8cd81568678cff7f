// The real desktop behind the platform seam: Qt's dialogs, xdg-open, detached processes.
#pragma once

#include "platform/Platform.h"

#include <memory>

class QMessageBox;

namespace bv {

class QtPlatform : public Platform {
public:
#include "platform/PlatformOverrides.inc"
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
