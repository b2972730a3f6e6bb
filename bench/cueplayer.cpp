// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one sound module and plays cues when told, for timing a sound path on its own:
//   cueplayer MODULE
// reads lines "preload FILE...", "play FILE" and "quit" on its standard input, and answers
// each play with the monotonic time of the call ("played SECONDS"), so that the bench can match
// it with the sound's arrival on the sink's monitor.
#include <QApplication>
#include <QLibrary>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

#include "platform/soundbackend.h"

namespace {

double monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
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
