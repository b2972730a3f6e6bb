// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking a score against the table's points, which are kept as text.
#include "rules/ranking.h"

#include "rules/numtext.h"

qint16 hiscoreRank(const std::array<QString, HiscorePlaces> &points, qint16 score)
{
    const double value = static_cast<double>(score);
    // Whatever does not beat the last place never enters, whatever the rows above hold.
    if (numtext::toDouble(points[HiscorePlaces - 1]) > value)
        return 0;
    for (int place = 1; place < HiscorePlaces; ++place) {
        if (numtext::toDouble(points[place - 1]) <= value)
            return static_cast<qint16>(place);
    }
    return HiscorePlaces;
}

void insertEntry(std::array<QString, HiscorePlaces> &names,
                 std::array<QString, HiscorePlaces> &points, int rank, const QString &name,
                 const QString &pointsText)
{
    if (rank < 1 || rank > HiscorePlaces)
        return;
    for (int place = HiscorePlaces; place > rank; --place) {
        points[place - 1] = points[place - 2];
        names[place - 1] = names[place - 2];
    }
    points[rank - 1] = pointsText;
    names[rank - 1] = name;
}
