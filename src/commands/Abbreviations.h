// Emmet abbreviations ("ul>li.item$*3", "!", CSS's "m10"): the abbreviation before the caret is
// expanded by the Emmet library itself, run in a JavaScript engine of the program's own. The
// library is bundled with the program when it is built; it is loaded when first needed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QJSEngine;

namespace bv {

class RichEdit;

// What Emmet made of the text before a caret on its line.
struct Expansion {
    enum class Outcome { Expanded, NoAbbreviation, Rejected };
    Outcome outcome = Outcome::NoAbbreviation;
    qsizetype from = 0;  // where the abbreviation begins in the line's text
    QString text;        // what it expands to
    qsizetype caret = 0; // where the caret goes in that text: its first empty place
    QString reason;      // why Emmet rejected it
};

class Emmet {
public:
    // The library bundled with the program.
    static const QString BundledLibrary;
    explicit Emmet(QString libraryPath = BundledLibrary);
    ~Emmet();
    Emmet(const Emmet&) = delete;
    Emmet& operator=(const Emmet&) = delete;

    // Loads the library if it is not loaded yet; false, with loadError(), when it cannot be.
    bool load();
    QString loadError() const { return error_; }

    // Expands the abbreviation that ends at `caret` of a line's text, as HTML or as CSS, with
    // the line's indentation before each line of the expansion after the first. Needs load().
    Expansion expand(const QString& line, qsizetype caret, bool css, const QString& newline);

private:
    QString path_;
    QString error_;
    std::unique_ptr<QJSEngine> engine_;
    bool tried_ = false;
};

// The program's one Emmet, loaded when first used.
Emmet& emmet();

// Expands the abbreviation before the editor's caret in one undo step, the caret at its first
// empty place: CSS inside a STYLE element, HTML elsewhere. A library that cannot be loaded is
// reported in a message and changes nothing. Returns what the status line is to say: empty
// once the abbreviation is expanded, otherwise why nothing changed.
QString expandAbbreviation(RichEdit& editor, Emmet& library);

// While the preference "ExpandAbbreviations" is on, Tab at the end of an abbreviation expands
// it as the command does; where nothing expands (a blank before the caret, no abbreviation, one
// Emmet rejects, no library), Tab is a Tab, and nothing is said. Lives as the editor's child.
class AbbreviationKey : public QObject {
    Q_OBJECT
public:
    AbbreviationKey(RichEdit* editor, Emmet& library);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<RichEdit> editor_;
    Emmet& library_;
};

// Whether a page's text is inside a STYLE element at a byte, as a browser reads it (from a
// look-back of 64 KB).
bool insideStyle(QByteArrayView page, qsizetype at);

} // namespace bv
