#include "app/Main.h"

#include "app/AboutBV.h"
#include "app/Recent.h"
#include "commands/Findtext.h"
#include "commands/Markup.h"
#include "commands/Replaces.h"
#include "commands/Taglist.h"
#include "commands/char2.h"
#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/FontColor.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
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
#include "external/FTPs.h"
#include "external/Preview.h"
#include "platform/Error.h"
#include "platform/Platform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBar>
#include <QToolButton>

namespace bv {

QString HelpFile;

namespace {

using Handler = void (TFrameForm::*)();

struct Item {
    const char* name; // objectName; nullptr for a separator
    const char* caption;
    const char* hint;
    Handler handler;
    bool document; // a document command: disabled while no document window is open
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<Item> items;
};

constexpr Item Sep{nullptr, nullptr, nullptr, nullptr, false};

// The theme icon that may stand in for the program's own picture of a common command.
const char* themeIcon(const QString& button) {
    static const QHash<QString, const char*> names{
        {QStringLiteral("New"), "document-new"},   {QStringLiteral("Open"), "document-open"},
        {QStringLiteral("Save"), "document-save"}, {QStringLiteral("Print"), "document-print"},
        {QStringLiteral("Cut"), "edit-cut"},       {QStringLiteral("Copy"), "edit-copy"},
        {QStringLiteral("Paste"), "edit-paste"},   {QStringLiteral("Delete"), "edit-delete"},
        {QStringLiteral("undo"), "edit-undo"},     {QStringLiteral("Help"), "help-contents"},
    };
    return names.value(button, nullptr);
}

// A wide file bar button: its picture holds the command's word and fills the button.
class WideButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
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
        const QSize size = picture.deviceIndependentSize().toSize();
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect().center());
        if (isDown()) target.translate(1, 1);
        painter.drawPixmap(target, picture);
    }
};

QIcon buttonIcon(const QString& button) {
    const QIcon own(QStringLiteral(":/icons/%1.svg").arg(button));
    if (const char* theme = themeIcon(button);
        theme != nullptr && QIcon::hasThemeIcon(QLatin1String(theme)))
        return QIcon::fromTheme(QLatin1String(theme), own);
    return own;
}

} // namespace

TFrameForm::TFrameForm(const QStringList& arguments) : mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("TFrameForm"));
    setWindowTitle(QStringLiteral("Branvel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/branvel.svg")));
    resize(614, 436);
    mdi_->setObjectName(QStringLiteral("DocumentArea"));
    mdi_->setBackground(QColor(0x80, 0x80, 0x80));
    mdi_->setActivationOrder(QMdiArea::CreationOrder);
    setCentralWidget(mdi_);
    buildMenus();
    buildToolBars();
    buildStatusBar();
    recent_ =
        std::make_unique<RecentFiles>(std::array<QAction*, 4>{action(QStringLiteral("RFile11")),
                                                              action(QStringLiteral("RFile21")),
                                                              action(QStringLiteral("RFile31")),
                                                              action(QStringLiteral("RFile41"))},
                                      action(QStringLiteral("N14")), *this);
    setDocumentHost(this);
    connect(mdi_, &QMdiArea::subWindowActivated, this, guarded([](QMdiSubWindow* w) {
                if (auto* doc = qobject_cast<TEditForm*>(w)) doc->FormActivate();
            }));
    // A document window is activated again when the input focus comes back to it from
    // another window of the program, such as a dialog.
    connect(qApp, &QApplication::focusChanged, this, guarded([this](QWidget* old, QWidget* now) {
                auto formOf = [](QWidget* w) -> TEditForm* {
                    for (; w != nullptr; w = w->parentWidget())
                        if (auto* f = qobject_cast<TEditForm*>(w)) return f;
                    return nullptr;
                };
                TEditForm* to = formOf(now);
                if (to != nullptr && to != formOf(old) && documents().contains(to))
                    to->FormActivate();
            }));
    RichEdit::fileDropHandler() = [this](const QStringList& paths) { openFiles(paths); };
    FormCreate(arguments);
}

TFrameForm::~TFrameForm() {
    RichEdit::fileDropHandler() = nullptr;
    if (documentHost() == this) setDocumentHost(nullptr);
}

