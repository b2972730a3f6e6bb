// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table as a value: what the windows hand the file's owner and get back from it,
// across threads, without touching the game state.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "state/gamestate.h"

struct HiscoreTable
{
    // Place p at index p - 1; points are decimal text, as everywhere.
    std::array<QString, HiscorePlaces> names, points;
    bool operator==(const HiscoreTable &) const = default;

    static HiscoreTable of(const GameState &state)
    {
        return {state.HiscoreNames, state.HiscorePoints};
    }
    void copyTo(GameState &state) const
    {
        state.HiscoreNames = names;
        state.HiscorePoints = points;
    }

    // The place 1..10 at which a score enters, 0 when it does not.
    qint16 rank(qint16 score) const;
    // The entry at place rank 1..10, the rows below moved down one; any other rank changes
    // nothing.
    void insert(int rank, const QString &name, const QString &pointsText);
    // How many rows hold exactly this entry.
    int count(const QString &name, const QString &pointsText) const;
};
