/*
 * Finds, marks, counts and replaces matches in the active editor's UTF-8 bytes. Each action reads
 * the fields into a new TextSearch, so no search is kept that could fall behind them. A find runs
 * through findFrom to showMatch, which selects the match, makes it the current one of SearchMarks
 * and starts a count on count_; a single replacement that finds a next match ends the same way.
 * setStatus cancels that count, so a status text has to be set before a new count starts. Marks
 * are set in every open document, but text is changed only in the active one.
 */
#include "commands/SearchBar.h"

#include "document/ChildWeb.h"
#include "document/DocumentHost.h"
#include "document/EditorSearch.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bv {

namespace {

// What a count of the matches found: how many there are and which of them the one shown is, or
// why they could not be counted (an expression that needs more work than any search may do).
struct MatchTally {
    qsizetype total = 0;
    qsizetype ordinal = 0;
    QString error;
};

// Runs on the worker thread, so a failure becomes text for the status instead of leaving the
// function as an exception.
MatchTally countMatches(const TextSearch& search, QByteArrayView text, qsizetype matchStart,
                        const std::atomic_bool& cancelled) {
    MatchTally t;
    try {
        search.forEach(
            text, 0, -1,
            [&](const TextMatch& m) {
                ++t.total;
                // The ordinal takes the running total for each match that starts at or before
                // matchStart: with starts at 3, 10 and 20 and matchStart 10 it ends at 2, while
                // total goes on to 3.
                if (m.start <= matchStart) t.ordinal = t.total;
                return true;
            },
            &cancelled);
    } catch (const Error& e) {
        t.error = e.message();
    } catch (...) {
        t.error = QCoreApplication::translate("SearchBar", "The matches could not be counted");
    }
    return t;
}

} // namespace

namespace {

RichEdit* activeEditor() {
    if (documentHost() == nullptr) return nullptr;
    TEditForm* doc = documentHost()->activeDocument();
    return doc != nullptr ? doc->Editor : nullptr;
}

const QString TopAgain = QCoreApplication::translate("SearchBar", "Continued from the top");
const QString BottomAgain = QCoreApplication::translate("SearchBar", "Continued from the bottom");

} // namespace

