// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound module gives the game: cues played from their full paths. The module holds the
// sound system's libraries, so that the game loads them only when the first cue is near.
#pragma once

#include <QString>
#include <QStringList>

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // Loads the files ahead of their first play, so that a cue starts without delay.
    virtual void preload(const QStringList &paths) = 0;
    // Starts a cue and returns at once. A new cue cuts off the one still playing, and a file
    // that does not exist sounds the default beep.
    virtual void play(const QString &path) = 0;
};

// The one entry of the module, found by name: makes a backend owned by the caller.
using CreateSoundBackend = SoundBackend *();
inline constexpr char CreateSoundBackendName[] = "verorez_create_sound_backend";
// The module's file name, beside the executable or in the installed module directory.
inline constexpr char SoundModuleFileName[] = "verorez-sound.so";
