// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers.h"

#include <QSaveFile>

#include <cstdio>

namespace {

void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

} // namespace

QByteArray encodeBmp8(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8 && indexed.colorCount() <= 256);
    const int width = indexed.width();
    const int height = indexed.height();
    const int stride = (width + 3) / 4 * 4;
    const auto colours = quint32(indexed.colorCount());
    const quint32 offset = 14 + 40 + 4 * colours;
    const quint32 pixelBytes = quint32(stride * height);

    QByteArray out;
    out.append("BM");
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height)); // positive: rows run bottom to top
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // uncompressed
    put32(out, pixelBytes);
    put32(out, 3780); // 96 dots an inch, in dots a metre
    put32(out, 3780);
    put32(out, colours);
    put32(out, 0);
    for (QRgb c : indexed.colorTable()) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), width);
        out.append(QByteArray(stride - width, '\0'));
    }
    return out;
}

QByteArray encodeIco16(const QImage &indexed, const QBitArray &transparent)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8 && indexed.colorCount() <= 16);
    Q_ASSERT(indexed.size() == QSize(32, 32) && transparent.size() == 32 * 32);
    const int side = 32;
    const int colourRow = side / 2; // two pixels a byte; 16 bytes is already a multiple of 4
    const int maskRow = side / 8;   // one bit a pixel; 4 bytes, also aligned
    const quint32 bitmapBytes = 40 + 16 * 4 + quint32(colourRow * side + maskRow * side);

    QByteArray out;
    // The directory: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Its one entry: width, height, colours, reserved, planes, bits a pixel, size, offset.
    out.append(char(side));
    out.append(char(side));
    out.append(char(16));
    out.append(char(0));
    put16(out, 1);
    put16(out, 4);
    put32(out, bitmapBytes);
    put32(out, 6 + 16);

    // The bitmap header; an icon's height counts the colour rows and the mask rows together.
    put32(out, 40);
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, quint32(colourRow * side + maskRow * side));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // all 16 colours used
    put32(out, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    // Rows run bottom to top in both the colour bits and the mask.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; x += 2) {
            auto index = [&](int px) {
                return transparent.testBit(y * side + px) ? 0 : indexed.pixelIndex(px, y);
            };
            out.append(char((index(x) << 4) | index(x + 1)));
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; x += 8) {
            int bits = 0;
            for (int b = 0; b < 8; ++b) {
                if (transparent.testBit(y * side + x + b))
                    bits |= 0x80 >> b;
            }
            out.append(char(bits));
        }
    }
    Q_ASSERT(out.size() == qsizetype(6 + 16 + bitmapBytes));
    return out;
}

QByteArray encodeWavMono16(const QList<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QByteArray out;
    out.append("RIFF");
    put32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate) * 2); // bytes a second
    put16(out, 2);                       // bytes a frame
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (qint16 s : samples)
        put16(out, quint16(s));
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "makeassets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}
