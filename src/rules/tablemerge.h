// SPDX-License-Identifier: GPL-3.0-or-later
// What a save writes to the high-score file when other copies of the game may have written it
// since this one last read it.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "rules/hiscoretable.h"

namespace tablemerge {

using Table = HiscoreTable;

// A score entered into the table in memory since the file was last read or written.
struct Entry
{
    QString name;
    QString points;
};

enum class Write {
    Nothing, // the file is left as it is
    Memory,  // the table in memory goes over the file's
    Merged,  // the file's table with the entries goes to the file, and becomes the table in memory
};

struct Merge
{
    Write write;
    Table table; // what is written (Memory, Merged); the table in memory for Nothing
};

// The table that a save writes, given:
// - onDisk: the table the file holds now, or none when it could not be read;
// - inMemory: the table this copy shows;
// - lastSeen: the file's table as this copy last read or wrote it, none before it has;
// - possiblyWritten: a table that a save of this copy's may have left in the file without its
//   knowing (its undo failed, or the file was replaced under it), if any;
// - entered: the scores entered since the file was last read or written, in their order;
// - loadFailed: the load could not read the file, so the table in memory is made of defaults.
// The table in memory goes over the file's while the file holds what this copy last saw there,
// or what this copy's own failed save may have left there. When another copy has saved since,
// or when the load failed, the file's table is kept and the entries go into it at their ranks:
// defaults never go over a stored table. Where this copy's unsure write may have reached the file
// by another way (a copy of it put in its place, then another copy's save on top), an entry that
// the file holds more often than the table last seen did is there already and is not entered
// again. A file that can be read neither now nor at the load is left alone.
Merge merge(const std::optional<Table> &onDisk, const Table &inMemory,
            const std::optional<Table> &lastSeen, const std::optional<Table> &possiblyWritten,
            const QList<Entry> &entered, bool loadFailed);

} // namespace tablemerge
