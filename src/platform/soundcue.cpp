// The real sound cue on Qt Multimedia.
#include "platform/soundcue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#ifndef VEROREZ_DATADIR
#define VEROREZ_DATADIR ""
#endif

namespace {
// How long a played effect is kept at most; longer than any of the game's cues.
constexpr int LongestCueMs = 5000;
} // namespace

QString soundCuePath(const QString &fileName, const QString &exeDir, const QString &dataDir)
{
    const QString besideExe = exeDir + QDir::separator() + fileName;
    if (QFileInfo::exists(besideExe))
        return besideExe;
    // An installed program finds its cues in its data directory, relative to the executable
    // so that an installation can be moved as a whole.
    if (!dataDir.isEmpty()) {
        const QString installed =
            QDir::cleanPath(QDir(exeDir).absoluteFilePath(dataDir)) + QDir::separator() + fileName;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return besideExe;
}

QString soundCuePath(const QString &fileName)
{
    return soundCuePath(fileName, QCoreApplication::applicationDirPath(),
                        QStringLiteral(VEROREZ_DATADIR));
}

QtSoundCue::QtSoundCue(QObject *parent) : QObject(parent) {}

QtSoundCue::~QtSoundCue() = default;

QSoundEffect *QtSoundCue::cached(const QString &fileName)
{
    auto it = m_cache.find(fileName);
    if (it != m_cache.end())
        return it.value();
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(soundCuePath(fileName)));
    m_cache.insert(fileName, effect);
    return effect;
}

void QtSoundCue::preload(const QStringList &fileNames)
{
    for (const QString &name : fileNames)
        cached(name);
}

void QtSoundCue::play(const QString &fileName)
{
    const QSoundEffect *keeper = cached(fileName);
    // A new cue cuts off the one before. Qt 6.4 may report an effect as stopped before its
    // stream has really started, so an effect is only ever freed here or by its timeout, never
    // when it says it has finished.
    if (m_current) {
        m_current->stop();
        m_current->deleteLater();
    }
    if (!QFileInfo::exists(keeper->source().toLocalFile())) {
        QApplication::beep();
        return;
    }
    auto *effect = new QSoundEffect(this);
    effect->setSource(keeper->source());
    QTimer::singleShot(LongestCueMs, effect, &QObject::deleteLater);
    m_current = effect;
    effect->play(); // deferred by Qt until the sample is loaded
}
