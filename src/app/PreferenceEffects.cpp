/*
 * Carries preference values into the running windows. A change signal leads to a comparison with
 * the values applied last, and the keys that differ are passed to the open editors, the tab view
 * or the status panel; a new document window instead reads the current values directly.
 * Activation, edits and title changes lead back to the methods that refresh the tabs and the
 * status text, which do nothing while their feature is off. The list of open pages is written at
 * exit and read at start, by two methods that must agree on its numbering.
 */
#include "app/PreferenceEffects.h"

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "document/EditorOptions.h"
#include "document/HtmlColouring.h"
#include "external/Spelling.h"
#include "platform/Error.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"

#include <QChildEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>

namespace bv {

namespace {

// A key takes part in change tracking only if preferenceSpecs() lists it, since the table of
// applied values is filled from there. ReopenPages has no immediate effect: it is read only when
// the pages are stored or reopened.
const QString HighlightSyntax = QStringLiteral("HighlightSyntax");
const QString LineNumbers = QStringLiteral("LineNumbers");
const QString WrapLines = QStringLiteral("WrapLines");
const QString TabbedDocuments = QStringLiteral("TabbedDocuments");
const QString EditorFontKey = QStringLiteral("EditorFont");
const QString ReopenPages = QStringLiteral("ReopenPages");
const QString StatusDetails = QStringLiteral("StatusDetails");
const QString SpellCheck = QStringLiteral("SpellCheck");
const QString SpellLanguage = QStringLiteral("SpellLanguage");

// The preferences that each editor applies for itself.
const QStringList EditorKeys{HighlightSyntax, LineNumbers, WrapLines,
                             EditorFontKey,   SpellCheck,  SpellLanguage};

// A key without a spec gives a null string, which compares equal to an empty value.
QString defaultOf(const QString& key) {
    for (const PreferenceSpec& s : preferenceSpecs())
        if (s.key == key) return s.defaultValue;
    return {};
}

} // namespace

PreferenceEffects::PreferenceEffects(TFrameForm& main) : QObject(&main), main_(main) {
    // Seeding with the defaults makes the call at the end of the constructor act only on
    // preferences that differ from them.
    for (const PreferenceSpec& s : preferenceSpecs())
        applied_.insert(s.key, s.defaultValue);
    connect(&Preferences::current(), &Preferences::changed, this,
            guarded([this] { applyChanges(); }));
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, guarded([this](QMdiSubWindow* w) {
                // A null window means that none is active now; the last one is kept because
                // eventFilter needs it to recognise the closing tab.
                if (w != nullptr) lastActive_ = w;
                updateStatusDetails();
                updateTabs();
            }));
    // A document window that closes leaves the document area's viewport.
    main.mdiArea()->viewport()->installEventFilter(this);
    // The callback is not tied to this object's lifetime, so it holds the window through a
    // QPointer and does nothing once that is gone.
    LiveSpelling::setStatusLine([window = QPointer<TFrameForm>(&main)](const QString& text) {
        if (window && window->StatusPanel0 != nullptr) window->StatusPanel0->setText(text);
    });
    applyChanges();
}

// Handles a single key per call; switches count as on only when the value is exactly "1".
void PreferenceEffects::applyToEditor(RichEdit& editor, const QString& key, const QString& value) {
    const bool on = value == QLatin1String("1");
    if (key == HighlightSyntax) HtmlColouring::setEnabled(editor, on);
    if (key == LineNumbers) LineNumberMargin::setEnabled(editor, on);
    if (key == WrapLines && lineWrapping(editor) != on) setLineWrapping(editor, on);
    if (key == EditorFontKey) setEditorFont(editor, editorFontFrom(value));
    if (key == SpellCheck) LiveSpelling::setEnabled(editor, on);
    // An editor may have no spelling object, and then a new language has nothing to update.
    if (LiveSpelling* spelling = LiveSpelling::of(editor); key == SpellLanguage && spelling)
        spelling->languageChanged();
}

