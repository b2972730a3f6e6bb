// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module, on PulseAudio's protocol (PulseAudio, or PipeWire's PulseAudio server): the
// connection, the cue files, and the path each server gets (cuepath.h). The connection lives on
// a thread of its own, so that a slow or hung server never holds up the game's window. A server
// that goes away (restarted, as players do when a device misbehaves) is looked for again with a
// growing pause, and once it is back the cues sound again.
#include "system/soundbackend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pulse/pulseaudio.h>
#include <thread>

#include "sound/cuepath.h"
#include "sound/wavfile.h"
#include "system/logging.h"
#include "system/regularfile.h"

namespace sound {

void nameTheGame(pa_proplist *p)
{
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Verorez");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "org.verorez.verorez");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "verorez");
    pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "game");
}

pa_sample_spec serverSpec(const wavfile::Pcm &pcm)
{
    pa_sample_format_t format = PA_SAMPLE_INVALID;
    switch (pcm.format) {
    case wavfile::SampleFormat::U8:
        format = PA_SAMPLE_U8;
        break;
    case wavfile::SampleFormat::S16LE:
        format = PA_SAMPLE_S16LE;
        break;
    case wavfile::SampleFormat::S24LE:
        format = PA_SAMPLE_S24LE;
        break;
    case wavfile::SampleFormat::S32LE:
        format = PA_SAMPLE_S32LE;
        break;
    case wavfile::SampleFormat::Float32LE:
        format = PA_SAMPLE_FLOAT32LE;
        break;
    }
    return {format, static_cast<uint32_t>(pcm.rate), static_cast<uint8_t>(pcm.channels)};
}

namespace {

// The pause before looking for a lost server again: the first is short, as a restarted server is
// back within a second; each next one doubles, up to the longest, so that a server gone for
// good costs a failed connection a second and a returning one sounds within that second.
constexpr pa_usec_t FirstRetryUsec = 100000;
constexpr pa_usec_t LongestRetryUsec = 1000000;

// The path for a server: PipeWire announces itself in its name. VEROREZ_SOUND_PATH ("cache" or
// "stream") picks one on any server, for the bench that compares the two on one server.
PathKind pathFor(const char *serverName, const QByteArray &asked)
{
    if (asked == "cache")
        return PathKind::Cache;
    if (asked == "stream")
        return PathKind::Stream;
    return serverName && std::strstr(serverName, "PipeWire") ? PathKind::Stream : PathKind::Cache;
}

// Sounds the default beep on the window's thread, for the connection's thread that finds a cue
// cannot sound. A plain event, made and deleted by Qt alone: a queued lambda would be built by
// the connection's thread and destroyed by the window's thread in code of this module, handed
// over through Qt's event queue, whose lock a thread checker cannot see.
class Beeper final : public QObject
{
public:
    static constexpr QEvent::Type BeepEvent = QEvent::Type(QEvent::User + 2317);
    void beepSoon() { QCoreApplication::postEvent(this, new QEvent(BeepEvent)); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != BeepEvent)
            return QObject::event(e);
        QApplication::beep();
        return true;
    }
};

class PulseBackend final : public SoundBackend, private CueHost
{
public:
    PulseBackend() : m_askedPath(qgetenv("VEROREZ_SOUND_PATH"))
    {
        // Made on the window's thread (the module is created there), and kept to it.
        m_beeper = std::make_unique<Beeper>();
        if (QCoreApplication *app = QCoreApplication::instance())
            m_beeper->moveToThread(app->thread());
        m_loop = pa_threaded_mainloop_new();
        pa_threaded_mainloop_set_name(m_loop, "verorez-sound");
        connectToServer();
        pa_threaded_mainloop_start(m_loop);
        startReader();
    }

    ~PulseBackend() override
    {
        stopReader();
        pa_threaded_mainloop_stop(m_loop);
        if (m_retry)
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        dropConnection();
        pa_threaded_mainloop_free(m_loop);
    }

    void preload(const QStringList &paths) override
    {
        for (const QString &path : paths) {
            Lock lock(m_loop);
            sample(path);
        }
    }

    void play(const QString &path) override
    {
        Lock lock(m_loop);
        // A new cue cuts off the one still playing, also when it is only the beep.
        if (m_path)
            m_path->stopCurrent();
        ++m_cue;
        Sample *s = sample(path);
        if (m_failed || s->state == Sample::Bad) {
            QApplication::beep();
            return;
        }
        if (s->state == Sample::Ready && m_path)
            m_path->start(*s);
        else
            s->dueCue = m_cue; // played once readied, unless another cue came first
    }

private:
    struct Lock
    {
        explicit Lock(pa_threaded_mainloop *l) : loop(l) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop *loop;
    };

