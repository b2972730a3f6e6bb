// SPDX-License-Identifier: GPL-3.0-or-later
// The files' lock threads, one per file (its device and inode), made on the first request and
// ended after a while without one; and the bounded wait for them.
#include "system/filelock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace filelock {
namespace {

using namespace std::chrono_literals;

// How long a file's thread waits for its next request before it ends.
constexpr auto IdleEnd = 10s;

// A file's thread serves the turns of one thread of the program (the window's): turns that
// threads of their own take as copies of the game would (as tests do) each have their own, or
// one turn's close would queue behind another's wait for the lock that close lets go.

struct Worker;
using Key = std::tuple<dev_t, ino_t, std::thread::id>;

struct Job
{
    enum class Kind { Lock, Close };
    enum class Phase { Queued, Asking, Locked, Done };
    Kind kind = Kind::Lock;
    Key key;
    int fd = -1;
    struct flock lock = {};
    Phase phase = Phase::Queued;
    bool abandoned = false; // the caller gave up: the thread closes fd when the request ends
    bool locks = false;     // asks for a lock (a request given up in the queue only closes)
    int result = 0;
    int error = 0;
    Worker *worker = nullptr; // whose queue it is in
};

struct Worker
{
    std::condition_variable work;
    std::deque<std::shared_ptr<Job>> queue;
    std::shared_ptr<Job> current;
    bool ownerGone = false; // the thread it served has ended: it ends when its queue is empty
};

struct Shared
{
    std::mutex mutex;             // guards the workers, their queues and every job
    std::condition_variable done; // some job is done
    std::map<Key, std::shared_ptr<Worker>> workers;
};

// Never destroyed: the files' threads may still use it while the program ends.
Shared *g_shared = new Shared;

// A forked child has none of its parent's threads: it starts with no file threads of its own
// instead of queueing its requests for threads that are not there (its parent's may be locked
// in the middle of a request, so the old record is left as it is).
[[maybe_unused]] const int g_forkHandler =
    ::pthread_atfork(nullptr, nullptr, [] { g_shared = new Shared; });

Shared &g()
{
    return *g_shared;
}

void perform(Job &job)
{
    if (job.kind == Job::Kind::Close) {
        ::close(job.fd);
        return;
    }
    int r;
    do
        r = ::fcntl(job.fd, F_OFD_SETLK, &job.lock);
    while (r != 0 && errno == EINTR);
    if (r != 0 && (errno == EAGAIN || errno == EACCES)) {
        // Another open file holds a lock: the kernel hands it over the moment it is let go (a
        // copy that polled for it could be passed over again and again by one that takes it
        // often).
        {
            const std::lock_guard guard(g().mutex);
            job.phase = Job::Phase::Locked;
        }
        do
            r = ::fcntl(job.fd, F_OFD_SETLKW, &job.lock);
        while (r != 0 && errno == EINTR);
    }
    job.result = r;
    job.error = r == 0 ? 0 : errno;
}

void run(Key key, std::shared_ptr<Worker> worker)
{
    std::unique_lock guard(g().mutex);
    for (;;) {
        worker->work.wait_for(guard, IdleEnd,
                              [&worker] { return !worker->queue.empty() || worker->ownerGone; });
        if (worker->queue.empty()) {
            g().workers.erase(key);
            return;
        }
        std::shared_ptr<Job> job = worker->queue.front();
        worker->queue.pop_front();
        worker->current = job;
        job->phase = Job::Phase::Asking;
        guard.unlock();
        perform(*job);
        guard.lock();
        job->phase = Job::Phase::Done;
        worker->current.reset();
        g().done.notify_all();
        if (job->abandoned && job->kind == Job::Kind::Lock) {
            guard.unlock();
            ::close(job->fd); // and with it the lock, if the request took it after all
            guard.lock();
        }
    }
}

// Tells the files' threads of a thread that ends to end too, once their queues are empty.
struct Owner
{
    ~Owner()
    {
        const std::lock_guard guard(g().mutex);
        for (auto &[key, worker] : g().workers) {
            if (std::get<2>(key) == std::this_thread::get_id()) {
                worker->ownerGone = true;
                worker->work.notify_one();
            }
        }
    }
};
thread_local Owner t_owner;

Key keyOf(dev_t device, ino_t inode)
{
    (void)&t_owner; // made with the thread's first request
    return Key(device, inode, std::this_thread::get_id());
}

// Queues the job on its file's thread, making the thread when there is none. False when no
// thread can be made (errno is set then).
bool submit(const std::shared_ptr<Job> &job)
{
    struct stat st = {};
    const Key key = ::fstat(job->fd, &st) == 0 ? keyOf(st.st_dev, st.st_ino) : keyOf(0, 0);
    job->key = key;
    const std::lock_guard guard(g().mutex);
    std::shared_ptr<Worker> &worker = g().workers[key];
    if (!worker) {
        auto made = std::make_shared<Worker>();
        try {
            std::thread(run, key, made).detach();
        } catch (const std::system_error &) {
            g().workers.erase(key);
            errno = ENOMEM; // no thread to spare: the system is out of its resources
            return false;
        }
        worker = made;
    }
    job->worker = worker.get();
    worker->queue.push_back(job);
    worker->work.notify_one();
    return true;
}

std::chrono::milliseconds remaining(const QDeadlineTimer &deadline)
{
    return std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
}

// Waits for the job until the deadline; whether it is done. Never on the window's thread: the
// high-score file's owner asks from a thread of its own.
bool waitFor(const std::shared_ptr<Job> &job, const QDeadlineTimer &deadline)
{
    std::unique_lock guard(g().mutex);
    return g().done.wait_for(guard, remaining(deadline),
                             [&job] { return job->phase == Job::Phase::Done; });
}

// The job of a request taken over with takeOver(), whose descriptor is fd.
std::shared_ptr<Job> takenOver(int fd)
{
    const std::lock_guard guard(g().mutex);
    for (const auto &[key, worker] : g().workers) {
        if (worker->current && worker->current->fd == fd && worker->current->locks)
            return worker->current;
        for (const std::shared_ptr<Job> &job : worker->queue)
            if (job->fd == fd && job->locks)
                return job;
    }
    return {};
}

} // namespace

