#include "app/Docks.h"

#include "app/Main.h"
#include "app/SitePane.h"
#include "document/ChildWeb.h"
#include "external/LivePreview.h"
#include "external/Problems.h"
#include "platform/Error.h"
#include "platform/SettingsFile.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QTimer>

namespace bv {

namespace {

const QList<std::pair<Qt::DockWidgetArea, QString>>& areaNames() {
    static const QList<std::pair<Qt::DockWidgetArea, QString>> names{
        {Qt::LeftDockWidgetArea, QStringLiteral("Left")},
        {Qt::RightDockWidgetArea, QStringLiteral("Right")},
        {Qt::TopDockWidgetArea, QStringLiteral("Top")},
        {Qt::BottomDockWidgetArea, QStringLiteral("Bottom")},
    };
    return names;
}

// Writes a value of a pane's section, only when it differs from what is stored (or, with
// nothing stored, from its default): nothing is written while the program starts, nor when it
// ends and its panes are hidden with it.
void store(const QDockWidget* dock, const char* key, const QString& value,
           const QString& byDefault) {
    const IniFile file(SettingsFile);
    const QString section = dock->objectName();
    if (file.readString(section, QLatin1String(key), byDefault) != value)
        file.writeString(section, QLatin1String(key), value);
}

QString read(const QDockWidget* dock, const char* key) {
    return IniFile(SettingsFile).readString(dock->objectName(), QLatin1String(key), QString());
}

// Keeps a floating pane's place once it has stopped moving.
class FloatWatch : public QObject {
public:
    explicit FloatWatch(QDockWidget* dock) : QObject(dock), dock_(dock) {
        settle_.setSingleShot(true);
        settle_.setInterval(300);
        connect(&settle_, &QTimer::timeout, this, guarded([this] {
            if (!dock_->isFloating()) return;
            const QRect g = dock_->geometry();
            store(
                dock_, "Geometry",
                QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()),
                QString());
        }));
        dock->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && dock_->isFloating())
            settle_.start();
        return false;
    }

private:
    QDockWidget* dock_;
    QTimer settle_;
};

// The key of a pane's size across the edge it stands at.
const char* sizeKey(Qt::DockWidgetArea area) {
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? "Width" : "Height";
}

Qt::Orientation across(Qt::DockWidgetArea area) {
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Horizontal
                                                                             : Qt::Vertical;
}

} // namespace

Docks::Docks(TFrameForm& main) : QObject(&main), main_(main) {
    LivePreview = new TLivePreview(&main);
    ProblemsPane = new TProblems(&main);
    SitePane = new TSite(main);
    connect(ProblemsPane, &TProblems::fileRowChosen, this,
            guarded([this](const QString& path, int line, int column) {
                openPageAt(path, line, column);
            }));
    QAction* toggle = main.action(QStringLiteral("Livepreview1"));
    toggle->setCheckable(true);
    connect(LivePreview, &QDockWidget::visibilityChanged, this,
            guarded([this, toggle] { toggle->setChecked(!LivePreview->isHidden()); }));
    connect(LivePreview, &TLivePreview::pageLinked, this,
            guarded([this](const QString& path) { openLinkedPage(path); }));
    panes_.push_back({LivePreview, Qt::RightDockWidgetArea, PreviewShare});
    panes_.push_back({ProblemsPane, Qt::BottomDockWidgetArea, ProblemsShare});
    panes_.push_back({SitePane, Qt::LeftDockWidgetArea, SiteShare});
    // Made hidden at their default edges; the settings file, which says where they were left,
    // is read only after the main window is made, so they take their places when it is shown.
    for (Pane& pane : panes_) {
        main.addDockWidget(pane.byDefault, pane.dock);
        pane.dock->hide();
    }
    toggle->setChecked(false);
    main.installEventFilter(this);
}

