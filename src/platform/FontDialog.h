// A small font dialog that, unlike Qt's own, also chooses the text's colour. Its list of families
// is its own: Qt's font combo box sorts its list again whenever its font is set, which undid
// the order the editor's font is chosen in.
#pragma once

#include "platform/Platform.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class QPushButton;
class QLabel;

namespace bv {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    // The editor's font is chosen without a colour, the fixed-width families first.
    enum class Purpose { TextFont, EditorFont };
    explicit FontDialog(const FontChoice& initial, QWidget* parent = nullptr,
                        Purpose purpose = Purpose::TextFont);
    // The families in the order the dialog lists them for a purpose: in alphabetical order, for
    // the editor's font the fixed-width families first and then the others, each group so.
    static QStringList listed(const QStringList& families, Purpose purpose);
    // The families installed, as the dialog lists them.
    static QStringList families(Purpose purpose);
    FontChoice choice() const;

private:
    void pickColor();
    void updateSample();

    QComboBox* family_; // editable: a family may be typed, or kept when it is not installed
    QSpinBox* size_;
    QPushButton* color_;
    QLabel* sample_;
    QColor chosen_;
    QString given_; // the family the dialog was opened with
};

} // namespace bv
