// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of variables that every window of the program shares for the whole run.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// Xlib defines True and False as macros, which would turn the two constants below into
// nonsense. X code stays in the .cpp files of desktop/, whose headers include no X header, so no
// file that sees this record ever meets it.
#if defined(True) || defined(False)
#error "Xlib's True/False macros are visible here: keep X headers out of files that see GameState"
#endif

// Truth values are 16-bit integers, as the rest of the record.
constexpr qint16 True = -1;
constexpr qint16 False = 0;

constexpr int HiscorePlaces = 10;

struct GameState
{
    qint16 NewScorePending = False; // a finished game's score waits for the table window
    qint16 HiscoreRank = 0;         // place 1..10 of the pending score, 0 = it does not enter
    qint16 Score = 0;               // hits of the current or last game
    QString PlayerName;
    QString MakerTag;
    // Place p of the table lives at index p - 1; points are decimal text everywhere.
    std::array<QString, HiscorePlaces> HiscoreNames;
    std::array<QString, HiscorePlaces> HiscorePoints;
};
