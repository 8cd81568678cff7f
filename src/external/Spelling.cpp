/*
 * Finds misspelt words in two ways that share the speller and its lock. checkSpelling goes through
 * a whole page and returns rows for a list, polling a flag that stops it. LiveSpelling hangs on an
 * editor: a paint of the viewport leads to checkShown, which starts from a kept reader state near
 * the screen, collects the words there, looks them up in the shared verdicts and underlines the
 * wrong ones, leaving larger numbers of new words to a worker job. A text change drops the states
 * past it and the marked range, so the next paint reads again.
 */
#include "external/Spelling.h"

#include "document/EditorColours.h"
#include "document/Indicators.h"
#include "document/RichEdit.h"
#include "external/PageWatch.h"
#include "external/Speller.h"
#include "platform/Error.h"
#include "platform/LatestJob.h"
#include "platform/Preferences.h"

#include <QAction>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace bv {

namespace {

using Sci = QsciScintillaBase;

constexpr int MostSuggestions = 8;
constexpr int SuggestionsInRows = 3;
// How many words are checked under one hold of the speller's lock.
constexpr std::size_t Batch = 256;
// The most new words asked on the user-interface thread rather than on the worker.
constexpr std::size_t QuickWords = 8;
// The verdicts kept before they are forgotten and asked again.
constexpr qsizetype MostVerdicts = 200000;

std::function<void(const QString&)>& statusLine() {
    static std::function<void(const QString&)> say;
    return say;
}

// The verdicts given so far (true: spelt right), by dictionary and word; read and written on
// the user-interface thread only.
QHash<QString, bool>& verdicts() {
    static QHash<QString, bool> known;
    return known;
}

// The line feed keeps the two parts apart. checkShown builds the same key by hand, so a change of
// the format must be made there too, or stored verdicts are no longer found.
QString verdictKey(const QString& dictionary, const QString& word) {
    return dictionary + QLatin1Char('\n') + word;
}

QStringList installedDictionaries() {
    QStringList tags;
    Speller::use([&](Speller& s) { tags = s.installed(); });
    return tags;
}

// Lives as a child of the editor and is destroyed with it. The class has no Q_OBJECT and so shares
// QObject's meta object: findChild can tell it apart only by the object name, which must be the
// one ignoredWords looks for.
class IgnoredWords : public QObject {
public:
    explicit IgnoredWords(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("IgnoredWords"));
    }
    QSet<QString> words;
};

} // namespace

QString fallbackSpellLanguage() {
    const QString chosen = Preferences::current().value(QStringLiteral("SpellLanguage")).trimmed();
    if (!chosen.isEmpty()) return chosen;
    const QString locale = QLocale::system().name();
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return locale;
}

QString dictionaryFor(const QString& language, const QStringList& installed) {
    if (!language.isEmpty()) return matchDictionary(language, installed);
    // Read again because the fallback alone does not tell where it came from. With no Finnish
    // dictionary, the locale "fi_FI" goes on to English, while the preference "fi" gives an empty
    // result and the words stay unchecked.
    const QString chosen = Preferences::current().value(QStringLiteral("SpellLanguage")).trimmed();
    const QString found = matchDictionary(fallbackSpellLanguage(), installed);
    if (!found.isEmpty() || !chosen.isEmpty()) return found;
    return matchDictionary(QStringLiteral("en"), installed);
}

// The holder is made on the first request, and the reference is good as long as the editor lives.
// After an insert the marks must be read again, as "Ignore for this page" does through forget().
QSet<QString>& ignoredWords(RichEdit& editor) {
    auto* kept =
        editor.findChild<IgnoredWords*>(QStringLiteral("IgnoredWords"), Qt::FindDirectChildrenOnly);
    if (kept == nullptr) kept = new IgnoredWords(&editor);
    return kept->words;
}

// ---- the whole page ----

