// Times "Color tags" and "Replace text" on generated pages of 1 MB and 8 MB, through the
// program's own menu item and dialog on the real editor control, and prints a table with the
// 8 MB / 1 MB ratio: work that grows in proportion to the page gives about 8.
#include "app/Main.h"
#include "app/StartBV.h"
#include "commands/Replaces.h"
#include "document/ChildWeb.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A page of table rows with links, bold text and cells, about the given size in bytes.
QString generatePage(qsizetype bytes) {
    QString page = QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Price list</TITLE>\r\n</HEAD>\r\n"
                                  "<BODY BGCOLOR=\"#FFFFFF\">\r\n<H1>Price list</H1>\r\n"
                                  "<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n");
    page.reserve(bytes + 256);
    for (int i = 0; page.size() < bytes; ++i) {
        const QString n = QString::number(i);
        page += QStringLiteral("<TR><TD>") + n + QStringLiteral("</TD><TD><A HREF=\"") + n +
                QStringLiteral(".htm\">Item</A></TD><TD><B>new</B></TD><TD>old</TD>"
                               "<TD>9</TD></TR>\r\n");
    }
    page += QStringLiteral("</TABLE>\r\n</BODY>\r\n</HTML>\r\n");
    return page;
}

double bestOf(int runs, const std::function<void()>& prepare, const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

int failed() {
    std::fprintf(stderr, "the commands did not do their work\n");
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto* scripted = new bv::ScriptedPlatform;
    bv::installPlatform(std::unique_ptr<bv::Platform>(scripted));
    std::unique_ptr<bv::TFrameForm> main(bv::startProgram({}));
    bv::RichEdit& editor = *main->activeDocument()->Editor;
    bv::TReplace* replace = main->forms.Replace;
    QAction* colorTags = main->action(QStringLiteral("Colortags2"));

    struct Row {
        const char* command;
        double ms[2];
        qsizetype count[2];
    } rows[] = {{"Color tags", {}, {}}, {"Replace text", {}, {}}, {"Replace cells", {}, {}}};
    const qsizetype sizes[] = {1 << 20, 8 << 20};
    for (int s = 0; s < 2; ++s) {
        const QString page = generatePage(sizes[s]);
        const QByteArray utf8 = page.toUtf8();
        rows[0].count[s] = utf8.count('<');
        rows[1].count[s] = page.count(QLatin1String("TD"));
        rows[2].count[s] = page.count(QLatin1String("</TD><TD>"));
        const auto load = [&] { editor.loadText(page); };
        rows[0].ms[s] = bestOf(3, load, [&] {
            scripted->colorAnswers.push_back(QColor(Qt::red));
            colorTags->trigger();
        });
        rows[1].ms[s] = bestOf(3, load, [&] {
            replace->Edit1->setText(QStringLiteral("TD"));
            replace->Edit2->setText(QStringLiteral("TH"));
            replace->BitBtn1->click();
        });
        if (editor.text() != QString(page).replace(QLatin1String("TD"), QLatin1String("TH")))
            return failed();
        // A replacement that may run into its neighbours: the text is scanned with its match
        // state kept, instead of once per occurrence.
        rows[2].ms[s] = bestOf(3, load, [&] {
            replace->Edit1->setText(QStringLiteral("</TD><TD>"));
            replace->Edit2->setText(QStringLiteral("</TD>"));
            replace->BitBtn1->click();
        });
        if (editor.text() !=
            QString(page).replace(QLatin1String("</TD><TD>"), QLatin1String("</TD>")))
            return failed();
        if (scripted->count("error") != 0) return failed();
    }
    std::printf("%-14s %22s %22s %8s\n", "Command", "1 MB", "8 MB", "8MB/1MB");
    for (const Row& r : rows)
        std::printf("%-14s %9.1f ms (%7lld) %9.1f ms (%7lld) %8.2f\n", r.command, r.ms[0],
                    static_cast<long long>(r.count[0]), r.ms[1], static_cast<long long>(r.count[1]),
                    r.ms[1] / r.ms[0]);
    std::printf("(in brackets: tags coloured, occurrences replaced; Replace cells replaces "
                "\"</TD><TD>\" by \"</TD>\")\n");
    for (bv::TEditForm* d : main->documents())
        d->Editor->setModified(false);
    return 0;
}
