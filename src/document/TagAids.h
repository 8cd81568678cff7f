// Help for writing tags by hand in an editor, each switched by a preference: the end tag put
// behind the caret when a start tag is typed, and "</" completed to the innermost open element
// (AutoCloseTags); a list of tag and attribute names while one is typed (CompleteTags); the tag
// at the caret and its partner marked (MatchTags). What each looks at is read by the pure
// functions of TagText, in a window of the page around the caret.
#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <optional>

namespace bv {

class RichEdit;

class TagAids : public QObject {
    Q_OBJECT
public:
    // Gives an editor the aids; they live as long as it does.
    explicit TagAids(RichEdit* editor);

    // The tag names offered while a tag is typed: those of the tag list.
    static void setTagNames(const QStringList& names);
    static const QStringList& tagNames();
    // The attribute names offered inside a tag.
    static const QStringList& attributeNames();

private:
    void charAdded(int ch);
    void closeStartTag(qsizetype caret);
    void completeEndTag(qsizetype caret);
    void offerNames(qsizetype caret);
    void markPartner();
    void clearPartner();

    RichEdit* editor_;
    // The name and ">" that completed an end tag, which the user may go on typing: those
    // characters, typed right behind it, are taken as already there.
    struct Completed {
        QByteArray text;
        qsizetype end = 0; // behind the completion and what was typed over so far
        qsizetype typed = 0;
    };
    std::optional<Completed> completed_;
    bool typedOver(int ch, qsizetype caret);
    // The tag marked and its partner: the start and end of each.
    std::optional<std::array<qsizetype, 4>> marked_;
};

} // namespace bv
