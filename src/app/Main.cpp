/*
 * Builds the main window from the command tables and runs the pages inside it. Menu entries,
 * shortcuts and tool buttons become actions that action() finds by their table names, and the
 * constructor's order matters because later steps look up what earlier ones made. A page is a
 * TEditForm in the document area: createDocument makes it and attachPageParts connects its
 * helpers. When another page becomes active, the area's signal tells the page, the panes, the
 * search bar and the Redo command. Closing the window first asks the open pages, and goes on only
 * if none refuses.
 */
#include "app/Main.h"

#include "app/AboutBV.h"
#include "app/Commands.h"
#include "app/Docks.h"
#include "app/PreferenceEffects.h"
#include "app/PreferencesWindow.h"
#include "app/Recent.h"
#include "app/SiteSearch.h"
#include "app/Templates.h"
#include "app/ToolIcons.h"
#include "app/WindowArrangement.h"
#include "commands/Abbreviations.h"
#include "commands/Findtext.h"
#include "commands/GotoLine.h"
#include "commands/Markup.h"
#include "commands/PickColour.h"
#include "commands/Replaces.h"
#include "commands/SearchBar.h"
#include "commands/Taglist.h"
#include "commands/char2.h"
#include "dialogs/TagEdit.h"
#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/FontColor.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/ImageFiles.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/LinkColor.h"
#include "dialogs/elements/XImage1.h"
#include "dialogs/elements/XImage2.h"
#include "dialogs/elements/XLink.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame.h"
#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/Table.h"
#include "dialogs/structures/XForm.h"
#include "dialogs/structures/XTable.h"
#include "document/ChildWeb.h"
#include "document/OutsideChanges.h"
#include "document/RecoveryJournal.h"
#include "document/TagAids.h"
#include "external/FTPs.h"
#include "external/Preview.h"
#include "external/Publish.h"
#include "platform/Error.h"
#include "platform/FileIo.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bv {

QString HelpFile;

namespace {

// A wide file bar button: its picture holds the command's word and fills the button.
class WideButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // The style draws the button from an option without icon or text, so it still shows the raised
    // and pressed looks; the picture is then painted over it, centred, and moved by one pixel
    // while the button is down.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QIcon shown = option.icon;
        option.icon = QIcon();
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QPixmap picture = shown.pixmap(iconSize(), devicePixelRatio(), mode);
        // The pixmap may hold more pixels than it covers: at a device pixel ratio of 2, a 79 by 21
        // picture can have 158 by 42. Measured in device-independent units it still centres in the
        // button.
        const QSize size = picture.deviceIndependentSize().toSize();
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect().center());
        if (isDown()) target.translate(1, 1);
        painter.drawPixmap(target, picture);
    }
};

} // namespace

