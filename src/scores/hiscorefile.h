// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the high-score table: the file "Hiscore.dat" in the current directory.
#pragma once

#include <QList>
#include <QString>

#include "scores/hiscorecodec.h"
#include "state/gamestate.h"

class MessageBox;

class HiscoreFile
{
public:
    explicit HiscoreFile(MessageBox &messages);

    // Stamps record 2 with state.MakerTag and fills the twenty table slots of state from records
    // 3..22, with defaults for empty slots. A missing file is created. A failure is reported
    // once; the table is then filled with what could be read, and a file that could not be
    // read is not written.
    void LoadHiscoreTable(GameState &state);

    // Writes the twenty table slots to records 3..22 in place; everything else in the file
    // stays. Returns false after reporting a failure, in which case the file is as it was.
    //
    // After a load that could not read the file, the table in memory holds defaults, not the
    // stored table, and must not be written over it. The save reads the file again: if it reads
    // now, the scores entered since (newEntry) go into the stored table at their ranks, and that
    // table is saved and becomes state's; if it still cannot be read, nothing is written.
    bool SaveHiscoreTable(GameState &state);

    // A played score was entered into the table in memory (the table window's insertion).
    void newEntry(const QString &name, const QString &points);

private:
    MessageBox &m_messages;
    bool m_loadFailed = false;
    struct Entry
    {
        QString name;
        QString points;
    };
    QList<Entry> m_unsavedEntries; // since a failed load
};
