// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a sound cue's file: the WAV reader must never crash, and what it accepts
// must be what the sound server is then handed: whole frames of a format it takes, inside the
// file.
#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "sound/wavfile.h"

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "wav_fuzzer: %s\n", what);
        std::abort();
    }
}

int sampleBytes(wavfile::SampleFormat format)
{
    switch (format) {
    case wavfile::SampleFormat::U8:
        return 1;
    case wavfile::SampleFormat::S16LE:
        return 2;
    case wavfile::SampleFormat::S24LE:
        return 3;
    case wavfile::SampleFormat::S32LE:
    case wavfile::SampleFormat::Float32LE:
        return 4;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto pcm = wavfile::parse(file);
    if (!pcm)
        return 0;
    check(pcm->channels >= 1 && pcm->channels <= 32, "a channel count no sound server takes");
    check(pcm->rate >= 1 && pcm->rate <= 384000, "a rate no sound server takes");
    const int bytes = sampleBytes(pcm->format);
    check(bytes > 0, "no sample format");
    // The sound lies after the RIFF header and a chunk header, within the file, in whole frames.
    check(pcm->offset >= 20 && pcm->size > 0, "sound data before the first chunk, or none");
    check(pcm->offset <= file.size() && pcm->size <= file.size() - pcm->offset,
          "sound data past the end of the file");
    check(pcm->size % (qsizetype(bytes) * pcm->channels) == 0, "a part of a frame");
    check(file.sliced(pcm->offset - 8, 4) == "data", "the sound is not a data chunk's");
    // The same bytes read the same.
    const auto again = wavfile::parse(QByteArray(file.data(), file.size()));
    check(again && again->offset == pcm->offset && again->size == pcm->size &&
              again->format == pcm->format && again->channels == pcm->channels &&
              again->rate == pcm->rate,
          "the same file read differently");
    return 0;
}