TFrameForm::TFrameForm(const QStringList& arguments) : mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("TFrameForm"));
    setWindowTitle(QStringLiteral("Branvel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/branvel.svg")));
    resize(614, 436);
    mdi_->setObjectName(QStringLiteral("DocumentArea"));
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    mdi_->setActivationOrder(QMdiArea::CreationOrder);
    // The document area, with the search bar at its foot.
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(mdi_, 1);
    searchBar_ = new SearchBar(centre);
    column->addWidget(searchBar_);
    setCentralWidget(centre);
    TagAids::setTagNames(tagListNames());
    buildMenus();
    buildShortcuts();
    buildToolBars();
    buildStatusBar();
    pagePublisher_ =
        new PagePublisher([this](const QString& text) { StatusPanel0->setText(text); }, this);
    // The actions are looked up by name, so the menus have to be built by now.
    recent_ =
        std::make_unique<RecentFiles>(std::array<QAction*, 4>{action(QStringLiteral("RFile11")),
                                                              action(QStringLiteral("RFile21")),
                                                              action(QStringLiteral("RFile31")),
                                                              action(QStringLiteral("RFile41"))},
                                      action(QStringLiteral("N14")), *this);
    setDocumentHost(this);
    docks_ = new Docks(*this);
    connect(mdi_, &QMdiArea::subWindowActivated, this, guarded([this](QMdiSubWindow* w) {
                // The signal also comes with a null window when no page is active any more. The
                // cast then gives null, and the panes and Redo are still brought up to date.
                if (auto* doc = qobject_cast<TEditForm*>(w)) doc->FormActivate();
                docks_->documentActivated();
                updateRedo();
            }));
    // The search bar's marks follow the active document; the bar is the receiver, since the
    // document area announces activations while the main window is being destroyed.
    connect(mdi_, &QMdiArea::subWindowActivated, searchBar_,
            guarded([bar = searchBar_] { bar->refreshMarks(); }));
    // A document window is activated again when the input focus comes back to it from
    // another window of the program, such as a dialog.
    connect(qApp, &QApplication::focusChanged, this, guarded([this](QWidget* old, QWidget* now) {
                auto formOf = [](QWidget* w) -> TEditForm* {
                    for (; w != nullptr; w = w->parentWidget())
                        if (auto* f = qobject_cast<TEditForm*>(w)) return f;
                    return nullptr;
                };
                TEditForm* to = formOf(now);
                // Focus moving within one page gives the same form for both widgets and does
                // nothing. Coming from a dialog, or from no widget at all, formOf(old) is null and
                // the page is activated again. A form that is not in the document area is passed
                // over.
                if (to != nullptr && to != formOf(old) && documents().contains(to))
                    to->FormActivate();
            }));
    // attachPageParts calls effects_ for each new page, so no page may be made before this line.
    effects_ = new PreferenceEffects(*this);
    FormCreate(arguments);
}

TFrameForm::~TFrameForm() {
    // The preferences' effects follow the document windows, which are going now.
    delete effects_;
    effects_ = nullptr;
    // The panes go with the window before its document area does.
    disconnect(mdi_, &QMdiArea::subWindowActivated, this, nullptr);
    // If another host has been set in the meantime, it is left in place.
    if (documentHost() == this) setDocumentHost(nullptr);
}

void TFrameForm::FormCreate(const QStringList& arguments) {
    // The command line: exactly one argument names the file the first window loads.
    if (arguments.size() == 1) {
        // Made absolute now, against the working directory at the start. The file is only noted
        // here, not opened; with no argument, or with several, nothing is noted.
        CommandLineFile = QFileInfo(arguments.first()).absoluteFilePath();
        CommandLineFilePending = true;
    }
    setAcceptDrops(true);
}

void TFrameForm::buildMenus() {
    const std::vector<MenuSpec>& menus = mainMenus();
    const std::vector<MenuSpec>& submenus = subMenus();

    // A lambda has no name by which to call itself, so it receives itself as `self`. The return
    // type is written out because the recursive call comes before it could be deduced.
    auto addItems = [this](QMenu* m, const std::vector<MenuItem>& items,
                           const std::vector<MenuSpec>& subs, auto& self) -> void {
        for (const MenuItem& it : items) {
            QAction* a = nullptr;
            // An entry lacking a name or a caption becomes a separator. One that has a name is
            // recorded all the same, so that action() can find it.
            if (it.name == nullptr || it.caption == nullptr) {
                a = m->addSeparator();
                if (it.name != nullptr) {
                    a->setObjectName(QLatin1String(it.name));
                    actions_.insert(a->objectName(), a);
                }
                continue;
            }
            const QString name = QLatin1String(it.name);
            // The heading's name must occur in the submenu table: `a` is set only by a match, and
            // the lines after this branch use it for headings and commands alike.
            if (it.run == nullptr) { // a submenu heading
                for (const MenuSpec& s : subs) {
                    if (name != QLatin1String(s.name)) continue;
                    QMenu* sub = m->addMenu(commandText(s.caption));
                    sub->setObjectName(name + QStringLiteral("Menu"));
                    a = sub->menuAction();
                    menus_.insert(name, sub);
                    self(sub, s.items, subs, self);
                }
            } else {
                a = m->addAction(commandText(it.caption));
                connect(a, &QAction::triggered, this,
                        guarded([this, run = it.run] { run(*this); }));
            }
            a->setObjectName(name);
            a->setStatusTip(commandText(it.hint));
            a->setMenuRole(QAction::NoRole);
            a->setShortcutContext(Qt::WidgetShortcut);
            actions_.insert(name, a);
            // setDocumentCommandsEnabled switches the commands collected here together.
            if (it.document) documentCommands_ << a;
        }
    };
    for (const MenuSpec& spec : menus) {
        QMenu* m = menuBar()->addMenu(commandText(spec.caption));
        m->setObjectName(QLatin1String(spec.name));
        m->menuAction()->setObjectName(QLatin1String(spec.name));
        menus_.insert(m->objectName(), m);
        addItems(m, spec.items, submenus, addItems);
    }
    // The recent files and the window list are brought up to date just as their menu opens, so
    // opening or closing a page need not touch the menus.
    connect(menus_.value(QStringLiteral("File1")), &QMenu::aboutToShow, this,
            guarded([this] { File1Click(); }));
    connect(menus_.value(QStringLiteral("Window1")), &QMenu::aboutToShow, this,
            guarded([this] { refreshWindowMenu(); }));

    for (const auto& pair :
         {std::pair{"Alignattop1", "Alignatbottom1"}, std::pair{"Alignleft1", "Alignright1"}}) {
        // An action group is exclusive by default, so checking one of the pair unchecks the other.
        // The first of each pair is on at the start.
        auto* group = new QActionGroup(this);
        for (const char* n : {pair.first, pair.second}) {
            QAction* a = action(QLatin1String(n));
            a->setCheckable(true);
            group->addAction(a);
        }
        action(QLatin1String(pair.first))->setChecked(true);
    }
}

