// Branvel's benchmark: drives the real program (every window created by startProgram(), the
// scripted platform answering its dialogs) headless on generated pages of 1, 8 and 50 MB and
// prints one table. Each figure stands beside a plain reference measured in the same run
// (reading the file into memory, or one memchr pass over the text), so it reads as a factor
// that holds on any machine; the 8 MB / 1 MB ratio shows whether the work grows in proportion
// to the page (about 8) or faster.
//
// The same program, started with one of the options below, is the child process that measures
// what needs a fresh process: the start-up time and the peak memory of one open page.
//   --startup          start the program, print "shown" once the main window is exposed
//   --qt-only          the reference for it: only the Qt application and one shown window
//   --peak FILE        open FILE in one window, let it wrap, print the memory high-water marks
//   --layout-idle FILE     open FILE, print when its text was shown and the CPU time the editor
//                          control took until it had wrapped the whole page
//   --layout-typing FILE   open FILE, move the caret, type, scroll, go to the end and replace
//                          text, printing how long each took to show
//   --layout-key FILE      open FILE, let the control wrap it all, move the caret to the middle
//                          and type keys one at a time, nothing else happening: what a key
//                          costs by itself, on the clock and in CPU time
//   --write-page FILE MB [LINE]  write a generated page of MB megabytes (lines of LINE bytes,
//                          or a line per element) to FILE, for measuring one figure by hand
// The last two measure the editor control's layout: BENCH_BASELINE names the same benchmark
// built against Debian's own control, which runs them too, and the two stand side by side.
#include "app/Docks.h"
#include "app/Main.h"
#include "app/SitePane.h"
#include "app/SiteSearch.h"
#include "app/StartBV.h"
#include "commands/Findtext.h"
#include "commands/Replaces.h"
#include "commands/SearchBar.h"
#include "dialogs/elements/Bullets.h"
#include "dialogs/structures/FormsAdd.h"
#include "dialogs/structures/Table.h"
#include "document/ChildWeb.h"
#include "document/ColourScan.h"
#include "document/HtmlColouring.h"
#include "document/HtmlTokens.h"
#include "document/RecoveryJournal.h"
#include "document/ScintillaCalls.h"
#include "document/SiteFiles.h"
#include "document/TextFile.h"
#include "external/LivePreview.h"
#include "external/Problems.h"
#include "external/Spelling.h"
#include "html/HtmlLexer.h"
#include "platform/FileIo.h"
#include "platform/Preferences.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr qsizetype KB = 1 << 10;
constexpr qsizetype MB = 1 << 20;

// ---- the pages ----

// A deterministic stream of choices, so every run measures the same pages.
class Dice {
public:
    unsigned next(unsigned n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((state_ >> 33) % n);
    }

private:
    unsigned long long state_ = 88172645463325252ULL;
};

// The word "Replace text" replaces: about 12,500 of them per MB, so 100,000 on the 8 MB page.
const QString ReplacedWord = QStringLiteral("price");
// The word "Find text" looks for: once, at the very end of the page.
const QString LastWord = QStringLiteral("Colophon");

// A catalogue page as sites export them: sections of tables nested two deep, with attributes,
// links, images, emphasis, prose and characters beyond ASCII that Windows-1252 holds; about
// one tag per 30 bytes. With longLines the line breaks go only every 256 KB, as in pages
// whose generator writes whole tables on one line.
// lineLength 0: a line for each element; otherwise lines of at least that many bytes.
QString generatePage(qsizetype bytes, qsizetype lineLength = 0) {
    static const char* const words[] = {"café",    "crème",   "naïve",   "résumé", "garçon",
                                        "Zürich",  "smörgås", "déjà",    "façade", "piñata",
                                        "article", "colour",  "quality", "stock",  "delivery",
                                        "order",   "size",    "price",   "price",  "sale"};
    Dice dice;
    const auto word = [&] { return QString::fromUtf8(words[dice.next(20)]); };
    const auto sentence = [&](unsigned count) {
        QString out = word();
        for (unsigned i = 1; i < count; ++i)
            out += (i % 9 == 0 ? QStringLiteral(", ") : QStringLiteral(" ")) + word();
        return out + QLatin1Char('.');
    };
    QString page;
    page.reserve(bytes + 4096);
    page += QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
        "<TITLE>Catalogue – spring</TITLE>\r\n<META NAME=\"generator\" CONTENT=\"export\">\r\n"
        "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFF0\" TEXT=\"#000000\" LINK=\"#0000C0\">\r\n"
        "<H1 ALIGN=\"CENTER\">Catalogue</H1>\r\n");
    const QString eol = QStringLiteral("\r\n");
    qsizetype lineStart = page.size();
    const auto endLine = [&] {
        if (page.size() - lineStart >= lineLength) {
            page += eol;
            lineStart = page.size();
        }
    };
    const qsizetype body = bytes - 200;
    for (int section = 0; page.size() < body; ++section) {
        const QString s = QString::number(section);
        page += QStringLiteral("<H2><A NAME=\"s") + s + QStringLiteral("\">Section ") + s +
                QStringLiteral("</A></H2>");
        endLine();
        page += QStringLiteral("<P>Prices in € for ") + word() + QLatin1Char(' ') + word() +
                QStringLiteral(", <EM>") + word() + QStringLiteral("</EM> and ") + word() +
                QStringLiteral(".</P>");
        endLine();
        page +=
            QStringLiteral("<TABLE BORDER=\"1\" CELLPADDING=\"2\" WIDTH=\"100%\">"
                           "<TR><TH>No.</TH><TH>Article</TH><TH>Details</TH><TH>Euro</TH></TR>");
        endLine();
        for (int row = 0; row < 40 && page.size() < body; ++row) {
            const QString n = QString::number(section * 40 + row);
            page += QStringLiteral("<TR><TD ALIGN=\"RIGHT\">") + n +
                    QStringLiteral("</TD><TD><A HREF=\"item") + n + QStringLiteral(".htm\">") +
                    word() + QLatin1Char(' ') + word() + QStringLiteral("</A>");
            if (dice.next(3) == 0) page += QStringLiteral(" <B>new</B>");
            page += QStringLiteral("</TD><TD>");
            if (row % 5 == 0) {
                page += QStringLiteral("<TABLE BORDER=\"0\"><TR><TD><IMG SRC=\"i") + n +
                        QStringLiteral(".gif\" WIDTH=\"16\" HEIGHT=\"16\"></TD><TD><I>") + word() +
                        QStringLiteral("</I></TD></TR></TABLE>");
            }
            page += sentence(18 + dice.next(18));
            page += QStringLiteral("</TD><TD CLASS=\"") + ReplacedWord + QStringLiteral("\">") +
                    QString::number(dice.next(900) + 100) + QStringLiteral(",50</TD></TR>");
            endLine();
        }
        page += QStringLiteral("</TABLE>");
        endLine();
        for (int para = 0; para < 12; ++para) {
            page += QStringLiteral("<P>") + sentence(20 + dice.next(20)) + QLatin1Char(' ') +
                    sentence(10 + dice.next(10)) + QStringLiteral("</P>");
            endLine();
        }
    }
    page += QStringLiteral("\r\n<P>") + LastWord + QStringLiteral("</P>\r\n</BODY>\r\n</HTML>\r\n");
    return page;
}

QByteArray windows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) qFatal("the page holds a character Windows-1252 cannot");
    return bytes;
}

// ---- timing ----

double msSince(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The best of several runs: the others were disturbed by something else on the machine.
double bestOf(int runs, const std::function<void()>& prepare, const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, msSince(timer));
    }
    return best;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::exit(1);
}

// The plain references: reading a file into memory, and one memchr pass over a text.
double readReference(const QString& path) {
    return bestOf(
        3, [] {},
        [&] {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) fail("cannot read a page file");
            const QByteArray all = f.readAll();
            if (all.isEmpty()) fail("empty page file");
        });
}

double scanReference(const QByteArray& bytes) {
    volatile const void* sink = nullptr;
    return bestOf(
        3, [] {},
        [&] { sink = std::memchr(bytes.constData(), '\x01', static_cast<size_t>(bytes.size())); });
    (void)sink;
}

// ---- the stall probe ----

// Measures the longest time the event loop went without running a timer that wants to run
// every 5 ms: the longest the window would not have reacted to a key or a scroll.
// The application, timing every event it delivers from the event loop, so that a stall can be
// put down to the events that took the time.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;
    // Called after every event delivered, at any depth, while set.
    std::function<void(QObject*, QEvent::Type)> observer;

    bool notify(QObject* receiver, QEvent* e) override {
        if (observer) {
            const QEvent::Type type = e->type();
            const bool done = notifyTimed(receiver, e);
            if (observer) observer(receiver, type);
            return done;
        }
        return notifyTimed(receiver, e);
    }
    bool notifyTimed(QObject* receiver, QEvent* e) {
        if (depth_ > 0) return QApplication::notify(receiver, e);
        // The receiver may be gone once the event is handled: what names it is taken before.
        const Delivered d{
            e->type(), receiver->metaObject(),
            receiver->parent() != nullptr ? receiver->parent()->metaObject() : nullptr, 0};
        ++depth_;
        QElapsedTimer t;
        t.start();
        const bool done = QApplication::notify(receiver, e);
        const qint64 ns = t.nsecsElapsed();
        --depth_;
        if (ns >= 2'000'000) {
            delivered_.push_back(d);
            delivered_.back().ns = ns;
        }
        if (ns > longest_.ns) {
            longest_ = d;
            longest_.ns = ns;
        }
        return done;
    }
    // The longest event since the last call.
    QString takeLongest() {
        const QString name = longest_.kind != nullptr ? describe(longest_) : QString();
        longest_ = Delivered{};
        return name;
    }
    // The events of 2 ms or more delivered since the last call, named with their times.
    QString takeDelivered() {
        QStringList names;
        for (const Delivered& d : delivered_)
            names << describe(d);
        delivered_.clear();
        return names.join(QStringLiteral(", "));
    }

