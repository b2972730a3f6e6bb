// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file's owner: requests answered once each, in order, on the window's thread,
// with the event loop running meanwhile; a step that hangs answered by its limit in true words;
// the end of the game bounded.
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "scores/hiscorestore.h"

using fileprogress::Step;

namespace {

HiscoreTable tableWith(const QString &first)
{
    HiscoreTable t;
    for (int p = 1; p <= HiscorePlaces; ++p) {
        t.names[p - 1] = QStringLiteral("Name%1").arg(p);
        t.points[p - 1] = QStringLiteral("0");
    }
    t.names[0] = first;
    return t;
}

// What the scripted engine was asked, and where it hangs: in one step of its next request
// until released (or for good).
struct Script
{
    std::mutex mutex;
    QStringList calls; // "load", "save Ann", "last Ann", "entry Ann 5"
    Step hangIn = Step::Idle;
    QSemaphore release;
    bool givenUpSeen = false;

    void called(const QString &what)
    {
        const std::lock_guard guard(mutex);
        calls << what;
    }
    QStringList seen()
    {
        const std::lock_guard guard(mutex);
        return calls;
    }
};

class ScriptedEngine final : public TableEngine
{
public:
    // The script lives as long as the engine: the store's thread may outlive a test's store.
    ScriptedEngine(std::shared_ptr<Script> script, FileProgress &progress)
        : m_keep(script), m_script(*script), m_progress(progress)
    {
    }
    Result load(const QString &, const std::function<void(const Result &)> &tableRead) override
    {
        m_script.called(QStringLiteral("load"));
        const Result read{true, tableWith(QStringLiteral("Stored")), {}, false};
        walk({Step::Opening, Step::Locking, Step::Reading});
        if (m_progress.givenUp())
            return read;
        tableRead(read);
        walk({Step::Writing, Step::Syncing, Step::Checking, Step::Closing});
        return read;
    }
    Result save(const HiscoreTable &table, bool last) override
    {
        m_script.called((last ? u"last "_qs : u"save "_qs) + table.names[0]);
        walk();
        if (m_progress.givenUp()) {
            const std::lock_guard guard(m_script.mutex);
            m_script.givenUpSeen = true;
        }
        return {true, table, {}, false};
    }
    void newEntry(const QString &name, const QString &points) override
    {
        m_script.called(QStringLiteral("entry %1 %2").arg(name, points));
    }

private:
    // The steps of a turn on the file, hanging in the scripted one.
    void walk(std::initializer_list<Step> steps = {Step::Opening, Step::Locking, Step::Reading,
                                                   Step::Writing, Step::Syncing, Step::Checking,
                                                   Step::Closing})
    {
        for (Step s : steps) {
            m_progress.step(s);
            Step hang;
            {
                const std::lock_guard guard(m_script.mutex);
                hang = m_script.hangIn;
            }
            if (s == hang) {
                m_script.release.acquire();
                const std::lock_guard guard(m_script.mutex);
                m_script.hangIn = Step::Idle;
            }
        }
    }
    std::shared_ptr<Script> m_keep;
    Script &m_script;
    FileProgress &m_progress;
};

struct Answers
{
    QList<HiscoreStore::Outcome> outcomes;
    QList<bool> onWindowThread;
    HiscoreStore::Done record()
    {
        return [this](const HiscoreStore::Outcome &o) {
            outcomes << o;
            onWindowThread << (QThread::currentThread() == qApp->thread());
        };
    }
};

} // namespace

class TestHiscoreStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answersComeInOrderWhileTheLoopRuns();
    void aHangingStepIsAnsweredByItsLimit_data();
    void aHangingStepIsAnsweredByItsLimit();
    void aRequestBehindAHangingOneGetsItsOwnLimitAndIsNotRun();
    void theEndWaitsOnlyForWhatIsOwed();
    void theEndIsBoundedWhateverTheDiskDoes();

private:
    std::shared_ptr<Script> m_script;
    std::unique_ptr<HiscoreStore> m_store;
};

void TestHiscoreStore::init()
{
    if (m_script)
        m_script->release.release(100); // a thread left hanging by the last store ends
    m_script = std::make_shared<Script>();
    m_store = std::make_unique<HiscoreStore>([script = m_script](FileProgress &progress) {
        return std::make_unique<ScriptedEngine>(script, progress);
    });
}

void TestHiscoreStore::cleanup()
{
    m_script->release.release(100); // a thread left hanging ends
    m_store.reset();
    m_script.reset();
}

