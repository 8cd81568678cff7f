// Recovery records under kills: a helper process opens a page and changes it step by step,
// its record written after each step; it is killed (SIGKILL) in the middle of writing the
// record's first copy of the page, of an entry of its journal, and of the whole text that
// replaces a long journal, at exact points (the injected kill) and at moments the test picks.
// Every time, the record that is left reads as the last complete state, and no running
// program owns it.
#include "Pattern.h"
#include "Reliability.h"
#include "TestSupport.h"

#include "document/RecoveryJournal.h"
#include "platform/RecoveryStore.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

namespace {

constexpr int Steps = 15;

// The page after each step: states[0] is the page as loaded.
QList<QByteArray> journalStates() {
    QList<QByteArray> states{bvtest::journalBase()};
    for (int step = 1; step <= Steps; ++step) {
        QByteArray next = states.last();
        bvtest::applyJournalStep(next, step);
        states.append(next);
    }
    return states;
}

struct Run {
    int lastState = 0;        // the last step the helper said was on the disk
    QList<qint64> written{0}; // bytes of record writes when each step was on the disk
    bool done = false;        // the page counted as saved at the end and its record went
    bool killed = false;
};

// Runs the helper over a fresh copy of the page in a fresh state folder; kill < 0 lets it run
// to its end, unless killAtMs says when the test kills it.
Run runHelper(const QTemporaryDir& dir, qint64 kill, qint64 killAtMs = -1) {
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    bvtest::writeAll(page, bvtest::journalBase());
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper.setProcessEnvironment(env);
    helper.start(bvtest::helperProgram(),
                 {QStringLiteral("journal"), page, QString::number(Steps), QString::number(kill)});
    if (!helper.waitForStarted()) qFatal("the helper did not start");
    if (killAtMs >= 0) {
        QTest::qSleep(static_cast<int>(killAtMs));
        ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
    }
    helper.waitForFinished(120000);
    Run run;
    run.killed = helper.exitStatus() == QProcess::CrashExit;
    for (const QByteArray& line : helper.readAllStandardOutput().split('\n')) {
        run.done = run.done || line == "done";
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 4 || words[0] != "state") continue;
        run.lastState = words[1].toInt();
        run.written.append(words[3].toLongLong());
    }
    return run;
}

// What the state folder holds after a run: the text of its one record, if there is one.
std::optional<QByteArray> recordLeft(const QTemporaryDir& dir, QString* why) {
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    const QStringList records = bv::recordPaths();
    if (records.size() > 1) *why = QStringLiteral("more than one record");
    if (records.isEmpty()) return std::nullopt;
    // Its program is gone: the record is free to be offered.
    if (!bv::lockRecord(records.first())) *why = QStringLiteral("the record is still locked");
    const std::optional<bv::RecoveredPage> page = bv::readRecoveredPage(records.first());
    if (!page) {
        *why = QStringLiteral("the record cannot be read");
        return QByteArray();
    }
    return page->utf8;
}

} // namespace

class ReliabilityRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // Killed at exact points of the record writes of each step: the record is the state of
    // the step before (or, killed while the whole text replaces a long journal, of the step
    // whose entry was already on the disk).
    void killedAtEachWrite() {
        const QList<QByteArray> states = journalStates();
        QTemporaryDir whole;
        const Run full = runHelper(whole, -1);
        QCOMPARE(full.lastState, Steps);
        QVERIFY(full.done);
        QVERIFY(!full.killed);
        QString why;
        QVERIFY(!recordLeft(whole, &why)); // saved at its end: nothing left
        int compactions = 0, sawEarlier = 0, sawComplete = 0, sawNone = 0;
        for (int step = 1; step <= Steps; ++step) {
            const qint64 from = full.written[step - 1];
            const qint64 to = full.written[step];
            // A step that wrote more than its entry wrote the whole text anew.
            if (to - from > states[step].size()) ++compactions;
            for (const qint64 at : {from + 1, (from + to) / 2, to - 1}) {
                QTemporaryDir dir;
                const Run run = runHelper(dir, at);
                QVERIFY2(run.killed, qPrintable(QStringLiteral("step %1 at %2").arg(step).arg(at)));
                QCOMPARE(run.lastState, step - 1);
                const std::optional<QByteArray> left = recordLeft(dir, &why);
                QVERIFY2(why.isEmpty(), qPrintable(why));
                if (step == 1) {
                    // Killed while the record's first copy of the page was made: none is left,
                    // there being nothing typed that is not on the disk.
                    QVERIFY(!left || *left == states[0] || *left == states[1]);
                    sawNone += !left;
                    continue;
                }
                QVERIFY(left);
                const bool earlier = *left == states[step - 1];
                const bool complete = *left == states[step];
                QVERIFY2(earlier || complete,
                         qPrintable(QStringLiteral("step %1, killed after %2 bytes: the record "
                                                   "holds %3 bytes, no complete state")
                                        .arg(step)
                                        .arg(at)
                                        .arg(left->size())));
                // Only the whole text written anew comes after a step's entry.
                if (complete) QVERIFY(to - from > states[step].size());
                sawEarlier += earlier;
                sawComplete += complete;
            }
        }
        qInfo("%d steps wrote the whole text anew; after a kill: the state before the step %d, "
              "the step's own %d, no record %d",
              compactions, sawEarlier, sawComplete, sawNone);
        QVERIFY2(compactions >= 1, "no step wrote the whole text anew");
    }

    // Killed by the test at moments spread over the whole run: the record holds a complete
    // state, at least the last one the helper said was on the disk.
    void killedAtAnyMoment() {
        const QList<QByteArray> states = journalStates();
        QTemporaryDir timing;
        QElapsedTimer clock;
        clock.start();
        runHelper(timing, -1);
        const qint64 duration = clock.elapsed();
        const int rounds = 6;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            const qint64 at =
                duration * (2 * round + 1) / (2 * rounds) + QRandomGenerator::global()->bounded(20);
            const Run run = runHelper(dir, -1, at);
            QString why;
            const std::optional<QByteArray> left = recordLeft(dir, &why);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            if (!run.killed) continue; // it ended first
            if (!left) {
                // Killed before the record's first copy was complete, or after the record
                // went at the end (the page then counting as saved).
                QVERIFY(run.lastState == 0 || run.lastState == Steps);
                continue;
            }
            QVERIFY(!run.done);
            const qsizetype state = states.indexOf(*left);
            QVERIFY2(state >= 0, "the record holds no complete state");
            QVERIFY(state >= run.lastState);
            QVERIFY(state <= run.lastState + 1);
        }
    }
};

QTEST_MAIN(ReliabilityRecoveryTest)
#include "test_reliability_recovery.moc"