// Makes the action and records it under its name, but neither adds it to the window nor gives it
// keys: the caller does the first and applyShortcuts the second. The main window owns it as its
// parent.
QAction* TFrameForm::makeShortcutAction(const ShortcutSpec& s) {
    auto* a = new QAction(this);
    a->setObjectName(QLatin1String(s.name));
    connect(a, &QAction::triggered, this, guarded([this, run = s.run] { run(*this); }));
    actions_.insert(a->objectName(), a);
    return a;
}

void TFrameForm::buildShortcuts() {
    // An entry with a function of its own gets a new action. One without names an action that
    // exists already, so buildMenus has to run before this.
    for (const ShortcutSpec& s : standardShortcuts())
        if (s.run != nullptr && !s.onlyWhileOn) documentCommands_ << makeShortcutAction(s);
    // A window-wide key works only for an action that belongs to a widget of that window, hence
    // the adding. Entries marked onlyWhileOn are left to applyShortcuts, which makes and deletes
    // them.
    for (const ShortcutSpec& s : standardShortcuts())
        if (!s.onlyWhileOn) addAction(action(QLatin1String(s.name)));
    applyShortcuts();
    connect(&Preferences::current(), &Preferences::changed, this,
            guarded([this] { applyShortcuts(); }));
}

// Brings the keys in line with the preference StandardShortcuts. It runs at the start and after
// every change of the preferences, whichever one changed, so a repeated run with the same setting
// must end in the same state.
void TFrameForm::applyShortcuts() {
    const bool on = Preferences::current().flag(QStringLiteral("StandardShortcuts"));
    for (TEditForm* d : documents())
        yieldWindowKeys(*d, on);
    for (const ShortcutSpec& s : standardShortcuts()) {
        const QString name = QLatin1String(s.name);
        // A missing action is a normal case for onlyWhileOn entries, so the map is asked directly.
        // action() would go on to search the tool bars, which are not yet made when this first
        // runs.
        QAction* a = s.onlyWhileOn ? actions_.value(name) : action(name);
        if (s.onlyWhileOn) {
            // Made while the keys are on, gone while they are off.
            if (!on) {
                // Taken out of the map before it is deleted, so that no later lookup returns a
                // dead pointer; deleting the action also removes it from the window.
                actions_.remove(name);
                delete a;
                continue;
            }
            if (a == nullptr) addAction(a = makeShortcutAction(s));
        }
        a->setShortcuts(on ? shortcutKeys(name) : QList<QKeySequence>());
        // The key works wherever the keyboard is in the main window, the editors included.
        a->setShortcutContext(on ? Qt::WindowShortcut : Qt::WidgetShortcut);
    }
}

