// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound cue: finds the cue files and the sound module.
#include "soundcue/soundcue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <mutex>
#include <system_error>
#include <thread>

#include "soundcue/installedfile.h"
#include "soundcue/soundmodule.h"
#include "system/logging.h"

#ifndef VEROREZ_DATADIR
#define VEROREZ_DATADIR ""
#endif
#ifndef VEROREZ_MODULEDIR
#define VEROREZ_MODULEDIR ""
#endif

QString cueFileName(Cue cue)
{
    switch (cue) {
    case Cue::LogoPiece:
        return QStringLiteral("ding2.wav");
    case Cue::LogoName:
        return QStringLiteral("logoff2.wav");
    case Cue::Hit:
        return QStringLiteral("mcitest.wav");
    }
    Q_UNREACHABLE();
}

QString soundCuePath(const QString &fileName, const QString &exeDir, const QString &dataDir)
{
    const QString found = installedFile(fileName, exeDir, dataDir);
    return found.isEmpty() ? exeDir + QDir::separator() + fileName : found;
}

QString soundCuePath(const QString &fileName)
{
    return soundCuePath(fileName, QCoreApplication::applicationDirPath(),
                        QStringLiteral(VEROREZ_DATADIR));
}

// What the loading thread shares with the cue player. The thread is never waited for: a module
// on a hung network mount may keep it, and the game must still play on and end. It hands its
// result over only while the player is there. The result crosses under this mutex, not inside
// the queued call, so that a thread checker sees the hand-over (Qt's own event queue is not
// instrumented).
struct ModuleSoundCue::Link
{
    std::mutex mutex;
    ModuleSoundCue *owner = nullptr;
    soundmodule::Loaded result;
};

ModuleSoundCue::ModuleSoundCue(QObject *parent)
    : ModuleSoundCue(QCoreApplication::applicationDirPath(), QStringLiteral(VEROREZ_MODULEDIR),
                     parent)
{
}

ModuleSoundCue::ModuleSoundCue(const QString &exeDir, const QString &moduleDir, QObject *parent)
    : QObject(parent), m_exeDir(exeDir), m_moduleDir(moduleDir)
{
}

ModuleSoundCue::~ModuleSoundCue()
{
    if (m_link) {
        const std::lock_guard guard(m_link->mutex);
        m_link->owner = nullptr;
    }
}

void ModuleSoundCue::startLoading()
{
    if (m_load != Load::NotStarted)
        return;
    m_load = Load::Loading;
    m_link = std::make_shared<Link>();
    m_link->owner = this;
    try {
        std::thread([link = m_link, exeDir = m_exeDir, moduleDir = m_moduleDir] {
            soundmodule::Loaded result = soundmodule::load(exeDir, moduleDir);
            const std::lock_guard guard(link->mutex);
            link->result = std::move(result);
            if (ModuleSoundCue *owner = link->owner)
                QMetaObject::invokeMethod(owner, "takeLoaded", Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &) {
        loaded(nullptr, QCoreApplication::translate(
                            "sound", "the sound module could not be loaded (the system has no "
                                     "thread to spare); the cues will beep"));
    }
}

void ModuleSoundCue::takeLoaded()
{
    soundmodule::Loaded result;
    {
        const std::lock_guard guard(m_link->mutex);
        result = std::move(m_link->result);
    }
    loaded(result.create, result.failure);
}

void ModuleSoundCue::loaded(CreateSoundBackend *create, const QString &failure)
{
    m_load = Load::Done;
    if (!failure.isEmpty())
        qCWarning(lcVerorez, "%s", qUtf8Printable(failure));
    // The module stays loaded to the end: the backend's code lives in it.
    if (create)
        m_backend.reset(create());
    if (m_preloadDue)
        preloadCues();
    if (m_cueDue) {
        m_cueDue = false;
        play(m_dueCue);
    }
    emit moduleLoaded();
}

void ModuleSoundCue::prepare()
{
    if (m_preloadDue)
        return;
    m_preloadDue = true;
    if (m_load == Load::Done)
        preloadCues();
    else
        startLoading();
}

void ModuleSoundCue::preloadCues()
{
    if (!m_backend)
        return;
    QStringList paths;
    for (Cue cue : AllCues)
        paths.append(soundCuePath(cueFileName(cue)));
    m_backend->preload(paths);
}

void ModuleSoundCue::play(Cue cue)
{
    switch (m_load) {
    case Load::NotStarted:
    case Load::Loading:
        m_dueCue = cue;
        m_cueDue = true;
        startLoading();
        return;
    case Load::Done:
        if (m_backend)
            m_backend->play(soundCuePath(cueFileName(cue)));
        else
            QApplication::beep();
        return;
    }
}