private:
    struct Delivered {
        QEvent::Type type = QEvent::None;
        const QMetaObject* kind = nullptr;
        const QMetaObject* parentKind = nullptr;
        qint64 ns = 0;
    };
    static QString describe(const Delivered& d) {
        QString who = QString::fromLatin1(d.kind->className());
        if (d.parentKind != nullptr)
            who += QStringLiteral(" of ") + QString::fromLatin1(d.parentKind->className());
        return QStringLiteral("%1 to %2 %3 ms")
            .arg(QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(d.type)))
            .arg(who)
            .arg(static_cast<double>(d.ns) / 1e6, 0, 'f', 1);
    }
    int depth_ = 0;
    std::vector<Delivered> delivered_;
    Delivered longest_;
};

BenchApp* benchApp() {
    return static_cast<BenchApp*>(QCoreApplication::instance());
}

// Measures the event loop's longest stall with a 5 ms timer, and which events filled it.
class StallProbe {
public:
    StallProbe() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            const QString events = benchApp()->takeDelivered();
            if (now - last_ > worst_) {
                worst_ = now - last_;
                events_ = events;
            }
            last_ = now;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        worst_ = 0;
        benchApp()->takeDelivered();
        benchApp()->takeLongest();
        timer_.start();
    }
    double worstMs() const { return static_cast<double>(worst_) / 1e6; }
    QString events() const { return events_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
    QString events_;
};

