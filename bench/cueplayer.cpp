// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one sound module and plays cues when told, for timing a sound path on its own:
//   cueplayer MODULE
// reads lines "preload FILE...", "play FILE" and "quit" on its standard input, and answers
// each play with the monotonic time of the call ("played SECONDS"), so that the bench can match
// it with the sound's arrival on the sink's monitor.
//
// "calibrate" times the bench's own recording instead: a playback stream of its own is kept
// full of silence, a short burst is written into it, and the server's own figure for the
// stream's latency says when the burst leaves the mixer ("burst SECONDS"). Where the monitor's
// recording shows it later than that is the capture path's own delay, which the bench takes
// off every sound it times on that server.
#include <QApplication>
#include <QLibrary>
#include <QSocketNotifier>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <pulse/simple.h>
#include <unistd.h>
#include <vector>

#include "system/soundbackend.h"

namespace {

double monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Writes silence, then a 20 ms burst at 1 kHz, then silence again, into a stream with a 5 ms
// target latency (blocking writes pace it). Returns when the burst leaves the mixer by the
// server's account, or a negative time when no server took the stream.
double calibrationBurst()
{
    constexpr int Rate = 48000;
    const pa_sample_spec format{PA_SAMPLE_S16LE, Rate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(5000, &format));
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple *s = pa_simple_new(nullptr, "cueplayer", PA_STREAM_PLAYBACK, nullptr, "calibration",
                                 &format, nullptr, &attr, &error);
    if (!s)
        return -1;
    std::vector<int16_t> block(Rate / 1000); // 1 ms
    auto write = [&](int ms, bool loud) {
        for (int k = 0; k < ms; ++k) {
            for (size_t i = 0; i < block.size(); ++i)
                block[i] =
                    loud ? static_cast<int16_t>(
                               12000 * std::sin(2 * M_PI * 1000.0 *
                                                static_cast<double>(k * block.size() + i) / Rate))
                         : 0;
            pa_simple_write(s, block.data(), block.size() * sizeof(int16_t), &error);
        }
    };
    write(600, false);
    write(20, true);
    // Right after the burst was written: the last of it leaves the mixer after the stream's
    // latency, as the server reports it, so its first sample 20 ms before that.
    const double at = monotonicSeconds();
    const pa_usec_t latency = pa_simple_get_latency(s, &error);
    write(300, false);
    pa_simple_drain(s, &error);
    pa_simple_free(s);
    return at + static_cast<double>(latency) / 1e6 - 0.020;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: cueplayer MODULE\n", stderr);
        return 2;
    }
    QLibrary module(QString::fromLocal8Bit(argv[1]));
    auto create = reinterpret_cast<CreateSoundBackend *>(module.resolve(CreateSoundBackendName));
    if (!create) {
        std::fprintf(stderr, "cueplayer: %s\n", qUtf8Printable(module.errorString()));
        return 1;
    }
    std::unique_ptr<SoundBackend> backend(create());

    // Commands are read as they come, between the event loop's other work (the modules'
    // timers and callbacks run on it too).
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    auto run = [&](const QString &line) {
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (word == u"play") {
            const double at = monotonicSeconds();
            backend->play(rest);
            std::printf("played %.6f\n", at);
        } else if (word == u"preload") {
            backend->preload(rest.split(u' ', Qt::SkipEmptyParts));
            std::printf("preloaded\n");
        } else if (word == u"calibrate") {
            std::printf("burst %.6f\n", calibrationBurst());
        } else if (word == u"quit") {
            QCoreApplication::quit();
        } else {
            std::printf("unknown %s\n", qUtf8Printable(line));
        }
        std::fflush(stdout);
    };
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[4096];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buf, n);
        for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.first(nl));
            pending.remove(0, nl + 1);
            run(line);
        }
    });
    return QApplication::exec();
}
