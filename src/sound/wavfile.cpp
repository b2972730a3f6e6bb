// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wavfile.h"

#include <algorithm>
#include <cstdint>

namespace wavfile {
namespace {

constexpr int MaxChannels = 32; // what a sound server takes at most
constexpr int MaxRate = 384000; // likewise
constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Builds the value from the highest byte down, so bytes 0x10 0x27 with bytes=2 give 0x2710 =
// 10000; the caller keeps at + bytes within b.
uint32_t le(QByteArrayView b, qsizetype at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Float is taken only at 32 bits; PCM at 8, 16, 24 or 32; any other tag or width gives nothing.
std::optional<SampleFormat> sampleFormat(uint16_t tag, int bits)
{
    if (tag == FormatFloat)
        return bits == 32 ? std::optional(SampleFormat::Float32LE) : std::nullopt;
    if (tag != FormatPcm)
        return std::nullopt;
    switch (bits) {
    case 8:
        return SampleFormat::U8;
    case 16:
        return SampleFormat::S16LE;
    case 24:
        return SampleFormat::S24LE;
    case 32:
        return SampleFormat::S32LE;
    }
    return std::nullopt;
}

} // namespace

std::optional<Pcm> parse(QByteArrayView file)
{
    // Twelve bytes hold "RIFF", the RIFF size and "WAVE"; that size field is not consulted.
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Pcm> fmt;
    int frameBytes = 0;
    qsizetype at = 12;
    // Each chunk starts with an 8-byte header, its four-byte id and its little-endian size.
    while (at + 8 <= file.size()) {
        const QByteArrayView id = file.sliced(at, 4);
        const qsizetype size = le(file, at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // The whole fmt body must lie in the file before any field at body + 14 is read.
            if (size < 16 || body + size > file.size())
                return std::nullopt;
            uint16_t tag = le(file, body, 2);
            const int channels = static_cast<int>(le(file, body + 2, 2));
            const int rate = static_cast<int>(le(file, body + 4, 4));
            const int blockAlign = static_cast<int>(le(file, body + 12, 2));
            const int bits = static_cast<int>(le(file, body + 14, 2));
            // The extensible header names the real format in the first two bytes of its GUID.
            if (tag == FormatExtensible) {
                // Forty bytes reach the GUID at body + 24.
                if (size < 40)
                    return std::nullopt;
                tag = le(file, body + 24, 2);
            }
            const auto format = sampleFormat(tag, bits);
            // For example 2 channels of 16 bits need a block align of 4.
            if (!format || channels < 1 || channels > MaxChannels || rate < 1 || rate > MaxRate ||
                blockAlign != channels * bits / 8)
                return std::nullopt;
            fmt = Pcm{*format, channels, rate, 0, 0};
            frameBytes = blockAlign;
        } else if (id == "data") {
            if (!fmt)
                return std::nullopt; // the format must come first
            // A data size of 1000 with 998 bytes left and 4-byte frames keeps 996.
            const qsizetype there = std::min(size, file.size() - body);
            fmt->offset = body;
            fmt->size = there - there % frameBytes;
            if (fmt->size == 0)
                return std::nullopt;
            return fmt;
        }
        // A 7-byte chunk moves the walk to body + 8.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    // No data chunk before the file ends.
    return std::nullopt;
}

} // namespace wavfile
