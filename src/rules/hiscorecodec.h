// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file "Hiscore.dat" as bytes, apart from any file access, so that the layout can
// be read, written and fuzzed on its own. The records: doc/hiscore-file.md.
#pragma once

#include <QByteArray>
#include <QString>

#include "state/gamestate.h"

namespace hiscorecodec {

inline constexpr int RecordSize = 128;
inline constexpr int MaxTextBytes = 126;
inline constexpr int MakerRecord = 2;
inline constexpr int FirstNameRecord = 3;    // place p's name is record p + 2
inline constexpr int FirstPointsRecord = 13; // place p's points are record p + 12
inline constexpr int TableRecords = 22;      // the last record the table uses

// "Hiscore.dat", relative: it resolves against the current directory at each open.
QString fileName();

// The text of a record (numbered from 1). A record past the end of the file, or one whose length
// is above 126 or whose text runs past the end, reads as the empty text.
QString readRecord(const QByteArray &file, int record);

// Puts a whole record into the file: length, text (cut to 126 bytes once encoded) and zero
// filler. A file too short for the record grows with zero bytes. Record numbers below 1 are
// ignored.
void writeRecord(QByteArray &file, int record, const QString &text);

// Fills the twenty table slots of state from the bytes of a high-score file; an empty name
// becomes "Name<place>" and empty points become "0".
void fillTableFromBytes(GameState &state, const QByteArray &file);

// Writes the twenty table slots into records 3..22 of the file; all other bytes stay.
void storeTableInBytes(QByteArray &file, const GameState &state);

} // namespace hiscorecodec