void TFrameForm::FormCreate(const QStringList& arguments) {
    // The command line: exactly one argument names the file the first window loads.
    if (arguments.size() == 1) {
        CommandLineFile = QFileInfo(arguments.first()).absoluteFilePath();
        CommandLineFilePending = true;
    }
    setAcceptDrops(true);
}

void TFrameForm::buildMenus() {
    const std::vector<MenuSpec> menus{
        {"File1",
         "&File",
         {{"Newweb1", "New web", "Create a new web", &TFrameForm::Newweb1Click, false},
          {"Openweb1", "Open web", "Open an excisting web", &TFrameForm::Openweb1Click, false},
          {"Closeweb1", "Close web", "Close the active web", &TFrameForm::Closeweb1Click, true},
          Sep,
          {"Saveweb1", "Save web", "Quicksave the active web", &TFrameForm::Saveweb1Click, true},
          {"Savewebas1", "Save web as", "Save your web as", &TFrameForm::Savewebas1Click, true},
          Sep,
          {"Printweb1", "Print web", "Print your web", &TFrameForm::Printweb1Click, true},
          {"Printsetup1", "Printer setup", "Show printer setup dialog",
           &TFrameForm::Printsetup1Click, true},
          Sep,
          {"ExitBranvel1", "Exit Branvel", "Exit the Branvel HTML-editor",
           &TFrameForm::ExitBranvel1Click, false},
          {"N14", nullptr, nullptr, nullptr, false},
          {"RFile11", "RFile1", "", &TFrameForm::RFile11Click, false},
          {"RFile21", "RFile2", "", &TFrameForm::RFile21Click, false},
          {"RFile31", "RFile3", "", &TFrameForm::RFile31Click, false},
          {"RFile41", "RFile4", "", &TFrameForm::RFile41Click, false}}},
        {"Edit1",
         "&Edit",
         {{"Undo1", "Undo", "Undo last change", &TFrameForm::Undo1Click, true},
          Sep,
          {"Cut1", "Cut", "Cut to clipboard", &TFrameForm::Cut1Click, true},
          {"Copy1", "Copy", "Copy to clipboard", &TFrameForm::Copy1Click, true},
          {"Paste1", "Paste", "Paste from clipboard", &TFrameForm::Paste1Click, true},
          {"Delete1", "Delete", "Delete the selected text", &TFrameForm::Delete1Click, true},
          Sep,
          {"Selectall1", "Select all", "Select all text", &TFrameForm::Selectall1Click, true}}},
        {"Insert1",
         "&Insert",
         {{"TextFont1", "Text Font", "Set text font", &TFrameForm::TextFont1Click, true},
          Sep,
          {"ImageFigure1", "Image/Figure", "Insert an image or figure ",
           &TFrameForm::ImageFigure1Click, true},
          {"Hyperlink1", "Hyperlink", "Create an hyperlink", &TFrameForm::Hyperlink1Click, true},
          {"Bullet1", "Bulletted list", "Insert a bulletted list", &TFrameForm::Bullet1Click, true},
          {"Horizontalline1", "Horizontal line", "Create an horizontal line on your web",
           &TFrameForm::Horizontalline1Click, true},
          Sep,
          {"Currenttime1", "Current time", "Insert the current time",
           &TFrameForm::Currenttime1Click, true},
          {"Currentdate1", "Current date", "Insert the current date",
           &TFrameForm::Currentdate1Click, true},
          Sep,
          {"Specialcharacter1", "Special character", "Show the list with special characters",
           &TFrameForm::Specialcharacter1Click, true}}},
        {"Tags1",
         "&Tags",
         {{"Headings1", "Headings", "", nullptr, true},
          Sep,
          {"Boldtext1", "Bold text", "Insert Bold-tag...<B></B>", &TFrameForm::Boldtext1Click,
           true},
          {"Italictext1", "Italic text", "Insert Italic-tag...<I></I>",
           &TFrameForm::Italictext1Click, true},
          {"Underlinedtext1", "Underlined text", "Insert Underline-tag...<U></U>",
           &TFrameForm::Underlinedtext1Click, true},
          Sep,
          {"Subscript1", "Subscript", "Insert subscripttag...<SUB></SUB>",
           &TFrameForm::Subscript1Click, true},
          {"Superscript1", "Superscript", "Insert superscripttag...<SUP></SUP>",
           &TFrameForm::Superscript1Click, true},
          Sep,
          {"Centertag1", "Center tag", "Center-tag...<CENTER></CENTER>",
           &TFrameForm::Centertag1Click, true},
          {"Pharagraphtag1", "Pharagraph tag", "Pharagraph-tag...<P></P>",
           &TFrameForm::Pharagraphtag1Click, true},
          {"Breakrowtag1", "Breakrow tag", "BreakRow-tag...<BR>", &TFrameForm::Breakrowtag1Click,
           true},
          Sep,
          {"Listalltags1", "List all tags", "List all tags", &TFrameForm::Listalltags1Click,
           true}}},
        {"Special1",
         "&Special",
         {{"Table1", "Create Table", "Create a table", &TFrameForm::Table1Click, true},
          {"Form1", "Create Form", "Create a form", &TFrameForm::Form1Click, true},
          {"Frame1", "Use Frames", "Created a webpage with frames", &TFrameForm::Frame1Click, true},
          Sep,
          {"Backgroundcolor1", "Background color", "Set the background color",
           &TFrameForm::Backgroundcolor1Click, true},
          {"Backgroundimage1", "Background image", "Set the background image",
           &TFrameForm::Backgroundimage1Click, true},
          {"Backgroundsound1", "Background sound", "Set background sound",
           &TFrameForm::Backgroundsound1Click, true},
          Sep,
          {"Linkcolors1", "Link colors", "Set the link colors", &TFrameForm::Linkcolors1Click,
           true},
          Sep,
          {"Colortags2", "Color tags", "", &TFrameForm::Colortags2Click, true}}},
        {"Options1",
         "&Options",
         {{"Pagelayout1", "Page layout", "Change the font of your document (NOT your webpage)",
           &TFrameForm::Pagelayout1Click, true},
          Sep,
          {"Previewweb1", "Preview web", "Preview your webpage", &TFrameForm::Previewweb1Click,
           true},
          Sep,
          {"LaunchFTP1", "Launch FTP", "Start your FTP program", &TFrameForm::LaunchFTP1Click,
           true},
          {"ChangeFTP1", "Change FTP", "Change the FTP program used by the FTP launcher",
           &TFrameForm::ChangeFTP1Click, true},
          Sep,
          {"Filebar1", "File bar", "", nullptr, true},
          {"Tagsbar1", "Tags bar", "", nullptr, true},
          Sep,
          {"Replacetext2", "Replace text", "Replace text", &TFrameForm::Replacetext2Click, true},
          {"Findtext1", "Find text", "Find text", &TFrameForm::Findtext1Click, true}}},
        {"Window1",
         "&Window",
         {{"Tile1", "Tile", "Tile windows", &TFrameForm::Tile1Click, true},
          {"Cascade1", "Cascade", "Cascade windows", &TFrameForm::Cascade1Click, true},
          {"ArrangeIcons1", "Arrange Icons", "Arrange icons", &TFrameForm::ArrangeIcons1Click,
           true},
          Sep,
          {"MinimizeAll1", "Minimize All", "Minimize all documents", &TFrameForm::MinimizeAll1Click,
           true}}},
        {"Help1",
         "&Help",
         {{"Showhelp1", "Show help", "Show help file", &TFrameForm::Showhelp1Click, false},
          {"HTMLintro1", "HTML-intro", "HTML introduction", &TFrameForm::HTMLintro1Click, false},
          Sep,
          {"AboutBranvel1", "About Branvel", "About Branvel HTML-editor",
           &TFrameForm::AboutBranvel1Click, false}}},
    };
    const std::vector<MenuSpec> submenus{
        {"Headings1",
         "Headings",
         {{"H7", "H1", "Insert heading1...<H1></H1>", &TFrameForm::H7Click, true},
          {"H8", "H2", "Insert heading2...<H2></H2>", &TFrameForm::H8Click, true},
          {"H9", "H3", "Insert heading3...<H3></H3>", &TFrameForm::H9Click, true},
          {"H10", "H4", "Insert heading4...<H4></H4>", &TFrameForm::H10Click, true},
          {"H11", "H5", "Insert heading5...<H5></H5>", &TFrameForm::H11Click, true},
          {"H12", "H6", "Insert heading6...<H6></H6>", &TFrameForm::H12Click, true}}},
        {"Filebar1",
         "File bar",
         {{"Alignattop1", "Align at top", "Align at top", &TFrameForm::Alignattop1Click, true},
          {"Alignatbottom1", "Align at bottom", "Align at bottom", &TFrameForm::Alignatbottom1Click,
           true}}},
        {"Tagsbar1",
         "Tags bar",
         {{"Alignright1", "Align right", "Align right", &TFrameForm::Alignright1Click, true},
          {"Alignleft1", "Align left", "Align left", &TFrameForm::Alignleft1Click, true}}},
    };

    auto addItems = [this](QMenu* m, const std::vector<Item>& items,
                           const std::vector<MenuSpec>& subs, auto& self) -> void {
        for (const Item& it : items) {
            QAction* a = nullptr;
            if (it.name == nullptr || it.caption == nullptr) {
                a = m->addSeparator();
                if (it.name != nullptr) {
                    a->setObjectName(QLatin1String(it.name));
                    actions_.insert(a->objectName(), a);
                }
                continue;
            }
            const QString name = QLatin1String(it.name);
            if (it.handler == nullptr) { // a submenu heading
                for (const MenuSpec& s : subs) {
                    if (name != QLatin1String(s.name)) continue;
                    QMenu* sub = m->addMenu(QLatin1String(s.caption));
                    sub->setObjectName(name + QStringLiteral("Menu"));
                    a = sub->menuAction();
                    menus_.insert(name, sub);
                    self(sub, s.items, subs, self);
                }
            } else {
                a = m->addAction(QLatin1String(it.caption));
                connect(a, &QAction::triggered, this,
                        guarded([this, h = it.handler] { (this->*h)(); }));
            }
            a->setObjectName(name);
            a->setStatusTip(QLatin1String(it.hint));
            a->setMenuRole(QAction::NoRole);
            a->setShortcutContext(Qt::WidgetShortcut);
            actions_.insert(name, a);
            if (it.document) documentCommands_ << a;
        }
    };
    for (const MenuSpec& spec : menus) {
        QMenu* m = menuBar()->addMenu(QLatin1String(spec.caption));
        m->setObjectName(QLatin1String(spec.name));
        m->menuAction()->setObjectName(QLatin1String(spec.name));
        menus_.insert(m->objectName(), m);
        addItems(m, spec.items, submenus, addItems);
    }
    connect(menus_.value(QStringLiteral("File1")), &QMenu::aboutToShow, this,
            guarded([this] { File1Click(); }));
    connect(menus_.value(QStringLiteral("Window1")), &QMenu::aboutToShow, this,
            guarded([this] { refreshWindowMenu(); }));

    for (const auto& pair :
         {std::pair{"Alignattop1", "Alignatbottom1"}, std::pair{"Alignleft1", "Alignright1"}}) {
        auto* group = new QActionGroup(this);
        for (const char* n : {pair.first, pair.second}) {
            QAction* a = action(QLatin1String(n));
            a->setCheckable(true);
            group->addAction(a);
        }
        action(QLatin1String(pair.first))->setChecked(true);
    }
}

