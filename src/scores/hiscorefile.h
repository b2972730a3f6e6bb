// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the high-score table: the file "Hiscore.dat" in the current directory.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "rules/hiscorecodec.h"
#include "rules/tablemerge.h"
#include "state/gamestate.h"

class MessageBox;

class HiscoreFile
{
public:
    explicit HiscoreFile(MessageBox &messages);

    // Stamps record 2 with state.MakerTag and fills the twenty table slots of state from records
    // 3..22, with defaults for empty slots. A missing file is created. A failure is reported
    // once; the table is then filled with what could be read, and a file that could not be
    // read is not written. Another copy's save is waited for, as by SaveHiscoreTable; a copy
    // that keeps the file too long counts as a file that could not be read.
    void LoadHiscoreTable(GameState &state);

    // Writes the twenty table slots to records 3..22 in place; everything else in the file
    // stays. Returns false after reporting a failure, in which case the file is as it was (or,
    // where the disk failed even to take the write back, may hold either table, as the report
    // says). Another copy of the game loading or saving meanwhile is waited for a few seconds
    // at most; the player is told when it took longer, and the scores stay in memory.
    //
    // The table in memory is written over the file's only where the file still holds the table
    // that this game last read or wrote. Otherwise the scores entered since (newEntry) go into
    // the file's table at their ranks, and that table is saved and becomes state's:
    // - after a load that could not read the file, whose table in memory is made of defaults
    //   (if the file still cannot be read, nothing is written);
    // - when another copy of the game has saved its own table meanwhile.
    bool SaveHiscoreTable(GameState &state);

    // The program ends. Scores whose save another copy held up (it kept the file busy) are saved
    // once more, waiting as any save does; the player is told if even that fails.
    void programEnds(GameState &state);

    // A played score was entered into the table in memory (the table window's insertion).
    void newEntry(const QString &name, const QString &points);

private:
    using Table = tablemerge::Table;
    static Table tableOf(const GameState &state);
    bool save(GameState &state, bool last);

    MessageBox &m_messages;
    // What steers the next save's merge (rules/tablemerge.h).
    // The table in memory is made of defaults: the load could not read the file.
    bool m_loadFailed = false;
    // The file's table as this game last read or wrote it.
    std::optional<Table> m_lastSeen;
    // Left by a save whose undo failed: the file may hold it.
    std::optional<Table> m_possiblyWritten;
    // Scores entered since the file was last read or written.
    QList<tablemerge::Entry> m_enteredSince;
    // A save found the file busy, or replaced under it, and is to be tried again at the end.
    bool m_saveHeldUp = false;
};