void typeKey(QWidget* editor, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(editor,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Types a character every 40 ms and scrolls by half a screen every 40 ms, in the event loop,
// for the given time; returns the longest stall seen and the event that began it.
struct Stall {
    double ms = 0;
    QString events;              // the events of 2 ms or more that filled the longest stall
    QString longest;             // the longest single event
    std::vector<double> keys;    // each typed key: from its posting to the window's repaint
    std::vector<double> keysCpu; // the user-interface thread's CPU time over the same spans
};

// The CPU time of the calling thread, in milliseconds: less moved by the machine's load than
// the time on the clock.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Times keys from their posting until the window has been repainted after the editor handled
// them: the time a user waits to see what was typed.
class KeyTimer {
public:
    explicit KeyTimer(QWidget* editor) : editor_(editor) {
        clock_.start();
        benchApp()->observer = [this](QObject* receiver, QEvent::Type type) {
            if (postedAt_ < 0) return;
            if (type == QEvent::KeyPress && receiver == editor_) handled_ = true;
            if (type == QEvent::UpdateRequest && handled_) {
                times_.push_back(static_cast<double>(clock_.nsecsElapsed() - postedAt_) / 1e6);
                cpuTimes_.push_back(threadCpuMs() - postedCpu_);
                postedAt_ = -1;
            }
        };
    }
    ~KeyTimer() { benchApp()->observer = nullptr; }
    KeyTimer(const KeyTimer&) = delete;
    KeyTimer& operator=(const KeyTimer&) = delete;
    // Posts a key; it is timed unless an earlier key is still waiting to be shown.
    void post(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (postedAt_ < 0) {
            postedAt_ = clock_.nsecsElapsed();
            postedCpu_ = threadCpuMs();
            handled_ = false;
        }
        QCoreApplication::postEvent(editor_, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(editor_,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }
    // Posts a key and waits until it is shown; returns the time it took.
    double postAndWait(Qt::Key key, const QString& text,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const size_t before = times_.size();
        post(key, text, modifiers);
        while (times_.size() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return times_.back();
    }
    std::vector<double> times() const { return times_; }
    std::vector<double> cpuTimes() const { return cpuTimes_; }

private:
    QWidget* editor_;
    QElapsedTimer clock_;
    qint64 postedAt_ = -1;
    double postedCpu_ = 0;
    std::vector<double> cpuTimes_;
    bool handled_ = false;
    std::vector<double> times_;
};

Stall typeAndScroll(bv::RichEdit& editor, int ms) {
    StallProbe probe;
    KeyTimer keys(&editor);
    QTimer actions;
    int step = 0;
    QObject::connect(&actions, &QTimer::timeout, [&] {
        if (step % 2 == 0) {
            keys.post(Qt::Key_X, QStringLiteral("x"));
        } else {
            QScrollBar* bar = editor.verticalScrollBar();
            bar->setValue(bar->value() + 20 + (step % 7));
        }
        ++step;
    });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    probe.start();
    actions.start(20);
    loop.exec();
    return Stall{probe.worstMs(), probe.events(), benchApp()->takeLongest(), keys.times(),
                 keys.cpuTimes()};
}

// ---- the table ----

struct Row {
    QString command;
    QString reference; // "read" or "scan"
    double ms[3] = {-1, -1, -1};
    double ref[3] = {-1, -1, -1};
    QString note;
};

void printTable(const std::vector<Row>& rows) {
    std::printf("\n%-26s %9s %9s %9s %7s %9s %9s %9s\n", "Command", "1 MB ms", "8 MB ms",
                "50 MB ms", "8/1", "ref 8 MB", "x ref 8", "x ref 50");
    for (const Row& r : rows) {
        const auto cell = [](double v) {
            char buf[32];
            if (v < 0)
                std::snprintf(buf, sizeof buf, "%9s", "-");
            else
                std::snprintf(buf, sizeof buf, "%9.1f", v);
            return std::string(buf);
        };
        const auto factor = [](double v, double ref) {
            char buf[32];
            if (v < 0 || ref <= 0)
                std::snprintf(buf, sizeof buf, "%9s", "-");
            else
                std::snprintf(buf, sizeof buf, "%9.0f", v / ref);
            return std::string(buf);
        };
        char ratio[32];
        if (r.ms[0] > 0 && r.ms[1] >= 0)
            std::snprintf(ratio, sizeof ratio, "%7.2f", r.ms[1] / r.ms[0]);
        else
            std::snprintf(ratio, sizeof ratio, "%7s", "-");
        std::printf("%-26s %s %s %s %s %9s %s %s  %s\n", qPrintable(r.command),
                    cell(r.ms[0]).c_str(), cell(r.ms[1]).c_str(), cell(r.ms[2]).c_str(), ratio,
                    qPrintable(r.reference), factor(r.ms[1], r.ref[1]).c_str(),
                    factor(r.ms[2], r.ref[2]).c_str(), qPrintable(r.note));
    }
}

// ---- child processes ----

qint64 statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray all = f.readAll();
    const qsizetype at = all.indexOf(field);
    if (at < 0) return -1;
    return all.mid(at + static_cast<qsizetype>(std::strlen(field)))
        .trimmed()
        .split(' ')[0]
        .toLongLong();
}

bool waitExposed(QWidget* w) {
    QElapsedTimer t;
    t.start();
    while (w->windowHandle() == nullptr || !w->windowHandle()->isExposed()) {
        if (t.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return true;
}

int childStartup() {
    bv::installPlatform(std::make_unique<bv::ScriptedPlatform>());
    std::unique_ptr<bv::TFrameForm> main(bv::startProgram({}));
    if (!waitExposed(main.get())) return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

int childQtOnly() {
    QWidget w;
    w.showMaximized();
    if (!waitExposed(&w)) return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

int childPeak(const QString& path) {
    auto* scripted = new bv::ScriptedPlatform;
    bv::installPlatform(std::unique_ptr<bv::Platform>(scripted));
    std::unique_ptr<bv::TFrameForm> main(bv::startProgram({}));
    if (!waitExposed(main.get())) return 1;
    // The first window goes, as a user would close "Untitled1" before opening the big page.
    main->activeDocument()->Editor->setModified(false);
    main->action(QStringLiteral("Closeweb1"))->trigger();
    settle();
    const qint64 before = statusKb("VmRSS:");
    main->openFiles({path});
    bv::RichEdit& editor = *main->activeDocument()->Editor;
    const qint64 opened = statusKb("VmHWM:");
    // Lets the background wrapping run over the whole page while the user types and scrolls.
    typeAndScroll(editor, 3000);
    const qint64 used = statusKb("VmHWM:");
    if (scripted->count("error") != 0) return 1;
    std::printf("%lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(opened),
                static_cast<long long>(used));
    std::fflush(stdout);
    for (bv::TEditForm* d : main->documents())
        d->Editor->setModified(false);
    return 0;
}

// ---- the comforts on and off, in child processes ----

// The user and system CPU of this process, all its threads, in milliseconds.
double ownCpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// The processes this one started, and theirs (the browser engine's).
QList<qint64> descendants(qint64 pid) {
    QList<qint64> all;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task + QStringLiteral("/children")));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& child : f.readAll().split(' ')) {
            bool ok = false;
            const qint64 c = child.trimmed().toLongLong(&ok);
            if (!ok) continue;
            all << c << descendants(c);
        }
    }
    return all;
}

// The user and system CPU of the processes this one started, in milliseconds, and their
// resident memory in MB.
std::pair<double, double> childrenCpuMs() {
    static const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    double ms = 0;
    double rss = 0;
    for (const qint64 pid : descendants(getpid())) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        // The fields after the command's name (which may hold spaces) begin with the state.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 22) continue;
        ms += (fields[11].toDouble() + fields[12].toDouble()) * 1e3 / tick;
        rss += fields[21].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / MB;
    }
    return {ms, rss};
}

// Runs the event loop for a time.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the program and the engine have used less than 2 % of a core for
// a second, or for at most `most` ms; the time it took.
double waitQuiet(double most) {
    QElapsedTimer t;
    t.start();
    double last = ownCpuMs() + childrenCpuMs().first;
    QElapsedTimer window;
    window.start();
    while (msSince(t) < most) {
        runFor(250);
        if (window.elapsed() < 1000) continue;
        const double now = ownCpuMs() + childrenCpuMs().first;
        if (now - last < 20) break;
        last = now;
        window.restart();
    }
    return msSince(t);
}

// Opens the page with the comforts of `mode` on ("off", "all", or one of "colouring",
// "spelling", "preview", "check"), waits until the program and the engine are idle, then types
// keys in the middle of the page as a user does: words of five keys 150 ms apart, a pause of
// 700 ms (longer than the typing pause after which the preview and the checker look again)
// after each word. Prints the CPU per key of the program (every thread) and of the engine's
// processes, counted until they are idle again; the CPU of both from 2 to 4 s after the last
// key; the program's peak memory and the engine's resident memory. The caret does not blink.
int childComforts(const QString& path, const QString& mode) {
    // The caret does not blink, which would cost the same CPU with the comforts on and off
    // (with the preview shown it rests 1.5 s after each key) and hide what the keys cost.
    QApplication::setCursorFlashTime(0);
    // The preferences and the pane shown go into the settings file beside the program, which
    // every run of the benchmark reads: it is left as it was.
    QFile ini(QCoreApplication::applicationDirPath() + QStringLiteral("/bvdata.ini"));
    const bool hadIni = ini.open(QIODevice::ReadOnly);
    const QByteArray settings = hadIni ? ini.readAll() : QByteArray();
    ini.close();
    bv::installPlatform(std::make_unique<bv::ScriptedPlatform>());
    bv::Preferences::current().reset();
    std::unique_ptr<bv::TFrameForm> main(bv::startProgram({}));
    if (!waitExposed(main.get())) return 1;
    main->activeDocument()->Editor->setModified(false);
    main->action(QStringLiteral("Closeweb1"))->trigger();
    settle();
    const auto on = [&](const char* comfort) { return mode == "all" || mode == comfort; };
    QHash<QString, QString> values;
    values.insert(QStringLiteral("HighlightSyntax"), on("colouring") ? "1" : "0");
    values.insert(QStringLiteral("LineNumbers"), on("colouring") ? "1" : "0");
    values.insert(QStringLiteral("CheckAsIType"), on("check") ? "1" : "0");
    values.insert(QStringLiteral("SpellCheck"), on("spelling") ? "1" : "0");
    bv::Preferences::current().apply(values);
    main->openFiles({path});
    // (the command needs a document)
    if (on("preview") != main->docks().LivePreview->isVisible())
        main->action(QStringLiteral("Livepreview1"))->trigger();
    bv::RichEdit& editor = *main->activeDocument()->Editor;
    editor.setSelStart(editor.textLength() / 2);
    editor.ensureCursorVisible();
    // The first key begins the recovery record, a copy of the page on the disk: it is typed
    // before the keys measured.
    typeKey(&editor, Qt::Key_X, QStringLiteral("x"));
    const double settled = waitQuiet(180000);
    if (on("preview") && childrenCpuMs().second <= 0) fail("the browser engine did not start");
    constexpr int Words = 6;
    constexpr int Letters = 5;
    const double cpu0 = ownCpuMs();
    const double engine0 = childrenCpuMs().first;
    for (int w = 0; w < Words; ++w) {
        for (int k = 0; k < Letters; ++k) {
            typeKey(&editor, Qt::Key_X, QStringLiteral("x"));
            runFor(150);
        }
        if (w + 1 < Words) runFor(700);
    }
    runFor(2000);
    const double idle0 = ownCpuMs();
    const double idleEngine0 = childrenCpuMs().first;
    runFor(2000);
    const double idleOwn = ownCpuMs() - idle0;
    const double idleEngine = childrenCpuMs().first - idleEngine0;
    const double after = waitQuiet(180000);
    const double keys = Words * Letters;
    const auto [engine1, engineMb] = childrenCpuMs();
    std::printf("%.3f %.3f %.1f %.1f %.1f %.1f %.1f %.1f\n", (ownCpuMs() - cpu0) / keys,
                (engine1 - engine0) / keys, idleOwn, idleEngine,
                static_cast<double>(statusKb("VmHWM:")) / 1024, engineMb, settled / 1000,
                after / 1000);
    std::fflush(stdout);
    for (bv::TEditForm* d : main->documents())
        d->Editor->setModified(false);
    main.reset();
    if (!hadIni)
        QFile::remove(ini.fileName());
    else if (!bv::replaceFile(ini.fileName(), settings))
        fail("cannot put the settings file back");
    return 0;
}

// ---- the editor control's layout, in child processes ----

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

void figure(const char* name, double value) {
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}

// Starts the program as a user does, with the first window gone, and opens path in a window of
// its own; returns the time until the editor showed the page's text.
struct Opened {
    std::unique_ptr<bv::TFrameForm> main;
    bv::RichEdit* editor = nullptr;
    double shownMs = 0;
};
Opened openShown(const QString& path) {
    Opened o;
    bv::installPlatform(std::make_unique<bv::ScriptedPlatform>());
    o.main.reset(bv::startProgram({}));
    if (!waitExposed(o.main.get())) fail("the main window was not shown");
    o.main->activeDocument()->Editor->setModified(false);
    o.main->action(QStringLiteral("Closeweb1"))->trigger();
    settle();
    bool painted = false;
    QElapsedTimer t;
    t.start();
    o.main->openFiles({path});
    o.editor = o.main->activeDocument()->Editor;
    benchApp()->observer = [&](QObject* receiver, QEvent::Type type) {
        if (type == QEvent::Paint && receiver == o.editor->viewport()) painted = true;
    };
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    benchApp()->observer = nullptr;
    o.shownMs = msSince(t);
    return o;
}

// The number of display lines of the whole page: the same in both controls when they wrap at
// the same places.
double displayLines(const bv::RichEdit& editor) {
    const bv::ScintillaCalls sci(&editor);
    return static_cast<double>(sci.displayLineFromLine(sci.lineCount()));
}

// Opens the page and waits until the process's CPU time stops growing (the control has wrapped
// the whole page), or until capSeconds have passed.
int childLayoutIdle(const QString& path, double capSeconds) {
    const double cpuStart = cpuMs();
    Opened o = openShown(path);
    figure("window_ms", o.shownMs);
    QElapsedTimer wall;
    wall.start();
    double idleCpu = -1;
    while (wall.elapsed() < capSeconds * 1000) {
        const double before = cpuMs();
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        if (cpuMs() - before < 10) {
            idleCpu = before - cpuStart;
            break;
        }
    }
    figure("idle_cpu_ms", idleCpu);
    figure("display_lines", displayLines(*o.editor));
    o.editor->setModified(false);
    return 0;
}

// Opens the page, moves the caret to the middle, types and scrolls while the control wraps in
// the background, goes to the end of the page, replaces a word throughout and types again.
int childLayoutTyping(const QString& path) {
    Opened o = openShown(path);
    bv::RichEdit& e = *o.editor;
    {
        QElapsedTimer t;
        t.start();
        e.setSelStart(e.textLength() / 2);
        e.viewport()->repaint();
        figure("caret_middle_ms", msSince(t));
    }
    // BENCH_EVENTS=1 names the events that filled each longest stall (on the error output).
    const auto tell = [](const char* when, const Stall& stall) {
        if (qEnvironmentVariableIsSet("BENCH_EVENTS")) {
            std::fprintf(stderr, "%s: %s; longest event: %s; keys:", when, qPrintable(stall.events),
                         qPrintable(stall.longest));
            for (const double key : stall.keys)
                std::fprintf(stderr, " %.1f", key);
            std::fprintf(stderr, "\n");
        }
    };
    const Stall typing = typeAndScroll(e, 3000);
    tell("typing", typing);
    figure("key_median_ms", median(typing.keys));
    figure("key_worst_ms", worst(typing.keys));
    figure("key_cpu_median_ms", median(typing.keysCpu));
    figure("key_cpu_worst_ms", worst(typing.keysCpu));
    figure("stall_ms", typing.ms);
    {
        KeyTimer keys(&e);
        figure("caret_end_ms", keys.postAndWait(Qt::Key_End, QString(), Qt::ControlModifier));
        if (e.selStart() != e.textLength()) fail("the caret did not go to the end");
    }
    QElapsedTimer r;
    r.start();
    o.main->action(QStringLiteral("Replacetext2"))->trigger();
    o.main->forms.Replace->Edit1->setText(ReplacedWord);
    o.main->forms.Replace->Edit2->setText(QStringLiteral("cost"));
    o.main->forms.Replace->BitBtn1->click();
    figure("replace_ms", msSince(r));
    const Stall after = typeAndScroll(e, 3000);
    tell("after Replace text", after);
    figure("after_key_median_ms", median(after.keys));
    figure("after_key_worst_ms", worst(after.keys));
    figure("after_key_cpu_median_ms", median(after.keysCpu));
    figure("after_key_cpu_worst_ms", worst(after.keysCpu));
    figure("after_stall_ms", after.ms);
    e.setModified(false);
    return 0;
}

// Opens the page, waits until the control has wrapped it all (the CPU time stops growing),
// moves the caret to the middle and types 100 keys, each once the one before was shown.
int childLayoutKey(const QString& path) {
    Opened o = openShown(path);
    bv::RichEdit& e = *o.editor;
    for (double before = -1e9; cpuMs() - before >= 10;) {
        before = cpuMs();
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    }
    e.setSelStart(e.textLength() / 2);
    e.viewport()->repaint();
    settle();
    std::vector<double> wall;
    std::vector<double> cpu;
    {
        KeyTimer keys(&e);
        for (int i = 0; i < 100; ++i)
            keys.postAndWait(Qt::Key_X, QStringLiteral("x"));
        wall = keys.times();
        cpu = keys.cpuTimes();
    }
    figure("alone_key_median_ms", median(wall));
    figure("alone_key_worst_ms", worst(wall));
    figure("alone_key_cpu_median_ms", median(cpu));
    figure("alone_key_cpu_worst_ms", worst(cpu));
    e.setModified(false);
    return 0;
}

// Runs this program as a child; returns its standard output, and the time until it printed
// its first line.
QByteArray runChild(const QStringList& arguments, double* msToFirstLine = nullptr,
                    const QString& program = QCoreApplication::applicationFilePath()) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(program, arguments);
    if (!child.waitForStarted()) fail("cannot start the child process");
    QByteArray out;
    while (!out.contains('\n')) {
        if (!child.waitForReadyRead(300000)) fail("the child process printed nothing");
        out += child.readAllStandardOutput();
    }
    if (msToFirstLine != nullptr) *msToFirstLine = msSince(t);
    child.waitForFinished(600000);
    out += child.readAllStandardOutput();
    if (child.exitCode() != 0) fail("the child process failed");
    return out;
}

// ---- the benchmark ----

// BENCH_ONLY=word measures only what is named with that word (for profiling one command);
// BENCH_SIZES=1,8 picks the page sizes.
bool wanted(const QString& name) {
    const QString only = qEnvironmentVariable("BENCH_ONLY");
    return only.isEmpty() || name.contains(only, Qt::CaseInsensitive);
}

struct BenchPage {
    qsizetype size;
    QString text;
    QByteArray utf8;
    QString utf8Path;
    QString cp1252Path;
};

class Bench {
public:
    Bench() {
        // Recovery records go into the benchmark's own folder (its child processes too).
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("state"))));
        scripted_ = new bv::ScriptedPlatform;
        bv::installPlatform(std::unique_ptr<bv::Platform>(scripted_));
        main_.reset(bv::startProgram({}));
        waitExposed(main_.get());
    }
    ~Bench() {
        for (bv::TEditForm* d : main_->documents())
            d->Editor->setModified(false);
    }

    void run();

