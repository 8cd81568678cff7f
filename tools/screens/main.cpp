// branvel-screens: starts the whole program, shows each of its windows in turn and saves a
// picture of each as a PNG file in one folder, for review.
//
//     branvel-screens [--scale FACTOR] [--dark] FOLDER
//
// The pictures are named after the window's place in the start-up order and its class
// ("03-THyper.png"); the main window is pictured with documents, tiled, and without any; the
// menus, the help viewer, the font dialog, the four message boxes and the recovery window
// follow. --scale renders
// at a higher device pixel ratio (for instance 2), to see whether pictures stay sharp. --dark
// gives the program the palette of a dark desktop and colours the page as it is typed, to see
// that texts, pictures and colours stay legible there. The texts are in the language the program
// would choose (LANGUAGE=de or fr pictures a translation).
// Nothing waits for the user: every question the program might ask is answered "Cancel".
#include "app/Main.h"
#include "app/AboutBV.h"
#include "app/Language.h"
#include "app/StartBV.h"
#include "app/WindowArrangement.h"
#include "commands/Findtext.h"
#include "commands/Replaces.h"
#include "commands/Taglist.h"
#include "commands/char2.h"
#include "dialogs/elements/BackImage.h"
#include "dialogs/elements/BackSound.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/elements/FontColor.h"
#include "dialogs/elements/Fonts.h"
#include "dialogs/elements/HorLine.h"
#include "dialogs/elements/HypLink.h"
#include "dialogs/elements/Images.h"
#include "dialogs/elements/LinkColor.h"
#include "dialogs/elements/XImage1.h"
#include "dialogs/elements/XImage2.h"
#include "dialogs/elements/XLink.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Frame.h"
#include "dialogs/structures/Frame1.h"
#include "dialogs/structures/Frame2.h"
#include "dialogs/structures/Listboxs.h"
#include "dialogs/structures/Table.h"
#include "dialogs/structures/XForm.h"
#include "dialogs/structures/XTable.h"
#include "document/ChildWeb.h"
#include "external/FTPs.h"
#include "platform/Error.h"
#include "platform/FontDialog.h"
#include "platform/HelpViewer.h"
#include "platform/ModelessDialog.h"
#include "platform/Preferences.h"
#include "platform/QtPlatform.h"
#include "platform/RecoveryWindow.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString outputFolder;
int failures = 0;

void settle(int milliseconds = 150) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < milliseconds);
}

void save(QWidget* w, const QString& name) {
    settle();
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    if (w == nullptr || !w->grab().save(path)) {
        std::fprintf(stderr, "branvel-screens: could not picture %s\n", qPrintable(name));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// The real desktop, except that nothing may wait: the splash's waits take its pictures
// instead, and every question or report is refused and told on standard error.
class ScreensPlatform : public bv::QtPlatform {
public:
    void wait(int) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("TStartUp") && w->isVisible())
                save(w, splashPictures_++ == 0 ? QStringLiteral("06-TStartUp")
                                               : QStringLiteral("06-TStartUp-loading"));
    }
    void errorReport(const QString& m) override { refuse(QStringLiteral("error report"), m); }
    void notice(const QString& m) override { refuse(QStringLiteral("notice"), m); }
    void information(const QString& m) override { refuse(QStringLiteral("information"), m); }
    bv::Answer confirm(const QString& q) override {
        refuse(QStringLiteral("question"), q);
        return bv::Answer::Cancel;
    }
    std::optional<QString> openFileName(const bv::FileDialogSpec& s) override {
        refuse(QStringLiteral("open dialog"), s.caption);
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const bv::FileDialogSpec& s) override {
        refuse(QStringLiteral("save dialog"), s.caption);
        return std::nullopt;
    }
    bool openWithDesktop(const QString& p) override {
        refuse(QStringLiteral("desktop"), p);
        return false;
    }
    bool startProgram(const QString& p, const QStringList&) override {
        refuse(QStringLiteral("program"), p);
        return false;
    }
    bv::RecoveryChoice recoverPages(const QList<bv::RecoverablePage>&) override {
        refuse(QStringLiteral("recovery window"), QString());
        return bv::RecoveryChoice::Later;
    }
    bool askYesNo(const QString& q) override {
        refuse(QStringLiteral("question"), q);
        return false;
    }

private:
    static void refuse(const QString& what, const QString& text) {
        std::fprintf(stderr, "branvel-screens: unexpected %s: %s\n", qPrintable(what),
                     qPrintable(text));
        ++failures;
    }
    int splashPictures_ = 0;
};

