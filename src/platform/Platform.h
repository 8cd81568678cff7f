// The seam between Branvel and the desktop: everything modal or outside the program goes
// through one Platform object, so tests can answer it from a script.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace bv {

enum class Answer { Yes, No, Cancel };

// A font choice as the font dialogs hand it over: name, size in points and colour.
struct FontChoice {
    QString name;
    int size = 8;
    QColor color = Qt::black;
    bool operator==(const FontChoice&) const = default;
};

// What a file dialog offers: the filter in the program's "Text|*.a;*.b|Other|*.c" form and the
// extension that a name typed without one receives.
struct FileDialogSpec {
    QString caption;
    QString filter;
    QString defaultExtension;
    QString fileName;
};

// A page that a recovery record holds, as the recovery window lists it.
struct RecoverablePage {
    QString name;          // its file's path, or its window caption while it has no file
    QDateTime lastChanged; // when the record was last written
    QString onDisk;        // what has become of its file since ("" when nothing did)
    bool operator==(const RecoverablePage&) const = default;
};

enum class RecoveryChoice { Recover, Discard, Later };

class Platform {
public:
    virtual ~Platform() = default;

    // The application's standard error report: caption "Branvel", error icon, text and ".", OK.
    virtual void errorReport(const QString& message) = 0;
    // A notice: caption "Error", error icon, OK.
    virtual void notice(const QString& message) = 0;
    // Information, where nothing went wrong: caption "Branvel", information icon, OK.
    virtual void information(const QString& message) = 0;
    // A confirmation: caption "Confirm", question icon, Yes (default), No and Cancel (Esc).
    virtual Answer confirm(const QString& question) = 0;
    // A question with buttons of its own: caption "Confirm", question icon, one button for
    // each choice, the first the default; Esc and the window's close answer cancelIndex.
    // Returns the index of the choice.
    virtual int choose(const QString& question, const QStringList& choices, int cancelIndex) = 0;

    virtual std::optional<QString> openFileName(const FileDialogSpec& spec) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogSpec& spec) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    // The font of the editor's text: the font dialog with the fixed-width families listed
    // first, without a colour of its own (the answer's colour is the initial one).
    virtual std::optional<FontChoice> chooseEditorFont(const FontChoice& initial) = 0;
    virtual bool printDialog(QPrinter& printer) = 0;
    virtual bool printerSetup(QPrinter& printer) = 0;

    // Asks the desktop to open a file with the program associated with its type; no waiting.
    virtual bool openWithDesktop(const QString& path) = 0;
    // Asks the desktop to open an address (a web address, "mailto:", …) with its browser or
    // the program it associates with the address's scheme; no waiting.
    virtual bool openAddress(const QString& address) = 0;
    // Starts a program detached, without a shell; false when it cannot be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a help document at its contents; the help viewer reports a file it cannot find.
    virtual void showHelp(const QString& helpFile) = 0;

    virtual QDateTime now() = 0;
    // The user's regional long time (with seconds) and short date.
    virtual QString longTime(const QDateTime& when) = 0;
    virtual QString shortDate(const QDateTime& when) = 0;
    virtual QStringList fontFamilies() = 0;

    // The splash's waits: blocking, so nothing else happens meanwhile.
    virtual void wait(int milliseconds) = 0;
    virtual void processEvents() = 0;

    // ---- recovery and pages changed by other programs ----
    // The recovery window TRecovery, modal: the pages that records of an earlier run hold,
    // and whether to recover them, discard them or keep them for the next start.
    virtual RecoveryChoice recoverPages(const QList<RecoverablePage>& pages) = 0;
    // A question with only Yes (the default) and No (Esc): caption "Confirm", question icon.
    virtual bool askYesNo(const QString& question) = 0;

    // ---- publishing ----
    // A password or passphrase, typed hidden; nothing when the user cancels. The answer is
    // never stored, logged or shown.
    virtual std::optional<QString> askSecret(const QString& prompt) = 0;
    // Whether to trust a server that the known hosts do not list, shown by its name and its
    // key's fingerprint: "Yes" and "No", No the default.
    virtual bool trustHost(const QString& host, const QString& fingerprint) = 0;
    // A notice that work done in the background failed: shown without blocking and without
    // taking the focus from what the user is typing in.
    virtual void backgroundNotice(const QString& message) = 0;

    // ---- the site ----
    // The folder dialog; nothing when the user cancels.
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& start) = 0;
    // A list of items, each with a check box (all checked at first), under a text, with OK and
    // Cancel: which items stay checked, in their order; nothing when the user cancels.
    virtual std::optional<QList<bool>> chooseItems(const QString& caption, const QString& text,
                                                   const QStringList& items) = 0;
    // A line of text to type, such as a file's name; nothing when the user cancels.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
};

// The platform in force; the real desktop unless a test installed another.
Platform& platform();
// Installs a platform and returns the one it replaces.
std::unique_ptr<Platform> installPlatform(std::unique_ptr<Platform> p);

// Formats a time by the C library's strftime under the given LC_TIME locale ("" = the user's).
QString formatTime(const QDateTime& when, const char* strftimeFormat,
                   const QByteArray& locale = {});

// The directory of the program's executable, with "/" as separator and no trailing one.
QString programDirectory();

} // namespace bv
