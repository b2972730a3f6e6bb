// The sound cue: starts a WAV file that lies beside the executable and returns at once.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QSoundEffect;

class SoundCue
{
public:
    virtual ~SoundCue() = default;
    // Starts the cue without waiting for it; every failure is ignored.
    virtual void play(const QString &fileName) = 0;
};

// Where a cue's file is looked for: the executable's directory first, then the installed data
// directory. Returns the first path that exists, or the one beside the executable.
QString soundCuePath(const QString &fileName);
// The same for a given executable directory and data directory (relative to the executable's).
QString soundCuePath(const QString &fileName, const QString &exeDir, const QString &dataDir);

// Plays cues through Qt Multimedia. Like the classic asynchronous play call, a new cue cuts off
// the one still playing, and a file that cannot be found sounds the system's default beep.
// One preloaded effect per file keeps the sample cached, and each play gets a fresh effect of
// its own, because one effect that is replayed over and over falls silent after a few plays in
// Qt 6.4.
class QtSoundCue final : public QObject, public SoundCue
{
    Q_OBJECT
public:
    explicit QtSoundCue(QObject *parent = nullptr);
    ~QtSoundCue() override;

    void play(const QString &fileName) override;
    // Loads the named cues ahead of their first play; safe to call more than once.
    void preload(const QStringList &fileNames);

private:
    QSoundEffect *cached(const QString &fileName);
    QHash<QString, QSoundEffect *> m_cache;
    QPointer<QSoundEffect> m_current;
};