private:
    bv::RichEdit& editor() const { return *main_->activeDocument()->Editor; }
    void trigger(const char* name) const { main_->action(QLatin1String(name))->trigger(); }
    void checkNoErrors() const {
        if (scripted_->count("error") != 0) fail(qPrintable(scripted_->texts("error").join('\n')));
    }
    // Closes a page measured on, without the question; then a window as at start.
    void closePage(bv::RichEdit& e) {
        e.setModified(false);
        trigger("Closeweb1");
        settle();
        checkNoErrors();
    }
    void newWindow() {
        main_->action(QStringLiteral("Newweb1"))->trigger();
        settle();
    }
    BenchPage makePage(qsizetype size);
    void measureFiles(const BenchPage& p, int column);
    void measureCommands(const BenchPage& p, int column);
    void measureResponsiveness();
    void measureColouring();
    void measureTyping(const BenchPage& big);
    void measureProcesses(const BenchPage& big);
    void measureLayout();
    void measureChecking(const BenchPage& big);
    void measureSite();
    void measureComforts();
    Row& row(const QString& command, const char* reference) {
        for (Row& r : rows_)
            if (r.command == command) return r;
        rows_.push_back(Row{command, QLatin1String(reference), {-1, -1, -1}, {-1, -1, -1}, {}});
        return rows_.back();
    }

    bv::ScriptedPlatform* scripted_;
    std::unique_ptr<bv::TFrameForm> main_;
    QTemporaryDir dir_;
    std::vector<Row> rows_;
    std::vector<QString> notes_;
    QString layoutTable_;
    Row scratch_;
};

BenchPage Bench::makePage(qsizetype size) {
    BenchPage p;
    p.size = size;
    p.text = generatePage(size);
    p.utf8 = p.text.toUtf8();
    const QString n = QString::number(size / MB);
    p.utf8Path = dir_.filePath(QStringLiteral("page-%1-utf8.htm").arg(n));
    p.cp1252Path = dir_.filePath(QStringLiteral("page-%1-cp1252.htm").arg(n));
    if (!bv::replaceFile(p.utf8Path, p.utf8) || !bv::replaceFile(p.cp1252Path, windows1252(p.text)))
        fail("cannot write the page files");
    return p;
}

void Bench::measureFiles(const BenchPage& p, int column) {
    const int runs = column == 2 ? 1 : 5;
    for (const bool utf8 : {true, false}) {
        const QString path = utf8 ? p.utf8Path : p.cp1252Path;
        const QString kind = utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
        const double ref = readReference(path);
        Row& open = row(QStringLiteral("Open ") + kind, "read");
        open.ref[column] = ref;
        open.ms[column] = bestOf(
            runs,
            [&] {
                while (!main_->documents().isEmpty()) {
                    editor().setModified(false);
                    trigger("Closeweb1");
                    settle();
                }
            },
            [&] { main_->openFiles({path}); });
        if (editor().textLength() != p.text.size()) fail("the page did not open whole");
        if ((editor().format().encoding == bv::Encoding::Utf8) != utf8) fail("wrong encoding");

        Row& save = row(QStringLiteral("Save ") + kind, "read");
        save.ref[column] = ref;
        save.ms[column] = bestOf(
            runs, [] {}, [&] { trigger("Saveweb1"); });
        if (bv::readRegularFile(path).value_or(QByteArray()) !=
            (utf8 ? p.utf8 : windows1252(p.text)))
            fail("the page did not save to its own bytes");

        Row& close = row(QStringLiteral("Close ") + kind, "read");
        close.ref[column] = ref;
        editor().setModified(false);
        QElapsedTimer t;
        t.start();
        trigger("Closeweb1");
        settle();
        close.ms[column] = msSince(t);
        if (!main_->documents().isEmpty()) fail("the page did not close");
        checkNoErrors();
    }
    main_->action(QStringLiteral("Newweb1"))->trigger();
    settle();
}