SpellingResult checkSpelling(QByteArrayView page, const QString& fallback,
                             const QSet<QString>& ignored, const std::atomic_bool& cancelled) {
    SpellingResult result;
    QStringList installed;
    Speller::use([&](Speller& s) { installed = s.installed(); });
    QHash<QString, QString> dictionaries;
    // Resolves each language once. An empty result is kept as well, so a missing language enters
    // result.missing a single time however many words use it.
    auto dictionaryOf = [&](const QString& language) {
        const QString wanted = language.isEmpty() ? fallback : language;
        auto it = dictionaries.find(wanted);
        if (it == dictionaries.end()) {
            QString found = matchDictionary(wanted, installed);
            if (found.isEmpty() && language.isEmpty() && fallback != QLatin1String("en"))
                found = matchDictionary(QStringLiteral("en"), installed);
            if (found.isEmpty()) result.missing << wanted;
            it = dictionaries.insert(wanted, found);
        }
        return *it;
    };
    struct Pending {
        SpellWord word;
        QString dictionary;
    };
    std::vector<Pending> words;
    SpellReader reader(page);
    const SpellVisit keep = [&](const SpellWord& w) {
        if (ignored.contains(w.word)) return;
        const QString d = dictionaryOf(w.language);
        if (!d.isEmpty()) words.push_back({w, d});
    };
    std::size_t steps = 0;
    while (reader.step(keep))
        if (++steps % 4096 == 0 && cancelled) return {{}, 0, {}, true};
    reader.finish(keep);
    // Each word is asked once, its suggestions too.
    struct Verdict {
        bool right = true;
        // An empty list is a possible answer, so this flag, not the list, tells whether
        // suggestions were asked.
        bool suggested = false;
        QStringList suggestions;
    };
    QHash<QString, Verdict> asked;
    const LineIndex lines(page);
    // 600 words make the batches 0 to 256, 256 to 512 and 512 to 600; between them the lock is
    // free for others.
    for (std::size_t i = 0; i < words.size(); i += Batch) {
        if (cancelled) return {{}, 0, {}, true};
        const std::size_t end = std::min(words.size(), i + Batch);
        // The verdicts of a batch under one hold of the lock; each word's suggestions, which
        // take longer, under one of their own, so that the editor never waits long for it.
        Speller::use([&](Speller& s) {
            for (std::size_t k = i; k < end; ++k) {
                const Pending& p = words[k];
                const QString key = verdictKey(p.dictionary, p.word.word);
                if (!asked.contains(key))
                    asked.insert(key, {s.check(p.dictionary, p.word.word), false, {}});
            }
        });
        for (std::size_t k = i; k < end; ++k) {
            const Pending& p = words[k];
            // The loop above put in every key of this batch, so this lookup adds nothing and the
            // reference stays valid.
            Verdict& v = asked[verdictKey(p.dictionary, p.word.word)];
            if (v.right) continue;
            if (result.problems.size() >= MaxListedProblems) {
                ++result.unlisted;
                continue;
            }
            if (!v.suggested) {
                if (cancelled) return {{}, 0, {}, true};
                Speller::use([&](Speller& s) {
                    v.suggestions = s.suggest(p.dictionary, p.word.word, SuggestionsInRows);
                });
                v.suggested = true;
            }
            const auto [line, column] = lines.at(p.word.start);
            QString message = p.word.word;
            if (!v.suggestions.isEmpty())
                message += QStringLiteral(": ") + v.suggestions.join(QStringLiteral(", "));
            result.problems.append(
                {line, column, QStringLiteral(QT_TRANSLATE_NOOP("Problems", "Spelling")), message});
        }
    }
    return result;
}

// ---- as the user writes ----

LiveSpelling::LiveSpelling(RichEdit* editor)
    : QObject(editor), editor_(editor), job_(new LatestJob(this)) {
    setObjectName(QStringLiteral("LiveSpelling"));
    const auto defineMark = [editor] {
        editor->defineMark(indicators::Misspelt, Sci::INDIC_SQUIGGLE,
                           EditorColour::SpellingUnderline);
    };
    defineMark();
    connect(editor, &RichEdit::coloursChanged, this, guarded(defineMark));
    // The state at 0 is where any reading can begin. reach and wordsIn step back from upper_bound
    // without a test, so states_ must never be without this entry.
    states_.emplace(0, SpellState{});
    installed_ = installedDictionaries();
    fallback_ = fallbackSpellLanguage();
    connect(&editor->page(), &Page::changing, this,
            guarded([this](const PageChange& c) { changedAt(c.position); }));
    connect(editor, &RichEdit::contextMenuOpening, this,
            guarded([this](QMenu* menu, qsizetype position) { contextMenu(menu, position); }));
    editor->viewport()->installEventFilter(this);
    editor->viewport()->update();
}