int takeOver(dev_t device, ino_t inode)
{
    const std::lock_guard guard(g().mutex);
    const auto found = g().workers.find(keyOf(device, inode));
    if (found == g().workers.end())
        return -1;
    Worker &worker = *found->second;
    std::vector<std::shared_ptr<Job>> jobs(worker.queue.begin(), worker.queue.end());
    if (worker.current)
        jobs.insert(jobs.begin(), worker.current);
    for (const std::shared_ptr<Job> &job : jobs) {
        // Not one that its thread is closing already, nor one that is over.
        const bool asking = job->phase == Job::Phase::Queued ||
                            (job->kind == Job::Kind::Lock && job->phase != Job::Phase::Done);
        if (job->locks && job->abandoned && job->lock.l_type == F_WRLCK && asking) {
            job->abandoned = false;
            if (job->phase == Job::Phase::Queued)
                job->kind = Job::Kind::Lock; // back from a close to the request it was
            return job->fd;
        }
    }
    return -1;
}

Outcome lockWhole(int fd, bool write, const QDeadlineTimer &deadline)
{
    std::shared_ptr<Job> job = takenOver(fd);
    if (!job) {
        job = std::make_shared<Job>();
        job->fd = fd;
        job->locks = true;
        job->lock.l_type = write ? F_WRLCK : F_RDLCK;
        job->lock.l_whence = SEEK_SET;
        job->lock.l_start = 0;
        job->lock.l_len = 0; // to the end of the file, however far it grows
        if (!submit(job)) {
            // No thread to ask on: a lock that is free is taken here all the same, without
            // waiting; one that is not cannot be waited for.
            const int error = errno;
            if (::fcntl(fd, F_OFD_SETLK, &job->lock) == 0)
                return Outcome::Held;
            if (errno != EAGAIN && errno != EACCES)
                return Outcome::Unsupported;
            errno = error;
            return Outcome::Failed;
        }
    }
    if (waitFor(job, deadline)) {
        if (job->result == 0)
            return Outcome::Held;
        return Outcome::Unsupported; // a file system that keeps no locks: used as it is
    }
    const std::lock_guard guard(g().mutex);
    if (job->phase == Job::Phase::Done) // answered in the moment the wait ended
        return job->result == 0 ? Outcome::Held : Outcome::Unsupported;
    job->abandoned = true;
    if (job->phase != Job::Phase::Queued)
        return job->phase == Job::Phase::Locked ? Outcome::Locked : Outcome::NoAnswer;
    // Still in the queue, behind a request that is not answered either, or that waits for
    // another's lock. It need not ask any more: its file is only to be closed, in its turn (a
    // close, too, may wait for the file system).
    job->kind = Job::Kind::Close;
    const Job *ahead = job->worker->current.get();
    return ahead && ahead->phase == Job::Phase::Locked ? Outcome::Locked : Outcome::NoAnswer;
}

void close(int fd, const QDeadlineTimer &deadline)
{
    if (fd < 0)
        return;
    // A file's thread that waits for a lock (a request given up on) may wait for this very
    // one: a close queued behind it would never come.
    bool waitsForLock = false;
    struct stat st = {};
    if (::fstat(fd, &st) == 0) {
        const std::lock_guard guard(g().mutex);
        const auto found = g().workers.find(keyOf(st.st_dev, st.st_ino));
        waitsForLock = found != g().workers.end() && found->second->current &&
                       found->second->current->phase == Job::Phase::Locked;
    }
    if (waitsForLock) {
        ::close(fd);
        return;
    }
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Close;
    job->fd = fd;
    if (!submit(job)) {
        ::close(fd); // no thread to spare: here, then
        return;
    }
    waitFor(job, deadline);
}

} // namespace filelock
