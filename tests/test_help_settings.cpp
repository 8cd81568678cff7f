// The help's account of the settings file names every section and key that the program writes
// there: the program is made to write each of them, and the file it wrote is read back.
#include "TestSupport.h"

#include "app/Docks.h"
#include "app/PreferenceEffects.h"
#include "external/FTPs.h"
#include "external/Problems.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"

#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// The help's section on the settings file, as HTML.
QString settingsHelp() {
    QFile file(qEnvironmentVariable("BRANVEL_SOURCE_DIR") +
               QStringLiteral("/resources/help/BVHelp.html"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("the help cannot be read");
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype start = html.indexOf(QLatin1String("<h2 id=\"settings\">"));
    if (start < 0) qFatal("the help has no section on the settings file");
    return html.mid(start, html.indexOf(QLatin1String("<h2"), start + 1) - start);
}

// The sections of a settings file, and its keys as "Section/Key".
std::pair<QStringList, QStringList> entriesOf(const QByteArray& ini) {
    QStringList sections;
    QStringList keys;
    for (const QByteArray& raw : ini.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            sections << line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            keys << sections.value(sections.size() - 1) + QLatin1Char('/') + line.left(eq);
    }
    return {sections, keys};
}

} // namespace

class HelpSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void theHelpNamesEverySectionAndKeyWritten() {
        bvtest::Program p;
        // The FTP program.
        p.trigger(QStringLiteral("ChangeFTP1"));
        p.main().forms.FTPing->Edit1->setText(QStringLiteral("/usr/bin/lftp"));
        p.main().forms.FTPing->BitBtn1->click();
        // A recent file, and the File menu tidying the list.
        const QString page = p.path(QStringLiteral("page.htm"));
        bvtest::writeAll(page, "<P>x</P>");
        p.platform().openAnswers.push_back(page);
        p.trigger(QStringLiteral("Openweb1"));
        p.main().File1Click();
        // Every preference changed from its first setting.
        QHash<QString, QString> changed;
        for (const bv::PreferenceSpec& spec : bv::preferenceSpecs())
            changed.insert(spec.key, spec.kind == bv::PreferenceSpec::Kind::Flag
                                         ? QString::number(spec.defaultValue != QLatin1String("1"))
                                     : spec.kind == bv::PreferenceSpec::Kind::Font
                                         ? QStringLiteral("DejaVu Sans Mono,10")
                                         : QStringLiteral("x"));
        bv::Preferences::current().apply(changed);
        // The open pages, as an exit writes them.
        p.main().preferenceEffects().programEnds();
        // A pane shown, moved to another side and floated.
        QDockWidget* pane = p.main().docks().ProblemsPane;
        pane->show();
        p.main().addDockWidget(Qt::LeftDockWidgetArea, pane);
        pane->setFloating(true);
        pane->move(pane->pos() + QPoint(10, 10));
        QTRY_VERIFY(bvtest::readAll(bv::SettingsFile).contains("Geometry="));

        auto [sections, keys] = entriesOf(bvtest::readAll(bv::SettingsFile));
        // Every pane keeps its place in a section named after it, also the panes not moved here.
        for (const QDockWidget* dock : p.main().findChildren<QDockWidget*>())
            sections << dock->objectName();
        for (const char* section :
             {"FTPsession", "RecentFiles", "Preferences", "OpenPages", "TProblems"})
            QVERIFY2(sections.contains(QLatin1String(section)), section);

        const QString help = settingsHelp();
        for (const QString& section : sections)
            QVERIFY2(help.contains(QLatin1Char('[') + section + QLatin1Char(']')),
                     qPrintable(section));
        // A key numbered from 1 is named by its first: FileName1 for FileName1 to FileName4; a
        // key whose name ends in a digit (WriteHtml5) is named as it is.
        static const QRegularExpression number(QStringLiteral("\\d+$"));
        for (const QString& entry : keys) {
            const QString name = entry.section(QLatin1Char('/'), 1);
            const QString key = QString(name).replace(number, QStringLiteral("1"));
            const auto named = [&](const QString& k) {
                return help.contains(QStringLiteral("<code>%1</code>").arg(k), Qt::CaseInsensitive);
            };
            QVERIFY2(named(key) || named(name), qPrintable(entry));
        }
        for (const bv::PreferenceSpec& spec : bv::preferenceSpecs())
            QVERIFY2(help.contains(QStringLiteral("<code>%1</code>").arg(spec.key)),
                     qPrintable(spec.key));
    }
};

QTEST_MAIN(HelpSettingsTest)
#include "test_help_settings.moc"
