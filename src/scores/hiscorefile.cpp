// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file's two operations, on the file held by one copy at a time: the table's
// twenty records are read from the start of the file and written back in place, in one write.
#include "scores/hiscorefile.h"

#include <QCoreApplication>
#include <QDir>
#include <utility>

#include "forms/messagebox.h"
#include "system/fileprogress.h"
#include "system/filereasons.h"
#include "system/lockedfile.h"

using namespace hiscorecodec;

namespace {

constexpr qint64 TableStart = qint64(FirstNameRecord - 1) * RecordSize; // records 3..22
constexpr qint64 TableEnd = qint64(TableRecords) * RecordSize;
constexpr qint64 MakerStart = qint64(MakerRecord - 1) * RecordSize;
static_assert(TableEnd <= LockedFile::AtomicSpan, "the table must be written in one piece");
// How often a save follows a file that is replaced while it is written.
constexpr int MaxRounds = 3;

// The file's path as the player's system writes it; each text quotes it in its language's marks.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The bytes from start to end of a file image.
QByteArray recordsOf(const QByteArray &file, qint64 start, qint64 end)
{
    return file.mid(start, end - start);
}

} // namespace

HiscoreFile::HiscoreFile(MessageBox &messages, FileProgress *progress)
    : m_messages(messages), m_progress(progress)
{
}

bool HiscoreFile::givenUp() const
{
    return m_progress && m_progress->givenUp();
}

QString HiscoreFile::loadFailedText(const QString &reason)
{
    return QCoreApplication::translate("hiscorefile",
                                       "Could not read the high scores from \"%1\": %2.")
        .arg(shownPath(filereasons::absolutePath(fileName())), reason);
}

QString HiscoreFile::stampFailedText(const QString &reason, bool existed)
{
    const QString text =
        existed ? QCoreApplication::translate("hiscorefile",
                                              "Could not update the high score file \"%1\": %2.")
                : QCoreApplication::translate("hiscorefile",
                                              "Could not create the high score file \"%1\": %2.");
    return text.arg(shownPath(filereasons::absolutePath(fileName())), reason);
}

QString HiscoreFile::saveHeldUpText(const QString &reason, bool last)
{
    const QString text =
        last
            ? QCoreApplication::translate("hiscorefile",
                                          "Could not save the high scores to \"%1\": %2. The "
                                          "scores played since the last save are lost.")
            : QCoreApplication::translate("hiscorefile",
                                          "Could not save the high scores to \"%1\": %2. The table "
                                          "keeps them, and its next Exit, or the end of the "
                                          "game, tries again.");
    return text.arg(shownPath(filereasons::absolutePath(fileName())), reason);
}

void HiscoreFile::LoadHiscoreTable(GameState &state, const std::function<void(QString)> &tableRead)
{
    const QString name = fileName();
    QString message;
    {
        // The file is this copy's alone until the stamp is written: no other copy's save lands
        // half way through the read. The player is told only once the file is let go, unless
        // tableRead takes the read's word at once.
        LockedFile file(name, m_progress);
        regularfile::ReadResult read = file.readStart(TableEnd);
        // Given up on: the player has been told that the table could not be read, and the
        // windows go on with the defaults.
        if (givenUp()) {
            read.ok = false;
            read.bytes.clear();
        }
        fillTableFromBytes(state, read.bytes);
        m_loadFailed = !read.ok;
        m_lastSeen = read.ok ? std::optional(tableOf(state)) : std::nullopt;
        m_possiblyWritten.reset();
        m_enteredSince.clear();
        if (givenUp())
            return;
        if (!read.ok) {
            // Writing the stamp now would be writing into a file whose table is unknown.
            message = loadFailedText(read.reason);
        }
        if (tableRead) {
            tableRead(std::exchange(message, QString()));
            if (!read.ok)
                return;
        }
        if (read.ok) {
            QByteArray stamp;
            writeRecord(stamp, MakerRecord, state.MakerTag);
            const LockedFile::WriteResult written =
                file.writeAt(MakerStart, recordsOf(stamp, MakerStart, MakerStart + RecordSize));
            if (!written.ok && !givenUp())
                message = stampFailedText(written.reason, read.exists);
        }
    }
    if (!message.isEmpty())
        m_messages.show(message);
}

bool HiscoreFile::SaveHiscoreTable(GameState &state)
{
    return save(state, false);
}

