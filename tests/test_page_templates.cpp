// New pages from templates: the HTML5 page that New web starts from in the HTML5 mode, in the
// user's language; the window of New from template with the built-in pages and the user's own;
// Save as template, which writes the page into the user's template folder and leaves the page
// as it was.
#include "TestSupport.h"

#include "app/PreferencesWindow.h"
#include "app/Templates.h"
#include "document/PageTemplates.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

using namespace bv;

namespace {

using bvtest::setPreference;

// The user's data folder, and so the template folder, inside a temporary folder of the test.
struct TemplateHome {
    QTemporaryDir data;
    TemplateHome() { qputenv("XDG_DATA_HOME", QFile::encodeName(data.path())); }
    ~TemplateHome() { qunsetenv("XDG_DATA_HOME"); }
    QString folder() const { return data.filePath(QStringLiteral("branvel/templates")); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(folder());
        const QString path = QDir(folder()).filePath(name);
        bvtest::writeAll(path, bytes);
        return path;
    }
};

} // namespace

class PageTemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Preferences::current().reset();
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        Preferences::current().reset();
        QLocale::setDefault(QLocale::c());
    }

    void thePreferences() {
        bvtest::Program p;
        const QHash<QString, QString> captions{
            {"WriteHtml5", "Write HTML5 and CSS"},
            {"ImageSizes", "Fill in an image's width and height from its file"}};
        p.trigger(QStringLiteral("Preferences1"));
        for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
            auto* box =
                bvtest::control<QCheckBox>(&p.main().preferencesWindow(), qPrintable(it.key()));
            QCOMPARE(box->text(), it.value());
            QVERIFY(!box->isChecked());
            QVERIFY(!Preferences::current().flag(it.key()));
        }
    }

    void languageOfTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German in Germany") << QLocale(QStringLiteral("de_DE")) << "de";
        QTest::newRow("French in Canada") << QLocale(QStringLiteral("fr_CA")) << "fr";
        QTest::newRow("Brazilian Portuguese") << QLocale(QStringLiteral("pt_BR")) << "pt";
        QTest::newRow("no language: C") << QLocale::c() << "en";
    }
    void languageOfTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        QCOMPARE(pageLanguage(locale), language);
    }

    void html5PageFields() {
        const QString page = html5PageText(QStringLiteral("de"));
        const QStringList lines = page.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("<!DOCTYPE html>"));
        QCOMPARE(lines.at(1), QStringLiteral("<html lang=\"de\">"));
        QVERIFY(lines.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(lines.contains(QStringLiteral(
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">")));
        QVERIFY(lines.contains(QStringLiteral("<title>New page</title>")));
        // The body is empty: nothing but line breaks between its tags.
        const qsizetype body = page.indexOf(QStringLiteral("<body>"));
        const qsizetype end = page.indexOf(QStringLiteral("</body>"));
        QVERIFY(body > page.indexOf(QStringLiteral("</head>")));
        QCOMPARE(page.mid(body + 6, end - body - 6).trimmed(), QString());
        QVERIFY(!page.contains(QStringLiteral("stylesheet")));

        const QString linked = html5PageText(QStringLiteral("en"), QStringLiteral("a&b.css"));
        const qsizetype link =
            linked.indexOf(QStringLiteral("<link rel=\"stylesheet\" href=\"a&amp;b.css\">"));
        QVERIFY(link > 0);
        QVERIFY(link < linked.indexOf(QStringLiteral("</head>")));
    }

    void builtInAndUserTemplates() {
        const QList<PageTemplate> built = builtInTemplates(QStringLiteral("en"));
        QCOMPARE(built.size(), 3);
        QCOMPARE(built.at(0).text, initialPageText());
        QVERIFY(!built.at(0).html5);
        QCOMPARE(built.at(1).text, html5PageText(QStringLiteral("en")));
        QVERIFY(built.at(2).text.contains(QStringLiteral("rel=\"stylesheet\"")));

        TemplateHome home;
        QCOMPARE(userTemplates(home.folder()), QList<PageTemplate>()); // no folder yet
        home.write(QStringLiteral("news.html"), "<p>news");
        home.write(QStringLiteral("blog.htm"), "<p>blog");
        home.write(QStringLiteral("notes.txt"), "not a page");
        QCOMPARE(userTemplateFolder(), home.folder());
        const QList<PageTemplate> mine = userTemplates(home.folder());
        QCOMPARE(mine.size(), 2);
        QCOMPARE(mine.at(0).name, QStringLiteral("blog"));
        QCOMPARE(mine.at(1).name, QStringLiteral("news"));
        QCOMPARE(mine.at(1).path, QDir(home.folder()).filePath(QStringLiteral("news.html")));
    }

    void newWebInEachMode() {
        bvtest::Program p;
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(p.editor().text(), initialPageText()); // the described page while it is off
        QCOMPARE(p.editor().format().encoding, Encoding::Windows1252);

        setPreference("WriteHtml5", true);
        p.trigger(QStringLiteral("Newweb1"));
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled3"));
        QCOMPARE(p.editor().text(), html5PageText(QStringLiteral("fr")));
        QCOMPARE(p.editor().format().encoding, Encoding::Utf8);
        QVERIFY(!p.editor().modified());
        p.editor().undoLast(); // nothing to undo: the page is new
        QCOMPARE(p.editor().text(), html5PageText(QStringLiteral("fr")));
    }

    void theFirstPageInTheHtml5Mode() {
        // What the start does once the preferences are read (a settings file beside the test
        // program would reach every test program that runs beside this one).
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        {
            bvtest::Program p;
            startFirstPage(p.main()); // off: as described
            QCOMPARE(p.editor().text(), initialPageText());
            setPreference("WriteHtml5", true);
            startFirstPage(p.main());
            QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
            QCOMPARE(p.editor().text(), html5PageText(QStringLiteral("de")));
            QCOMPARE(p.editor().format().encoding, Encoding::Utf8);
            QVERIFY(!p.editor().modified());
        }
        // A file named on the command line stays what the first window holds.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("given.htm"));
        bvtest::writeAll(file, "<P>given</P>");
        bvtest::Program p({file});
        setPreference("WriteHtml5", true);
        startFirstPage(p.main());
        QCOMPARE(p.main().documents().first()->Editor->text(), QStringLiteral("<P>given</P>"));
        // And a first page already typed into is left alone.
        p.trigger(QStringLiteral("Closeweb1"));
        QVERIFY(p.main().documents().isEmpty());
        p.main().newWeb()->Editor->setText(QStringLiteral("typed"));
        startFirstPage(p.main());
        QCOMPARE(p.editor().text(), QStringLiteral("typed"));
    }

    void newFromTemplate() {
        TemplateHome home;
        const QByteArray own = "<!DOCTYPE html>\n<p>caf\xC3\xA9</p>\n";
        const QString path = home.write(QStringLiteral("cafe.htm"), own);
        bvtest::Program p;
        QVERIFY(p.action(QStringLiteral("Newfromtemplate1"))->isEnabled());
        p.trigger(QStringLiteral("Newfromtemplate1"));
        TTemplates& w = p.main().templatesWindow();
        QVERIFY(w.isVisible());
        QListWidget* list = bvtest::control<QListWidget>(&w, "ListBox1");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(3)->text(), QStringLiteral("cafe"));
        QCOMPARE(list->currentRow(), 0);

        const qsizetype before = p.main().documents().size();
        list->setCurrentRow(3);
        bvtest::control<QPushButton>(&w, "BitBtn1")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(p.main().documents().size(), before + 1);
        QVERIFY(p.active()->caption().startsWith(QStringLiteral("Untitled")));
        QCOMPARE(p.editor().utf8(), QByteArrayView(own));
        QCOMPARE(p.editor().format().encoding, Encoding::Utf8);
        QCOMPARE(p.editor().format().lineBreak, LineBreak::LF);
        QVERIFY(!p.editor().modified());

        // A built-in page, in the user's language.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        p.trigger(QStringLiteral("Newfromtemplate1"));
        list->setCurrentRow(2);
        bvtest::control<QPushButton>(&w, "BitBtn1")->click();
        QCOMPARE(p.editor().text(),
                 html5PageText(QStringLiteral("de"), QStringLiteral("style.css")));

        // A template gone since the list was shown: reported, and no window is made.
        p.trigger(QStringLiteral("Newfromtemplate1"));
        QVERIFY(QFile::remove(path));
        list->setCurrentRow(3);
        const qsizetype now = p.main().documents().size();
        bvtest::control<QPushButton>(&w, "BitBtn1")->click();
        QCOMPARE(p.main().documents().size(), now);
        QCOMPARE(p.platform().count("error"), 1);
        QVERIFY(p.platform().calls.last().text.contains(path));

        // Cancel makes nothing.
        p.trigger(QStringLiteral("Newfromtemplate1"));
        bvtest::control<QPushButton>(&w, "BitBtn2")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(p.main().documents().size(), now);
    }

    void saveAsTemplate() {
        TemplateHome home;
        bvtest::Program p;
        const QString saved = QDir(home.folder()).filePath(QStringLiteral("mine.htm"));
        p.platform().saveAnswers.push_back(saved);
        RichEdit& e = p.editor();
        e.setText(QStringLiteral("<P>Mine</P>\r\n"));
        QVERIFY(e.modified());
        p.trigger(QStringLiteral("Saveastemplate1"));
        QCOMPARE(p.platform().fileDialogs.last().caption, QStringLiteral("Save as template"));
        // The dialog starts in the template folder, which is made for it.
        QCOMPARE(QFileInfo(p.platform().fileDialogs.last().fileName).absolutePath(), home.folder());
        QCOMPARE(bvtest::readAll(saved), QByteArray("<P>Mine</P>\r\n"));
        // The page is still the same untitled, changed page.
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
        QVERIFY(e.modified());
        QCOMPARE(userTemplates(home.folder()).value(0).name, QStringLiteral("mine"));

        // An existing template is replaced only when the user says so.
        e.setText(QStringLiteral("<P>Other</P>"));
        p.platform().saveAnswers.push_back(saved);
        p.platform().confirmAnswers.push_back(Answer::No);
        p.trigger(QStringLiteral("Saveastemplate1"));
        QCOMPARE(bvtest::readAll(saved), QByteArray("<P>Mine</P>\r\n"));
        p.platform().saveAnswers.push_back(saved);
        p.platform().confirmAnswers.push_back(Answer::Yes);
        p.trigger(QStringLiteral("Saveastemplate1"));
        QCOMPARE(bvtest::readAll(saved), QByteArray("<P>Other</P>"));
        // A cancelled file dialog writes nothing.
        e.setText(QStringLiteral("<P>Third</P>"));
        p.platform().saveAnswers.push_back(std::nullopt);
        p.trigger(QStringLiteral("Saveastemplate1"));
        QCOMPARE(bvtest::readAll(saved), QByteArray("<P>Other</P>"));
    }
};

QTEST_MAIN(PageTemplatesTest)
#include "test_page_templates.moc"
