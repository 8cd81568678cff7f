/*
 * Builds every window of the program in one fixed sequence and shows a splash window part-way
 * through it. The splash's constructor also sets the file paths and loads the preferences, so
 * anything that depends on a preference has to come after it in startProgram. Dialogs are created
 * first and linked to each other afterwards. Only then is the first page given its final content,
 * the main window shown and earlier pages reopened. The recovery offer is queued and runs once the
 * caller has started the event loop.
 */
#include "app/StartBV.h"

#include "app/AboutBV.h"
#include "app/Main.h"
#include "app/PreferenceEffects.h"
#include "app/RecoveryOffer.h"
#include "app/Templates.h"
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
#include "external/FTPs.h"
#include "external/Preview.h"
#include "platform/Error.h"
#include "platform/ModelessDialog.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/SettingsFile.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace bv {

// Status is created without a parent in the initialiser list, because the strip that holds it is
// only made in the body, which then hands it over.
TStartUp::TStartUp(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      Status(new QLabel(tr("Initializing..."))) {
    setObjectName(QStringLiteral("TStartUp"));
    setWindowTitle(tr("Branvel HTML-editor v3.02"));
    setModal(false);
    askForTitleBarButtons(this, TitleBarButtons::None);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    // Without this the frame would not paint its own background, and the silver set in the palette
    // below would not show.
    frame->setAutoFillBackground(true);
    QPalette silver = frame->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    silver.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(silver);

    auto* icon = new QLabel(frame);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/branvel.svg")).pixmap(64, 64));
    auto* name = new QLabel(QStringLiteral("Branvel"), frame);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont big = name->font();
    big.setPointSize(28);
    big.setBold(true);
    name->setFont(big);
    auto* version = new QLabel(tr("version 3.02"), frame);
    version->setObjectName(QStringLiteral("Version"));

    auto* strip = new QFrame(frame);
    strip->setObjectName(QStringLiteral("StatusStrip"));
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    auto* label = new QLabel(tr("Status:"), strip);
    label->setObjectName(QStringLiteral("StatusLabel"));
    Status->setObjectName(QStringLiteral("Status"));
    Status->setParent(strip);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(8, 3, 8, 3);
    stripLayout->addWidget(label);
    stripLayout->addWidget(Status, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->addWidget(name);
    words->addWidget(version);
    top->addSpacing(12);
    top->addLayout(words, 1);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(16, 16, 16, 10);
    inner->addLayout(top);
    // The stretch takes all spare height, which keeps the picture and name at the top and pushes
    // the strip to the bottom.
    inner->addStretch(1);
    // A thin strip along the bottom edge, however much room the window leaves.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inner->addWidget(strip);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setFixedSize(360, 170);

    // This has to be the last step: it may show the window and run through its waits before
    // returning, so the widgets and layouts must be complete.
    FormCreate();
}

// Runs inside the constructor, so creating a TStartUp already does all its work. The paths and
// preferences are set up whether or not the window is to be seen; only the display is optional.
void TStartUp::FormCreate() {
    SettingsFile = programDirectory() + QStringLiteral("/bvdata.ini");
    PreviewFile = programDirectory() + QStringLiteral("/preview.htm");
    // Reads from the path assigned just above, so the order matters. Without the entry, FtpProgram
    // is an empty string.
    FtpProgram =
        IniFile(SettingsFile)
            .readString(QStringLiteral("FTPsession"), QStringLiteral("Program"), QString());
    Preferences::current().load();
    // The preference can only be asked for after the load above. When it is off, start-up goes on
    // with no window and no waits.
    if (!Preferences::current().flag(QStringLiteral("StartupWindow"))) return;

    centreOnScreen(this);
    show();
    raise();
    // Override cursors form a stack in Qt, so this call needs exactly one restoreOverrideCursor,
    // made below before the window is hidden.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the window just shown paint itself before the wait; the same is done again after the
    // status text changes.
    platform().processEvents();
    platform().wait(1000);
    Status->setText(tr("Loading program..."));
    platform().processEvents();
    platform().wait(1200);
    QApplication::restoreOverrideCursor();
    hide();
}

namespace {

// With BRANVEL_START_TIMES set, start-up tells on standard error how long each of its steps
// took, for finding what keeps the page from the screen.
class StartTimes {
public:
    // The variable is looked up once here, so changing it later has no effect on this object.
    StartTimes() : on_(qEnvironmentVariableIsSet("BRANVEL_START_TIMES")) { clock_.start(); }
    // Prints the time since the previous step, not since the start. With last_ at 2000000 ns and
    // the clock at 14500000 ns it prints 12.5 ms, and 14500000 becomes the new mark.
    void step(const char* what) {
        if (!on_) return;
        const qint64 now = clock_.nsecsElapsed();
        std::fprintf(stderr, "start: %-44s %8.1f ms\n", what, double(now - last_) / 1e6);
        last_ = now;
    }

private:
    bool on_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

} // namespace

// The windows get main as their parent argument, and main itself is created without one, so it is
// left to the caller. The order of the steps below carries meaning; move one only after checking
// what it relies on.
TFrameForm* startProgram(const QStringList& arguments) {
    StartTimes times;
    auto* main = new TFrameForm(arguments);
    times.step("the main window");
    Forms& f = main->forms;
    // This happens before the preferences are loaded, so the page cannot yet follow them;
    // startFirstPage makes up for that further down.
    main->createDocument(); // the first document window, "Untitled1"
    times.step("the first document window (and its page)");
    f.Hyper = new THyper(main);
    f.AboutBV = new TAboutBV(main);
    f.HorLine = new THorLine(main);
    times.step("the dialogs before the start-up window");
    // The preferences are loaded in this constructor, and it returns only after the splash has
    // gone. The dialogs below are therefore created after the waits, not during them.
    f.StartUp = new TStartUp(main);
    times.step("the start-up window (and its waits)");
    f.BackImage = new TBackImage(main);
    f.ImageAdd = new TImageAdd(main);
    f.BackSound = new TBackSound(main);
    f.Bullets = new TBullets(main);
    f.Fonts = new TFonts(main);
    f.FontColor = new TFontColor(main);
    f.Chars2 = new TChars2(main);
    f.Frames = new TFrames(main);
    f.Frames1 = new TFrames1(main);
    f.Frames2 = new TFrames2(main);
    f.LinkColor = new TLinkColor(main);
    f.Tables = new TTables(main);
    f.FormAdd = new TFormAdd(main);
    f.Listboxs = new TListboxs(main);
    f.Replace = new TReplace(main);
    f.Find = new TFind(main);
    f.FTPing = new TFTPing(main);
    f.XTables = new TXTables(main);
    f.XForms = new TXForms(main);
    f.XLinks = new TXLinks(main);
    f.XImages1 = new TXImages1(main);
    f.XImages2 = new TXImages2(main);
    f.Tagslist = new TTagslist(main);
    // Now that every window exists, each dialog is handed the windows it opens or answers.
    f.Hyper->setExtraHtmlWindow(f.XLinks);
    f.ImageAdd->setExtraHtmlWindows(f.XImages1, f.XImages2);
    // Fonts and FontColor each need the other, so neither could receive its partner when it was
    // constructed. FormAdd and Listboxs are tied together in the same way.
    f.Fonts->setColorWindow(f.FontColor);
    f.FontColor->setFontWindow(f.Fonts);
    f.Frames->setPageDialogs(f.Frames1, f.Frames2);
    f.Tables->setExtraHtmlWindow(f.XTables);
    f.FormAdd->setCompanions(f.Listboxs, f.XForms);
    f.Listboxs->setFormDialog(f.FormAdd);
    times.step("the dialogs after it");
    // Needs the loaded preferences, and comes before the main window is shown, so the first page
    // already has its final content when it appears.
    startFirstPage(*main);
    showMaximisedFillingTheScreen(main, desktopMaximisesWindows());
    times.step("the main window shown");
    main->preferenceEffects().reopenPages();
    // Pages left unsaved by an earlier run are offered once the main window is up.
    QTimer::singleShot(0, main, guarded([main] { offerRecovery(*main); }));
    return main;
}

} // namespace bv
