// What every window shows: labels and message boxes show their texts as typed, tags and paths
// included, and the message boxes carry the titles, icons and buttons of the program.
#include "TestSupport.h"

#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
