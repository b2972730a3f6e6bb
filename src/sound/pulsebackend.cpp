// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module, on PulseAudio's protocol (PulseAudio, or PipeWire's PulseAudio server). On
// PulseAudio each cue is uploaded once to the server's sample cache and played from there with
// one small request, which the server mixes in at once. On PipeWire a cached sample starts a new
// stream at each play, which the session manager must link first (20 ms and more); there the
// cues are held in memory and written into one playback stream of our own with a small target
// latency, kept linked and corked while quiet, so that an idle game costs the server nothing.
// The connection lives on a thread of its own, so that a slow or hung server never holds up the
// game's window. A server that goes away (restarted, as players do when a device misbehaves) is
// looked for again with a growing pause, and once it is back the cues sound again.
#include "system/soundbackend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pulse/pulseaudio.h>
#include <thread>

#include "sound/wavfile.h"
#include "system/logging.h"
#include "system/regularfile.h"

namespace {

// How cues reach the server. The bench builds a module for each path to compare them on one
// server; the game's own module picks by the server it finds.
enum class Path { Unknown, Cache, Stream };
#ifndef VEROREZ_FORCED_SOUND_PATH
#define VEROREZ_FORCED_SOUND_PATH Unknown
#endif
constexpr Path ForcedPath = Path::VEROREZ_FORCED_SOUND_PATH;

// The stream's target latency: PipeWire's PulseAudio server grants no less than 256 frames
// (5.3 ms at 48 kHz) and runs its graph at that while the stream plays.
constexpr pa_usec_t StreamLatencyUsec = 5000;
// How long the stream stays uncorked after a cue's end, for the server's buffer to play out.
constexpr pa_usec_t StreamTailUsec = 250000;
// The most written ahead at once; the rest of a longer cue as the server asks for it.
constexpr size_t StreamWriteAhead = 2 * 1024 * 1024;
// The pause before looking for a lost server again: the first is short, as a restarted server is
// back within a second; each next one doubles, up to the longest, so that a server gone for
// good costs a failed connection a second and a returning one sounds within that second.
constexpr pa_usec_t FirstRetryUsec = 100000;
constexpr pa_usec_t LongestRetryUsec = 1000000;

// How the game shows in the desktop's mixer.
void nameTheGame(pa_proplist *p)
{
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Verorez");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "org.verorez.verorez");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "verorez");
    pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "game");
}

