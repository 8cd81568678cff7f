/*
 * Builds the variant with one frame above the other by passing true to the shared base, whose
 * constructor must create the controls ordered here.
 */
#include "dialogs/structures/Frame1.h"

#include "platform/DialogFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace bv {

TFrames1::TFrames1(QWidget* parent) : FramesPageDialog(parent, QStringLiteral("TFrames1"), true) {
    bv::setTabOrder({RadioButton1, RadioButton2, ComboBox1, ComboBox2, Edit1, Edit2, Edit3, Edit4,
                     Edit5, Edit6, ComboBox3, ComboBox4, BitBtn1, BitBtn2, ComboBox5});
}

} // namespace bv
