// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds a file of its own, in the build tree or in an installation.
#include "soundcue/installedfile.h"

#include <QDir>
#include <QFileInfo>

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
