// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

struct Partial
{
    double ratio; // to the fundamental
    double level; // relative loudness
    double decay; // seconds to fall to 1/e
};

// A raised-cosine fade over the last `seconds`, so that every cue ends on silence without a click.
void fadeOut(std::vector<double> &wave, double seconds)
{
    const auto length = std::min(wave.size(), size_t(seconds * kSampleRate));
    for (size_t i = 0; i < length; ++i) {
        const double x = double(i) / double(length); // 0 at the end, 1 where the fade begins
        wave[wave.size() - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * x);
    }
}

// Scales the wave to a peak of -3 dBFS and rounds it to 16 bits. The level leaves headroom for
// the mixer, and all three cues come out equally loud at their peaks.
QList<qint16> finish(const std::vector<double> &wave)
{
    double peak = 0;
    for (double s : wave)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? std::pow(10.0, -3.0 / 20.0) * 32767.0 / peak : 0.0;
    QList<qint16> samples;
    samples.reserve(qsizetype(wave.size()));
    for (double s : wave)
        samples.append(qint16(std::lround(std::clamp(s * gain, -32767.0, 32767.0))));
    return samples;
}

// Sine partials over one fundamental, each dying away at its own rate; every partial starts at
// phase zero, so that the wave starts at zero however fast the attack is.
std::vector<double> bell(double seconds, double fundamental, const std::vector<Partial> &partials,
                         double attack)
{
    std::vector<double> wave(size_t(seconds * kSampleRate));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double sum = 0;
        for (const Partial &p : partials)
            sum += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * fundamental * p.ratio * t);
        wave[i] = sum * (1.0 - std::exp(-t / attack));
    }
    return wave;
}

} // namespace

QList<qint16> synthHit()
{
    // A tone that drops quickly from 2.2 kHz towards 900 Hz sounds like a pop rather than a
    // beep; an upper partial that dies within a few milliseconds adds the click.
    const double seconds = 0.085;
    std::vector<double> wave(size_t(seconds * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double frequency = 900.0 + 1300.0 * std::exp(-t / 0.010);
        const double body = std::sin(phase) + 0.35 * std::sin(2 * phase) * std::exp(-t / 0.012);
        const double click = 0.5 * std::sin(3.7 * phase) * std::exp(-t / 0.003);
        const double envelope = (1.0 - std::exp(-t / 0.0004)) * std::exp(-t / 0.018);
        wave[i] = envelope * (body + click);
        phase += kTwoPi * frequency / kSampleRate;
    }
    fadeOut(wave, 0.015);
    return finish(wave);
}

QList<qint16> synthChime()
{
    // Partials near those of a small bell: the fundamental rings longest, the inharmonic upper
    // ones give the strike its shimmer and fade first. A twin of the fundamental a hair sharp
    // adds a slow beat, like a real bell's slightly uneven sides.
    const std::vector<Partial> partials{
        {1.0, 1.0, 0.32},   {1.0025, 0.45, 0.30}, {2.0, 0.40, 0.18},
        {2.76, 0.28, 0.11}, {4.07, 0.14, 0.06},   {5.40, 0.08, 0.04},
    };
    std::vector<double> wave = bell(0.85, 1046.5, partials, 0.0008);
    fadeOut(wave, 0.12);
    return finish(wave);
}

QList<qint16> synthClosingChord()
{
    // C major spread over two octaves, each note a few soft harmonics and a slightly detuned
    // twin for warmth. The swell is in two stages: half the level comes within a few
    // milliseconds, so that the cue is heard the moment it is played, and the rest blooms in
    // over a tenth of a second, which keeps the onset soft.
    struct Note
    {
        double frequency;
        double level;
    };
    const std::vector<Note> notes{
        {130.81, 0.60}, {261.63, 0.85}, {329.63, 0.75}, {392.00, 0.70}, {523.25, 0.50},
    };
    const std::vector<Partial> timbre{
        {1.0, 1.0, 1.6}, {2.0, 0.30, 0.7}, {3.0, 0.12, 0.4}, {4.0, 0.05, 0.25}};
    const double seconds = 1.45;
    std::vector<double> wave(size_t(seconds * kSampleRate), 0.0);
    for (const Note &note : notes) {
        for (size_t i = 0; i < wave.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const double swell =
                0.5 * (1.0 - std::exp(-t / 0.003)) + 0.5 * (1.0 - std::exp(-t / 0.060));
            double sum = 0;
            for (const Partial &p : timbre) {
                const double f = note.frequency * p.ratio;
                const double level = p.level * std::exp(-t / p.decay);
                sum += level * (std::sin(kTwoPi * f * t) + 0.6 * std::sin(kTwoPi * f * 1.0015 * t));
            }
            wave[i] += note.level * swell * sum;
        }
    }
    fadeOut(wave, 0.55);
    return finish(wave);
}