void PreferenceEffects::documentCreated(TEditForm& doc) {
    RichEdit& editor = *doc.Editor;
    // Relies on a fresh editor already behaving as the defaults say, so only differing values are
    // applied. SpellCheck stands before SpellLanguage in the list, so spelling is switched before
    // the language is announced.
    for (const QString& key : EditorKeys) {
        const QString value = Preferences::current().value(key);
        if (value != defaultOf(key)) applyToEditor(editor, key, value);
    }
    const auto update = guarded([this] { updateStatusDetails(); });
    // Scintilla sends this notification when the text, selection or scroll position may have
    // changed, which keeps the line and column current.
    connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, this, update);
    connect(&editor, &QsciScintilla::modificationChanged, this, update);
    // The document area names a tab after its window's title whenever that changes; the tab
    // is then named again.
    const auto tabs = guarded([this] { updateTabs(); });
    connect(&editor, &QsciScintilla::modificationChanged, this, tabs);
    connect(&doc, &QWidget::windowTitleChanged, this, tabs);
    updateTabs();
}

// Works in two passes: first the differing values are recorded in applied_, then their effects
// run. A change signal raised by an effect therefore finds the same values already recorded. If
// only LineNumbers goes from 0 to 1, the list holds that one key and each open editor receives it.
// The keys come in hash order, so no effect may depend on another having run first.
void PreferenceEffects::applyChanges() {
    const Preferences& now = Preferences::current();
    QStringList changed;
    for (auto it = applied_.begin(); it != applied_.end(); ++it) {
        const QString value = now.value(it.key());
        if (value == it.value()) continue;
        it.value() = value;
        changed << it.key();
    }
    for (const QString& key : changed) {
        const QString value = now.value(key);
        if (EditorKeys.contains(key))
            for (TEditForm* d : main_.documents())
                applyToEditor(*d->Editor, key, value);
        const bool on = value == QLatin1String("1");
        if (key == TabbedDocuments) applyTabs(on);
        if (key == StatusDetails) applyStatusDetails(on);
    }
}