void TFrameForm::yieldWindowKeys(TEditForm& doc, bool standardKeysOn) {
    // A document window's own menu closes it with Ctrl+W and Ctrl+F4; while the menu items
    // have the standard keys, two actions claiming one key would leave the key doing nothing.
    QMenu* own = doc.systemMenu();
    if (own == nullptr) return;
    const char* kept = "branvelOwnKeys";
    for (QAction* a : own->actions()) {
        // The first time an action is seen with keys, they are saved in a property of the action.
        // Later calls leave that property alone, because the keys may by then be the empty list
        // set below. So Ctrl+W is saved, cleared while the standard keys are on, and given back
        // when they go off.
        if (!a->property(kept).isValid()) {
            if (a->shortcuts().isEmpty()) continue;
            a->setProperty(kept, QVariant::fromValue(a->shortcuts()));
        }
        a->setShortcuts(standardKeysOn ? QList<QKeySequence>()
                                       : a->property(kept).value<QList<QKeySequence>>());
    }
}

void TFrameForm::buildToolBars() {
    auto fill = [this](QToolBar* bar, const std::vector<ToolButtonSpec>& buttons) {
        for (const ToolButtonSpec& b : buttons) {
            if (b.name == nullptr) {
                bar->addSeparator();
                continue;
            }
            const QString name = QLatin1String(b.name);
            // The main window is the parent of this action, not the bar, so action() reaches it
            // through the button of the same name and its default action.
            auto* a = new QAction(buttonIcon(name, palette()), commandText(b.hint), this);
            a->setObjectName(name);
            a->setToolTip(commandText(b.hint));
            a->setStatusTip(commandText(b.hint));
            connect(a, &QAction::triggered, this, guarded([this, run = b.run] { run(*this); }));
            auto* button = b.wide ? new WideButton(bar) : new QToolButton(bar);
            button->setObjectName(name);
            button->setDefaultAction(a);
            button->setAutoRaise(true);
            // A click leaves the keyboard focus in the editor, where the command is to work.
            button->setFocusPolicy(Qt::NoFocus);
            bar->addWidget(button);
            // The bar hands its own icon size to its buttons: each button's is set after that.
            if (b.wide) {
                // The 79 by 21 picture leaves two pixels free at either side of the button.
                button->setFixedSize(83, 24);
                button->setIconSize(QSize(79, 21));
            } else {
                button->setFixedSize(24, 24);
                button->setIconSize(QSize(16, 16));
            }
        }
    };
    CoolBar = new QToolBar(tr("File bar"), this);
    CoolBar->setObjectName(QStringLiteral("CoolBar"));
    CoolBar->setMovable(false);
    CoolBar->setFloatable(false);
    CoolBar->toggleViewAction()->setVisible(false);
    CoolBar->setIconSize(QSize(16, 16));
    fill(CoolBar, fileBarButtons());
    addToolBar(Qt::TopToolBarArea, CoolBar);

    Buttonbar = new QToolBar(tr("Tags bar"), this);
    Buttonbar->setObjectName(QStringLiteral("Buttonbar"));
    Buttonbar->setOrientation(Qt::Vertical);
    Buttonbar->setMovable(false);
    Buttonbar->setFloatable(false);
    // 28 pixels wide: its buttons with two pixels on either side. The width is not fixed, so
    // that the buttons a short window leaves no room for can open beside the others through
    // the bar's extension button.
    Buttonbar->setContentsMargins(0, 0, 0, 0);
    Buttonbar->layout()->setContentsMargins(2, 2, 2, 2);
    Buttonbar->toggleViewAction()->setVisible(false);
    Buttonbar->setIconSize(QSize(16, 16));
    fill(Buttonbar, tagsBarButtons());
    addToolBar(Qt::LeftToolBarArea, Buttonbar);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A bar's extension button opens its hidden buttons at once; an animated opening leaves
    // them hidden until the next layout.
    setAnimated(false);
}

