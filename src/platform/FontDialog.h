// A small font dialog that, unlike Qt's own, also chooses the text's colour.
#pragma once

#include "platform/Platform.h"

#include <QDialog>

class QFontComboBox;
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
    // The families in the order the dialog lists them for a purpose.
    static QStringList listed(const QStringList& families, Purpose purpose);
    FontChoice choice() const;

private:
    void pickColor();
    void updateSample();

    QFontComboBox* family_;
    QSpinBox* size_;
    QPushButton* color_;
    QLabel* sample_;
    QColor chosen_;
};

} // namespace bv