void Bench::measureCommands(const BenchPage& p, int column) {
    const int runs = column == 2 ? 1 : 5;
    const double scan = scanReference(p.utf8);
    const qsizetype middle = p.text.size() / 2;
    const auto load = [&] { editor().loadText(p.text); };
    const auto loadAt = [&](qsizetype caret) {
        return [&, caret] {
            editor().loadText(p.text);
            editor().setSelStart(caret);
        };
    };
    const auto grew = [&] { return editor().textLength() > p.text.size(); };
    // Runs a command on the page, checks that it did its work, and notes its time.
    const auto measure = [&](const QString& name, const std::function<void()>& prepare,
                             const std::function<void()>& command,
                             const std::function<bool()>& done, const QString& note = {}) {
        if (!wanted(name)) return;
        Row& r = row(name, "scan");
        r.ref[column] = scan;
        r.ms[column] = bestOf(runs, prepare, command);
        if (!done()) fail(qPrintable(name));
        checkNoErrors();
        if (!note.isEmpty()) r.note = note;
    };

    measure(
        QStringLiteral("Color tags"), load,
        [&] {
            scripted_->colorAnswers.push_back(QColor(Qt::red));
            trigger("Colortags2");
        },
        [&] {
            const qsizetype tag = p.text.indexOf(QLatin1String("</A>"), middle);
            return editor().attributesAt(tag).color == QColor(Qt::red) &&
                   editor().attributesAt(tag - 1) == bv::CharAttributes{};
        },
        QStringLiteral("%1 tags").arg(p.utf8.count('<')));

    bv::TReplace* replace = main_->forms.Replace;
    const auto replaceText = [&](const QString& find, const QString& with) {
        trigger("Replacetext2");
        replace->Edit1->setText(find);
        replace->Edit2->setText(with);
        replace->BitBtn1->click();
    };
    const QString cost = QStringLiteral("cost");
    measure(
        QStringLiteral("Replace text"), load, [&] { replaceText(ReplacedWord, cost); },
        [&] { return editor().text() == QString(p.text).replace(ReplacedWord, cost); },
        QStringLiteral("%1 occurrences").arg(p.text.count(ReplacedWord)));

    // A replacement that may run into its neighbours, which is searched with its match state
    // kept instead of once per occurrence.
    const QString cells = QStringLiteral("</TD><TD>");
    const QString cell = QStringLiteral("</TD>");
    measure(
        QStringLiteral("Replace, cascading"), load, [&] { replaceText(cells, cell); },
        [&] { return editor().text() == QString(p.text).replace(cells, cell); },
        QStringLiteral("%1 x \"</TD><TD>\" by \"</TD>\"").arg(p.text.count(cells)));

    bv::TFind* find = main_->forms.Find;
    measure(
        QStringLiteral("Find text, at the end"), loadAt(0),
        [&] {
            trigger("Findtext1");
            find->Edit1->setText(LastWord);
            find->BitBtn1->click();
        },
        [&] {
            return editor().selStart() == p.text.lastIndexOf(LastWord) &&
                   editor().selLength() == LastWord.size();
        });

    // The search bar: a regular expression with groups replaced everywhere (one undo step), and
    // the next match from the caret at the start when the only one is at the very end.
    bv::SearchBar& bar = main_->searchBar();
    const auto search = [&](const QString& find, bool regex) {
        trigger("Searchbar1");
        bar.FindText->setText(find);
        bar.MatchCase->setChecked(true);
        bar.RegularExpression->setChecked(regex);
    };
    const QString cellPattern = QStringLiteral("CLASS=\"price\">(\\d+),(\\d+)<");
    const QString cellWith = QStringLiteral("CLASS=\"cost\">$1.$2<");
    const QRegularExpression cellExpression(cellPattern);
    measure(
        QStringLiteral("Replace all, regular expression"), load,
        [&] {
            search(cellPattern, true);
            bar.ReplaceText->setText(cellWith);
            bar.ReplaceAll->click();
        },
        [&] {
            return editor().text() ==
                   QString(p.text).replace(cellExpression,
                                           QStringLiteral("CLASS=\"cost\">\\1.\\2<"));
        },
        QStringLiteral("%1 matches").arg(p.text.count(QStringLiteral("CLASS=\"price\""))));
    measure(
        QStringLiteral("Find next, at the end"), loadAt(0),
        [&] {
            search(LastWord, false);
            bar.Next->click();
        },
        [&] {
            return editor().selStart() == p.text.lastIndexOf(LastWord) &&
                   editor().selLength() == LastWord.size();
        });
    bar.CloseBarClick();
    settle();

    measure(
        QStringLiteral("Background color"), loadAt(middle),
        [&] {
            scripted_->colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
            trigger("Backgroundcolor1");
        },
        [&] {
            return editor().utf8().indexOf("<BODY BGCOLOR=\"#123456\" BGCOLOR=\"#FFFFF0\"") > 0;
        });

    const qsizetype selection = std::min<qsizetype>(MB, p.text.size() - middle / 2);
    measure(
        QStringLiteral("Bold, 1 MB selected"),
        [&] {
            load();
            editor().setSelStart(middle / 2);
            editor().setSelLength(selection);
        },
        [&] { trigger("Boldtext1"); },
        [&] {
            return editor().textLength() == p.text.size() + 7 &&
                   editor().selStart() == middle / 2 + selection + 7;
        });

    bv::TTables* table = main_->forms.Tables;
    measure(
        QStringLiteral("Create Table, mid-page"), loadAt(middle),
        [&] {
            trigger("Table1");
            table->ComboBox1->setEditText(QStringLiteral("3"));
            table->ComboBox2->setEditText(QStringLiteral("4"));
            table->BitBtn1->click();
        },
        grew);

    bv::TBullets* list = main_->forms.Bullets;
    measure(
        QStringLiteral("Bulletted list, mid-page"), loadAt(middle),
        [&] {
            trigger("Bullet1");
            for (const char* item : {"one", "two", "three"}) {
                list->Edit1->setText(QLatin1String(item));
                list->Button1->click();
            }
            list->BitBtn1->click();
        },
        grew);

    bv::TFormAdd* form = main_->forms.FormAdd;
    measure(
        QStringLiteral("Create Form, mid-page"), loadAt(middle),
        [&] {
            trigger("Form1");
            form->RadioButton1->setChecked(true);
            form->Name->setText(QStringLiteral("who"));
            form->BitBtn1->click(); // the form with one text box
            form->ComboBox1->setEditText(QStringLiteral("Submit button"));
            form->ComboBox1Change();
            form->Name->setText(QStringLiteral("Send"));
            form->BitBtn1->click();
            form->BitBtn3->click(); // done: the held text comes back
        },
        grew);

    measure(
        QStringLiteral("Undo after Replace"),
        [&] {
            load();
            replaceText(ReplacedWord, cost);
        },
        [&] { trigger("Undo1"); }, [&] { return editor().utf8() == QByteArrayView(p.utf8); });
}

void Bench::measureResponsiveness() {
    for (const qsizetype lineLength : {qsizetype(0), 4 * KB, 256 * KB}) {
        const QString page = generatePage(20 * MB, lineLength);
        const QString path = dir_.filePath(QStringLiteral("page-20.htm"));
        if (!bv::replaceFile(path, page.toUtf8())) fail("cannot write the 20 MB page");
        const QString kind = lineLength == 0
                                 ? QStringLiteral("a line for each element")
                                 : QStringLiteral("lines of %1 KB").arg(lineLength / KB);
        // Open, then one key typed and shown: the page is editable.
        QElapsedTimer t;
        t.start();
        main_->openFiles({path});
        bv::RichEdit& e = editor();
        e.setSelStart(e.textLength() / 2);
        const double opened = msSince(t);
        typeKey(&e, Qt::Key_Y, QStringLiteral("y"));
        while (e.textLength() == page.size())
            QCoreApplication::processEvents();
        e.viewport()->repaint();
        const double editable = msSince(t);
        const Stall typing = typeAndScroll(e, 3000);
        notes_.push_back(QStringLiteral("20 MB page, %1: opened in %2 ms, a key typed and "
                                        "shown at %3 ms; longest stall while typing and "
                                        "scrolling during the background wrapping: %4 ms "
                                        "(%5); longest event: %6")
                             .arg(kind)
                             .arg(opened, 0, 'f', 0)
                             .arg(editable, 0, 'f', 0)
                             .arg(typing.ms, 0, 'f', 1)
                             .arg(typing.events)
                             .arg(typing.longest));
        // After a command has rewritten the whole text.
        QElapsedTimer r;
        r.start();
        trigger("Replacetext2");
        main_->forms.Replace->Edit1->setText(ReplacedWord);
        main_->forms.Replace->Edit2->setText(QStringLiteral("cost"));
        main_->forms.Replace->BitBtn1->click();
        const double replaced = msSince(r);
        const Stall after = typeAndScroll(e, 3000);
        notes_.push_back(QStringLiteral("20 MB page, %1: Replace text took %2 ms; longest stall "
                                        "while typing and scrolling after it: %3 ms (%4); "
                                        "longest event: %5")
                             .arg(kind)
                             .arg(replaced, 0, 'f', 0)
                             .arg(after.ms, 0, 'f', 1)
                             .arg(after.events)
                             .arg(after.longest));
        closePage(e);
    }
    newWindow();
}

// A page written by hand today: sections of HTML, each with a style sheet and a script of
// about twenty lines and elements with `style` attributes, about one tag per 60 bytes.
QString generateCodePage(qsizetype bytes) {
    QString page;
    page.reserve(bytes + 4096);
    page += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Styles and scripts"
                           "</title></head>\n<body>\n");
    for (int section = 0; page.size() < bytes - 200; ++section) {
        const QString s = QString::number(section);
        page += QStringLiteral(
                    "<style>\n"
                    "@media (max-width: 600px) {\n"
                    "  .s%1 h2, .s%1 > p:first-child { color: #336699; margin: 0 auto; }\n"
                    "}\n"
                    "/* section %1: the table and its cells\n"
                    "   over two lines */\n"
                    ".s%1 table { border: 1px solid rgb(200, 200, 200); font: 12px/1.5 "
                    "\"Helvetica Neue\", sans-serif; }\n"
                    ".s%1 td { padding: 2px 4px; background: navy; color: white }\n"
                    "</style>\n"
                    "<script>\n"
                    "const s%1 = document.querySelector('.s%1');\n"
                    "function show%1(rows, filter = /^[a-z]+\\d*$/i) {\n"
                    "  // the rows that match, numbered from %1\n"
                    "  for (let i = 0; i < rows.length; i += 1) {\n"
                    "    if (filter.test(rows[i].name)) s%1.append(`${i + %1}: ${rows[i].name}`);\n"
                    "  }\n"
                    "  return rows.length / 2 > 0x10 ? \"many\" : 'few';\n"
                    "}\n"
                    "</script>\n"
                    "<section class=\"s%1\"><h2 style=\"color: red; font-weight: bold\">Section "
                    "%1</h2>\n"
                    "<p style='margin: 4px 0'>Prices for <em>caf\u00e9</em> &amp; cr\u00e8me.</p>"
                    "</section>\n")
                    .arg(s);
    }
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