void PreferenceEffects::applyTabs(bool on) {
    QMdiArea* area = main_.mdiArea();
    area->setTabsClosable(true);
    area->setTabsMovable(true);
    // Set before the view mode changes, so that signals raised during the switch already follow
    // the new mode in updateTabs.
    tabs_ = on;
    // The windows' own title comes back with them: a maximised window names itself in it.
    if (!on) main_.setWindowTitle(QStringLiteral("Branvel"));
    // The document area has a tab bar only in tabbed view, so the search for it has to come after
    // this call.
    area->setViewMode(on ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (on) {
        if (auto* bar = area->findChild<QTabBar*>())
            connect(bar, &QTabBar::tabMoved, this, guarded([this] { updateTabs(); }),
                    Qt::UniqueConnection);
        updateTabs();
    } else if (QMdiSubWindow* active = area->activeSubWindow(); active && active->isMaximized()) {
        main_.setWindowTitle(QStringLiteral("Branvel - [%1]").arg(active->windowTitle()));
    }
}

void PreferenceEffects::updateTabs() {
    if (!tabs_) return;
    QMdiArea* area = main_.mdiArea();
    // The tabs stand in the order of the document area's list of windows, moved with them.
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    // Tab i is matched to window i, which holds only while both counts agree; when they differ,
    // the names are left for a later call and just the title is refreshed.
    if (auto* bar = area->findChild<QTabBar*>(); bar != nullptr && bar->count() == windows.size())
        for (int i = 0; i < bar->count(); ++i) {
            auto* doc = qobject_cast<TEditForm*>(windows[i]);
            if (doc == nullptr) continue;
            const QString caption = doc->caption();
            // A modified page with the caption "/site/index.html" shows as "index.html*" with the
            // full path as tool tip. The caption itself stands in when it has no file name part,
            // as when it ends in a slash.
            QString name = QFileInfo(caption).fileName();
            if (name.isEmpty()) name = caption;
            if (doc->Editor->modified()) name += QLatin1Char('*');
            bar->setTabText(i, name);
            bar->setTabToolTip(i, caption);
        }
    // As a maximised window names itself in the title.
    TEditForm* active = main_.activeDocument();
    main_.setWindowTitle(active == nullptr
                             ? QStringLiteral("Branvel")
                             : QStringLiteral("Branvel - [%1]").arg(active->caption()));
}

bool PreferenceEffects::eventFilter(QObject* watched, QEvent* event) {
    // The active tab closes: the tab to its left becomes active, or the one to its right when
    // it was the first, before the document area would pick the next in its own order (from
    // the last tab, the first).
    if (tabs_ && event->type() == QEvent::ChildRemoved && watched == main_.mdiArea()->viewport()) {
        // A return inside the lambda leaves only the lambda; the event still reaches the base
        // class below.
        guard([&] {
            auto* gone = qobject_cast<TEditForm*>(static_cast<QChildEvent*>(event)->child());
            QMdiArea* area = main_.mdiArea();
            // The closing window is no longer the active one by now: the last one active is.
            if (gone == nullptr || gone != lastActive_) return;
            const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
            const qsizetype at = windows.indexOf(gone);
            // The closing window must still be in the list for its neighbour to be found, and a
            // sole window has none. With three tabs, closing index 2 activates index 1, and
            // closing index 0 also activates index 1.
            if (at < 0 || windows.size() < 2) return;
            area->setActiveSubWindow(windows[at > 0 ? at - 1 : at + 1]);
        });
    }
    return QObject::eventFilter(watched, event);
}

// The panel is created the first time it is switched on; switching off before that needs no work.
void PreferenceEffects::applyStatusDetails(bool on) {
    if (StatusPanel2 == nullptr) {
        if (!on) return;
        StatusPanel2 = new QLabel(main_.statusBar());
        StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
        StatusPanel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Reserving the width of a long sample text keeps the panel from resizing as the caret
        // moves.
        StatusPanel2->setMinimumWidth(StatusPanel2->fontMetrics().horizontalAdvance(
            tr("Ln 99999, Col 999   UTF-8 with BOM   CRLF   Modified")));
        main_.statusBar()->addWidget(StatusPanel2);
    }
    // Must precede the update, which skips a hidden panel.
    StatusPanel2->setVisible(on);
    updateStatusDetails();
}

void PreferenceEffects::updateStatusDetails() {
    // isVisibleTo ignores whether the main window itself is on screen, so the panel is also filled
    // before the window is first shown.
    if (StatusPanel2 == nullptr || !StatusPanel2->isVisibleTo(main_.statusBar())) return;
    TEditForm* doc = main_.activeDocument();
    StatusPanel2->setText(doc != nullptr ? statusDetailsOf(*doc->Editor) : QString());
}

// ---- open pages ----

void PreferenceEffects::programEnds() {
    if (!Preferences::current().flag(ReopenPages)) return;
    const IniFile file(SettingsFile);
    int n = 0;
    for (TEditForm* d : main_.documents()) {
        const QString path = d->caption();
        // Skipped pages do not use up a number: with an untitled window between two saved ones,
        // the entries are File1 and File2 and Count is 2.
        if (isUntitledCaption(path) || !QFileInfo(path).isFile()) continue;
        ++n;
        file.writeString(openPagesSection(), QStringLiteral("File%1").arg(n), path);
        file.writeString(openPagesSection(), QStringLiteral("Line%1").arg(n),
                         QString::number(d->Editor->caretLine() + 1));
    }
    // Count bounds what the next start reads, so higher-numbered entries left from a longer list
    // are ignored.
    file.writeString(openPagesSection(), QStringLiteral("Count"), QString::number(n));
}

void PreferenceEffects::reopenPages() {
    if (!Preferences::current().flag(ReopenPages)) return;
    const IniFile file(SettingsFile);
    // A missing or non-numeric Count converts to 0, and nothing is opened.
    const int count = file.readString(openPagesSection(), QStringLiteral("Count"), {}).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString path =
            file.readString(openPagesSection(), QStringLiteral("File%1").arg(i), {});
        // A page removed since is left out without a word; one that cannot be read is reported.
        if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
        // Each page has its own guard, so a failure ends only that page's turn and the loop goes
        // on.
        guard([&] {
            main_.openFiles({path});
            const qsizetype line =
                file.readString(openPagesSection(), QStringLiteral("Line%1").arg(i), {})
                    .toLongLong();
            // Lines are stored counting from 1 and the editor counts from 0: a stored 12 becomes
            // goToLine(11). A missing entry reads as 0 and, like 1, leaves the caret where opening
            // put it.
            if (TEditForm* d = main_.activeDocument(); d != nullptr && line > 1)
                d->Editor->goToLine(line - 1);
        });
    }
}

} // namespace bv
