// SPDX-License-Identifier: GPL-3.0-or-later
// The table value's ranking and insertion, through the rules every window uses.
#include "rules/hiscoretable.h"

#include <algorithm>

#include "rules/ranking.h"

qint16 HiscoreTable::rank(qint16 score) const
{
    return hiscoreRank(points, score);
}

void HiscoreTable::insert(int rank, const QString &name, const QString &pointsText)
{
    insertEntry(names, points, rank, name, pointsText);
}

int HiscoreTable::count(const QString &name, const QString &pointsText) const
{
    int n = 0;
    for (int i = 0; i < HiscorePlaces; ++i)
        n += names[i] == name && points[i] == pointsText;
    return n;
}
