// The recovery window: at start-up, the pages that recovery records of an earlier run hold,
// with the choice to recover them, discard them or keep them for the next start.
#pragma once

#include "platform/Platform.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace bv {

class TRecovery : public QDialog {
    Q_OBJECT
public:
    TRecovery(const QList<RecoverablePage>& pages, QWidget* parent);

    QLabel* Label1;
    // One row a page: its name, when it was last changed, what became of its file since.
    QTreeWidget* Pages;
    QPushButton* Recover; // the default button
    QPushButton* Discard;
    QPushButton* Later; // also Esc: the records stay for the next start

    RecoveryChoice choice() const { return choice_; }

    void RecoverClick() { answer(RecoveryChoice::Recover); }
    void DiscardClick() { answer(RecoveryChoice::Discard); }
    void LaterClick() { answer(RecoveryChoice::Later); }

protected:
    void reject() override { LaterClick(); }

private:
    void answer(RecoveryChoice c);
    RecoveryChoice choice_ = RecoveryChoice::Later;
};

// How the window shows the time a page was last changed: the user's regional short date and
// long time.
QString recoveryTime(const QDateTime& when);

} // namespace bv
