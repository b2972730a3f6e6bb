// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module against a real sound server. One that stops answering (SIGSTOP, as a hung
// server does): plays keep returning at once, and what the module asked the server and never
// heard back about is freed when the module goes. One that is killed and started again, even
// after a long absence, is found again within 2 s of its return, with one line for the loss and
// one for the return. Both run on PulseAudio and on PipeWire's PulseAudio server, and the
// sanitizer build runs them with leak detection, which fails them on anything left. On
// PulseAudio, a suspended output is said once. On PipeWire, the game's one stream as the server
// sees it: every cue goes through it, it is corked again once a cue has played out, and a cue
// that a newer one replaced while the server was slow to ready it never sounds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <signal.h>
#include <utility>

#include "system/soundbackend.h"

namespace {

// A private sound server with a null sink, as a desktop session would run it, and the
// environment its clients find it in.
class SoundServer
{
public:
    explicit SoundServer(const QString &kind) : m_kind(kind) { start(); }

    ~SoundServer()
    {
        if (m_answering)
            ::kill(static_cast<pid_t>(m_answering->processId()), SIGCONT);
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000))
                (*it)->kill();
            (*it)->waitForFinished(5000);
        }
        if (m_bus) {
            m_bus->terminate();
            if (!m_bus->waitForFinished(5000))
                m_bus->kill();
            m_bus->waitForFinished(5000);
        }
    }

    // Ends every process of the server at once, as a crash or a restart does; its sockets stay.
    // The session bus is the desktop's, not the server's, and stays up.
    void kill()
    {
        for (auto &p : m_processes) {
            p->kill();
            p->waitForFinished(5000);
        }
        m_processes.clear();
        m_answering = nullptr;
    }

    // Starts the server again on the same sockets (the old ones removed first), with its sink.
    bool restart()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("pulse/native")));
        QFile::remove(m_dir.filePath(QStringLiteral("pipewire-0")));
        start();
        return m_ready;
    }

    bool ready() const { return m_ready; }
    const QProcessEnvironment &env() const { return m_env; }
    void stop() { ::kill(static_cast<pid_t>(m_answering->processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(m_answering->processId()), SIGCONT); }

    // The game's streams as the server lists them to a mixer.
    struct Input
    {
        int index = -1;
        bool corked = false;
        QString format; // e.g. "s16le 1ch 44100Hz"
    };
    std::optional<QList<Input>> gameInputs() const
    {
        const auto out = pactl({QStringLiteral("--format=json"), QStringLiteral("list"),
                                QStringLiteral("sink-inputs")});
        if (!out)
            return std::nullopt;
        QList<Input> inputs;
        for (const QJsonValue &v : QJsonDocument::fromJson(*out).array()) {
            const QJsonObject o = v.toObject();
            if (o[u"properties"].toObject()[u"application.name"].toString() == u"Verorez")
                inputs.append({o[u"index"].toInt(-1), o[u"corked"].toBool(),
                               o[u"sample_specification"].toString()});
        }
        return inputs;
    }

    // pactl's output, or nothing when it failed.
    std::optional<QByteArray> pactl(const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return std::nullopt;
        return p.readAllStandardOutput();
    }

    // Records the null sink's monitor into a file (mono, 16-bit, 44.1 kHz) until the process
    // ends; returns once the first data has come, or nothing when the recorder did not start.
    std::unique_ptr<QProcess> record(const QString &path) const
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->setStandardOutputFile(path);
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("test.monitor"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                  QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        if (!p->waitForStarted(10000))
            return nullptr;
        QElapsedTimer t;
        t.start();
        while (QFileInfo(path).size() == 0 && p->state() == QProcess::Running &&
               t.elapsed() < 10000)
            QTest::qWait(20);
        if (QFileInfo(path).size() == 0)
            return nullptr;
        return p;
    }

    // The cue is ready on the server: in its cache (PulseAudio) or the game's stream linked
    // (PipeWire), so that a play is a request the server answers at once.
    bool holdsCue(const QByteArray &file = "mcitest.wav") const
    {
        return pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")})
                   .value_or(QByteArray())
                   .contains("verorez-" + file) ||
               pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                   .value_or(QByteArray())
                   .contains("application.name = \"Verorez\"");
    }

private:
    void start()
    {
        const QString &kind = m_kind;
        m_ready = false;
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        // Set, not inherited: the process's own may still name an earlier test's server.
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral(".config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        const QString socket = m_dir.filePath(QStringLiteral("pulse/native"));
        if (kind == u"pulseaudio") {
            QDir(m_dir.path()).mkpath(QStringLiteral("pulse"));
            m_answering =
                start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                       QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=false"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test"),
                       QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 "
                                      "socket=%1")
                           .arg(socket)});
        } else {
            // A session bus first, without which the session manager ends at once (and no
            // stream is linked to a sink); then the graph with its null sink, its session
            // manager and its PulseAudio server. The bus outlives a restart of the server, as a
            // desktop's does. The sink is the graph's own, there before any client can connect,
            // and the session manager has taken it up before the PulseAudio server listens: a
            // stream that comes while the server has no sink is failed by the session manager
            // ("no node available"), and the module, which looks for a returning server every
            // 0.1 s, would otherwise come in that gap after a restart.
            const QString bus = m_dir.filePath(QStringLiteral("bus"));
            if (!m_bus) {
                m_bus = spawn(QStringLiteral("dbus-daemon"),
                              {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--address=unix:path=") + bus});
                waitFor(bus);
                writeSinkConfig();
            }
            m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                         QStringLiteral("unix:path=") + bus);
            start(QStringLiteral("pipewire"), {});
            waitFor(m_dir.filePath(QStringLiteral("pipewire-0")));
            start(QStringLiteral("wireplumber"), {});
            if (!hasDefaultSink())
                return;
            m_answering = start(QStringLiteral("pipewire-pulse"), {});
        }
        m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        m_ready = waitFor(socket) && answers();
        if (m_ready && kind == u"pipewire") {
            // The streams are linked to the default sink, as on a desktop; the sink is also made
            // the chosen default, as a mixer does, which the server takes once it is settled.
            QElapsedTimer t;
            t.start();
            bool linked = false;
            while (m_ready && !linked && t.elapsed() < 15000) {
                linked =
                    pactl({QStringLiteral("set-default-sink"), QStringLiteral("test")}).has_value();
                if (!linked)
                    QTest::qWait(50);
            }
            m_ready = linked;
        }
    }

    QProcess *start(const QString &program, const QStringList &args)
    {
        m_processes.push_back(spawn(program, args));
        return m_processes.back().get();
    }

    std::unique_ptr<QProcess> spawn(const QString &program, const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        // What the servers say goes to a file beside them, kept for a failure's reading.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(m_dir.filePath(program + QStringLiteral(".log")),
                                 QIODevice::Append);
        p->start(program, args);
        p->waitForStarted(10000);
        return p;
    }

    // The null sink "test" as an object of the graph itself, made as the graph starts.
    void writeSinkConfig()
    {
        const QString dir = m_dir.filePath(QStringLiteral(".config/pipewire/pipewire.conf.d"));
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/test-sink.conf"));
        if (f.open(QIODevice::WriteOnly))
            f.write("context.objects = [\n"
                    "  { factory = adapter\n"
                    "    args = { factory.name = support.null-audio-sink node.name = test\n"
                    "             media.class = Audio/Sink audio.position = [ FL FR ] } }\n"
                    "]\n");
    }

    // Whether the session manager has a default sink: it has taken the graph's sink up.
    bool hasDefaultSink() const
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            QProcess p;
            p.setProcessEnvironment(m_env);
            p.start(QStringLiteral("wpctl"),
                    {QStringLiteral("inspect"), QStringLiteral("@DEFAULT_AUDIO_SINK@")});
            if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0 && p.readAllStandardOutput().contains("node.name = \"test\""))
                return true;
            if (t.elapsed() >= 15000)
                return false;
            QTest::qWait(50);
        }
    }

    // The socket is there a moment before the server takes connections on it.
    bool answers() const
    {
        QElapsedTimer t;
        t.start();
        while (!pactl({QStringLiteral("info")}) && t.elapsed() < 15000)
            QTest::qWait(20);
        return pactl({QStringLiteral("info")}).has_value();
    }

    static bool waitFor(const QString &path)
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path) && t.elapsed() < 15000)
            QTest::qWait(20);
        return QFileInfo::exists(path);
    }

    QString m_kind;
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_bus;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess *m_answering = nullptr;
    bool m_ready = false;
};

