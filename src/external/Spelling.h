// Spelling as the user writes: misspelt words of what a reader of the page reads get a wavy
// underline of their own, over any display attribute and the live colouring, on the lines on
// screen and a margin around them; the words' verdicts come from a worker, so that a key costs
// no more than reading the lines on screen. A right click on a marked word offers its
// suggestions, "Add to dictionary" and "Ignore for this page". The check of a whole page
// (checkSpelling) gives rows for the problems pane.
#pragma once

#include "external/PageCheck.h"
#include "external/SpellText.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>

class QMenu;

namespace bv {

class LatestJob;
class RichEdit;

// The language of the words of no element with a LANG: the preference "SpellLanguage", else
// the user's locale, else English.
QString fallbackSpellLanguage();

// How a word's language becomes a dictionary: the installed one that matches it, empty when
// none does. The fallback language of a word without LANG finds English when the locale's
// language has no dictionary (but not when the preference names one).
QString dictionaryFor(const QString& language, const QStringList& installed);

// The words ignored for a page while it is open; shared by its marks and the whole check.
QSet<QString>& ignoredWords(RichEdit& editor);

struct SpellingResult {
    QList<Problem> problems; // kind "Spelling": the word and its first suggestions
    qsizetype unlisted = 0;
    QStringList missing; // the languages without a dictionary
    bool cancelled = false;
};

// The misspelt words of a whole page, in text order, but those ignored.
SpellingResult checkSpelling(QByteArrayView page, const QString& fallback,
                             const QSet<QString>& ignored, const std::atomic_bool& cancelled);

class LiveSpelling : public QObject {
    Q_OBJECT
public:
    explicit LiveSpelling(RichEdit* editor);
    ~LiveSpelling() override;
    LiveSpelling(const LiveSpelling&) = delete;
    LiveSpelling& operator=(const LiveSpelling&) = delete;

    // Switches an editor's marks on, or off with its marks; the checker is the editor's child.
    static void setEnabled(RichEdit& editor, bool on);
    static LiveSpelling* of(const RichEdit& editor);
    // Where the checkers say which dictionary is missing (the main window's status line).
    static void setStatusLine(std::function<void(const QString&)> say);
    // The preference of the language changed: every word is read again.
    void languageChanged();

    // Marks the words on screen, as the paint does.
    void checkShown();
    // Whether the words on screen are marked and no verdict is awaited.
    bool settled() const;
    // The marked words now, as byte ranges.
    QList<std::pair<qsizetype, qsizetype>> markedRanges() const;

    // How far apart the states kept for starting a reading again are, in bytes.
    static constexpr qsizetype Spacing = 4 * 1024;
    // The most bytes read at one time to reach the screen; the rest follows at once after.
    static constexpr qsizetype Budget = 1024 * 1024;
    // The margin read behind the screen.
    static constexpr qsizetype Margin = 1024;

signals:
    // The words on screen are marked.
    void marked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Found {
        SpellWord word;
        QString dictionary;
    };
    // The words overlapping [from, to), read from the last state kept before from.
    std::vector<Found> wordsIn(qsizetype from, qsizetype to);
    // Reads on from the last state kept towards a position; false when the budget ran out.
    bool reach(qsizetype position);
    void changedAt(qsizetype position);
    void forget();
    void contextMenu(QMenu* menu, qsizetype position);
    QString dictionaryOf(const QString& language);

    QPointer<RichEdit> editor_;
    LatestJob* job_;
    std::map<qsizetype, SpellState> states_; // the state at token boundaries, by position
    qsizetype markedFrom_ = 0;
    qsizetype markedTo_ = -1; // the range marked and settled; none while markedTo_ < 0
    bool awaiting_ = false;
    quint64 changes_ = 0; // the changes of the text so far
    QStringList installed_;
    QString fallback_;
    QHash<QString, QString> dictionaries_; // language -> dictionary; empty: none installed
    QSet<QString> told_;                   // the languages whose missing dictionary was told
    bool pending_ = false;                 // a reading towards the screen is scheduled
};

} // namespace bv
