#include "app/Docks.h"

#include "app/Main.h"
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

} // namespace

Docks::Docks(TFrameForm& main) : QObject(&main), main_(main) {
    LivePreview = new TLivePreview(&main);
    ProblemsPane = new TProblems(&main);
    QAction* toggle = main.action(QStringLiteral("Livepreview1"));
    toggle->setCheckable(true);
    connect(LivePreview, &QDockWidget::visibilityChanged, this,
            guarded([this, toggle] { toggle->setChecked(!LivePreview->isHidden()); }));
    connect(LivePreview, &TLivePreview::pageLinked, this,
            guarded([this](const QString& path) { openLinkedPage(path); }));
    place(LivePreview, Qt::RightDockWidgetArea);
    place(ProblemsPane, Qt::BottomDockWidgetArea);
    toggle->setChecked(!LivePreview->isHidden());
}

void Docks::place(QDockWidget* dock, Qt::DockWidgetArea byDefault) {
    Qt::DockWidgetArea area = byDefault;
    QString defaultName;
    for (const auto& [a, name] : areaNames())
        if (a == byDefault) defaultName = name;
    for (const auto& [a, name] : areaNames())
        if (read(dock, "Area").compare(name, Qt::CaseInsensitive) == 0) area = a;
    main_.addDockWidget(area, dock);
    if (read(dock, "Floating") == QLatin1String("1")) {
        dock->setFloating(true);
        const QStringList g = read(dock, "Geometry").split(QLatin1Char(','));
        if (g.size() == 4)
            dock->setGeometry(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
    }
    dock->setVisible(read(dock, "Shown") == QLatin1String("1"));
    connect(dock, &QDockWidget::dockLocationChanged, this,
            guarded([dock, defaultName](Qt::DockWidgetArea a) {
                for (const auto& [known, name] : areaNames())
                    if (known == a) store(dock, "Area", name, defaultName);
            }));
    const QString off = QStringLiteral("0");
    const QString on = QStringLiteral("1");
    connect(dock, &QDockWidget::topLevelChanged, this, guarded([dock, on, off](bool floating) {
                store(dock, "Floating", floating ? on : off, off);
            }));
    // Hidden with the main window is not hidden by the user: isHidden() tells them apart.
    connect(dock, &QDockWidget::visibilityChanged, this,
            guarded([dock, on, off] { store(dock, "Shown", dock->isHidden() ? off : on, off); }));
    new FloatWatch(dock);
}

void Docks::showPreview(bool shown) {
    LivePreview->setVisible(shown);
    if (shown) LivePreview->raise();
}

void Docks::checkActivePage() {
    ProblemsPane->show();
    ProblemsPane->raise();
    ProblemsPane->check(main_.activeDocument());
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

} // namespace bv
