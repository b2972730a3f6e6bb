// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file's owner: its thread, its queue of requests, and the limits on each step.
#include "scores/hiscorestore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "forms/messagebox.h"
#include "rules/hiscorecodec.h"
#include "scores/hiscorefile.h"
#include "system/filereasons.h"
#include "system/lockedfile.h"
#include "system/logging.h"

using fileprogress::Step;

namespace {

// The file's real operations, on a game state of the store's thread's own.
class FileEngine final : public TableEngine
{
public:
    explicit FileEngine(FileProgress &progress) : m_file(m_messages, &progress) {}

    Result load(const QString &makerTag,
                const std::function<void(const Result &)> &tableRead) override
    {
        m_state.MakerTag = makerTag;
        m_messages.text.clear();
        QString readMessage;
        m_file.LoadHiscoreTable(m_state, [&](const QString &message) {
            readMessage = message;
            tableRead({message.isEmpty(), HiscoreTable::of(m_state), message, false});
        });
        if (!readMessage.isEmpty())
            m_messages.text = readMessage;
        return result(m_messages.text.isEmpty());
    }
    Result save(const HiscoreTable &table, bool last) override
    {
        table.copyTo(m_state);
        m_messages.text.clear();
        const bool ok = last ? m_file.saveAtEnd(m_state) : m_file.SaveHiscoreTable(m_state);
        return result(ok);
    }
    void newEntry(const QString &name, const QString &points) override
    {
        m_file.newEntry(name, points);
    }

private:
    // Keeps what the file's operations would show: the owner's caller shows it.
    struct Keeper final : MessageBox
    {
        void show(const QString &text) override { this->text = text; }
        QString text;
    };
    Result result(bool ok) const
    {
        return {ok, HiscoreTable::of(m_state), m_messages.text, m_file.saveOwed()};
    }

    Keeper m_messages;
    GameState m_state;
    HiscoreFile m_file;
};

HiscoreTable defaultTable()
{
    GameState state;
    hiscorecodec::fillTableFromBytes(state, QByteArray());
    return HiscoreTable::of(state);
}

int limitMs(Step step)
{
    switch (step) {
    case Step::Idle:
    case Step::Queued:
        return -1; // nothing of the disk's is waited for
    case Step::Locking:
        // The lock's own wait ends first, with its own words; this only backs it up.
        return LockedFile::LockWaitMs + 1000;
    case Step::Closing:
        return LockedFile::CloseWaitMs + 1000;
    case Step::Opening:
    case Step::Reading:
    case Step::Writing:
    case Step::Syncing:
    case Step::Checking:
        break;
    }
    return HiscoreStore::StallLimitMs;
}

} // namespace

struct HiscoreStore::Shared
{
    struct Job
    {
        quint64 id = 0;
        std::function<TableEngine::Result(TableEngine &)> work;
        bool answers = true; // a request waits for it (newEntry's does not)
        std::atomic<bool> givenUp{false};
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Job>> queue;
    bool running = false;          // the thread runs a job
    bool stop = false;             // the store is gone
    bool ended = false;            // the thread has ended
    HiscoreStore *store = nullptr; // where outcomes go, while it lives

    void stepped(quint64 id, Step step)
    {
        tell([id, step](HiscoreStore *s) { s->onStep(id, step); });
    }
    void read(quint64 id, const TableEngine::Result &result)
    {
        tell([id, result](HiscoreStore *s) { s->onRead(id, result); });
    }
    void done(quint64 id, const TableEngine::Result &result)
    {
        tell([id, result](HiscoreStore *s) { s->onResult(id, result); });
    }

