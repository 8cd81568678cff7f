/*
 * Shows the program's questions, messages and choosers with Qt widgets and passes files, addresses
 * and programs on to the desktop. Callers get the object through platform(), which builds a
 * QtPlatform on demand unless installPlatform() has put another in its place. The box-making
 * functions only build a message box; the methods give it dialogParent() as its parent, run it and
 * turn the clicked button into a plain answer. Choosers for files, colours, fonts and text report
 * cancelling as an empty optional, which keeps it apart from a confirmed but empty text.
 */
#include "platform/QtPlatform.h"

#include "platform/FontDialog.h"
#include "platform/HelpViewer.h"
#include "platform/RecoveryWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <clocale>
#include <ctime>
#include <locale.h>

namespace bv {

namespace {
// Holds the platform in use. The static sits inside a function so that it exists at the first
// call, even one made while other globals are still being set up.
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> current;
    return current;
}
} // namespace

// The reference is good only until installPlatform() swaps the object and the old one is
// destroyed, so it should not be kept across a swap.
Platform& platform() {
    auto& p = slot();
    if (!p) p = std::make_unique<QtPlatform>();
    return *p;
}

// Hands the previous platform to the caller, who can install it again later; it is null if none
// had been built yet. Installing null makes the next platform() call build a fresh QtPlatform.
std::unique_ptr<Platform> installPlatform(std::unique_ptr<Platform> p) {
    auto old = std::move(slot());
    slot() = std::move(p);
    return old;
}

QString programDirectory() {
    QString dir = QCoreApplication::applicationDirPath();
    // The size test keeps the root directory "/" from being cut down to an empty string.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// Formats a time by the rules of one named locale without touching the process-wide locale, which
// setlocale() would change for every thread. An empty name means the locale set in the
// environment.
QString formatTime(const QDateTime& when, const char* strftimeFormat, const QByteArray& locale) {
    const time_t t = static_cast<time_t>(when.toSecsSinceEpoch());
    std::tm parts{};
    localtime_r(&t, &parts);
    locale_t loc = newlocale(LC_TIME_MASK, locale.isEmpty() ? "" : locale.constData(), nullptr);
    // A locale that is not installed gives null, which strftime_l() cannot take; the "C" locale is
    // present on every system.
    if (loc == nullptr) loc = newlocale(LC_TIME_MASK, "C", nullptr);
    char buffer[256];
    // The result is 0 when the text does not fit in 256 bytes, and the buffer's content is then
    // undefined. Passing the length on yields an empty string in that case instead of reading the
    // buffer.
    const size_t n = strftime_l(buffer, sizeof buffer, strftimeFormat, &parts, loc);
    freelocale(loc);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(n));
}

// Prefers the active window, so that a dialog opened from another dialog lies above it. With no
// active window, for instance while another program has the focus, the main window is found by its
// object name; null gives a dialog without a parent.
QWidget* dialogParent() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TFrameForm")) return w;
    return nullptr;
}

QString qtFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList out;
    // Parts go in pairs of caption and patterns, and a last caption without patterns is dropped:
    // "Text|*.a|All" has three parts, so only i = 0 passes the test and the result is "Text
    // (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Both texts go into one arg() call, so a "%2" inside a caption is not taken for a place
        // to fill.
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out.join(QLatin1String(";;"));
}

namespace {
// A message shows its text as it stands: a path or a tag in it is no markup.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    // The default is to guess the format, which would show a message containing tags as rich text.
    box->setTextFormat(Qt::PlainText);
    // Holds only for a box with OK alone; the boxes with more buttons set their own default and
    // Esc buttons after this returns.
    if (buttons == QMessageBox::Ok) { // Enter and Esc both answer a report
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}
} // namespace

