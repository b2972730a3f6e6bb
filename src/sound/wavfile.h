// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the sample format and the sound data out of a WAV file, for handing to a sound server.
#pragma once

#include <QByteArrayView>
#include <optional>

namespace wavfile {

// The largest cue file read: the sound server's sample cache takes no sample larger than 16 MiB,
// and a file past that is not worth reading into memory.
inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

enum class SampleFormat { U8, S16LE, S24LE, S32LE, Float32LE };

struct Pcm
{
    SampleFormat format = SampleFormat::S16LE;
    int channels = 0;
    int rate = 0;
    // Where the whole frames of sound lie in the file's bytes.
    qsizetype offset = 0;
    qsizetype size = 0;
};

// Uncompressed PCM (8, 16, 24 or 32 bits) or 32-bit float, plain or in the extensible header.
// A data chunk that runs past the end of the file is cut to the frames that are there, as
// players do with a file whose writer stopped early. Anything else, and a file without a
// single whole frame, gives nothing.
std::optional<Pcm> parse(QByteArrayView file);

} // namespace wavfile
