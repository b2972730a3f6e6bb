// SPDX-License-Identifier: GPL-3.0-or-later
// Said before the application exists: the texts go through l10n.
#include "startup/datadirectory.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "system/filereasons.h"
#include "system/l10n.h"

namespace datadirectory {

namespace {

// Where --data-dir keeps the scores, as bytes: the environment's paths are used as given, even
// when they are no valid text. Either the path or why there is none.
struct DataPlace
{
    QByteArray path;
    QString failure;
};

DataPlace dataPlace()
{
    QByteArray base = qgetenv("XDG_DATA_HOME");
    // The base directory standard leaves a relative XDG_DATA_HOME unused.
    if (!base.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            return {{},
                    l10n::translate("datadirectory",
                                    "HOME is not set, so there is no home directory to keep the "
                                    "scores in")};
        if (!home.startsWith('/'))
            return {{},
                    l10n::translate("datadirectory", "HOME (\"%1\") is not an absolute path")
                        .arg(QFile::decodeName(home))};
        base = home + "/.local/share";
    }
    while (base.endsWith('/'))
        base.chop(1);
    return {base + "/verorez", {}};
}

} // namespace

QString path()
{
    const DataPlace place = dataPlace();
    return place.path.isEmpty() ? QStringLiteral("~/.local/share/verorez")
                                : QFile::decodeName(place.path);
}

QString enter()
{
    const DataPlace place = dataPlace();
    if (place.path.isEmpty())
        return place.failure;
    const QByteArray &path = place.path;
    const QString shown = QFile::decodeName(path);
    // Each directory on the way in turn, so that the message can name the one that failed.
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        struct stat st = {};
        if (!part.endsWith('/') && ::mkdir(part.constData(), 0777) != 0) {
            const int error = errno;
            // What is there already must be a directory, or lead to one.
            if (error != EEXIST || ::stat(part.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return l10n::translate("datadirectory", "cannot create the directory %1: %2")
                    .arg(shown, filereasons::directoryReason(part, error));
        }
        if (end < 0)
            break;
    }
    if (::chdir(path.constData()) != 0) {
        const int error = errno;
        return l10n::translate("datadirectory", "cannot enter the directory %1: %2")
            .arg(shown, filereasons::directoryReason(path, error));
    }
    return {};
}

} // namespace datadirectory
