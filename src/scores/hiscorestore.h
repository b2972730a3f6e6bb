// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of the high-score file: loads and saves run one after another on a thread of its
// own, and their outcomes come back to the window's thread as queued calls. A window never waits
// on the disk, and nothing runs in the middle of a load or a save.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "rules/hiscoretable.h"
#include "system/fileprogress.h"

// The file's operations as the store's thread runs them; HiscoreFile is the real one, a test may
// hand in its own.
class TableEngine
{
public:
    struct Result
    {
        bool ok = true;
        HiscoreTable table; // as read (load), or as now in memory (save: merged or as sent)
        QString message;    // what the player is told; empty for nothing
        bool owed = false;  // a save is owed: the end of the game tries it again
    };
    virtual ~TableEngine() = default;
    // tableRead is told as soon as the table is read (or could not be), before the stamp.
    virtual Result load(const QString &makerTag,
                        const std::function<void(const Result &)> &tableRead) = 0;
    virtual Result save(const HiscoreTable &table, bool last) = 0;
    virtual void newEntry(const QString &name, const QString &points) = 0;
};

class HiscoreStore final : public QObject
{
    Q_OBJECT
public:
    // How long each step of a request may take before the player is told that the disk did not
    // answer: the lock has its own wait (LockedFile::LockWaitMs), counted from its request.
    static constexpr int StallLimitMs = 3000;
    // How long the end of the game waits for the file at most.
    static constexpr int EndWaitMs = 3000;
    // How long a request may be out before the pointer says the game is busy.
    static constexpr int BusyCursorMs = 500;

    struct Outcome
    {
        bool ok = true;
        HiscoreTable table;
        QString message;
    };
    using Done = std::function<void(const Outcome &)>;

    // The real file, "Hiscore.dat" in the current directory.
    HiscoreStore();
    // makeEngine runs on the store's thread, which the engine lives on; it gets the progress
    // that its file steps are told to.
    explicit HiscoreStore(std::function<std::unique_ptr<TableEngine>(FileProgress &)> makeEngine);
    ~HiscoreStore() override;
    HiscoreStore(const HiscoreStore &) = delete;
    HiscoreStore &operator=(const HiscoreStore &) = delete;

    // Each request is answered exactly once, through done, on the window's thread, as long as
    // context lives: with what the file held or now holds, or with a message in plain words when
    // the file could not be used or did not answer within its limit.
    // A load is answered once its stamp is written: with the table read and the word on the read
    // or the stamp. One given up on while it stamps still brings the table it read.
    void load(const QString &makerTag, QObject *context, Done done);
    void save(const HiscoreTable &table, QObject *context, Done done);
    // A played score entered into the table in memory: the next save knows it for this copy's.
    void newEntry(const QString &name, const QString &points);

    // Whether a load or a save is out, and whether a save is owed.
    bool busy() const { return !m_waiting.empty(); }
    bool saveOwed() const { return m_owed; }

    // The program ends: a save out or owed gets EndWaitMs at most, then done runs once with what
    // the player is to be told (empty when all is stored). table is the table in memory, for a
    // save that is owed. At once when nothing is out or owed.
    void finish(const HiscoreTable &table, QObject *context, std::function<void(QString)> done);

    // The thread's side, shared with it (public for the thread's helpers only).
    struct Shared;

private:
    struct Request;
    // Runs what the store's thread has told, in order.
    Q_INVOKABLE void drain();
    enum class Kind { Load, Save, LastSave };

    void send(Kind kind, std::function<TableEngine::Result(TableEngine &)> work, QObject *context,
              Done done);
    void onStep(quint64 id, fileprogress::Step step);
    void onRead(quint64 id, const TableEngine::Result &result);
    void onResult(quint64 id, const TableEngine::Result &result);
    void onStall();
    void answer(Request &request, const Outcome &outcome);
    void giveUp(const QString &reason);
    void armWatch(int ms);
    void endIfDone();

    std::shared_ptr<Shared> m_shared;
    std::deque<std::shared_ptr<Request>> m_waiting; // sent and not yet answered, in order
    quint64 m_nextId = 1;
    bool m_owed = false;
    // The step the store's thread is in, and since when its limit counts.
    fileprogress::Step m_step = fileprogress::Step::Idle;
    bool m_stalled = false; // the step ran past its limit, and the thread has not moved since
    QTimer m_watch;
    QTimer m_busyCursor;
    bool m_cursorShown = false;
    void requestsDone();
    // The end of the program.
    bool m_ending = false;
    bool m_lastSaveSent = false;
    bool m_endTimedOut = false;
    bool m_endExtended = false;
    HiscoreTable m_endTable;
    QString m_endMessage;
    QPointer<QObject> m_endContext;
    std::function<void(QString)> m_endDone;
    QTimer m_endWait;
};
