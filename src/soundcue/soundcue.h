// SPDX-License-Identifier: GPL-3.0-or-later
// The sound cue: starts a WAV file that lies beside the executable and returns at once.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "system/soundbackend.h"

// The game's sound cues.
enum class Cue {
    LogoPiece, // a piece of the logo appears
    LogoName,  // the logo's name appears: the logo is complete
    Hit,       // the Verorez button was hit
};
inline constexpr Cue AllCues[] = {Cue::LogoPiece, Cue::LogoName, Cue::Hit};

// The WAV file a cue plays: "ding2.wav", "logoff2.wav", "mcitest.wav".
QString cueFileName(Cue cue);

class SoundCue
{
public:
    virtual ~SoundCue() = default;
    // Starts the cue without waiting for it; every failure is ignored.
    virtual void play(Cue cue) = 0;
    // Readies the sound system so that the next cue starts without delay; a second call does
    // nothing.
    virtual void prepare() = 0;
};

// Where a cue's file is looked for: the executable's directory first, then the installed data
// directory. Returns the first path that exists, or the one beside the executable.
QString soundCuePath(const QString &fileName);
// The same for a given executable directory and data directory (relative to the executable's).
QString soundCuePath(const QString &fileName, const QString &exeDir, const QString &dataDir);

// Plays cues through the sound module and returns at once: a new cue cuts
// off the one still playing, and a file that cannot be found sounds the system's default beep.
// The module, and the sound system's libraries with it, is loaded at the first prepare or play,
// on a thread of its own, so that no window waits for it: a cue asked for meanwhile plays once
// it is loaded (only the latest, as a new cue cuts off the one before). Without the module, or
// with a damaged one, every cue beeps.
class ModuleSoundCue final : public QObject, public SoundCue
{
    Q_OBJECT
public:
    // The module is looked for in exeDir, then in moduleDir (relative to exeDir); by default the
    // program's own directories.
    explicit ModuleSoundCue(QObject *parent = nullptr);
    ModuleSoundCue(const QString &exeDir, const QString &moduleDir, QObject *parent = nullptr);
    ~ModuleSoundCue() override;

    void play(Cue cue) override;
    // Loads the module and every cue ahead of its first play.
    void prepare() override;

signals:
    // The loading thread is done, with the module or without it.
    void moduleLoaded();

private slots:
    // The loading thread is done: takes what it left in the link.
    void takeLoaded();

private:
    struct Link;
    enum class Load { NotStarted, Loading, Done };
    void startLoading();
    void loaded(CreateSoundBackend *create, const QString &failure);
    void preloadCues();

    QString m_exeDir;
    QString m_moduleDir;
    Load m_load = Load::NotStarted;
    std::shared_ptr<Link> m_link; // the loading thread's way back, cut when this goes
    std::unique_ptr<SoundBackend> m_backend;
    bool m_preloadDue = false;
    bool m_cueDue = false;
    Cue m_dueCue = Cue::Hit;
};
