// Start-up: the splash window, the settings read, and the creation of every window of the
// program in its fixed order.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "platform/SettingsFile.h"

class QLabel;

namespace bv {

class TFrameForm;

class TStartUp : public QDialog {
    Q_OBJECT
public:
    explicit TStartUp(QWidget* parent);
    QLabel* Status;

private:
    void FormCreate();
};

// Creates the program's windows in order and shows the main window maximised. The caller runs
// the event loop and owns the main window.
TFrameForm* startProgram(const QStringList& arguments);

} // namespace bv
