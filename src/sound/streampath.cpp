// SPDX-License-Identifier: GPL-3.0-or-later
// A playback stream of the game's own, for PipeWire: there a cached sample starts a new stream
// at each play, which the session manager must link first (20 ms and more). The cues are held
// in memory and written into one stream per sample format, with a small target latency, kept
// linked and corked while quiet, so that an idle game costs the server nothing.
#include <algorithm>
#include <map>

#include "sound/cuepath.h"

namespace sound {
namespace {

// The stream's target latency: PipeWire's PulseAudio server grants no less than 256 frames
// (5.3 ms at 48 kHz) and runs its graph at that while the stream plays.
constexpr pa_usec_t StreamLatencyUsec = 5000;
// How long the stream stays uncorked after a cue's end, for the server's buffer to play out.
constexpr pa_usec_t StreamTailUsec = 250000;
// The most written ahead at once; the rest of a longer cue as the server asks for it.
constexpr size_t StreamWriteAhead = 2 * 1024 * 1024;

class StreamPath final : public CuePath
{
public:
    explicit StreamPath(CueHost &host) : m_host(host) {}

    void prepare(Sample &s) override
    {
        s.state = Sample::Ready; // the file stays in memory, written at each play
        out(s.pcm);              // linked now, so that the first play waits for nothing
        if (s.dueCue != 0 && s.dueCue == m_host.latestCue())
            start(s);
        s.dueCue = 0;
    }

    void start(Sample &s) override
    {
        Out *o = out(s.pcm);
        if (!o) {
            m_host.beepSoon();
            return;
        }
        if (!o->ready) {
            o->due = &s;
            o->dueCue = m_host.latestCue();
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
        const pa_sample_spec format = serverSpec(s.pcm);
        const pa_usec_t due = pa_rtclock_now() +
                              pa_bytes_to_usec(static_cast<uint64_t>(s.pcm.size), &format) +
                              StreamTailUsec;
        if (o->quiet)
            pa_context_rttime_restart(m_host.context(), o->quiet, due);
        else
            o->quiet = pa_context_rttime_new(m_host.context(), due, &StreamPath::onQuiet, o);
    }

    void stopCurrent() override
    {
        if (!m_playingOut)
            return;
        // Left uncorked: the next cue most likely goes into the same stream at once, and its
        // quiet timer corks it otherwise.
        silence(*m_playingOut, false);
        m_playingOut = nullptr;
    }

    void drop() override
    {
        for (auto &[key, o] : m_outs) {
            if (o.quiet)
                m_host.api()->time_free(o.quiet);
            o.quiet = nullptr;
            o.playing = nullptr;
            o.due = nullptr;
            o.ready = false;
            if (o.stream) {
                pa_stream_set_state_callback(o.stream, nullptr, nullptr);
                pa_stream_set_write_callback(o.stream, nullptr, nullptr);
                pa_stream_disconnect(o.stream);
                pa_stream_unref(o.stream);
                o.stream = nullptr;
            }
        }
        m_playingOut = nullptr;
    }

private:
    // One playback stream per sample format: a stream has one, and the game's cues share one.
    struct Out
    {
        StreamPath *path = nullptr;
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
        o.path = this;
        o.ready = false;
        o.corked = true;
        o.pcm = pcm;
        const pa_sample_spec format = serverSpec(pcm);
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Verorez");
        o.stream =
            pa_stream_new_with_proplist(m_host.context(), "Verorez", &format, nullptr, props);
        pa_proplist_free(props);
        if (!o.stream)
            return nullptr;
        pa_stream_set_state_callback(o.stream, &StreamPath::onState, &o);
        pa_stream_set_write_callback(o.stream, &StreamPath::onWrite, &o);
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
    static void silence(Out &o, bool cork)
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

    static void onState(pa_stream *stream, void *out)
    {
        auto *o = static_cast<Out *>(out);
        StreamPath *p = o->path;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            o->ready = true;
            if (o->due && o->dueCue == p->m_host.latestCue())
                p->start(*o->due);
            o->due = nullptr;
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: {
            const bool connected = pa_context_get_state(p->m_host.context()) == PA_CONTEXT_READY;
            const bool worked = o->ready;
            // The latest cue, if this stream held it: waiting for it, or being written to it.
            Sample *cue = o->due && o->dueCue == p->m_host.latestCue() ? o->due
                          : o->playing && p->m_playingOut == o ? const_cast<Sample *>(o->playing)
                                                               : nullptr;
            o->due = nullptr;
            o->playing = nullptr;
            o->ready = false;
            if (p->m_playingOut == o)
                p->m_playingOut = nullptr;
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
                if (Out *again = p->out(o->pcm)) {
                    if (cue) {
                        again->due = cue;
                        again->dueCue = p->m_host.latestCue();
                    }
                    break;
                }
            }
            if (cue)
                p->m_host.beepSoon();
            break;
        }
        default:
            break;
        }
    }

    static void onWrite(pa_stream *, size_t, void *out)
    {
        feed(*static_cast<Out *>(out), PA_SEEK_RELATIVE);
    }

    static void onQuiet(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *out)
    {
        auto *o = static_cast<Out *>(out);
        StreamPath *p = o->path;
        if (o->playing) { // a long cue still being written: look again later
            pa_context_rttime_restart(p->m_host.context(), o->quiet,
                                      pa_rtclock_now() + StreamTailUsec);
            return;
        }
        if (p->m_playingOut == o)
            p->m_playingOut = nullptr;
        silence(*o, true);
    }

    CueHost &m_host;
    std::map<QByteArray, Out> m_outs; // node-based: callbacks keep pointers to them
    Out *m_playingOut = nullptr;
};

} // namespace

std::unique_ptr<CuePath> makeStreamPath(CueHost &host)
{
    return std::make_unique<StreamPath>(host);
}

} // namespace sound
