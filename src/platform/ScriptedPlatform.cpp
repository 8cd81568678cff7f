/*
 * Stands in for the user and the desktop: requests are noted in calls and answered at once from
 * values a test has set beforehand. A question is recorded before its answer is looked up, so it
 * shows in calls even when nothing was scripted for it. Queued answers are used up from the front,
 * and an empty queue gives the answer that declines or postpones. The time, locale and font
 * queries return set values and leave no entry in calls.
 */
#include "platform/ScriptedPlatform.h"

#include "platform/HelpViewer.h"

#include <QCoreApplication>

namespace bv {

// Keeps the order of the calls. The kind must match exactly: a misspelled one gives an empty list,
// and so a count() of 0, not an error.
QStringList ScriptedPlatform::texts(const QString& kind) const {
    QStringList out;
    for (const Call& c : calls)
        if (c.kind == kind) out << c.text;
    return out;
}

// The recorded text gains a full stop, which notice() and information() do not add: the message
// "Disk full" is found in calls as "Disk full."
void ScriptedPlatform::errorReport(const QString& message) {
    calls.append({QStringLiteral("error"), message + QLatin1Char('.'), {}});
}

void ScriptedPlatform::notice(const QString& message) {
    calls.append({QStringLiteral("notice"), message, {}});
}

void ScriptedPlatform::information(const QString& message) {
    calls.append({QStringLiteral("information"), message, {}});
}

Answer ScriptedPlatform::confirm(const QString& question) {
    calls.append({QStringLiteral("confirm"), question, {}});
    if (confirmAnswers.empty()) return Answer::Cancel;
    const Answer a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
}

// The scripted index is returned as it stands, so it has to be valid for the choices of the
// question that will consume it.
int ScriptedPlatform::choose(const QString& question, const QStringList& choices, int cancelIndex) {
    calls.append({QStringLiteral("choose"), question, choices});
    if (chooseAnswers.empty()) return cancelIndex;
    const int a = chooseAnswers.front();
    chooseAnswers.pop_front();
    return a;
}

// The specs of open and save dialogs go into the same fileDialogs list, so an index there counts
// both kinds together.
std::optional<QString> ScriptedPlatform::openFileName(const FileDialogSpec& spec) {
    calls.append({QStringLiteral("open"), spec.fileName, {spec.filter, spec.defaultExtension}});
    fileDialogs.append(spec);
    // A queued nullopt cancels just as an empty queue does, but uses up its place: with "a",
    // nullopt, "b" queued, the second dialog is cancelled and the third gives "b".
    return take(openAnswers);
}

std::optional<QString> ScriptedPlatform::saveFileName(const FileDialogSpec& spec) {
    calls.append({QStringLiteral("save"), spec.fileName, {spec.filter, spec.defaultExtension}});
    fileDialogs.append(spec);
    return take(saveAnswers);
}

std::optional<QColor> ScriptedPlatform::chooseColor(const QColor& initial) {
    calls.append({QStringLiteral("color"), initial.name(), {}});
    return take(colorAnswers);
}

std::optional<FontChoice> ScriptedPlatform::chooseFont(const FontChoice& initial) {
    calls.append({QStringLiteral("font"),
                  initial.name,
                  {QString::number(initial.size), initial.color.name()}});
    return take(fontAnswers);
}

// Draws on the same queue as chooseFont(), so the answers must be queued in the order in which the
// two dialogs will appear.
std::optional<FontChoice> ScriptedPlatform::chooseEditorFont(const FontChoice& initial) {
    calls.append({QStringLiteral("editorFont"), initial.name, {QString::number(initial.size)}});
    return take(fontAnswers);
}

bool ScriptedPlatform::printDialog(QPrinter& printer) {
    calls.append({QStringLiteral("print"), {}, {}});
    // Calling an empty std::function would throw, hence the test; without a handler the dialog
    // counts as cancelled.
    return printAnswer ? printAnswer(printer) : false;
}

bool ScriptedPlatform::printerSetup(QPrinter&) {
    calls.append({QStringLiteral("printerSetup"), {}, {}});
    return false;
}

bool ScriptedPlatform::openWithDesktop(const QString& path) {
    calls.append({QStringLiteral("desktop"), path, {}});
    return desktopOpens;
}

bool ScriptedPlatform::openAddress(const QString& address) {
    calls.append({QStringLiteral("address"), address, {}});
    return desktopOpens;
}

bool ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments) {
    calls.append({QStringLiteral("start"), program, arguments});
    return programStarts;
}