const char* const ClubPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Our club</TITLE>\r\n</HEAD>\r\n"
                             "<BODY BGCOLOR=\"#FFFFFF\">\r\n<H1>Welcome to our club</H1>\r\n"
                             "<P>We meet every <B>Thursday</B> at eight.</P>\r\n"
                             "<A HREF=\"HTTP://www.example.org/\" >More news</A>\r\n"
                             "</BODY>\r\n</HTML>\r\n";

// The colours of a dark desktop theme.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xE0, 0xE0, 0xE0);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() >= 2 && args.first() == QLatin1String("--scale")) {
        qputenv("QT_SCALE_FACTOR", args[1].toLatin1());
        args.remove(0, 2);
    }
    const bool dark = !args.isEmpty() && args.first() == QLatin1String("--dark");
    if (dark) args.removeFirst();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: branvel-screens [--scale FACTOR] [--dark] FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The language of the texts, as the program chooses it (LANGUAGE=de pictures German).
    bv::installStartLanguage();
    if (dark) QApplication::setPalette(darkPalette());
    QApplication::setApplicationName(QStringLiteral("Branvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/branvel.svg")));
    outputFolder = QDir(args.first()).absolutePath();
    if (!QDir().mkpath(outputFolder)) {
        std::fprintf(stderr, "branvel-screens: cannot create %s\n", qPrintable(outputFolder));
        return 1;
    }
    QTemporaryDir work;
    const QString page = work.filePath(QStringLiteral("club.htm"));
    {
        QFile f(page);
        if (!f.open(QIODevice::WriteOnly) || f.write(ClubPage) < 0) return 1;
    }
    bv::installPlatform(std::make_unique<ScreensPlatform>());

    std::unique_ptr<bv::TFrameForm> main(bv::startProgram({page}));
    // The File menu tidies the recent files: let it do so in a settings file of its own.
    bv::SettingsFile = work.filePath(QStringLiteral("bvdata.ini"));
    if (dark)
        bv::Preferences::current().apply({{QStringLiteral("HighlightSyntax"), QStringLiteral("1")},
                                          {QStringLiteral("LineNumbers"), QStringLiteral("1")}});
    bv::Forms& f = main->forms;
    main->showNormal();
    main->resize(1000, 680);
    main->move(0, 0);

    // The main window with two documents, the page maximised in front.
    bv::TEditForm* second = main->newWeb();
    main->mdiArea()->setActiveSubWindow(main->documents().constFirst());
    main->documents().constFirst()->showMaximized();
    save(main.get(), QStringLiteral("01-TFrameForm"));
    bv::tileWindows(*main->mdiArea());
    save(main.get(), QStringLiteral("01-TFrameForm-tiled"));
    bv::cascadeWindows(*main->mdiArea());
    save(second, QStringLiteral("02-TEditForm"));
    main->documents().constFirst()->showMaximized();

    // The menus, each opened under its title.
    for (QAction* top : main->menuBar()->actions()) {
        QMenu* m = top->menu();
        if (m == nullptr) continue;
        m->popup(main->mapToGlobal(main->menuBar()->actionGeometry(top).bottomLeft()));
        save(m, QStringLiteral("menu-") + top->objectName());
        m->hide();
    }

    // Every dialog of the start-up order; the link text comes from a selected word.
    bv::RichEdit& editor = *main->activeDocument()->Editor;
    const qsizetype word = editor.text().indexOf(QStringLiteral("Thursday"));
    editor.setSelStart(word);
    editor.setSelLength(8);
    const std::vector<std::pair<const char*, QWidget*>> dialogs{
        {"03-THyper", f.Hyper},         {"05-THorLine", f.HorLine},
        {"07-TBackImage", f.BackImage}, {"08-TImageAdd", f.ImageAdd},
        {"09-TBackSound", f.BackSound}, {"10-TBullets", f.Bullets},
        {"11-TFonts", f.Fonts},         {"12-TFontColor", f.FontColor},
        {"13-TChars2", f.Chars2},       {"14-TFrames", f.Frames},
        {"15-TFrames1", f.Frames1},     {"16-TFrames2", f.Frames2},
        {"17-TLinkColor", f.LinkColor}, {"18-TTables", f.Tables},
        {"19-TFormAdd", f.FormAdd},     {"20-TListboxs", f.Listboxs},
        {"21-TReplace", f.Replace},     {"22-TFind", f.Find},
        {"23-TFTPing", f.FTPing},       {"24-TXTables", f.XTables},
        {"25-TXForms", f.XForms},       {"26-TXLinks", f.XLinks},
        {"27-TXImages1", f.XImages1},   {"28-TXImages2", f.XImages2},
        {"29-TTagslist", f.Tagslist},
    };
    for (const auto& [name, window] : dialogs) {
        if (auto* d = qobject_cast<bv::ModelessDialog*>(window)) {
            d->showDialog();
        } else {
            std::fprintf(stderr, "branvel-screens: %s is not a dialog\n", name);
            ++failures;
            continue;
        }
        save(window, QString::fromLatin1(name));
        // A window with pages: each further page too, then the first again.
        for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
            for (int i = 1; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                save(window, QStringLiteral("%1-page%2").arg(QLatin1String(name)).arg(i + 1));
            }
            pages->setCurrentIndex(0);
        }
        window->hide();
    }
    f.AboutBV->showAbout();
    save(f.AboutBV, QStringLiteral("04-TAboutBV"));
    f.AboutBV->hide();

    // The help viewer and the font dialog of "Page layout".
    bv::HelpViewer::instance().showHelpFile(QStringLiteral("BVHelp.HLP"));
    save(&bv::HelpViewer::instance(), QStringLiteral("help-BVHelp"));
    bv::HelpViewer::instance().hide();
    {
        bv::FontDialog font(bv::FontChoice{QStringLiteral("Sans Serif"), 10, Qt::darkBlue},
                            main.get());
        font.show();
        save(&font, QStringLiteral("fontdialog"));
    }

    // The message boxes, with texts the program shows in them, in the program's language.
    const auto text = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    const std::vector<std::pair<const char*, std::unique_ptr<QMessageBox>>> boxes = [&] {
        std::vector<std::pair<const char*, std::unique_ptr<QMessageBox>>> b;
        b.emplace_back(
            "30-confirm",
            bv::makeConfirmBox(text("bv::TEditForm", "Save changes to %1?").arg(page), main.get()));
        b.emplace_back("31-notice",
                       bv::makeNoticeBox(text("Recent", "Unable to locate file"), main.get()));
        b.emplace_back(
            "31-information",
            bv::makeInformationBox(
                text("TagFields", "No dialog edits the tag <%1>.").arg(QStringLiteral("H1")),
                main.get()));
        b.emplace_back("32-error", bv::makeErrorReportBox(
                                       bv::format(text("TextFile", "Cannot open file %s"),
                                                  work.filePath(QStringLiteral("missing.htm"))),
                                       main.get()));
        b.emplace_back(
            "33-choice",
            bv::makeChoiceBox(bv::format(text("TextFile", "%s is saved as Windows-1252, which "
                                                          "cannot hold some of its characters"),
                                         page) +
                                  text("ChildWeb", ". The first is %1.")
                                      .arg(QStringLiteral("\"\u2192\" (U+2192)")),
                              {text("ChildWeb", "Save as UTF-8"),
                               text("ChildWeb", "Write character references"),
                               text("ChildWeb", "Cancel")},
                              2, main.get()));
        b.emplace_back("34-yesno",
                       bv::makeYesNoBox(bv::format(text("bv::OutsideChanges",
                                                        "%s has been changed by another program "
                                                        "since it was opened. Overwrite it?"),
                                                   page),
                                        main.get()));
        return b;
    }();
    for (const auto& [name, box] : boxes) {
        box->show();
        save(box.get(), QString::fromLatin1(name));
        box->hide();
    }

    // The recovery window of a start after a crash, with a page of each kind.
    {
        const QDateTime when = QDateTime::currentDateTime().addSecs(-90);
        bv::TRecovery recovery({{page, when, text("RecoveryJournal", "unchanged")},
                                {work.filePath(QStringLiteral("news.htm")), when.addSecs(30),
                                 text("RecoveryJournal", "changed by another program since")},
                                {QStringLiteral("Untitled2"), when.addSecs(60),
                                 text("RecoveryJournal", "no file yet")}},
                               main.get());
        recovery.show();
        save(&recovery, QStringLiteral("35-TRecovery"));
    }

    // The main window once the last document is closed: the bars and commands disabled.
    for (bv::TEditForm* d : main->documents()) {
        d->Editor->setModified(false);
        d->close();
    }
    save(main.get(), QStringLiteral("01-TFrameForm-no-documents"));
    main->hide();
    return failures == 0 ? 0 : 1;
}