// A sine tone of 16-bit mono samples as a WAV file.
bool writeTone(const QString &path, int milliseconds, int rate)
{
    const qint64 frames = qint64(rate) * milliseconds / 1000;
    QByteArray data(frames * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * double(i) / rate)),
                                data.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) {
        wav.append(reinterpret_cast<const char *>(&v), 4);
    };
    auto u16 = [&wav](quint16 v) {
        wav.append(reinterpret_cast<const char *>(&v), 2);
    };
    wav.append("RIFF");
    u32(quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

// The first and last samples of a recording (s16le, mono) that are louder than the quiet between
// cues, in milliseconds at 44.1 kHz; nothing when it holds no sound.
std::optional<std::pair<qint64, qint64>> soundingSpanMs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    qint64 first = -1, last = -1;
    for (qint64 i = 0; i + 1 < bytes.size(); i += 2) {
        if (std::abs(qFromLittleEndian<qint16>(bytes.constData() + i)) > 2000) {
            if (first < 0)
                first = i / 2;
            last = i / 2;
        }
    }
    if (first < 0)
        return std::nullopt;
    return std::pair(first * 1000 / 44100, last * 1000 / 44100);
}

// Whether done() comes true within ms of wall time. QTRY_* counts its steps instead, and each
// look here asks pactl, which takes a while on a busy machine.
template <typename Done> bool within(qint64 ms, Done done)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (done())
            return true;
        if (t.elapsed() >= ms)
            return false;
        QTest::qWait(50);
    }
}

