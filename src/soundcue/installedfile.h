// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds a file of its own, in the build tree or in an installation.
#pragma once

#include <QString>

// Beside the executable first, then in an installed directory given relative to the
// executable's, so that an installation can be moved as a whole. An empty text when the file is
// in neither.
QString installedFile(const QString &fileName, const QString &exeDir, const QString &installedDir);