// Requests are answered once each, in the order sent, on the window's thread, with the event
// loop running while one is out; an entry reaches the file's side between the saves around it.
void TestHiscoreStore::answersComeInOrderWhileTheLoopRuns()
{
    Answers a;
    m_script->hangIn = Step::Writing;
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    m_store->load(u"Rurodadivedo"_qs, this, a.record());
    m_store->save(tableWith(u"Ann"_qs), this, a.record());
    m_store->newEntry(u"Bob"_qs, u"5"_qs);
    m_store->save(tableWith(u"Bob"_qs), this, a.record());
    QVERIFY(m_store->busy());
    QTest::qWait(HiscoreStore::BusyCursorMs + 200);
    QVERIFY2(ticks >= 5, "the event loop did not run while the stamp hung");
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QVERIFY(a.outcomes.isEmpty());
    m_script->release.release();
    QTRY_COMPARE(a.outcomes.size(), 3);
    QVERIFY(!m_store->busy());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(a.outcomes.first().message.isEmpty());
    QCOMPARE(a.onWindowThread, QList<bool>({true, true, true}));
    QCOMPARE(a.outcomes[0].table.names[0], u"Stored"_qs);
    QCOMPARE(a.outcomes[1].table.names[0], u"Ann"_qs);
    QCOMPARE(a.outcomes[2].table.names[0], u"Bob"_qs);
    QCOMPARE(m_script->seen(),
             QStringList({u"load"_qs, u"save Ann"_qs, u"entry Bob 5"_qs, u"save Bob"_qs}));
}

void TestHiscoreStore::aHangingStepIsAnsweredByItsLimit_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("words");
    QTest::newRow("open, at the load") << Step::Opening << true << u"while opening it"_qs;
    QTest::newRow("read, at the load") << Step::Reading << true << u"while reading it"_qs;
    QTest::newRow("the stamp's write, at the load")
        << Step::Writing << true << u"while writing it"_qs;
    QTest::newRow("open, at a save") << Step::Opening << false << u"while opening it"_qs;
    QTest::newRow("write") << Step::Writing << false << u"while writing it"_qs;
    QTest::newRow("sync") << Step::Syncing << false << u"while making sure it was written"_qs;
    QTest::newRow("replaced-file check")
        << Step::Checking << false << u"while checking that it was still there"_qs;
}

// A step that hangs is answered once its limit has passed, saying which step and how long; a
// load then gives the defaults, a save is owed; the late result changes nothing, and a save
// given up on before its write writes nothing.
void TestHiscoreStore::aHangingStepIsAnsweredByItsLimit()
{
    QFETCH(Step, step);
    QFETCH(bool, load);
    QFETCH(QString, words);
    Answers a;
    m_script->hangIn = step;
    QElapsedTimer clock;
    clock.start();
    // At the load, a stamp that hangs: the table it read comes with the stamp's words.
    const bool stamp = load && step == Step::Writing;
    if (load)
        m_store->load(u"Rurodadivedo"_qs, this, a.record());
    else
        m_store->save(tableWith(u"Ann"_qs), this, a.record());
    QTRY_COMPARE_WITH_TIMEOUT(a.outcomes.size(), 1, HiscoreStore::StallLimitMs + 2000);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= HiscoreStore::StallLimitMs - 100 && took < HiscoreStore::StallLimitMs + 1000,
             qPrintable(QString::number(took)));
    const HiscoreStore::Outcome &o = a.outcomes.first();
    QVERIFY(!o.ok);
    QVERIFY2(o.message.contains(words) && o.message.contains(u"within 3 seconds"_qs),
             qPrintable(o.message));
    QVERIFY(!m_store->busy());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (stamp) {
        QVERIFY2(o.message.startsWith(u"Could not update the high score file"_qs),
                 qPrintable(o.message));
        QCOMPARE(o.table.names[0], u"Stored"_qs);
        QVERIFY(!m_store->saveOwed());
    } else if (load) {
        QVERIFY2(o.message.startsWith(u"Could not read the high scores"_qs), qPrintable(o.message));
        QCOMPARE(o.table.names[0], u"Name1"_qs);
        QVERIFY(!m_store->saveOwed());
    } else {
        QCOMPARE(o.table.names[0], u"Ann"_qs);
        QVERIFY(o.message.contains(u"its next Exit"_qs));
        QVERIFY(m_store->saveOwed());
    }
    // The disk answers at last: nothing more reaches the window.
    m_script->release.release();
    QTest::qWait(100);
    QCOMPARE(a.outcomes.size(), 1);
    // The pointer said the game was busy while it waited, and says so no longer.
    QVERIFY(!QGuiApplication::overrideCursor());
    if (!load) {
        const std::lock_guard guard(m_script->mutex);
        QVERIFY(m_script->givenUpSeen);
    }
}