void TFrameForm::buildToolBars() {
    struct Button {
        const char* name; // nullptr for a separator
        const char* hint;
        Handler handler;
        bool wide;
    };
    const std::vector<Button> file{
        {"New", "New web", &TFrameForm::NewClick, false},
        {"Open", "Open web", &TFrameForm::OpenClick, false},
        {"Save", "Save web as...", &TFrameForm::SaveClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Print", "Print web", &TFrameForm::PrintClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Cut", "Cut", &TFrameForm::CutClick, false},
        {"Copy", "Copy", &TFrameForm::CopyClick, false},
        {"Paste", "Paste", &TFrameForm::PasteClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Delete", "Delete", &TFrameForm::DeleteClick, false},
        {"undo", "Undo", &TFrameForm::undoClick, false},
        {nullptr, nullptr, nullptr, false},
        {"TileW", "Tile windows", &TFrameForm::TileWClick, false},
        {"CascadeW", "Cascade windows", &TFrameForm::CascadeWClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Table", "Create a table", &TFrameForm::TableClick, true},
        {nullptr, nullptr, nullptr, false},
        {"Form", "Create a form", &TFrameForm::FormClick, true},
        {nullptr, nullptr, nullptr, false},
        {"Frame", "Create a webpage with frames", &TFrameForm::FrameClick, true},
        {nullptr, nullptr, nullptr, false},
        {"Help", "Show help", &TFrameForm::HelpClick, false},
    };
    const std::vector<Button> tags{
        {"prview", "Preview webpage", &TFrameForm::prviewClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Breakrow", "Breakrow tag", &TFrameForm::BreakrowClick, false},
        {"Center", "Center tag", &TFrameForm::CenterClick, false},
        {nullptr, nullptr, nullptr, false},
        {"Image", "Insert image", &TFrameForm::ImageClick, false},
        {"Hyperlink", "Create hyperlink", &TFrameForm::HyperlinkClick, false},
        {"Bullet", "Insert bulletted list", &TFrameForm::BulletClick, false},
        {"SpeedButton1", "Horizontal line", &TFrameForm::SpeedButton1Click, false},
        {nullptr, nullptr, nullptr, false},
        {"H1", "Heading 1", &TFrameForm::H1Click, false},
        {"H2", "Heading 2", &TFrameForm::H2Click, false},
        {"H3", "Heading 3", &TFrameForm::H3Click, false},
        {"H4", "Heading 4", &TFrameForm::H4Click, false},
        {"H5", "Heading 5", &TFrameForm::H5Click, false},
        {"H6", "Heading 6", &TFrameForm::H6Click, false},
        {nullptr, nullptr, nullptr, false},
        {"Bold", "Bold tag", &TFrameForm::BoldClick, false},
        {"Italic", "Italic tag", &TFrameForm::ItalicClick, false},
        {"Underline", "Underline tag", &TFrameForm::UnderlineClick, false},
    };
    auto fill = [this](QToolBar* bar, const std::vector<Button>& buttons) {
        for (const Button& b : buttons) {
            if (b.name == nullptr) {
                bar->addSeparator();
                continue;
            }
            const QString name = QLatin1String(b.name);
            auto* a = new QAction(buttonIcon(name), QLatin1String(b.hint), this);
            a->setObjectName(name);
            a->setToolTip(QLatin1String(b.hint));
            a->setStatusTip(QLatin1String(b.hint));
            connect(a, &QAction::triggered, this, guarded([this, h = b.handler] { (this->*h)(); }));
            auto* button = b.wide ? new WideButton(bar) : new QToolButton(bar);
            button->setObjectName(name);
            button->setDefaultAction(a);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            bar->addWidget(button);
            // The bar hands its own icon size to its buttons: each button's is set after that.
            if (b.wide) {
                button->setFixedSize(83, 24);
                button->setIconSize(QSize(79, 21));
            } else {
                button->setFixedSize(24, 24);
                button->setIconSize(QSize(16, 16));
            }
        }
    };
    CoolBar = new QToolBar(QStringLiteral("File bar"), this);
    CoolBar->setObjectName(QStringLiteral("CoolBar"));
    CoolBar->setMovable(false);
    CoolBar->setFloatable(false);
    CoolBar->toggleViewAction()->setVisible(false);
    CoolBar->setIconSize(QSize(16, 16));
    fill(CoolBar, file);
    addToolBar(Qt::TopToolBarArea, CoolBar);

    Buttonbar = new QToolBar(QStringLiteral("Tags bar"), this);
    Buttonbar->setObjectName(QStringLiteral("Buttonbar"));
    Buttonbar->setOrientation(Qt::Vertical);
    Buttonbar->setMovable(false);
    Buttonbar->setFloatable(false);
    Buttonbar->setFixedWidth(28);
    Buttonbar->setContentsMargins(0, 0, 0, 0);
    Buttonbar->toggleViewAction()->setVisible(false);
    Buttonbar->setIconSize(QSize(16, 16));
    fill(Buttonbar, tags);
    addToolBar(Qt::LeftToolBarArea, Buttonbar);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TFrameForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    StatusPanel0 = new QLabel(bar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(500);
    StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusPanel1 = new QLabel(QStringLiteral("Branvel version 3.02"), bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(200);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel1->setFrameStyle(QFrame::NoFrame);
    bar->addWidget(StatusPanel0);
    bar->addWidget(StatusPanel1);
    bar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
}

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
    return qobject_cast<TEditForm*>(mdi_->currentSubWindow());
}

QList<TEditForm*> TFrameForm::documents() const {
    QList<TEditForm*> out;
    for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<TEditForm*>(w)) out << d;
    return out;
}

void TFrameForm::setDocumentCommandsEnabled(bool enabled) {
    for (QAction* a : documentCommands_)
        a->setEnabled(enabled);
    CoolBar->setEnabled(enabled);
    Buttonbar->setEnabled(enabled);
}

TEditForm* TFrameForm::createDocument() {
    auto* doc = new TEditForm;
    mdi_->addSubWindow(doc);
    doc->showMaximized();
    mdi_->setActiveSubWindow(doc);
    doc->FormActivate();
    doc->Editor->setFocus();
    return doc;
}

TEditForm* TFrameForm::newWeb() {
    const qsizetype before = documents().size();
    TEditForm* doc = createDocument();
    doc->setCaption(QStringLiteral("Untitled") + QString::number(before + 1));
    return doc;
}

void TFrameForm::openFiles(const QStringList& paths) {
    for (const QString& p : paths) {
        const QString path = QFileInfo(p).absoluteFilePath();
        const PageBytes page = loadTextFile(path); // an unreadable file gets no window
        createDocument()->loadDecoded(path, page);
    }
}

void TFrameForm::dragEnterEvent(QDragEnterEvent* e) {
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
    guard([&] { openFiles(paths); });
}

// ---- File ----

void TFrameForm::File1Click() {
    recent_->refresh();
}

void TFrameForm::Newweb1Click() {
    newWeb();
}

void TFrameForm::Openweb1Click() {
    FileDialogSpec spec{
        QStringLiteral("Open web"),
        QStringLiteral("Html - files|*.htm;*.html|Text - files|*.txt|All files|*.*"),
        QStringLiteral("htm"), QString()};
    const auto chosen = platform().openFileName(spec);
    if (!chosen) return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    const PageBytes page = loadTextFile(path);
    createDocument()->loadDecoded(path, page);
    CurrentFileName = path;
    recent_->record(path);
}

void TFrameForm::Closeweb1Click() {
    if (TEditForm* d = activeDocument()) d->close();
}

void TFrameForm::Saveweb1Click() {
    withActiveDocument([](TEditForm& d) { d.Saveweb1Click(); });
}
void TFrameForm::Savewebas1Click() {
    withActiveDocument([](TEditForm& d) { d.Savewebas1Click(); });
}
void TFrameForm::Printweb1Click() {
    withActiveDocument([](TEditForm& d) { d.Printweb1Click(); });
}
void TFrameForm::Printsetup1Click() {
    withActiveDocument([](TEditForm& d) { d.Printsetup(); });
}
void TFrameForm::ExitBranvel1Click() {
    close();
}

void TFrameForm::RFile11Click() {
    recent_->open(1);
}
void TFrameForm::RFile21Click() {
    recent_->open(2);
}
void TFrameForm::RFile31Click() {
    recent_->open(3);
}
void TFrameForm::RFile41Click() {
    recent_->open(4);
}

void TFrameForm::closeEvent(QCloseEvent* e) {
    // Every document window is asked first, the active one first; Cancel stops the exit.
    QList<TEditForm*> docs = documents();
    if (TEditForm* active = activeDocument()) {
        docs.removeAll(active);
        docs.prepend(active);
    }
    for (TEditForm* d : docs) {
        if (!d->FormCloseQuery()) {
            e->ignore();
            return;
        }
    }
    e->accept();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
}

// ---- Edit ----

void TFrameForm::Undo1Click() {
    withActiveEditor([](RichEdit& e) { e.undoLast(); });
}
void TFrameForm::Cut1Click() {
    withActiveEditor([](RichEdit& e) { e.cutSelection(); });
}
void TFrameForm::Copy1Click() {
    withActiveEditor([](RichEdit& e) { e.copySelection(); });
}
void TFrameForm::Paste1Click() {
    withActiveEditor([](RichEdit& e) { e.pasteClipboard(); });
}
void TFrameForm::Delete1Click() {
    withActiveEditor([](RichEdit& e) { e.deleteSelection(); });
}
void TFrameForm::Selectall1Click() {
    withActiveEditor([](RichEdit& e) { e.selectWholeText(); });
}

// ---- Insert ----

void TFrameForm::TextFont1Click() {
    forms.Fonts->showDialog();
}
void TFrameForm::ImageFigure1Click() {
    forms.ImageAdd->showDialog();
}
void TFrameForm::Hyperlink1Click() {
    forms.Hyper->showDialog();
}
void TFrameForm::Bullet1Click() {
    forms.Bullets->showDialog();
}
void TFrameForm::Horizontalline1Click() {
    forms.HorLine->showDialog();
}
void TFrameForm::Currenttime1Click() {
    withActiveEditor(insertCurrentTime);
}
void TFrameForm::Currentdate1Click() {
    withActiveEditor(insertCurrentDate);
}
void TFrameForm::Specialcharacter1Click() {
    forms.Chars2->showDialog();
}

// ---- Tags ----

void TFrameForm::heading(int level) {
    const QString n = QString::number(level);
    withActiveEditor([&](RichEdit& e) {
        wrapSelection(e, QStringLiteral("<H") + n + QLatin1Char('>'),
                      QStringLiteral("</H") + n + QLatin1Char('>'));
    });
}

void TFrameForm::H1Click() {
    heading(1);
}
void TFrameForm::H2Click() {
    heading(2);
}
void TFrameForm::H3Click() {
    heading(3);
}
void TFrameForm::H4Click() {
    heading(4);
}
void TFrameForm::H5Click() {
    heading(5);
}
void TFrameForm::H6Click() {
    heading(6);
}
void TFrameForm::H7Click() {
    H1Click();
}
void TFrameForm::H8Click() {
    H2Click();
}
void TFrameForm::H9Click() {
    H3Click();
}
void TFrameForm::H10Click() {
    H4Click();
}
void TFrameForm::H11Click() {
    H5Click();
}
void TFrameForm::H12Click() {
    H6Click();
}

namespace {
void wrapActive(const char* open, const char* close) {
    withActiveEditor(
        [&](RichEdit& e) { wrapSelection(e, QLatin1String(open), QLatin1String(close)); });
}
} // namespace

void TFrameForm::BoldClick() {
    wrapActive("<B>", "</B>");
}
void TFrameForm::ItalicClick() {
    wrapActive("<I>", "</I>");
}
void TFrameForm::UnderlineClick() {
    wrapActive("<U>", "</U>");
}
void TFrameForm::CenterClick() {
    wrapActive("<CENTER>", "</CENTER>");
}
void TFrameForm::BreakrowClick() {
    withActiveEditor(insertBreakRow);
}
void TFrameForm::Boldtext1Click() {
    BoldClick();
}
void TFrameForm::Italictext1Click() {
    ItalicClick();
}
void TFrameForm::Underlinedtext1Click() {
    UnderlineClick();
}
void TFrameForm::Subscript1Click() {
    wrapActive("<SUB>", "</SUB>");
}
void TFrameForm::Superscript1Click() {
    wrapActive("<SUP>", "</SUP>");
}
void TFrameForm::Centertag1Click() {
    SpeedButton2Click();
}
void TFrameForm::Pharagraphtag1Click() {
    wrapActive("<P>", "</P>");
}
void TFrameForm::Breakrowtag1Click() {
    SpeedButton3Click();
}
void TFrameForm::Listalltags1Click() {
    forms.Tagslist->showDialog();
}

// ---- Special ----

void TFrameForm::Table1Click() {
    forms.Tables->showDialog();
}
void TFrameForm::Form1Click() {
    forms.FormAdd->showDialog();
}
void TFrameForm::Frame1Click() {
    forms.Frames->showDialog();
}
void TFrameForm::Backgroundcolor1Click() {
    withActiveDocument(backgroundColor);
}
void TFrameForm::Backgroundimage1Click() {
    withActiveDocument([this](TEditForm& d) {
        if (PrepareBodyTag(d)) forms.BackImage->showDialog();
    });
}
void TFrameForm::Backgroundsound1Click() {
    forms.BackSound->showDialog();
}
void TFrameForm::Linkcolors1Click() {
    withActiveDocument([this](TEditForm& d) {
        if (PrepareBodyTag(d)) forms.LinkColor->showDialog();
    });
}
void TFrameForm::Colortags2Click() {
    withActiveEditor(colorTags);
}

// ---- Options ----

void TFrameForm::Pagelayout1Click() {
    withActiveEditor(pageLayout);
}
void TFrameForm::Previewweb1Click() {
    withActiveDocument(previewWeb);
}
void TFrameForm::LaunchFTP1Click() {
    LaunchFTP(forms.FTPing);
}
void TFrameForm::ChangeFTP1Click() {
    forms.FTPing->showDialog();
}

void TFrameForm::Alignattop1Click() {
    addToolBar(Qt::TopToolBarArea, CoolBar);
    action(QStringLiteral("Alignattop1"))->setChecked(true);
}
void TFrameForm::Alignatbottom1Click() {
    addToolBar(Qt::BottomToolBarArea, CoolBar);
    action(QStringLiteral("Alignatbottom1"))->setChecked(true);
}
void TFrameForm::Alignleft1Click() {
    addToolBar(Qt::LeftToolBarArea, Buttonbar);
    action(QStringLiteral("Alignleft1"))->setChecked(true);
}
void TFrameForm::Alignright1Click() {
    addToolBar(Qt::RightToolBarArea, Buttonbar);
    action(QStringLiteral("Alignright1"))->setChecked(true);
}
void TFrameForm::Replacetext2Click() {
    forms.Replace->showDialog();
}
void TFrameForm::Findtext1Click() {
    forms.Find->showDialog();
}

// ---- Window ----

void TFrameForm::Tile1Click() {
    // Horizontal tiling: each window as wide as the document area, one above the other.
    QList<QMdiSubWindow*> shown;
    for (TEditForm* d : documents())
        if (!d->isMinimized()) shown << d;
    if (shown.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    const int h = std::max(1, area.height() / static_cast<int>(shown.size()));
    int y = 0;
    for (QMdiSubWindow* w : shown) {
        w->showNormal();
        const int height = (w == shown.last()) ? area.height() - y : h;
        w->setGeometry(0, y, area.width(), height);
        y += h;
    }
}

void TFrameForm::Cascade1Click() {
    for (TEditForm* d : documents())
        if (d->isMaximized()) d->showNormal();
    mdi_->cascadeSubWindows();
}

void TFrameForm::ArrangeIcons1Click() {
    // Minimised windows are lined up along the bottom of the document area, left to right.
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    for (TEditForm* d : documents()) {
        if (!d->isMinimized()) continue;
        const QSize size = d->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        d->move(x, y - size.height());
        x += size.width();
    }
}

void TFrameForm::MinimizeAll1Click() {
    const QList<TEditForm*> docs = documents();
    for (qsizetype i = docs.size() - 1; i >= 0; --i)
        docs[i]->showMinimized();
}

void TFrameForm::refreshWindowMenu() {
    QMenu* m = menus_.value(QStringLiteral("Window1"));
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
        QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(n++).arg(d->caption()));
        a->setCheckable(true);
        a->setChecked(d == active);
        connect(a, &QAction::triggered, this, guarded([this, w = QPointer<TEditForm>(d)] {
                    if (w) mdi_->setActiveSubWindow(w);
                }));
        windowListActions_ << a;
    }
}

// ---- Help ----

void TFrameForm::Showhelp1Click() {
    HelpFile = QStringLiteral("BVHelp.HLP");
    platform().showHelp(HelpFile);
}

void TFrameForm::HTMLintro1Click() {
    HelpFile = QStringLiteral("HTMLintro.HLP");
    platform().showHelp(HelpFile);
}

void TFrameForm::AboutBranvel1Click() {
    forms.AboutBV->showAbout();
}

} // namespace bv
