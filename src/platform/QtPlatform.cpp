#include "platform/QtPlatform.h"

#include "platform/FontDialog.h"
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <clocale>
#include <ctime>
#include <locale.h>

namespace bv {

namespace {
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> current;
    return current;
}
} // namespace

Platform& platform() {
    auto& p = slot();
    if (!p) p = std::make_unique<QtPlatform>();
    return *p;
}

std::unique_ptr<Platform> installPlatform(std::unique_ptr<Platform> p) {
    auto old = std::move(slot());
    slot() = std::move(p);
    return old;
}

QString programDirectory() {
    QString dir = QCoreApplication::applicationDirPath();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

QString formatTime(const QDateTime& when, const char* strftimeFormat, const QByteArray& locale) {
    const time_t t = static_cast<time_t>(when.toSecsSinceEpoch());
    std::tm parts{};
    localtime_r(&t, &parts);
    locale_t loc = newlocale(LC_TIME_MASK, locale.isEmpty() ? "" : locale.constData(), nullptr);
    if (loc == nullptr) loc = newlocale(LC_TIME_MASK, "C", nullptr);
    char buffer[256];
    const size_t n = strftime_l(buffer, sizeof buffer, strftimeFormat, &parts, loc);
    freelocale(loc);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(n));
}

QWidget* dialogParent() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("TFrameForm")) return w;
    return nullptr;
}

QString qtFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out.join(QLatin1String(";;"));
}

void QtPlatform::errorReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Branvel"), message + QLatin1Char('.'),
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

void QtPlatform::notice(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

Answer QtPlatform::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question,
                    QMessageBox::NoButton, dialogParent());
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    return Answer::Cancel;
}

namespace {
std::optional<QString> runFileDialog(const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(dialogParent(), spec.caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(spec.filter));
    dialog.setDefaultSuffix(spec.defaultExtension);
    if (!spec.fileName.isEmpty()) {
        const QFileInfo info(spec.fileName);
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
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<FontChoice> QtPlatform::chooseFont(const FontChoice& initial) {
    FontDialog dialog(initial, dialogParent());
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

bool QtPlatform::openWithDesktop(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (QDesktopServices::openUrl(url)) return true;
    // Window systems without desktop services of their own (offscreen, minimal, linuxfb) open
    // nothing: hand the file to the desktop's opener as the others do.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QString::fromUtf8(url.toEncoded())});
}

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

void QtPlatform::wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPlatform::processEvents() {
    QCoreApplication::processEvents();
}

} // namespace bv
