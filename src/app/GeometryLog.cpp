/*
 * Watches the events of the whole application and, after a widget has been shown, hidden, moved,
 * resized, enabled or disabled, writes the place and state of the visible named widgets to one
 * file. The event filter merely sets a flag and queues the write, so a burst of events costs a
 * single rewrite of the file. The log object is a child of the application, which deletes it; the
 * QApplication must therefore exist before installGeometryLog is called.
 */
#include "app/GeometryLog.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QWidget>

namespace bv {

namespace {

class GeometryLog : public QObject {
public:
    explicit GeometryLog(QString path) : QObject(qApp), path_(std::move(path)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::EnabledChange:
            if (watched->isWidgetType() && !pending_) {
                // Written once the events in hand are done, so that layouts have settled.
                pending_ = true;
                QMetaObject::invokeMethod(this, &GeometryLog::write, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        // False lets the event go on to its widget, logged or not.
        return false;
    }

private:
    void write() {
        // Cleared before the widgets are read, so that a change from here on queues a new write.
        pending_ = false;
        QByteArray out;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            QString windowName = window->objectName();
            if (windowName.isEmpty())
                windowName = QString::fromLatin1(window->metaObject()->className());
            QList<QWidget*> widgets{window};
            // A visible dialog parented to another window is both a child and a top-level window,
            // so it gets a line under each window name.
            widgets += window->findChildren<QWidget*>();
            for (QWidget* w : widgets) {
                if (!w->isVisible()) continue;
                const QString name = w == window ? windowName : w->objectName();
                if (name.isEmpty() || name.contains(QLatin1Char(' '))) continue;
                const QPoint at = w->mapToGlobal(QPoint(0, 0));
                out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                           .arg(windowName, name)
                           .arg(at.x())
                           .arg(at.y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->isEnabled() ? QStringLiteral("enabled")
                                               : QStringLiteral("disabled"))
                           .toUtf8();
            }
        }
        // QSaveFile replaces the target only at commit, so a reader finds either the old lines or
        // the new ones, never half a file.
        QSaveFile file(path_);
        if (file.open(QIODevice::WriteOnly) && file.write(out) == out.size()) file.commit();
    }

    QString path_;
    bool pending_ = false;
};

} // namespace

void installGeometryLog() {
    const QString path = qEnvironmentVariable("BRANVEL_GEOMETRY_LOG");
    if (!path.isEmpty()) new GeometryLog(path);
}

} // namespace bv