// The full stop is added here, so callers pass the message without one: "Cannot open the file" is
// shown as "Cannot open the file.".
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& message, QWidget* parent) {
    return messageBox(QMessageBox::Critical, QStringLiteral("Branvel"), message + QLatin1Char('.'),
                      QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> makeNoticeBox(const QString& message, QWidget* parent) {
    return messageBox(QMessageBox::Critical, QCoreApplication::translate("QtPlatform", "Error"),
                      message, QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> makeInformationBox(const QString& message, QWidget* parent) {
    return messageBox(QMessageBox::Information, QStringLiteral("Branvel"), message, QMessageBox::Ok,
                      parent);
}

std::unique_ptr<QMessageBox> makeConfirmBox(const QString& question, QWidget* parent) {
    // Qt's own Yes, No and Cancel buttons, so that they look like the OK of the other boxes.
    auto box =
        messageBox(QMessageBox::Question, QCoreApplication::translate("QtPlatform", "Confirm"),
                   question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // The texts are set by hand to come from the program's own translations; the buttons keep
    // their standard identity, by which confirm() recognises them.
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtPlatform", "&Yes"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("QtPlatform", "&No"));
    box->button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtPlatform", "Cancel"));
    box->setDefaultButton(QMessageBox::Yes);
    // With three buttons Esc needs a stated target; closing the window counts as this button too.
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

namespace {
// Each button of a choice box knows its choice's index: the box orders its buttons by role.
constexpr const char* choiceProperty = "choice";
} // namespace

// Builds a box with one button for each choice. An index outside the list, such as -1, leaves
// every button an accepting one and sets no Esc button.
std::unique_ptr<QMessageBox> makeChoiceBox(const QString& question, const QStringList& choices,
                                           int cancelIndex, QWidget* parent) {
    auto box =
        messageBox(QMessageBox::Question, QCoreApplication::translate("QtPlatform", "Confirm"),
                   question, QMessageBox::NoButton, parent);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QPushButton* b = box->addButton(choices[i], i == cancelIndex ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole);
        // The choice's own index travels with the button, because the place where the box shows it
        // depends on its role and the desktop's style.
        b->setProperty(choiceProperty, static_cast<int>(i));
        if (i == 0) box->setDefaultButton(b);
        if (i == cancelIndex) box->setEscapeButton(b);
    }
    return box;
}

std::unique_ptr<QMessageBox> makeYesNoBox(const QString& question, QWidget* parent) {
    auto box =
        messageBox(QMessageBox::Question, QCoreApplication::translate("QtPlatform", "Confirm"),
                   question, QMessageBox::Yes | QMessageBox::No, parent);
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtPlatform", "&Yes"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("QtPlatform", "&No"));
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

void QtPlatform::errorReport(const QString& message) {
    makeErrorReportBox(message, dialogParent())->exec();
}

void QtPlatform::notice(const QString& message) {
    makeNoticeBox(message, dialogParent())->exec();
}

void QtPlatform::information(const QString& message) {
    makeInformationBox(message, dialogParent())->exec();
}

Answer QtPlatform::confirm(const QString& question) {
    const auto box = makeConfirmBox(question, dialogParent());
    box->exec();
    // If no button was clicked, standardButton() gives NoButton and the answer is Cancel, the
    // choice that goes ahead with nothing.
    switch (box->standardButton(box->clickedButton())) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int QtPlatform::choose(const QString& question, const QStringList& choices, int cancelIndex) {
    const auto box = makeChoiceBox(question, choices, cancelIndex, dialogParent());
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    // Reads back the index that makeChoiceBox() stored on the button; a box that ended without a
    // click counts as the cancelling choice.
    return clicked == nullptr ? cancelIndex : clicked->property(choiceProperty).toInt();
}

namespace {
// Runs the open and the save dialog alike; the mode alone decides whether the file has to exist.
std::optional<QString> runFileDialog(const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent(), spec.caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog accepts the name of an existing file without asking, so a caller that saves has
    // to ask about overwriting itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(spec.filter));
    // Added only to a name typed without an extension: with "html", "page" becomes "page.html"
    // while "page.txt" stays.
    dialog.setDefaultSuffix(spec.defaultExtension);
    if (!spec.fileName.isEmpty()) {
        const QFileInfo info(spec.fileName);
        // Only an absolute name moves the dialog to its folder; for a bare name such as
        // "page.html" the dialog stays in its starting folder and just proposes the name.
        if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtPlatform::openFileName(const FileDialogSpec& spec) {
    return runFileDialog(spec, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::saveFileName(const FileDialogSpec& spec) {
    return runFileDialog(spec, QFileDialog::AcceptSave);
}

std::optional<QColor> QtPlatform::chooseColor(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, dialogParent(), QString(),
                                            QColorDialog::DontUseNativeDialog);
    // Cancelling is reported by an invalid colour, not by a separate result.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<FontChoice> QtPlatform::chooseFont(const FontChoice& initial) {
    FontDialog dialog(initial, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

std::optional<FontChoice> QtPlatform::chooseEditorFont(const FontChoice& initial) {
    FontDialog dialog(initial, dialogParent(), FontDialog::Purpose::EditorFont);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

bool QtPlatform::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::printerSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

// The path goes through an encoded file address, so that characters with a meaning in addresses
// survive: "a#b.html" becomes "a%23b.html", where a bare "#" would start a fragment and cut the
// name.
bool QtPlatform::openWithDesktop(const QString& path) {
    return openAddress(QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()));
}

bool QtPlatform::openAddress(const QString& address) {
    const QUrl url(address);
    if (QDesktopServices::openUrl(url)) return true;
    // Window systems without desktop services of their own (offscreen, minimal, linuxfb) open
    // nothing: hand the address to the desktop's opener as the others do.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QString::fromUtf8(url.toEncoded())});
}

// The program runs detached: it outlives this one, and its exit code is not seen here. Arguments
// are passed as a list with no shell between, so spaces and quotes in them need no escaping.
bool QtPlatform::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void QtPlatform::showHelp(const QString& helpFile) {
    HelpViewer::instance().showHelpFile(helpFile);
}

QDateTime QtPlatform::now() {
    return QDateTime::currentDateTime();
}

QString QtPlatform::longTime(const QDateTime& when) {
    return formatTime(when, "%X");
}

QString QtPlatform::shortDate(const QDateTime& when) {
    return formatTime(when, "%x");
}

QStringList QtPlatform::fontFamilies() {
    return QFontDatabase::families();
}

// Blocks the calling thread, so windows are not repainted meanwhile unless processEvents() is
// called between waits. The time must not be negative, since the cast to unsigned would make a
// huge wait of it.
void QtPlatform::wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPlatform::processEvents() {
    QCoreApplication::processEvents();
}

// The choice is read whichever way the window was closed, so the window itself has to hold a
// fitting choice for being dismissed.
RecoveryChoice QtPlatform::recoverPages(const QList<RecoverablePage>& pages) {
    TRecovery window(pages, dialogParent());
    window.exec();
    return window.choice();
}

bool QtPlatform::askYesNo(const QString& question) {
    const auto box = makeYesNoBox(question, dialogParent());
    box->exec();
    // Anything but a click on Yes is a no, Esc and closing the window included.
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

std::optional<QString> QtPlatform::askSecret(const QString& prompt) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QStringLiteral("Branvel"));
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    // Asks input methods not to show, remember or predict the text, which hiding the characters in
    // the field does not do by itself.
    dialog.setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // An accepted empty text is returned as such and differs from cancelling.
    return dialog.textValue();
}

std::unique_ptr<QMessageBox> makeTrustHostBox(const QString& host, const QString& fingerprint,
                                              QWidget* parent) {
    auto box = makeYesNoBox(
        QCoreApplication::translate(
            "QtPlatform", "The server %1 is not among your known hosts. Its key's fingerprint is\n"
                          "%2\n\nTrust this server and add it to your known hosts?")
            .arg(host, fingerprint),
        parent);
    box->setIcon(QMessageBox::Warning);
    // Replaces the Yes default of makeYesNoBox(), so that pressing Enter without reading does not
    // trust the host. Esc is already No there.
    box->setDefaultButton(QMessageBox::No);
    return box;
}

bool QtPlatform::trustHost(const QString& host, const QString& fingerprint) {
    const auto box = makeTrustHostBox(host, fingerprint, dialogParent());
    box->exec();
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes;
}

void QtPlatform::backgroundNotice(const QString& message) {
    // Ownership passes from the unique_ptr to the box itself, which deletes itself when closed.
    // Kept in the pointer, it would vanish as soon as this method returned, since show() does not
    // wait.
    QMessageBox* box = makeNoticeBox(message, dialogParent()).release();
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The notice appears without taking the keyboard focus, so typing goes on where it was.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

std::optional<QString> QtPlatform::chooseFolder(const QString& caption, const QString& start) {
    const QString chosen = QFileDialog::getExistingDirectory(dialogParent(), caption, start);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

// Shows a list in which each item starts ticked and returns one flag for each, in the order given.
// OK with nothing ticked gives a list of false values, which is not the same as cancelling.
std::optional<QList<bool>> QtPlatform::chooseItems(const QString& caption, const QString& text,
                                                   const QStringList& items) {
    QDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("TCheckList"));
    dialog.setWindowTitle(caption);
    // The widgets made with new belong to the dialog, and the rows to the list, so they go when
    // the dialog leaves scope.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("Items"));
    for (const QString& item : items) {
        auto* row = new QListWidgetItem(item, list);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(560, 420);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QList<bool> checked;
    for (int i = 0; i < list->count(); ++i)
        checked.append(list->item(i)->checkState() == Qt::Checked);
    return checked;
}

std::optional<QString> QtPlatform::askText(const QString& caption, const QString& prompt,
                                           const QString& initial) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

} // namespace bv
