// SPDX-License-Identifier: GPL-3.0-or-later
// The server's sample cache: each cue is uploaded once, then played with one small request that
// the server mixes in at once. PulseAudio's quickest path.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <list>

#include "sound/cuepath.h"
#include "system/logging.h"

namespace sound {
namespace {

class CachePath final : public CuePath
{
public:
    explicit CachePath(CueHost &host) : m_host(host) {}

    void prepare(Sample &s) override
    {
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        const pa_sample_spec format = serverSpec(s.pcm);
        pa_stream *stream = pa_stream_new_with_proplist(m_host.context(), s.name.constData(),
                                                        &format, nullptr, props);
        pa_proplist_free(props);
        if (!stream) {
            refused(s);
            return;
        }
        s.state = Sample::Uploading;
        Upload &upload = m_uploads.emplace_back(Upload{this, &s, stream, 0, {}});
        upload.self = std::prev(m_uploads.end());
        pa_stream_set_state_callback(stream, &CachePath::onUploadState, &upload);
        pa_stream_set_write_callback(stream, &CachePath::onUploadWrite, &upload);
        if (pa_stream_connect_upload(stream, static_cast<size_t>(s.pcm.size)) < 0) {
            forget(upload);
            refused(s);
        }
    }

    void start(Sample &s) override
    {
        pa_proplist *props = pa_proplist_new();
        nameTheGame(props);
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, s.name.constData());
        Request &request = m_requests.emplace_back(Request{this, m_host.latestCue(), &s, {}});
        request.self = std::prev(m_requests.end());
        pa_operation *op = pa_context_play_sample_with_proplist(
            m_host.context(), s.name.constData(), nullptr, PA_VOLUME_NORM, props,
            &CachePath::onStarted, &request);
        pa_proplist_free(props);
        if (op)
            pa_operation_unref(op);
        else
            m_requests.erase(request.self);
    }

    void stopCurrent() override
    {
        if (m_playing == PA_INVALID_INDEX)
            return;
        if (pa_operation *op =
                pa_context_kill_sink_input(m_host.context(), m_playing, nullptr, nullptr))
            pa_operation_unref(op);
        m_playing = PA_INVALID_INDEX;
    }

    void drop() override
    {
        // The requests and questions still waiting are cancelled with the connection and never
        // called back.
        m_requests.clear();
        m_asked.clear();
        // An upload still running ends with the connection: its sample is readied again on the
        // next one.
        while (!m_uploads.empty()) {
            Upload &u = m_uploads.front();
            if (u.sample->state == Sample::Uploading)
                u.sample->state = Sample::Waiting;
            forget(u);
        }
        m_playing = PA_INVALID_INDEX;
    }

private:
    // An upload under way; the path owns it, and the stream points to it.
    struct Upload
    {
        CachePath *path;
        Sample *sample;
        pa_stream *stream;
        qsizetype written;
        std::list<Upload>::iterator self;
    };

    // A play the server has not answered yet. The path owns it: a server that stops answering
    // (stopped, or hung) never calls back, and the requests still waiting are freed at the drop.
    struct Request
    {
        CachePath *path;
        quint64 cue;
        Sample *sample;
        std::list<Request>::iterator self;
    };

    void forget(Upload &u)
    {
        pa_stream_set_state_callback(u.stream, nullptr, nullptr);
        pa_stream_set_write_callback(u.stream, nullptr, nullptr);
        pa_stream_unref(u.stream);
        m_uploads.erase(u.self);
    }

    // The server would not keep a copy of the cue: said, unless the whole connection is gone,
    // which is said once for all the cues; then the cue is uploaded again once it is back.
    void refused(Sample &s)
    {
        if (pa_context_get_state(m_host.context()) != PA_CONTEXT_READY) {
            s.state = Sample::Waiting;
            return;
        }
        s.state = Sample::Bad;
        s.file = QByteArray();
        qCWarning(
            lcVerorez, "%s",
            qUtf8Printable(
                QCoreApplication::translate("sound", "the sound server took no copy of the sound "
                                                     "cue %1 (%2); it will beep")
                    .arg(s.path,
                         QString::fromLocal8Bit(pa_strerror(pa_context_errno(m_host.context()))))));
    }

