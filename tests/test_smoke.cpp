/*
 * Starts the program and checks that it opens with one document captioned Untitled1.
 */
#include "TestSupport.h"

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void starts() {
        bvtest::Program p;
        QCOMPARE(p.main().documents().size(), 1);
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled1"));
    }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