void TFrameForm::refreshButtonIcons() {
    // buttonIcon takes the palette, so the pictures are made again when it changes. Entries
    // without a name are separators and have no button.
    for (const auto* buttons : {&fileBarButtons(), &tagsBarButtons()})
        for (const ToolButtonSpec& b : *buttons)
            if (b.name != nullptr)
                if (QAction* a = action(QLatin1String(b.name)))
                    a->setIcon(buttonIcon(QLatin1String(b.name), palette()));
}

void TFrameForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) guard([this] { refreshButtonIcons(); });
}

void TFrameForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    StatusPanel0 = new QLabel(bar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(500);
    StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel1 = new QLabel(tr("Branvel version 3.02"), bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(200);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel1->setFrameStyle(QFrame::NoFrame);
    bar->addWidget(StatusPanel0);
    bar->addWidget(StatusPanel1);
    bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
}

// Looks first among the menu and shortcut actions, then among the actions the bars own, and last
// for a tool button of that name, whose default action it returns. The result is null when nothing
// bears the name. A name missing from the map leads to the bars, so they must exist by then.
QAction* TFrameForm::action(const QString& name) const {
    if (QAction* a = actions_.value(name)) return a;
    for (QToolBar* bar : {CoolBar, Buttonbar})
        for (QAction* a : bar->findChildren<QAction*>(name))
            return a;
    if (auto* b = findChild<QToolButton*>(name)) return b->defaultAction();
    return nullptr;
}

QMenu* TFrameForm::menu(const QString& name) const {
    return menus_.value(name);
}

// ---- hints ----

bool TFrameForm::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The base class would show the tip as a temporary message of the status bar, which hides
        // the panels meanwhile. Here it goes into the first panel and the event ends; an empty tip
        // clears the panel.
        showHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TFrameForm::showHint(const QString& hint) {
    StatusPanel0->setText(hint);
}

// ---- documents ----

TEditForm* TFrameForm::activeDocument() const {
    // Unlike activeSubWindow, currentSubWindow still gives the page while another window, such as
    // a dialog, is active.
    return qobject_cast<TEditForm*>(mdi_->currentSubWindow());
}

QList<TEditForm*> TFrameForm::documents() const {
    QList<TEditForm*> out;
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<TEditForm*>(w)) out << d;
    return out;
}

void TFrameForm::setDocumentCommandsEnabled(bool enabled) {
    documentCommandsOn_ = enabled;
    for (QAction* a : documentCommands_)
        a->setEnabled(enabled);
    CoolBar->setEnabled(enabled);
    Buttonbar->setEnabled(enabled);
    // Comes last because Redo depends on more than `enabled`: the loop above may have switched it
    // on with nothing to redo.
    updateRedo();
}

void TFrameForm::updateRedo() {
    // Cleared first, so that a change after this point schedules a new update.
    redoUpdatePending_ = false;
    const TEditForm* doc = activeDocument();
    action(QStringLiteral("Redo1"))
        ->setEnabled(documentCommandsOn_ && doc != nullptr && doc->Editor->isRedoAvailable());
}

// Puts the update off until control is back in the event loop. However many changes are announced
// before that, they cost one update, which then sees the state after all of them.
void TFrameForm::scheduleRedoUpdate() {
    if (redoUpdatePending_) return;
    redoUpdatePending_ = true;
    QTimer::singleShot(0, this, guarded([this] { updateRedo(); }));
}

