// What every window shows: labels and message boxes show their texts as typed, tags and paths
// included, the three message boxes carry the titles, icons and buttons of the program, and
// the title bar of every window other than the main window shows only the buttons it may have.
#include "TestSupport.h"

#include "dialogs/elements/XLink.h"
#include "platform/ModelessDialog.h"
#include "platform/QtPlatform.h"
#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace bv;

namespace {

// A label shows its text literally unless the text is rich text by intent.
bool showsAsTyped(const QLabel* label) {
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

QStringList buttonTexts(const QMessageBox& box) {
    QStringList out;
    for (QAbstractButton* b : box.buttons())
        out << b->text();
    out.sort();
    return out;
}

QStringList choices() {
    return {QStringLiteral("Save as UTF-8"), QStringLiteral("Write character references"),
            QStringLiteral("Cancel")};
}

// Every window the program creates at start-up besides the main window, and whether its title
// bar has a close box. The about window has one; the splash and the dialogs have no title-bar
// buttons at all, so only their own buttons close them.
const QList<std::pair<const char*, bool>> TitleBars{
    {"THyper", false},     {"TAboutBV", true},    {"THorLine", false},   {"TStartUp", false},
    {"TBackImage", false}, {"TImageAdd", false},  {"TBackSound", false}, {"TBullets", false},
    {"TFonts", false},     {"TFontColor", false}, {"TChars2", false},    {"TFrames", false},
    {"TFrames1", false},   {"TFrames2", false},   {"TLinkColor", false}, {"TTables", false},
    {"TFormAdd", false},   {"TListboxs", false},  {"TReplace", false},   {"TFind", false},
    {"TFTPing", false},    {"TXTables", false},   {"TXForms", false},    {"TXLinks", false},
    {"TXImages1", false},  {"TXImages2", false},  {"TTagslist", false},
};

QWidget* window(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelOfEveryWindowShowsItsTextAsTyped() {
        bvtest::Program p;
        QStringList richText;
        int labels = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                ++labels;
                if (!showsAsTyped(label))
                    richText << window->objectName() + QLatin1Char('/') + label->objectName() +
                                    QStringLiteral(": ") + label->text();
            }
        QVERIFY2(labels > 50, "the windows of the program were not all found");
        QVERIFY2(richText.isEmpty(), qPrintable(richText.join(QLatin1Char('\n'))));
    }

    void titleBars_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closeBox");
        for (const auto& [name, closeBox] : TitleBars)
            QTest::newRow(name) << QString::fromLatin1(name) << closeBox;
    }
    void titleBars() {
        QFETCH(QString, name);
        QFETCH(bool, closeBox);
        bvtest::Program p;
        QWidget* w = window(name);
        QVERIFY(w != nullptr);
        // What Qt is told: a title bar with the caption, a close button only where allowed,
        // never minimise or maximise buttons.
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowContextHelpButtonHint)));
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
        // What the window manager is asked: a title bar, no system menu, no minimise or
        // maximise button, a close box and the close function only where allowed.
        const std::optional<TitleBarButtons> asked = askedTitleBarButtons(w);
        QVERIFY(asked.has_value());
        QCOMPARE(*asked == TitleBarButtons::CloseOnly, closeBox);
        using namespace motif;
        const std::array<quint32, 5> hints = motifWmHints(*asked);
        QCOMPARE(hints[0], quint32(HintsFunctions | HintsDecorations));
        QVERIFY(!(hints[1] & (FunctionAll | FunctionMinimise | FunctionMaximise)));
        QCOMPARE(bool(hints[1] & FunctionClose), closeBox);
        QVERIFY(hints[2] & DecorationTitle);
        QVERIFY(!(hints[2] &
                  (DecorationAll | DecorationMenu | DecorationMinimise | DecorationMaximise)));
    }

    void theTitleBarTableHoldsEveryWindow() {
        bvtest::Program p;
        QStringList missing;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &p.main() || qobject_cast<QDialog*>(w) == nullptr) continue;
            const QByteArray name = w->objectName().toLatin1();
            if (std::none_of(TitleBars.begin(), TitleBars.end(),
                             [&](const auto& row) { return name == row.first; }))
                missing << w->objectName();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        // The main window keeps the desktop's own title bar.
        QVERIFY(!askedTitleBarButtons(&p.main()).has_value());
    }

    void aCloseBoxDoesWhatCancelDoes() {
        // The about window's close box hides it as "Return to program" does; a close box that
        // a window manager puts on a dialog all the same acts as the dialog's Cancel.
        bvtest::Program p;
        QWidget* about = window(QStringLiteral("TAboutBV"));
        p.trigger(QStringLiteral("AboutBranvel1"));
        QVERIFY(about->isVisible());
        QVERIFY(about->close());
        QVERIFY(!about->isVisible());
        QVERIFY(p.main().isVisible());

        QWidget* replace = window(QStringLiteral("TReplace"));
        p.trigger(QStringLiteral("Replacetext2"));
        bvtest::control<QLineEdit>(replace, "Edit1")->setText(QStringLiteral("<B>"));
        bvtest::control<QLineEdit>(replace, "Edit2")->setText(QStringLiteral("<I>"));
        const QString page = p.editor().text();
        replace->close();
        QVERIFY(!replace->isVisible());
        QCOMPARE(bvtest::control<QLineEdit>(replace, "Edit1")->text(), QString());
        QCOMPARE(bvtest::control<QLineEdit>(replace, "Edit2")->text(), QString());
        QCOMPARE(p.editor().text(), page); // nothing was replaced

        QWidget* extra = window(QStringLiteral("TXLinks"));
        auto* memo = bvtest::control<QPlainTextEdit>(extra, "Memo1");
        LinkExtraHtml = QStringLiteral("TARGET=\"_top\"");
        static_cast<ModelessDialog*>(extra)->showDialog();
        memo->setPlainText(QStringLiteral("CLASS=x"));
        extra->close();
        QVERIFY(!extra->isVisible());
        QCOMPARE(memo->toPlainText(), QString());
        QCOMPARE(LinkExtraHtml, QString());

        for (const auto& [name, closeBox] : TitleBars) {
            auto* dialog = qobject_cast<ModelessDialog*>(window(QLatin1String(name)));
            if (dialog == nullptr) continue;
            dialog->showDialog();
            dialog->close();
            QVERIFY2(!dialog->isVisible(), name);
        }
        QVERIFY(p.main().isVisible());
    }

    void messageBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("escapeButton");
        const QString path = QStringLiteral("/home/ann/<b>site</b> & co/index.htm");
        QTest::newRow("error report")
            << 0 << "Branvel" << int(QMessageBox::Critical)
            << QStringLiteral("Cannot open file ") + path + QLatin1Char('.') << QStringList{"OK"}
            << "OK"
            << "OK";
        QTest::newRow("notice") << 1 << "Error" << int(QMessageBox::Critical)
                                << QStringLiteral("Unable to locate file") << QStringList{"OK"}
                                << "OK"
                                << "OK";
        QTest::newRow("information")
            << 4 << "Branvel" << int(QMessageBox::Information)
            << QStringLiteral("No dialog edits the tag <H1>.") << QStringList{"OK"} << "OK"
            << "OK";
        QTest::newRow("confirmation")
            << 2 << "Confirm" << int(QMessageBox::Question)
            << QStringLiteral("Save changes to ") + path + QLatin1Char('?')
            << QStringList{"&No", "&Yes", "Cancel"} << "&Yes"
            << "Cancel";
        QTest::newRow("choice")
            << 3 << "Confirm" << int(QMessageBox::Question)
            << path + QStringLiteral(" is saved as Windows-1252, which cannot hold some of its "
                                     "characters.")
            << QStringList{"Cancel", "Save as UTF-8", "Write character references"}
            << "Save as UTF-8"
            << "Cancel";
    }

    void messageBoxes() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, shown);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(QString, escapeButton);
        const QString path = QStringLiteral("/home/ann/<b>site</b> & co/index.htm");
        std::unique_ptr<QMessageBox> box;
        switch (kind) {
        case 0:
            box = bv::makeErrorReportBox(QStringLiteral("Cannot open file ") + path, nullptr);
            break;
        case 1:
            box = bv::makeNoticeBox(QStringLiteral("Unable to locate file"), nullptr);
            break;
        case 4:
            box = bv::makeInformationBox(QStringLiteral("No dialog edits the tag <H1>."), nullptr);
            break;
        case 2:
            box = bv::makeConfirmBox(QStringLiteral("Save changes to ") + path + u'?', nullptr);
            break;
        default:
            box = bv::makeChoiceBox(path + QStringLiteral(" is saved as Windows-1252, which cannot "
                                                          "hold some of its characters."),
                                    choices(), 2, nullptr);
        }
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(buttonTexts(*box), buttons);
        QVERIFY(box->defaultButton() != nullptr);
        QCOMPARE(box->defaultButton()->text(), defaultButton);
        QVERIFY(box->escapeButton() != nullptr);
        QCOMPARE(box->escapeButton()->text(), escapeButton);
        // The text, a path holding what looks like markup included, shows as it stands.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), shown);
        QVERIFY2(showsAsTyped(label), qPrintable(label->text()));
    }

    // A choice answers the index of the button pressed, whatever order the box shows its
    // buttons in; Esc answers the cancel index.
    void choiceAnswersTheButtonPressed_data() {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("cancelIndex");
        QTest::addColumn<QString>("pressed"); // empty: Esc
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << choices() << 2 << QStringLiteral("Save as UTF-8") << 0;
        QTest::newRow("second") << choices() << 2 << QStringLiteral("Write character references")
                                << 1;
        QTest::newRow("cancel") << choices() << 2 << QStringLiteral("Cancel") << 2;
        QTest::newRow("Esc") << choices() << 2 << QString() << 2;
        const QStringList cancelFirst{QStringLiteral("Cancel"), QStringLiteral("Keep"),
                                      QStringLiteral("Drop")};
        QTest::newRow("cancel first, last pressed") << cancelFirst << 0 << "Drop" << 2;
        QTest::newRow("cancel first, Esc") << cancelFirst << 0 << QString() << 0;
    }
    void choiceAnswersTheButtonPressed() {
        QFETCH(QStringList, offered);
        QFETCH(int, cancelIndex);
        QFETCH(QString, pressed);
        QFETCH(int, answer);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            shown = true;
            if (pressed.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == pressed) b->click();
        });
        bv::QtPlatform real;
        QCOMPARE(real.choose(QStringLiteral("Which?"), offered, cancelIndex), answer);
        QVERIFY(shown);
    }
};

QTEST_MAIN(LookTest)
#include "test_look.moc"
