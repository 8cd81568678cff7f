// The publish commands and windows without a server: the settings of a site folder as the
// user enters them, what the commands do before a site has settings, and the list that the
// publish window shows.
#include "TestSupport.h"

#include "external/Publish.h"
#include "external/PublishPlan.h"
#include "platform/Preferences.h"
#include "platform/ProgramValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace bv;

namespace {

// Makes the folder, writes a 13-byte index.htm into it and opens that page, because the publish
// commands take the folder of the active page as the site. Tests that need a site folder call this
// before they trigger a command.
QString saveSitePage(const bvtest::Program& p, const QString& folder) {
    QDir().mkpath(folder);
    const QString page = folder + QStringLiteral("/index.htm");
    bvtest::writeAll(page, "<html></html>");
    p.main().openFiles({page});
    return page;
}

// Gives the row texts in list order, so a comparison with it checks the order of the rows and that
// there are no extra ones.
QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Each test builds its own bvtest::Program and drives it through command names. What the user
// would be told is read back from p.platform() by kind: "notice", "error" or "backgroundNotice".
class PublishWindowTest : public QObject {
    Q_OBJECT

private slots:
    void anUntitledPageHasNoSiteYet_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("settings") << "Publishsettings1";
        QTest::newRow("publish") << "Publishsite1";
    }
    void anUntitledPageHasNoSiteYet() {
        QFETCH(QString, command);
        bvtest::Program p;
        p.trigger(command);
        // Comparing with a list of one text also proves that the notice comes once, whichever of
        // the two commands asked for it.
        QCOMPARE(p.platform().texts("notice"),
                 QStringList{"Save the page first: the folder that holds it is the site that is "
                             "published."});
        QVERIFY(!p.main().publishSettingsWindow().isVisible());
    }

    void theSettingsOfASiteFolderAreEnteredAndKept() {
        bvtest::Program p;
        const QString site = p.path("my site");
        saveSitePage(p, site);
        // A site without settings opens its settings instead of the publish window.
        p.trigger("Publishsite1");
        // The reference is taken once and used for both openings: the window is hidden on OK and
        // Cancel, and the same object is shown again.
        TPublishSettings& w = p.main().publishSettingsWindow();
        QVERIFY(w.isVisible());
        QVERIFY(!p.main().publishWindow().isVisible());
        QCOMPARE(w.SiteFolder->text(), site);
        // Nothing is stored for this folder yet, so the fields must show the defaults: port 22,
        // login through the agent and the default exclusions.
        QCOMPARE(w.Port->text(), QStringLiteral("22"));
        QVERIFY(w.LoginAgent->isChecked());
        // The key file field follows the choice of login: disabled while the agent is chosen,
        // enabled once LoginKey is checked below.
        QVERIFY(!w.KeyFile->isEnabled());
        QCOMPARE(w.Exclude->text(), PublishSettings::defaultExclude());

        // The blanks around the host are deliberate: expected.host has none, so they must be gone
        // by the time the settings are stored.
        w.Host->setText(" example.org ");
        w.Port->setText("2222");
        w.User->setText("ann");
        w.RemoteFolder->setText("public_html");
        w.LoginKey->setChecked(true);
        QVERIFY(w.KeyFile->isEnabled());
        w.KeyFile->setText("/home/ann/.ssh/id_ed25519");
        w.Exclude->setText("*.psd; drafts");
        w.OKButton->click();
        QVERIFY(p.platform().texts("error").isEmpty());
        QVERIFY(!w.isVisible());
        PublishSettings expected;
        expected.host = "example.org";
        expected.port = 2222;
        expected.user = "ann";
        expected.remoteFolder = "public_html";
        expected.login = PublishLogin::KeyFile;
        expected.keyFile = "/home/ann/.ssh/id_ed25519";
        expected.exclude = "*.psd; drafts";
        // Read back from the settings file and not from the window, so this proves that OK wrote
        // the values under this site folder.
        QCOMPARE(readPublishSettings(SettingsFile, site), expected);

        // Opened again, the window shows what is stored, and Cancel stores nothing.
        p.trigger("Publishsettings1");
        QCOMPARE(w.Host->text(), QStringLiteral("example.org"));
        QVERIFY(w.LoginKey->isChecked());
        // An edit that is then cancelled. The stored host must still be example.org, which the
        // comparison with the same expected settings shows.
        w.Host->setText("changed.example");
        w.CancelButton->click();
        QCOMPARE(readPublishSettings(SettingsFile, site), expected);
    }