void TFrameForm::attachPageParts(TEditForm& doc) {
    // Everything a page gets beside its editor, in one list. A part that follows the text
    // connects to the page's change stream (RichEdit::page()).
    doc.watchOutsideChanges(new OutsideChanges(doc));
    doc.keepRecoveryRecord(std::make_unique<RecoveryJournal>(*doc.Editor));
    new TagAids(doc.Editor);
    // Every change, an undo and a redo among them, may change what there is to redo.
    connect(&doc.Editor->page(), &Page::changing, this, guarded([this] { scheduleRedoUpdate(); }));
    new AbbreviationKey(doc.Editor, emmet());
    // The main window is the receiver here and outlives the page, so these functions hold the page
    // through a QPointer, which becomes null when the page is destroyed.
    connect(doc.Editor, &RichEdit::filesDropped, this,
            guarded([this, d = QPointer<TEditForm>(&doc)](const QStringList& paths) {
                if (d) filesDroppedOnPage(*d, paths);
            }));
    connect(&doc, &TEditForm::pageSaved, this,
            guarded([this](const QString& path) { pagePublisher_->pageSaved(path); }));
    connect(doc.Edittag2, &QAction::triggered, this, guarded([this, d = QPointer<TEditForm>(&doc)] {
                if (d) editTagIn(*this, *d);
            }));
    connect(doc.Pickcolour2, &QAction::triggered, this,
            guarded([this, d = QPointer<TEditForm>(&doc)] {
                if (!d) return;
                const QString said = pickColour(*d->Editor, d->Editor->contextPosition());
                if (!said.isEmpty()) StatusPanel0->setText(said);
            }));
    // applyShortcuts reaches only the pages open when it runs, so a page made later has to give up
    // its own keys here.
    yieldWindowKeys(doc, Preferences::current().flag(QStringLiteral("StandardShortcuts")));
    // What the preferences give a page: colouring, the line number margin, wrapping, the font,
    // the status line's details and the tab's name.
    effects_->documentCreated(doc);
}

TEditForm* TFrameForm::createDocument() {
    auto* doc = new TEditForm;
    // TEditForm is itself a subwindow, so the area takes it as it is, without wrapping it, and
    // becomes its owner. From here on documents() includes it.
    mdi_->addSubWindow(doc);
    // The parts are connected before FormCreate and the activation, so they are already listening
    // when those steps run.
    attachPageParts(*doc);
    doc->FormCreate();
    doc->showMaximized();
    mdi_->setActiveSubWindow(doc);
    doc->FormActivate();
    doc->Editor->setFocus();
    return doc;
}

TEditForm* TFrameForm::newWeb() {
    // The number of the windows open before this one, plus one; but never a number given
    // before in this run, so that no two pages ever share an untitled name.
    const qsizetype before = documents().size();
    // With two pages open and 5 given last, max(6, 3) gives Untitled6. With three files open and 0
    // as the last number, max(1, 4) gives Untitled4. The count is taken before createDocument,
    // which would add the new page to it.
    lastUntitled_ = std::max(lastUntitled_ + 1, before + 1);
    TEditForm* doc = createDocument();
    doc->setCaption(QStringLiteral("Untitled") + QString::number(lastUntitled_));
    return doc;
}

void TFrameForm::openFiles(const QStringList& paths) {
    // The first file that fails ends the loop by its exception: the pages opened before it stay,
    // and the paths after it are not tried.
    for (const QString& p : paths) {
        const QString path = QFileInfo(p).absoluteFilePath();
        // An unreadable file gets no window. The page is read into its window piece by piece
        // (LoadDocument), so that a large one is never held twice while it loads.
        if (!PieceReader(path, 1).opened())
            throw Error(format(QStringLiteral("Cannot open file %s"), path));
        TEditForm* doc = createDocument();
        try {
            doc->LoadDocument(path);
        } catch (...) {
            // Whatever part of the file was read is not the user's work. Marked as unmodified, the
            // page has no changes to offer for saving when it closes.
            doc->Editor->setModified(false);
            doc->close();
            throw;
        }
    }
}

void TFrameForm::filesDroppedOnPage(TEditForm& doc, const QStringList& paths) {
    // While sizes are filled in, an image becomes an IMG tag at the drop point (all of them one
    // step of the undo history); any other file opens as a page.
    QStringList pages;
    {
        RichEdit& e = *doc.Editor;
        // The group lasts until the end of this block, so it is closed before openFiles makes
        // other pages.
        RichEdit::UndoGroup group(&e);
        qsizetype at = e.dropPosition();
        for (const QString& p : paths) {
            const QString path = QFileInfo(p).absoluteFilePath();
            const std::optional<QSize> size =
                fillingImageSizes() ? imagePixelSize(path) : std::optional<QSize>();
            // There is no size when filling in sizes is off or when imagePixelSize finds none for
            // the file.
            if (!size) {
                pages << p;
                continue;
            }
            const QByteArray tag =
                droppedImageHtml(path, *size, pageFileOf(&doc), relativePaths()).toUtf8();
            e.replaceBytes(at, 0, tag);
            // `at` counts bytes and moves behind each tag, so several images stand in the order of
            // the dropped list: after a 50-byte tag at 100, the next goes in at 150. The selection
            // is set by index, hence the conversion.
            at += tag.size();
            e.setSelStart(e.bytesToIndex(at));
        }
    }
    openFiles(pages);
}

