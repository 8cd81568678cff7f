// Shared fixtures for Branvel's tests: the scripted platform, a started program, temporary
// files, and lookups of widgets by their names.
#pragma once

#include "app/Main.h"
#include "document/ChildWeb.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace bv {
class TProblems;
}

namespace bvtest {

// Installs a fresh ScriptedPlatform for the lifetime of the object.
class ScriptedScope {
public:
    ScriptedScope();
    ~ScriptedScope();
    bv::ScriptedPlatform& operator*() const { return *p_; }
    bv::ScriptedPlatform* operator->() const { return p_; }

private:
    bv::ScriptedPlatform* p_;
    std::unique_ptr<bv::Platform> previous_;
};

// A started program: every window created in order, the main window shown, the settings
// file and the recovery records (XDG_STATE_HOME) in a temporary folder of its own.
class Program {
public:
    explicit Program(const QStringList& arguments = {},
                     const std::function<void(bv::ScriptedPlatform&)>& setup = {});
    ~Program();
    bv::TFrameForm& main() const { return *main_; }
    bv::ScriptedPlatform& platform() const { return *scripted_; }
    bv::TEditForm* active() const { return main_->activeDocument(); }
    bv::RichEdit& editor() const;
    QAction* action(const QString& name) const { return main_->action(name); }
    void trigger(const QString& name) const;
    const QTemporaryDir& dir() const { return dir_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The folder of the program's recovery records (its XDG_STATE_HOME) unless setup chose one.
    QString stateHome() const { return state_.path(); }

private:
    QTemporaryDir dir_;
    QTemporaryDir state_;
    ScriptedScope scripted_;
    bv::TFrameForm* main_;
};

// A dialog's control by its name; the test stops when there is none.
template <typename T> T* control(QWidget* dialog, const char* name) {
    T* w = dialog->findChild<T*>(QLatin1String(name));
    if (w == nullptr) qFatal("no control %s in %s", name, qPrintable(dialog->objectName()));
    return w;
}

// Sets controls as "name=value;name=value": an edit's or combo box's text, a check box or
// radio button checked ("1") or not, a colour panel clicked with the colour dialog answering.
void setControls(Program& p, QWidget* dialog, const QString& settings);

// The named controls in the order the Tab key visits them.
QStringList tabOrder(QWidget* dialog, const QStringList& names);
// Switches a flag preference on or off, as the preferences window's OK does.
void setPreference(const char* key, bool on);

// The captions of the open document windows, in the order they were created.
QStringList captions(const Program& p);
// Whether the dialog shows a label with this text.
bool hasLabel(QWidget* dialog, const QString& text);

QByteArray readAll(const QString& path);
// The rows of the Problems list, as "line:column kind message".
QStringList problemRows(const bv::TProblems& pane);
void writeAll(const QString& path, const QByteArray& bytes);

} // namespace bvtest