    // ---- what the paths ask of the backend ------------------------------------------------

    pa_context *context() const override { return m_context; }
    pa_mainloop_api *api() const override { return pa_threaded_mainloop_get_api(m_loop); }
    quint64 latestCue() const override { return m_cue; }
    void beepSoon() override { m_beeper->beepSoon(); }

    // ---- the cue files --------------------------------------------------------------------

    // The sample for a file, read at its first use; never null. Called with the lock held. The
    // file is read on the reader's thread, so that no file, however slow, holds up the game's
    // window; the sample waits in Reading until then.
    Sample *sample(const QString &path)
    {
        auto it = m_samples.find(path);
        if (it == m_samples.end()) {
            Sample s;
            s.path = path;
            s.state = Sample::Reading;
            // One name per file, so that a second game reuses the same cache entries.
            s.name = "verorez-" + QFileInfo(path).fileName().toUtf8();
            it = m_samples.emplace(path, std::move(s)).first;
            std::lock_guard queue(m_reader->queueMutex);
            m_reader->paths.push_back(path);
            m_reader->wake.notify_one();
        }
        return &it->second;
    }

    // A cue file as read on the reader's thread. Only a regular file of a sample's size is read,
    // opened so that nothing waits on it (a named pipe, a device): a cue that cannot be read
    // beeps, and says why once. Called with the lock held.
    void read(const QString &path, const regularfile::ReadResult &result)
    {
        auto it = m_samples.find(path);
        if (it == m_samples.end() || it->second.state != Sample::Reading)
            return;
        Sample &s = it->second;
        std::optional<wavfile::Pcm> pcm;
        if (result.ok) {
            s.file = result.bytes;
            pcm = wavfile::parse(s.file);
        }
        if (!pcm) {
            s.state = Sample::Bad;
            s.file = QByteArray();
            qCWarning(
                lcVerorez, "%s",
                qUtf8Printable(QCoreApplication::translate(
                                   "sound", "the sound cue %1 cannot be played (%2); it will beep")
                                   .arg(path, result.ok ? QCoreApplication::translate(
                                                              "sound", "it is not a sound file the "
                                                                       "game can play")
                                                        : result.reason)));
            if (s.dueCue != 0 && s.dueCue == m_cue)
                m_beeper->beepSoon();
            s.dueCue = 0;
            return;
        }
        s.pcm = *pcm;
        s.state = Sample::Waiting;
        if (m_path && pa_context_get_state(m_context) == PA_CONTEXT_READY) {
            m_path->prepare(s);
        } else if (m_failed && s.dueCue != 0 && s.dueCue == m_cue) {
            m_beeper->beepSoon();
            s.dueCue = 0;
        }
    }

    // ---- the reader's thread --------------------------------------------------------------

    // What the reader's thread shares with the backend. The thread is never waited for: a file
    // on a hung network mount may keep it forever, and the game must still end. It owns a share
    // of this, and hands a result to the backend only while the backend is there.
    struct Reader
    {
        std::mutex queueMutex; // paths and stop
        std::condition_variable wake;
        std::deque<QString> paths;
        bool stop = false;
        std::mutex deliverMutex; // backend
        PulseBackend *backend = nullptr;
    };

    void startReader()
    {
        m_reader = std::make_shared<Reader>();
        m_reader->backend = this;
        std::thread([reader = m_reader] {
            for (;;) {
                QString path;
                {
                    std::unique_lock queue(reader->queueMutex);
                    reader->wake.wait(queue,
                                      [&] { return reader->stop || !reader->paths.empty(); });
                    if (reader->stop)
                        return;
                    path = reader->paths.front();
                    reader->paths.pop_front();
                }
                const regularfile::ReadResult result =
                    regularfile::readWhole(path, wavfile::MaxFileBytes);
                std::lock_guard deliver(reader->deliverMutex);
                if (PulseBackend *b = reader->backend) {
                    Lock lock(b->m_loop);
                    b->read(path, result);
                }
            }
        }).detach();
    }

    void stopReader()
    {
        {
            std::lock_guard deliver(m_reader->deliverMutex);
            m_reader->backend = nullptr;
        }
        std::lock_guard queue(m_reader->queueMutex);
        m_reader->stop = true;
        m_reader->wake.notify_one();
    }