void TFrameForm::dragEnterEvent(QDragEnterEvent* e) {
    // Any URL is enough to accept the drag; dropEvent then picks out the local files.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TFrameForm::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TFrameForm::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths << u.toLocalFile();
    e->acceptProposedAction();
    // openFiles throws when a file cannot be opened, and Qt does not support exceptions that leave
    // an event handler.
    guard([&] { openFiles(paths); });
}

// Like the getters that follow, makes its window at the first call and returns the same one
// afterwards, so nothing is built for a command that is never used.
TPreferences& TFrameForm::preferencesWindow() {
    if (preferences_ == nullptr) preferences_ = new TPreferences(this);
    return *preferences_;
}

TPublish& TFrameForm::publishWindow() {
    if (publish_ == nullptr) {
        publish_ = new TPublish(this);
        // Asking for the publishing window also makes the settings window if there is none yet.
        // Both ways of reaching the settings thus lead to the same window.
        publish_->setSettingsDialog(&publishSettingsWindow());
    }
    return *publish_;
}

TPublishSettings& TFrameForm::publishSettingsWindow() {
    if (publishSettings_ == nullptr) publishSettings_ = new TPublishSettings(this);
    return *publishSettings_;
}

TTemplates& TFrameForm::templatesWindow() {
    if (templates_ == nullptr) templates_ = new TTemplates(*this);
    return *templates_;
}

TGotoLine& TFrameForm::gotoLineWindow() {
    if (gotoLine_ == nullptr) gotoLine_ = new TGotoLine(this);
    return *gotoLine_;
}

TSiteSearch& TFrameForm::siteSearchWindow() {
    if (siteSearch_ == nullptr) siteSearch_ = new TSiteSearch(*this);
    return *siteSearch_;
}

// ---- File ----

void TFrameForm::File1Click() {
    recent_->refresh();
}

void TFrameForm::closeEvent(QCloseEvent* e) {
    // Every document window is asked first, the active one first; Cancel stops the exit.
    QList<TEditForm*> docs = documents();
    if (TEditForm* active = activeDocument()) {
        docs.removeAll(active);
        docs.prepend(active);
    }
    for (TEditForm* d : docs) {
        // No page has been closed at this point, so a refusal leaves them all open, including
        // those that have already agreed.
        if (!d->FormCloseQuery()) {
            e->ignore();
            return;
        }
    }
    guard([this] { effects_->programEnds(); });
    e->accept();
    // The program's other windows go with it, floating panes too, which then stay shown in
    // the settings for the next start.
    docks_->programEnds();
    // A floating pane is a top-level window too, so this loop hides it. The panes must have been
    // told of the end before that, or the hiding would count as the user's own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
}

// ---- Window ----

void TFrameForm::refreshWindowMenu() {
    QMenu* m = menus_.value(QStringLiteral("Window1"));
    // The separator is in this list as well, so opening the menu repeatedly does not pile up
    // separators. The old actions leave the menu at once and are deleted when control returns to
    // the event loop.
    for (QAction* a : windowListActions_) {
        m->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const QList<TEditForm*> docs = documents();
    if (docs.isEmpty()) return;
    windowListActions_ << m->addSeparator();
    TEditForm* active = activeDocument();
    int n = 1;
    for (TEditForm* d : docs) {
        // The digit after the ampersand is the entry's access key: the first page may read "&1
        // Untitled1". Numbers follow the order in which the pages were made.
        QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(n++).arg(d->caption()));
        a->setCheckable(true);
        a->setChecked(d == active);
        // An entry stays until the menu opens again, and its page may be closed before that; the
        // QPointer is then null and the entry does nothing.
        connect(a, &QAction::triggered, this, guarded([this, w = QPointer<TEditForm>(d)] {
                    if (w) mdi_->setActiveSubWindow(w);
                }));
        windowListActions_ << a;
    }
}

} // namespace bv