// Typing and scrolling with the live colouring off and on, and with the spelling marks on, in
// 20 MB and 50 MB pages and in a 50 MB page of style sheets and scripts, and the jump from the
// top to the end of the page and the paint that follows, which colours (or reads for spelling)
// only the lines then on screen.
void Bench::measureColouring() {
    struct Page {
        qsizetype size;
        bool code;
    };
    for (const Page kind : {Page{20 * MB, false}, Page{50 * MB, false}, Page{50 * MB, true}}) {
        const QString page = kind.code ? generateCodePage(kind.size) : generatePage(kind.size);
        const QString path = dir_.filePath(QStringLiteral("page-colour.htm"));
        if (!bv::replaceFile(path, page.toUtf8())) fail("cannot write the page to colour");
        main_->openFiles({path});
        bv::RichEdit& e = editor();
        // The background wrapping of the page opened is over before anything is measured.
        typeAndScroll(e, 2000);
        // What colouring the whole page at once would cost: the tokenizer alone over it, with
        // the HTML alone and with its style sheets and scripts read.
        const QByteArrayView bytes = e.utf8();
        QElapsedTimer whole;
        whole.start();
        const std::size_t spans = bv::scanHtml(bytes, bv::HtmlTextState).spans.size();
        const double tokenizing = msSince(whole);
        whole.restart();
        const std::size_t pieces = bv::scanColours(bytes, 0).spans.size();
        const double colourScan = msSince(whole);
        // The same page through the one HTML lexer, token by token.
        whole.restart();
        bv::html::Lexer lexer(bytes);
        bv::html::Token token;
        std::size_t tokens = 0;
        while (lexer.next(token))
            ++tokens;
        QString figures =
            QStringLiteral(" (tokenizing it whole, %1 pieces: %2 ms; with its CSS and scripts, "
                           "%3 pieces: %4 ms; lexing it whole, %5 tokens: %6 ms)")
                .arg(spans)
                .arg(tokenizing, 0, 'f', 0)
                .arg(pieces)
                .arg(colourScan, 0, 'f', 0)
                .arg(tokens)
                .arg(msSince(whole), 0, 'f', 0);
        // Nothing, the live colouring, and the spelling marks as the user writes.
        for (const char* mode : {"off", "on", "spelling"}) {
            const bool spelling = std::strcmp(mode, "spelling") == 0;
            bv::HtmlColouring::setEnabled(e, std::strcmp(mode, "on") == 0);
            bv::LiveSpelling::setEnabled(e, spelling);
            e.setSelStart(0);
            e.viewport()->repaint();
            settle();
            QElapsedTimer t;
            t.start();
            e.setSelStart(e.textLength());
            e.viewport()->repaint();
            const double jump = msSince(t);
            settle();
            e.setSelStart(e.textLength() / 2);
            const Stall typing = typeAndScroll(e, 3000);
            std::vector<double> keys = typing.keys;
            std::sort(keys.begin(), keys.end());
            const double median = keys.empty() ? 0 : keys[keys.size() / 2];
            figures += QStringLiteral("; %1 %2: jump to the end and its paint %3 ms, "
                                      "typed key shown %4 ms (median of %5), longest stall while "
                                      "typing and scrolling %6 ms (%7)")
                           .arg(spelling ? "spelling" : "colouring")
                           .arg(spelling ? "on" : mode)
                           .arg(jump, 0, 'f', 1)
                           .arg(median, 0, 'f', 2)
                           .arg(keys.size())
                           .arg(typing.ms, 0, 'f', 1)
                           .arg(typing.events);
        }
        notes_.push_back(QStringLiteral("%1 MB page%2%3")
                             .arg(kind.size / MB)
                             .arg(kind.code ? " of style sheets and scripts" : "")
                             .arg(figures));
        bv::HtmlColouring::setEnabled(e, false);
        bv::LiveSpelling::setEnabled(e, false);
        closePage(e);
    }
    newWindow();
}

// Keys typed one by one in the middle of the 50 MB page, each handled to its end, with the
// recovery record kept and without it: the middle of the times and the slowest, in
// microseconds. The batches alternate, each in a new line of its own (a key costs the
// control the layout of its whole line), so that both meet the same lines and the machine in
// the same state. The first key after opening, which begins the record, is timed apart.
void Bench::measureTyping(const BenchPage& big) {
    const auto key = [](QWidget* e, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(e, &press);
        return static_cast<double>(t.nsecsElapsed()) / 1e3;
    };
    double firstKey[2] = {0, 0};
    double recorded = 0;
    for (const bool recording : {false, true}) {
        bv::setRecoveryRecording(recording);
        main_->openFiles({big.utf8Path});
        bv::RichEdit& e = editor();
        e.setSelStart(big.text.size() / 2);
        settle();
        QElapsedTimer t;
        t.start();
        firstKey[recording] = key(&e, Qt::Key_X, QStringLiteral("x")) / 1e3;
        if (recording) {
            bv::waitForRecordWrites();
            recorded = msSince(t);
            if (main_->activeDocument()->recordPath().isEmpty()) fail("no recovery record began");
        }
        if (!recording) {
            e.setModified(false);
            trigger("Closeweb1");
            settle();
        }
    }
    bv::RichEdit& e = editor();
    std::vector<double> off, on;
    for (int round = 0; round < 4; ++round) {
        for (const bool recording : {false, true}) {
            bv::setRecoveryRecording(recording);
            key(&e, Qt::Key_Return, QStringLiteral("\r"));
            settle(); // the journal's tick, a copy of the text when the recording came back
            std::vector<double>& times = recording ? on : off;
            for (int i = 0; i < 250; ++i) {
                times.push_back(key(&e, Qt::Key_X, QStringLiteral("x")));
                if (i % 50 == 49) QCoreApplication::processEvents(); // repaints, ticks
            }
        }
    }
    bv::waitForRecordWrites();
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto slowest = [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    };
    notes_.push_back(QStringLiteral("Key typed in the middle of the 50 MB page, handled to its end "
                                    "(%1 keys each): %2 us without the recovery record, %3 us with "
                                    "it (slowest %4 us and %5 us); the first key after opening "
                                    "%6 ms without, %7 ms with it (it begins the record); the "
                                    "record's copy of the page on the disk %8 ms after that key")
                         .arg(on.size())
                         .arg(median(off), 0, 'f', 1)
                         .arg(median(on), 0, 'f', 1)
                         .arg(slowest(off), 0, 'f', 0)
                         .arg(slowest(on), 0, 'f', 0)
                         .arg(firstKey[0], 0, 'f', 2)
                         .arg(firstKey[1], 0, 'f', 2)
                         .arg(recorded, 0, 'f', 0));
    e.setModified(false);
    trigger("Closeweb1");
    settle();
    checkNoErrors();
}

void Bench::measureProcesses(const BenchPage& big) {
    double best = 1e300;
    double qtOnly = 1e300;
    for (int i = 0; i < 5; ++i) {
        double ms = 0;
        runChild({QStringLiteral("--startup")}, &ms);
        best = std::min(best, ms);
        runChild({QStringLiteral("--qt-only")}, &ms);
        qtOnly = std::min(qtOnly, ms);
    }
    notes_.push_back(QStringLiteral("Start-up to the main window shown (splash waits not "
                                    "slept): %1 ms; Qt alone showing one window: %2 ms")
                         .arg(best, 0, 'f', 0)
                         .arg(qtOnly, 0, 'f', 0));
    for (const QString& path : {big.utf8Path, big.cp1252Path}) {
        const QList<QByteArray> kb =
            runChild({QStringLiteral("--peak"), path}).trimmed().split(' ');
        if (kb.size() != 3) fail("the peak memory child printed nonsense");
        const double before = kb[0].toDouble() / 1024;
        const double opened = kb[1].toDouble() / 1024;
        const double used = kb[2].toDouble() / 1024;
        const double size = static_cast<double>(QFileInfo(path).size()) / MB;
        notes_.push_back(QStringLiteral("Peak memory, %1 MB page (%2) in one window: %3 MB "
                                        "before opening, %4 MB peak after opening (%5x the "
                                        "page above the program's own), %6 MB peak after 3 s "
                                        "of typing and scrolling (%7x)")
                             .arg(size, 0, 'f', 0)
                             .arg(path.contains(QLatin1String("utf8")) ? "UTF-8" : "Windows-1252")
                             .arg(before, 0, 'f', 0)
                             .arg(opened, 0, 'f', 0)
                             .arg((opened - before) / size, 0, 'f', 2)
                             .arg(used, 0, 'f', 0)
                             .arg((used - before) / size, 0, 'f', 2));
    }
}

