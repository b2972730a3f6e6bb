// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module the game had before the sample cache: cues played through Qt Multimedia,
// kept for the bench to measure the two side by side.
#include "system/soundbackend.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// How long a played effect is kept at most; longer than any of the game's cues.
constexpr int LongestCueMs = 5000;

// One preloaded effect per file keeps the sample cached, and each play gets a fresh effect of
// its own, because one effect that is replayed over and over falls silent after a few plays in
// Qt 6.4.
class QSoundEffectBackend final : public QObject, public SoundBackend
{
public:
    void preload(const QStringList &paths) override
    {
        for (const QString &path : paths)
            cached(path);
    }

    void play(const QString &path) override
    {
        const QSoundEffect *keeper = cached(path);
        // A new cue cuts off the one before. Qt 6.4 may report an effect as stopped before its
        // stream has really started, so an effect is only ever freed here or by its timeout,
        // never when it says it has finished.
        if (m_current) {
            m_current->stop();
            m_current->deleteLater();
        }
        if (!QFileInfo::exists(path)) {
            QApplication::beep();
            return;
        }
        auto *effect = new QSoundEffect(this);
        effect->setSource(keeper->source());
        QTimer::singleShot(LongestCueMs, effect, &QObject::deleteLater);
        m_current = effect;
        effect->play(); // deferred by Qt until the sample is loaded
    }

private:
    QSoundEffect *cached(const QString &path)
    {
        auto it = m_cache.find(path);
        if (it != m_cache.end())
            return it.value();
        auto *effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        m_cache.insert(path, effect);
        return effect;
    }

    QHash<QString, QSoundEffect *> m_cache;
    QPointer<QSoundEffect> m_current;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *verorez_create_sound_backend()
{
    return new QSoundEffectBackend;
}