SearchBar::SearchBar(QWidget* parent)
    : QWidget(parent),
      FindText(makeEdit(this, "FindText", tr("The text to find, or a regular expression"))),
      ReplaceText(makeEdit(this, "ReplaceText",
                           tr("What replaces a match; with a regular expression "
                              "$1 or \\1 stands for its first group"))),
      MatchCase(
          makeCheck(this, "MatchCase", tr("Match case"), tr("Find only text in the same case"))),
      WholeWords(makeCheck(this, "WholeWords", tr("Whole words"),
                           tr("Find only text that is not part of a longer word"))),
      RegularExpression(makeCheck(this, "RegularExpression", tr("Regular expression"),
                                  tr("Read the text to find as a regular expression"))),
      Next(makeButton(this, "Next", tr("Next"))),
      Previous(makeButton(this, "Previous", tr("Previous"))),
      Replace(makeButton(this, "Replace", tr("Replace"))),
      ReplaceAll(makeButton(this, "ReplaceAll", tr("Replace all"))),
      CloseBar(makeButton(this, "CloseBar", tr("Close"))),
      Status(makeLabel(this, "Status", QString())), count_(new LatestJob(this)) {
    setObjectName(QStringLiteral("SearchBar"));
    setHint(Next, tr("Find the next match from the caret (Enter)"));
    setHint(Previous, tr("Find the match before the caret (Shift+Enter)"));
    setHint(Replace, tr("Replace the match found and find the next"));
    setHint(ReplaceAll, tr("Replace every match in the page"));
    setHint(CloseBar, tr("Close the search bar (Esc)"));
    Status->setMinimumWidth(160);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(makeLabel(this, "FindLabel", tr("Find:")));
    findRow->addWidget(FindText, 1);
    findRow->addWidget(Previous);
    findRow->addWidget(Next);
    findRow->addWidget(MatchCase);
    findRow->addWidget(WholeWords);
    findRow->addWidget(RegularExpression);
    findRow->addWidget(CloseBar);
    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(makeLabel(this, "ReplaceLabel", tr("Replace with:")));
    replaceRow->addWidget(ReplaceText, 1);
    replaceRow->addWidget(Replace);
    replaceRow->addWidget(ReplaceAll);
    replaceRow->addWidget(Status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addLayout(findRow);
    layout->addLayout(replaceRow);

    // Key presses go to the child that has the focus, so the filter has to sit on each of them for
    // Esc to close the bar from anywhere in it.
    for (QWidget* w : std::initializer_list<QWidget*>{FindText, ReplaceText, MatchCase, WholeWords,
                                                      RegularExpression, Next, Previous, Replace,
                                                      ReplaceAll, CloseBar})
        w->installEventFilter(this);
    connect(Next, &QPushButton::clicked, this, guarded([this] { NextClick(); }));
    connect(Previous, &QPushButton::clicked, this, guarded([this] { PreviousClick(); }));
    connect(Replace, &QPushButton::clicked, this, guarded([this] { ReplaceClick(); }));
    connect(ReplaceAll, &QPushButton::clicked, this, guarded([this] { ReplaceAllClick(); }));
    connect(CloseBar, &QPushButton::clicked, this, guarded([this] { CloseBarClick(); }));
    // A changed search tells at once whether it can be read, and marks anew.
    const auto changed = guarded([this] {
        const TextSearch s = search();
        // An empty field is no error to report. setStatus also stops a count still running for the
        // former search.
        setStatus(s.isValid() || s.isEmpty() ? QString() : s.error());
        refreshMarks();
    });
    connect(FindText, &QLineEdit::textChanged, this, changed);
    for (QCheckBox* box : {MatchCase, WholeWords, RegularExpression})
        connect(box, &QCheckBox::toggled, this, changed);
    // An explicit hide keeps the bar from appearing together with its parent.
    hide();
}

SearchBar::~SearchBar() = default;

TextSearch SearchBar::search() const {
    return TextSearch(FindText->text(),
                      SearchOptions{MatchCase->isChecked(), WholeWords->isChecked(),
                                    RegularExpression->isChecked()});
}

// Cancelling first keeps a late count from overwriting the new text, and the wrap notice ends with
// the text that carried it.
void SearchBar::setStatus(const QString& text) {
    count_->cancel();
    wrapNotice_ = false;
    Status->setText(text);
}

void SearchBar::showBar(bool replacing) {
    show();
    QLineEdit* field = replacing ? ReplaceText : FindText;
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
    // Comes after show(), since refreshMarks returns at once while the bar is hidden.
    refreshMarks();
}

void SearchBar::CloseBarClick() {
    setStatus(QString());
    hide();
    if (documentHost() != nullptr)
        for (TEditForm* d : documentHost()->documents())
            SearchMarks::of(*d->Editor).stop();
    if (RichEdit* e = activeEditor()) e->setFocus(Qt::OtherFocusReason);
}

void SearchBar::refreshMarks() {
    if (isHidden() || documentHost() == nullptr) return;
    const TextSearch s = search();
    for (TEditForm* d : documentHost()->documents()) {
        SearchMarks& marks = SearchMarks::of(*d->Editor);
        if (s.isValid())
            marks.follow(s);
        else
            marks.stop();
    }
}

void SearchBar::NextClick() {
    find(true);
}

void SearchBar::PreviousClick() {
    find(false);
}

namespace {

// The next or previous match from a selection, wrapping round the page's end; `wrapped` tells
// whether it did.
std::optional<TextMatch> findFrom(const TextSearch& s, QByteArrayView text, ByteRange from,
                                  bool forward, QString& wrapped) {
    std::optional<TextMatch> m;
    if (forward) {
        // Starting behind the selection keeps a selected match from being found again at once.
        // With a mere caret, the last argument has an empty match at that very place passed over,
        // or the search would not get past it.
        const qsizetype end = from.start + from.length;
        m = s.next(text, end, -1, from.length == 0);
        // The second pass ends where the first began and takes in the selection, so a page's only
        // match is found again and reported as a wrap. The notice is set only if this pass finds
        // something.
        if (!m && (m = s.next(text, 0, end))) wrapped = TopAgain;
    } else {
        m = s.previous(text, from.start);
        // The bound lies one past the size so that an empty match at the very end still comes
        // before it: in a page of 10 bytes the bound is 11, and a match at 10 is within reach.
        if (!m && (m = s.previous(text, text.size() + 1, from.start))) wrapped = BottomAgain;
    }
    return m;
}

} // namespace

void SearchBar::find(bool forward) {
    const TextSearch s = search();
    RichEdit* e = activeEditor();
    if (s.isEmpty() || e == nullptr) return setStatus(QString());
    if (!s.isValid()) return setStatus(s.error());
    QString wrapped;
    std::optional<TextMatch> m;
    try {
        m = findFrom(s, e->utf8(), selectedBytes(*e), forward, wrapped);
    } catch (const Error& error) {
        return setStatus(error.message());
    }
    if (!m) return setStatus(tr("Not found"));
    showMatch(*e, *m, wrapped);
}

void SearchBar::showMatch(RichEdit& editor, const TextMatch& match, const QString& wrapped) {
    selectBytes(editor, match.start, match.end);
    const TextSearch s = search();
    SearchMarks& marks = SearchMarks::of(editor);
    marks.follow(s);
    marks.setCurrent(match.start, match.end);
    // setStatus cancels the former count and resets wrapNotice_, so the notice can be raised and
    // the new count started only after it.
    setStatus(wrapped);
    wrapNotice_ = !wrapped.isEmpty();
    // The worker gets its own copy of the bytes, as utf8() gives only a view and the page can be
    // edited while the count runs.
    count_->start([s, text = editor.utf8().toByteArray(), at = match.start](
                      const std::atomic_bool& stop) { return countMatches(s, text, at, stop); },
                  [this](const MatchTally& t) {
                      // An error replaces even a wrap notice, while an ordinary tally gives way to
                      // it.
                      if (!t.error.isEmpty())
                          Status->setText(t.error);
                      else if (!wrapNotice_)
                          Status->setText(tr("%1 of %2").arg(t.ordinal).arg(t.total));
                  });
}

void SearchBar::ReplaceClick() {
    const TextSearch s = search();
    if (s.isEmpty() || activeEditor() == nullptr) return setStatus(QString());
    if (!s.isValid()) return setStatus(s.error());
    withActiveEditor([&](RichEdit& e) {
        try {
            const QByteArrayView text = e.utf8();
            ByteRange from = selectedBytes(e);
            // The selection is replaced when it is a match: the one the bar stands on (which may
            // be empty) or one selected by hand.
            const std::optional<ByteRange> current = SearchMarks::of(e).current();
            // An empty selection counts only where it equals the current mark; otherwise a click
            // with a mere caret could replace an empty match the user was never shown.
            const bool onMatch = from.length > 0 || (current && current->start == from.start &&
                                                     current->length == from.length);
            std::optional<TextMatch> m;
            // matchAt settles whether the selection really is a match. If it isn't, it is left
            // alone and the click only finds the next match.
            if (onMatch) m = s.matchAt(text, from.start, from.start + from.length);
            if (m) {
                const QByteArray with =
                    Replacement(ReplaceText->text(), s, e.lineBreak().toUtf8()).of(text, *m);
                // The replacement is built before this, because it reads the match out of text, a
                // view taken before the page changes; the search below calls utf8() again.
                e.replaceBytes(m->start, m->length(), with);
                // The search goes on behind the text put in, so it doesn't match inside that text
                // at once: 5 bytes put over a match at 10 give a new start at 15.
                from = ByteRange{m->start + with.size(), 0};
                selectBytes(e, from.start, from.start);
            }
            QString wrapped;
            // Behind a replacement an empty match there is passed over, as after an empty one.
            const std::optional<TextMatch> next = findFrom(s, e.utf8(), from, true, wrapped);
            if (next)
                showMatch(e, *next, wrapped);
            else
                setStatus(tr("Not found"));
        } catch (const Error& error) {
            setStatus(error.message());
        }
    });
}

void SearchBar::ReplaceAllClick() {
    const TextSearch s = search();
    if (s.isEmpty() || activeEditor() == nullptr) return setStatus(QString());
    if (!s.isValid()) return setStatus(s.error());
    withActiveEditor([&](RichEdit& e) {
        const QByteArrayView text = e.utf8();
        const Replacement with(ReplaceText->text(), s, e.lineBreak().toUtf8());
        ReplacementPlan plan;
        try {
            // The whole plan is made before the page is touched, so a search that fails halfway
            // changes nothing.
            plan = planReplacements(text, s, with);
        } catch (const Error& error) {
            return setStatus(error.message());
        }
        const std::vector<ByteEdit>& edits = plan.edits;
        if (edits.empty()) return setStatus(tr("Not found"));
        // The caret goes behind the last text put in, as after the replace dialog: the texts
        // put in before it (all of pieces before its own) moved it by what they replaced.
        const ByteEdit& last = edits.back();
        qsizetype replacedBefore = 0;
        for (size_t i = 0; i + 1 < edits.size(); ++i)
            replacedBefore += edits[i].length;
        // last.from is the length of the pieces before the last one. With X replaced by YYY in
        // aXbXc, the last edit has start 3, from 3 and size 3, one byte was replaced before it,
        // and the caret lands at 3 + (3 - 1) + 3 = 8, in front of the c.
        const qsizetype caret = last.start + (last.from - replacedBefore) + last.size;
        replaceByteRanges(e, edits, plan.pieces);
        selectBytes(e, caret, caret);
        setStatus(tr("%1 replaced").arg(edits.size()));
    });
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    guard([&] {
        if (key->key() == Qt::Key_Escape) {
            CloseBarClick();
            handled = true;
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter acts in the two text fields alone; on a button or check box it stays unhandled
            // and goes on to that widget.
            if (watched == FindText) {
                find(!(key->modifiers() & Qt::ShiftModifier));
                handled = true;
            } else if (watched == ReplaceText) {
                ReplaceClick();
                handled = true;
            }
        }
    });
    return handled;
}

} // namespace bv