LiveSpelling::~LiveSpelling() = default;

// Calling it again with the same value changes nothing. Switching off clears the underlines
// itself, because they are indicators of the editor and would outlive the checker.
void LiveSpelling::setEnabled(RichEdit& editor, bool on) {
    LiveSpelling* present = of(editor);
    if (on && present == nullptr) new LiveSpelling(&editor);
    if (on || present == nullptr) return;
    editor.viewport()->removeEventFilter(present);
    editor.clearIndicator(indicators::Misspelt, 0, editor.page().byteLength());
    delete present;
}

LiveSpelling* LiveSpelling::of(const RichEdit& editor) {
    return editor.findChild<LiveSpelling*>(QString(), Qt::FindDirectChildrenOnly);
}

void LiveSpelling::setStatusLine(std::function<void(const QString&)> say) {
    statusLine() = std::move(say);
}

void LiveSpelling::languageChanged() {
    fallback_ = fallbackSpellLanguage();
    // The choice for words without a language depends on the preference, so the cache goes. The
    // verdicts can stay, as their keys name the dictionary, and told_ stays so that no missing
    // language is reported twice.
    dictionaries_.clear();
    forget();
}

// The filter runs before the viewport handles the event, so marks set here show in the same paint;
// returning false lets that paint go on.
bool LiveSpelling::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && editor_ && watched == editor_->viewport())
        guard([this] { checkShown(); });
    return false;
}

bool LiveSpelling::settled() const {
    return markedTo_ >= 0 && !awaiting_ && !pending_;
}

QList<std::pair<qsizetype, qsizetype>> LiveSpelling::markedRanges() const {
    QList<std::pair<qsizetype, qsizetype>> ranges;
    if (!editor_) return ranges;
    const qsizetype length = editor_->page().byteLength();
    qsizetype at = 0;
    while (at < length) {
        const qsizetype end = editor_->indicatorEnd(indicators::Misspelt, at);
        if (editor_->indicatorAt(indicators::Misspelt, at)) ranges.append({at, end});
        if (end <= at) break;
        at = end;
    }
    return ranges;
}

void LiveSpelling::forget() {
    markedTo_ = -1;
    if (editor_) editor_->viewport()->update();
}

void LiveSpelling::changedAt(qsizetype position) {
    // A state depends on the bytes before it and on the few behind that the lexer looked at.
    ++changes_;
    // A change at 10000 drops the states past 9984 and keeps one at 8200. Near the start the limit
    // is 0, and upper_bound then leaves the state at 0 in place.
    states_.erase(states_.upper_bound(std::max<qsizetype>(0, position - 16)), states_.end());
    if (states_.empty()) states_.emplace(0, SpellState{});
    markedTo_ = -1;
}

// Keeps the choice, an empty one included, so that dictionaryFor runs once per language until
// languageChanged clears the cache.
QString LiveSpelling::dictionaryOf(const QString& language) {
    auto it = dictionaries_.find(language);
    if (it == dictionaries_.end()) {
        it = dictionaries_.insert(language, dictionaryFor(language, installed_));
        const QString named = language.isEmpty() ? fallback_ : language;
        if (it->isEmpty() && !told_.contains(named)) {
            told_.insert(named);
            if (statusLine())
                statusLine()(tr("No spelling dictionary is installed for \"%1\"").arg(named));
        }
    }
    return *it;
}