    // Calls f with the store, on the store's thread, unless the store is gone. The calls wait in
    // an inbox of our own, under our own mutex, and one queued call empties it: what crosses
    // the threads is guarded where a thread checker can see it.
    void tell(std::function<void(HiscoreStore *)> f)
    {
        const std::lock_guard guard(mutex);
        if (!store)
            return;
        inbox.push_back(std::move(f));
        if (!wakePending) {
            wakePending = true;
            QMetaObject::invokeMethod(store, "drain", Qt::QueuedConnection);
        }
    }
    std::deque<std::function<void(HiscoreStore *)>> inbox;
    bool wakePending = false;
};

struct HiscoreStore::Request
{
    quint64 id;
    Kind kind;
    QPointer<QObject> context;
    Done done;
    bool read = false; // a load has read its table (in sent), and stamps
    HiscoreTable sent; // a save's table, for the answer when it is given up on
    std::shared_ptr<Shared::Job> job;
};

namespace {

// What the engine tells of its steps, passed on to the store.
class Progress final : public FileProgress
{
public:
    explicit Progress(std::shared_ptr<HiscoreStore::Shared> shared) : m_shared(std::move(shared)) {}
    void begin(std::shared_ptr<HiscoreStore::Shared::Job> job) { m_job = std::move(job); }
    void step(Step s) override
    {
        const quint64 id = m_job ? m_job->id : 0;
        m_shared->stepped(id, s);
    }
    bool givenUp() const override { return m_job && m_job->givenUp.load(); }

private:
    std::shared_ptr<HiscoreStore::Shared> m_shared;
    std::shared_ptr<HiscoreStore::Shared::Job> m_job;
};

} // namespace

HiscoreStore::HiscoreStore()
    : HiscoreStore([](FileProgress &progress) { return std::make_unique<FileEngine>(progress); })
{
}

HiscoreStore::HiscoreStore(std::function<std::unique_ptr<TableEngine>(FileProgress &)> makeEngine)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->store = this;
    // Never before its time: a coarse timer may fire a little early.
    m_watch.setSingleShot(true);
    m_watch.setTimerType(Qt::PreciseTimer);
    m_endWait.setTimerType(Qt::PreciseTimer);
    connect(&m_watch, &QTimer::timeout, this, &HiscoreStore::onStall);
    // The windows answer while the disk is slow, but the player should see why nothing seems
    // to happen after an Exit.
    m_busyCursor.setSingleShot(true);
    connect(&m_busyCursor, &QTimer::timeout, this, [this] {
        if (busy() && !m_cursorShown &&
            qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            m_cursorShown = true;
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        }
    });
    m_endWait.setSingleShot(true);
    connect(&m_endWait, &QTimer::timeout, this, [this] {
        // A lock asked for at the end answers by its own limit, just after this one: its words
        // are the truer ones.
        if (m_step == Step::Locking && !m_endExtended) {
            m_endExtended = true;
            m_endWait.start(500);
            return;
        }
        m_endTimedOut = true;
        giveUp(m_step == Step::Locking ? filereasons::stillLockedReason(EndWaitMs / 1000)
                                       : filereasons::stallReason(m_step, EndWaitMs / 1000));
        endIfDone();
    });

    // The thread keeps what it needs by itself: it may outlive the store by as long as the
    // disk keeps it in a call, and then ends.
    auto run = [shared = m_shared, makeEngine = std::move(makeEngine)] {
        Progress progress(shared);
        std::unique_ptr<TableEngine> engine = makeEngine(progress);
        std::unique_lock guard(shared->mutex);
        for (;;) {
            shared->changed.wait(guard, [&] { return shared->stop || !shared->queue.empty(); });
            if (shared->stop)
                break;
            std::shared_ptr<Shared::Job> job = shared->queue.front();
            shared->queue.pop_front();
            // A request given up on before its turn came stays undone: the player was told,
            // and a save is owed.
            if (job->answers && job->givenUp)
                continue;
            shared->running = true;
            guard.unlock();
            progress.begin(job);
            TableEngine::Result result = job->work(*engine);
            progress.step(Step::Idle);
            progress.begin(nullptr);
            if (job->answers)
                shared->done(job->id, result);
            guard.lock();
            shared->running = false;
        }
        guard.unlock();
        engine.reset();
        guard.lock();
        shared->ended = true;
        shared->changed.notify_all();
    };
    try {
        std::thread(std::move(run)).detach();
    } catch (const std::system_error &e) {
        // Without a thread every request is answered as failed, at once.
        qCWarning(lcVerorez, "no thread for the high-score file: %s", e.what());
        const std::lock_guard guard(m_shared->mutex);
        m_shared->stop = true;
        m_shared->ended = true;
    }
}

