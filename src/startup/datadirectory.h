// SPDX-License-Identifier: GPL-3.0-or-later
// The user's data directory, where --data-dir keeps the scores: made when missing and entered,
// so that the high-score file, named relative to the current directory, lies there.
#pragma once

#include <QString>

namespace datadirectory {

// $XDG_DATA_HOME/verorez, normally ~/.local/share/verorez.
QString path();

// Makes the data directory the current one, creating it when missing. An empty text when that
// worked, otherwise why not, in plain words.
QString enter();

} // namespace datadirectory
