// SPDX-License-Identifier: GPL-3.0-or-later
// File formats that the generator writes byte by byte, because Qt has no writer for them.
#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QImage>
#include <QList>

// An uncompressed 8-bit palette BMP of an indexed image. Qt's own writer leaves the row padding
// uninitialised, so its files change from run to run even when the picture does not.
QByteArray encodeBmp8(const QImage &indexed);

// A 32 x 32, 4-bit icon of one image: `indexed` holds at most 16 colours, and the pixels whose
// bit is set in `transparent` (row by row) go into the AND mask, their colour bits written as
// index 0 so that they show nothing on either kind of blit.
QByteArray encodeIco16(const QImage &indexed, const QBitArray &transparent);

// Mono 16-bit PCM, the plainest WAV that every player and QSoundEffect accept.
QByteArray encodeWavMono16(const QList<qint16> &samples, int sampleRate);

// Writes `bytes` to `path`, replacing any earlier file; false with a message on stderr if not.
bool writeFile(const QString &path, const QByteArray &bytes);
