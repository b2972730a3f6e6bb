// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score file's two operations, on the record file: the table's twenty records are read
// from the start of the file and written back in place, in one write.
#include "scores/hiscorefile.h"

#include <QDir>

#include "platform/messagebox.h"
#include "platform/numtext.h"
#include "platform/recordfile.h"
#include "scores/ranking.h"

using namespace hiscorefile;

namespace {

constexpr qint64 TableStart = qint64(FirstNameRecord - 1) * RecordSize; // records 3..22
constexpr qint64 TableEnd = qint64(TableRecords) * RecordSize;
constexpr qint64 MakerStart = qint64(MakerRecord - 1) * RecordSize;
static_assert(TableEnd <= recordfile::AtomicSpan, "the table must be written in one piece");

QString quoted(const QString &path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

// The bytes from start to end of a file image.
QByteArray recordsOf(const QByteArray &file, qint64 start, qint64 end)
{
    return file.mid(start, end - start);
}

} // namespace

HiscoreFile::HiscoreFile(MessageBox &messages) : m_messages(messages) {}

void HiscoreFile::LoadHiscoreTable(GameState &state)
{
    const QString name = fileName();
    const recordfile::ReadResult read = recordfile::readStart(name, TableEnd);
    fillTableFromBytes(state, read.bytes);
    m_loadFailed = !read.ok;
    m_fileTable = read.ok ? std::optional(tableOf(state)) : std::nullopt;
    m_newEntries.clear();
    if (!read.ok) {
        // Writing the stamp now would be writing into a file whose table is unknown.
        m_messages.show(QStringLiteral("Could not read the high scores from %1: %2.")
                            .arg(quoted(recordfile::absolutePath(name)), read.reason));
        return;
    }
    QByteArray stamp;
    writeRecord(stamp, MakerRecord, state.MakerTag);
    const recordfile::WriteResult written = recordfile::writeAt(
        name, MakerStart, recordsOf(stamp, MakerStart, MakerStart + RecordSize));
    if (!written.ok) {
        const QString text = read.exists
                                 ? QStringLiteral("Could not update the high score file %1: %2.")
                                 : QStringLiteral("Could not create the high score file %1: %2.");
        m_messages.show(text.arg(quoted(recordfile::absolutePath(name)), written.reason));
    }
}

bool HiscoreFile::SaveHiscoreTable(GameState &state)
{
    const QString name = fileName();
    if (m_loadFailed || m_fileTable) {
        const recordfile::ReadResult read = recordfile::readStart(name, TableEnd);
        if (!read.ok && m_loadFailed) {
            m_messages.show(QStringLiteral("Could not save the high scores to %1: the file that "
                                           "is there could not be read (%2), so it is left as "
                                           "it is.")
                                .arg(quoted(recordfile::absolutePath(name)), read.reason));
            return false;
        }
        GameState stored;
        fillTableFromBytes(stored, read.bytes);
        if (read.ok && (m_loadFailed || tableOf(stored) != m_fileTable)) {
            for (const Entry &e : std::as_const(m_newEntries)) {
                const qint16 score = numtext::toInt16(numtext::toDouble(e.points));
                const qint16 rank = hiscoreRank(stored.HiscorePoints, score);
                insertEntry(stored.HiscoreNames, stored.HiscorePoints, rank, e.name, e.points);
            }
            state.HiscoreNames = stored.HiscoreNames;
            state.HiscorePoints = stored.HiscorePoints;
        }
    }
    QByteArray table;
    storeTableInBytes(table, state);
    const recordfile::WriteResult written =
        recordfile::writeAt(name, TableStart, recordsOf(table, TableStart, TableEnd));
    if (!written.ok) {
        m_messages.show(QStringLiteral("Could not save the high scores to %1: %2.")
                            .arg(quoted(recordfile::absolutePath(name)), written.reason));
        return false;
    }
    m_loadFailed = false;
    m_fileTable = tableOf(state);
    m_newEntries.clear();
    return true;
}

void HiscoreFile::newEntry(const QString &name, const QString &points)
{
    m_newEntries.append({name, points});
}

HiscoreFile::Table HiscoreFile::tableOf(const GameState &state)
{
    return {state.HiscoreNames, state.HiscorePoints};
}
