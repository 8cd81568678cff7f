/*
 * Builds the side-by-side variant by passing false to the shared base, then orders its controls
 * with Pixels ahead of Percent.
 */
#include "dialogs/structures/Frame2.h"

#include "platform/DialogFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace bv {

TFrames2::TFrames2(QWidget* parent) : FramesPageDialog(parent, QStringLiteral("TFrames2"), false) {
    bv::setTabOrder({RadioButton2, RadioButton1, Edit1, Edit2, Edit3, ComboBox1, ComboBox2, Edit4,
                     Edit5, Edit6, ComboBox3, ComboBox4, BitBtn1, BitBtn2, ComboBox5});
}

} // namespace bv