    // ---- the path, once the server has said what it is ------------------------------------

    static void onServerInfo(pa_context *, const pa_server_info *info, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        b->m_path = pathFor(info ? info->server_name : nullptr, b->m_askedPath) == PathKind::Stream
                        ? makeStreamPath(*b)
                        : makeCachePath(*b);
        for (auto &[path, s] : b->m_samples)
            if (s.state == Sample::Waiting)
                b->m_path->prepare(s);
    }

    // ---- the connection, and finding the server again ---------------------------------------

    // A new connection to the server. Never starts a server of our own: without one the cues
    // beep. Called before the loop's thread starts, or on it.
    void connectToServer()
    {
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        m_context =
            pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Verorez", props);
        pa_proplist_free(props);
        m_wasReady = false;
        pa_context_set_state_callback(m_context, &PulseBackend::onContextState, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost();
    }

    // Lets go of the connection and of all that lived on it; the cues stay in memory.
    void dropConnection()
    {
        if (m_path)
            m_path->drop();
        // Our own disconnect is no failure to tell the player about.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
        m_path.reset();
    }

    // The connection is gone, or never came: every cue beeps until the server is back, which is
    // looked for after a pause that grows. Said once, as what happened: no server to connect
    // to, or a server that closed the connection.
    void lost()
    {
        m_failed = true;
        if (!m_retry) {
            pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
            timeval at{};
            pa_timeval_add(pa_gettimeofday(&at), m_retryUsec);
            m_retry = api->time_new(api, &at, &PulseBackend::onRetry, this);
            m_retryUsec = std::min(2 * m_retryUsec, LongestRetryUsec);
        }
        if (m_saidLost)
            return;
        m_saidLost = true;
        const char *why = pa_strerror(pa_context_errno(m_context));
        if (m_wasReady)
            qCWarning(lcVerorez, "%s",
                      qUtf8Printable(QCoreApplication::translate(
                                         "sound", "the sound server closed the connection (%1); "
                                                  "the cues will beep until it is back")
                                         .arg(QString::fromLocal8Bit(why))));
        else
            qCWarning(lcVerorez, "%s",
                      qUtf8Printable(QCoreApplication::translate(
                                         "sound", "no sound server to play the cues (%1); they "
                                                  "will beep until one is there")
                                         .arg(QString::fromLocal8Bit(why))));
    }

    // Tries the server again. What the server held is gone with the old connection: each cue
    // that was readied is readied anew once the new one is up.
    static void onRetry(pa_mainloop_api *api, pa_time_event *e, const struct timeval *, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        api->time_free(e);
        b->m_retry = nullptr;
        b->dropConnection();
        for (auto &[path, s] : b->m_samples)
            if (s.state == Sample::Ready || s.state == Sample::Uploading)
                s.state = Sample::Waiting;
        b->connectToServer();
    }

    // The connection is up: the cues sound again, said once when their loss was.
    void connected()
    {
        m_wasReady = true;
        m_failed = false;
        m_retryUsec = FirstRetryUsec;
        if (m_saidLost)
            qCWarning(lcVerorez, "%s",
                      qUtf8Printable(QCoreApplication::translate(
                          "sound", "the sound server is back; the cues sound again")));
        m_saidLost = false;
    }

    // ---- on the connection's thread, with the lock held -----------------------------------

    static void onContextState(pa_context *c, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            b->connected();
            if (pa_operation *op = pa_context_get_server_info(c, &PulseBackend::onServerInfo, b))
                pa_operation_unref(op);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            b->lost();
            break;
        default:
            break;
        }
    }

    std::unique_ptr<Beeper> m_beeper;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::map<QString, Sample> m_samples; // node-based: the paths keep pointers to samples
    quint64 m_cue = 0;                   // the number of the latest cue asked for
    const QByteArray m_askedPath;        // the bench's choice of path, if any
    std::unique_ptr<CuePath> m_path;     // known once the server has said what it is
    bool m_failed = false;               // no connection: every cue beeps
    bool m_saidLost = false;             // the loss was said, and its end will be
    bool m_wasReady = false;             // the present connection was up once
    pa_time_event *m_retry = nullptr;    // the next look for a lost server
    pa_usec_t m_retryUsec = FirstRetryUsec;
    std::shared_ptr<Reader> m_reader;
};

} // namespace
} // namespace sound

extern "C" Q_DECL_EXPORT SoundBackend *verorez_create_sound_backend()
{
    return new sound::PulseBackend;
}