// What the module says (its category's lines), from whichever thread it says it.
QMutex saidMutex;
QStringList said;
QtMessageHandler qtHandler = nullptr;

void keepSaid(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && qstrcmp(context.category, "verorez") == 0) {
        const QMutexLocker lock(&saidMutex);
        said.append(text);
    }
    qtHandler(type, context, text);
}

QStringList saidSoFar()
{
    const QMutexLocker lock(&saidMutex);
    return said;
}

// The module, on the server's environment.
std::unique_ptr<SoundBackend> moduleOn(const SoundServer &s, QLibrary &module)
{
    for (const QString &name : s.env().keys())
        qputenv(name.toLocal8Bit().constData(), s.env().value(name).toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    module.setFileName(QStringLiteral(VEROREZ_SOUND_MODULE));
    auto create = reinterpret_cast<CreateSoundBackend *>(module.resolve(CreateSoundBackendName));
    if (!create)
        return nullptr;
    return std::unique_ptr<SoundBackend>(create());
}

} // namespace

class tst_SoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void stoppedServer_data();
    void stoppedServer();
    void restartedServer_data();
    void restartedServer();
    void suspendedOutput();
    void pipeWireCuesShareOneStreamCorkedWhenQuiet();
    void pipeWireReadiesOnlyTheLatestCue();
    void pipeWireCutOffCueIsSilent_data();
    void pipeWireCutOffCueIsSilent();
    void pulseAudioCueCutsOffTheLast_data();
    void pulseAudioCueCutsOffTheLast();
};

// Installed here, after the test library's own handler, which it passes every line on to.
void tst_SoundServer::initTestCase()
{
    qtHandler = qInstallMessageHandler(keepSaid);
}

void tst_SoundServer::init()
{
    const QMutexLocker lock(&saidMutex);
    said.clear();
}

void tst_SoundServer::stoppedServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("PulseAudio") << QStringLiteral("pulseaudio");
    QTest::newRow("PipeWire") << QStringLiteral("pipewire");
}

// A server stopped mid-game answers no play: every hit still returns, and the plays it never
// answered go with the module (the sanitizer build's leak check holds the module to that).
void tst_SoundServer::stoppedServer()
{
    QFETCH(QString, server);
    SoundServer s(server);
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    // Played once the server is ready for it, so that the plays below are requests the server
    // would answer.
    QVERIFY2(within(15000, [&] { return s.holdsCue(); }), "the cue was not ready on the server");
    backend->play(cue);
    QTest::qWait(200);

    s.stop();
    for (int hit = 0; hit < 5; ++hit) {
        backend->play(cue);
        QTest::qWait(50);
    }
    backend.reset(); // the game ends while the server still answers nothing
}