// Makes sure wordsIn has a state near the position to start from. A far target takes several
// calls: for 3000000 with only the state at 0, the first reads to 1048576, the next goes on from
// the last state kept before that point, and in ordinary text the third gets there.
bool LiveSpelling::reach(qsizetype position) {
    auto last = std::prev(states_.upper_bound(position));
    if (position - last->first <= Spacing) return true;
    const qsizetype from = last->first;
    const qsizetype to = std::min(position, from + Budget);
    const QByteArrayView bytes = editor_->bytesIn(from, to - from);
    SpellReader reader(bytes, 0, last->second);
    qsizetype kept = 0;
    while (reader.position() < bytes.size() && reader.step({})) {
        // The token read last may be cut by the end of what was read: its state is not kept.
        if (reader.position() >= bytes.size()) break;
        // Token ends at 4090 and 4102 give a state at 4102, the first at least Spacing past the
        // last one kept. The reader counts from the start of its bytes, hence the added offset.
        if (reader.position() - kept >= Spacing) {
            kept = reader.position();
            states_.insert_or_assign(from + kept, reader.state());
        }
    }
    // With kept still 0 no state was gained, as when one token fills the whole budget. Another
    // call would stop at the same place, so this reports success and leaves wordsIn to read from
    // the older state.
    return to == position || kept == 0;
}

std::vector<LiveSpelling::Found> LiveSpelling::wordsIn(qsizetype from, qsizetype to) {
    std::vector<Found> found;
    auto start = std::prev(states_.upper_bound(from));
    const qsizetype base = start->first;
    const qsizetype length = editor_->page().byteLength();
    const qsizetype end = std::min(length, to + Margin);
    const QByteArrayView bytes = editor_->bytesIn(base, end - base);
    SpellReader reader(bytes, 0, start->second);
    const SpellVisit keep = [&](const SpellWord& w) {
        // Turns offsets in the bytes read into page positions. With base 8200 and from 8500, a
        // word at 300 to 304 becomes 8500 to 8504, while one ending at 300 is left out.
        if (base + w.end <= from || base + w.start >= to) return;
        SpellWord at = w;
        at.start += base;
        at.end += base;
        found.push_back({at, dictionaryOf(w.language)});
    };
    qsizetype kept = 0;
    // States passed on the way are kept too, so that a later reading can start nearer. One at the
    // very end of the bytes is not, as its token may be cut.
    while (base + reader.position() < to && reader.step(keep))
        if (reader.position() - kept >= Spacing && reader.position() < bytes.size()) {
            kept = reader.position();
            states_.insert_or_assign(base + kept, reader.state());
        }
    // The reader is finished only at the page's true end. Elsewhere the bytes stop at an arbitrary
    // place, and what is still open there could be a cut word.
    if (end == length) {
        while (reader.step(keep)) {
        }
        reader.finish(keep);
    }
    return found;
}

