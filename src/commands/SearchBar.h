// The search bar at the foot of the document area: one for all documents, acting on the active
// one. It finds the next or the previous match from the caret, wrapping round the page's end,
// with the options of case, whole words and regular expressions; replaces the match it stands
// on or every match (one undo step); marks the matches in view while it is open; and tells in
// its status how many matches there are, counted on a worker thread on a copy of the page.
#pragma once

#include "document/TextSearch.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bv {

class RichEdit;
class LatestJob;

class SearchBar : public QWidget {
    Q_OBJECT
public:
    explicit SearchBar(QWidget* parent);
    ~SearchBar() override;

    QLineEdit* FindText;
    QLineEdit* ReplaceText;
    QCheckBox* MatchCase;
    QCheckBox* WholeWords;
    QCheckBox* RegularExpression;
    QPushButton* Next;
    QPushButton* Previous;
    QPushButton* Replace;
    QPushButton* ReplaceAll;
    QPushButton* CloseBar;
    QLabel* Status;

    // Shows the bar with the focus in the find field, or in the replace field.
    void showBar(bool replacing = false);

    void NextClick();
    void PreviousClick();
    void ReplaceClick();
    void ReplaceAllClick();
    // Hides the bar, takes its marks away and gives the focus back to the editor.
    void CloseBarClick();

    // The search as the fields and options give it.
    TextSearch search() const;
    // Marks the matches in view in every document while the bar is open; the main window
    // calls it when another document becomes the active one.
    void refreshMarks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool forward);
    // Selects a match found in the active editor and starts counting the matches.
    void showMatch(RichEdit& editor, const TextMatch& match, const QString& wrapped);
    void setStatus(const QString& text);

    LatestJob* count_;
    // Whether the status tells of a wrap round the page's end, which a count arriving later
    // leaves standing.
    bool wrapNotice_ = false;
};

} // namespace bv
