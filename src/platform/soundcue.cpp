// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound cue: finds the cue files and the sound module.
#include "platform/soundcue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "platform/logging.h"

#ifndef VEROREZ_DATADIR
#define VEROREZ_DATADIR ""
#endif
#ifndef VEROREZ_MODULEDIR
#define VEROREZ_MODULEDIR ""
#endif

namespace {

// A file of the program's own: beside the executable first, then in an installed directory
// given relative to the executable's, so that an installation can be moved as a whole. An
// empty text when it is in neither.
QString installedFile(const QString &fileName, const QString &exeDir, const QString &installedDir)
{
    const QString besideExe = exeDir + QDir::separator() + fileName;
    if (QFileInfo::exists(besideExe))
        return besideExe;
    if (!installedDir.isEmpty()) {
        const QString installed = QDir::cleanPath(QDir(exeDir).absoluteFilePath(installedDir)) +
                                  QDir::separator() + fileName;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return {};
}

} // namespace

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

QString soundModulePath(const QString &exeDir, const QString &moduleDir)
{
    return installedFile(QString::fromLatin1(SoundModuleFileName), exeDir, moduleDir);
}

ModuleSoundCue::ModuleSoundCue(QObject *parent) : QObject(parent) {}

ModuleSoundCue::~ModuleSoundCue() = default;

SoundBackend *ModuleSoundCue::backend()
{
    if (m_loadTried)
        return m_backend.get();
    m_loadTried = true;
    // Only the program's own directories are searched, never the working directory or the
    // library path, so that no other file can stand in for the module.
    const QString path =
        soundModulePath(QCoreApplication::applicationDirPath(), QStringLiteral(VEROREZ_MODULEDIR));
    if (path.isEmpty()) {
        qCWarning(lcVerorez, "%s",
                  qUtf8Printable(QCoreApplication::translate(
                                     "sound", "the sound module %1 is missing; the cues will beep")
                                     .arg(QString::fromLatin1(SoundModuleFileName))));
        return nullptr;
    }
    QLibrary module(path);
    if (!module.load()) {
        qCWarning(
            lcVerorez, "%s",
            qUtf8Printable(QCoreApplication::translate("sound", "the sound module could not be "
                                                                "loaded (%1); the cues will beep")
                               .arg(module.errorString())));
        return nullptr;
    }
    auto create = reinterpret_cast<CreateSoundBackend *>(module.resolve(CreateSoundBackendName));
    if (!create) {
        qCWarning(lcVerorez, "%s",
                  qUtf8Printable(QCoreApplication::translate(
                                     "sound", "the sound module %1 has no entry point %2 (is it "
                                              "another program's?); the cues will beep")
                                     .arg(path, QString::fromLatin1(CreateSoundBackendName))));
        return nullptr;
    }
    // The module stays loaded to the end: the backend's code lives in it.
    m_backend.reset(create());
    return m_backend.get();
}

void ModuleSoundCue::prepare()
{
    preload();
}

void ModuleSoundCue::preload()
{
    if (m_preloaded)
        return;
    m_preloaded = true;
    if (SoundBackend *b = backend()) {
        QStringList paths;
        for (Cue cue : AllCues)
            paths.append(soundCuePath(cueFileName(cue)));
        b->preload(paths);
    }
}

void ModuleSoundCue::play(Cue cue)
{
    if (SoundBackend *b = backend())
        b->play(soundCuePath(cueFileName(cue)));
    else
        QApplication::beep();
}