// Unless the screen is already marked, ends in one of three ways: the range is settled and
// marked() is emitted, a worker is asked and settles it later, or a timer puts the rest of the
// reading off.
void LiveSpelling::checkShown() {
    if (!editor_) return;
    const ByteRange shown = editor_->linesOnScreen();
    const qsizetype shownFrom = shown.start;
    const qsizetype shownTo = shown.start + shown.length;
    if (markedTo_ >= 0 && markedFrom_ <= shownFrom && shownTo <= markedTo_) return;
    if (!reach(shownFrom)) {
        // Far below what was read so far: the reading goes on in steps, between which the
        // user may type.
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, guarded([this] {
                                   pending_ = false;
                                   checkShown();
                               }));
        }
        return;
    }
    const std::vector<Found> words = wordsIn(shownFrom, shownTo);
    QHash<QString, bool>& known = verdicts();
    std::vector<const Found*> unknown;
    QList<std::pair<qsizetype, qsizetype>> wrong;
    const QSet<QString>& ignored = ignoredWords(*editor_);
    // Widened below to whole words: for a screen from 5000 and a word at 4997 to 5003 the clearing
    // starts at 4997, so no half of an old underline stays.
    qsizetype clearFrom = shownFrom;
    qsizetype clearTo = shownTo;
    // The words of a screen are mostly of one dictionary.
    QString key;
    for (const Found& f : words) {
        clearFrom = std::min(clearFrom, f.word.start);
        clearTo = std::max(clearTo, f.word.end);
        // Such words go into neither list, so the sweep below clears an underline they may still
        // have.
        if (f.dictionary.isEmpty() || ignored.contains(f.word.word)) continue;
        key.clear();
        key += f.dictionary;
        key += QLatin1Char('\n');
        key += f.word.word;
        const auto it = known.constFind(key);
        if (it == known.cend())
            unknown.push_back(&f);
        else if (!*it)
            wrong.append({f.word.start, f.word.end});
    }
    // The few words a key makes new are asked at once, as long as their dictionaries are
    // loaded and no worker holds the speller: the marks are right in this paint, without a
    // second one when the verdicts come.
    if (!unknown.empty() && unknown.size() <= QuickWords) {
        std::vector<bool> told;
        // All dictionaries are tested before the first check, so either every word is judged or
        // none; told then matches unknown index by index.
        const bool asked = Speller::tryUse([&](Speller& s) {
            for (const Found* f : unknown)
                if (!s.loaded(f->dictionary)) return false;
            for (const Found* f : unknown)
                told.push_back(s.check(f->dictionary, f->word.word));
            return true;
        });
        if (asked) {
            if (known.size() > MostVerdicts) known.clear();
            for (std::size_t i = 0; i < unknown.size(); ++i) {
                known.insert(verdictKey(unknown[i]->dictionary, unknown[i]->word.word), told[i]);
                if (!told[i]) wrong.append({unknown[i]->word.start, unknown[i]->word.end});
            }
            // The words just judged were added at the end, but the sweep below needs text order.
            std::sort(wrong.begin(), wrong.end());
            unknown.clear();
        }
    }
    // Only what differs is changed, so that marks that stay cost no drawing.
    const RichEdit& e = *editor_;
    // With 100 to 200 to cover and wrong words at 120 to 125 and 160 to 166, this clears 100 to
    // 120, fills the first, clears 125 to 160, fills the second and clears 166 to 200. Words still
    // unknown lie in the cleared gaps and show no underline for now.
    qsizetype at = clearFrom;
    for (const auto& [start, end] : wrong) {
        if (start > at) e.clearIndicator(indicators::Misspelt, at, start - at);
        e.fillIndicator(indicators::Misspelt, start, end - start);
        at = std::max(at, end);
    }
    if (clearTo > at) e.clearIndicator(indicators::Misspelt, at, clearTo - at);
    if (!unknown.empty()) {
        // The verdicts come from the worker; the words that wait for them are marked when
        // they are in, unless the text changed meanwhile, when the screen is read again.
        awaiting_ = true;
        markedTo_ = -1;
        std::vector<std::pair<QString, QString>> asked;
        asked.reserve(unknown.size());
        for (const Found* f : unknown)
            asked.emplace_back(f->dictionary, f->word.word);
        // The place, the question and the later answer of a word share one index. Both lists are
        // copies, since unknown points into words, which is gone once this method returns.
        std::vector<std::pair<qsizetype, qsizetype>> places;
        places.reserve(unknown.size());
        for (const Found* f : unknown)
            places.emplace_back(f->word.start, f->word.end);
        job_->start(
            [asked = std::move(asked)](const std::atomic_bool& cancelled) {
                // After a cancel this list is shorter than places, which is how the receiver
                // notices.
                std::vector<std::pair<QString, bool>> told;
                for (std::size_t i = 0; i < asked.size() && !cancelled; i += Batch)
                    Speller::use([&](Speller& s) {
                        for (std::size_t k = i; k < std::min(asked.size(), i + Batch); ++k)
                            told.emplace_back(verdictKey(asked[k].first, asked[k].second),
                                              s.check(asked[k].first, asked[k].second));
                    });
                return told;
            },
            [this, places = std::move(places), changes = changes_, shownFrom,
             shownTo](const std::vector<std::pair<QString, bool>>& told) {
                // The verdicts are stored even when the text has changed, because they hold for a
                // word wherever it stands.
                QHash<QString, bool>& known = verdicts();
                if (known.size() > MostVerdicts) known.clear();
                for (const auto& [key, right] : told)
                    known.insert(key, right);
                awaiting_ = false;
                // The places are byte positions of the text as it was, so after any change they
                // may cover other words; forget() asks for a new paint instead.
                if (!editor_ || changes != changes_ || told.size() != places.size()) {
                    forget();
                    return;
                }
                // The control redraws what the marks change, and nothing else.
                for (std::size_t i = 0; i < told.size(); ++i)
                    if (!told[i].second)
                        editor_->fillIndicator(indicators::Misspelt, places[i].first,
                                               places[i].second - places[i].first);
                markedFrom_ = shownFrom;
                markedTo_ = shownTo;
                emit marked();
            });
        return;
    }
    awaiting_ = false;
    markedFrom_ = shownFrom;
    markedTo_ = shownTo;
    emit marked();
}

