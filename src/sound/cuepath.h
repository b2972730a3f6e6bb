// SPDX-License-Identifier: GPL-3.0-or-later
// How a cue reaches the sound server, one class per way: the server's sample cache, or a stream
// of the game's own. The backend picks one for each connection by what the server is; doc/sound.md
// tells why each server gets the path it gets.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <pulse/pulseaudio.h>

#include "sound/wavfile.h"

namespace sound {

// A cue file, read once and kept in memory for the whole run: a server that restarts has lost
// whatever it held of it.
struct Sample
{
    // Ready: playable at once on the present path (in the server's cache, or in memory for a
    // stream). Waiting: read, not yet readied on this connection.
    enum State { Reading, Waiting, Uploading, Ready, Bad };
    QString path;
    QByteArray file;
    wavfile::Pcm pcm;
    QByteArray name; // in the server's cache
    State state = Waiting;
    quint64 dueCue = 0; // the cue to play once readied, 0 for none
};

// What a path needs of the backend. Called on the connection's thread with its lock held.
class CueHost
{
public:
    virtual pa_context *context() const = 0;
    virtual pa_mainloop_api *api() const = 0;
    // The number of the latest cue asked for: an older one that is still being readied or
    // started must not sound.
    virtual quint64 latestCue() const = 0;
    // The default beep, soon, on the window's thread.
    virtual void beepSoon() = 0;

protected:
    ~CueHost() = default;
};

// One way of playing the cues on one connection; made when the server has said what it is, and
// let go of with the connection. Every call comes with the connection's lock held.
class CuePath
{
public:
    virtual ~CuePath() = default;
    // Readies a read sample for its first play, and plays it then if it is still the latest.
    virtual void prepare(Sample &s) = 0;
    // Plays a ready sample as the latest cue.
    virtual void start(Sample &s) = 0;
    // Cuts off the cue still playing, before a new one starts.
    virtual void stopCurrent() = 0;
    // The connection is about to go: lets go of everything on it, calling nothing back.
    virtual void drop() = 0;
};

enum class PathKind { Cache, Stream };

std::unique_ptr<CuePath> makeCachePath(CueHost &host);
std::unique_ptr<CuePath> makeStreamPath(CueHost &host);

// How the game shows in the desktop's mixer.
void nameTheGame(pa_proplist *p);
pa_sample_spec serverSpec(const wavfile::Pcm &pcm);

} // namespace sound