    static void onUploadWrite(pa_stream *stream, size_t wanted, void *upload)
    {
        auto *u = static_cast<Upload *>(upload);
        const Sample &s = *u->sample;
        const qsizetype n =
            std::min<qsizetype>(static_cast<qsizetype>(wanted), s.pcm.size - u->written);
        if (n > 0) {
            pa_stream_write(stream, s.file.constData() + s.pcm.offset + u->written,
                            static_cast<size_t>(n), nullptr, 0, PA_SEEK_RELATIVE);
            u->written += n;
        }
        if (u->written == s.pcm.size) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_finish_upload(stream);
        }
    }

    static void onUploadState(pa_stream *stream, void *upload)
    {
        auto *u = static_cast<Upload *>(upload);
        Sample &s = *u->sample;
        CachePath *p = u->path;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_TERMINATED: // the upload is finished
            s.state = Sample::Ready;
            break;
        case PA_STREAM_FAILED:
            p->refused(s);
            break;
        default:
            return;
        }
        p->forget(*u);
        if (s.dueCue != 0 && s.dueCue == p->m_host.latestCue()) {
            if (s.state == Sample::Ready)
                p->start(s);
            else if (s.state == Sample::Bad)
                p->m_host.beepSoon();
            else
                return; // the connection is gone: played once it is back, unless another came
        }
        s.dueCue = 0;
    }

    static void onStarted(pa_context *, uint32_t index, void *request)
    {
        auto *r = static_cast<Request *>(request);
        CachePath *p = r->path;
        if (index == PA_INVALID_INDEX) {
            if (r->cue == p->m_host.latestCue())
                p->m_host.beepSoon();
            p->notStarted(*r->sample);
        } else if (r->cue == p->m_host.latestCue()) {
            p->m_playing = index;
            p->m_saidSuspended = false;
        } else if (pa_operation *op =
                       pa_context_kill_sink_input(p->m_host.context(), index, nullptr, nullptr)) {
            pa_operation_unref(op); // a newer cue came while this one was being started
        }
        p->m_requests.erase(r->self);
    }

    // A play the server refused: the cue beeps, and the reason is said when the player can act
    // on it. The server gives one reason for every refusal (no such entity), so the output is
    // asked for what it is doing. A suspended one (suspended by hand, or by a mixer) takes no new
    // sound until it is resumed: said once while it lasts. Otherwise the cue is most likely gone
    // from the server's cache (another program may have removed it), and is uploaded again.
    void notStarted(Sample &s)
    {
        Asked &asked = m_asked.emplace_back(Asked{this, &s, {}});
        asked.self = std::prev(m_asked.end());
        if (pa_operation *op = pa_context_get_sink_info_by_name(m_host.context(), "@DEFAULT_SINK@",
                                                                &CachePath::onOutput, &asked))
            pa_operation_unref(op);
        else
            m_asked.erase(asked.self);
    }

    struct Asked
    {
        CachePath *path;
        Sample *sample;
        std::list<Asked>::iterator self;
    };

    static void onOutput(pa_context *, const pa_sink_info *info, int eol, void *asked)
    {
        auto *a = static_cast<Asked *>(asked);
        CachePath *p = a->path;
        Sample *s = a->sample;
        if (eol != 0) {
            p->m_asked.erase(a->self);
            return;
        }
        if (!info)
            return;
        if (info->state == PA_SINK_SUSPENDED) {
            if (p->m_saidSuspended)
                return;
            p->m_saidSuspended = true;
            qCWarning(lcVerorez, "%s",
                      qUtf8Printable(QCoreApplication::translate(
                                         "sound", "the sound output %1 is suspended; the cues "
                                                  "will beep until it is resumed")
                                         .arg(QString::fromUtf8(info->name))));
        } else if (s->state == Sample::Ready && !s->file.isEmpty()) {
            s->state = Sample::Waiting;
            p->prepare(*s);
        }
    }

    CueHost &m_host;
    std::list<Upload> m_uploads;   // node-based: the server holds pointers to them
    std::list<Request> m_requests; // node-based too
    std::list<Asked> m_asked;      // and these
    uint32_t m_playing = PA_INVALID_INDEX;
    bool m_saidSuspended = false; // said once while the output stays suspended
};

} // namespace

std::unique_ptr<CuePath> makeCachePath(CueHost &host)
{
    return std::make_unique<CachePath>(host);
}

} // namespace sound