// A save sent while the thread still hangs in an earlier one waits its own limit, not the
// earlier one's leftover; one given up on before its turn is never run.
void TestHiscoreStore::aRequestBehindAHangingOneGetsItsOwnLimitAndIsNotRun()
{
    Answers a;
    m_script->hangIn = Step::Writing;
    m_store->save(tableWith(u"Ann"_qs), this, a.record());
    QTRY_COMPARE_WITH_TIMEOUT(a.outcomes.size(), 1, HiscoreStore::StallLimitMs + 2000);
    QElapsedTimer clock;
    clock.start();
    m_store->save(tableWith(u"Bob"_qs), this, a.record());
    QTest::qWait(HiscoreStore::StallLimitMs / 2);
    QCOMPARE(a.outcomes.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(a.outcomes.size(), 2, HiscoreStore::StallLimitMs + 2000);
    QVERIFY2(clock.elapsed() >= HiscoreStore::StallLimitMs - 100, "answered before its limit");
    QVERIFY(a.outcomes[1].message.contains(u"while writing it"_qs));
    m_script->release.release();
    QTest::qWait(200);
    QCOMPARE(m_script->seen(), QStringList{u"save Ann"_qs});
}

// Nothing out and nothing owed: the end is at once. A save owed: tried once more with the
// table in memory, and an end that stores it tells the player nothing.
void TestHiscoreStore::theEndWaitsOnlyForWhatIsOwed()
{
    int ended = 0;
    QString told = u"unset"_qs;
    m_store->finish(tableWith(u"Ann"_qs), this, [&](const QString &lost) {
        ++ended;
        told = lost;
    });
    QCOMPARE(ended, 1);
    QVERIFY(told.isEmpty());

    // A save given up on at its sync is owed.
    init();
    Answers a;
    m_script->hangIn = Step::Syncing;
    m_store->save(tableWith(u"Ann"_qs), this, a.record());
    QTRY_COMPARE_WITH_TIMEOUT(a.outcomes.size(), 1, HiscoreStore::StallLimitMs + 2000);
    m_script->release.release();
    QTRY_VERIFY(!m_store->busy());
    ended = 0;
    m_store->finish(tableWith(u"Cy"_qs), this, [&](const QString &lost) {
        ++ended;
        told = lost;
    });
    QCOMPARE(ended, 0);
    QTRY_COMPARE(ended, 1);
    QVERIFY2(told.isEmpty(), qPrintable(told));
    QCOMPARE(m_script->seen(), QStringList({u"save Ann"_qs, u"last Cy"_qs}));
}

// A save out at the end whose disk does not answer: the end comes within EndWaitMs with one
// message that says the scores are lost and why.
void TestHiscoreStore::theEndIsBoundedWhateverTheDiskDoes()
{
    Answers a;
    m_script->hangIn = Step::Writing;
    m_store->save(tableWith(u"Ann"_qs), this, a.record());
    QTest::qWait(100);
    QElapsedTimer clock;
    clock.start();
    int ended = 0;
    QString told;
    m_store->finish(tableWith(u"Ann"_qs), this, [&](const QString &lost) {
        ++ended;
        told = lost;
    });
    m_store->finish(tableWith(u"Ann"_qs), this, [&](const QString &) { ++ended; });
    QTRY_COMPARE_WITH_TIMEOUT(ended, 1, HiscoreStore::EndWaitMs + 1000);
    QVERIFY2(clock.elapsed() <= HiscoreStore::EndWaitMs + 500, "the end waited too long");
    QVERIFY2(told.contains(u"are lost"_qs) && told.contains(u"while writing it"_qs),
             qPrintable(told));
    // The window's own continuation heard no second message.
    QCOMPARE(a.outcomes.size(), 1);
    QVERIFY(a.outcomes.first().message.isEmpty());
    QTest::qWait(100);
    QCOMPARE(ended, 1);
}

QTEST_MAIN(TestHiscoreStore)
#include "tst_hiscorestore.moc"
