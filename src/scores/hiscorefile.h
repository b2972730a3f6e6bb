// Loading and saving the high-score table: the file "Hiscore.dat" in the current directory.
#pragma once

#include "platform/messagebox.h"
#include "scores/hiscorecodec.h"
#include "state/gamestate.h"

// Stamps record 2 with state.MakerTag and fills the twenty table slots of state, with defaults.
// A missing file is created. A failure is reported once through messages; the table is filled
// all the same, from what could be read.
void LoadHiscoreTable(GameState &state, MessageBox &messages);

// Writes the twenty table slots to records 3..22; returns false after reporting a failure, in
// which case the file on disk is as it was.
bool SaveHiscoreTable(const GameState &state, MessageBox &messages);
