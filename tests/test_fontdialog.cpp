// The font dialog: the editor's font is chosen from a list with the fixed-width families first,
// each group in alphabetical order, which stays so whatever is chosen; the text font from all
// families in alphabetical order; the dialog opens on the font it is given, also one that is
// not installed, and takes a family typed; the sample shows its text as it stands.
#include "TestSupport.h"

#include "platform/FontDialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace bv;

namespace {

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

bool alphabetical(const QStringList& names) {
    for (qsizetype i = 1; i < names.size(); ++i)
        if (names[i - 1].localeAwareCompare(names[i]) > 0) return false;
    return true;
}

// Whether the list holds the fixed-width families first, each group in alphabetical order.
QString fixedFirst(const QStringList& names) {
    const auto firstProportional = std::find_if(names.cbegin(), names.cend(), [](const QString& f) {
        return !QFontDatabase::isFixedPitch(f);
    });
    const QStringList fixed(names.cbegin(), firstProportional);
    const QStringList others(firstProportional, names.cend());
    for (const QString& f : others)
        if (QFontDatabase::isFixedPitch(f)) return f + QStringLiteral(" stands among the others");
    if (!alphabetical(fixed)) return QStringLiteral("the fixed-width families are out of order");
    if (!alphabetical(others)) return QStringLiteral("the other families are out of order");
    return QString();
}

} // namespace

class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QStringList all = QFontDatabase::families();
        if (std::none_of(all.cbegin(), all.cend(),
                         [](const QString& f) { return QFontDatabase::isFixedPitch(f); }) ||
            std::all_of(all.cbegin(), all.cend(),
                        [](const QString& f) { return QFontDatabase::isFixedPitch(f); }))
            QSKIP("the fonts installed are not of both kinds");
    }

    void theEditorsFontListHasTheFixedWidthFamiliesFirst_data() {
        QTest::addColumn<QString>("initial");
        QTest::newRow("a proportional family") << QStringLiteral("DejaVu Sans");
        QTest::newRow("a fixed-width family") << QStringLiteral("DejaVu Sans Mono");
        QTest::newRow("a family not installed") << QStringLiteral("MS Sans Serif");
    }
    void theEditorsFontListHasTheFixedWidthFamiliesFirst() {
        QFETCH(QString, initial);
        FontDialog dialog(FontChoice{initial, 10, Qt::black}, nullptr,
                          FontDialog::Purpose::EditorFont);
        auto* family = bvtest::control<QComboBox>(&dialog, "Family");
        const QStringList listed = items(family);
        QVERIFY(listed.size() > 1);
        QVERIFY2(fixedFirst(listed).isEmpty(), qPrintable(fixedFirst(listed)));
        // Every family is there once.
        QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
        // Choosing other families keeps the order.
        for (const int i : {int(listed.size()) - 1, 0, int(listed.size()) / 2}) {
            family->setCurrentIndex(i);
            QCOMPARE(dialog.choice().name, listed[i]);
            QCOMPARE(items(family), listed);
        }
    }

    void theTextFontListIsAlphabetical() {
        FontDialog dialog(FontChoice{QStringLiteral("DejaVu Serif"), 10, Qt::black});
        const QStringList listed = items(bvtest::control<QComboBox>(&dialog, "Family"));
        QVERIFY(listed.size() > 1);
        QVERIFY(alphabetical(listed));
        QVERIFY(bvtest::control<QPushButton>(&dialog, "Color")->isVisibleTo(&dialog));
    }

    void opensOnTheFontItIsGiven_data() {
        QTest::addColumn<int>("purpose");
        QTest::newRow("text font") << int(FontDialog::Purpose::TextFont);
        QTest::newRow("editor font") << int(FontDialog::Purpose::EditorFont);
    }
    void opensOnTheFontItIsGiven() {
        QFETCH(int, purpose);
        const auto p = FontDialog::Purpose(purpose);
        const FontChoice initial{QStringLiteral("DejaVu Sans Mono"), 17, QColor(0x12, 0x34, 0x56)};
        FontDialog dialog(initial, nullptr, p);
        const FontChoice chosen = dialog.choice();
        QCOMPARE(chosen.name, initial.name);
        QCOMPARE(chosen.size, 17);
        QCOMPARE(bvtest::control<QSpinBox>(&dialog, "Size")->value(), 17);
        if (p == FontDialog::Purpose::TextFont) QCOMPARE(chosen.color, initial.color);
        // A family that is not installed stays the choice, shown in the field and not put in
        // the list, until another is chosen.
        FontDialog missing(FontChoice{QStringLiteral("MS Sans Serif"), 8, Qt::black}, nullptr, p);
        auto* family = bvtest::control<QComboBox>(&missing, "Family");
        QCOMPARE(missing.choice().name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(family->currentText(), QStringLiteral("MS Sans Serif"));
        QVERIFY(!items(family).contains(QStringLiteral("MS Sans Serif")));
        family->setCurrentIndex(family->findText(QStringLiteral("DejaVu Serif")));
        QCOMPARE(missing.choice().name, QStringLiteral("DejaVu Serif"));
        // A family typed in the field is the choice, an empty field the family given.
        family->setEditText(QStringLiteral("Nimbus Sans"));
        QCOMPARE(missing.choice().name, QStringLiteral("Nimbus Sans"));
        family->setEditText(QString());
        QCOMPARE(missing.choice().name, QStringLiteral("MS Sans Serif"));
    }

    void theSampleShowsItsTextAsItStands() {
        FontDialog dialog(FontChoice{QStringLiteral("DejaVu Sans"), 12, Qt::black});
        auto* sample = bvtest::control<QLabel>(&dialog, "Sample");
        QVERIFY(sample->text().contains(QLatin1String("<HTML>")));
        // Taken as markup, "<HTML>" would vanish and the label would be narrower than the text.
        const int wide = sample->fontMetrics().horizontalAdvance(sample->text());
        QVERIFY2(sample->sizeHint().width() >= wide,
                 qPrintable(QStringLiteral("%1 < %2").arg(sample->sizeHint().width()).arg(wide)));
        QCOMPARE(sample->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(sample->font().pointSize(), 12);
    }
};

QTEST_MAIN(FontDialogTest)
#include "test_fontdialog.moc"
