// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of a save with what other copies of the game wrote meanwhile.
#include "rules/tablemerge.h"

#include <algorithm>

#include "rules/numtext.h"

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
    QList<Entry> counted; // entries found already held, one for each
    for (const Entry &e : entered) {
        if (possiblyWritten) {
            const int before = lastSeen ? lastSeen->count(e.name, e.points) : 0;
            const int skipped =
                int(std::count_if(counted.begin(), counted.end(), [&e](const Entry &c) {
                    return c.name == e.name && c.points == e.points;
                }));
            if (onDisk->count(e.name, e.points) - before - skipped > 0) {
                counted.append(e);
                continue;
            }
        }
        const qint16 score = numtext::toInt16(numtext::toDouble(e.points));
        merged.insert(merged.rank(score), e.name, e.points);
    }
    return {Write::Merged, merged};
}

} // namespace tablemerge