// Only looks the help file up and opens nothing. The call holds the name asked for as its text and
// the result of the search as its argument, so a test can check both.
void ScriptedPlatform::showHelp(const QString& helpFile) {
    const QStringList dirs =
        helpDirectories.isEmpty() ? HelpViewer::searchDirectories() : helpDirectories;
    const QString found = HelpViewer::locate(helpFile, dirs);
    calls.append({QStringLiteral("help"), helpFile, {found}});
}

// Stands still until a test sets clock; wait() does not advance it, though an onWait handler may.
QDateTime ScriptedPlatform::now() {
    return clock;
}

// Uses timeLocale in place of the user's own locale, so that expected strings do not depend on the
// machine running the test.
QString ScriptedPlatform::longTime(const QDateTime& when) {
    return formatTime(when, "%X", timeLocale);
}

QString ScriptedPlatform::shortDate(const QDateTime& when) {
    return formatTime(when, "%x", timeLocale);
}

QStringList ScriptedPlatform::fontFamilies() {
    return families;
}

// Returns without sleeping; onWait is where a test can act in the middle of a wait.
void ScriptedPlatform::wait(int milliseconds) {
    calls.append({QStringLiteral("wait"), QString::number(milliseconds), {}});
    if (onWait) onWait(milliseconds);
}

void ScriptedPlatform::processEvents() {
    QCoreApplication::processEvents();
}

// The call lists just the page names, while recoveryRequests keeps the full entries for checks on
// times and file states.
RecoveryChoice ScriptedPlatform::recoverPages(const QList<RecoverablePage>& pages) {
    QStringList names;
    for (const RecoverablePage& page : pages)
        names << page.name;
    calls.append({QStringLiteral("recover"), QString(), names});
    recoveryRequests.append(pages);
    if (recoveryAnswers.empty()) return RecoveryChoice::Later;
    const RecoveryChoice c = recoveryAnswers.front();
    recoveryAnswers.pop_front();
    return c;
}

bool ScriptedPlatform::askYesNo(const QString& question) {
    calls.append({QStringLiteral("yesno"), question, {}});
    if (yesNoAnswers.empty()) return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
}

std::optional<QString> ScriptedPlatform::askSecret(const QString& prompt) {
    calls.append({QStringLiteral("secret"), prompt, {}});
    return take(secretAnswers);
}

bool ScriptedPlatform::trustHost(const QString& host, const QString& fingerprint) {
    calls.append({QStringLiteral("trustHost"), host, {fingerprint}});
    if (trustAnswers.empty()) return false;
    const bool yes = trustAnswers.front();
    trustAnswers.pop_front();
    return yes;
}

void ScriptedPlatform::backgroundNotice(const QString& message) {
    calls.append({QStringLiteral("backgroundNotice"), message, {}});
}

std::optional<QString> ScriptedPlatform::chooseFolder(const QString& caption, const QString&) {
    calls.append({QStringLiteral("folder"), caption, {}});
    return take(folderAnswers);
}

std::optional<QList<bool>> ScriptedPlatform::chooseItems(const QString&, const QString& text,
                                                         const QStringList& items) {
    calls.append({QStringLiteral("items"), text, items});
    std::optional<QList<bool>> answer = take(itemAnswers);
    // Fills a short answer with true up to the number of items: for three items, a scripted
    // {false} becomes {false, true, true}. A cancelled dialog stays nullopt, and an empty list
    // checks everything.
    if (answer)
        while (answer->size() < items.size())
            answer->append(true);
    return answer;
}

std::optional<QString> ScriptedPlatform::askText(const QString&, const QString& prompt,
                                                 const QString& initial) {
    calls.append({QStringLiteral("askText"), prompt, {initial}});
    return take(textAnswers);
}

} // namespace bv