pa_sample_format_t serverFormat(wavfile::SampleFormat f)
{
    switch (f) {
    case wavfile::SampleFormat::U8:
        return PA_SAMPLE_U8;
    case wavfile::SampleFormat::S16LE:
        return PA_SAMPLE_S16LE;
    case wavfile::SampleFormat::S24LE:
        return PA_SAMPLE_S24LE;
    case wavfile::SampleFormat::S32LE:
        return PA_SAMPLE_S32LE;
    case wavfile::SampleFormat::Float32LE:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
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

class PulseBackend final : public SoundBackend
{
public:
    PulseBackend()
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
        stopCurrent();
        ++m_cue;
        Sample *s = sample(path);
        if (m_failed || s->state == Sample::Bad) {
            QApplication::beep();
            return;
        }
        if (s->state == Sample::Ready)
            start(*s);
        else
            s->dueCue = m_cue; // played once uploaded, unless another cue came first
    }

private:
    struct Lock
    {
        explicit Lock(pa_threaded_mainloop *l) : loop(l) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop *loop;
    };

    struct Sample
    {
        enum State { Reading, Waiting, Uploading, Ready, Bad };
        PulseBackend *owner = nullptr;
        QString path;
        QByteArray file;
        wavfile::Pcm pcm;
        QByteArray name; // in the server's cache
        State state = Waiting;
        qsizetype written = 0;
        quint64 dueCue = 0; // the cue to play once uploaded, 0 for none
    };

    // A play the server has not answered yet. The backend owns it: a server that stops answering
    // (stopped, or hung) never calls back, and the requests still waiting are freed with the
    // backend at the disconnect.
    struct Request
    {
        PulseBackend *owner;
        quint64 cue;
        Sample *sample;
        std::list<Request>::iterator self;
    };

    // The sample for a file, read at its first use; never null. Called with the lock held. The
    // file is read on the reader's thread, so that no file, however slow, holds up the game's
    // window; the sample waits in Reading until then.
    Sample *sample(const QString &path)
    {
        auto it = m_samples.find(path);
        if (it == m_samples.end()) {
            Sample s;
            s.owner = this;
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
        if (m_path != Path::Unknown && pa_context_get_state(m_context) == PA_CONTEXT_READY) {
            prepare(s);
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

    // Readies a sample for its first play on the path chosen for this server.
    void prepare(Sample &s)
    {
        if (m_path == Path::Cache) {
            upload(s);
            return;
        }
        s.state = Sample::Ready; // the file stays in memory, written at each play
        out(s.pcm);              // linked now, so that the first play waits for nothing
        if (s.dueCue != 0 && s.dueCue == m_cue)
            start(s);
        s.dueCue = 0;
    }

    void upload(Sample &s)
    {
        const pa_sample_spec format{serverFormat(s.pcm.format), static_cast<uint32_t>(s.pcm.rate),
                                    static_cast<uint8_t>(s.pcm.channels)};
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        pa_stream *stream =
            pa_stream_new_with_proplist(m_context, s.name.constData(), &format, nullptr, props);
        pa_proplist_free(props);
        if (!stream) {
            refused(s);
            return;
        }
        s.state = Sample::Uploading;
        s.written = 0;
        pa_stream_set_state_callback(stream, &PulseBackend::onUploadState, &s);
        pa_stream_set_write_callback(stream, &PulseBackend::onUploadWrite, &s);
        if (pa_stream_connect_upload(stream, static_cast<size_t>(s.pcm.size)) < 0) {
            refused(s);
            pa_stream_unref(stream);
        }
    }

    // The server would not keep a copy of the cue: said, unless the whole connection is gone,
    // which is said once for all the cues; then the cue is uploaded again once it is back.
    void refused(Sample &s)
    {
        if (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            s.state = Sample::Waiting;
            return;
        }
        s.state = Sample::Bad;
        s.file = QByteArray();
        qCWarning(lcVerorez, "%s",
                  qUtf8Printable(QCoreApplication::translate(
                                     "sound", "the sound server took no copy of the sound "
                                              "cue %1 (%2); it will beep")
                                     .arg(s.path, QString::fromLocal8Bit(
                                                      pa_strerror(pa_context_errno(m_context))))));
    }

    void start(Sample &s)
    {
        if (m_path == Path::Stream) {
            startOnStream(s);
            return;
        }
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, s.name.constData());
        Request &request = m_requests.emplace_back(Request{this, m_cue, &s, {}});
        request.self = std::prev(m_requests.end());
        pa_operation *op = pa_context_play_sample_with_proplist(m_context, s.name.constData(),
                                                                nullptr, PA_VOLUME_NORM, props,
                                                                &PulseBackend::onStarted, &request);
        pa_proplist_free(props);
        if (op)
            pa_operation_unref(op);
        else
            m_requests.erase(request.self);
    }

    void stopCurrent()
    {
        if (m_playingOut) {
            // Left uncorked: the next cue most likely goes into the same stream at once, and
            // its quiet timer corks it otherwise.
            silence(*m_playingOut, false);
            m_playingOut = nullptr;
        }
        if (m_playing == PA_INVALID_INDEX)
            return;
        if (pa_operation *op = pa_context_kill_sink_input(m_context, m_playing, nullptr, nullptr))
            pa_operation_unref(op);
        m_playing = PA_INVALID_INDEX;
    }

    // ---- the stream of our own (PipeWire) --------------------------------------------------

    // One playback stream per sample format: a stream has one, and the game's cues share one.
    struct Out
    {
        PulseBackend *owner = nullptr;
        pa_stream *stream = nullptr;
        bool ready = false;
        bool corked = true;
        const Sample *playing = nullptr; // the cue being written, until all of it is
        qsizetype written = 0;
        Sample *due = nullptr; // to play once the stream is ready, with the cue's number
        quint64 dueCue = 0;
        pa_time_event *quiet = nullptr; // corks the stream once the cue has played out
        wavfile::Pcm pcm;               // the format it was made for
    };

    static QByteArray formatKey(const wavfile::Pcm &pcm)
    {
        return QByteArray::number(int(pcm.format)) + '/' + QByteArray::number(pcm.rate) + '/' +
               QByteArray::number(pcm.channels);
    }

    // The stream for a format, made and connected corked at its first use; null when the server
    // refuses one.
    Out *out(const wavfile::Pcm &pcm)
    {
        Out &o = m_outs[formatKey(pcm)];
        if (o.stream)
            return &o;
        o.owner = this;
        o.ready = false;
        o.corked = true;
        o.pcm = pcm;
        const pa_sample_spec format{serverFormat(pcm.format), static_cast<uint32_t>(pcm.rate),
                                    static_cast<uint8_t>(pcm.channels)};
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Verorez");
        o.stream = pa_stream_new_with_proplist(m_context, "Verorez", &format, nullptr, props);
        pa_proplist_free(props);
        if (!o.stream)
            return nullptr;
        pa_stream_set_state_callback(o.stream, &PulseBackend::onOutState, &o);
        pa_stream_set_write_callback(o.stream, &PulseBackend::onOutWrite, &o);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(StreamLatencyUsec, &format));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(o.stream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
            pa_stream_unref(o.stream);
            o.stream = nullptr;
            return nullptr;
        }
        return &o;
    }

    void startOnStream(Sample &s)
    {
        Out *o = out(s.pcm);
        if (!o) {
            m_beeper->beepSoon();
            return;
        }
        if (!o->ready) {
            o->due = &s;
            o->dueCue = m_cue;
            return;
        }
        // Whatever the stream still holds goes; the cue is written where the server reads next.
        if (pa_operation *op = pa_stream_flush(o->stream, nullptr, nullptr))
            pa_operation_unref(op);
        o->playing = &s;
        o->written = 0;
        feed(*o, PA_SEEK_RELATIVE_ON_READ);
        if (o->corked) {
            o->corked = false;
            if (pa_operation *op = pa_stream_cork(o->stream, 0, nullptr, nullptr))
                pa_operation_unref(op);
        }
        // A cue shorter than the stream's start threshold starts as well.
        if (pa_operation *op = pa_stream_trigger(o->stream, nullptr, nullptr))
            pa_operation_unref(op);
        m_playingOut = o;
        const pa_sample_spec format{serverFormat(s.pcm.format), static_cast<uint32_t>(s.pcm.rate),
                                    static_cast<uint8_t>(s.pcm.channels)};
        const pa_usec_t due = pa_rtclock_now() +
                              pa_bytes_to_usec(static_cast<uint64_t>(s.pcm.size), &format) +
                              StreamTailUsec;
        if (o->quiet)
            pa_context_rttime_restart(m_context, o->quiet, due);
        else
            o->quiet = pa_context_rttime_new(m_context, due, &PulseBackend::onOutQuiet, o);
    }

    // Writes what is left of the cue, ahead of the server's reading as far as it takes it.
    static void feed(Out &o, pa_seek_mode_t seek)
    {
        if (!o.playing)
            return;
        const Sample &s = *o.playing;
        const size_t left = static_cast<size_t>(s.pcm.size - o.written);
        const size_t n =
            std::min(left, seek == PA_SEEK_RELATIVE_ON_READ
                               ? StreamWriteAhead
                               : std::min(StreamWriteAhead, pa_stream_writable_size(o.stream)));
        if (n > 0 && pa_stream_write(o.stream, s.file.constData() + s.pcm.offset + o.written, n,
                                     nullptr, 0, seek) == 0)
            o.written += static_cast<qsizetype>(n);
        if (o.written >= s.pcm.size)
            o.playing = nullptr;
    }

    // Cut off: the stream drops what it holds, and is corked if asked.
    void silence(Out &o, bool cork)
    {
        o.playing = nullptr;
        if (!o.stream || !o.ready)
            return;
        if (pa_operation *op = pa_stream_flush(o.stream, nullptr, nullptr))
            pa_operation_unref(op);
        if (cork && !o.corked) {
            o.corked = true;
            if (pa_operation *op = pa_stream_cork(o.stream, 1, nullptr, nullptr))
                pa_operation_unref(op);
        }
    }

    static void onOutState(pa_stream *stream, void *out)
    {
        auto *o = static_cast<Out *>(out);
        PulseBackend *b = o->owner;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            o->ready = true;
            if (o->due && o->dueCue == b->m_cue)
                b->startOnStream(*o->due);
            o->due = nullptr;
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: {
            const bool connected = pa_context_get_state(b->m_context) == PA_CONTEXT_READY;
            const bool worked = o->ready;
            // The latest cue, if this stream held it: waiting for it, or being written to it.
            Sample *cue = o->due && o->dueCue == b->m_cue      ? o->due
                          : o->playing && b->m_playingOut == o ? const_cast<Sample *>(o->playing)
                                                               : nullptr;
            o->due = nullptr;
            o->playing = nullptr;
            o->ready = false;
            if (b->m_playingOut == o)
                b->m_playingOut = nullptr;
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            o->stream = nullptr;
            if (!connected)
                break;
            // One that worked and then failed while the server is there (PipeWire re-linking
            // its graph just after it came back) is made again at once, and the latest cue plays
            // on it; one that never worked is made again at the next cue, and a cue that was
            // waiting for it beeps.
            if (worked) {
                if (Out *again = b->out(o->pcm)) {
                    if (cue) {
                        again->due = cue;
                        again->dueCue = b->m_cue;
                    }
                    break;
                }
            }
            if (cue)
                b->m_beeper->beepSoon();
            break;
        }
        default:
            break;
        }
    }

    static void onOutWrite(pa_stream *, size_t, void *out)
    {
        feed(*static_cast<Out *>(out), PA_SEEK_RELATIVE);
    }

    static void onOutQuiet(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *out)
    {
        auto *o = static_cast<Out *>(out);
        if (o->playing) { // a long cue still being written: look again later
            pa_context_rttime_restart(o->owner->m_context, o->quiet,
                                      pa_rtclock_now() + StreamTailUsec);
            return;
        }
        if (o->owner->m_playingOut == o)
            o->owner->m_playingOut = nullptr;
        o->owner->silence(*o, true);
    }

    // Which path suits the server: PipeWire announces itself in its name.
    static void onServerInfo(pa_context *, const pa_server_info *info, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        if (ForcedPath != Path::Unknown)
            b->m_path = ForcedPath;
        else
            b->m_path = info && info->server_name && std::strstr(info->server_name, "PipeWire")
                            ? Path::Stream
                            : Path::Cache;
        for (auto &[path, s] : b->m_samples)
            if (s.state == Sample::Waiting)
                b->prepare(s);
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
        for (auto &[key, out] : m_outs) {
            if (out.quiet)
                pa_threaded_mainloop_get_api(m_loop)->time_free(out.quiet);
            out.quiet = nullptr;
            out.playing = nullptr;
            out.due = nullptr;
            out.ready = false;
            if (out.stream) {
                pa_stream_set_state_callback(out.stream, nullptr, nullptr);
                pa_stream_set_write_callback(out.stream, nullptr, nullptr);
                pa_stream_disconnect(out.stream);
                pa_stream_unref(out.stream);
                out.stream = nullptr;
            }
        }
        m_playingOut = nullptr;
        m_playing = PA_INVALID_INDEX;
        // Our own disconnect is no failure to tell the player about; the requests it still
        // waited on are cancelled with it and never called back.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
        m_requests.clear();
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
        b->m_path = Path::Unknown;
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
        m_saidSuspended = false;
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

    static void onUploadWrite(pa_stream *stream, size_t wanted, void *sample)
    {
        auto *s = static_cast<Sample *>(sample);
        const qsizetype n =
            std::min<qsizetype>(static_cast<qsizetype>(wanted), s->pcm.size - s->written);
        if (n > 0) {
            pa_stream_write(stream, s->file.constData() + s->pcm.offset + s->written,
                            static_cast<size_t>(n), nullptr, 0, PA_SEEK_RELATIVE);
            s->written += n;
        }
        if (s->written == s->pcm.size) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_finish_upload(stream);
        }
    }

    static void onUploadState(pa_stream *stream, void *sample)
    {
        auto *s = static_cast<Sample *>(sample);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_TERMINATED: // the upload is finished
            s->state = Sample::Ready;
            break;
        case PA_STREAM_FAILED:
            s->owner->refused(*s);
            break;
        default:
            return;
        }
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        // The file stays in memory: a server that restarts has lost its cache.
        PulseBackend *b = s->owner;
        if (s->dueCue != 0 && s->dueCue == b->m_cue) {
            if (s->state == Sample::Ready)
                b->start(*s);
            else if (s->state == Sample::Bad)
                b->m_beeper->beepSoon();
            else
                return; // the connection is gone: played once it is back, unless another came
        }
        s->dueCue = 0;
    }

    static void onStarted(pa_context *, uint32_t index, void *request)
    {
        auto *r = static_cast<Request *>(request);
        PulseBackend *b = r->owner;
        if (index == PA_INVALID_INDEX) {
            if (r->cue == b->m_cue)
                b->m_beeper->beepSoon();
            b->notStarted(*r->sample);
        } else if (r->cue == b->m_cue) {
            b->m_playing = index;
            b->m_saidSuspended = false;
        } else if (pa_operation *op =
                       pa_context_kill_sink_input(b->m_context, index, nullptr, nullptr)) {
            pa_operation_unref(op); // a newer cue came while this one was being started
        }
        b->m_requests.erase(r->self);
    }

    // A play the server refused: the cue beeps, and the reason is said when the player can act
    // on it. The server gives one reason for every refusal (no such entity), so the output is
    // asked for what it is doing. A suspended one (suspended by hand, or by a mixer) takes no new
    // sound until it is resumed: said once while it lasts. Otherwise the cue is most likely gone
    // from the server's cache (another program may have removed it), and is uploaded again.
    void notStarted(Sample &s)
    {
        if (pa_operation *op = pa_context_get_sink_info_by_name(m_context, "@DEFAULT_SINK@",
                                                                &PulseBackend::onOutput, &s))
            pa_operation_unref(op);
    }

    static void onOutput(pa_context *, const pa_sink_info *info, int eol, void *sample)
    {
        if (eol != 0 || !info)
            return;
        auto *s = static_cast<Sample *>(sample);
        PulseBackend *b = s->owner;
        if (info->state == PA_SINK_SUSPENDED) {
            if (b->m_saidSuspended)
                return;
            b->m_saidSuspended = true;
            qCWarning(lcVerorez, "%s",
                      qUtf8Printable(QCoreApplication::translate(
                                         "sound", "the sound output %1 is suspended; the cues "
                                                  "will beep until it is resumed")
                                         .arg(QString::fromUtf8(info->name))));
        } else if (s->state == Sample::Ready && !s->file.isEmpty()) {
            s->state = Sample::Waiting;
            b->prepare(*s);
        }
    }

    std::unique_ptr<Beeper> m_beeper;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::map<QString, Sample> m_samples; // node-based: callbacks keep pointers to samples
    std::list<Request> m_requests;       // node-based too: the server holds pointers to them
    quint64 m_cue = 0;                   // the number of the latest cue asked for
    uint32_t m_playing = PA_INVALID_INDEX;
    Path m_path = Path::Unknown;      // known once the server has said what it is
    std::map<QByteArray, Out> m_outs; // node-based: callbacks keep pointers to them
    Out *m_playingOut = nullptr;
    bool m_failed = false;   // no connection: every cue beeps
    bool m_saidLost = false; // the loss was said, and its end will be
    bool m_saidSuspended = false;
    bool m_wasReady = false;          // the present connection was up once
    pa_time_event *m_retry = nullptr; // the next look for a lost server
    pa_usec_t m_retryUsec = FirstRetryUsec;
    std::shared_ptr<Reader> m_reader;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *verorez_create_sound_backend()
{
    return new PulseBackend;
}
