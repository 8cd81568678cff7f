// The platform for tests: every question is answered from a script and every request is
// recorded, so no test ever waits on a real dialog, browser or program.
#pragma once

#include "platform/Platform.h"

#include <deque>
#include <functional>

namespace bv {

class ScriptedPlatform : public Platform {
public:
    struct Call {
        QString kind; // "error", "notice", "information", "confirm", "choose", "open", "save",
                      // "color", "font", "editorFont", "print", "printerSetup", "desktop",
                      // "address", "start", "help", "wait", "recover" (the names of the pages
                      // listed as arguments), "yesno", "secret", "trustHost", "backgroundNotice",
                      // "folder", "items", "askText"
        QString text;
        QStringList arguments;
    };

    // Answers, taken from the front; an empty queue answers Cancel (and records it as such).
    std::deque<Answer> confirmAnswers;
    // The indexes of the chosen choices; an empty queue answers the cancel index. A choice is
    // recorded with its question as text and its choices as arguments.
    std::deque<int> chooseAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    // Answers of both font dialogs; the editor font's is recorded as "editorFont".
    std::deque<std::optional<FontChoice>> fontAnswers;
    // Decides the print dialog (and may point the printer at a PDF file); none cancels.
    std::function<bool(QPrinter&)> printAnswer;
    bool desktopOpens = true;
    bool programStarts = true;
    QDateTime clock = QDateTime(QDate(2026, 12, 20), QTime(14, 5, 9));
    QByteArray timeLocale = "C";
    QStringList families{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                         QStringLiteral("Times New Roman")};
    QStringList helpDirectories;
    // Called at each of the splash's waits, with the waited time.
    std::function<void(int)> onWait;

    QList<Call> calls;
    QStringList texts(const QString& kind) const;
    int count(const QString& kind) const { return static_cast<int>(texts(kind).size()); }

    // Each call answers from its queue (in this class) and is recorded in calls (a background
    // notice as "backgroundNotice").
#include "platform/PlatformOverrides.inc"

    // The specs the file dialogs were shown with, in order.
    QList<FileDialogSpec> fileDialogs;

    // ---- recovery and pages changed by other programs ----
    // Answers of the recovery window; an empty queue answers Later, which keeps the records.
    std::deque<RecoveryChoice> recoveryAnswers;
    // Answers of the Yes/No questions; an empty queue answers No.
    std::deque<bool> yesNoAnswers;
    // The pages each recovery window listed, in order.
    QList<QList<RecoverablePage>> recoveryRequests;

    // ---- publishing ----
    // Answers of askSecret, recorded as "secret" with the prompt (never the answer); an empty
    // queue cancels.
    std::deque<std::optional<QString>> secretAnswers;
    // Answers of trustHost, recorded as "trustHost" with the host as text and the fingerprint
    // as argument; an empty queue answers No.
    std::deque<bool> trustAnswers;

    // ---- the site ----
    // Answers of the folder dialog, recorded as "folder" with its caption; an empty queue
    // cancels.
    std::deque<std::optional<QString>> folderAnswers;
    // Answers of the lists of items, recorded as "items" with the text and the items as
    // arguments; an empty queue cancels. An answer shorter than the list leaves the rest
    // checked.
    std::deque<std::optional<QList<bool>>> itemAnswers;
    // Answers of askText, recorded as "askText" with the prompt and the initial text as
    // argument; an empty queue cancels.
    std::deque<std::optional<QString>> textAnswers;

private:
    template <typename T> static std::optional<T> take(std::deque<std::optional<T>>& queue) {
        std::optional<T> v;
        if (!queue.empty()) {
            v.swap(queue.front());
            queue.pop_front();
        }
        return v;
    }
};

} // namespace bv