// The editor control's layout on pages of 20 and 50 MB with lines of one element, of 4 KB and of
// 256 KB, each figure measured in a fresh process of this build and of the one BENCH_BASELINE
// names (the same benchmark built against Debian's own control), with the goal beside it.
void Bench::measureLayout() {
    const QString baseline = qEnvironmentVariable("BENCH_BASELINE");
    const double cap = qEnvironmentVariable("BENCH_IDLE_CAP", QStringLiteral("60")).toDouble();
    using Figures = QHash<QByteArray, double>;
    const auto run = [&](const QString& program, const QStringList& args) {
        Figures f;
        const QByteArray out = runChild(args, nullptr, program);
        for (const QByteArray& line : out.split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2) f.insert(parts[0], parts[1].toDouble());
        }
        return f;
    };
    struct Goal {
        const char* key;
        const char* what;
        double oneElement; // the goal on a 20 MB page of short lines (0: none)
        double longLines;  // on lines of 4 KB and 256 KB
        bool scales;       // grows in proportion to the page
    };
    static const Goal goals[] = {
        {"window_ms", "window with text, ms", 500, 1000, true},
        {"idle_cpu_ms", "CPU until wrapped (idle), ms", 2500, 0, true},
        {"display_lines", "display lines once wrapped", 0, 0, false},
        {"caret_middle_ms", "caret to the middle, shown, ms", 0, 0, false},
        {"key_median_ms", "typed key shown, median ms", 10, 50, false},
        {"key_worst_ms", "typed key shown, worst ms", 30, 50, false},
        {"key_cpu_median_ms", "typed key, CPU median ms", 0, 0, false},
        {"key_cpu_worst_ms", "typed key, CPU worst ms", 0, 0, false},
        {"stall_ms", "longest stall, ms", 100, 100, false},
        {"caret_end_ms", "caret to the end, shown, ms", 100, 100, false},
        {"replace_ms", "Replace text, ms", 0, 0, false},
        {"after_key_median_ms", "after it: key shown, median ms", 10, 50, false},
        {"after_key_worst_ms", "after it: key shown, worst ms", 30, 50, false},
        {"after_key_cpu_median_ms", "after it: key, CPU median ms", 0, 0, false},
        {"after_key_cpu_worst_ms", "after it: key, CPU worst ms", 0, 0, false},
        {"after_stall_ms", "after it: longest stall, ms", 100, 100, false},
    };
    const QString path = dir_.filePath(QStringLiteral("layout.htm"));
    const QString sizes = qEnvironmentVariable("BENCH_LAYOUT_SIZES", QStringLiteral("20,50"));
    QStringList table;
    for (const QString& size : sizes.split(QLatin1Char(','))) {
        const qsizetype mb = size.toLongLong();
        for (const qsizetype lineLength : {qsizetype(0), 4 * KB, 256 * KB}) {
            const QString kind = lineLength == 0
                                     ? QStringLiteral("a line per element")
                                     : QStringLiteral("lines of %1 KB").arg(lineLength / KB);
            std::fprintf(stderr, "measuring the editor control on the %lld MB page, %s...\n",
                         static_cast<long long>(mb), qPrintable(kind));
            if (!bv::replaceFile(path, generatePage(mb * MB, lineLength).toUtf8()))
                fail("cannot write the layout page");
            const QString idleCap = QString::number(cap * static_cast<double>(mb) / 20);
            const QString self = QCoreApplication::applicationFilePath();
            Figures mine = run(self, {QStringLiteral("--layout-idle"), path, idleCap});
            const Figures typing = run(self, {QStringLiteral("--layout-typing"), path});
            mine.insert(typing);
            Figures theirs;
            if (!baseline.isEmpty()) {
                theirs = run(baseline, {QStringLiteral("--layout-idle"), path, idleCap});
                theirs.insert(run(baseline, {QStringLiteral("--layout-typing"), path}));
            }
            const auto cell = [&](const Figures& f, const char* key) {
                if (!f.contains(key)) return QStringLiteral("-");
                const double v = f.value(key);
                if (v < 0 && qstrcmp(key, "idle_cpu_ms") == 0)
                    return QStringLiteral("> %1 s").arg(idleCap);
                if (v < 0) return QStringLiteral("none"); // no key was shown in 3 s
                return QString::number(v, 'f', v >= 100 ? 0 : 1);
            };
            for (const Goal& g : goals) {
                double goal = lineLength == 0 ? g.oneElement : g.longLines;
                if (g.scales) goal *= static_cast<double>(mb) / 20;
                table << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QStringLiteral("%1 MB, %2").arg(mb).arg(kind), -25)
                             .arg(QLatin1String(g.what), -32)
                             .arg(goal > 0 ? QStringLiteral("<= %1").arg(goal) : QString(), 9)
                             .arg(cell(mine, g.key), 10)
                             .arg(cell(theirs, g.key), 10);
            }
        }
    }
    layoutTable_ = QStringLiteral("The editor control, this build beside the same benchmark built "
                                  "against Debian's own control (BENCH_BASELINE):\n%1 %2 %3 %4 "
                                  "%5\n")
                       .arg(QStringLiteral("page"), -25)
                       .arg(QStringLiteral("figure"), -32)
                       .arg(QStringLiteral("goal"), 9)
                       .arg(QStringLiteral("patched"), 10)
                       .arg(QStringLiteral("Debian"), 10) +
                   table.join(QLatin1Char('\n'));
}