void LiveSpelling::contextMenu(QMenu* menu, qsizetype position) {
    if (!editor_ || menu == nullptr || position < 0) return;
    const std::vector<Found> words = wordsIn(position, position + 1);
    const auto hit = std::find_if(words.cbegin(), words.cend(), [&](const Found& f) {
        return f.word.start <= position && position < f.word.end;
    });
    if (hit == words.cend() || hit->dictionary.isEmpty() ||
        ignoredWords(*editor_).contains(hit->word.word))
        return;
    const Found f = *hit;
    bool right = true;
    QStringList suggestions;
    // Asked afresh under a lock this thread waits for, as the suggestions need the speller anyway;
    // the verdict then goes into the shared table.
    Speller::use([&](Speller& s) {
        right = s.check(f.dictionary, f.word.word);
        if (!right) suggestions = s.suggest(f.dictionary, f.word.word, MostSuggestions);
    });
    verdicts().insert(verdictKey(f.dictionary, f.word.word), right);
    if (right) return;
    // Everything is inserted before the old first action, so the order of the calls below is the
    // order in the menu. A null action makes the insert an append, which suits an empty menu.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    QList<QAction*> added;
    auto add = [&](const QString& name, const QString& caption, auto run) {
        auto* a = new QAction(caption, menu);
        a->setObjectName(name);
        menu->insertAction(first, a);
        connect(a, &QAction::triggered, this, guarded(run));
        added << a;
    };
    QPointer<RichEdit> editor = editor_;
    const QByteArray original =
        editor_->bytesIn(f.word.start, f.word.end - f.word.start).toByteArray();
    for (int i = 0; i < suggestions.size(); ++i) {
        const QString s = suggestions[i];
        add(QStringLiteral("Suggestion%1").arg(i + 1), s, [editor, f, s, original] {
            // Only while the word still stands where it stood.
            if (!editor || editor->bytesIn(f.word.start, original.size()) != original) return;
            const RichEdit::UndoGroup step(editor);
            editor->replaceBytes(f.word.start, f.word.end - f.word.start, s.toUtf8());
        });
    }
    if (!suggestions.isEmpty()) {
        added << menu->insertSeparator(first);
    }
    add(QStringLiteral("Addtodictionary1"), tr("Add to dictionary"), [this, f] {
        Speller::use([&](Speller& s) { s.add(f.dictionary, f.word.word); });
        // The verdict for this key was set to false when the menu opened, and checkShown would go
        // on marking the word by it.
        verdicts().insert(verdictKey(f.dictionary, f.word.word), true);
        forget();
    });
    add(QStringLiteral("Ignoreforthispage1"), tr("Ignore for this page"), [this, f] {
        // The verdict stays wrong, as it counts for other pages too; checkShown tests this set
        // before it looks at verdicts.
        if (editor_) ignoredWords(*editor_).insert(f.word.word);
        forget();
    });
    added << menu->insertSeparator(first);
    // The actions go once the menu closes, after the one chosen has run.
    auto* once = new QObject(menu);
    // The context object ends this connection when it is deleted, so the next opening of the same
    // menu starts afresh. deleteLater is needed because aboutToHide can come before the chosen
    // action's triggered.
    connect(menu, &QMenu::aboutToHide, once, guarded([added, once] {
                for (QAction* a : added)
                    a->deleteLater();
                once->deleteLater();
            }));
}

} // namespace bv
