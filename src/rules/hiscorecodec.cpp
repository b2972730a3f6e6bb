// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the high-score file, to and from bytes.
#include "rules/hiscorecodec.h"

#include <cstring>

#include "rules/codepage1252.h"

namespace hiscorecodec {

namespace {

// Byte offset of a record; 64-bit so that no record number overflows it.
qint64 recordOffset(int record)
{
    return (static_cast<qint64>(record) - 1) * RecordSize;
}

} // namespace

QString fileName()
{
    return QStringLiteral("Hiscore.dat");
}

QString readRecord(const QByteArray &file, int record)
{
    if (record < 1)
        return {};
    const qint64 offset = recordOffset(record);
    if (offset + 2 > file.size())
        return {};
    const auto lo = static_cast<unsigned char>(file[offset]);
    const auto hi = static_cast<unsigned char>(file[offset + 1]);
    const int length = lo | (hi << 8);
    // A damaged record gives the empty text, so its slot falls back to its default.
    if (length > MaxTextBytes || offset + 2 + length > file.size())
        return {};
    return cp1252::decode(file.mid(offset + 2, length));
}

void writeRecord(QByteArray &file, int record, const QString &text)
{
    if (record < 1)
        return;
    const qint64 offset = recordOffset(record);
    const qint64 end = offset + RecordSize;
    if (file.size() < end)
        file.append(QByteArray(end - file.size(), '\0'));
    const QByteArray bytes = cp1252::encode(text).left(MaxTextBytes);
    const auto length = static_cast<int>(bytes.size());
    char *at = file.data() + offset;
    at[0] = static_cast<char>(length & 0xFF);
    at[1] = static_cast<char>(length >> 8);
    std::memcpy(at + 2, bytes.constData(), static_cast<std::size_t>(length));
    std::memset(at + 2 + length, 0, static_cast<std::size_t>(MaxTextBytes - length));
}

void fillTableFromBytes(GameState &state, const QByteArray &file)
{
    for (int place = 1; place <= HiscorePlaces; ++place) {
        QString name = readRecord(file, place + FirstNameRecord - 1);
        QString points = readRecord(file, place + FirstPointsRecord - 1);
        // Only the empty text takes the default; a name of blanks is a name.
        if (name.isEmpty())
            name = QStringLiteral("Name") + QString::number(place);
        if (points.isEmpty())
            points = QStringLiteral("0");
        state.HiscoreNames[place - 1] = name;
        state.HiscorePoints[place - 1] = points;
    }
}

void storeTableInBytes(QByteArray &file, const GameState &state)
{
    for (int place = 1; place <= HiscorePlaces; ++place) {
        writeRecord(file, place + FirstNameRecord - 1, state.HiscoreNames[place - 1]);
        writeRecord(file, place + FirstPointsRecord - 1, state.HiscorePoints[place - 1]);
    }
}

} // namespace hiscorecodec