void tst_SoundServer::restartedServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("awayMs");
    // Back at once, as a restart is; and back after long enough for the module's pause between
    // its looks to have grown to its longest.
    QTest::newRow("PulseAudio, restarted") << QStringLiteral("pulseaudio") << 0;
    QTest::newRow("PulseAudio, away 4 s") << QStringLiteral("pulseaudio") << 4000;
    QTest::newRow("PipeWire, restarted") << QStringLiteral("pipewire") << 0;
    QTest::newRow("PipeWire, away 4 s") << QStringLiteral("pipewire") << 4000;
}

// A server killed and started again: the module finds it again on its own, readies the cue on
// it anew within 2 s of its return, and says the loss and the return once each, however many
// cues were asked for meanwhile.
void tst_SoundServer::restartedServer()
{
    QFETCH(QString, server);
    QFETCH(int, awayMs);
    SoundServer s(server);
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    QVERIFY2(within(15000, [&] { return s.holdsCue(); }), "the cue was not ready on the server");
    QVERIFY2(saidSoFar().isEmpty(), qPrintable(saidSoFar().join(u'\n')));

    s.kill();
    QElapsedTimer away;
    away.start();
    do {
        backend->play(cue); // beeps, and returns at once
        QTest::qWait(100);
    } while (away.elapsed() < awayMs);
    QTRY_COMPARE_WITH_TIMEOUT(saidSoFar().size(), 1, 5000);
    QVERIFY2(saidSoFar().constFirst().contains(u"closed the connection"),
             qPrintable(saidSoFar().constFirst()));

    QVERIFY2(s.restart(), "the sound server did not start again");
    QElapsedTimer back;
    back.start();
    QVERIFY2(within(5000, [&] { return s.holdsCue(); }),
             "the cue was not ready on the server again within 5 s of its return");
    QVERIFY2(back.elapsed() < 2000,
             qPrintable(QStringLiteral("the cue was ready on the server again %1 ms after its "
                                       "return")
                            .arg(back.elapsed())));
    backend->play(cue);
    QTest::qWait(300);
    const QStringList lines = saidSoFar();
    QVERIFY2(lines.size() == 2 && lines.at(1).contains(u"is back"), qPrintable(lines.join(u'\n')));
}

