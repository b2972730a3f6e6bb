// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the high-score table: the file "Hiscore.dat" in the current directory.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "rules/hiscorecodec.h"
#include "rules/tablemerge.h"
#include "state/gamestate.h"

class FileProgress;
class MessageBox;

// The file's operations themselves, synchronous: they run on the thread of the file's owner
// (scores/hiscorestore.h), or on a test's, never on the window's thread.
class HiscoreFile
{
public:
    // progress, when given, hears each step, and says when the one waiting has given up: a
    // load is then a failed one, and a save that has not written yet writes nothing and is owed.
    explicit HiscoreFile(MessageBox &messages, FileProgress *progress = nullptr);

    // Stamps record 2 with state.MakerTag and fills the twenty table slots of state from records
    // 3..22, with defaults for empty slots. A missing file is created. A failure is reported
    // once; the table is then filled with what could be read, and a file that could not be
    // read is not written. Another copy's save is waited for, as by SaveHiscoreTable; a copy
    // that keeps the file too long counts as a file that could not be read.
    // tableRead, when given, is told as soon as the table is in state, with the message about
    // the read (empty when it went well), which is then not shown; the stamp follows.
    void LoadHiscoreTable(GameState &state, const std::function<void(QString)> &tableRead = {});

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

    // The save at the end of the game, when one is owed (saveOwed), whose failure message says
    // the scores are lost.
    bool saveAtEnd(GameState &state) { return save(state, true); }

    // A played score was entered into the table in memory (the table window's insertion).
    void newEntry(const QString &name, const QString &points);

    // Whether a save was held up (another copy kept the file, the disk did not answer, or it
    // was given up on) and is owed: the end of the game tries it again.
    bool saveOwed() const { return m_saveHeldUp; }

    // The texts the player is told, also by the owner when it gives up on a request: the load
    // failed, or a save did not happen and waits for the next Exit (last: the program ends).
    static QString loadFailedText(const QString &reason);
    static QString saveHeldUpText(const QString &reason, bool last);
    static QString stampFailedText(const QString &reason, bool existed = true);

private:
    using Table = tablemerge::Table;
    static Table tableOf(const GameState &state);
    bool save(GameState &state, bool last);

    bool givenUp() const;
    // The file now holds table, as this copy knows: what the next save compares with.
    void stored(const Table &table);

    MessageBox &m_messages;
    FileProgress *m_progress;
    // What steers the next save's merge (rules/tablemerge.h).
    // The table in memory is made of defaults: the load could not read the file.
    bool m_loadFailed = false;
    // The file's table as this game last read or wrote it.
    std::optional<Table> m_lastSeen;
    // Left by a save whose undo failed, or whose file was replaced or given up on: the file, or
    // one put in its place, may hold it.
    std::optional<Table> m_possiblyWritten;
    // Scores entered since the file was last read or written.
    QList<tablemerge::Entry> m_enteredSince;
    // A save found the file busy, replaced under it or too slow, and is to be tried again.
    bool m_saveHeldUp = false;
};