HiscoreStore::~HiscoreStore()
{
    if (m_cursorShown)
        QGuiApplication::restoreOverrideCursor();
    std::unique_lock guard(m_shared->mutex);
    m_shared->store = nullptr;
    m_shared->stop = true;
    m_shared->changed.notify_all();
    // An idle thread ends at once; one held in a call by the disk is left to end when it can.
    if (!m_shared->running)
        m_shared->changed.wait_for(guard, std::chrono::seconds(1),
                                   [this] { return m_shared->ended; });
}

void HiscoreStore::send(Kind kind, std::function<TableEngine::Result(TableEngine &)> work,
                        QObject *context, Done done)
{
    auto request = std::make_shared<Request>();
    request->id = m_nextId++;
    request->kind = kind;
    request->context = context;
    request->done = std::move(done);
    request->job = std::make_shared<Shared::Job>();
    request->job->id = request->id;
    request->job->work = std::move(work);
    m_waiting.push_back(request);
    if (!m_busyCursor.isActive() && !m_cursorShown)
        m_busyCursor.start(BusyCursorMs);
    bool refused;
    {
        const std::lock_guard guard(m_shared->mutex);
        refused = m_shared->stop;
        if (!refused) {
            m_shared->queue.push_back(request->job);
            m_shared->changed.notify_all();
        }
    }
    if (refused) {
        // No thread: answered as a file that could not be used, from the event loop.
        QMetaObject::invokeMethod(
            this,
            [this] {
                giveUp(filereasons::commonReason(EAGAIN));
                endIfDone();
            },
            Qt::QueuedConnection);
    } else if (m_stalled) {
        // Behind a step that has not ended within its limit: this request gets one of its own.
        armWatch(limitMs(m_step));
    }
}

void HiscoreStore::load(const QString &makerTag, QObject *context, Done done)
{
    const quint64 id = m_nextId;
    send(
        Kind::Load,
        [makerTag, id, shared = std::weak_ptr<Shared>(m_shared)](TableEngine &e) {
            return e.load(makerTag, [&](const TableEngine::Result &read) {
                if (auto s = shared.lock())
                    s->read(id, read);
            });
        },
        context, std::move(done));
}

void HiscoreStore::save(const HiscoreTable &table, QObject *context, Done done)
{
    send(
        Kind::Save, [table](TableEngine &e) { return e.save(table, false); }, context,
        std::move(done));
    m_waiting.back()->sent = table;
}

void HiscoreStore::newEntry(const QString &name, const QString &points)
{
    auto job = std::make_shared<Shared::Job>();
    job->answers = false;
    job->work = [name, points](TableEngine &e) {
        e.newEntry(name, points);
        return TableEngine::Result();
    };
    const std::lock_guard guard(m_shared->mutex);
    if (!m_shared->stop) {
        m_shared->queue.push_back(job);
        m_shared->changed.notify_all();
    }
}

void HiscoreStore::finish(const HiscoreTable &table, QObject *context,
                          std::function<void(QString)> done)
{
    if (m_ending)
        return; // a second close while the first waits: the same end
    if (!busy() && !m_owed) {
        done(QString());
        return;
    }
    m_ending = true;
    m_endTable = table;
    m_endContext = context;
    m_endDone = std::move(done);
    m_endWait.start(EndWaitMs);
    endIfDone();
}

