// SPDX-License-Identifier: GPL-3.0-or-later
// High-score file fixtures built byte by byte, apart from the program's own codec, so that a
// fault in the codec cannot hide in the fixtures that test it.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace records {

inline constexpr int Size = 128;

// One raw record: the given length field (16-bit little-endian), then the body, then zeros up
// to 128 bytes.
inline QByteArray raw(int length, const QByteArray &body)
{
    QByteArray r;
    r.append(static_cast<char>(length & 0xFF));
    r.append(static_cast<char>((length >> 8) & 0xFF));
    r.append(body);
    r.append(QByteArray(Size - r.size(), '\0'));
    return r;
}

// A record as the program writes it: the text's length, the text, zero filler.
inline QByteArray text(const QByteArray &text)
{
    return raw(static_cast<int>(text.size()), text);
}

// The raw bytes of record n (from 1) of a file, or a note of what is wrong with its frame.
inline QByteArray textOf(const QByteArray &file, int n)
{
    const QByteArray r = file.mid(qsizetype(n - 1) * Size, Size);
    if (r.size() != Size)
        return "<past the end>";
    const int length = static_cast<unsigned char>(r[0]) | static_cast<unsigned char>(r[1]) << 8;
    if (length > Size - 2)
        return "<length " + QByteArray::number(length) + ">";
    if (r.mid(2 + length).count('\0') != Size - 2 - length)
        return "<filler not zero>";
    return r.mid(2, length);
}

// A stored table as the program writes it: an empty record 1, the maker's tag, the names
// prefix1 .. prefix10 of places 1 to 10 and their points first, first - step, ...
inline QByteArray table(const QByteArray &prefix, int first, int step)
{
    QByteArray file = raw(0, {}) + text("Rurodadivedo");
    for (int p = 1; p <= 10; ++p)
        file += text(prefix + QByteArray::number(p));
    for (int p = 1; p <= 10; ++p)
        file += text(QByteArray::number(first - step * (p - 1)));
    return file;
}

// The names and the points of such a table, as the program reads them.
inline QStringList tableNames(const QByteArray &prefix)
{
    QStringList names;
    for (int p = 1; p <= 10; ++p)
        names << QString::fromLatin1(prefix + QByteArray::number(p));
    return names;
}

inline QStringList tablePoints(int first, int step)
{
    QStringList points;
    for (int p = 1; p <= 10; ++p)
        points << QString::number(first - step * (p - 1));
    return points;
}

} // namespace records
