// What assistive technologies (screen readers, magnifiers) see of the editor control: its text,
// caret and selection, with offsets in QString units like every position of the program.
// Every answer is worked out from the lines it concerns through the editor's line index, so a
// question about the caret of a 50 MB page costs no more than one about a small page; the
// control's own accessibility support counted the characters from the start of the text for
// every caret move, which made each repaint of a large page cost tens of milliseconds.
// Changes to the text are announced only while an assistive technology listens.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <functional>

namespace bv {

class RichEdit;

class RichEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit RichEditAccessible(RichEdit* editor);

    // Registers the interface for every editor; done once, before the first editor exists.
    static void install();
    // Makes sure an editor is seen through this interface: an interface Qt made for it while
    // it was still being built (as a plain widget, when an assistive technology asked then) is
    // dropped in favour of this one.
    static void claim(RichEdit* editor);
    // Where an editor's caret and selection were last announced.
    struct Announced {
        qsizetype caret = -1;
        qsizetype start = -1;
        qsizetype end = -1;
    };
    // Tells a listening assistive technology where the caret and the selection of an editor
    // now are, when they moved; does nothing (and costs nothing) while none listens.
    static void announceCaret(RichEdit* editor, Announced& last);
    // Tells a listening assistive technology of text inserted at, or deleted from, a position of
    // the editor's buffer (the deletion already made).
    static void announceChange(RichEdit* editor, qsizetype position, QByteArrayView text,
                               bool inserted);
    // Whether an assistive technology listens, and where announcements go: the platform's
    // accessibility bridge (tests listen themselves).
    static std::function<bool()>& listening();
    static std::function<void(QAccessibleEvent*)>& announce();

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    RichEdit* editor() const;
    // The lines around an offset: their text and the offset of its first character.
    struct Window {
        QString text;
        int start = 0;
    };
    Window window(int offset) const;
    void lineAt(int offset, int* start, int* end) const;
    QString unit(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                 int* endOffset) const;
};

} // namespace bv
