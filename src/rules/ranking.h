// SPDX-License-Identifier: GPL-3.0-or-later
// Where a new score enters the high-score table, and putting it there.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "state/gamestate.h"

// The place 1..10 at which a score enters the table, 0 when it does not qualify. A score equal
// to a place's points takes that place; points text that is not a number counts as 0.
qint16 hiscoreRank(const std::array<QString, HiscorePlaces> &points, qint16 score);

// Inserts an entry at place rank 1..10: the rows from there move down one and the tenth drops
// out. Any other rank changes nothing.
void insertEntry(std::array<QString, HiscorePlaces> &names,
                 std::array<QString, HiscorePlaces> &points, int rank, const QString &name,
                 const QString &pointsText);
