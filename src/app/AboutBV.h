// The about window: the program's name, version, web site and contact address.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace bv {

class TAboutBV : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBV(QWidget* parent);
    // Shows the window without blocking, or brings it to the front when it is open.
    void showAbout();

    QTabWidget* PageControl1;
    QLineEdit* WebSite;
    QLineEdit* Email;
    QPushButton* BitBtn1;
};

} // namespace bv