// A suspended output takes no new sound on PulseAudio: every cue beeps, and that is said once,
// however many cues come; the cue is not thrown out of the server's cache meanwhile.
void tst_SoundServer::suspendedOutput()
{
    SoundServer s(QStringLiteral("pulseaudio"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    const QString cue = QStringLiteral(VEROREZ_HIT_CUE);
    backend->preload({cue});
    QVERIFY2(within(15000, [&] { return s.holdsCue(); }), "the cue was not ready on the server");
    QVERIFY(s.pactl({QStringLiteral("suspend-sink"), QStringLiteral("test"), QStringLiteral("1")})
                .has_value());
    for (int hit = 0; hit < 4; ++hit) {
        backend->play(cue);
        QTest::qWait(150);
    }
    QTRY_COMPARE_WITH_TIMEOUT(saidSoFar().size(), 1, 3000);
    QTest::qWait(300);
    const QStringList lines = saidSoFar();
    QVERIFY2(lines.size() == 1 && lines.constFirst().contains(u"suspended") &&
                 lines.constFirst().contains(u"test"),
             qPrintable(lines.join(u'\n')));
    QVERIFY(s.holdsCue());
}

// On PipeWire the cues skip the server's sample cache, where each play is a new stream that must
// be linked first: the game writes every cue into one stream of its own, made and linked before
// the first cue, for the whole game. That stream runs while a cue plays and is corked again soon
// after its end, so that the idle game keeps the server's graph from running.
void tst_SoundServer::pipeWireCuesShareOneStreamCorkedWhenQuiet()
{
    SoundServer s(QStringLiteral("pipewire"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QTemporaryDir dir;
    constexpr int CueMs = 2000;
    const QString cue = dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(writeTone(cue, CueMs, 44100));
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));

    QSet<int> seen; // every index the game's streams had
    auto look = [&] {
        const QList<SoundServer::Input> inputs =
            s.gameInputs().value_or(QList<SoundServer::Input>{});
        for (const auto &i : inputs)
            seen.insert(i.index);
        return inputs;
    };
    auto playing = [&] {
        const auto inputs = look();
        return inputs.size() == 1 && !inputs[0].corked;
    };
    auto corked = [&] {
        const auto inputs = look();
        return inputs.size() == 1 && inputs[0].corked;
    };
    backend->preload({cue});
    QVERIFY2(within(15000, corked), "no stream of the game's own, corked, before its first cue");

    // One cue; two, the second cutting off the first; one more after the stream was corked.
    for (int cues : {1, 2, 1}) {
        QElapsedTimer sinceStart;
        for (int n = 0; n < cues; ++n) {
            if (n > 0)
                QTest::qWait(300);
            sinceStart.start();
            backend->play(cue);
        }
        QVERIFY2(within(CueMs, playing), "the game's stream did not run for its cue");
        // Running until the cue's end: anything the server said before then shows it running.
        for (;;) {
            const auto inputs = look();
            if (sinceStart.elapsed() >= CueMs)
                break;
            QVERIFY2(inputs.size() == 1 && !inputs[0].corked,
                     qPrintable(u"the game's stream stopped %1 ms into a cue of %2 ms"_qs
                                    .arg(sinceStart.elapsed())
                                    .arg(CueMs)));
            QTest::qWait(50);
        }
        QVERIFY2(within(CueMs + 2000 - sinceStart.elapsed(), corked),
                 "the game's stream was not corked within 2 s of its cue's end");
        qInfo("corked %lld ms after the cue's end at most", sinceStart.elapsed() - CueMs);
    }
    QCOMPARE(seen.size(), 1);
}

// A slow or busy server readies the game's streams late. Two cues of different formats (so for
// two streams) asked for before then: only the newer sounds when the streams are ready; the older
// one's stream stays corked.
void tst_SoundServer::pipeWireReadiesOnlyTheLatestCue()
{
    SoundServer s(QStringLiteral("pipewire"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString older = dir.filePath(QStringLiteral("older.wav"));
    const QString newer = dir.filePath(QStringLiteral("newer.wav"));
    QVERIFY(writeTone(first, 200, 11025));
    QVERIFY(writeTone(older, 2000, 44100));
    QVERIFY(writeTone(newer, 2000, 22050));
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    // The server has said what it is: the game's cues go into streams of its own.
    backend->preload({first});
    QVERIFY2(
        within(15000,
               [&] { return !s.gameInputs().value_or(QList<SoundServer::Input>{}).isEmpty(); }),
        "no stream of the game's own before its first cue");

    // The streams for the two cues are asked for while the server answers nothing; the files are
    // read meanwhile (small, on the reader's thread), so that both cues wait for their streams.
    s.stop();
    backend->preload({older, newer});
    QTest::qWait(1000);
    backend->play(older);
    backend->play(newer);
    QTest::qWait(100);
    s.resume();

    auto find = [](const QList<SoundServer::Input> &inputs, const QString &rate) {
        for (const auto &i : inputs)
            if (i.format.contains(rate))
                return std::optional(i);
        return std::optional<SoundServer::Input>();
    };
    // Both streams become ready at once; the older cue, had it started, would run for 2 s.
    QElapsedTimer t;
    t.start();
    qint64 newerSounded = -1;
    while (newerSounded < 0 ? t.elapsed() < 10000 : t.elapsed() - newerSounded < 1000) {
        const auto inputs = s.gameInputs().value_or(QList<SoundServer::Input>{});
        const auto o = find(inputs, QStringLiteral("44100Hz"));
        const auto n = find(inputs, QStringLiteral("22050Hz"));
        QVERIFY2(!o || o->corked, "the older cue, replaced before its stream was ready, sounded");
        if (newerSounded < 0 && n && !n->corked)
            newerSounded = t.elapsed();
        QTest::qWait(50);
    }
    QVERIFY2(newerSounded >= 0, "the newer cue did not sound once its stream was ready");
}

void tst_SoundServer::pipeWireCutOffCueIsSilent_data()
{
    QTest::addColumn<int>("shortRate");
    QTest::newRow("into the same stream") << 44100;
    // A cue of another format goes into a stream of its own: the long one's stream goes on
    // running meanwhile, with what it held.
    QTest::newRow("into another stream") << 22050;
}

// On PipeWire a long cue cut off by a short one is heard no more: its stream drops what it still
// held of the long one, which would otherwise play on under or after the short cue, to its end.
void tst_SoundServer::pipeWireCutOffCueIsSilent()
{
    QFETCH(int, shortRate);
    SoundServer s(QStringLiteral("pipewire"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QTemporaryDir dir;
    constexpr int LongMs = 5000, ShortMs = 200;
    const QString longCue = dir.filePath(QStringLiteral("long.wav"));
    const QString shortCue = dir.filePath(QStringLiteral("short.wav"));
    QVERIFY(writeTone(longCue, LongMs, 44100));
    QVERIFY(writeTone(shortCue, ShortMs, shortRate));
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    backend->preload({longCue, shortCue});
    const int streams = shortRate == 44100 ? 1 : 2;
    QVERIFY2(within(15000,
                    [&] {
                        const auto inputs = s.gameInputs().value_or(QList<SoundServer::Input>{});
                        return inputs.size() == streams &&
                               std::all_of(inputs.begin(), inputs.end(),
                                           [](const SoundServer::Input &i) { return i.corked; });
                    }),
             "the game's streams were not made, corked, before its first cue");
    const QString recording = dir.filePath(QStringLiteral("monitor.raw"));
    std::unique_ptr<QProcess> recorder = s.record(recording);
    QVERIFY2(recorder, "the sink's monitor could not be recorded");

    backend->play(longCue);
    QTest::qWait(500);
    backend->play(shortCue);
    QTest::qWait(LongMs + 500); // past the end the long cue would have had
    recorder->terminate();
    QVERIFY(recorder->waitForFinished(5000));

    // Heard: the long cue for about the half second before it was cut off, then the short one.
    // What is left of the long one would sound up to 5 s after its start.
    const auto span = soundingSpanMs(recording);
    QVERIFY2(span, "nothing was heard");
    const qint64 heardMs = span->second - span->first;
    qInfo("sound heard for %lld ms", heardMs);
    QVERIFY2(heardMs < 2500,
             qPrintable(u"sound went on for %1 ms: the cut-off cue played on"_qs.arg(heardMs)));
}

void tst_SoundServer::pulseAudioCueCutsOffTheLast_data()
{
    QTest::addColumn<int>("gapMs");
    // The second cue asked for before the server has said which stream plays the first: the
    // server answers nothing (stopped) until both are asked for.
    QTest::newRow("the first still being started") << 0;
    // The first is playing when the second comes.
    QTest::newRow("while the first plays") << 500;
}

// On PulseAudio every cue is a play from the server's cache, a stream of its own: a new cue ends
// the one before, also when that one was still being started, so the game never sounds two.
void tst_SoundServer::pulseAudioCueCutsOffTheLast()
{
    QFETCH(int, gapMs);
    SoundServer s(QStringLiteral("pulseaudio"));
    QVERIFY2(s.ready(), "the sound server did not start");
    QTemporaryDir dir;
    constexpr int CueMs = 4000;
    const QString cue = dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(writeTone(cue, CueMs, 44100));
    QLibrary module;
    std::unique_ptr<SoundBackend> backend = moduleOn(s, module);
    QVERIFY2(backend, qPrintable(module.errorString()));
    backend->preload({cue});
    QVERIFY2(within(15000, [&] { return s.holdsCue("tone.wav"); }),
             "the cue was not ready on the server");

    if (gapMs == 0)
        s.stop();
    backend->play(cue);
    if (gapMs > 0)
        QTest::qWait(gapMs);
    backend->play(cue);
    if (gapMs == 0) {
        QTest::qWait(100);
        s.resume();
    }
    // The older one's stream is ended as soon as the server has named it: both may be listed
    // for that moment, which a busy machine stretches. After a second, only the newer plays,
    // to its end (the older one, had it played on, for as long).
    QElapsedTimer t;
    t.start();
    bool sounded = false;
    while (t.elapsed() < CueMs - gapMs) {
        const auto inputs = s.gameInputs();
        QVERIFY2(inputs, "the server's streams could not be listed");
        if (t.elapsed() >= 1000) {
            QVERIFY2(inputs->size() <= 1,
                     qPrintable(u"%1 of the game's cues played at once, %2 ms after the second "
                                u"was asked for"_qs.arg(inputs->size())
                                    .arg(t.elapsed())));
            sounded = sounded || inputs->size() == 1;
        }
        QTest::qWait(50);
    }
    QVERIFY2(sounded, "the newer cue did not play");
}

int main(int argc, char *argv[])
{
    // No beep reaches a display here: the module's beeps go to Qt's offscreen platform.
    QApplication app(argc, argv);
    tst_SoundServer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_soundserver.moc"