    void settingsThatDoNotReadAreRefused_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("keyLogin");
        QTest::addColumn<QString>("message");
        // Each row has one wrong entry, so the message can come from that entry alone. 0 and 70000
        // lie on either side of the valid port numbers, 1 to 65535.
        QTest::newRow("port zero") << "example.org"
                                   << "0" << false << "\"0\" is not a port number.";
        QTest::newRow("port too high") << "example.org"
                                       << "70000" << false << "\"70000\" is not a port number.";
        QTest::newRow("port not a number") << "example.org"
                                           << "ssh" << false << "\"ssh\" is not a port number.";
        // The user has a field of its own, so a host that carries one is refused and not split at
        // the "@".
        QTest::newRow("user in the host")
            << "ann@example.org"
            << "22" << false << "\"ann@example.org\" is not a host name or address.";
        // The test leaves the key file field as it opens for a new site, so choosing the key login
        // without naming a file must be refused.
        QTest::newRow("key file not named") << "example.org"
                                            << "22" << true << "Name the key file to log in with.";
    }
    void settingsThatDoNotReadAreRefused() {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, keyLogin);
        QFETCH(QString, message);
        bvtest::Program p;
        const QString site = p.path("site");
        saveSitePage(p, site);
        p.trigger("Publishsettings1");
        TPublishSettings& w = p.main().publishSettingsWindow();
        w.Host->setText(host);
        w.Port->setText(port);
        w.User->setText("ann");
        w.LoginKey->setChecked(keyLogin);
        w.OKButton->click();
        // A refusal has three parts: one error text, a window that stays open, and nothing stored.
        // The last shows as an empty host, which is what reading a folder without settings gives.
        QCOMPARE(p.platform().texts("error"), QStringList{message});
        QVERIFY(w.isVisible()); // the user can mend the field
        QVERIFY(readPublishSettings(SettingsFile, site).host.isEmpty());
    }

    // A save publishes in the background: a key file that cannot be read is told on the
    // status line and in a notice that takes no focus, never in a modal error box.
    void aSavedPageWhoseKeyFileIsGoneIsToldWithoutAModalBox() {
        bvtest::Program p;
        const QString site = p.path("site");
        saveSitePage(p, site);
        PublishSettings s;
        s.host = "example.org";
        s.user = "ann";
        s.login = PublishLogin::KeyFile;
        // This path lies in the program's own test folder and is not created, so reading the key
        // fails before a connection could matter.
        s.keyFile = p.path("no-such-key");
        // The settings go straight to the settings file, past the window, so that the save finds a
        // site that is ready to publish.
        writePublishSettings(SettingsFile, site, s);
        Preferences::current().apply({{QStringLiteral("PublishOnSave"), QStringLiteral("1")}});
        p.editor().setText("<html>changed</html>");
        p.trigger("Saveweb1");
        // Reset before the checks and not after them: a failing QVERIFY or QCOMPARE returns from
        // the test at once, and PublishOnSave would then stay set for the tests that follow.
        Preferences::current().reset();
        QVERIFY(p.platform().texts("error").isEmpty());
        const QString told =
            "index.htm was not published: Cannot open file " + p.path("no-such-key");
        QCOMPARE(p.platform().texts("backgroundNotice"), QStringList{told});
        QCOMPARE(p.main().StatusPanel0->text(), told);
    }

    void thePublishWindowListsTheSiteBeforeAnythingIsSent() {
        bvtest::Program p;
        const QString site = p.path("site");
        saveSitePage(p, site);
        // s.exclude keeps its default below, so notes.bak and the .git folder test the default
        // exclusions. The folder must appear as one row, ".git/", without the HEAD file inside it.
        bvtest::writeAll(site + "/notes.bak", "x");
        QDir().mkpath(site + "/.git");
        bvtest::writeAll(site + "/.git/HEAD", "x");
        PublishSettings s;
        s.host = "example.org";
        s.user = "ann";
        writePublishSettings(SettingsFile, site, s);
        // What an earlier publish sent: one page that has gone from the site since.
        PublishRecord sent;
        // The record names old.htm, but the site folder holds no such file, which is what puts it
        // in the delete list. index.htm is missing from the record, so it counts as new.
        sent.files.insert("old.htm", fileStateOf("old"));
        // The record's path is worked out from the site and the settings together, so s must be
        // the same settings that were stored above.
        const QString record = recordPath(site, s);
        QDir().mkpath(QFileInfo(record).absolutePath());
        bvtest::writeAll(record, serializeRecord(sent));

        p.trigger("Publishsite1");
        TPublish& w = p.main().publishWindow();
        QVERIFY(w.isVisible());
        // The plan is not ready when the window appears. The lists and the status text may be read
        // once planning() is false; QTRY_VERIFY runs the event loop until then.
        QTRY_VERIFY(!w.planning());
        QCOMPARE(items(w.SendList), QStringList{"new: index.htm"});
        QCOMPARE(items(w.DeleteList), QStringList{"old.htm"});
        QCOMPARE(items(w.ExcludedList), (QStringList{".git/", "notes.bak"}));
        // Deleting on the server has to be chosen by the user: old.htm is listed, yet the box
        // starts unchecked, and the publish button is enabled all the same.
        QVERIFY(!w.DeleteRemote->isChecked());
        QVERIFY(!w.DryRun->isChecked());
        QVERIFY(w.PublishButton->isEnabled());
        // 13 bytes is the length of "<html></html>", the one file to send; the one file on the
        // server is old.htm.
        QVERIFY(
            w.StatusLabel->text().startsWith("1 file to send (13 bytes), 1 file on the server"));
        w.CancelButton->click();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(PublishWindowTest)
#include "test_publish_window.moc"