// The page checker on the 50 MB page: how long the user-interface thread is busy when the
// check starts (the page's text is copied for the worker), how long the check takes beside
// it, the longest stall while typing and scrolling during the check, and a newer check taking
// the place of one in progress.
void Bench::measureChecking(const BenchPage& big) {
    main_->openFiles({big.utf8Path});
    settle();
    bv::RichEdit& e = editor();
    e.setSelStart(e.textLength() / 2);
    bv::TProblems& problems = *main_->docks().ProblemsPane;
    int checks = 0;
    QObject::connect(&problems, &bv::TProblems::checked, [&] { ++checks; });
    auto waitForCheck = [&](int seen) {
        while (checks == seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    // The same typing with no check running, to compare.
    const Stall unchecked = typeAndScroll(e, 3000);
    QElapsedTimer t;
    t.start();
    trigger("Checkpage1");
    const double started = msSince(t);
    waitForCheck(0);
    const double alone = msSince(t);
    const int rows = problems.Problems->topLevelItemCount();

    t.restart();
    trigger("Checkpage1");
    const Stall typing = typeAndScroll(e, 3000);
    const bool stillChecking = problems.checking();
    waitForCheck(1);
    const double whileTyping = msSince(t);

    // A check in progress gives way to a newer one: only the newer one's rows are shown.
    t.restart();
    trigger("Checkpage1");
    QTimer::singleShot(1000, [&] { trigger("Checkpage1"); });
    waitForCheck(2);
    const double replaced = msSince(t);
    // Had the first check not given way, the newer one would still be running now.
    if (checks != 3 || problems.checking()) fail("a replaced check showed its rows");
    notes_.push_back(QStringLiteral("Check page, 50 MB page: %1 ms on the user-interface thread "
                                    "to start, %2 ms to the rows listed (%3 rows); started again "
                                    "and typed and scrolled in for 3 s: longest stall %4 ms "
                                    "(%5), %6 the check went on meanwhile, done at %7 ms; "
                                    "a check replaced after 1 s by a newer one: the newer one's "
                                    "rows at %8 ms; the same typing with no check: longest "
                                    "stall %9 ms")
                         .arg(started, 0, 'f', 0)
                         .arg(alone, 0, 'f', 0)
                         .arg(rows)
                         .arg(typing.ms, 0, 'f', 1)
                         .arg(typing.events)
                         .arg(stillChecking ? QStringLiteral("and") : QStringLiteral("but not"))
                         .arg(whileTyping, 0, 'f', 0)
                         .arg(replaced, 0, 'f', 0)
                         .arg(unchecked.ms, 0, 'f', 1));
    e.setModified(false);
    trigger("Closeweb1");
    settle();
    checkNoErrors();
}

// A site of 2000 pages of 100 KB (200 MB) in 20 folders, a third each UTF-8, UTF-8 with a
// byte-order mark and Windows-1252, with a word to find on one line in 200.
QString makeSite(const QString& folder) {
    const qsizetype pageSize = 100 * 1024;
    const QString line = QStringLiteral("<p class=\"text\">Caf\u00e9 cr\u00e8me, na\u00efve "
                                        "r\u00e9sum\u00e9 %1 and some more words here.</p>\r\n");
    for (int page = 0; page < 2000; ++page) {
        const QString sub = QStringLiteral("%1/part%2").arg(folder).arg(page / 100);
        QDir().mkpath(sub);
        QString text;
        text.reserve(pageSize + 200);
        text +=
            QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>Page %1</title></head><body>\r\n")
                .arg(page);
        for (int n = 0; text.size() < pageSize; ++n)
            text += line.arg(n % 200 == 7 ? QStringLiteral("Needle") : QStringLiteral("hay"));
        text += QStringLiteral("</body></html>\r\n");
        QByteArray bytes;
        switch (page % 3) {
        case 0:
            bytes = text.toUtf8();
            break;
        case 1:
            bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
            break;
        default:
            bytes = QStringEncoder(QStringEncoder::Latin1).encode(text);
            break;
        }
        if (!bv::replaceFile(QStringLiteral("%1/page%2.htm").arg(sub).arg(page), bytes))
            fail("cannot write the site");
    }
    return folder;
}

void Bench::measureSite() {
    const QString folder = makeSite(dir_.filePath(QStringLiteral("site")));
    // ripgrep on the same folder and word, its lines printed with their numbers as the window
    // lists them; the files are read once first, so that both read them from memory.
    auto ripgrep = [&] {
        QProcess rg;
        rg.setStandardOutputFile(QProcess::nullDevice());
        rg.start(QStringLiteral("rg"), {QStringLiteral("-i"), QStringLiteral("-F"),
                                        QStringLiteral("-n"), QStringLiteral("needle"), folder});
        if (!rg.waitForStarted()) fail("rg (ripgrep) cannot be started");
        rg.waitForFinished(-1);
    };
    ripgrep();
    const double rgMs = bestOf(
        3, [] {}, ripgrep);

    // The engine alone, off any window.
    const bv::TextSearch needle(QStringLiteral("needle"), {});
    qsizetype engineHits = 0;
    const double engineMs = bestOf(
        3, [&] { engineHits = 0; },
        [&] {
            bv::searchSite(
                bv::siteFiles(folder, bv::FilePatterns(QLatin1String(bv::DefaultSitePatterns))),
                needle, {}, 1000, [&](bv::SiteFileResult&& r) { engineHits += r.count; });
        });

    // The window: the time to its first row and to its end, and the longest stall meanwhile.
    main_->docks().SitePane->openSite(folder);
    bv::TSiteSearch& w = main_->siteSearchWindow();
    w.showFor(folder);
    settle();
    bool done = false;
    QObject::connect(&w, &bv::TSiteSearch::finished, [&] { done = true; });
    double firstRow = -1;
    QElapsedTimer t;
    QObject::connect(w.Results->model(), &QAbstractItemModel::rowsInserted, [&] {
        if (firstRow < 0) firstRow = msSince(t);
    });
    auto waitDone = [&] {
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        done = false;
    };
    w.FindText->setText(QStringLiteral("needle"));
    double findMs = 1e9;
    double findStall = 0;
    QString findStallEvents; // the events of 2 ms or more that filled it
    double first = 1e9;
    for (int run = 0; run < 3; ++run) {
        StallProbe probe;
        probe.start();
        firstRow = -1;
        t.start();
        w.Find->click();
        waitDone();
        findMs = std::min(findMs, msSince(t));
        first = std::min(first, firstRow);
        if (probe.worstMs() > findStall) {
            findStall = probe.worstMs();
            findStallEvents = probe.events();
        }
    }
    const QString status = w.Status->text();

    scripted_->itemAnswers.push_back(QList<bool>{});
    w.ReplaceText->setText(QStringLiteral("pin"));
    StallProbe probe;
    probe.start();
    t.start();
    w.ReplaceAll->click();
    waitDone();
    const double replaceMs = msSince(t);
    const double replaceStall = probe.worstMs();
    const QString replaced = w.Status->text();
    probe.start();
    t.start();
    trigger("Undositereplace1");
    waitDone();
    const double undoMs = msSince(t);
    const double undoStall = probe.worstMs();
    checkNoErrors();
    w.hide();

    // A rename in the site pane: the links to the page are looked for in every page beside
    // the window, which meanwhile answers.
    bv::TSite& pane = *main_->docks().SitePane;
    probe.start();
    t.start();
    pane.moveEntry(folder + QStringLiteral("/part0/page0.htm"),
                   folder + QStringLiteral("/part0/renamed.htm"));
    while (pane.planning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double renameMs = msSince(t);
    const double renameStall = probe.worstMs();
    if (!QFileInfo::exists(folder + QStringLiteral("/part0/renamed.htm")))
        fail("the rename did not move the page");
    checkNoErrors();
    notes_.push_back(
        QStringLiteral(
            "Find in site, 2000 pages of 100 KB (200 MB; UTF-8, UTF-8 with BOM, "
            "Windows-1252), \"needle\" in any case: rg -i -F -n %1 ms; the search "
            "alone %2 ms (%3 hits, %4 x rg); the window %5 ms (%6 x rg), first row at "
            "%7 ms, longest stall %8 ms (\"%9\"; in it: %15); Replace all %10 ms, longest "
            "stall %11 ms (\"%12\"); Undo site replace %13 ms, longest stall %14 ms; a "
            "rename, its links looked for in every page, %16 ms, longest stall %17 ms")
            .arg(rgMs, 0, 'f', 0)
            .arg(engineMs, 0, 'f', 0)
            .arg(engineHits)
            .arg(engineMs / rgMs, 0, 'f', 2)
            .arg(findMs, 0, 'f', 0)
            .arg(findMs / rgMs, 0, 'f', 2)
            .arg(first, 0, 'f', 0)
            .arg(findStall, 0, 'f', 1)
            .arg(status)
            .arg(replaceMs, 0, 'f', 0)
            .arg(replaceStall, 0, 'f', 1)
            .arg(replaced)
            .arg(undoMs, 0, 'f', 0)
            .arg(undoStall, 0, 'f', 1)
            .arg(findStallEvents.isEmpty() ? QStringLiteral("no event of 2 ms") : findStallEvents)
            .arg(renameMs, 0, 'f', 0)
            .arg(renameStall, 0, 'f', 1));
}

// The comforts (live colouring with line numbers, the live preview shown, the check as the
// user types and the spelling marks) all on and all off, on pages of 1 and 50 MB, each in a
// child process of its own: the CPU a typed key costs the program and the browser engine,
// counted until both are idle again, what they use from 2 to 4 s after the last key, and
// memory. BENCH_COMFORTS=off,all,colouring,spelling,preview,check picks the states.
void Bench::measureComforts() {
    const QStringList modes =
        qEnvironmentVariable("BENCH_COMFORTS", QStringLiteral("off,all")).split(QLatin1Char(','));
    QString table = QStringLiteral(
        "Typing with the comforts (CPU per key until idle; idle: CPU from 2 to 4 s after the "
        "last key)\n"
        "page   comforts    program ms/key  engine ms/key  idle program ms  idle engine ms  "
        "peak MB  engine MB  settled s  idle after s\n");
    for (const qsizetype size : {1 * MB, 50 * MB}) {
        const QString path = dir_.filePath(QStringLiteral("page-comforts-%1.htm").arg(size / MB));
        if (!bv::replaceFile(path, generatePage(size).toUtf8()))
            fail("cannot write the page to type in");
        for (const QString& mode : modes) {
            std::fprintf(stderr, "  %lld MB page, comforts %s...\n",
                         static_cast<long long>(size / MB), qPrintable(mode));
            const QList<QByteArray> f =
                runChild({QStringLiteral("--comforts"), path, mode}).trimmed().split(' ');
            if (f.size() != 8) fail("the comforts child printed nonsense");
            table += QStringLiteral("%1 MB  %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                         .arg(size / MB, 3)
                         .arg(mode, -10)
                         .arg(f[0].toDouble(), 15, 'f', 3)
                         .arg(f[1].toDouble(), 14, 'f', 3)
                         .arg(f[2].toDouble(), 16, 'f', 1)
                         .arg(f[3].toDouble(), 15, 'f', 1)
                         .arg(f[4].toDouble(), 8, 'f', 0)
                         .arg(f[5].toDouble(), 10, 'f', 0)
                         .arg(f[6].toDouble(), 10, 'f', 1)
                         .arg(f[7].toDouble(), 13, 'f', 1);
        }
        QFile::remove(path);
    }
    notes_.push_back(table);
}

void Bench::run() {
    if (!dir_.isValid()) fail("no temporary folder");
    const qsizetype sizes[] = {1 * MB, 8 * MB, 50 * MB};
    const QString chosen = qEnvironmentVariable("BENCH_SIZES", QStringLiteral("1,8,50"));
    BenchPage big;
    for (int column = 0; column < 3; ++column) {
        if (!chosen.split(QLatin1Char(',')).contains(QString::number(sizes[column] / MB))) continue;
        BenchPage p = makePage(sizes[column]);
        std::fprintf(stderr, "measuring the %lld MB page (%.1f bytes per tag)...\n",
                     static_cast<long long>(sizes[column] / MB),
                     static_cast<double>(p.utf8.size()) / static_cast<double>(p.utf8.count('<')));
        if (wanted(QStringLiteral("Open Save Close"))) measureFiles(p, column);
        measureCommands(p, column);
        if (column == 2) big = std::move(p);
    }
    if (wanted(QStringLiteral("stall"))) {
        std::fprintf(stderr, "measuring responsiveness on 20 MB pages...\n");
        measureResponsiveness();
    }
    if (wanted(QStringLiteral("colouring"))) {
        std::fprintf(stderr, "measuring the live colouring on 20 and 50 MB pages...\n");
        measureColouring();
    }
    if (wanted(QStringLiteral("check")) && !big.utf8Path.isEmpty()) {
        std::fprintf(stderr, "measuring the page checker on the 50 MB page...\n");
        measureChecking(big);
    }
    if (wanted(QStringLiteral("typing")) && !big.utf8Path.isEmpty()) {
        std::fprintf(stderr, "measuring typed keys with and without the recovery record...\n");
        measureTyping(big);
    }
    if (wanted(QStringLiteral("memory start-up")) && !big.utf8Path.isEmpty()) {
        std::fprintf(stderr, "measuring start-up and peak memory in child processes...\n");
        measureProcesses(big);
    }

    if (wanted(QStringLiteral("site"))) {
        std::fprintf(stderr, "measuring find and replace in a site of 2000 pages...\n");
        measureSite();
    }

    if (wanted(QStringLiteral("comforts"))) {
        std::fprintf(stderr, "measuring typing with the comforts on and off...\n");
        measureComforts();
    }

    if (wanted(QStringLiteral("layout"))) measureLayout();

    printTable(rows_);
    std::printf("\nread: reading the file into memory (%s); scan: one memchr pass over the "
                "page's UTF-8 text.\n",
                "QFile::readAll");
    std::printf("x ref: the figure divided by its reference on the same page.\n\n");
    for (const QString& n : notes_)
        std::printf("%s\n", qPrintable(n));
    if (!layoutTable_.isEmpty()) std::printf("\n%s\n", qPrintable(layoutTable_));
}

} // namespace

// The offscreen platform's remarks on what it cannot do, repeated for every dialog shown.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietHandler);
    // The child that types with the live preview starts the browser engine.
    if (argc >= 4 && std::strcmp(argv[1], "--comforts") == 0) bv::prepareBrowserEngine();
    BenchApp app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--comforts"))
        return childComforts(args[2], args[3]);
    if (args.size() >= 2 && args[1] == QLatin1String("--startup")) return childStartup();
    if (args.size() >= 2 && args[1] == QLatin1String("--qt-only")) return childQtOnly();
    if (args.size() >= 3 && args[1] == QLatin1String("--peak")) return childPeak(args[2]);
    if (args.size() >= 4 && args[1] == QLatin1String("--layout-idle"))
        return childLayoutIdle(args[2], args[3].toDouble());
    if (args.size() >= 3 && args[1] == QLatin1String("--layout-typing"))
        return childLayoutTyping(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--layout-key"))
        return childLayoutKey(args[2]);
    if (args.size() >= 4 && args[1] == QLatin1String("--write-page")) {
        const qsizetype line = args.size() >= 5 ? args[4].toLongLong() : 0;
        return bv::replaceFile(args[2], generatePage(args[3].toLongLong() * MB, line).toUtf8()) ? 0
                                                                                                : 1;
    }
    Bench bench;
    bench.run();
    return 0;
}
