// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of a save with what other copies of the game wrote meanwhile.
#include "rules/tablemerge.h"

#include "rules/numtext.h"
#include "rules/ranking.h"

namespace tablemerge {

Merge merge(const std::optional<Table> &onDisk, const Table &inMemory,
            const std::optional<Table> &lastSeen, const std::optional<Table> &possiblyWritten,
            const QList<Entry> &entered, bool loadFailed)
{
    if (!onDisk)
        return {loadFailed ? Write::Nothing : Write::Memory, inMemory};
    // Before any load there is nothing to compare with: the table in memory is the one to keep.
    // A table that a failed save may have left is this copy's own as well.
    if (!loadFailed && (!lastSeen || onDisk == lastSeen || onDisk == possiblyWritten))
        return {Write::Memory, inMemory};
    Table merged = *onDisk;
    for (const Entry &e : entered) {
        const qint16 score = numtext::toInt16(numtext::toDouble(e.points));
        const qint16 rank = hiscoreRank(merged.points, score);
        insertEntry(merged.names, merged.points, rank, e.name, e.points);
    }
    return {Write::Merged, merged};
}

} // namespace tablemerge