void HiscoreStore::endIfDone()
{
    if (!m_ending || !m_endDone)
        return;
    if (busy() && !m_endTimedOut)
        return;
    if (m_owed && !m_lastSaveSent && !m_endTimedOut) {
        m_lastSaveSent = true;
        send(
            Kind::LastSave, [table = m_endTable](TableEngine &e) { return e.save(table, true); },
            this, [](const Outcome &) {});
        m_waiting.back()->sent = m_endTable;
        return;
    }
    m_endWait.stop();
    std::function<void(QString)> done = std::exchange(m_endDone, {});
    if (m_endContext)
        done(m_endMessage);
}

void HiscoreStore::drain()
{
    for (;;) {
        std::deque<std::function<void(HiscoreStore *)>> calls;
        {
            const std::lock_guard guard(m_shared->mutex);
            calls.swap(m_shared->inbox);
            if (calls.empty()) {
                m_shared->wakePending = false;
                return;
            }
        }
        for (auto &call : calls)
            call(this);
    }
}

void HiscoreStore::onStep(quint64 id, Step step)
{
    Q_UNUSED(id);
    m_step = step;
    m_stalled = false;
    armWatch(limitMs(step));
}

void HiscoreStore::armWatch(int ms)
{
    if (ms < 0 || m_waiting.empty())
        m_watch.stop();
    else
        m_watch.start(ms);
}

void HiscoreStore::onStall()
{
    m_stalled = true;
    const int limit = limitMs(m_step);
    giveUp(filereasons::stallReason(m_step, (limit < 0 ? StallLimitMs : limit) / 1000));
    endIfDone();
}

void HiscoreStore::giveUp(const QString &reason)
{
    // Answered one by one, each taken off the list first: an answer may show a message, whose
    // own event loop may bring other outcomes meanwhile.
    while (!m_waiting.empty()) {
        std::shared_ptr<Request> request = m_waiting.front();
        m_waiting.pop_front();
        request->job->givenUp = true;
        Outcome outcome;
        outcome.ok = false;
        if (request->kind == Kind::Load && request->read) {
            // The table came; the stamp did not.
            outcome.table = request->sent;
            outcome.message = HiscoreFile::stampFailedText(reason);
        } else if (request->kind == Kind::Load) {
            outcome.table = defaultTable();
            outcome.message = HiscoreFile::loadFailedText(reason);
        } else {
            m_owed = true;
            outcome.table = request->sent;
            outcome.message = HiscoreFile::saveHeldUpText(reason, m_ending);
        }
        answer(*request, outcome);
    }
    requestsDone();
}

void HiscoreStore::requestsDone()
{
    m_watch.stop();
    m_busyCursor.stop();
    if (std::exchange(m_cursorShown, false))
        QGuiApplication::restoreOverrideCursor();
}

void HiscoreStore::onRead(quint64 id, const TableEngine::Result &result)
{
    auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                              [id](const std::shared_ptr<Request> &r) { return r->id == id; });
    if (found == m_waiting.end() || (*found)->read)
        return;
    (*found)->read = true;
    (*found)->sent = result.table;
}

void HiscoreStore::onResult(quint64 id, const TableEngine::Result &result)
{
    auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                              [id](const std::shared_ptr<Request> &r) { return r->id == id; });
    if (found == m_waiting.end())
        return; // given up on, and answered then
    std::shared_ptr<Request> request = *found;
    m_waiting.erase(found);
    if (request->kind != Kind::Load)
        m_owed = result.owed;
    answer(*request, {result.ok, result.table, result.message});
    if (m_waiting.empty())
        requestsDone();
    endIfDone();
}

void HiscoreStore::answer(Request &request, const Outcome &outcome)
{
    Outcome told = outcome;
    // While the program ends, a load's table is of no use, and the player is told once, at the
    // end, of what could not be stored.
    if (m_ending && request.kind == Kind::Load)
        return;
    if (m_ending) {
        if (!outcome.message.isEmpty())
            m_endMessage = outcome.message;
        else if (request.kind == Kind::LastSave)
            m_endMessage.clear();
        told.message.clear();
    }
    if (request.context && request.done)
        request.done(told);
}
