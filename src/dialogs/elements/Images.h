// Insert image: builds one IMG element, optionally inside a link, from a picture on disk or on
// the web and the display options chosen, and writes it at the caret of the active document.
#pragma once

#include "platform/DialogFields.h"
#include "platform/ModelessDialog.h"

#include "dialogs/TagEdit.h"
#include "dialogs/TagFields.h"
#include "platform/Companion.h"

namespace bv {

struct ImageElement;
class TXImages1;
class TXImages2;

class TImageAdd : public ModelessDialog {
    Q_OBJECT
public:
    explicit TImageAdd(QWidget* parent);

    // Shows the dialog and proposes the active document's selection as the alternative text.
    void showDialog() override;

    QTabWidget* PageControl1;
    // Page "Image file"
    QLabel* Label1;
    QPushButton* BitBtn3;
    // Then the source (source_): RadioButton1 with the label Label2 for "disk", Edit1 and the
    // browse button SpeedButton1; RadioButton2 with the label Label3 for "web", the label
    // Label4 "HTTP://" and Edit2. Switching keeps both fields' texts.
    QCheckBox* CheckBox1; // switches Edit3
    QLabel* Label5;
    QLineEdit* Edit3;
    // Page "Display options"
    QLabel* Label6;
    QCheckBox* CheckBox5; // switches Edit6
    QLineEdit* Edit6;
    QCheckBox* CheckBox4; // switches Edit7
    QLineEdit* Edit7;
    QCheckBox* CheckBox2; // switches ComboBox2
    QComboBox* ComboBox2;
    QCheckBox* CheckBox3; // switches ComboBox1
    QComboBox* ComboBox1;
    QCheckBox* CheckBox6; // switches Edit4 and Edit5
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Edit4;
    QLabel* Label9;
    QLineEdit* Edit5;
    // The picture, small, beside the size fields while sizes are filled in from the file.
    QLabel* ImagePreview;
    // Page "Hyperlink"
    QLabel* Label10;
    QLabel* Image1;
    QCheckBox* CheckBox7; // switches ComboBox3 and Edit8
    QLabel* Label11;
    QPushButton* BitBtn4;
    QComboBox* ComboBox3;
    QLineEdit* Edit8;

    QPushButton* BitBtn1; // Continue
    QPushButton* BitBtn2; // Cancel

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // The element as the controls describe it now.
    ImageElement element() const;

    // The windows the two "Extra HTML" buttons open, for the image tag and for the link
    // around it; a button without its window does nothing.
    void setExtraHtmlWindows(TXImages1* image, TXImages2* link);

    // Opens the dialog on an image on the page, with the link around it when it has one: the
    // three pages show its attributes, and "Continue" changes what the user changed there.
    void editTag(const TagTarget& target);

protected:
    void cancel() override { BitBtn2Click(); }

private:
    // The part of an image region: the link's start tag (when it has one), the image tag, and
    // where the link's end tag begins.
    struct ImageParts {
        std::optional<StartTag> link;
        StartTag image;
        qsizetype linkEnd = 0;
    };
    static std::optional<ImageParts> imageParts(QByteArrayView region);
    void fillFrom(const QByteArray& region, const ImageParts& parts);
    void resetFields();
    // The image tag's and the link's attributes as the fields give them.
    std::vector<FieldValue> imageValues() const;
    std::vector<FieldValue> linkValues() const;
    void writeEdit();
    // The source field changed: a local image that can be read is shown, and its size fills the
    // size fields unless the user has set them.
    void sourceChanged();
    void showPicture(const QString& path);

    SourcePicker* source_ = nullptr;
    SourceTagEdit edit_;
    std::vector<FieldValue> filledLink_;

    bool settingFields_ = false; // the dialog itself fills its fields
    bool sizesKept_ = false;     // the size fields hold what the user or the tag gave
    Companion<TXImages1> imageExtraHtml_;
    Companion<TXImages2> linkExtraHtml_;
};

} // namespace bv
