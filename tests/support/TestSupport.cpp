/*
 * Starts a whole program inside a test and takes it down again, with a scripted platform in the
 * place of the real one. The scripted platform is in place before the program starts and stays
 * until its windows are gone, so calls made while starting or closing reach the script too. The
 * free functions then work on that running program or its dialogs, finding widgets by object name.
 * Where a helper cannot go on, several stop the test run with qFatal instead of returning an
 * error.
 */
#include "TestSupport.h"

#include "app/StartBV.h"
#include "external/Problems.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace bvtest {

// The platform is handed over to installPlatform, which owns it from here; p_ is a borrowed
// pointer, valid while this scope lives.
ScriptedScope::ScriptedScope() : p_(new bv::ScriptedPlatform) {
    previous_ = bv::installPlatform(std::unique_ptr<bv::Platform>(p_));
}

ScriptedScope::~ScriptedScope() {
    bv::installPlatform(std::move(previous_));
}

// The two folders and the scripted platform are members, so they exist before this body runs.
Program::Program(const QStringList& arguments,
                 const std::function<void(bv::ScriptedPlatform&)>& setup) {
    // Recovery records go into this test's own folder, never the user's; a test that starts
    // the program again over the records of an earlier one sets its own in setup.
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    // Runs after XDG_STATE_HOME is set, so setup can replace it, and before the start, so answers
    // queued here are ready for it.
    if (setup) setup(*scripted_);
    // Every program-wide value starts as it does in a new process.
    bv::resetProgramValues();
    main_ = bv::startProgram(arguments);
    // The settings file lives in this test's own folder, not beside the test program.
    bv::SettingsFile = dir_.filePath(QStringLiteral("bvdata.ini"));
}

Program::~Program() {
    // Nothing may ask a question while the test tears the program down.
    for (bv::TEditForm* d : main_->documents())
        d->Editor->setModified(false);
    // Deleted in the body, before the members go, so the windows close with the scripted platform
    // and both folders still there.
    delete main_;
}

bv::RichEdit& Program::editor() const {
    bv::TEditForm* d = active();
    if (d == nullptr) qFatal("no active document window");
    return *d->Editor;
}

void Program::trigger(const QString& name) const {
    QAction* a = action(name);
    if (a == nullptr) qFatal("no action %s", qPrintable(name));
    a->trigger();
}

QStringList tabOrder(QWidget* dialog, const QStringList& names) {
    // The names must not be empty, and the first must exist in the dialog, since the walk starts
    // from it.
    QWidget* first = dialog->findChild<QWidget*>(names.first());
    QStringList seen;
    QWidget* w = first;
    // The focus chain is a ring that also holds widgets not asked about: A, x, C, B gives A, C, B.
    do {
        if (names.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && w != nullptr);
    return seen;
}

void setPreference(const char* key, bool on) {
    bv::Preferences::current().apply(
        {{QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0")}});
}

QStringList captions(const Program& p) {
    QStringList out;
    for (bv::TEditForm* d : p.main().documents())
        out << d->caption();
    return out;
}

bool hasLabel(QWidget* dialog, const QString& text) {
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == text) return true;
    return false;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList problemRows(const bv::TProblems& pane) {
    QStringList out;
    for (int i = 0; i < pane.Problems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = pane.Problems->topLevelItem(i);
        out << QStringLiteral("%1:%2 %3 %4").arg(r->text(0), r->text(1), r->text(2), r->text(3));
    }
    return out;
}

void setControls(Program& p, QWidget* dialog, const QString& settings) {
    for (const QString& setting : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        // Takes everything behind the first "=", so "Edit1=a=b" sets "a=b"; a ";" cannot be part
        // of a value.
        const QString value = setting.section(QLatin1Char('='), 1);
        QWidget* w = dialog->findChild<QWidget*>(name);
        QVERIFY2(w != nullptr, qPrintable(name));
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(value);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setEditText(value);
        else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
            box->setChecked(value == QLatin1String("1"));
        else if (auto* panel = qobject_cast<QPushButton*>(w)) {
            // Queued before the click, which opens the colour dialog that takes the answer.
            p.platform().colorAnswers.push_back(QColor::fromString(value));
            panel->click();
        }
    }
}

} // namespace bvtest