bool Docks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &main_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (!restored_) {
            restored_ = true;
            guard([this] {
                for (Pane& pane : panes_)
                    restore(pane);
                for (Pane& pane : panes_)
                    follow(pane);
            });
            guard([this] { SitePane->reopenSite(); });
        }
        break;
    case QEvent::Resize:
        // Until the user sizes a pane, it keeps its size in a window that is still taking its
        // own (a maximised window gets the screen's size after it is shown).
        guard([this] {
            for (Pane& pane : panes_)
                applySize(pane);
        });
        break;
    case QEvent::MouseButtonRelease:
        // The edges between the panes and the document area are the main window's own: a
        // drag of one ends here. The window moves the edge from a timer of its own after the
        // last move, so the sizes are read once it has.
        QTimer::singleShot(50, this, [this] { guard([this] { keepSizes(); }); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Docks::restore(Pane& pane) {
    QDockWidget* dock = pane.dock;
    Qt::DockWidgetArea area = pane.byDefault;
    for (const auto& [a, name] : areaNames())
        if (read(dock, "Area").compare(name, Qt::CaseInsensitive) == 0) area = a;
    if (area != pane.byDefault) main_.addDockWidget(area, dock);
    if (read(dock, "Floating") == QLatin1String("1")) {
        dock->setFloating(true);
        const QStringList g = read(dock, "Geometry").split(QLatin1Char(','));
        if (g.size() == 4)
            dock->setGeometry(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
    }
    dock->setVisible(read(dock, "Shown") == QLatin1String("1"));
    if (pane.dock == LivePreview)
        main_.action(QStringLiteral("Livepreview1"))->setChecked(!dock->isHidden());
    applySize(pane);
}

void Docks::follow(Pane& pane) {
    QDockWidget* dock = pane.dock;
    QString defaultName;
    for (const auto& [a, name] : areaNames())
        if (a == pane.byDefault) defaultName = name;
    connect(dock, &QDockWidget::dockLocationChanged, this,
            guarded([this, &pane, dock, defaultName](Qt::DockWidgetArea a) {
                for (const auto& [known, name] : areaNames())
                    if (known == a) store(dock, "Area", name, defaultName);
                // At another edge it takes the size it had there, or its share.
                pane.sizedByUser = false;
                pane.lastSize = -1;
                QTimer::singleShot(0, this, guarded([this, &pane] { applySize(pane); }));
            }));
    const QString off = QStringLiteral("0");
    const QString on = QStringLiteral("1");
    connect(dock, &QDockWidget::topLevelChanged, this, guarded([dock, on, off](bool floating) {
                store(dock, "Floating", floating ? on : off, off);
            }));
    // Hidden with the main window is not hidden by the user: isHidden() tells them apart.
    connect(dock, &QDockWidget::visibilityChanged, this, guarded([this, &pane, dock, on, off] {
                if (ending_) return;
                store(dock, "Shown", dock->isHidden() ? off : on, off);
                // Shown for the first time in this run: once the layout has made room for it.
                if (!dock->isHidden() && !pane.sizedByUser)
                    QTimer::singleShot(0, this, guarded([this, &pane] { applySize(pane); }));
            }));
    new FloatWatch(dock);
}

void Docks::applySize(Pane& pane) {
    QDockWidget* dock = pane.dock;
    if (pane.sizedByUser || dock->isHidden() || dock->isFloating() || !main_.isVisible()) return;
    const Qt::DockWidgetArea area = main_.dockWidgetArea(dock);
    if (area == Qt::NoDockWidgetArea) return;
    const Qt::Orientation o = across(area);
    const int whole = o == Qt::Horizontal ? main_.width() : main_.height();
    bool stored = false;
    int size = read(dock, sizeKey(area)).toInt(&stored);
    if (!stored || size <= 0) size = static_cast<int>(whole * pane.share);
    main_.resizeDocks({dock}, {size}, o);
    pane.lastSize = size;
}

void Docks::keepSizes() {
    for (Pane& pane : panes_) {
        QDockWidget* dock = pane.dock;
        if (dock->isHidden() || dock->isFloating()) continue;
        const Qt::DockWidgetArea area = main_.dockWidgetArea(dock);
        if (area == Qt::NoDockWidgetArea) continue;
        const int size = across(area) == Qt::Horizontal ? dock->width() : dock->height();
        if (pane.lastSize < 0 || size == pane.lastSize) continue;
        pane.sizedByUser = true;
        pane.lastSize = size;
        store(dock, sizeKey(area), QString::number(size), QString());
    }
}

void Docks::showPreview(bool shown) {
    LivePreview->setVisible(shown);
    if (shown) LivePreview->raise();
}

TProblems& Docks::shownProblems() {
    ProblemsPane->show();
    ProblemsPane->raise();
    return *ProblemsPane;
}

void Docks::checkActivePage() {
    shownProblems().check(main_.activeDocument());
}

void Docks::checkActivePageSpelling() {
    shownProblems().checkSpelling(main_.activeDocument());
}

void Docks::checkSite(const QString& folder) {
    shownProblems().checkSite(folder);
}

void Docks::documentActivated() {
    // The document area tells of no active window also while the program's window is not
    // the active one; the panes then stay with the document they show.
    TEditForm* active = main_.activeDocument();
    if (active == nullptr && !main_.documents().isEmpty()) return;
    LivePreview->follow(active);
    ProblemsPane->follow(active);
}

void Docks::openLinkedPage(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    for (TEditForm* d : main_.documents()) {
        if (QFileInfo(d->caption()).absoluteFilePath() == full) {
            main_.mdiArea()->setActiveSubWindow(d);
            return;
        }
    }
    main_.openFiles({full});
}

void Docks::openPageAt(const QString& path, int line, int column) {
    openLinkedPage(path);
    TEditForm* d = main_.activeDocument();
    if (d == nullptr ||
        QFileInfo(d->caption()).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
        return;
    TProblems::placeCaret(*d->Editor, line, column);
}

} // namespace bv