bool HiscoreFile::save(GameState &state, bool last)
{
    const QString name = fileName();
    const QString path = shownPath(filereasons::absolutePath(name));
    QString message;
    // What this save has written into a file that was then replaced, moved away or deleted.
    std::optional<Table> wrote;
    // A file renamed over or deleted while this copy wrote it holds the save where nobody may
    // read it: the save goes once more to the file now at that name (a removed one is made
    // anew). What that file holds decides, not which file it is: a copy of the one written
    // (a backup or sync tool putting the same bytes back) holds the save already.
    for (int round = 1;; ++round) {
        // Read, compare and write while the file is held: no other copy saves in between.
        LockedFile file(name, m_progress);
        const regularfile::ReadResult read = file.readStart(TableEnd);
        if (givenUp()) {
            // The player has been told; the scores wait for the next try.
            m_saveHeldUp = true;
            if (wrote)
                m_possiblyWritten = wrote;
            return false;
        }
        if (read.busy) {
            m_saveHeldUp = true;
            if (wrote)
                m_possiblyWritten = wrote;
            message = saveHeldUpText(read.reason, last);
            break;
        }
        std::optional<Table> onDisk;
        if (read.ok) {
            GameState stored;
            fillTableFromBytes(stored, read.bytes);
            onDisk = tableOf(stored);
        }
        if (wrote && onDisk == wrote) {
            stored(*wrote);
            break;
        }
        const tablemerge::Merge outcome =
            tablemerge::merge(onDisk, tableOf(state), m_lastSeen, wrote ? wrote : m_possiblyWritten,
                              m_enteredSince, m_loadFailed);
        if (outcome.write == tablemerge::Write::Nothing) {
            message =
                QCoreApplication::translate(
                    "hiscorefile", "Could not save the high scores to \"%1\": the file that is "
                                   "there could not be read (%2), so it is left as it is.")
                    .arg(path, read.reason);
            break;
        }
        if (outcome.write == tablemerge::Write::Merged) {
            state.HiscoreNames = outcome.table.names;
            state.HiscorePoints = outcome.table.points;
        }
        QByteArray table;
        storeTableInBytes(table, state);
        const LockedFile::WriteResult written =
            file.writeAt(TableStart, recordsOf(table, TableStart, TableEnd));
        if (givenUp()) {
            // Told already that the save did not happen; it may have, and the next try knows.
            m_saveHeldUp = true;
            if (written.ok || written.undoFailed)
                m_possiblyWritten = tableOf(state);
            return false;
        }
        if (written.undoFailed) {
            m_possiblyWritten = tableOf(state);
            message =
                QCoreApplication::translate(
                    "hiscorefile", "Could not save the high scores to \"%1\" for sure: %2, and "
                                   "again when the table before was put back. The file "
                                   "may hold the new table or the one before.")
                    .arg(path, written.reason);
        } else if (!written.ok) {
            message = QCoreApplication::translate("hiscorefile",
                                                  "Could not save the high scores to \"%1\": %2.")
                          .arg(path, written.reason);
        } else if (written.replaced && round < MaxRounds) {
            wrote = tableOf(state);
            continue;
        } else if (written.replaced) {
            m_saveHeldUp = true;
            m_possiblyWritten = tableOf(state);
            message = (last ? QCoreApplication::translate(
                                  "hiscorefile",
                                  "Could not save the high scores to \"%1\": the file was replaced "
                                  "while they were written, %n times over, so they went into a "
                                  "file that is no longer at that name.",
                                  nullptr, MaxRounds)
                            : QCoreApplication::translate(
                                  "hiscorefile",
                                  "Could not save the high scores to \"%1\": the file was replaced "
                                  "while they were written, %n times over, so they went into a "
                                  "file that is no longer at that name. The table keeps them, and "
                                  "its next Exit, or the end of the game, tries again.",
                                  nullptr, MaxRounds))
                          .arg(path);
        } else {
            stored(tableOf(state));
        }
        break;
    }
    if (message.isEmpty())
        return true;
    m_messages.show(message);
    return false;
}

void HiscoreFile::stored(const Table &table)
{
    m_loadFailed = false;
    m_saveHeldUp = false;
    m_lastSeen = table;
    m_possiblyWritten.reset();
    m_enteredSince.clear();
}

void HiscoreFile::newEntry(const QString &name, const QString &points)
{
    m_enteredSince.append({name, points});
}

HiscoreFile::Table HiscoreFile::tableOf(const GameState &state)
{
    return {state.HiscoreNames, state.HiscorePoints};
}
